/*
 * Tests ReportChoice, which holds the report sections and the checked charts, and ReportPagePlan,
 * which turns a choice and a system count into pages that each name a template page and a record.
 * Template page 1 is the summary and page 2 the system data. Pages 3 to 5 are chart pages with two
 * charts each. A system with static head can add template page 6 for its System Curve.
 */
#include "report/ReportChoice.h"

#include "RecordingMessageService.h"
#include "report/ReportPagePlan.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportChoiceTest, StartsAsTheFullReportWithEverySection) {
    const ReportChoice choice;
    EXPECT_FALSE(choice.summaryPageOnly());
    EXPECT_TRUE(choice.fullReport());
    EXPECT_TRUE(choice.systemData());
    EXPECT_TRUE(choice.chartPages());
    EXPECT_EQ(choice.checkedCharts(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The section boxes can be used only while the full report, not the summary alone, is chosen.
    EXPECT_TRUE(choice.sectionsEnabled());
}

TEST(ReportChoiceTest, SummaryAndFullReportAreAlternatives) {
    ReportChoice choice;
    choice.setSummaryPageOnly(true);
    EXPECT_FALSE(choice.fullReport());
    EXPECT_FALSE(choice.sectionsEnabled());
    // Setting one mode clears the other.
    choice.setFullReport(true);
    EXPECT_FALSE(choice.summaryPageOnly());
    EXPECT_TRUE(choice.sectionsEnabled());
}

TEST(ReportChoiceTest, TurningOffTheLastSectionTurnsTheOtherOnAgain) {
    RecordingMessageService messages;
    ReportChoice choice;
    choice.setChartPages(false, messages);
    EXPECT_TRUE(messages.messages().empty());
    // Turning off the last remaining section turns the other one back on and shows one information
    // message.
    choice.setSystemData(false, messages);
    EXPECT_FALSE(choice.systemData());
    EXPECT_TRUE(choice.chartPages());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, TQlxMessageKind::Information);
    EXPECT_EQ(messages.messages()[0].text, "At least one report section has to be selected.");

    choice.setSystemData(true, messages);
    choice.setChartPages(false, messages);
    // The same sequence again adds one more message, two in all.
    choice.setSystemData(false, messages);
    EXPECT_TRUE(choice.chartPages());
    EXPECT_EQ(messages.messages().size(), 2u);
}

TEST(ReportChoiceTest, ChartBoxesOutsideOneToSixAreIgnored) {
    ReportChoice choice;
    choice.setChartChecked(0, false);
    // Boxes 0 and 7 lie outside 1 to 6: they change nothing, and 7 reads as unchecked.
    choice.setChartChecked(7, false);
    choice.setChartChecked(3, false);
    EXPECT_FALSE(choice.chartChecked(7));
    EXPECT_EQ(choice.checkedCharts(), (std::vector<int>{1, 2, 4, 5, 6}));
}

// Pages printed per system for each choice, as template page numbers.
TEST(ReportPagePlanTest, PagesFollowTheChoiceForEverySystem) {
    RecordingMessageService messages;
    const struct {
        const char* name;
        bool summary, systemData, chartPages;
        int charts;
        std::vector<int> firstSystemPages;
        int pagesForThreeSystems;
    } cases[] = {
        {"summary", true, true, true, 6, {1}, 1},
        {"system data and three charts", false, true, true, 3, {2, 3, 4}, 9},
        {"system data and five charts", false, true, true, 5, {2, 3, 4, 5}, 12},
        {"system data and two charts", false, true, true, 2, {2, 3}, 6},
        {"charts only", false, false, true, 6, {3, 4, 5}, 9},
        {"system data only", false, true, false, 6, {2}, 3},
        {"no chart checked", false, true, true, 0, {2}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportChoice choice;
        choice.setSummaryPageOnly(c.summary);
        // chartPages is set before systemData, so no case turns off both sections in turn; the
        // empty message list at the end confirms this.
        choice.setChartPages(c.chartPages, messages);
        choice.setSystemData(c.systemData, messages);
        for (int box = 1; box <= 6; ++box)
            choice.setChartChecked(box, box <= c.charts);
        // Three systems; for example, five charts need pages 2, 3, 4 and 5 for each system, and 4
        // × 3 = 12.
        const ReportPagePlan plan(choice, 3);
        ASSERT_EQ(plan.pageCount(), c.pagesForThreeSystems);
        for (std::size_t i = 0; i < c.firstSystemPages.size(); ++i) {
            EXPECT_EQ(plan.page(static_cast<int>(i)).templatePage, c.firstSystemPages[i]);
            EXPECT_EQ(plan.page(static_cast<int>(i)).record, 0);
        }
        // The last page belongs to the third record, or to record 0 when the summary stands alone.
        EXPECT_EQ(plan.page(plan.pageCount() - 1).record, c.summary ? 0 : 2);
    }
    EXPECT_TRUE(messages.messages().empty());
}

// A system with static head shows the System Curve after the checked charts:
// on the free place of its last chart page, or on a page of its own.
TEST(ReportPagePlanTest, ASystemWithStaticHeadHasItsSystemCurveAfterTheCheckedCharts) {
    RecordingMessageService messages;
    // Only record 1 has static head.
    const auto secondHasStaticHead = [](int record) { return record == 1; };
    const struct {
        int charts;
        bool chartPages;
        std::vector<int> secondSystemPages;
        int pages;
    } cases[] = {
        {6, true, {2, 3, 4, 5, 6}, 13},
        {5, true, {2, 3, 4, 5}, 12},
        {0, true, {2, 3}, 4},
        {6, false, {2}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charts);
        ReportChoice choice;
        choice.setChartPages(c.chartPages, messages);
        for (int box = 1; box <= 6; ++box)
            choice.setChartChecked(box, box <= c.charts);
        const ReportPagePlan plan(choice, 3, secondHasStaticHead);
        ASSERT_EQ(plan.pageCount(), c.pages);
        // The first and third systems take as many pages each.
        const int firstOfSecond = (c.pages - static_cast<int>(c.secondSystemPages.size())) / 2;
        for (std::size_t i = 0; i < c.secondSystemPages.size(); ++i) {
            const ReportPageRef ref = plan.page(firstOfSecond + static_cast<int>(i));
            EXPECT_EQ(ref.record, 1);
            EXPECT_EQ(ref.templatePage, c.secondSystemPages[i]);
        }
        // One past the last page gives template page 0.
        EXPECT_EQ(plan.page(plan.pageCount()).templatePage, 0); // out of range
    }
    // Without static head the plan is as before.
    const ReportPagePlan plain(ReportChoice{}, 3, [](int) { return false; });
    // The default choice gives 4 pages × 3 systems.
    EXPECT_EQ(plain.pageCount(), 12);
}

} // namespace
