/*
 * Tests ReportComposer against FakeReportValueSource with three systems: page counts, object texts
 * and visibility, layout after hidden rows, chart pictures and printing. The composer reads the
 * choice and the values from the source. The fake records which records were selected and how many
 * reports were started. That lets the tests check that each system is loaded once and in order.
 */
#include "report/ReportComposer.h"

#include "FakeReportValueSource.h"
#include "TestApplication.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReportComposerTest : public ::testing::Test {
protected:
    QApplication& application = TestApplication<QApplication>(); // the charts are widgets
    FakeReportValueSource source{3};

    // Linear search for the page that shows templatePage for record; gives -1 when the plan has no
    // such page.
    static int IndexOfPage(ReportComposer& composer, int templatePage, int record) {
        for (int i = 0; i < composer.pageCount(); ++i)
            if (composer.pageRef(i).templatePage == templatePage &&
                composer.pageRef(i).record == record)
                return i;
        return -1;
    }
};

TEST_F(ReportComposerTest, SummaryPageAloneIsOnePageWithItsTexts) {
    source.choice.setSummaryPageOnly(true);
    ReportComposerOptions options;
    // A fixed date makes the date memo predictable; it is shown in the locale's short format.
    options.date = QDate(2026, 3, 14);
    ReportComposer composer(source, options);
    ASSERT_EQ(composer.pageCount(), 1);
    const ComposedReportPage page = composer.composePage(0);
    EXPECT_EQ(page.templatePage, 1);
    auto text = [&page](const char* name) { return page.find(QLatin1String(name))->text; };
    EXPECT_EQ(text("Memo87"), "Solvane Report");
    EXPECT_EQ(text("Memo89"), QLocale().toString(QDate(2026, 3, 14), QLocale::ShortFormat));
    EXPECT_EQ(text("PROJECT_NAME_FIELD"), "Riverside Pump Station Retrofit");
    EXPECT_EQ(text("fmvPge1_UtilRate"), "Utility Rate:"); // [ArrayDS."Label_UtilRate"]
    EXPECT_EQ(text("Memo_FooterPage"), "Page 1 of 1 ");
    EXPECT_EQ(text("Summary_Page_Simple_Payback_Label"), "1.201 Years");
    EXPECT_TRUE(page.find(QStringLiteral("fpvSummary_PaybackPerYear"))->visible);
    // Composing the summary selects record 0, once.
    EXPECT_EQ(source.selectedRecords, std::vector<int>{0});
}

TEST_F(ReportComposerTest, FullReportFillsEachSystemsPagesWithThatSystem) {
    for (int box : {2, 4, 6})
        source.choice.setChartChecked(box, false); // payback, power required and CO2 remain
    ReportComposer composer(source);
    ASSERT_EQ(composer.pageCount(), 9); // pages 2, 3 and 4 for each of three systems
    const int secondSystemData = IndexOfPage(composer, 2, 1);
    // Record 0 takes indices 0 to 2, so record 1's data page is index 3 and its footer reads page
    // 4 of 9.
    ASSERT_EQ(secondSystemData, 3);
    EXPECT_EQ(composer.objectText(secondSystemData, QStringLiteral("fmvApplication_Name")),
              FakeReportValueSource::SystemName(1));
    EXPECT_EQ(composer.objectText(secondSystemData, QStringLiteral("fmvField_Rate50")), "A");
    // 2,628 is 30 % of 8,760 hours.
    EXPECT_EQ(composer.objectText(secondSystemData, QStringLiteral("fmvField_TimeHFlow70")),
              "2,628");
    EXPECT_EQ(composer.objectText(secondSystemData, QStringLiteral("Memo_FooterPage")),
              "Page 4 of 9 ");
    // Index 8, the last page, is record 2's template page 4, where the name field is
    // fmvApplication_Name5.
    EXPECT_EQ(composer.objectText(8, QStringLiteral("fmvApplication_Name5")),
              FakeReportValueSource::SystemName(2));

    // The chart pictures take the checked boxes in order; the second picture
    // of page 4 has no chart left and stays empty.
    const ComposedReportPage charts = composer.composePage(IndexOfPage(composer, 4, 0));
    // Checked charts 1, 3 and 5 fill pictures 1, 2 and 3 in that order: ENERGY_PICTURE1 and 2 on
    // page 3, and ENERGY_PICTURE3 on page 4.
    EXPECT_EQ(charts.find(QStringLiteral("ENERGY_PICTURE3"))->chart, ReportChart::Co2Emissions);
    EXPECT_TRUE(charts.find(QStringLiteral("ENERGY_PICTURE3"))->visible);
    EXPECT_FALSE(charts.find(QStringLiteral("ENERGY_PICTURE4"))->visible);
    EXPECT_EQ(composer.composePage(IndexOfPage(composer, 3, 0))
                  .find(QStringLiteral("ENERGY_PICTURE2"))
                  ->chart,
              ReportChart::PowerRequired);
}

