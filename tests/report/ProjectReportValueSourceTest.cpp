/*
 * Opens the multi-system example project, recalculates it, and reads the report through
 * ProjectReportValueSource and ReportComposer by object name on composed pages. Page indices come
 * from systemPage, which counts four pages per system in the full report. Expected values come
 * from window texts, from the system's own results and from the result panel. The tests also check
 * that each record is loaded only once, that a pump's static head adds a page, and that the report
 * choice round-trips through the settings store.
 */
#include "report_values/ProjectReportValueSource.h"

#include "ExampleProjects.h"
#include "ProgramContextFixture.h"
#include "QStringPrinter.h"
#include "TestApplication.h"
#include "report/ReportComposer.h"
#include "report_values/ReportChoiceSettings.h"

#include <QApplication>
#include <qcustomplot.h>

// The report of the multi-system example through the real value source,
// asked through the composer's named objects: order, texts, the per-record
// load and the summary page.

namespace {

// Full report: system data and three chart pages for each of the five systems.
constexpr int PagesPerSystem = 4;

// SetUp opens the example project and recalculates all systems; the ASSERTs there stop a test
// before the report is read from a project that failed to open or compute.
class ProjectReportTest : public ProgramContextFixture {
protected:
    QApplication& application = TestApplication<QApplication>(); // the charts are widgets

