// The preview of the final report step on a large project, through the
// estimation window as a user opens it: the window shown on Step 5 of the
// project, the preview link clicked, and the time until the preview window
// shows its first page; then the peak memory of the whole process, with the
// whole report held by the preview. The desktop's own preview and progress
// dialogs are used (off screen).
//
//   report_preview_benchmark PROJECT   (benchmarks/report_preview_benchmark.sh)

#include "HeadlessPlatform.h"
#include "ProgramContext.h"
#include "QlxShared.h"
#include "QtReportPreviewDialog.h"
#include "TFanForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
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

// The desktop's preview, timed from the click to its first page on screen.
class TimedPreview final : public ReportPreviewDialog {
public:
    explicit TimedPreview(QElapsedTimer& clock) : m_clock(clock) {}
    void showPreview(QWidget* parent, const std::function<bool(QPrinter&)>& paint) override {
        // Looks for the preview between the pages too: the progress dialog
        // lets timers run while the report is being painted.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible())
                return;
            poll.stop();
            auto* widget = dialog->findChild<QPrintPreviewWidget*>();
            widget->grab(); // the first page painted
            firstPageMs = m_clock.elapsed();
            pages = widget->pageCount();
            widget->setCurrentPage(pages);
            widget->grab();
            peakMb = MemoryMb("VmHWM:");
            dialog->reject();
        });
        poll.start(5);
        m_dialog.showPreview(parent, paint);
    }
    qint64 firstPageMs = -1;
    int pages = 0;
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
    TFanForm window(context);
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
    std::printf("memory: %.1f MB before the preview, peak %.1f MB with the whole report "
                "previewed (%.1f MB for the preview)\n",
                beforeMb, preview.peakMb, preview.peakMb - beforeMb);
    return preview.pages > 0 ? 0 : 1;
}
