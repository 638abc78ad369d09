/*
 * Produces the plain-text summary of an analysed project: a header with the project name and the
 * system count, one block per system, and then a project total. Summary collects lines in m_text.
 * For each slot it first asks the context to show that system, then reads the formatted texts of
 * the shared result panel model, so showSystem has to come before those reads. Result texts and
 * the project name pass through Printable before they are written. Captions and grid cells are
 * padded to fixed columns, always with at least one space between them.
 */
#include "cli/AnalysisSummary.h"

#include "results_model/ResultItems.h"
#include "results_model/ResultNumberFormat.h"
#include "shell_model/ProgramContext.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// line() pads its caption to this many characters before the value. A longer caption still gets
// one space.
constexpr int kCaptionWidth = 34;
// Width of each payback grid cell. The padding goes before the value, so values are right-aligned
// in their cells.
constexpr int kColumnWidth = 13;

using Item = ResultItem;
constexpr std::nullopt_t None = std::nullopt;

// The rows of the payback analysis grid: the items of years 1 to 5 and of
// the five-year sum, None where the grid has no item.
struct PaybackRow {
    const char* caption;
    // Indexes 0 to 4 are years 1 to 5, and index 5 is the five-year total.
    std::array<std::optional<ResultItem>, 6> items;
    // Years 2 to 5 show only while the yearly rebate strip is visible.
    bool yearlyStrip = false;
};

constexpr std::array<PaybackRow, 6> kPaybackRows = {{
    {"Equipment Cost:",
     {Item::PaybackEquipmentCostYear1, None, None, None, None,
      Item::PaybackEquipmentCostFiveYears}},
    {"Installation Cost:",
     {Item::PaybackInstallationCostYear1, None, None, None, None,
      Item::PaybackInstallationCostFiveYears}},
    {"Utility Rebate:",
     {Item::PaybackUtilityRebatesYear1, Item::PaybackUtilityRebatesYear2,
      Item::PaybackUtilityRebatesYear3, Item::PaybackUtilityRebatesYear4,
      Item::PaybackUtilityRebatesYear5, Item::PaybackUtilityRebatesFiveYears},
     true},
    {"Demand Savings:",
     {Item::PaybackDemandSavingsYear1, Item::PaybackDemandSavingsYear2,
      Item::PaybackDemandSavingsYear3, Item::PaybackDemandSavingsYear4,
      Item::PaybackDemandSavingsYear5, Item::PaybackDemandSavingsFiveYears}},
    {"Energy Saved:",
     {Item::PaybackEnergySavedYear1, Item::PaybackEnergySavedYear2, Item::PaybackEnergySavedYear3,
      Item::PaybackEnergySavedYear4, Item::PaybackEnergySavedYear5,
      Item::PaybackEnergySavedFiveYears}},
    {"Total:",
     {Item::PaybackNetCashFlowYear1, Item::PaybackNetCashFlowYear2, Item::PaybackNetCashFlowYear3,
      Item::PaybackNetCashFlowYear4, Item::PaybackNetCashFlowYear5,
      Item::PaybackNetCashFlowFiveYears}},
}};

// A text that may come from the project file, as the terminal is to show it:
// its control characters (an escape sequence that recolours or clears the
// screen, say) become "?".
QString Printable(QString text) {
    // Works on a copy, so the caller's string is left as it was. Each Other_Control character is
    // replaced one for one, so the length stays the same.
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
    // Appends two spaces, the caption, padding up to kCaptionWidth, the value and a newline. A
    // 16-character caption gets 18 spaces of padding; a 40-character one gets just 1.
    void line(const std::string& caption, const QString& value) {
        m_text += "  " + caption;
        m_text.append(static_cast<std::size_t>(
                          std::max<int>(1, kCaptionWidth - static_cast<int>(caption.size()))),
                      ' ');
        m_text += value.toStdString() + '\n';
    }
    void row(const std::string& caption, const std::array<QString, 6>& cells);
    // Every result text comes from the shared panel model, which describes whichever system
    // showSystem selected last.
    QString text(ResultItem item) const { return Printable(m_context.results().text(item)); }
    void system(int slot);
    void project();

    ProgramContext& m_context;
    std::string m_text;
};

