#include "report/ReportChoice.h"

#include "RecordingMessageService.h"
#include "report/ReportPagePlan.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportChoiceTest, StartsAsTheFullReportWithEverySection) {
    const ReportChoice choice;
    EXPECT_FALSE(choice.Page_R1());
    EXPECT_TRUE(choice.Page_R2());
    EXPECT_TRUE(choice.Page_R2b());
    EXPECT_TRUE(choice.Page_R2c());
    EXPECT_EQ(choice.CheckedCharts(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(choice.SectionsEnabled());
}

TEST(ReportChoiceTest, SummaryAndFullReportAreAlternatives) {
    ReportChoice choice;
    choice.SetPage_R1(true);
    EXPECT_FALSE(choice.Page_R2());
    EXPECT_FALSE(choice.SectionsEnabled());
    choice.SetPage_R2(true);
    EXPECT_FALSE(choice.Page_R1());
    EXPECT_TRUE(choice.SectionsEnabled());
}

TEST(ReportChoiceTest, TurningOffTheLastSectionTurnsTheOtherOnAgain) {
    RecordingMessageService messages;
    ReportChoice choice;
    choice.SetPage_R2c(false, messages);
    EXPECT_TRUE(messages.messages().empty());
    choice.SetPage_R2b(false, messages);
    EXPECT_FALSE(choice.Page_R2b());
    EXPECT_TRUE(choice.Page_R2c());
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, TQlxMessageKind::Information);
    EXPECT_EQ(messages.messages()[0].text, "At least one report section has to be selected.");

    choice.SetPage_R2b(true, messages);
    choice.SetPage_R2c(false, messages);
    choice.SetPage_R2b(false, messages);
    EXPECT_TRUE(choice.Page_R2c());
    EXPECT_EQ(messages.messages().size(), 2u);
}

TEST(ReportChoiceTest, ChartBoxesOutsideOneToSixAreIgnored) {
    ReportChoice choice;
    choice.SetG(0, false);
    choice.SetG(7, false);
    choice.SetG(3, false);
    EXPECT_FALSE(choice.G(7));
    EXPECT_EQ(choice.CheckedCharts(), (std::vector<int>{1, 2, 4, 5, 6}));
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
        choice.SetPage_R1(c.summary);
        choice.SetPage_R2c(c.chartPages, messages);
        choice.SetPage_R2b(c.systemData, messages);
        for (int box = 1; box <= 6; ++box)
            choice.SetG(box, box <= c.charts);
        const ReportPagePlan plan(choice, 3);
        ASSERT_EQ(plan.pageCount(), c.pagesForThreeSystems);
        for (std::size_t i = 0; i < c.firstSystemPages.size(); ++i) {
            EXPECT_EQ(plan.page(static_cast<int>(i)).templatePage, c.firstSystemPages[i]);
            EXPECT_EQ(plan.page(static_cast<int>(i)).record, 0);
        }
        EXPECT_EQ(plan.page(plan.pageCount() - 1).record, c.summary ? 0 : 2);
    }
    EXPECT_TRUE(messages.messages().empty());
}

} // namespace
