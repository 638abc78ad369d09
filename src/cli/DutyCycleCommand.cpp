/*
 * Turns a text log of flow, speed or power readings into a duty cycle of at most ten points and
 * prints it as text or JSON. With --apply, it also writes a copy of a project whose chosen system
 * carries that cycle. RunDutyCycleCommand answers --help and parses the arguments into a
 * DutyCycleRequest. It then reads the log file within a size limit, checks that it is a log text,
 * reads its readings and measures the cycle; the first stage that fails stops with its reason on
 * standard error and exit 1. Only after the cycle is printed is the project opened, changed and
 * written through the shared project session and save path.
 */
#include "cli/DutyCycleCommand.h"

#include "cli/CliProjectCommand.h"
#include "cli/CliProjectSession.h"
#include "cli/JsonWriter.h"
#include "engine/QlxEnergySystemAnalysis.h"
#include "engine/QlxEnergyTypes.h"
#include "engine/QlxMessages.h"
#include "files/UserFile.h"
#include "measured_duty/MeasuredDutyCycle.h"
#include "project/ProjectDocument.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace {

// A year of one-minute readings is some 20 MB; a log ten times the size of
// that is no export of readings.
constexpr qint64 kLogSizeLimit = qint64{200} * 1024 * 1024;

// One table serves both directions: parsing --kind looks names up in it and the output names the
// kind from it, so the two stay in step.
struct KindName {
    ReadingKind kind;
    const char* name;
};
constexpr KindName kKindNames[] = {
    {ReadingKind::Flow, "flow"},
    {ReadingKind::Speed, "speed"},
    {ReadingKind::Power, "power"},
};

// A linear search over the table's entries; a kind not in the table gives an empty name.
const char* ReadingKindName(ReadingKind kind) {
    for (const KindName& entry : kKindNames)
        if (entry.kind == kind)
            return entry.name;
    return "";
}

// Filled by ParseDutyCycleRequest; an option not given keeps the member's default.
struct DutyCycleRequest {
    std::string log;
    LogColumn column;
    MeasuredDutyOptions options;
    bool json = false;
    // --apply PROJECT --system N -o OUT [--hours]: a copy of the project
    // whose system N has the duty cycle (and the suggested hours per year).
    std::string project;
    // System numbers count from 1, as --system takes them.
    int system = 1;
    std::string output;
    std::string settings; // --settings SETTINGS, as the project commands take it
    bool hours = false;
};

void PrintDutyCycleHelp() {
    std::cout << R"(Usage: solvane-cli dutycycle LOG [--column N|NAME] [--kind flow|speed|power]
                            [--full-scale X] [--off PERCENT] [--json]
       solvane-cli dutycycle LOG [OPTIONS] --apply PROJECT [--system N]
                            [--hours] [--settings FILE] -o OUT

Reads the readings a control system or logger exported to the text file LOG
and prints the duty cycle they make: at most ten points of flow and share of
the running time, as the duty cycle of a system takes them.

LOG has a time column and a value column, or one column of values taken at
equal intervals. Fields are separated by ",", ";" or a tab; with ";" or a tab
a decimal comma is read too. A first line that is no number is a header.
Times are YYYY-MM-DDTHH:MM[:SS] (ISO 8601, with Z or an offset), the same
with a blank for the T, or DD.MM.YYYY HH:MM[:SS].

Each reading counts for the time to the next one, the last one for the
median interval. An interval longer than three median intervals is a gap:
it is left out and reported. Readings at or below the off threshold are
off-time; the running hours as a share of the logged time suggest the hours
per year. The running readings fall into ten bins of 10 % flow; each bin
becomes a point at the time-weighted mean flow of its readings, with its
share of the running time, rounded so that the shares add up to 100 %.

Options:
  --column N|NAME   the value column, by number (from 1) or header name;
                    the second column by default
  --kind KIND       flow (default), speed (flow follows speed) or power
                    (flow is the cube root of the power's fraction of the
                    full-load input power: an approximation)
  --full-scale X    the reading that is 100 %: flow in its units, the
                    full-load speed in rpm, the full-load input power in kW;
                    100 by default, needed for power
  --off PERCENT     readings at or below this flow are off (default 5)
  --json            the result as JSON
  --apply PROJECT   writes a copy of the project file PROJECT to OUT (-o)
                    whose system N (--system, 1 by default) has this duty
                    cycle: its flows and times, normal rates, no labels;
                    with --hours also the suggested hours per year
  --settings FILE   the settings file the project is opened with, as the
                    project commands take it

Lines that cannot be read are listed on standard error with their number and
reason (the first 20, then a count); the others are used.

Exit status: 0 with a duty cycle; 1 when the log cannot be read or holds
nothing usable (the reason goes to standard error); 2 when the command line
is wrong.

Example:
  solvane-cli dutycycle ahu1-flow.csv --kind speed --full-scale 1780
)";
}

