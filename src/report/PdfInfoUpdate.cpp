/*
 * PdfTailRecorder forwards each write to its target, counts the accepted bytes and keeps the last
 * 4096 of them. Once the document is complete, PdfInfoUpdate reads the last trailer values from
 * that tail. From them it builds an incremental update: a new information object, an xref section
 * for it, and a trailer linking back to the previous xref.
 */
#include "report/PdfInfoUpdate.h"

#include <QRegularExpression>

namespace {

constexpr qsizetype TailSize = 4096;

// A PDF text string: UTF-16 with a byte order mark, written in hexadecimal.
QByteArray PdfText(const QString& text) {
    // For example, "A" becomes <FEFF0041>: each UTF-16 code unit is written as four uppercase hex
    // digits.
    QByteArray bytes("<FEFF");
    for (QChar c : text)
        bytes += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return bytes + '>';
}

qint64 Captured(const QByteArray& text, const char* pattern) {
    const QRegularExpression expression(QString::fromLatin1(pattern));
    QRegularExpressionMatchIterator matches = expression.globalMatch(QString::fromLatin1(text));
    // The value is -1 when the pattern never matches, which PdfInfoUpdate treats as missing.
    qint64 value = -1;
    while (matches.hasNext()) // the last one belongs to the last trailer
        value = matches.next().captured(1).toLongLong();
    return value;
}

} // namespace

PdfTailRecorder::PdfTailRecorder(QIODevice& target) : m_target(target) {
    // The device opens itself write-only at once, so that write() reaches writeData.
    open(QIODevice::WriteOnly);
}

qint64 PdfTailRecorder::writeData(const char* data, qint64 size) {
    const qint64 written = m_target.write(data, size);
    // Only bytes the target accepted are counted and kept, so the total matches the target's
    // offsets.
    if (written > 0) {
        m_total += written;
        m_tail.append(data, written);
        if (m_tail.size() > TailSize)
            m_tail.remove(0, m_tail.size() - TailSize);
    }
    return written;
}

QByteArray PdfInfoUpdate(const QByteArray& tail, qint64 documentSize, const PdfDocumentInfo& info) {
    const qint64 size = Captured(tail, "/Size\\s+(\\d+)");
    const qint64 root = Captured(tail, "/Root\\s+(\\d+)\\s+0\\s+R");
    const qint64 previousXref = Captured(tail, "startxref\\s+(\\d+)");
    if (size <= 0 || root <= 0 || previousXref <= 0)
        return {};

    // The new object takes the first free number. For example, /Size 12 gives object 12 and a new
    // trailer /Size of 13.
    const qint64 infoObject = size;
    QByteArray update("\n");
    // The offset points past the leading newline.
    const qint64 infoOffset = documentSize + update.size();
    update += QByteArray::number(infoObject) + " 0 obj\n<<\n";
    update += "/Title " + PdfText(info.title) + "\n";
    update += "/Author " + PdfText(info.author) + "\n";
    update += "/Subject " + PdfText(info.subject) + "\n";
    update += "/Creator " + PdfText(info.creator) + "\n";
    update += "/Producer " + PdfText(info.creator) + "\n";
    update +=
        "/CreationDate (D:" + info.created.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
        "Z)\n>>\nendobj\n";
    const qint64 xrefOffset = documentSize + update.size();
    update += "xref\n" + QByteArray::number(infoObject) + " 1\n";
    // An xref entry is a 10-digit offset, generation 00000 and the in-use flag.
    update += QByteArray::number(infoOffset).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<\n/Size " + QByteArray::number(infoObject + 1) + "\n/Root " +
              QByteArray::number(root) + " 0 R\n/Info " + QByteArray::number(infoObject) +
              " 0 R\n/Prev " + QByteArray::number(previousXref) + "\n>>\nstartxref\n" +
              QByteArray::number(xrefOffset) + "\n%%EOF\n";
    return update;
}
