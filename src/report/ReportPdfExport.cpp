#include "PdfInfoUpdate.h"
#include "ReportExportWriters.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

ReportExportResult WriteReportPdf(ReportComposer& composer, const QString& fileName) {
    // The old file stays whole until the new one is complete.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString(), {}};
    PdfTailRecorder recorder(file);
    {
        QPdfWriter writer(&recorder);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        writer.setCreator(QStringLiteral("Solvane for VFDs"));
        writer.setTitle(QFileInfo(fileName).completeBaseName());
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        if (!composer.print(writer)) {
            file.cancelWriting();
            return {false, QStringLiteral("The PDF file could not be written."), {}};
        }
    }
    PdfDocumentInfo info;
    info.title = QFileInfo(fileName).completeBaseName();
    info.creator = QStringLiteral("Solvane for VFDs");
    const QByteArray update = PdfInfoUpdate(recorder.tail(), recorder.bytesWrittenInTotal(), info);
    if (update.isEmpty()) {
        file.cancelWriting();
        return {false, QStringLiteral("The PDF file could not be completed."), {}};
    }
    if (file.write(update) != update.size() || !file.commit())
        return {false, file.errorString(), {}};
    return {true, {}, {fileName}};
}