// Every command line fault of this command ends here with exit 2 and a pointer to the help.
int DutyCycleUsageError(const std::string& error) {
    std::cerr << "solvane-cli: error: dutycycle: " << error
              << "\n`solvane-cli dutycycle --help` lists its options\n";
    return kExitUsage;
}

// Accepts only a whole text that is a finite number: "12.5" gives 12.5, while "5%" (trailing
// text), "+5" (from_chars takes no plus sign) and "inf" give nothing.
std::optional<double> OptionNumber(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string ParseDutyCycleRequest(const CliArguments& arguments, DutyCycleRequest& request) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The conditional picks which member to set, so both flags share one branch.
        if (argument == "--json" || argument == "--hours") {
            (argument == "--json" ? request.json : request.hours) = true;
            continue;
        }
        // Only an argument not starting with "-" (the empty one included) names the log; a lone
        // "-" goes on as an option and is refused there.
        if (argument.empty() || argument.front() != '-') {
            if (!request.log.empty())
                return "one log at a time: \"" + argument + "\" is a second";
            request.log = argument;
            continue;
        }
        // Every other option takes the next argument as its value, even one starting with "-"; an
        // unknown option as the last argument is therefore reported as needing a value.
        if (i + 1 >= arguments.size())
            return argument + " needs a value";
        const std::string& value = arguments[++i];
        if (argument == "--column") {
            // A whole integer is a column number and anything else a header name: "3" selects
            // column 3, while "3a" or "Flow" select the column with that header.
            int number = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), number);
            if (error == std::errc() && end == value.data() + value.size())
                request.column.number = number;
            else
                request.column.name = value;
        } else if (argument == "--kind") {
            const auto* found = std::find_if(std::begin(kKindNames), std::end(kKindNames),
                                             [&](const KindName& k) { return value == k.name; });
            if (found == std::end(kKindNames))
                return "--kind is flow, speed or power, not \"" + value + "\"";
            request.options.kind = found->kind;
        } else if (argument == "--full-scale") {
            const std::optional<double> number = OptionNumber(value);
            if (!number || *number <= 0)
                return "--full-scale is a number above 0, not \"" + value + "\"";
            request.options.fullScale = number;
        } else if (argument == "--apply") {
            request.project = value;
        } else if (argument == "-o" || argument == "--output") {
            request.output = value;
        } else if (argument == "--settings") {
            request.settings = value;
        } else if (argument == "--system") {
            const std::optional<double> number = OptionNumber(value);
            // Only whole numbers from 1 to 250, in any number text: "2.0" and "2e0" both select
            // system 2, while "2.5" is refused.
            if (!number || *number < 1 || *number > 250 || *number != std::floor(*number))
                return "--system is a system number from 1 to 250, not \"" + value + "\"";
            request.system = static_cast<int>(*number);
        } else if (argument == "--off") {
            const std::optional<double> number = OptionNumber(value);
            if (!number || *number < 0 || *number >= 100)
                return "--off is a percentage from 0 to below 100, not \"" + value + "\"";
            request.options.offPercent = *number;
        } else {
            return "unknown option " + argument;
        }
    }
    // The checks after the loop see the whole line, so --apply and -o may come in either order.
    if (request.log.empty())
        return "the log to read is missing";
    // --apply and -o come together or not at all, and the message names the one that is missing.
    if (request.project.empty() != request.output.empty())
        return request.project.empty() ? "-o OUT goes with --apply PROJECT"
                                       : "--apply needs -o OUT, the copy to write";
    return {};
}

// "1 reading", "3 readings".
std::string Counted(int count, const char* thing) {
    return std::to_string(count) + ' ' + thing + (count == 1 ? "" : "s");
}

