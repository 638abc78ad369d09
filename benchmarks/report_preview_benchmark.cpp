// The preview of the final report step on a large project, through the
// estimation window as a user opens it: the window shown on Step 5 of the
// project, the preview link clicked, and the time until the preview window
// shows its first page; then the peak memory of the whole process once every
// page has been scrolled into view. The desktop's own preview window is used
// (off screen).
//
//   report_preview_benchmark PROJECT   (benchmarks/report_preview_benchmark.sh)

#include "editor_window/EstimationDialog.h"
#include "editor_window/QtReportPreviewDialog.h"
#include "editor_window/ReportPageView.h"
#include "engine/QlxShared.h"
#include "report/HeadlessPlatform.h"
#include "shell_model/ProgramContext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

class SilentMessages final : public QlxMessageService {
public:
    TQlxMessageAnswer Show(TQlxMessageKind, const std::string& text, TQlxMessageButtons) override {
        std::fprintf(stderr, "message: %s\n", text.c_str());
        return TQlxMessageAnswer::Ok;
    }
    void Beep() override {}
};

// The resident memory figure `key` of /proc/self/status, in MB.
double MemoryMb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// The desktop's preview, timed from the click to its first page on screen;
// then every page is scrolled through, as a reader paging to the end would.
class TimedPreview final : public ReportPreviewDialog {
public:
    explicit TimedPreview(QElapsedTimer& clock) : m_clock(clock) {}
    void showPreview(QWidget* parent, const ReportPreviewPages& pages) override {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* view = dialog != nullptr ? dialog->findChild<ReportPageView*>() : nullptr;
            if (view == nullptr)
                return;
            view->grab(); // the first page painted
            firstPageMs = m_clock.elapsed();
            this->pages = view->pageCount();
            firstPeakMb = MemoryMb("VmHWM:");
            for (int page = 1; page < view->pageCount(); ++page) {
                view->showPage(page);
                view->grab();
            }
            peakMb = MemoryMb("VmHWM:");
            dialog->reject();
        });
        m_dialog.showPreview(parent, pages);
    }
    qint64 firstPageMs = -1;
    int pages = 0;
    double firstPeakMb = -1;
    double peakMb = -1;

private:
    QElapsedTimer& m_clock;
    QtReportPreviewDialog m_dialog;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: report_preview_benchmark PROJECT\n");
        return 2;
    }
    UseOffscreenPlatformWithoutDisplay();
    QApplication application(argc, argv);
    QTemporaryDir folder;
    SilentMessages messages;
    ProgramContext context(
        messages, std::make_unique<SettingsStore>(
                      SettingsStore::openFile(folder.filePath(QStringLiteral("s.ini"))), false));
    if (!context.start())
        return 1;
    SetNumberSeparators(".", ",");
    if (!context.commands().openProject(QString::fromLocal8Bit(argv[1]), false)) {
        std::fprintf(stderr, "report_preview_benchmark: %s did not open\n", argv[1]);
        return 1;
    }
    QElapsedTimer clock;
    TimedPreview preview(clock);
    EstimationDialog window(context);
    EstimationWindowServices services;
    services.previewDialog = &preview;
    window.setServices(services);
    window.resize(940, 580);
    window.showForProject(false, false);
    window.model().changePage(EstimationStep::Step5);
    QApplication::processEvents();
    const double beforeMb = MemoryMb("VmRSS:");

    clock.start();
    window.findChild<QAbstractButton*>(QStringLiteral("Url"))->click();
    const qint64 closedMs = clock.elapsed();
    std::printf("%d systems, %d pages previewed\n", context.document().SystemCount(),
                preview.pages);
    std::printf("first preview page shown: %.2f s (preview closed after %.2f s)\n",
                preview.firstPageMs / 1000.0, closedMs / 1000.0);
    std::printf("memory: %.1f MB before the preview, peak %.1f MB at the first page, "
                "peak %.1f MB after every page was shown (%.1f MB for the preview)\n",
                beforeMb, preview.firstPeakMb, preview.peakMb, preview.peakMb - beforeMb);
    return preview.pages > 0 ? 0 : 1;
}
