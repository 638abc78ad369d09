// Produces the full report (system data and all six charts on every system)
// of a project of 250 systems, with realistic texts and real charts, as a PDF
// or as JPEG images, and prints the pages and the time it took. Run it under
// /usr/bin/time -v (benchmarks/report_benchmark.sh) for the peak memory.
//
//   report_benchmark pdf|jpg OUTPUT [SYSTEMS]

#include "FakeReportValueSource.h"
#include "report/HeadlessPlatform.h"
#include "report/ReportExport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: report_benchmark pdf|jpg OUTPUT [SYSTEMS]\n");
        return 2;
    }
    UseOffscreenPlatformWithoutDisplay();
    QApplication application(argc, argv);
    const auto format = ReportExportFormatNamed(QString::fromLocal8Bit(argv[1]));
    const int systems = argc > 3 ? std::atoi(argv[3]) : 250;
    if (!format || systems < 1) {
        std::fprintf(stderr, "report_benchmark: unknown format or system count\n");
        return 2;
    }

    FakeReportValueSource source(systems);
    QElapsedTimer timer;
    timer.start();
    const ReportExportResult result =
        ExportReport(source, *format, QString::fromLocal8Bit(argv[2]));
    const double seconds = timer.elapsed() / 1000.0;
    if (!result.ok) {
        std::fprintf(stderr, "report_benchmark: %s\n", qPrintable(result.error));
        return 1;
    }
    std::printf("%d systems, %s, %d file(s), %d systems loaded: %.2f s\n", systems, argv[1],
                static_cast<int>(result.files.size()),
                static_cast<int>(source.selectedRecords.size()), seconds);
    return 0;
}