// Fixed with one decimal: 12.345 prints as "12.3" and 8760 as "8760.0".
std::string HoursText(double hours) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << hours;
    return text.str();
}

void PrintDutyCycleText(const DutyCycleRequest& request, const LoggedReadings& log,
                        const MeasuredDutyCycle& cycle) {
    // The point table has two right-aligned columns eight characters wide, with one row for each
    // point of the cycle.
    std::cout << "Duty cycle of " << request.log << " (" << ReadingKindName(request.options.kind)
              << " readings, " << cycle.readingsUsed << " used)\n"
              << "  Flow %  Time %\n";
    for (const MeasuredDutyPoint& point : cycle.points)
        std::cout << std::setw(8) << point.flowPercent << std::setw(8) << point.timePercent << '\n';
    if (log.rejectedCount > 0)
        std::cout << "Lines not read: " << log.rejectedCount << '\n';
    if (cycle.gaps > 0)
        std::cout << "Gaps: " << Counted(cycle.gaps, "gap") << ", " << HoursText(cycle.gapHours)
                  << " h not covered\n";
    // The off hours are printed only for a log with times; a log of plain values gets the reading
    // count alone.
    if (cycle.readingsOff > 0)
        std::cout << "Off: " << Counted(cycle.readingsOff, "reading") << " at or below "
                  << request.options.offPercent << " % flow"
                  << (log.timed ? ", " + HoursText(cycle.offHours) + " h" : std::string()) << '\n';
    if (cycle.readingsAboveFullScale > 0)
        std::cout << "Above full scale: " << Counted(cycle.readingsAboveFullScale, "reading")
                  << ", counted as 100 %\n";
    // The running and logged hours are printed only when the measurement suggests hours per year.
    if (cycle.suggestedHoursPerYear)
        std::cout << "Running " << HoursText(cycle.runningHours) << " h of "
                  << HoursText(cycle.loggedHours) << " h logged: " << *cycle.suggestedHoursPerYear
                  << " hours per year\n";
}

void PrintDutyCycleJson(const DutyCycleRequest& request, const LoggedReadings& log,
                        const MeasuredDutyCycle& cycle) {
    // Every key is written in the same order on each run, so a missing hour suggestion still has
    // its key.
    JsonWriter json(stdout);
    json.beginObject();
    json.key("log");
    json.value(request.log);
    json.key("kind");
    json.value(ReadingKindName(request.options.kind));
    json.key("points");
    json.beginArray();
    for (const MeasuredDutyPoint& point : cycle.points) {
        json.beginObject();
        json.key("flowPercent");
        json.value(point.flowPercent);
        json.key("timePercent");
        json.value(point.timePercent);
        json.endObject();
    }
    json.endArray();
    json.key("readingsUsed");
    json.value(cycle.readingsUsed);
    json.key("linesNotRead");
    json.value(log.rejectedCount);
    json.key("gaps");
    json.value(cycle.gaps);
    json.key("gapHours");
    json.value(cycle.gapHours);
    json.key("readingsOff");
    json.value(cycle.readingsOff);
    json.key("offHours");
    json.value(cycle.offHours);
    json.key("readingsAboveFullScale");
    json.value(cycle.readingsAboveFullScale);
    json.key("runningHours");
    json.value(cycle.runningHours);
    json.key("loggedHours");
    json.value(cycle.loggedHours);
    json.key("suggestedHoursPerYear");
    if (cycle.suggestedHoursPerYear)
        json.value(*cycle.suggestedHoursPerYear);
    else
        json.value(std::numeric_limits<double>::quiet_NaN()); // written as null
    json.endObject();
    // Flushed before the closing newline, which goes through std::cout, so the newline follows the
    // whole object.
    json.flush();
    std::cout << '\n';
}

