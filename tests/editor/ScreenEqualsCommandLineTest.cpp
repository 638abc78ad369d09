/*
 * Drives the estimation window through a whole new project as keyboard and mouse events, saves it
 * through a save chooser that needs no dialog, and runs the command-line analyzer on the saved
 * file and on the shipped fan example with the same settings file. The two outputs must match from
 * the first system on. Then each Step 4 label is compared with the value the tool prints under the
 * matching section and caption. ToolValue and ToolPaybackRow read the tool's plain text line by
 * line, and the fixture supplies the window, the message log and the settings file.
 */
#include "CliRun.h"
#include "EstimationDialogFixture.h"
#include "results_model/ResultItems.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

// What Step 4 shows is what `solvane-cli analyze` prints for the saved file:
// the inputs of the example fan typed into a new project through the
// window's edits, lists and boxes, Step 4 reached with the buttons (which
// stores and calculates system 1), the project saved through the save
// dialog's seam and analysed by the tool; and the tool finds the same
// results in the saved file as in the example.

namespace {

// Answers the save question without a dialog: every call returns the one path given at
// construction, whatever caption is passed, so saveAs runs without user input.
class SaveAsChooser final : public SaveFileNameChooser {
public:
    explicit SaveAsChooser(QString fileName) : m_fileName(std::move(fileName)) {}
    std::optional<QString> chooseSaveFileName(const QString&) override { return m_fileName; }

private:
    QString m_fileName;
};

// The value after `caption` on the first line that starts with it, after
// the line `section` (the tool prints a system, then the project total).
QString ToolValue(const std::string& output, const QString& section, const QString& caption) {
    // The section is matched as a prefix of the raw line and the caption as a prefix of the
    // trimmed line. inSection stays set once the section line is seen, so the search runs on to
    // the end of the output. Example: section "Project Total" and caption "Energy Saved:" with the
    // later line "  Energy Saved:   1,234" give "1,234".
    const QStringList lines = QString::fromStdString(output).split(u'\n');
    bool inSection = false;
    for (const QString& line : lines) {
        if (line.startsWith(section))
            inSection = true;
        else if (inSection && line.trimmed().startsWith(caption))
            return line.trimmed().mid(caption.size()).trimmed();
    }
    // A marker instead of an empty string makes a failed lookup name the missing caption in the
    // assertion's output.
    return QStringLiteral("<%1 not printed>").arg(caption);
}

// The cells of a row of the system's payback analysis: year 1 to 5 and the total.
QStringList ToolPaybackRow(const std::string& output, const QString& caption) {
    // The two leading spaces are part of the prefix test on the untrimmed line. Starting there
    // means "Energy Saved:" finds the payback row, not the earlier system line with the same
    // caption.
    const QString row = ToolValue(output, QStringLiteral("  Payback Analysis"), caption);
    QStringList cells;
    // A cell is a dollar sign, a space and digits with commas, optionally negative. Example:
    // "Total:  $ 1,200  $ -300" gives {"$ 1,200", "$ -300"}. Captions and other text are skipped,
    // and a row with fewer amounts gives a shorter list.
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("\\$ -?[\\d,]+")).globalMatch(row))
        cells.append(m.captured());
    return cells;
}

using ScreenEqualsCommandLineTest = EstimationDialogFixture;

// The results part of the tool's text: from the first system on.
std::string Results(const std::string& output) {
    // If "System 1:" is never printed, the whole output is compared.
    const std::size_t start = output.find("System 1:");
    return start == std::string::npos ? output : output.substr(start);
}