TEST_F(ReportComposerTest, UnknownReferencesAndNamesGiveEmptyOrLiteralText) {
    ReportComposer composer(source);
    const ComposedReportPage page = composer.composePage(0);
    // The fake, like the window, answers an unknown variable with an empty text.
    EXPECT_EQ(source.fieldText(QStringLiteral("No_Such_Variable")), QString());
    EXPECT_EQ(page.find(QStringLiteral("no such object")), nullptr);
    EXPECT_EQ(composer.objectText(0, QStringLiteral("no such object")), QString());
    // An unknown object gives null from find, an empty text and hidden from the composer.
    EXPECT_FALSE(composer.isObjectVisible(0, QStringLiteral("no such object")));
    // Names compare without regard to case.
    EXPECT_EQ(composer.objectText(0, QStringLiteral("FMVAPPLICATION_NAME")),
              FakeReportValueSource::SystemName(0));
}

TEST_F(ReportComposerTest, VisibilityRulesOfTheSummaryPage) {
    source.choice.setSummaryPageOnly(true);
    {
        ReportComposer composer(source);
        EXPECT_TRUE(composer.isObjectVisible(0, QStringLiteral("FRAME1")));
        EXPECT_TRUE(composer.isObjectVisible(0, QStringLiteral("Shape2")));
        EXPECT_TRUE(composer.isObjectVisible(0, QStringLiteral("TO_Field")));
        EXPECT_TRUE(composer.isObjectVisible(0, QStringLiteral("MAIN_LOGO")));
        EXPECT_FALSE(
            composer.isObjectVisible(0, QStringLiteral("Utility_Label_Main"))); // 3 systems
        EXPECT_FALSE(composer.isObjectVisible(0, QStringLiteral("fmvPge1_UtilDmndChrg")));
        EXPECT_FALSE(composer.isObjectVisible(0, QStringLiteral("COMPANY_LOGO_FIELD"))); // no file
        EXPECT_FALSE(composer.isObjectVisible(0, QStringLiteral("COMPANY_LOGO_FIELD_CUSTOM")));
    }
    source.customerBlock = false;
    source.logoOnReport = false;
    ReportComposerOptions rtf;
    // With the customer block and the logo off and RTF export on, the frame, the shape, the
    // addressee and the main logo are all hidden.
    rtf.rtfExport = true;
    ReportComposer composer(source, rtf);
    EXPECT_FALSE(composer.isObjectVisible(0, QStringLiteral("FRAME1")));
    EXPECT_FALSE(composer.isObjectVisible(0, QStringLiteral("Shape2")));
    EXPECT_FALSE(composer.isObjectVisible(0, QStringLiteral("TO_Field")));
    EXPECT_FALSE(composer.isObjectVisible(0, QStringLiteral("MAIN_LOGO")));
    EXPECT_EQ(composer.objectText(0, QStringLiteral("CUSTOMER_INFO_FIELD")), QString());

    FakeReportValueSource single(1);
    single.choice.setSummaryPageOnly(true);
    ReportComposer singleComposer(single);
    // With one system the utility label shows and the incentive label has text.
    EXPECT_TRUE(singleComposer.isObjectVisible(0, QStringLiteral("Utility_Label_Main")));
    EXPECT_EQ(singleComposer.objectText(0, QStringLiteral("Summury_Page_Utility_Incentive_Label")),
              "100 per HP");
}

