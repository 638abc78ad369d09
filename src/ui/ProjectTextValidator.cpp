/*
 * A QValidator that rewrites input instead of rejecting it. validate drops the characters the
 * filter forbids and, outside the digits filter, turns line breaks and tabs into blanks. The
 * cursor is moved to match the text that is kept.
 */
#include "ui/ProjectTextValidator.h"

#include <QLineEdit>

namespace {

bool IsLineBreakOrTab(QChar c) {
    return c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

} // namespace

void ProjectTextValidator::install(QLineEdit* edit, Filter filter) {
    edit->setValidator(new ProjectTextValidator(filter, edit));
}

ProjectTextValidator::ProjectTextValidator(Filter filter, QObject* parent)
    : QValidator(parent), m_filter(filter) {}

bool ProjectTextValidator::isAllowed(QChar c, Filter filter) {
    if (filter == Filter::Digits)
        return c >= u'0' && c <= u'9';
    if (c.category() == QChar::Other_Control || IsLineBreakOrTab(c))
        return false;
    return filter != Filter::ProjectName || (c != u'=' && c != u'[' && c != u']');
}

QValidator::State ProjectTextValidator::validate(QString& input, int& pos) const {
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        // In a CR LF pair the CR is dropped and only the LF becomes a blank, so "a\r\nb" gives "a
        // b" and not "a  b".
        const bool crOfCrLf = c == u'\r' && i + 1 < input.size() && input[i + 1] == u'\n';
        if (isAllowed(c, m_filter))
            kept.append(c);
        else if (IsLineBreakOrTab(c) && !crOfCrLf && m_filter != Filter::Digits)
            kept.append(u' '); // a pasted address keeps its words apart
        else
            continue;
        // Only kept characters left of the old cursor count. With ProjectName, "x=y" and pos 3
        // give "xy" and pos 2.
        if (i < pos)
            ++keptBeforeCursor;
    }
    input = kept;
    pos = keptBeforeCursor;
    // Always Acceptable, because the input has already been cut down to allowed characters.
    return Acceptable;
}
