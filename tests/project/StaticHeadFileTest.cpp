/*
 * Runs the SHP system key through the reader, the writer and a full save and reopen. The read
 * tests feed files built by currentFile with one extra block line, in Load mode for values that
 * must be accepted and in Check mode for ones that must be refused. The write tests store a pump
 * in a new multi-system project and compare writtenText() with and without the line. The last test
 * saves with Save As, starts the program again and opens the saved file in it.
 */
#include "ProjectFileTestSupport.h"
#include "engine/QlxEnergySystemDefaults.h"

// The static head in the project file: the key SHP, percent with one
// decimal, checked 0 to 95 and written only when a system has static head, so
// that a project without it is saved byte for byte as before.

namespace {

using StaticHeadFileTest = ProjectFileFixture;
using Mode = TProjectFileReadMode;

// A missing key reads as 0, both ends of the range are accepted, and a lower-case key is read the
// same way.
TEST_F(StaticHeadFileTest, TheKeyIsReadWithinItsRange) {
    const struct {
        const char* line; // nullptr: no SHP line
        float staticHead;
    } cases[] = {{nullptr, 0},   {"SHP=0", 0},     {"SHP=0.0", 0},     {"SHP=30.5", 30.5f},
                 {"SHP=95", 95}, {"SHP=95.0", 95}, {"shp=12.5", 12.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line != nullptr ? c.line : "absent");
        const QStringList lines =
            c.line != nullptr ? QStringList{QString::fromLatin1(c.line)} : QStringList{};
        ASSERT_TRUE(read(currentFile(lines), Mode::Load)) << lastMessage();
        ASSERT_EQ(context().document().SystemCount(), 1);
        EXPECT_EQ(context().document().system(1)->Static_Head(), c.staticHead);
    }
}

TEST_F(StaticHeadFileTest, AValueOutsideTheRangeOrNoNumberIsRefusedWithItsLine) {
    // The refused values include one just above 95, one just below 0, a decimal comma, a trailing
    // unit and a number too large for the value type.
    for (const char* bad :
         {"SHP=95.1", "SHP=100", "SHP=-0.1", "SHP=thirty", "SHP=30,5", "SHP=30 %", "SHP=1e400"}) {
        SCOPED_TRACE(bad);
        // Messages are cleared so that lastMessage is this case's error.
        messages().clear();
        const QString line = QString::fromLatin1(bad);
        const QString text = currentFile({line});
        EXPECT_FALSE(read(text, Mode::Check));
        EXPECT_EQ(lastMessage(), QStringLiteral("Static Head Error: Line %1.")
                                     .arg(lineNumber(text, line))
                                     .toStdString());
    }
}

TEST_F(StaticHeadFileTest, TheKeyIsWrittenOnlyForASystemWithStaticHead) {
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeMultiSystem));
    TQlxEnergySystem system;
    ResetSystemToDefaults(system);
    system.SetApplication_Type(ApplicationTypePump);
    system.SetMtr_Hp(100);
    ASSERT_EQ(c.document().addSystem(system), 1);
    // This text is the baseline, a pump without static head.
    const QString without = writtenText();
    EXPECT_FALSE(without.contains(QStringLiteral("SHP=")));

    const struct {
        float staticHead;
        const char* line;
    } cases[] = {{30.5f, "SHP=30.5"}, {95, "SHP=95.0"}, {0.1f, "SHP=0.1"}};
    for (const auto& written : cases) {
        SCOPED_TRACE(written.line);
        system.SetStatic_Head(written.staticHead);
        ASSERT_TRUE(c.document().storeSystem(1, system));
        const QString text = writtenText();
        // The last line of the block, after the keys every file has.
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\nMTO=0\r\n") +
                                  QString::fromLatin1(written.line) +
                                  QStringLiteral("\r\n[SYSTEM ITEM END]\r\n\r\n")))
            << text.right(80).toStdString();
        // Without that line the file is the one without static head.
        QString withoutLine = text;
        // Once the line is removed the text must match the baseline, so SHP is the only difference
        // the value makes.
        withoutLine.remove(QString::fromLatin1(written.line) + QStringLiteral("\r\n"));
        EXPECT_EQ(withoutLine, without);
    }

    // Setting the value back to 0 removes the line again.
    system.SetStatic_Head(0);
    ASSERT_TRUE(c.document().storeSystem(1, system));
    EXPECT_EQ(writtenText(), without);
}

// A system that a save accepts.
void MakeSystem(TQlxEnergySystem& system, int applicationType, float motorHp) {
    ResetSystemToDefaults(system);
    system.SetApplication_Type(applicationType);
    system.SetMtr_Hp(motorHp);
    system.SetHours_PerDay(24);
    system.SetDays_PerWeek(7);
    system.SetWeeks_PerYear(52);
}

TEST_F(StaticHeadFileTest, SavedAndReopenedTheStaticHeadIsKept) {
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeMultiSystem));
    TQlxEnergySystem pump;
    MakeSystem(pump, ApplicationTypePump, 100);
    pump.SetStatic_Head(30);
    TQlxEnergySystem fan;
    MakeSystem(fan, ApplicationTypeFan, 20);
    ASSERT_EQ(c.document().addSystem(pump), 1);
    ASSERT_EQ(c.document().addSystem(fan), 2);
    ASSERT_TRUE(saveAs(QStringLiteral("static-head.QORBEProj"))) << lastMessage();

    // The new program drops everything from before, so the values below can only come from the
    // file.
    startProgram();
    ASSERT_TRUE(
        context().commands().openProject(path(QStringLiteral("static-head.QORBEProj")), false))
        << lastMessage();
    ASSERT_EQ(context().document().SystemCount(), 2);
    // The file keeps the tree's order: the fan first.
    EXPECT_EQ(context().document().system(1)->Application_Type(), ApplicationTypeFan);
    // The fan's missing key reads as 0, while the pump's 30 came back unchanged.
    EXPECT_EQ(context().document().system(1)->Static_Head(), 0);
    EXPECT_EQ(context().document().system(2)->Application_Type(), ApplicationTypePump);
    EXPECT_EQ(context().document().system(2)->Static_Head(), 30);
}

} // namespace
