/*
 * Opens each project file in the data folder through the program's own open command. Each file
 * must either load with its expected number of systems or be refused with exactly its message. A
 * second test opens the older layouts in turn and checks values that were carried into the
 * analysis, the settings and the customer information.
 */
#include "ProjectFileTestSupport.h"

// The project files of tests/project/data (also the fuzzer's seeds), opened
// as the program opens them.

namespace {

using DataFilesTest = ProjectFileFixture;

struct DataFile {
    const char* name;
    int systems;         // after a successful open
    const char* message; // the rejection, or nullptr
};

TEST_F(DataFilesTest, EachFileOpensOrIsRejectedWithItsMessage) {
    const DataFile files[] = {
        {"older-single-system.QORBEProj", 1, nullptr},
        {"oldest.QORBEProj", 1, nullptr},
        {"kvo.QORBEProj", 1, nullptr},
        {"unclosed.QORBEProj", 0, "Error: Item not closed."},
        {"bad-flow-time.QORBEProj", 0, "Flow Time Error: Line 15."},
        {"two-blocks-without-dimension.QORBEProj", 0,
         "Error: A file without [DIMENSION MODE] holds one system, but this one holds 2."},
    };
    for (const DataFile& file : files) {
        // Messages are cleared first so that lastMessage belongs to this file and not to the one
        // before.
        messages().clear();
        const QString path =
            QStringLiteral(SOLVANE_PROJECT_DATA_DIR "/") + QString::fromLatin1(file.name);
        const bool opened = context().commands().openProject(path, false);
        // The open must succeed exactly when no rejection message is listed for the file.
        EXPECT_EQ(opened, file.message == nullptr) << file.name << ": " << lastMessage();
        if (file.message != nullptr)
            EXPECT_EQ(lastMessage(), file.message) << file.name;
        else
            EXPECT_EQ(context().document().SystemCount(), file.systems) << file.name;
    }
}

TEST_F(DataFilesTest, TheOlderLayoutsCarryTheirValues) {
    const QString folder = QStringLiteral(SOLVANE_PROJECT_DATA_DIR "/");
    ASSERT_TRUE(context().commands().openProject(
        folder + QStringLiteral("older-single-system.QORBEProj"), false));
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.8); // its own damper curve
    EXPECT_EQ(context().settings().CurrencySymbol, QStringLiteral("€"));
    // The saved operating power is checked only after every system has been recalculated.
    ASSERT_TRUE(context().editor().recalculateAllSystems());
    EXPECT_GT(context().analysis().GetFlowControl_SavedOperatingPowerPerYearTotal(3), 0);

    ASSERT_TRUE(context().commands().openProject(folder + QStringLiteral("kvo.QORBEProj"), false));
    // Each open replaces the previous project, so system 1 here belongs to kvo.
    const TQlxEnergySystem& pump = *context().document().system(1);
    EXPECT_FLOAT_EQ(pump.Mtr_Eff(), 93);
    EXPECT_TRUE(pump.Peak_Select(1));
    EXPECT_FALSE(pump.Peak_Select(10));
    EXPECT_EQ(context().document().projectType(), -1);

    ASSERT_TRUE(
        context().commands().openProject(folder + QStringLiteral("oldest.QORBEProj"), false));
    EXPECT_EQ(context().document().customerInfo().Project, QStringLiteral("Old mill study"));
    EXPECT_EQ(context().settings().Custom2Title, QStringLiteral("Coupling"));
}

} // namespace
