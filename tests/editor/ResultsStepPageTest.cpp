/*
 * These tests build ResultsStepPage on the payback fixture's results and read each grid cell's
 * label text by its row and column, checking it against the expected strings in PaybackAmounts.
 * The payback grid has the headers in row 0, the captions in column 0, the signs in column 1, and
 * years 1 to 5 plus a total in columns 2 to 7. The overview grid has no header row and puts each
 * value in column 2. The last test changes the results through ShowSystemResults and checks which
 * rebate labels hide.
 */
#include "editor_window/ResultsStepPage.h"

#include "PaybackProjectFixture.h"
#include "QStringPrinter.h"
#include "TestApplication.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <array>
#include <memory>

// Step 4 on the payback project: each amount in the row and year of its
// grid, so that a swapped cell of the layout fails, and the yearly rebates of
// years 2 to 5 only for a yearly drive rebate.

namespace {

class ResultsStepPageTest : public PaybackProjectFixture {
protected:
    // The text in row `row` (0: the column headers) and column `column` of
    // the group `groupName`, empty for an empty cell.
    QString cell(const char* groupName, int row, int column) const {
        // EXPECT_NE only records a failure, so a missing group gives an empty text instead of
        // ending the test early.
        auto* group = page->findChild<QGroupBox*>(QString::fromLatin1(groupName));
        EXPECT_NE(group, nullptr) << groupName;
        const QLayoutItem* item =
            group != nullptr
                ? static_cast<QGridLayout*>(group->layout())->itemAtPosition(row, column)
                : nullptr;
        const auto* label = item != nullptr ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
        return label != nullptr ? label->text() : QString();
    }

    void SetUp() override {
        PaybackProjectFixture::SetUp();
        // The page is rebuilt for each test, so a change made through context().results() in one
        // test cannot reach another.
        page = std::make_unique<ResultsStepPage>(context().results(), new QWidget);
    }

    // Declared before `page`, so the application exists before any widget is made.
    QApplication& application = TestApplication<QApplication>(); // before any widget
    std::unique_ptr<ResultsStepPage> page;
};

TEST_F(ResultsStepPageTest, ThePaybackAnalysisShowsEachAmountInItsRowAndYear) {
    using namespace PaybackAmounts;
    const struct {
        QString caption;
        QString sign;
        std::array<QString, 6> years; // years 1 to 5 and the five-year sum
    } rows[] = {
        {"Equipment Cost:", "-", {EquipmentCost, "", "", "", "", EquipmentCost}},
        {"Installation Cost:", "-", {InstallationCost, "", "", "", "", InstallationCost}},
        {"Utility Rebates:",
         "+",
         {RebatesYear1, RebatesLaterYear, RebatesLaterYear, RebatesLaterYear, RebatesLaterYear,
          RebatesFiveYears}},
        {"Demand Savings:",
         "+",
         {DemandSavings, DemandSavings, DemandSavings, DemandSavings, DemandSavings,
          DemandSavingsFiveYears}},
        {"Energy Saved:",
         "+",
         {EnergySaved, EnergySaved, EnergySaved, EnergySaved, EnergySaved, EnergySavedFiveYears}},
        {"Total:",
         "",
         {NetCashFlow[0], NetCashFlow[1], NetCashFlow[2], NetCashFlow[3], NetCashFlow[4],
          NetCashFlowFiveYears}},
    };
    const char* const payback = "grpStp4_SystCalc_PaybAnly";
    const QString headers[] = {"Year 1", "Year 2", "Year 3", "Year 4", "Year 5", "Total"};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(cell(payback, 0, column + 2), headers[column]);
    for (int r = 0; r < static_cast<int>(std::size(rows)); ++r) {
        const auto& row = rows[r];
        SCOPED_TRACE(row.caption.toStdString());
        EXPECT_EQ(cell(payback, r + 1, 0), row.caption);
        EXPECT_EQ(cell(payback, r + 1, 1), row.sign);
        for (int year = 0; year < 6; ++year)
            EXPECT_EQ(cell(payback, r + 1, year + 2), row.years[static_cast<std::size_t>(year)])
                << "column " << year + 1;
    }
    // The payback time is checked in row 3, column 2 of the estimated savings group.
    EXPECT_EQ(cell("grpStp4_SystCalc_EstmSavn", 3, 2), PaybackTime);
}

TEST_F(ResultsStepPageTest, TheOverviewShowsTheProjectsCostsRebatesAndPayback) {
    using namespace PaybackAmounts;
    const std::pair<QString, QString> rows[] = {
        {"Yearly Energy Savings:", ProjectYearlySavings},
        {"Total Equipment Cost:", ProjectEquipmentCost},
        {"Total Installation Cost:", ProjectInstallationCost},
        {"Total Utility Rebates:", ProjectRebates},
        {"Total Demand Savings:", ProjectDemandSavingsFiveYears},
        {"Estimated Payback Time:", ProjectPaybackTime},
    };
    const char* const costs = "grpStp4_Over_ProjCostAndRebt";
    for (int r = 0; r < static_cast<int>(std::size(rows)); ++r) {
        // Captions in column 0 and amounts in column 2 start at grid row 0, because this group has
        // no header row.
        EXPECT_EQ(cell(costs, r, 0), rows[r].first);
        EXPECT_EQ(cell(costs, r, 2), rows[r].second) << rows[r].first.toStdString();
    }
}

TEST_F(ResultsStepPageTest, TheRebatesOfYears2To5ShowForAYearlyDriveRebateOnly) {
    auto hidden = [this](ResultItem item) {
        // Each result item may name several labels; only the first one's visibility is checked.
        return page->findChild<QLabel*>(QString::fromLatin1(ResultItemLabelNames(item)[0]))
            ->isHidden();
    };
    const ResultItem laterYears[] = {
        ResultItem::PaybackUtilityRebatesYear2, ResultItem::PaybackUtilityRebatesYear3,
        ResultItem::PaybackUtilityRebatesYear4, ResultItem::PaybackUtilityRebatesYear5};
    // For the payback project as loaded, all four later-year rebate labels are visible.
    for (ResultItem item : laterYears)
        EXPECT_FALSE(hidden(item)) << ResultItemNumber(item);
    // After this call, the later-year labels must be hidden while year 1's stays visible.
    ASSERT_TRUE(context().results().ShowSystemResults(2, FlowControlPresentMethod, 0));
    for (ResultItem item : laterYears)
        EXPECT_TRUE(hidden(item)) << ResultItemNumber(item);
    EXPECT_FALSE(hidden(ResultItem::PaybackUtilityRebatesYear1));
}

} // namespace