TEST_F(ReportComposerTest, LogoAndChartPicturesShowOnlyWhenTheyCanBeHad) {
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    QImage image(120, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // A real PNG; below come a file with non-image bytes and a path that does not exist.
    ASSERT_TRUE(image.save(logo));
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    file.close();

    source.choice.setSummaryPageOnly(true);
    for (const auto& [fileName, shown] :
         {std::pair{logo, true}, std::pair{broken, false},
          std::pair{dir.filePath(QStringLiteral("none.png")), false}}) {
        source.logoFile = fileName;
        ReportComposer composer(source);
        // Only a file that loads as an image shows the logo.
        EXPECT_EQ(composer.isObjectVisible(0, QStringLiteral("COMPANY_LOGO_FIELD")), shown)
            << fileName.toStdString();
    }

    // Without charts the summary's payback picture is hidden.
    source.chartsAvailable = false;
    ReportComposer composer(source);
    EXPECT_FALSE(composer.isObjectVisible(0, QStringLiteral("fpvSummary_PaybackPerYear")));
}

TEST_F(ReportComposerTest, AChartPictureStaysAsDrawnWhileItIsHeld) {
    ReportComposer composer(source);
    auto chartPicture = [&composer](int record) {
        const ComposedReportPage page = composer.composePage(IndexOfPage(composer, 3, record));
        const ComposedReportObject& chart = *page.find(QStringLiteral("ENERGY_PICTURE1"));
        // Composes the record's first chart page and renders ENERGY_PICTURE1 at the layout's pixel
        // size.
        return composer.pictureImage(chart, LayoutPixelSize(chart.rect.size()));
    };
    QImage first = chartPicture(0);
    // copy() gives a separate image to compare against later.
    const QImage firstAsDrawn = first.copy();
    ASSERT_FALSE(firstAsDrawn.isNull());

    // The next system's chart is painted elsewhere while the first is held,
    // as the exports hold a picture until it is encoded.
    const QImage second = chartPicture(1);
    // The held image is unchanged after the composer painted record 1's chart.
    EXPECT_EQ(first, firstAsDrawn);
    EXPECT_NE(second, firstAsDrawn);

    // Let go of, the first picture's image is painted again: the whole of it.
    first = QImage();
    // Drawing record 1 again gives an image equal to the earlier one.
    EXPECT_EQ(chartPicture(1), second);
}

TEST_F(ReportComposerTest, LayoutScriptClosesTheGapsOfHiddenRows) {
    ReportComposer composer(source);
    const ComposedReportPage page = composer.composePage(0);
    // Page 0 of the full report is record 0's system data page, template page 2.
    ASSERT_EQ(page.templatePage, 2);
    auto rect = [&page](const char* name) { return page.find(QLatin1String(name))->rect; };
    // Motor rows: efficiency at 38, power moves up over the hidden new-motor
    // efficiency; the hours title follows 5 mm below the hidden last row.
    EXPECT_DOUBLE_EQ(rect("fmvField_MotrEffc").top(), 38);
    // Rows here step 5 mm: 38 and 43, then 53 for the title and 58 for the first operation row; 73
    // is three more steps on from 58.
    EXPECT_DOUBLE_EQ(rect("fmvField_MotrPowr").top(), 43);
    EXPECT_DOUBLE_EQ(rect("Memo_HoursOfOperation").top(), 53);
    EXPECT_DOUBLE_EQ(rect("fmvField_Operation01").top(), 58);
    EXPECT_DOUBLE_EQ(rect("fmvField_TotalHours").top(), 73);
    // Drive rows: # Systems over the hidden demand charge rebate.
    EXPECT_DOUBLE_EQ(rect("fmvField_NumbOfSyst").top(), 48);
    EXPECT_DOUBLE_EQ(rect("Memo_Incentive").top(), 58);
    EXPECT_DOUBLE_EQ(rect("fmvField_UtilMotrPowrRebt").top(), 63);
    // 63 + 8 + 6 = 77.
    EXPECT_DOUBLE_EQ(rect("fmvLabel_DrivSele").top(), 63 + 8 + 6);
    // The hidden flow-label column (14 mm) goes to the main data frame.
    EXPECT_DOUBLE_EQ(rect("Shape_DutyCycle").left(), 139);
    EXPECT_DOUBLE_EQ(rect("Shape_DutyCycle").width(), 56);
    EXPECT_DOUBLE_EQ(rect("Shape_MainData").width(), 138);
    // The drive columns start at 78 after the shift, while the motor column stays at 33.
    EXPECT_DOUBLE_EQ(rect("fmvLabel_DrivPric").left(), 78);
    EXPECT_DOUBLE_EQ(rect("Memo_Incentive").left(), 78);
    EXPECT_DOUBLE_EQ(rect("fmvField_MotrEffc").left(), 33); // the motor column stays

    // Summary page: the rebate pair takes the place of the hidden demand charge.
    source.choice.setSummaryPageOnly(true);
    ReportComposer summary(source);
    const ComposedReportPage first = summary.composePage(0);
    // The rebate label, its value and the alternative rate share the row at 102 mm.
    EXPECT_EQ(first.find(QStringLiteral("fmvPge1_UtilInctRebt"))->rect.topLeft(), QPointF(2, 102));
    EXPECT_EQ(first.find(QStringLiteral("fmvPge1_UtilInctRebt_Value"))->rect.topLeft(),
              QPointF(28, 102));
    EXPECT_EQ(first.find(QStringLiteral("fmvPge1_UtilAltrRate"))->rect.topLeft(),
              QPointF(130, 102));
}

TEST_F(ReportComposerTest, PrintingStreamsRecordByRecordOntoAPagedDevice) {
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("report.pdf")));
    // Letter pages with no margins.
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    ReportComposer composer(source);
    // Prints all nine pages to the PDF writer and reports success.
    ASSERT_TRUE(composer.print(pdf));
    // Printing starts the report once, not once per page.
    EXPECT_EQ(source.startedReports, 1);
    // Each system is loaded once, in report order.
    EXPECT_EQ(source.selectedRecords, (std::vector<int>{0, 1, 2}));
}

} // namespace
