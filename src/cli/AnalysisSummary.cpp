#include "AnalysisSummary.h"

#include "ProgramContext.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int kLabelWidth = 34;
constexpr const char* kYearCaptions[PaybackYearCount] = {"Time 0", "Year 1", "Year 2", "Year 3",
                                                         "Year 4", "Year 5", "Total"};

// The figures of one system or of the project, all for the present method
// against the drive.
struct Figures {
    std::function<double(int)> energyPerYear;
    std::function<double(int)> savedEnergyPerYear;
    std::function<double(int)> savedCostPerYear;
    std::function<double(int)> co2PerYear;
    std::function<double(int)> savedCo2PerYear;
    std::function<double(int)> paybackTime;
    std::function<double(int, int)> paybackPerYear;
};

class Summary {
public:
    explicit Summary(ProgramContext& context) : m_context(context) {}
    std::string text();

private:
    void line(const std::string& label, const std::string& value) {
        m_text += "  " + label;
        if (!value.empty())
            m_text += std::string(static_cast<std::size_t>(std::max<int>(
                                      1, kLabelWidth - static_cast<int>(label.size()))),
                                  ' ') +
                      value;
        m_text += '\n';
    }
    std::string number(double value, int decimals, const std::string& unit) const {
        return FormatNumber(value, 0, decimals, false) + (unit.empty() ? "" : " " + unit);
    }
    std::string money(double value) const {
        const std::string symbol = m_context.settings().CurrencySymbol.toStdString();
        return (value < 0 ? "-" : "") + symbol + FormatNumber(std::fabs(value), 0, 2, false);
    }
    void figures(const Figures& f);

    ProgramContext& m_context;
    std::string m_text;
};

void Summary::figures(const Figures& f) {
    const std::string weight = m_context.settings().MetricUnits ? "kg" : "lbs";
    constexpr int present = FlowControlPresentMethod;
    constexpr int drive = FlowControlDrive;
    line("Energy per year, present method:", number(f.energyPerYear(present), 0, "kWh"));
    line("Energy per year, drive:", number(f.energyPerYear(drive), 0, "kWh"));
    line("Energy saved per year:", number(f.savedEnergyPerYear(present), 0, "kWh"));
    line("Money saved per year:", money(f.savedCostPerYear(present)));
    line("CO2 per year, present method:", number(f.co2PerYear(present), 0, weight));
    line("CO2 per year, drive:", number(f.co2PerYear(drive), 0, weight));
    line("CO2 saved per year:", number(f.savedCo2PerYear(present), 0, weight));
    const double payback = f.paybackTime(present);
    line("Simple payback time:", std::isfinite(payback) ? number(payback, 1, "years") : "never");
    line(m_context.analysis().L3s() ? "Five-year payback (cumulative):" : "Five-year payback:", "");
    for (int year = 1; year <= PaybackYearCount; ++year)
        line(std::string("  ") + kYearCaptions[year - 1], money(f.paybackPerYear(present, year)));
}

std::string Summary::text() {
    const ProjectDocument& document = m_context.document();
    const TQlxEnergyProjectAnalysis& project = m_context.analysis();
    const bool cumulative = project.L3s();
    const QString name = document.customerInfo().Project;
    m_text += "Project: " + (name.isEmpty() ? std::string("<No Name>") : name.toStdString()) + '\n';
    m_text += std::to_string(document.SystemCount()) +
              (document.SystemCount() == 1 ? " system, " : " systems, ") +
              (document.isMultiSystem() ? "multi-system project" : "single-system project") + "\n";
    for (int slot = 1; slot <= document.SystemCount(); ++slot) {
        const TQlxEnergySystemAnalysis& s = *document.system(slot);
        m_text += "\nSystem " + std::to_string(slot) + ": " +
                  SystemTitle(s.Application_Description(), slot) + " (" +
                  std::to_string(s.Systems()) + (s.Systems() == 1 ? " system)\n" : " systems)\n");
        figures({[&s](int c) { return s.GetFlowControl_OperatingPowerPerYearTotal(c); },
                 [&s](int c) { return s.GetFlowControl_SavedOperatingPowerPerYearTotal(c); },
                 [&s](int c) { return s.GetFlowControl_SavedCostPerYearTotal(c); },
                 [&s](int c) { return s.GetFlowControl_Co2WeightPerYearTotal(c); },
                 [&s](int c) { return s.GetFlowControl_SavedCo2WeightPerYearTotal(c); },
                 [&s](int c) { return s.GetFlowControl_PaybackTime(c); },
                 [&s, cumulative](int c, int y) {
                     return cumulative ? s.GetPaybackPerYear_CumulativePaybackTotal(c, y)
                                       : s.GetPaybackPerYear_PaybackTotal(c, y);
                 }});
    }
    m_text += "\nProject total\n";
    figures(
        {[&project](int c) { return project.GetFlowControl_OperatingPowerPerYearTotal(c); },
         [&project](int c) { return project.GetFlowControl_SavedOperatingPowerPerYearTotal(c); },
         [&project](int c) { return project.GetFlowControl_SavedCostPerYearTotal(c); },
         [&project](int c) { return project.GetFlowControl_Co2WeightPerYearTotal(c); },
         [&project](int c) { return project.GetFlowControl_SavedCo2WeightPerYearTotal(c); },
         [&project](int c) { return project.GetFlowControl_PaybackTime(c); },
         [&project, cumulative](int c, int y) {
             return cumulative ? project.GetPaybackPerYear_CumulativePaybackTotal(c, y)
                               : project.GetPaybackPerYear_PaybackTotal(c, y);
         }});
    return m_text;
}

} // namespace

std::string AnalysisSummary(ProgramContext& context) {
    return Summary(context).text();
}
