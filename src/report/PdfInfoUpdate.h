#pragma once

// The PDF writer of Qt fills the document information with a title, the
// creator and the producer only. The report's PDF also carries an author and
// a subject of one blank, so that no reader fills them in from elsewhere: a
// small incremental update appends a new information dictionary after the
// document. The device below passes every byte through and keeps the tail of
// the document, which holds what the update refers to.

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>

class PdfTailRecorder : public QIODevice {
public:
    explicit PdfTailRecorder(QIODevice& target);

    qint64 bytesWrittenInTotal() const { return m_total; }
    const QByteArray& tail() const { return m_tail; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& m_target;
    QByteArray m_tail;
    qint64 m_total = 0;
};

struct PdfDocumentInfo {
    QString title;
    QString author = QStringLiteral(" ");
    QString subject = QStringLiteral(" ");
    QString creator;
    QDateTime created = QDateTime::currentDateTimeUtc();
};

// The update to append to a document of `documentSize` bytes ending in
// `tail`; empty when the tail has no trailer this update can refer to.
QByteArray PdfInfoUpdate(const QByteArray& tail, qint64 documentSize, const PdfDocumentInfo& info);
