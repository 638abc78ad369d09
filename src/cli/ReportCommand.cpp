/*
 * Implements the report command. It checks the report options for contradictions, applies them on
 * top of the stored report choice, and exports the report through RunReportAction in the format
 * named by --format or by the output file's extension. Each file written is printed afterwards.
 * ReportOptionsError, the entry's optionsError, is where an unusable format or chart name is
 * rejected. Report dereferences ChosenFormat without a check, and ChosenReport passes ChartBox
 * results on unchecked. ChosenReport switches sections on before switching any off, so the
 * choice's section rule never has to intervene.
 */
#include "cli/ReportCommand.h"

#include "cli/CliProjectCommand.h"
#include "report/ReportActions.h"
#include "report/ReportExport.h"
#include "report_values/ProjectReportValueSource.h"
#include "report_values/ReportChoiceSettings.h"
#include "shell_model/ProgramContext.h"

#include <iostream>

namespace {

// The --charts names of the chart boxes G1 to G6.
constexpr const char* kChartNames[ReportChartBoxCount] = {"payback", "duty", "power",
                                                          "usage",   "co2",  "savings"};

bool Has(const CliProjectOptions& options, const char* flag) {
    return options.flags.contains(flag);
}

// The chart box (1 to 6) of a --charts name, or 0.
int ChartBox(const QString& name) {
    // Boxes count from 1 while kChartNames counts from 0. Names are trimmed first, so "payback,
    // co2" also matches; for example, "co2" gives box 5.
    for (int box = 1; box <= ReportChartBoxCount; ++box)
        if (name.trimmed() == QLatin1String(kChartNames[box - 1]))
            return box;
    // 0 is never a chart box, so callers treat it as an unknown name.
    return 0;
}

// The format --format names, or else the extension of the output file.
std::optional<ReportExportFormat> ChosenFormat(const CliProjectOptions& options) {
    // An explicit --format wins over the extension. If --format names no known format, the
    // extension is not tried as a fallback.
    const auto name = options.values.find("--format");
    return name != options.values.end() ? ReportExportFormatNamed(name->second)
                                        : ReportExportFormatOfFile(options.outputFile);
}

// Why the report options contradict each other or name an unknown format or
// chart; empty when they are fine.
std::string ReportOptionsError(const CliProjectOptions& options) {
    // The message says whether the given --format name or the extension of OUT was at fault.
    if (!ChosenFormat(options)) {
        const auto name = options.values.find("--format");
        return name != options.values.end()
                   ? "unknown format \"" + name->second.toStdString() + "\""
                   : "the extension of OUT names no report format; give --format";
    }
    // Any of these options shapes the full report, and each of them implies it.
    const bool sections = Has(options, "--no-system-data") || Has(options, "--no-charts") ||
                          options.values.contains("--charts");
    // The summary page has no sections, so --summary cannot be combined with --full or with any
    // section option.
    if (Has(options, "--summary") && (Has(options, "--full") || sections))
        return "--summary is the summary page alone; it takes no --full, --no-system-data, "
               "--no-charts or --charts";
    // Dropping both the system data and the chart pages would leave the full report with no
    // section at all.
    if (Has(options, "--no-system-data") && Has(options, "--no-charts"))
        return ReportSectionRequiredMessage;
    // Every comma-separated entry is checked. A trailing comma yields an empty entry, which
    // matches no name and is reported as unknown.
    if (const auto charts = options.values.find("--charts"); charts != options.values.end())
        for (const QString& name : charts->second.split(u','))
            if (ChartBox(name) == 0)
                return "unknown chart \"" + name.toStdString() + "\" in --charts";
    // An empty string means the options are consistent.
    return {};
}

// The stored report choice changed as the options ask.
ReportChoice ChosenReport(const CliProjectOptions& options, ReportChoice choice,
                          QlxMessageService& messages) {
    // --summary replaces everything else in the stored choice with the summary page alone.
    if (Has(options, "--summary")) {
        choice.setSummaryPageOnly(true);
        return choice;
    }
    const auto charts = options.values.find("--charts");
    const bool sections = Has(options, "--no-system-data") || Has(options, "--no-charts") ||
                          charts != options.values.end();
    // Without --full or a section option, the stored choice is used exactly as it is.
    if (!Has(options, "--full") && !sections)
        return choice;
    choice.setFullReport(true);
    // --charts replaces the stored chart selection rather than adding to it: every box is cleared,
    // then each named box is checked. For example, "payback,savings" leaves only boxes 1 and 6.
    if (charts != options.values.end()) {
        for (int box = 1; box <= ReportChartBoxCount; ++box)
            choice.setChartChecked(box, false);
        for (const QString& name : charts->second.split(u','))
            choice.setChartChecked(ChartBox(name), true);
    }
    // Each section the options name is turned on before the other is turned
    // off, so the section rule never has to step in.
    if (charts != options.values.end() || Has(options, "--no-system-data"))
        choice.setChartPages(true, messages);
    if (Has(options, "--no-charts"))
        choice.setSystemData(true, messages);
    if (Has(options, "--no-system-data"))
        choice.setSystemData(false, messages);
    // Chart pages go off last, after the system data was forced on at the step above, so at least
    // one section remains.
    if (Has(options, "--no-charts"))
        choice.setChartPages(false, messages);
    return choice;
}

int Report(const CliProjectOptions& options, ProgramContext& context) {
    // No check is made here; a format that cannot be chosen is rejected by ReportOptionsError.
    const ReportExportFormat format = *ChosenFormat(options);
    const ReportChoice choice =
        ChosenReport(options, LoadReportChoice(context.store()), context.messages());
    QStringList written;
    const bool ok = RunReportAction(
        ReportAction::Export, context.document().isActive(), context.document().SystemCount(),
        context.messages(), [&]() -> ReportActionResult {
            ProjectReportValueSource source(context, choice);
            const ReportExportResult result = ExportReport(source, format, options.outputFile);
            // The list is copied out of the callback so the files can be printed once the action
            // has returned.
            written = result.files;
            return {result.ok, result.error};
        });
    // On failure nothing at all is printed on standard output.
    if (!ok)
        return kExitNoResult;
    for (const QString& file : written)
        std::cout << file.toStdString() << '\n';
    return kExitSuccess;
}

// The grammar lists exactly the four flags and two value options that Has and options.values read
// in this file.
const CliProjectCommand kReport{
    .name = "report",
    .usage = "FILE -o OUT [--format FORMAT] [--summary | --full]\n"
             "                          [--no-system-data] [--no-charts] [--charts LIST]\n"
             "                          [--settings SETTINGS]",
    .description = "Opens the project file FILE as the program's open command does, calculates\n"
                   "every system and writes the Energy Savings Estimation Report to OUT, as the\n"
                   "export of the final report step does. Prints the files written, one a line.\n"
                   "Needs no display. Exits with 1 when the file is rejected or the report\n"
                   "cannot be written (the reason is the last line of standard error).\n",
    .options = "  -o, --output OUT     the report file; the image formats write one file a\n"
               "                       page (report.jpg, report.2.jpg, ...; TIFF: one file\n"
               "                       of all pages), HTML its pictures beside OUT\n"
               "  --format FORMAT      pdf, rtf, html, gif, bmp, jpg or tif; by default the\n"
               "                       extension of OUT\n"
               "  --summary            the Energy Savings Estimation Page alone\n"
               "  --full               the Full Energy Savings Estimation Report\n"
               "  --no-system-data     the full report without the system data pages\n"
               "  --no-charts          the full report without the chart pages\n"
               "  --charts LIST        the charts of the chart pages, comma-separated:\n"
               "                       payback, duty, power, usage, co2, savings\n",
    .notes = "Without --summary, --full and the section options the report choice is the\n"
             "one last made in the program (its settings).\n",
    .examples = "Examples:\n"
                "  $ solvane-cli report examples/plant.QORBEProj -o plant.pdf\n"
                "  $ solvane-cli report examples/plant.QORBEProj -o summary.pdf --summary\n"
                "  $ solvane-cli report examples/fan.QORBEProj -o fan.jpg --no-system-data \\\n"
                "        --charts payback,savings\n",
    .grammar = {.flags = {"--summary", "--full", "--no-system-data", "--no-charts"},
                .valueOptions = {"--format", "--charts"},
                .takesOutput = true},
    .preparation = ProjectPreparation::CalculateAndDraw,
    .optionsError = ReportOptionsError,
    .run = Report,
};

} // namespace

int RunReportCommand(const CliArguments& arguments) {
    return RunCliProjectCommand(kReport, arguments);
}