TEST_F(ScreenEqualsCommandLineTest, Step4ShowsWhatTheToolPrintsForTheTypedProject) {
    openNewProject();
    // Focus changes, which the typing helper relies on, take effect only in the active window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Typed as a user types: into the edit with the focus, left by the next.
    auto type = [this](const char* name, const QString& text) {
        auto* edit = find<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    };
    type("ProjectName", QStringLiteral("AHU-1 supply fan retrofit"));
    type("ContactFor", QStringLiteral("Dana Whitfield"));
    type("CompanyFor", QStringLiteral("Harbor View Medical Center"));
    type("CityFor", QStringLiteral("Portland"));
    click("Continue");
    type("UtilityName", QStringLiteral("Cascade Power"));
    type("A104", QStringLiteral("0.118"));
    type("A105", QStringLiteral("0.072"));
    type("A107", QStringLiteral("750"));
    click("Continue");
    type("SystemIndentification", QStringLiteral("AHU-1 supply fan"));
    auto* flowControl = find<QComboBox>("FanFlowControl");
    flowControl->setFocus();
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice. The signal
    // is emitted by hand so that handlers connected to it run.
    const int outletDamper = flowControl->findText(QStringLiteral("Outlet Damper"));
    flowControl->setCurrentIndex(outletDamper);
    flowControl->activated(outletDamper); // as the user's choice in the open list
    type("A112", QStringLiteral("6800"));
    type("A114", QStringLiteral("2400"));
    type("A108", QStringLiteral("40"));
    type("A110", QStringLiteral("93.6"));
    const char* times[] = {"0", "5", "15", "25", "25", "15", "10", "5", "0", "0"};
    for (int row = 0; row < 10; ++row)
        type(QStringLiteral("A%1").arg(116 + row).toLatin1().constData(),
             QString::fromLatin1(times[row]));
    // Clicked rather than set checked, so each button's click handlers run as they would for a
    // user.
    for (const char* peak : {"Peak100", "Peak90", "Peak80", "Peak70"})
        find<QAbstractButton>(peak)->click();
    click("Continue");
    // The page index counts from 0, so 3 is Step 4. An empty message log means no input was
    // refused on the way.
    ASSERT_EQ(currentPage(), 3);
    EXPECT_TRUE(messages().messages().empty());

    const QString saved = path(QStringLiteral("typed.QORBEProj"));
    SaveAsChooser chooser(saved);
    // The chooser is held by pointer. It is a local that stays alive through saveAs.
    context().commands().setSaveFileNameChooser(&chooser);
    ASSERT_TRUE(context().commands().saveAs());
    // Both runs use the same settings file, so the two outputs differ only where the project files
    // differ.
    const QStringList settings{QStringLiteral("--settings"), settingsFile()};
    const CliRun tool = RunCli(QStringList{QStringLiteral("analyze"), saved} + settings);
    ASSERT_EQ(tool.exitCode, 0) << tool.err;
    const CliRun example =
        RunCli(QStringList{QStringLiteral("analyze"),
                           QStringLiteral(SOLVANE_EXAMPLES_DIR "/fan.QORBEProj")} +
               settings);
    EXPECT_EQ(Results(tool.out), Results(example.out));

    using Item = ResultItem;
    // Finds the label by the first object name listed for the item and reads its shown text.
    auto label = [this](ResultItem item) {
        return window->findChild<QLabel*>(QString::fromLatin1(ResultItemLabelNames(item)[0]))
            ->text();
    };
    struct Line {
        const char* section;
        const char* caption;
        ResultItem item;
    };
    // The same caption, such as "Energy Saved:", appears under both sections, which is why each
    // entry carries its section.
    const Line lines[] = {
        {"System 1:", "Operating Hours:", Item::OperatingHoursPerYear},
        {"System 1:", "Energy Usage, Present System:", Item::PresentEnergyPerYear},
        {"System 1:", "Energy Usage, VFD System:", Item::DriveEnergyPerYear},
        {"System 1:", "Energy Saved:", Item::EnergySavedPerYear},
        {"System 1:", "Yearly Savings:", Item::YearlySavings},
        {"System 1:", "CO2, Present System:", Item::PresentCo2PerYear},
        {"System 1:", "CO2, VFD System:", Item::DriveCo2PerYear},
        {"System 1:", "CO2 Savings:", Item::Co2SavedPerYear},
        {"System 1:", "Estimated Payback Time:", Item::PaybackTime},
        {"Project Total", "Energy Usage, Present System:", Item::ProjectPresentEnergyPerYear},
        {"Project Total", "Energy Usage, VFD System:", Item::ProjectDriveEnergyPerYear},
        {"Project Total", "Energy Saved:", Item::ProjectEnergySavedPerYear},
        {"Project Total", "Yearly Savings:", Item::ProjectYearlySavings},
        {"Project Total", "CO2, Present System:", Item::ProjectPresentCo2PerYear},
        {"Project Total", "CO2, VFD System:", Item::ProjectDriveCo2PerYear},
        {"Project Total", "CO2 Savings:", Item::ProjectCo2SavedPerYear},
        {"Project Total", "Total Equipment Cost:", Item::ProjectEquipmentCost},
        {"Project Total", "Total Installation Cost:", Item::ProjectInstallationCost},
        {"Project Total", "Total Utility Rebates:", Item::ProjectUtilityRebates},
        {"Project Total", "Estimated Payback Time:", Item::ProjectPaybackTime},
    };
    // The section and caption streamed after the assertion name the row that failed.
    for (const Line& line : lines)
        EXPECT_EQ(label(line.item), ToolValue(tool.out, QString::fromLatin1(line.section),
                                              QString::fromLatin1(line.caption)))
            << line.section << " " << line.caption;

    // The items of each row are in year order and end with the five-year total. The first three
    // rows have two labels, so the tool's row must print exactly two amounts for the lists to
    // match.
    const std::pair<const char*, std::vector<ResultItem>> rows[] = {
        {"Equipment Cost:", {Item::PaybackEquipmentCostYear1, Item::PaybackEquipmentCostFiveYears}},
        {"Installation Cost:",
         {Item::PaybackInstallationCostYear1, Item::PaybackInstallationCostFiveYears}},
        {"Utility Rebate:",
         {Item::PaybackUtilityRebatesYear1,
          Item::PaybackUtilityRebatesFiveYears}}, // one-time: years 2 to 5 are not shown
        {"Demand Savings:",
         {Item::PaybackDemandSavingsYear1, Item::PaybackDemandSavingsYear2,
          Item::PaybackDemandSavingsYear3, Item::PaybackDemandSavingsYear4,
          Item::PaybackDemandSavingsYear5, Item::PaybackDemandSavingsFiveYears}},
        {"Energy Saved:",
         {Item::PaybackEnergySavedYear1, Item::PaybackEnergySavedYear2,
          Item::PaybackEnergySavedYear3, Item::PaybackEnergySavedYear4,
          Item::PaybackEnergySavedYear5, Item::PaybackEnergySavedFiveYears}},
        {"Total:",
         {Item::PaybackNetCashFlowYear1, Item::PaybackNetCashFlowYear2,
          Item::PaybackNetCashFlowYear3, Item::PaybackNetCashFlowYear4,
          Item::PaybackNetCashFlowYear5, Item::PaybackNetCashFlowFiveYears}},
    };
    for (const auto& [caption, items] : rows) {
        QStringList shown;
        for (ResultItem item : items)
            shown.append(label(item));
        // QStringList equality checks both the count and the order of the cells.
        EXPECT_EQ(shown, ToolPaybackRow(tool.out, QString::fromLatin1(caption))) << caption;
    }
}

} // namespace
