/*
 * Feeds the project-file reader one broken file at a time and asserts that the read fails with the
 * expected message, kind and count. Each test builds text from the fixture's currentFile and block
 * helpers and clears the message log so the last message belongs to this read. It then calls read
 * or readBytes, mostly in Check mode. Messages that name a line are compared against lineNumber of
 * the offending text, or against a count of the CRLF-split lines when that line sits at the end.
 * The cases cover single key values, pairing of block start and end lines, the 250-system cap,
 * combinations of layout sections, empty values and input that is no project file.
 */
#include "ProjectFileTestSupport.h"

// What the reader refuses, and with which message: the checks of the keys,
// the structure of the blocks and the layouts.

namespace {

using ProjectFileCheckTest = ProjectFileFixture;
using Mode = TProjectFileReadMode;

// One rejected file: the two lists go to currentFile as its block and header lines, badLine is the
// line the message must name, and a null message expects the unclosed-item error instead.
struct RejectedLine {
    QStringList blockLines;
    QStringList headerLines;
    QString badLine;
    const char* message; // %1 is the bad line's number
};

TEST_F(ProjectFileCheckTest, ABadValueStopsTheReadWithItsKeysMessage) {
    // Examples: the ten DTC times add to 101; FTC with nine values or with a negative one fails;
    // "1O" in the later DTC holds a letter O, not a zero; PRS holds three flags where written
    // files hold ten.
    const RejectedLine cases[] = {
        {{QStringLiteral("DTC=50,40,11,0,0,0,0,0,0,0;")},
         {},
         QStringLiteral("DTC=50,40,11,0,0,0,0,0,0,0;"),
         "Flow Time Error: Line %1."},
        {{QStringLiteral("PRS=1,0,1;")},
         {},
         QStringLiteral("PRS=1,0,1;"),
         "Is Peak Error: Line %1."},
        {{},
         {QStringLiteral("[CFP02]"), QStringLiteral("3.5")},
         QStringLiteral("3.5"),
         "CFP Ratio Error: Line %1."},
        {{QStringLiteral("ATP=2")},
         {},
         QStringLiteral("ATP=2"),
         "Application Type Error: Line %1."},
        {{QStringLiteral("HPD=0")}, {}, QStringLiteral("HPD=0"), "Hours per Day Error: Line %1."},
        {{QStringLiteral("MEF=100.1")},
         {},
         QStringLiteral("MEF=100.1"),
         "Motor Efficiency Error: Line %1."},
        {{QStringLiteral("DME=1.5")},
         {},
         QStringLiteral("DME=1.5"),
         "Drive: Motor Efficiency Error: Line %1."},
        {{QStringLiteral("FTC=100,90,80,70,60,50,40,30,20;")},
         {},
         QStringLiteral("FTC=100,90,80,70,60,50,40,30,20;"),
         "Flow Percent Error: Line %1."},
        {{QStringLiteral("FTC=100,90,80,70,60,50,40,30,20,-10;")},
         {},
         QStringLiteral("FTC=100,90,80,70,60,50,40,30,20,-10;"),
         "Flow Percent Error: Line %1."},
        // Numbers that do not convert completely no longer read as 0.
        {{QStringLiteral("URT=0,12")},
         {},
         QStringLiteral("URT=0,12"),
         "Utility Rate Error: Line %1."},
        {{QStringLiteral("MHP=25 hp")},
         {},
         QStringLiteral("MHP=25 hp"),
         "Motor: Power Error: Line %1."},
        {{QStringLiteral("NSY=two")},
         {},
         QStringLiteral("NSY=two"),
         "Number of Systems Error: Line %1."},
        {{QStringLiteral("DTC=10,10,1O,0,0,0,0,0,0,0;")},
         {},
         QStringLiteral("DTC=10,10,1O,0,0,0,0,0,0,0;"),
         "Flow Time Error: Line %1."},
        {{},
         {QStringLiteral("[PROJECT-TYPE]"), QStringLiteral("1x")},
         QStringLiteral("1x"),
         "Project Type Error: Line %1."},
        {{},
         {QStringLiteral("[PROJECT-TYPE]"), QStringLiteral("2")},
         QStringLiteral("2"),
         "Project Type Error: Line %1."},
        {{},
         {QStringLiteral("[CFP01]"), QStringLiteral("0.7x")},
         QStringLiteral("0.7x"),
         "CFP Ratio Error: Line %1."},
        {{},
         {QStringLiteral("[APPLICATION]"), QStringLiteral("COOLING TOWER")},
         QStringLiteral("COOLING TOWER"),
         "Application Type Error: Line %1."},
        {{},
         {QStringLiteral("[APPLICATION]"), QStringLiteral("FANS")},
         QStringLiteral("FANS"),
         "Application Type Error: Line %1."},
        {{},
         {QStringLiteral("[OUTLET DAMPER EFFICIENCY]"), QStringLiteral("1,0.9,0.8")},
         QStringLiteral("1,0.9,0.8"),
         "Outlet Damper Efficiency Error: Line %1."},
        {{},
         {QStringLiteral("[CUSTOM2 EFFICIENCY]"),
          QStringLiteral("1,0.9,0.8,0.7,0.6,0.5,0.4,0.3,,0.1")},
         QStringLiteral("1,0.9,0.8,0.7,0.6,0.5,0.4,0.3,,0.1"),
         "Custom 2 Efficiency Error: Line %1."},
        // A start while a block is open would drop that block.
        {{QStringLiteral("[SYSTEM ITEM START]")}, {}, QStringLiteral("MHP=20.0"), nullptr},
    };
    for (const RejectedLine& c : cases) {
        const QString text = currentFile(c.blockLines, c.headerLines);
        messages().clear();
        // badLine is streamed with each failure so the failing case can be told apart inside the
        // loop.
        EXPECT_FALSE(read(text, Mode::Check)) << c.badLine.toStdString();
        // Asserted rather than expected, since back() on an empty list must not be reached.
        ASSERT_FALSE(messages().messages().empty()) << c.badLine.toStdString();
        const auto& message = messages().messages().back();
        // The unclosed-item error carries the Confirmation kind (BlocksMustBeOpenedAndClosed
        // asserts it), so only its text is compared here.
        if (c.message == nullptr) {
            EXPECT_EQ(message.text, "Error: Item not closed.");
            continue;
        }
        // lineNumber finds badLine in the built text, so the expected number follows wherever
        // currentFile puts the line.
        EXPECT_EQ(message.text,
                  QString::fromLatin1(c.message).arg(lineNumber(text, c.badLine)).toStdString());
        EXPECT_EQ(message.kind, TQlxMessageKind::Error);
        // Exactly one message: the read stops at the first bad value instead of reporting later
        // lines as well.
        EXPECT_EQ(messages().messages().size(), 1U);
    }
}

TEST_F(ProjectFileCheckTest, BlocksMustBeOpenedAndClosed) {
    QString unclosed = currentFile();
    // Removing the end marker and the blank line after it leaves the last block open at the end of
    // the text; this relies on currentFile ending with exactly that text.
    unclosed.chop(QStringLiteral("[SYSTEM ITEM END]\r\n\r\n").size());
    EXPECT_FALSE(read(unclosed, Mode::Check));
    ASSERT_EQ(messages().messages().size(), 1U);
    EXPECT_EQ(lastMessage(), "Error: Item not closed.");
    EXPECT_EQ(messages().messages().back().kind, TQlxMessageKind::Confirmation);

    // An end marker with no block open is reported as an item error at its own line.
    const QString phantom = currentFile() + QStringLiteral("[SYSTEM ITEM END]\r\n");
    EXPECT_FALSE(read(phantom, Mode::Check));
    EXPECT_EQ(lastMessage(), QStringLiteral("Item Information Error: Line %1.")
                                 .arg(phantom.split(QStringLiteral("\r\n")).size() - 1)
                                 .toStdString());

    // Forty-one extra HPD lines overfill the block; the error names the block's end marker, not
    // one of the repeated lines.
    QStringList repeated;
    for (int i = 0; i < 41; ++i)
        repeated.append(QStringLiteral("HPD=8"));
    const QString tooMany = currentFile(repeated);
    EXPECT_FALSE(read(tooMany, Mode::Check));
    EXPECT_EQ(lastMessage(), QStringLiteral("Item Information Error: Line %1.")
                                 .arg(lineNumber(tooMany, QStringLiteral("[SYSTEM ITEM END]")))
                                 .toStdString());
}

TEST_F(ProjectFileCheckTest, AtMost250Systems) {
    QString text = currentFile();
    // currentFile already holds system 1, so blocks 2 to 250 bring the text to exactly 250, which
    // must still load.
    for (int i = 2; i <= 250; ++i)
        text += block().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    EXPECT_TRUE(read(text, Mode::Load));
    EXPECT_EQ(context().document().SystemCount(), 250);
    text += block().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // Cleared so lastMessage below belongs to the 251-block read, not to the load above.
    messages().clear();
    EXPECT_FALSE(read(text, Mode::Check));
    EXPECT_EQ(lastMessage(),
              QStringLiteral("Error: The file holds more than 250 systems (Line %1).")
                  .arg(text.split(QStringLiteral("\r\n")).size() - 2)
                  .toStdString());
}

TEST_F(ProjectFileCheckTest, TheLayoutSectionsMustFitTogether) {
    const QString message =
        QStringLiteral("Error: The file's layout is not recognised: [CURRENCY MODE], [POWER] and "
                       "[DIMENSION MODE] must all be given, or only the first two, or none.");
    QString withoutPower = currentFile();
    // Dropping [POWER] leaves currency and dimension, which is neither all three, the first two,
    // nor none.
    withoutPower.remove(QStringLiteral("[POWER]\r\nHP\r\n"));
    EXPECT_FALSE(read(withoutPower, Mode::Check));
    EXPECT_EQ(lastMessage(), message.toStdString());

    // Taken for the older single-system layout, a file of two blocks would
    // keep only its last system.
    QString twoBlocks =
        currentFile() + block().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // Without [DIMENSION MODE] only currency and power remain, the single-system form, so two
    // blocks are refused and the count 2 is named.
    twoBlocks.remove(QStringLiteral("[DIMENSION MODE]\r\n0\r\n"));
    EXPECT_FALSE(read(twoBlocks, Mode::Check));
    EXPECT_EQ(lastMessage(),
              "Error: A file without [DIMENSION MODE] holds one system, but this one holds 2.");
}

TEST_F(ProjectFileCheckTest, EmptyNumbersKeepTheirRule) {
    // INC, APP and MHP carry no value, [CFP01] an empty line and [PROJECT-TYPE] only blanks; none
    // of these may fail the load.
    const QString text =
        currentFile({QStringLiteral("INC="), QStringLiteral("APP="), QStringLiteral("MHP=")},
                    {QStringLiteral("[CFP01]"), QStringLiteral(""),
                     QStringLiteral("[PROJECT-TYPE]"), QStringLiteral("   ")});
    ASSERT_TRUE(read(text, Mode::Load)) << lastMessage();
    const TQlxEnergySystem& system = *context().document().system(1);
    // An empty INC reads as 0 and an empty APP as an empty text, while the motor power stays at 20
    // rather than dropping to 0.
    EXPECT_FLOAT_EQ(system.Installation_Cost(), 0);
    EXPECT_EQ(system.Application_Description(), "");
    EXPECT_FLOAT_EQ(system.Mtr_Hp(), 20);
}

TEST_F(ProjectFileCheckTest, AFileWithoutAnySectionIsNoProjectFile) {
    const QString project = currentFile();
    QByteArray utf16;
    // Each QChar becomes its low byte followed by a zero byte, the little-endian UTF-16 order that
    // the FF FE mark added below announces.
    for (const QChar c : project)
        utf16 += QByteArray(1, static_cast<char>(c.unicode())) + '\0';
    QString crOnly = project;
    crOnly.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"blank lines", "\r\n  \r\n\r\n"},
        {"random bytes", QByteArray::fromHex("8f03ffd2a0c1b2004e7a33e1f00d9a7c5b")},
        {"UTF-16 text", "\xff\xfe" + utf16},
        {"lines broken by CR alone", crOnly.toUtf8()},
        {"a text file", "MHP=20.0\r\nProject notes\r\n"},
    };
    for (const auto& c : cases) {
        messages().clear();
        EXPECT_FALSE(readBytes(c.bytes, Mode::Check)) << c.what;
        // Every case, from empty input to notes holding one key line, ends with the same
        // not-a-project-file message.
        EXPECT_EQ(lastMessage(), "Error: The file is not a project file.") << c.what;
    }
    // One section of any layout is enough: the rest takes its defaults.
    ASSERT_TRUE(read(QStringLiteral("[PROJECT]\r\nPlant\r\n"), Mode::Load)) << lastMessage();
    EXPECT_EQ(context().document().customerInfo().Project, QStringLiteral("Plant"));
}

} // namespace
