/*
 * Tests the project commands through the program context that the fixture provides. Project files
 * are built as text by fanFile, written into the test folder and opened. A ChooserAnswering stands
 * in for the save dialog, and answers queued on the message service stand in for the user at each
 * prompt. Each test drives open, new, close, save or save as, then checks the document, the
 * settings, the messages and the bytes on disk. The chooser has to be installed on the context
 * before any save as: SetUp does this, and the first test does it again after its restart.
 */
#include "FailDevice.h"
#include "ProgramContextFixture.h"
#include "project/ProjectFileWriter.h"

#include <QFile>

// The project commands of the main window: open with its two reads and what
// a failure leaves, the save prompt, save and save as with the extension rule.

namespace {

// Stands in for the save dialog. It records the name it was offered, and an empty answer acts as a
// cancelled dialog.
class ChooserAnswering final : public SaveFileNameChooser {
public:
    // Set by each test before a save as. reset() makes the next dialog cancel.
    std::optional<QString> answer;
    // Holds the name passed on the last call, so a test can check what the command proposed.
    QString proposed;
    std::optional<QString> chooseSaveFileName(const QString& proposedName) override {
        proposed = proposedName;
        return answer;
    }
};

class ProjectCommandsTest : public ProgramContextFixture {
protected:
    void SetUp() override {
        ProgramContextFixture::SetUp();
        // Must come after the base SetUp, because the commands object it is set on belongs to the
        // context that the fixture starts.
        context().commands().setSaveFileNameChooser(&m_chooser);
    }
    void writeFile(const QString& name, const QByteArray& text) {
        QFile file(path(name));
        // On failure this returns from the helper only. The test then goes on with a missing or
        // old file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile closes when it goes out of scope, so the bytes are on disk before the next
        // open reads them.
        file.write(text);
    }
    bool open(const QString& name) { return context().commands().openProject(path(name), true); }
    QByteArray fileBytes(const QString& name) {
        QFile file(path(name));
        // An unreadable or missing file yields an empty array, so a comparison with earlier bytes
        // fails instead of crashing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A real change of the project's content.
    void edit() {
        // The counter gives each call a new text ("Contact 1", then "Contact 2"), so two edits in
        // a row both count as changes. The later tests look for "Contact 1" in the file.
        context().document().setCustomerText(&CustomerInfo::Contact,
                                             QStringLiteral("Contact %1").arg(++m_edits));
    }
    std::string lastMessage() {
        // An empty string when no message was shown, which keeps the << streams safe in the ASSERT
        // lines.
        return messages().messages().empty() ? "" : messages().messages().back().text;
    }

    // Builds a file with CRLF line ends. It holds power HP, currency mode 1, dimension mode 0, an
    // optional project type and `blocks` system items named Fan 1 to Fan n. Each fan has motor
    // power 20.0 and URT 0.100. The default ten duty cycle values add up to 100.
    static QByteArray fanFile(const char* projectType, int blocks,
                              const char* dutyCycle = "1,2,9,17,24,17,13,11,6,0") {
        QByteArray text = "[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n1\r\n[DIMENSION MODE]\r\n0\r\n";
        // A null type leaves the [PROJECT-TYPE] section out entirely. The single-system test
        // relies on this to check that it reads as -1.
        if (projectType != nullptr)
            text += QByteArray("[PROJECT-TYPE]\r\n") + projectType + "\r\n";
        for (int i = 0; i < blocks; ++i)
            text += QByteArray("[SYSTEM ITEM START]\r\nAPP=Fan ") + QByteArray::number(i + 1) +
                    "\r\nMHP=20.0\r\nDPW=7\r\nHPD=24\r\nWPY=52\r\nURT=0.100\r\nDTC=" + dutyCycle +
                    ";\r\n[SYSTEM ITEM END]\r\n\r\n";
        return text;
    }

    // Declared before the fixture's context is used by any test, and it outlives every save as a
    // test makes.
    ChooserAnswering m_chooser;
    int m_edits = 0;
};

TEST_F(ProjectCommandsTest, ARejectedOpenLeavesTheProgramSettingsAsTheyWere) {
    // Every stored value differs from the test file (HP, currency 1, dimension 0). So any value
    // the rejected read leaked would show in the checks below.
    writeRawSettings(
        {{"PROGRAM/PS", "1"}, {"PROGRAM/CS", "0"}, {"PROGRAM/DS", "1"}, {"PROGRAM/CC", "Fr"}});
    startProgram();
    // Installed again on the program that startProgram started, just as SetUp did for the first
    // one.
    context().commands().setSaveFileNameChooser(&m_chooser);
    // The file would change all three at once if the check read installed them.
    writeFile(QStringLiteral("bad.QORBEProj"), fanFile("1", 2, "50,40,11,0,0,0,0,0,0,0"));
    EXPECT_FALSE(open(QStringLiteral("bad.QORBEProj")));
    EXPECT_EQ(lastMessage(), "Flow Time Error: Line 16.");
    EXPECT_TRUE(context().analysis().Power_Kw_Selected());
    EXPECT_EQ(context().settings().CurrencySelection, 0);
    EXPECT_TRUE(context().settings().MetricUnits);
    EXPECT_EQ(context().settings().CustomCurrencyText, QStringLiteral("Fr"));
    EXPECT_FALSE(context().settings().SettingsFromProject);
    EXPECT_FALSE(context().document().isActive());

    // A missing file is reported as an Error message, unlike the information and confirmation
    // kinds seen in later tests.
    EXPECT_FALSE(open(QStringLiteral("missing.QORBEProj")));
    EXPECT_EQ(lastMessage(), "File does not exist.");
    EXPECT_EQ(messages().messages().back().kind, TQlxMessageKind::Error);
}

TEST_F(ProjectCommandsTest, OpeningInstallsTheProjectAndClosingRestoresTheStoredSettings) {
    writeFile(QStringLiteral("two.QORBEProj"), fanFile("1", 2));
    ASSERT_TRUE(open(QStringLiteral("two.QORBEProj"))) << lastMessage();
    ProgramContext& c = context();
    EXPECT_TRUE(c.document().isActive());
    EXPECT_FALSE(c.document().isModified());
    EXPECT_EQ(c.document().SystemCount(), 2);
    EXPECT_EQ(c.document().fileName(), path(QStringLiteral("two.QORBEProj")));
    EXPECT_EQ(c.commands().caption(), QStringLiteral("Solvane for VFDs: two.QORBEProj"));
    EXPECT_TRUE(c.commands().editorOpenedForExisting());
    EXPECT_EQ(c.commands().recentProjects()[0], path(QStringLiteral("two.QORBEProj")));
    // Shows the first system's URT value from the file in the editor's A104 field.
    EXPECT_EQ(c.editor().parameterFields().find("A104")->Text(), "0.100");
    EXPECT_TRUE(c.settings().SettingsFromProject);

    // Changing the setup while a project is open marks the project modified, so the close below
    // has to ask.
    c.setup().setField(&ProgramSetupFields::currencyRadio, 2);
    c.setup().save();
    ASSERT_TRUE(c.document().isModified());
    // "No" discards the change. The close then succeeds without a save, and the program settings
    // return from the project's values.
    messages().setNextAnswer(TQlxMessageAnswer::No);
    ASSERT_TRUE(c.commands().closeProject());
    EXPECT_EQ(messages().messages().back().text, "Save active project?");
    EXPECT_EQ(c.settings().CurrencySelection, 1);
    EXPECT_FALSE(c.document().isActive());
    EXPECT_EQ(c.commands().caption(), QStringLiteral("Solvane for VFDs"));

    // The same file twice stands twice in the stored list.
    ASSERT_TRUE(open(QStringLiteral("two.QORBEProj")));
    // The first open is in the list too, so opening the same path again fills the second history
    // slot rather than replacing the entry.
    EXPECT_EQ(rawSettings()->value("FHIS/H2").toString(), path(QStringLiteral("two.QORBEProj")));
}

TEST_F(ProjectCommandsTest, ASingleSystemProjectKeepsOneSystem) {
    // Tries the explicit single-system type and a file with no type section. Each file holds three
    // fan blocks.
    for (const char* type : {"0", static_cast<const char*>(nullptr)}) {
        writeFile(QStringLiteral("single.QORBEProj"), fanFile(type, 3));
        ASSERT_TRUE(open(QStringLiteral("single.QORBEProj"))) << lastMessage();
        EXPECT_EQ(context().document().SystemCount(), 1);
        // With no section the document reports -1. The text written back still carries type 0, as
        // checked below.
        EXPECT_EQ(context().document().projectType(), type == nullptr ? -1 : 0);
        // Its system is in the editing fields, and nothing is changed yet.
        EXPECT_EQ(context().editor().fieldText(PrmMotorPower), QStringLiteral("20.0"));
        EXPECT_FALSE(context().document().isModified());
        // Builds the text a save would write, without writing a file, so the single system and its
        // type can be checked.
        const QString text =
            ProjectFileText(context().editor().utilityValues(), context().fileEnvironment());
        EXPECT_TRUE(text.contains(QStringLiteral("[PROJECT-TYPE]\r\n0\r\n")));
        EXPECT_EQ(text.count(QStringLiteral("[SYSTEM ITEM START]")), 1);
    }
}

TEST_F(ProjectCommandsTest, SaveNeedsAProjectWithSystems) {
    ProjectCommands& commands = context().commands();
    EXPECT_FALSE(commands.save());
    EXPECT_EQ(lastMessage(),
              "There is currently no project active. Start a new project by clicking on the "
              "\"New Project\" button.");
    EXPECT_EQ(messages().messages().back().kind, TQlxMessageKind::Information);
    // A multi-system project starts with no systems. So save as stops before the chooser is asked,
    // and reports this as a confirmation.
    ASSERT_TRUE(commands.newProject(ProjectTypeMultiSystem));
    EXPECT_FALSE(commands.saveAs());
    EXPECT_EQ(lastMessage(), "This project does not contain any systems.");
    EXPECT_EQ(messages().messages().back().kind, TQlxMessageKind::Confirmation);
}

TEST_F(ProjectCommandsTest, SaveAsGivesTheNameTheProjectExtension) {
    writeFile(QStringLiteral("source.QORBEProj"), fanFile("0", 1));
    ASSERT_TRUE(open(QStringLiteral("source.QORBEProj")));
    struct Case {
        const char* chosen;
        const char* written;
        bool warned;
    };
    // Shows that a case-insensitive match of the extension is rewritten silently, and that a
    // missing one is added. Any other suffix, including the last of several dots, is replaced with
    // a warning first.
    const Case cases[] = {
        {"report.txt", "report.QORBEProj", true},
        {"upper.qorbeproj", "upper.QORBEProj", false},
        {"plain", "plain.QORBEProj", false},
        {"dotted.name.v2", "dotted.name.QORBEProj", true},
    };
    const std::string warning =
        "The extension specified does not match the program's file extension, the program "
        "will automatically update the specified extension to the correct extension.";
    for (const Case& c : cases) {
        messages().clear();
        m_chooser.answer = path(QString::fromLatin1(c.chosen));
        // A fresh edit each time keeps the document modified, so every pass does a real save.
        edit();
        ASSERT_TRUE(context().commands().saveAs()) << c.chosen;
        EXPECT_TRUE(QFileInfo::exists(path(QString::fromLatin1(c.written)))) << c.chosen;
        // The warning, when it appears, comes before "Project Saved.", so the first and last
        // messages are checked separately.
        EXPECT_EQ(messages().messages().front().text == warning, c.warned) << c.chosen;
        EXPECT_EQ(messages().messages().back().text, "Project Saved.");
        EXPECT_EQ(context().document().fileName(), path(QString::fromLatin1(c.written)));
        EXPECT_FALSE(context().document().isModified());
    }
    // The last save as ran while the document was named plain.QORBEProj. The chooser was offered
    // that name without its folder or extension.
    EXPECT_EQ(m_chooser.proposed, QStringLiteral("plain")); // the name before the last save

    // Replacing asks; "No" writes nothing.
    messages().clear();
    m_chooser.answer = path(QStringLiteral("plain.QORBEProj"));
    // Replaces the file from the loop with known bytes, so a write that should not happen would be
    // seen.
    QFile::remove(path(QStringLiteral("plain.QORBEProj")));
    writeFile(QStringLiteral("plain.QORBEProj"), "keep me");
    messages().setNextAnswer(TQlxMessageAnswer::No);
    EXPECT_FALSE(context().commands().saveAs());
    // The prompt separates its two lines with \r, not \n.
    EXPECT_EQ(lastMessage(), path(QStringLiteral("plain.QORBEProj")).toStdString() +
                                 " already exists.\rDo you want to replace it?");
    QFile kept(path(QStringLiteral("plain.QORBEProj")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));

    // Save under the project's own name does not ask.
    messages().clear();
    ASSERT_TRUE(context().commands().save());
    // The document is still named dotted.name.QORBEProj, so save writes there without a replace
    // prompt, and "Project Saved." is its only message.
    EXPECT_EQ(messages().messages().size(), 1U);
}

TEST_F(ProjectCommandsTest, YesToTheSavePromptThenASaveThatDoesNotHappenKeepsTheProject) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    // Without this the new project has no stored system. Close would then not reach the save
    // dialog this test needs.
    context().editor().storeSingleSystem(); // what leaving a page does
    edit();
    // The save dialog is cancelled.
    m_chooser.answer.reset();
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    // "Yes" starts a save, but the cancelled dialog makes the close fail. The unsaved project
    // stays open.
    EXPECT_FALSE(context().commands().closeProject());
    // The project has no file name yet, so the chooser is offered this name.
    EXPECT_EQ(m_chooser.proposed, QStringLiteral("Tessarine Energy Project"));
    EXPECT_TRUE(context().document().isActive());
    EXPECT_TRUE(context().document().isModified());

