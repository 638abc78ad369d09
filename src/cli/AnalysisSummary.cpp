#include "cli/AnalysisSummary.h"

#include "results_model/ResultNumberFormat.h"
#include "shell_model/ProgramContext.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kCaptionWidth = 34;
constexpr int kColumnWidth = 13;

// The rows of the payback analysis grid: the labels of years 1 to 5 and of
// the five-year sum, empty where the grid has no label.
struct PaybackRow {
    const char* caption;
    std::array<const char*, 6> labels;
    // Years 2 to 5 show only while the yearly rebate strip is visible.
    bool yearlyStrip = false;
};

constexpr std::array<PaybackRow, 6> kPaybackRows = {{
    {"Equipment Cost:", {"Tot_Equipment_Cost", "", "", "", "", "Tot_Equipment_Cost_5Years"}},
    {"Installation Cost:", {"Tot_Install_Cost", "", "", "", "", "Tot_Install_Cost_5Years"}},
    {"Utility Rebate:",
     {"Tot_Util_Rebate", "Tot_Util_Rebate_Year2", "Tot_Util_Rebate_Year3", "Tot_Util_Rebate_Year4",
      "Tot_Util_Rebate_Year5", "Tot_Util_Rebate_5Years"},
     true},
    {"Demand Savings:",
     {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer1",
      "lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer2",
      "lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer3",
      "lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer4",
      "lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer5",
      "lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Totl"}},
    {"Energy Saved:",
     {"Tot_Energy_Saved_Year1", "Tot_Energy_Saved_Year2", "Tot_Energy_Saved_Year3",
      "Tot_Energy_Saved_Year4", "Tot_Energy_Saved_Year5", "Tot_Energy_Saved_After_5Years"}},
    {"Total:",
     {"Net_Cash_Flow_Year1", "Net_Cash_Flow_Year2", "Net_Cash_Flow_Year3", "Net_Cash_Flow_Year4",
      "Net_Cash_Flow_Year5", "Net_Cash_Flow_Total_5Year"}},
}};

// A text that may come from the project file, as the terminal is to show it:
// its control characters (an escape sequence that recolours or clears the
// screen, say) become "?".
QString Printable(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return text;
}

// Every text here is one the estimation window shows in its result panels
// (or the project payback chart plots), so the tool and the window agree.
class Summary {
public:
    explicit Summary(ProgramContext& context) : m_context(context) {}
    std::string text();

private:
    void line(const std::string& caption, const QString& value) {
        m_text += "  " + caption;
        m_text.append(static_cast<std::size_t>(
                          std::max<int>(1, kCaptionWidth - static_cast<int>(caption.size()))),
                      ' ');
        m_text += value.toStdString() + '\n';
    }
    void row(const std::string& caption, const std::array<QString, 6>& cells);
    QString label(const char* name) const { return Printable(m_context.results().labelText(name)); }
    void system(int slot);
    void project();

    ProgramContext& m_context;
    std::string m_text;
};

void Summary::row(const std::string& caption, const std::array<QString, 6>& cells) {
    std::string text = "  " + caption;
    text.append(static_cast<std::size_t>(std::max<int>(1, 20 - static_cast<int>(caption.size()))),
                ' ');
    for (const QString& cell : cells) {
        const std::string value = cell.toStdString();
        text.append(static_cast<std::size_t>(
                        std::max<int>(1, kColumnWidth - static_cast<int>(cell.size()))),
                    ' ');
        text += value;
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    m_text += text + '\n';
}

void Summary::system(int slot) {
    ResultPanelModel& results = m_context.results();
    m_context.showSystem(slot);
    m_text += "\nSystem " + std::to_string(slot) + ": " + label("SystemIdLabel").toStdString() +
              " (" + label("SystemType").toStdString() + ", " + label("FlowType").toStdString() +
              ", # Systems: " + label("lblStp3_ProjMgmt_NumbOfSyst_Valu").toStdString() + ")\n";
    line("Operating Hours:", label("Tot_Opr_Hours"));
    line("Energy Usage, Present System:", label("Tot_Present_Kw"));
    line("Energy Usage, VFD System:", label("Tot_Kw_System"));
    line("Energy Saved:", label("Tot_Kw_Saved"));
    line("Yearly Savings:", label("Tot_Multi"));
    line("CO2, Present System:", label("Tot_Present_Co2"));
    line("CO2, VFD System:", label("Tot_Co2_System"));
    line("CO2 Savings:", label("Tot_Co2_Saved"));
    line("Estimated Payback Time:", label("PaybackLabel02"));
    m_text += "  Payback Analysis\n";
    row("", {"Year 1", "Year 2", "Year 3", "Year 4", "Year 5", "Total"});
    for (const PaybackRow& paybackRow : kPaybackRows) {
        std::array<QString, 6> cells;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const bool hiddenYear =
                paybackRow.yearlyStrip && i >= 1 && i <= 4 && !results.yearlyRebateStripVisible();
            if (*paybackRow.labels[i] && !hiddenYear)
                cells[i] = label(paybackRow.labels[i]);
        }
        row(paybackRow.caption, cells);
    }
}

void Summary::project() {
    const TQlxEnergyProjectAnalysis& analysis = m_context.analysis();
    m_text += "\nProject Total\n";
    line("Energy Usage, Present System:", label("Tot_Present_Kw3"));
    line("Energy Usage, VFD System:", label("Tot_Kw_System3"));
    line("Energy Saved:", label("Tot_Kw_Saved3"));
    line("Yearly Savings:", label("Tot_Multi3"));
    line("CO2, Present System:", label("Tot_Present_Co23"));
    line("CO2, VFD System:", label("Tot_Co2_System3"));
    line("CO2 Savings:", label("Tot_Co2_Saved3"));
    line("Total Equipment Cost:", label("Tot_Equipment_Cost3"));
    line("Total Installation Cost:", label("Tot_Install_Cost3"));
    line("Total Utility Rebates:", label("Tot_Util_Rebate3"));
    line("Total Project Cost:", label("lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj"));
    line("Estimated Payback Time:", label("PaybackLabel023"));
    // The values of the project's payback chart and their five-year sum.
    m_text += "  Simple Payback: " + label("CmLabel").toStdString() + '\n';
    static constexpr const char* kYears[PaybackYearCount] = {
        "Time 0:", "Year 1:", "Year 2:", "Year 3:", "Year 4:", "Year 5:", "Total:"};
    const QString currency = m_context.settings().CurrencySymbol;
    for (int year = 1; year <= PaybackYearCount; ++year)
        line(
            std::string("  ") + kYears[year - 1],
            MoneyResultText(analysis.GetPaybackPerYear_PaybackTotal(FlowControlPresentMethod, year),
                            currency, false));
}

std::string Summary::text() {
    const ProjectDocument& document = m_context.document();
    const QString name = Printable(document.customerInfo().Project);
    m_text += "Project: " + (name.isEmpty() ? std::string("<No Name>") : name.toStdString()) + '\n';
    m_text += std::to_string(document.SystemCount()) +
              (document.SystemCount() == 1 ? " system, " : " systems, ") +
              (document.isMultiSystem() ? "multi-system project" : "single-system project") + "\n";
    m_context.results().Reset();
    for (int slot = 1; slot <= document.SystemCount(); ++slot)
        system(slot);
    if (document.SystemCount() > 0)
        project();
    return m_text;
}

} // namespace

std::string AnalysisSummary(ProgramContext& context) {
    return Summary(context).text();
}