    void SetUp() override {
        ProgramContextFixture::SetUp();
        ASSERT_TRUE(context().commands().openProject(kPlant, false));
        ASSERT_TRUE(context().editor().recalculateAllSystems());
    }
    // The first page of system `record` (report order) in the full report.
    static int systemPage(int record) { return record * PagesPerSystem; }
    // Formats a value the way the report prints money, with the project's currency symbol, so the
    // expectations follow the settings rather than a fixed symbol.
    QString money(double value) {
        return MoneyResultText(value, context().settings().CurrencySymbol, false);
    }
};

TEST_F(ProjectReportTest, SystemsComeInTreeOrderOneRecordEach) {
    // Document indices in report order: record 2 is document system 5, and record 3 is document
    // system 3.
    EXPECT_EQ(ReportSystemOrder(context().document()), (std::vector<int>{1, 2, 5, 3, 4}));
    ProjectReportValueSource source(context(), ReportChoice{});
    ReportComposer composer(source);
    // Five systems times four pages gives 20 pages.
    ASSERT_EQ(composer.pageCount(), 5 * PagesPerSystem);
    const char* const names[] = {"Boiler FD fan", "Dryer exhaust fan", "Warehouse make-up air fan",
                                 "Process water pump", "Cooling water pump"};
    for (int record = 0; record < 5; ++record) {
        // A record's first page carries its name in fmvApplication_Name and its second page in
        // fmvApplication_Name4; for example, record 2 starts at page 8.
        EXPECT_EQ(composer.objectText(systemPage(record), "fmvApplication_Name"), names[record]);
        EXPECT_EQ(composer.objectText(systemPage(record) + 1, "fmvApplication_Name4"),
                  names[record]);
    }
    // Ten objects asked across five records caused exactly five loads, one per record.
    EXPECT_EQ(source.rowsServed(), 5);
    // A record already loaded is not loaded again, whatever is asked of it.
    composer.objectText(systemPage(4) + 2, "fmvApplication_Name5");
    source.fieldText("Field_SavingsTotal02");
    // Neither a further page of the last record nor a direct field read loads anything again, and
    // lastSystem still names record 4, the last one the composer selected.
    EXPECT_EQ(source.rowsServed(), 5);
    EXPECT_EQ(source.lastSystem(), 4);
    // Index 19 is the twentieth and last page; the footer text ends with a space.
    EXPECT_EQ(composer.objectText(19, "Memo_FooterPage"), "Page 20 of 20 ");
}

TEST_F(ProjectReportTest, SystemDataPageShowsWhatTheWindowShows) {
    ProjectReportValueSource source(context(), ReportChoice{});
    ReportComposer composer(source);
    // Boiler is record 0, on page 0; it comes first in report order as document system 1, which is
    // why s reads system(1).
    const int boiler = systemPage(0);
    const TQlxEnergySystemAnalysis& s = *context().document().system(1);
    EXPECT_EQ(composer.objectText(boiler, "fmvApplication_Field01"), "Fan System");
    EXPECT_EQ(composer.objectText(boiler, "fmvSystem_ID03"), "Inlet Vane");
    EXPECT_EQ(composer.objectText(boiler, "fmvSystem_ID04"), "AC Induction Motor");
    EXPECT_EQ(composer.objectText(boiler, "fmvLabel_DrivPric"), "Drive Cost:");
    EXPECT_EQ(composer.objectText(boiler, "fmvField_DrivPric"), "$ 18,500");
    EXPECT_EQ(composer.objectText(boiler, "fmvField_MotrPowr"), "125 HP");
    // The energy and payback expectations are built from the system's own results and the same
    // formatting calls, so they hold whatever the calculation gives.
    EXPECT_EQ(composer.objectText(boiler, "fmvField_SavingsTotal02"),
              QString::fromStdString(
                  FormatNumber(s.GetFlowControl_OperatingPowerPerYearTotal(3), 0, 0, false)) +
                  " kWh");
    EXPECT_EQ(composer.objectText(boiler, "fmvField_TotalPaybackTotal01"),
              money(s.GetPaybackPerYear_PaybackTotal(3, 2)));
    EXPECT_EQ(composer.objectText(boiler, "fmvField_Rate100"), "A"); // a peak row
    EXPECT_EQ(composer.objectText(boiler, "fmvField_Rate70"), "B");
    EXPECT_EQ(composer.objectText(boiler, "fmvField_Flow90"), "90 %");
    EXPECT_EQ(composer.objectText(boiler, "fmvField_TimeFlow90"), "10 %");
    // 24 hours, 7 days and 50 weeks: 8,400 hours, 10 % of them at 90 % flow.
    EXPECT_EQ(composer.objectText(boiler, "fmvField_TotalHours"), "8,400 Hours/Year");
    // 10 % of 8,400 hours is 840.
    EXPECT_EQ(composer.objectText(boiler, "fmvField_TimeHFlow90"), "840");
    EXPECT_EQ(composer.objectText(boiler, "fmvField_Operation03"), "50 Weeks");
    EXPECT_EQ(composer.objectText(boiler, "fmvField_TotalPaybackY203"), ""); // one-time incentive

    // 24 x 7 x 52 hours count as a whole year.
    const int coolingPump = systemPage(4);
    // 24 × 7 × 52 = 8,736 hours is shown as the full 8,760; the 1,752 below is a fifth of 8,760.
    EXPECT_EQ(composer.objectText(coolingPump, "fmvField_TotalHours"), "8,760 Hours/Year");
    EXPECT_EQ(composer.objectText(coolingPump, "fmvField_TimeHFlow100"), "1,752");
    EXPECT_EQ(composer.objectText(coolingPump, "fmvSystem_ID03"), "None (Across-the-Line)");
    // A schedule in yearly hours.
    const int processPump = systemPage(3);
    EXPECT_EQ(composer.objectText(processPump, "fmvField_OPR_LABEL1"), "Hours per Year:");
    EXPECT_EQ(composer.objectText(processPump, "fmvField_Operation01"), "7,200 Hours");
    // A schedule in yearly hours has no second operating line; that field holds a single space,
    // not an empty text.
    EXPECT_EQ(composer.objectText(processPump, "fmvField_Operation02"), " ");
    EXPECT_EQ(composer.objectText(processPump, "fmvField_TotalHours"), "7,200 Hours");
    // The custom curve's name from the project.
    EXPECT_EQ(composer.objectText(systemPage(2), "fmvSystem_ID03"), "Eddy current clutch");
}

// A pump with static head: its system data say so, and its chart pages end
// with the System Curve (a page of its own after six charts).
TEST_F(ProjectReportTest, ASystemWithStaticHeadShowsItAndItsSystemCurve) {
    const int processPump = 3; // the document's index; record 3 of the report
    TQlxEnergySystem pump;
    // Changes a clone, stores it back through the document and then recalculates, so the report
    // sees the new static head.
    pump.Clone(context().document().system(processPump));
    pump.SetStatic_Head(75);
    ASSERT_TRUE(context().document().storeSystem(processPump, pump));
    ASSERT_TRUE(context().editor().recalculateAllSystems());

    ProjectReportValueSource source(context(), ReportChoice{});
    // Record 5 lies past the last of the five records (0 to 4), and it gives false like record 0.
    EXPECT_FALSE(source.recordHasStaticHead(0));
    EXPECT_TRUE(source.recordHasStaticHead(3));
    EXPECT_FALSE(source.recordHasStaticHead(5));
    ReportComposer composer(source);
    // The extra page is the pump's System Curve page: 20 + 1 = 21.
    ASSERT_EQ(composer.pageCount(), 5 * PagesPerSystem + 1);
    const int pumpPage = systemPage(3);
    EXPECT_EQ(composer.objectText(pumpPage, "fmvLabel_StatHead"), "Static Head:");
    EXPECT_EQ(composer.objectText(pumpPage, "fmvField_StatHead"), "75 % of design head");
    EXPECT_TRUE(composer.objectText(pumpPage, "fmvField_CubeLawKwSaved")
                    .startsWith("Energy saved without static head: "));
    EXPECT_EQ(composer.objectText(pumpPage, "fmvField_StatHeadCaution"),
              "With this much static head a drive saves little. Check that the pump reaches the "
              "static head at its lowest speed.");
    // A system without static head prints none of it.
    for (const char* name : {"fmvLabel_StatHead", "fmvField_StatHead", "fmvField_CubeLawKwSaved",
                             "fmvField_StatHeadCaution"}) {
        // systemPage(0) is the fan's data page and systemPage(4) + 1 is a chart page of the last
        // pump; on both, these names give empty text.
        EXPECT_EQ(composer.objectText(systemPage(0), name), "") << name;
        EXPECT_EQ(composer.objectText(systemPage(4) + 1, name), "") << name;
    }

    // The pump's fourth chart page: the System Curve alone.
    const ComposedReportPage curvePage = composer.composePage(pumpPage + 4);
    // The pump's data page is 12 and its six charts fill pages 13 to 15; page 16 is template page
    // 6, which shows only ENERGY_PICTURE7.
    EXPECT_EQ(curvePage.templatePage, 6);
    EXPECT_EQ(curvePage.record, 3);
    const ComposedReportObject* curve = curvePage.find(QStringLiteral("ENERGY_PICTURE7"));
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->chart, ReportChart::SystemCurve);
    EXPECT_TRUE(curve->visible);
    EXPECT_FALSE(curvePage.find(QStringLiteral("ENERGY_PICTURE8"))->visible);
    EXPECT_EQ(composer.objectText(pumpPage + 4, "fmvApplication_Name7"), "Process water pump");
    // After the curve page is composed, the source hands out a plot for the System Curve, named
    // SystemCurveChart.
    const QCustomPlot* plot = source.chart(ReportChart::SystemCurve);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->objectName(), "SystemCurveChart");
    // The next system starts on the page after.
    EXPECT_EQ(composer.pageRef(pumpPage + 5).record, 4);
    // Index 20 is the last page, so the footer reads 21 of 21.
    EXPECT_EQ(composer.objectText(composer.pageCount() - 1, "Memo_FooterPage"), "Page 21 of 21 ");

    // With five charts checked the System Curve takes the free place of the third page.
    ReportChoice five;
    // Unchecking chart 6 leaves ENERGY_PICTURE6 on template page 5 free.
    five.setChartChecked(6, false);
    ProjectReportValueSource fiveSource(context(), five);
    ReportComposer fiveComposer(fiveSource);
    // The curve takes that free place, so no page is added and the count stays 20.
    EXPECT_EQ(fiveComposer.pageCount(), 5 * PagesPerSystem);
    const ComposedReportPage third = fiveComposer.composePage(pumpPage + 3);
    EXPECT_EQ(third.templatePage, 5);
    EXPECT_EQ(third.find(QStringLiteral("ENERGY_PICTURE6"))->chart, ReportChart::SystemCurve);
    const ComposedReportPage fanThird = fiveComposer.composePage(systemPage(0) + 3);
    // The fan has no static head, so its free place stays hidden.
    EXPECT_FALSE(fanThird.find(QStringLiteral("ENERGY_PICTURE6"))->visible);
}