    // The save fails: the folder of the chosen name does not exist.
    m_chooser.answer = path(QStringLiteral("no-such-folder/project"));
    writeFile(QStringLiteral("other.QORBEProj"), fanFile("0", 1));
    messages().clear();
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    // Open and new both ask to save the modified project first. When that save fails, neither
    // replaces the project.
    EXPECT_FALSE(open(QStringLiteral("other.QORBEProj")));
    EXPECT_EQ(lastMessage(), "File Error.");
    EXPECT_TRUE(context().document().isActive());
    EXPECT_TRUE(context().document().fileName().isEmpty());
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    EXPECT_FALSE(context().commands().newProject(ProjectTypeMultiSystem));
    // Still the single-system project, so the failed newProject left the document untouched.
    EXPECT_FALSE(context().document().isMultiSystem());

    // Yes with a save that completes, No and Cancel.
    m_chooser.answer = path(QStringLiteral("kept"));
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    EXPECT_TRUE(context().commands().closeProject());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("kept.QORBEProj"))));
    for (const TQlxMessageAnswer answer : {TQlxMessageAnswer::Cancel, TQlxMessageAnswer::No}) {
        ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
        edit();
        messages().setNextAnswer(answer);
        // Only "No" lets the close finish. "Cancel" keeps the project open and modified.
        EXPECT_EQ(context().commands().closeProject(), answer == TQlxMessageAnswer::No);
        EXPECT_EQ(context().document().isActive(), answer == TQlxMessageAnswer::Cancel);
        if (answer == TQlxMessageAnswer::Cancel) {
            // Discards the kept project so the next newProject starts without a prompt.
            messages().setNextAnswer(TQlxMessageAnswer::No);
            ASSERT_TRUE(context().commands().closeProject());
        }
    }
}

