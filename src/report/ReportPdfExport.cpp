/*
 * Paints every page through QPdfWriter into a recorder that sits in front of the output file. Then
 * it builds a document information update from the recorded tail and the total byte count, and
 * commits the file. Any failure gives up the file, so no partial PDF takes the name.
 */
#include "files/ReportOutputFile.h"
#include "report/PdfInfoUpdate.h"
#include "report/ReportExportWriters.h"

#include <QFileInfo>
#include <QPdfWriter>

ReportExportResult WriteReportPdf(ReportComposer& composer, const QString& fileName) {
    ReportOutputFile file(fileName);
    if (!file.open())
        return {false, file.error(), {}};
    PdfTailRecorder recorder(file.device());
    {
        QPdfWriter writer(&recorder);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        writer.setCreator(QStringLiteral("Solvane for VFDs"));
        writer.setTitle(QFileInfo(fileName).completeBaseName());
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        if (!composer.print(writer)) {
            file.fail(QStringLiteral("the pages could not be painted"));
            return {false, file.error(), {}};
        }
    }
    PdfDocumentInfo info;
    info.title = QFileInfo(fileName).completeBaseName();
    info.creator = QStringLiteral("Solvane for VFDs");
    // The update is built from the end of the written PDF and from its length, so the writer has
    // to be gone before this line.
    const QByteArray update = PdfInfoUpdate(recorder.tail(), recorder.bytesWrittenInTotal(), info);
    // An empty update means the information could not be added, and the whole file is discarded.
    if (update.isEmpty()) {
        file.fail(QStringLiteral("its document information could not be added"));
        return {false, file.error(), {}};
    }
    file.write(update);
    if (!file.commit())
        return {false, file.error(), {}};
    return {true, {}, {fileName}};
}
