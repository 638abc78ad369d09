/*
 * Tests the result texts in three parts: number formatting and unit choice with fixed separators,
 * the mapping between result items and label names, and the panel model filled from systems
 * calculated inside a program context. The formatting tests set '.' as decimal and ',' as
 * thousands separator before each test, because the format functions read those shared separators.
 * ResultPanelTest builds a two-system project, a fan and a pump, and its show helper runs the
 * window's steps in order: load into the editor, transfer fields, calculate, then show results.
 */
#include "ProgramContextFixture.h"
#include "QStringPrinter.h"
#include "engine/QlxEnergySystemDefaults.h"
#include "results_model/ResultItems.h"
#include "results_model/ResultNumberFormat.h"
#include "results_model/ResultPanelModel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <cmath>
#include <limits>

// Failures show the texts.
// The result texts: every number format by a table of cases, the unit
// scaling, the payback texts, and the panels filled from a calculated system.

namespace {

class ResultFormatTest : public ::testing::Test {
protected:
    // Resets the shared separators so each test starts from decimal '.' and thousands ',',
    // whatever an earlier test left.
    void SetUp() override { SetNumberSeparators(".", ","); }
};

TEST_F(ResultFormatTest, NumberFormats) {
    const QString dollar = QStringLiteral("$");
    // Each case pairs an already formatted text with its expected string, so a failure prints
    // both.
    const struct {
        QString text;
        const char* expected;
    } cases[] = {
        {PlainResultText(1234), "1,234"},
        {PlainResultText(91.2f, {}, QStringLiteral("%")), "91.2 %"},
        {PlainResultText(2.25), "2.3"}, // one decimal when there is a fraction
        {PlainResultText(100, dollar, QStringLiteral("per HP; Yearly")), "$ 100 per HP; Yearly"},
        {ScaledResultText(12345, 1, EnergyDecimals, QStringLiteral(" kWh")), "12,345 kWh"},
        {ScaledResultText(12345, 1000, EnergyDecimals, QStringLiteral(" MWh")), "12 MWh"},
        {ScaledResultText(3000, 2000, WeightDecimals, QStringLiteral(" Tons")), "1.50 Tons"},
        {MoneyResultText(0.085f, dollar, true), "$ 0.09"}, // a rate below 1: cents
        {MoneyResultText(0.085f, dollar, false), "$ 0"},
        {MoneyResultText(1.5, dollar, true), "$ 2"},
        {MoneyResultText(0, dollar, true), "$ 0"},
        {MoneyResultText(3000, dollar, false), "$ 3,000"},
        {MoneyResultText(-3417.1, dollar, false), "$ -3,417"},
    };
    // From the table: MoneyResultText with true shows cents only below 1 (0.085 gives "$ 0.09",
    // 1.5 gives "$ 2"), with false whole dollars (0.085 gives "$ 0"); ScaledResultText divides by
    // its scale, so 3000 / 2000 shows as "1.50" with WeightDecimals.
    for (const auto& c : cases)
        EXPECT_EQ(c.text.toStdString(), c.expected);
}

TEST_F(ResultFormatTest, PaybackTexts) {
    // Infinity reads "Never" in red, more than 5 years "> 5 Years", 0 "Immediately", and anything
    // else three decimals, all in blue.
    const struct {
        double years;
        const char* text;
        ResultTextColor color;
    } cases[] = {
        {std::numeric_limits<double>::infinity(), "Never", ResultTextColor::Red},
        {6, "> 5 Years", ResultTextColor::Blue},
        {0, "Immediately", ResultTextColor::Blue},
        {2.5, "2.500 Years", ResultTextColor::Blue},
        {1.16209, "1.162 Years", ResultTextColor::Blue},
    };
    for (const auto& c : cases) {
        const ResultText result = PaybackResultText(c.years);
        EXPECT_EQ(result.text.toStdString(), c.text);
        EXPECT_EQ(result.color, c.color) << c.text;
    }
    // Swapping the separators here only affects this test, since SetUp sets them again for the
    // next one.
    SetNumberSeparators(",", ".");
    EXPECT_EQ(PaybackResultText(2.5).text, "2,500 Years");
}

TEST_F(ResultFormatTest, UnitScaling) {
    const QString lbs = QStringLiteral("lbs"), kg = QStringLiteral("kg"),
                  tons = QStringLiteral("Tons");
    // With the flag on, energy switches to MWh with scale 1000 only above 1000: 12345 becomes MWh,
    // 1000 stays kWh, and with the flag off 12345 stays kWh.
    EXPECT_EQ(EnergyResultUnit(12345, true).unit, " MWh");
    EXPECT_EQ(EnergyResultUnit(12345, true).scale, 1000);
    EXPECT_EQ(EnergyResultUnit(12345, false).unit, " kWh");
    EXPECT_EQ(EnergyResultUnit(1000, true).unit, " kWh"); // only above 1000
    // With the flag false the small unit turns into Tons with scale 2000 only above 2000 (3000
    // does, 2000 stays lbs); with it true, 900 kg stays kg and 1500 is scaled by 1000.
    EXPECT_EQ(WeightResultUnit(3000, false, lbs, tons).unit, " Tons");
    EXPECT_EQ(WeightResultUnit(3000, false, lbs, tons).scale, 2000);
    EXPECT_EQ(WeightResultUnit(2000, false, lbs, tons).unit, " lbs");
    EXPECT_EQ(WeightResultUnit(900, true, kg, tons).unit, " kg");
    EXPECT_EQ(WeightResultUnit(1500, true, kg, tons).scale, 1000);
}

TEST(ResultItemsTest, LabelsFindTheirItems) {
    // Labels are looked up by exact objectName; a short and a long name can lead to the same item,
    // and a lower-case spelling finds nothing.
    EXPECT_EQ(ResultItemOfLabel("Net_Cash_Flow_Year3"), ResultItem::PaybackNetCashFlowYear3);
    EXPECT_EQ(ResultItemOfLabel("FlowType"), ResultItem::FlowControl);
    EXPECT_EQ(ResultItemOfLabel("lblStp3_ProjMgmt_FlowType_Valu"), ResultItem::FlowControl);
    EXPECT_EQ(ResultItemOfLabel("CmLabel2"), ResultItem::PaybackModeNote);
    EXPECT_EQ(ResultItemOfLabel("WeightLabelMain"), ResultItem::WeightUnitsNote);
    EXPECT_EQ(ResultItemOfLabel("flowtype"), std::nullopt); // objectNames are exact
    EXPECT_EQ(ResultItemLabelNames(ResultItem::SystemIdentification)[1],
              std::string_view("lblStp3_ProjMgmt_SystIden_Valu"));
    // The numbers stay: scripts and label names may count on them.
    EXPECT_EQ(ResultItemNumber(ResultItem::DriveInstallationCost), 4);
    EXPECT_EQ(ResultItemNumber(ResultItem::WeightUnitsNote), 100);
    // One past the last item has no label names, so the first entry is nullptr.
    EXPECT_EQ(ResultItemLabelNames(static_cast<ResultItem>(ResultItemCount))[0], nullptr);
}

// --- The panels filled from a calculated system ----------------------------------------------

class ResultPanelTest : public ProgramContextFixture {
protected:
    void SetUp() override {
        ProgramContextFixture::SetUp();
        ProgramContext& c = context();
        // The project must exist before its systems are set; a count of 2 makes GetItems(1) and
        // GetItems(2) available.
        ASSERT_TRUE(c.commands().newProject(ProjectTypeMultiSystem));
        c.document().setSystemCount(2);
        for (int index : {1, 2}) {
            TQlxEnergySystem& s = *c.analysis().GetItems(index);
            ResetSystemToDefaults(s);
            s.SetMtr_Hp(40);
            s.SetMtr_Eff(91.2f);
            s.SetDrive_Sell_Price(3000);
            s.SetHours_PerDay(24);
            s.SetDays_PerWeek(7);
            s.SetWeeks_PerYear(52);
            s.SetUtility_Rate(0.085f);
            s.SetAlternate_Rate(0.085f);
        }
        c.analysis().GetItems(1)->SetApplication_Description("Supply fan");
        TQlxEnergySystem& pump = *c.analysis().GetItems(2);
        // Application type 1 is shown below as "Pump System".
        pump.SetApplication_Type(1);
        pump.SetFlow_Control(0); // throttling valve
        pump.SetMotor_Type(2);   // a type the list does not have
        // A rebate of 100 with interval and per both 0 gives the "$ 100 per HP; Yearly" text and
        // the visible yearly strip checked below.
        pump.SetUtility_MotorPowerRebate(100);
        pump.SetUtility_MotorPowerRebateInterval(0);
        pump.SetUtility_MotorPowerRebatePer(0);
        pump.SetSystems(2);
        // The project's rates, which its systems are calculated with.
        for (int rate : {PrmUtilityRate, PrmAlternateRate})
            c.editor().setFieldText(rate, QStringLiteral("0.085"));
    }