// The copy of the project with the duty cycle in system `request.system`,
// written as the program's save writes it.
int ApplyToProject(const DutyCycleRequest& request, const MeasuredDutyCycle& cycle) {
    // The project is opened as the project commands open it; an empty settings name means the
    // user's settings.
    CliProjectOptions options;
    options.fileName = QString::fromStdString(request.project);
    options.outputFile = QString::fromStdString(request.output);
    options.settingsFile = QString::fromStdString(request.settings);
    CliProjectSession session(options);
    if (!session.open())
        return kExitNoResult;
    ProgramContext& context = session.context();
    ProjectDocument& document = context.document();
    const TQlxEnergySystemAnalysis* stored = document.system(request.system);
    // Both a missing stored system and a number above the count are refused, e.g. "The project has
    // no system 7; it has 5."
    if (stored == nullptr || request.system > document.SystemCount()) {
        context.messages().Show(TQlxMessageKind::Error,
                                "The project has no system " + std::to_string(request.system) +
                                    "; it has " + std::to_string(document.SystemCount()) + ".");
        return kExitNoResult;
    }
    TQlxEnergySystem system;
    // The change is made on a copy of the stored system, which then replaces it as a whole.
    system.Clone(stored);
    // Rows past the cycle's points are set to 0 % flow and 0 % time; a cycle of 6 points fills
    // rows 1 to 6 and zeroes the rest. Every row loses its peak selection and its label.
    for (int row = 1; row <= FlowPercentCount; ++row) {
        const auto point = static_cast<std::size_t>(row - 1);
        const bool measured = point < cycle.points.size();
        system.SetFlow_Percent(
            row, measured ? static_cast<std::uint16_t>(cycle.points[point].flowPercent) : 0);
        system.SetFlow_Time(
            row, measured ? static_cast<std::uint16_t>(cycle.points[point].timePercent) : 0);
        system.SetPeak_Select(row, false);
        system.SetFlow_PercentLabel(row, {});
    }
    // Hours change only with --hours and a suggestion; the system is switched to yearly hours
    // before the value is set.
    if (request.hours && cycle.suggestedHoursPerYear) {
        system.SetHoursSelect(HoursSelectYearly);
        system.SetHours_PerYear(static_cast<std::uint16_t>(*cycle.suggestedHoursPerYear));
    }
    document.storeSystem(request.system, system);

    // The same refusal rule as convert: a copy that would not open again is not written.
    return WriteOpenProject(context, options.outputFile,
                            "The project with this duty cycle would not open again, so it was "
                            "not written: ");
}

} // namespace

int RunDutyCycleCommand(const CliArguments& arguments) {
    // --help anywhere wins before parsing, even where an option's value would stand, as in
    // "--column --help".
    if (std::any_of(arguments.begin(), arguments.end(),
                    [](const std::string& a) { return a == "--help" || a == "-h"; })) {
        PrintDutyCycleHelp();
        return kExitSuccess;
    }
    DutyCycleRequest request;
    if (const std::string error = ParseDutyCycleRequest(arguments, request); !error.empty())
        return DutyCycleUsageError(error);

    QString problem;
    const std::optional<QByteArray> bytes =
        ReadUserFile(QString::fromStdString(request.log), problem, kLogSizeLimit);
    const std::string_view text =
        bytes ? std::string_view(bytes->constData(), bytes->size()) : std::string_view();
    // Each stage runs only when the one before it succeeded, and the reason printed at the end is
    // whatever `error` holds from the stage that stopped.
    std::string error = bytes ? WhyNotALogText(text) : problem.toStdString();
    std::optional<LoggedReadings> log;
    if (error.empty())
        log = ReadLoggedReadings(text, request.column, error);
    std::optional<MeasuredDutyCycle> cycle;
    if (log) {
        for (const RejectedLogLine& line : log->rejected)
            std::cerr << "solvane-cli: " << request.log << ":" << line.line << ": " << line.reason
                      << '\n';
        // The listed lines may be fewer than the lines counted: with 25 rejected and 20 listed,
        // one more line says "5 more lines could not be read".
        if (log->rejectedCount > static_cast<int>(log->rejected.size()))
            std::cerr << "solvane-cli: " << request.log << ": "
                      << log->rejectedCount - static_cast<int>(log->rejected.size())
                      << " more lines could not be read\n";
        cycle = MeasureDutyCycle(*log, request.options, error);
    }
    // cycle stays empty when the file, the log text, the readings or the measurement failed.
    if (!cycle) {
        std::cerr << "solvane-cli: error: " << request.log << ": " << error << '\n';
        return kExitNoResult;
    }
    if (request.json)
        PrintDutyCycleJson(request, *log, *cycle);
    else
        PrintDutyCycleText(request, *log, *cycle);
    // The result is printed before the project is touched, so a failing --apply still leaves the
    // duty cycle on standard output and exits with 1.
    return request.project.empty() ? kExitSuccess : ApplyToProject(request, *cycle);
}
