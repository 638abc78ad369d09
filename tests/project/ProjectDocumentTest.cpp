#include "ProgramContextFixture.h"
#include "engine/QlxEnergySystemDefaults.h"

#include <QSignalSpy>

// The project document: its systems are the project analysis's slots, found
// by identity and saved in the order of the systems tree; systems added,
// removed, stored and reordered as commands that undo; its life cycle and
// what it announces.

namespace {

using ProjectDocumentTest = ProgramContextFixture;

// A record with the values the tests tell apart by its motor power.
std::unique_ptr<TQlxEnergySystem> Fan(float motorHp) {
    auto system = std::make_unique<TQlxEnergySystem>();
    ResetSystemToDefaults(*system);
    system->SetMtr_Hp(motorHp);
    return system;
}

TEST_F(ProjectDocumentTest, SystemsAreTheAnalysisSlotsInTreeOrder) {
    ProjectDocument& document = context().document();
    document.startNew(ProjectTypeMultiSystem);
    for (float hp : {10.0f, 20.0f, 30.0f})
        document.addSystem(*Fan(hp));
    EXPECT_EQ(document.systemsForSaving(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(context().analysis().SystemCount(), 3);
    EXPECT_EQ(document.indexOfSystem(context().analysis().GetItems(2)), 2);
    EXPECT_EQ(document.indexOfSystem(context().analysis().GetItems(4)), -1); // outside the project
    EXPECT_EQ(document.indexOfSystem(&document.workingSystem()), -1);

    EXPECT_TRUE(document.reorderSystems({3, 1, 2}));
    EXPECT_FALSE(document.reorderSystems({3, 1, 2}));    // the same order
    EXPECT_FALSE(document.reorderSystems({3, 1, 1}));    // not every system once
    EXPECT_FALSE(document.reorderSystems({3, 1, 2, 4})); // a system outside the project
    document.addSystem(*Fan(40));                        // a new system goes to the end of the tree
    EXPECT_EQ(document.systemsForSaving(), (std::vector<int>{3, 1, 2, 4}));

    // Saved category by category, as the tree shows them: the fans, the
    // pumps, then a type without a category.
    for (int type : {ApplicationTypeCoolingTower, ApplicationTypePump, ApplicationTypeFan}) {
        std::unique_ptr<TQlxEnergySystem> system = Fan(50);
        system->SetApplication_Type(type);
        document.addSystem(*system); // 5, 6, 7
    }
    EXPECT_TRUE(document.reorderSystems({6, 3, 5, 1, 7, 2, 4}));
    EXPECT_EQ(document.systemsInTreeOrder(), (std::vector<int>{3, 1, 7, 2, 4, 6, 5}));
    EXPECT_EQ(document.systemsForSaving(), (std::vector<int>{3, 1, 7, 2, 4, 6, 5}));

    document.startNew(ProjectTypeSingleSystem);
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

TEST_F(ProjectDocumentTest, RemovingASystemMovesTheLaterOnesDownAndUndoPutsItBack) {
    ProjectDocument& document = context().document();
    document.startNew(ProjectTypeMultiSystem);
    for (float hp : {10.0f, 20.0f, 30.0f})
        document.addSystem(*Fan(hp));
    document.reorderSystems({3, 2, 1});
    document.setCurrentSystem(3);
    auto hp = [&](int index) { return document.system(index)->Mtr_Hp(); };

    ASSERT_TRUE(document.removeSystem(2));
    EXPECT_EQ(document.SystemCount(), 2);
    EXPECT_FLOAT_EQ(hp(2), 30); // system 3 took position 2
    EXPECT_FLOAT_EQ(hp(3), 0);  // the freed slot holds the defaults
    EXPECT_EQ(document.systemOrder(), (std::vector<int>{2, 1}));
    EXPECT_EQ(document.currentSystem(), 2);
    EXPECT_EQ(document.undoStack().undoText(), QStringLiteral("Remove System"));

    document.undoStack().undo();
    EXPECT_EQ(document.SystemCount(), 3);
    EXPECT_FLOAT_EQ(hp(2), 20);
    EXPECT_FLOAT_EQ(hp(3), 30);
    EXPECT_EQ(document.systemOrder(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(document.currentSystem(), 3);
    document.undoStack().redo();
    EXPECT_FLOAT_EQ(hp(2), 30);
    EXPECT_FALSE(document.removeSystem(3)); // outside the project now

    // Undoing an addition frees its slot; storing the same values is no edit.
    const int index = document.addSystem(*Fan(55));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(document.currentSystem(), 3);
    EXPECT_FALSE(document.storeSystem(3, *Fan(55)));
    EXPECT_TRUE(document.storeSystem(3, *Fan(60)));
    document.undoStack().undo();
    EXPECT_FLOAT_EQ(hp(3), 55);
    document.undoStack().undo();
    EXPECT_EQ(document.SystemCount(), 2);
    EXPECT_FLOAT_EQ(hp(3), 0);
}

TEST_F(ProjectDocumentTest, TheTwoHundredFiftiethSystemIsTheLast) {
    ProjectDocument& document = context().document();
    document.startNew(ProjectTypeMultiSystem);
    document.setSystemCount(SystemSlotCount - 1);
    EXPECT_EQ(document.addSystem(*Fan(10)), SystemSlotCount);
    EXPECT_EQ(document.addSystem(*Fan(10)), 0);
    EXPECT_EQ(document.SystemCount(), SystemSlotCount);
}

// A new project after another one starts from nothing: Save As used to write
// the previous project's customer information and systems into the new file.
TEST_F(ProjectDocumentTest, ANewProjectStartsEmpty) {
    ProjectDocument& document = context().document();
    document.startNew(ProjectTypeMultiSystem);
    document.setCustomerText(&CustomerInfo::Company, QStringLiteral("Old Customer"));
    document.addSystem(*Fan(75));
    document.startNew(ProjectTypeSingleSystem);
    EXPECT_EQ(document.customerInfo().Company, QString());
    EXPECT_EQ(document.SystemCount(), 0);
    EXPECT_FLOAT_EQ(document.system(1)->Mtr_Hp(), 0); // the defaults of a new system
    EXPECT_EQ(document.system(1)->Systems(), 1);
    EXPECT_FALSE(document.undoStack().canUndo());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.isActive());
    EXPECT_EQ(document.projectType(), ProjectTypeSingleSystem);
}

TEST_F(ProjectDocumentTest, EachChangeIsAnnouncedOnce) {
    ProjectDocument& document = context().document();
    QSignalSpy active(&document, &ProjectDocument::activeChanged);
    QSignalSpy fileName(&document, &ProjectDocument::fileNameChanged);
    QSignalSpy modified(&document, &ProjectDocument::modifiedChanged);
    QSignalSpy type(&document, &ProjectDocument::projectTypeChanged);
    QSignalSpy count(&document, &ProjectDocument::systemCountChanged);
    QSignalSpy order(&document, &ProjectDocument::systemOrderChanged);
    QSignalSpy customer(&document, &ProjectDocument::customerInfoChanged);
    QSignalSpy stored(&document, &ProjectDocument::systemChanged);
    QSignalSpy current(&document, &ProjectDocument::currentSystemChanged);
    const auto counts = [&] {
        return std::vector<qsizetype>{active.count(),   fileName.count(), modified.count(),
                                      type.count(),     count.count(),    order.count(),
                                      customer.count(), stored.count(),   current.count()};
    };
    using Counts = std::vector<qsizetype>;

    document.startNew(ProjectTypeMultiSystem);
    EXPECT_EQ(counts(), (Counts{1, 0, 0, 1, 0, 0, 1, 0, 0}));
    document.addSystem(*Fan(10));
    EXPECT_EQ(counts(), (Counts{1, 0, 1, 1, 1, 1, 1, 0, 1}));
    document.storeSystem(1, *Fan(20));
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(stored.first().first().toInt(), 1);
    document.setCustomerText(&CustomerInfo::Contact, QStringLiteral("Lee"));
    document.setCustomerText(&CustomerInfo::Contact, QStringLiteral("Lee")); // no change
    EXPECT_EQ(customer.count(), 2);
    document.saved(QStringLiteral("/tmp/a.QORBEProj"));
    EXPECT_EQ(fileName.count(), 1);
    EXPECT_EQ(modified.count(), 2);
    EXPECT_FALSE(modified.last().first().toBool());
    document.addSystem(*Fan(30));
    document.reorderSystems({2, 1});
    EXPECT_EQ(order.count(), 3); // added, then reordered
    document.closed();
    EXPECT_EQ(active.count(), 2);
    EXPECT_EQ(fileName.count(), 2);
    EXPECT_EQ(modified.count(), 4); // modified by the addition, clean when closed
}

} // namespace