// A new project after another one used to keep its customer information and
// systems, and Save As wrote them into the new file.
TEST_F(ProjectCommandsTest, ANewProjectWritesNothingOfTheProjectBefore) {
    writeFile(QStringLiteral("two.QORBEProj"), fanFile("1", 2));
    ASSERT_TRUE(open(QStringLiteral("two.QORBEProj")));
    edit();
    // Discards the opened project's edit when the new project replaces it.
    messages().setNextAnswer(TQlxMessageAnswer::No);
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    context().editor().storeSingleSystem(); // what leaving a page does
    m_chooser.answer = path(QStringLiteral("new.QORBEProj"));
    ASSERT_TRUE(context().commands().saveAs()) << lastMessage();
    const QByteArray written = fileBytes(QStringLiteral("new.QORBEProj"));
    // "Contact 1" is the opened project's edit. Neither it nor the file's fan names may reach the
    // new file.
    EXPECT_FALSE(written.contains("Contact 1"));
    EXPECT_FALSE(written.contains("APP=Fan"));
    EXPECT_EQ(written.count("[SYSTEM ITEM START]"), 1);
}

// A project name such as "[SYSTEM ITEM START]" (pasted past the key filter)
// used to be saved with "Project Saved." into a file that then failed with
// "Error: Item not closed.". The writer names the text that stops the save.
TEST_F(ProjectCommandsTest, ASaveThatWouldNotOpenAgainWritesNothing) {
    writeFile(QStringLiteral("site.QORBEProj"), fanFile("1", 2));
    ASSERT_TRUE(open(QStringLiteral("site.QORBEProj")));
    const QByteArray before = fileBytes(QStringLiteral("site.QORBEProj"));
    edit();
    context().document().setCustomerText(&CustomerInfo::Project,
                                         QStringLiteral("[SYSTEM ITEM START]"));
    // The refused save shows a single error and leaves the file on disk byte for byte as it was.
    EXPECT_FALSE(context().commands().save());
    EXPECT_EQ(lastMessage(), "The project was not saved, because the project name \"[SYSTEM ITEM "
                             "START]\" would read as a section heading of the file.");
    EXPECT_EQ(messages().messages().back().kind, TQlxMessageKind::Error);
    EXPECT_EQ(messages().messages().size(), 1U);
    EXPECT_EQ(fileBytes(QStringLiteral("site.QORBEProj")), before);
    EXPECT_TRUE(context().document().isModified());
    EXPECT_EQ(context().document().customerInfo().Project, QStringLiteral("[SYSTEM ITEM START]"));
    // The check read of the bytes leaves the project information as it was.
    EXPECT_EQ(context().document().customerInfo().Contact, QStringLiteral("Contact 1"));

    // The last change set the project name, so one undo restores a name that the save accepts.
    context().document().undoStack().undo();
    EXPECT_TRUE(context().commands().save());
    EXPECT_EQ(lastMessage(), "Project Saved.");
}

