/*
 * Expands bracketed references in report text. ResolveReportText scans for each [ ... ] pair and
 * passes the inner name to ResolveReference. That function maps ArrayDS."Name" to context.field
 * and Date, Page# and TotalPages# to the context's values, all matched case-insensitively.
 */
#include "report/ReportTextFields.h"

namespace {

const QString DatasetPrefix = QStringLiteral("ArrayDS.\"");

QString ResolveReference(const QString& reference, const ReportTextContext& context, bool& known) {
    known = true;
    // The field name is what lies between the prefix and the closing quote, so ArrayDS."Rate"
    // gives Rate.
    if (reference.startsWith(DatasetPrefix, Qt::CaseInsensitive) && reference.endsWith('"'))
        return context.field(
            reference.mid(DatasetPrefix.size(), reference.size() - DatasetPrefix.size() - 1));
    if (reference.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0)
        return context.date;
    if (reference.compare(QLatin1String("Page#"), Qt::CaseInsensitive) == 0)
        return QString::number(context.pageNumber);
    if (reference.compare(QLatin1String("TotalPages#"), Qt::CaseInsensitive) == 0)
        return QString::number(context.pageCount);
    known = false;
    return {};
}

} // namespace

QString ResolveReportText(const QString& text, const ReportTextContext& context) {
    if (!text.contains('['))
        return text;
    QString result;
    qsizetype position = 0;
    while (position < text.size()) {
        const qsizetype open = text.indexOf('[', position);
        const qsizetype close = open < 0 ? -1 : text.indexOf(']', open);
        if (close < 0) {
            result += text.mid(position);
            break;
        }
        result += text.mid(position, open - position);
        bool known = false;
        const QString value =
            ResolveReference(text.mid(open + 1, close - open - 1), context, known);
        // An unknown reference such as [Foo] is copied verbatim with its brackets. A '[' with no
        // later ']' stops the scan and copies the rest unchanged.
        result += known ? value : text.mid(open, close - open + 1);
        position = close + 1;
    }
    return result;
}