TEST_F(ProjectReportTest, VariablesAreFoundWithoutRegardToCaseAndUnknownOnesAreEmpty) {
    ProjectReportValueSource source(context(), ReportChoice{});
    // startReport comes before selectRecord; field texts then refer to the selected record.
    source.startReport();
    source.selectRecord(0); // a fan: no minimum head
    // The lookup ignores case: lower and upper case give the same text.
    EXPECT_EQ(source.fieldText("field_motrpowr"), "125 HP");
    EXPECT_EQ(source.fieldText("FIELD_MOTRPOWR"), "125 HP");
    // Minimum head belongs to pumps; for the fan both its label and its field are empty, like an
    // unknown name.
    EXPECT_EQ(source.fieldText("Field_FlowMiniHead"), "");
    EXPECT_EQ(source.fieldText("Label_FlowMiniHead"), "");
    EXPECT_EQ(source.fieldText("No_Such_Variable"), "");
    EXPECT_EQ(source.memoText("No_Such_Memo"), "");
    source.selectRecord(3); // a pump
    EXPECT_EQ(source.fieldText("Label_FlowMiniHead"), "Minimum Head:");
    EXPECT_EQ(source.fieldText("Field_FlowMiniHead"), "0 ft wg");
    // With record 3 selected, the charts are drawn for that pump.
    EXPECT_NE(source.chart(ReportChart::Co2Emissions), nullptr);
    const QCustomPlot* duty = source.chart(ReportChart::DutyCycle);
    ASSERT_NE(duty, nullptr);
    // The title is found as a child text element named "Title" in the plot layout, and it names
    // the selected system.
    const auto* title = duty->plotLayout()->findChild<QCPTextElement*>(QStringLiteral("Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Duty Cycle: Process water pump");
}

TEST_F(ProjectReportTest, SummaryPageAloneWithTheProjectFigures) {
    ReportChoice choice;
    choice.setSummaryPageOnly(true);
    ProjectReportValueSource source(context(), choice);
    ReportComposer composer(source);
    // Summary page only gives one page whatever the number of systems.
    ASSERT_EQ(composer.pageCount(), 1);
    ResultPanelModel& results = context().results();
    EXPECT_EQ(composer.objectText(0, "PROJECT_NAME_FIELD"), "North plant energy study");
    EXPECT_EQ(composer.objectText(0, "SUMMARY_PAGE_UTILITY_LABEL"), "Lakeshore Electric");
    // The summary figures equal the result panel's texts for the same items, so the two views
    // agree.
    EXPECT_EQ(composer.objectText(0, "Summary_Page_Present_System_Label"),
              results.text(ResultItem::ProjectPresentEnergyPerYear));
    EXPECT_EQ(composer.objectText(0, "Summary_Page_Energy_Saved_Co2_Label"),
              results.text(ResultItem::ProjectCo2SavedPerYear));
    EXPECT_EQ(composer.objectText(0, "Summary_Page_Simple_Payback_Label"),
              results.text(ResultItem::ProjectPaybackTime));
    EXPECT_EQ(composer.objectText(0, "fmvPge1_UtilInctRebt_Value"), "$ 5,000.0; One-time");
    EXPECT_EQ(composer.objectText(0, "fmvPge1_UtilRate_Valu"), "$ 0.09");
    // The city line without state and zip: no separator is left behind.
    EXPECT_EQ(composer.objectText(0, "CUSTOMER_INFO_FIELD"),
              "Lee Okafor\nRiverside Paper Mill\nGreen Bay");
    // With five systems the utility label is hidden and the incentive label is empty;
    // ReportComposerTest shows both filled for a single system.
    EXPECT_FALSE(composer.isObjectVisible(0, "Utility_Label_Main")); // five systems
    EXPECT_EQ(composer.objectText(0, "Summury_Page_Utility_Incentive_Label"), "");
    EXPECT_TRUE(composer.isObjectVisible(0, "fpvSummary_PaybackPerYear"));

    // The change takes effect on a composer built before it: the same composer now gives no
    // customer block and hides TO_Field.
    context().setup().setField(&ProgramSetupFields::showCustomerBlock, false);
    context().setup().save();
    EXPECT_EQ(composer.objectText(0, "CUSTOMER_INFO_FIELD"), "");
    EXPECT_FALSE(composer.isObjectVisible(0, "TO_Field"));
}

TEST_F(ProjectReportTest, TheChoiceTravelsThroughTheSettingsStore) {
    // PR1 at "1" selects the summary page, and G3 at "0" unchecks chart 3 only.
    writeRawSettings({{"PRG/PR1", "1"}, {"PRG/PR2", "0"}, {"PRG/G3", "0"}});
    ReportChoice choice = LoadReportChoice(context().store());
    EXPECT_TRUE(choice.summaryPageOnly());
    EXPECT_FALSE(choice.chartChecked(3));
    EXPECT_TRUE(choice.chartChecked(4));
    // Both sections off would print nothing: the system data come back.
    writeRawSettings({{"PRG/PR1", "0"}, {"PRG/PR2", "1"}, {"PRG/PR2B", "0"}, {"PRG/PR2C", "0"}});
    // With PR2B and PR2C both read as off, loading turns system data back on and leaves chart
    // pages off.
    choice = LoadReportChoice(context().store());
    EXPECT_TRUE(choice.fullReport());
    EXPECT_TRUE(choice.systemData());
    EXPECT_FALSE(choice.chartPages());

    // Saving writes the summary choice, which stores PR2 as "0", together with the unchecked
    // charts.
    choice.setChartChecked(2, false);
    choice.setSummaryPageOnly(true);
    SaveReportChoice(context().store(), choice);
    const ReportChoice loaded = LoadReportChoice(context().store());
    EXPECT_TRUE(loaded.summaryPageOnly());
    // Chart 2 was cleared here, and chart 3 by the earlier raw write.
    EXPECT_EQ(loaded.checkedCharts(), (std::vector<int>{1, 4, 5, 6})); // G3 was off already
    EXPECT_EQ(rawSettings()->value("PRG/PR2").toString(), "0");
}

} // namespace