    // What the window does for a system: load, calculate, show.
    bool show(int n) {
        ProgramContext& c = context();
        // The order matters: the system is loaded, its parameters copied into the edit fields,
        // then calculated, and results are shown only when calculateSystem returns true.
        c.editor().loadSystemIntoEditor(n);
        c.editor().transferFields(FieldTransfer::ParameterToEdit);
        return c.editor().calculateSystem(n, 0) &&
               c.results().ShowSystemResults(n, FlowControlPresentMethod, 0);
    }
    QString item(ResultItem shown) { return context().results().text(shown); }
};

TEST_F(ResultPanelTest, ResetAndRefusedCallsLeaveNotAvailable) {
    ResultPanelModel& results = context().results();
    // Before any showing, every item reads "N/A".
    EXPECT_EQ(results.text(ResultItem::AggregateSystemCount), "N/A");
    EXPECT_EQ(results.text(ResultItem::WeightUnitsNote), "N/A");
    EXPECT_FALSE(results.ShowSystemResults(3, 3, 0)); // not a system of the project
    // Method 1 is the drive, so it is refused as the present method and nothing changes.
    EXPECT_FALSE(results.ShowSystemResults(1, 1, 0)); // the drive is no present method
    EXPECT_EQ(results.text(ResultItem::SystemIdentification), "N/A");
    ASSERT_TRUE(show(1));
    EXPECT_EQ(results.text(ResultItem::SystemIdentification), "Supply fan");
    // Reset puts back "N/A" with the Default colour.
    results.Reset();
    EXPECT_EQ(results.item(ResultItem::SystemIdentification),
              (ResultText{"N/A", ResultTextColor::Default}));
}

// Selecting a system in the tree calculates it without loading it into the
// editor: its flow control and voltage used to be the editor's last system's
// (a pump showed "Inlet Vane").
TEST_F(ResultPanelTest, ASystemNotLoadedIntoTheEditorShowsItsOwnTexts) {
    ProgramContext& c = context();
    c.analysis().GetItems(2)->SetVoltage(2);
    ASSERT_TRUE(show(1)); // the fan is in the editor
    // System 2 is calculated without being loaded into the editor, so its texts must come from
    // system 2 itself; its voltage 2 shows as "480 V".
    ASSERT_TRUE(c.editor().calculateSystem(2, 0));
    ASSERT_TRUE(c.results().ShowSystemResults(2, FlowControlPresentMethod, 0));
    EXPECT_EQ(item(ResultItem::FlowControl), "Throttling Valve");
    EXPECT_EQ(item(ResultItem::FlowControlCaption), "Flow Control:");
    EXPECT_EQ(item(ResultItem::MotorVoltage), "480 V");
    EXPECT_EQ(c.results().chartTexts().presentMethodName, "Throttling Valve ");
}

TEST_F(ResultPanelTest, EachShowingIsAnnouncedOnceWhenItChangedTheTexts) {
    ResultPanelModel& results = context().results();
    QSignalSpy changed(&results, &ResultPanelModel::changed);
    ASSERT_TRUE(show(1));
    // changed fires only when the texts differ: a second identical showing, a second Reset and a
    // refused showing add no signal.
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(show(1));
    EXPECT_EQ(changed.count(), 1); // the same texts
    results.ShowAggregates(ApplicationTypeFan);
    EXPECT_EQ(changed.count(), 2);
    results.Reset();
    results.Reset();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_FALSE(results.ShowSystemResults(3, FlowControlPresentMethod, 0));
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(ResultPanelTest, ShowSystemResultsFillsTheItemsOfTheSystemAndTheProject) {
    ASSERT_TRUE(show(2));
    ProgramContext& c = context();
    const TQlxEnergySystemAnalysis& s = *c.document().system(2);
    // An unnamed system shows "<No Name>: " followed by its number, here 002.
    EXPECT_EQ(item(ResultItem::SystemIdentification), "<No Name>: 002");
    EXPECT_EQ(item(ResultItem::SystemType), "Pump System");
    EXPECT_EQ(item(ResultItem::FlowControl), "Throttling Valve");
    EXPECT_EQ(item(ResultItem::FlowControlCaption), "Flow Control:");
    // Motor type 2 is not in the list, so its text is empty rather than "N/A".
    EXPECT_EQ(item(ResultItem::MotorType), ""); // motor type 2
    EXPECT_EQ(item(ResultItem::CatalogNumber), "N/A");
    // A rate of 0.085 is below 1, so it is shown in cents.
    EXPECT_EQ(item(ResultItem::UtilityRate), "$ 0.09");
    EXPECT_EQ(item(ResultItem::DrivePrice), "$ 3,000");
    EXPECT_EQ(item(ResultItem::MotorPower), "40 HP");
    EXPECT_EQ(item(ResultItem::NumberOfSystems), "2");
    EXPECT_EQ(item(ResultItem::MotorPowerRebate), "$ 100 per HP; Yearly");
    EXPECT_TRUE(c.results().yearlyRebateStripVisible());
    EXPECT_EQ(item(ResultItem::Co2BasisNote),
              "Carbon Dioxide (CO2) savings estimation based on electricity produced "
              "from Coal at 0.705 lbs of CO2 per kWh");
    EXPECT_EQ(item(ResultItem::WeightUnitsNote), "Weight Units: English");
    EXPECT_EQ(item(ResultItem::HoursPerDayOrYearCaption), "Hours per Day:");
    EXPECT_EQ(item(ResultItem::HoursPerDayOrYear), "24 Hours");
    EXPECT_EQ(item(ResultItem::OperatingHoursPerYear), "8,760 Hours");
    // The total is one system's hours times the 2 systems: 8,760 × 2 = 17,520.
    EXPECT_EQ(item(ResultItem::OperatingHoursPerYearTotal), "17,520 Hours");
    // Payback texts are compared with PaybackResultText of the analysis's own values, so the test
    // does not fix the numbers.
    EXPECT_EQ(c.results().item(ResultItem::PaybackTime),
              PaybackResultText(s.GetFlowControl_PaybackTime(3)));
    EXPECT_EQ(c.results().item(ResultItem::ProjectPaybackTime),
              PaybackResultText(c.analysis().GetFlowControl_PaybackTime(3)));
    // Energy in kWh while the automatic unit is off; CO2 of tens of tons.
    EXPECT_EQ(item(ResultItem::PresentEnergyPerYearTotal),
              QString::fromStdString(
                  FormatNumber(s.GetFlowControl_OperatingPowerPerYearTotal(3), 0, 0, false)) +
                  " kWh");
    EXPECT_TRUE(item(ResultItem::PresentCo2PerYearTotal).endsWith(" Tons"));
    EXPECT_EQ(item(ResultItem::PaybackNetCashFlowYear1),
              MoneyResultText(s.GetPaybackPerYear_PaybackTotal(3, 2), "$", false));
    EXPECT_EQ(c.results().rateTypeText(1), "Normal");
    EXPECT_EQ(c.results().flowPercentText(2), "90");

    // Turning the automatic unit on and saving the setup makes the next showing pick MWh for large
    // energies.
    c.setup().setField(&ProgramSetupFields::autoPowerUnit, true);
    c.setup().save();
    ASSERT_TRUE(show(2));
    EXPECT_TRUE(item(ResultItem::PresentEnergyPerYearTotal).endsWith(" MWh"));
    EXPECT_TRUE(item(ResultItem::ProjectPresentEnergyPerYear).endsWith(" MWh"));
    const ResultChartTexts texts = c.results().chartTexts();
    EXPECT_EQ(texts.systemTitle, "<No Name>: 002");
    EXPECT_EQ(texts.presentMethodName, "Throttling Valve ");
    EXPECT_TRUE(texts.automaticMegawatt);
}

TEST_F(ResultPanelTest, TheDiagnosticLogSwitchWritesBothAnalyses) {
    QTemporaryDir logFolder;
    // The environment variable points the log at a temporary folder; with logging switched on, one
    // showing must leave one file holding two "---sta---" blocks.
    qputenv("SOLVANE_DEBUG_LOG_DIR", logFolder.path().toUtf8());
    ASSERT_TRUE(show(1));
    EXPECT_TRUE(QDir(logFolder.path()).isEmpty()); // off by default
    context().results().setDebugLogEnabled(true);
    ASSERT_TRUE(show(1));
    context().results().setDebugLogEnabled(false);
    qunsetenv("SOLVANE_DEBUG_LOG_DIR");
    const QStringList logs = QDir(logFolder.path()).entryList(QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    QFile log(logFolder.filePath(logs[0]));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The system's block, then the project's.
    EXPECT_EQ(QString::fromUtf8(log.readAll()).count(QStringLiteral("---sta---")), 2);
}

TEST_F(ResultPanelTest, AggregatesCountTheSystemsOfAType) {
    // At first only system 2 has type 1; once system 1 also has it, at 12.5 HP, the count is 2 and
    // the power 40 + 12.5 = 52.5 HP.
    context().results().ShowAggregates(1);
    EXPECT_EQ(item(ResultItem::AggregateSystemCount), "1");
    EXPECT_EQ(item(ResultItem::AggregateMotorPower), "40 HP");
    context().analysis().GetItems(1)->SetMtr_Hp(12.5f);
    context().analysis().GetItems(1)->SetApplication_Type(1);
    context().results().ShowAggregates(1);
    EXPECT_EQ(item(ResultItem::AggregateSystemCount), "2");
    EXPECT_EQ(item(ResultItem::AggregateMotorPower), "52.5 HP");
}

} // namespace