// Works like line(), but the caption column is 20 wide and each cell is right-aligned in
// kColumnWidth, so an empty cell becomes 13 spaces. Trailing spaces are trimmed, so a row that
// ends in empty cells carries no trailing blanks.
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
    // Selects the slot before any text is read, so every item text below describes this system.
    m_context.showSystem(slot);
    m_text += "\nSystem " + std::to_string(slot) + ": " +
              text(Item::SystemIdentification).toStdString() + " (" +
              text(Item::SystemType).toStdString() + ", " + text(Item::FlowControl).toStdString() +
              ", # Systems: " + text(Item::NumberOfSystems).toStdString() + ")\n";
    // A system with static head says so, and what the cube law alone would
    // claim; one without reads as it always did.
    const TQlxEnergySystem* shown = m_context.document().system(slot);
    // A missing system counts as having no static head, so both static-head lines are skipped for
    // it.
    const bool staticHead = shown != nullptr && shown->Static_Head() > 0;
    if (staticHead)
        line(text(Item::StaticHeadCaption).toStdString(), text(Item::StaticHead));
    line("Operating Hours:", text(Item::OperatingHoursPerYearTotal));
    line("Energy Usage, Present System:", text(Item::PresentEnergyPerYearTotal));
    line("Energy Usage, VFD System:", text(Item::DriveEnergyPerYearTotal));
    line("Energy Saved:", text(Item::EnergySavedPerYearTotal));
    if (staticHead)
        m_text += "  " + text(Item::CubeLawEnergySavedNote).toStdString() + '\n';
    // The caution is written whenever its text is not empty, whether or not staticHead is set.
    if (const QString caution = text(Item::StaticHeadCaution); !caution.isEmpty())
        m_text += "  " + caution.toStdString() + '\n';
    line("Yearly Savings:", text(Item::YearlySavingsTotal));
    line("CO2, Present System:", text(Item::PresentCo2PerYearTotal));
    line("CO2, VFD System:", text(Item::DriveCo2PerYearTotal));
    line("CO2 Savings:", text(Item::Co2SavedPerYearTotal));
    line("Estimated Payback Time:", text(Item::PaybackTime));
    m_text += "  Payback Analysis\n";
    row("", {"Year 1", "Year 2", "Year 3", "Year 4", "Year 5", "Total"});
    for (const PaybackRow& paybackRow : kPaybackRows) {
        std::array<QString, 6> cells;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Only in the rebate row do indexes 1 to 4 (years 2 to 5) stay blank while the strip
            // is hidden. Year 1 and the total still show.
            const bool hiddenYear =
                paybackRow.yearlyStrip && i >= 1 && i <= 4 && !results.yearlyRebateStripVisible();
            // A cell with no item stays an empty QString, which row() turns into blank padding.
            if (paybackRow.items[i] && !hiddenYear)
                cells[i] = text(*paybackRow.items[i]);
        }
        row(paybackRow.caption, cells);
    }
}

// The totals come from result items, but the simple payback lines are taken straight from the
// analysis for the present method and formatted with the program's currency symbol.
void Summary::project() {
    const TQlxEnergyProjectAnalysis& analysis = m_context.analysis();
    m_text += "\nProject Total\n";
    line("Energy Usage, Present System:", text(Item::ProjectPresentEnergyPerYear));
    line("Energy Usage, VFD System:", text(Item::ProjectDriveEnergyPerYear));
    line("Energy Saved:", text(Item::ProjectEnergySavedPerYear));
    line("Yearly Savings:", text(Item::ProjectYearlySavings));
    line("CO2, Present System:", text(Item::ProjectPresentCo2PerYear));
    line("CO2, VFD System:", text(Item::ProjectDriveCo2PerYear));
    line("CO2 Savings:", text(Item::ProjectCo2SavedPerYear));
    line("Total Equipment Cost:", text(Item::ProjectEquipmentCost));
    line("Total Installation Cost:", text(Item::ProjectInstallationCost));
    line("Total Utility Rebates:", text(Item::ProjectUtilityRebates));
    line("Total Project Cost:", text(Item::ProjectExpenses));
    line("Estimated Payback Time:", text(Item::ProjectPaybackTime));
    // The values of the project's payback chart and their five-year sum.
    m_text += "  Simple Payback: " + text(Item::PaybackModeNote).toStdString() + '\n';
    // Indexed by year - 1, so year 1 prints "Time 0:" and year PaybackYearCount prints "Total:".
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
    // An empty project name prints as <No Name>.
    m_text += "Project: " + (name.isEmpty() ? std::string("<No Name>") : name.toStdString()) + '\n';
    m_text += std::to_string(document.SystemCount()) +
              (document.SystemCount() == 1 ? " system, " : " systems, ") +
              (document.isMultiSystem() ? "multi-system project" : "single-system project") + "\n";
    // The result model is reset once, before the first system is shown. The project block is added
    // only when there is at least one system.
    m_context.results().Reset();
    for (int slot = 1; slot <= document.SystemCount(); ++slot)
        system(slot);
    if (document.SystemCount() > 0)
        project();
    return m_text;
}

} // namespace

// Each call builds a fresh Summary, so the text always starts empty. The call still changes the
// context, because it shows each system in turn.
std::string AnalysisSummary(ProgramContext& context) {
    return Summary(context).text();
}
