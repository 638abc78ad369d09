#include "ProgramContextFixture.h"

// The project document: its systems are the project analysis's slots, found
// by identity and saved in the order of the systems tree.

namespace {

using ProjectDocumentTest = ProgramContextFixture;

TEST_F(ProjectDocumentTest, SystemsAreTheAnalysisSlotsInTreeOrder) {
    ProjectDocument& document = context().document();
    document.setProjectType(ProjectTypeMultiSystem);
    document.setSystemCount(3);
    EXPECT_EQ(document.systemsForSaving(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(context().analysis().SystemCount(), 3);
    EXPECT_EQ(document.indexOfSystem(context().analysis().GetItems(2)), 2);
    EXPECT_EQ(document.indexOfSystem(context().analysis().GetItems(4)), -1); // outside the project
    EXPECT_EQ(document.indexOfSystem(&document.workingSystem()), -1);

    document.setSystemOrder({3, 1, 2});
    document.setSystemCount(4); // a new system goes to the end of the tree
    EXPECT_EQ(document.systemsForSaving(), (std::vector<int>{3, 1, 2, 4}));
    document.setSystemCount(2);
    EXPECT_EQ(document.systemsForSaving(), (std::vector<int>{1, 2}));

    document.setProjectType(ProjectTypeSingleSystem);
    EXPECT_EQ(document.systemsForSaving(), (std::vector<int>{1}));
}

TEST_F(ProjectDocumentTest, EverySlotStartsWithTheDefaultsOfANewSystem) {
    for (int index : {1, 125, 250}) {
        const TQlxEnergySystem& system = *context().document().system(index);
        EXPECT_EQ(system.Systems(), 1) << index;
        EXPECT_EQ(system.Flow_Control(), 0) << index;
        EXPECT_EQ(system.Utility_MotorPowerRebateInterval(), 1) << index;
        EXPECT_EQ(system.Flow_Time(5), 24) << index;
        EXPECT_EQ(system.Flow_Percent(10), 10) << index;
    }
    EXPECT_EQ(context().document().system(251), nullptr);
}

} // namespace