TEST_F(ProjectCommandsTest, AFailedWriteLeavesTheOldFileWholeAndTheProjectModified) {
    writeFile(QStringLiteral("site.QORBEProj"), fanFile("1", 2));
    ASSERT_TRUE(open(QStringLiteral("site.QORBEProj")));
    const QByteArray before = fileBytes(QStringLiteral("site.QORBEProj"));
    edit();
    // Hands FailDevice zero, a count inside the file and the old file's full length. The test
    // expects the old bytes whole after each failed save.
    for (const qint64 failAfter : {qint64{0}, qint64{100}, qint64(before.size())}) {
        messages().clear();
        // The wrapper is installed anew each pass, so every save in the loop writes through a
        // FailDevice with that pass's count.
        context().commands().setSaveDeviceWrapper([failAfter](QIODevice& file) {
            return std::make_unique<FailDevice>(failAfter, &file);
        });
        EXPECT_FALSE(context().commands().save()) << failAfter;
        EXPECT_EQ(lastMessage(), "File Error.");
        EXPECT_EQ(fileBytes(QStringLiteral("site.QORBEProj")), before) << failAfter;
        EXPECT_TRUE(context().document().isModified()) << failAfter;
    }
    // An empty wrapper sends the save straight to the file again, so this save must succeed and
    // clear the modified flag.
    context().commands().setSaveDeviceWrapper({});
    ASSERT_TRUE(context().commands().save());
    EXPECT_FALSE(context().document().isModified());
    EXPECT_TRUE(fileBytes(QStringLiteral("site.QORBEProj")).contains("Contact 1"));
}

} // namespace
