// The estimation window by keyboard: Enter on a focused button, the wizard's
// keys between the steps, saving from the window, the unsaved-changes mark of
// its title, and the name of a new project's system replaced by typing.

#include "EstimationDialogFixture.h"
#include "shell_model/ProjectCommands.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A mnemonic, Enter and the wizard's keys press a button the way a click
// does, a moment later.
void WaitForAnimatedClick() {
    // The 250 ms pause gives the delayed press time to land before the page or help topic is read.
    // Without it, the checks after a key would still see the page from before the press.
    QTest::qWait(250);
}

// Takes the place of the save-file dialog. Each call adds one to `asked` and returns `answer`,
// whatever name is suggested, so the Save As keys write to a known path with no dialog.
class SaveAsAnswer final : public SaveFileNameChooser {
public:
    std::optional<QString> chooseSaveFileName(const QString&) override {
        ++asked;
        return answer;
    }
    QString answer;
    int asked = 0;
};

class EstimationKeyboardTest : public EstimationDialogFixture {
protected:
    // Makes the window the active one so that the key sequences below reach it. The test stops
    // here if the window is not active within the wait.
    void activate() {
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The fan example copied to the test's folder and opened there, so that it can be saved.
    void openCopyOfFanExample() {
        // Sets the introduction option (PROGRAM/L2) to off and reloads the setup before the
        // project is opened and the window shown.
        writeRawSettings({{"PROGRAM/L2", "0"}});
        context().setup().loadAll();
        // QFile::copy refuses to overwrite an existing file, so the test stops here if the copy is
        // already in the folder.
        ASSERT_TRUE(QFile::copy(QStringLiteral(SOLVANE_EXAMPLES_DIR "/fan.QORBEProj"), copy));
        ASSERT_TRUE(context().commands().openProject(copy, false));
        window->showForProject(false, false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Clears the messages from opening, so the save test's check for exactly one message sees
        // only the save's own message.
        messages().clear();
        activate();
    }
    // Gives the whole file, or an empty array when it cannot be opened. A file that was never
    // written then fails the `contains` checks instead of passing them.
    QByteArray savedFile(const QString& fileName) const {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString copy = path(QStringLiteral("fan.QORBEProj"));
};

TEST_F(EstimationKeyboardTest, EnterPressesTheFocusedButtonButNeverFromAnEdit) {
    openNewProject();
    activate();
    auto* name = find<QLineEdit>("ProjectName");
    name->setFocus();
    // Return in a line edit must not press the default button, so the page stays at 0 (Step 1).
    QTest::keyClick(name, Qt::Key_Return);
    WaitForAnimatedClick();
    EXPECT_EQ(currentPage(), 0);

    struct Press {
        const char* button;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int pageAfter;
    };
    // Each row focuses a button and presses a key. Continue goes from page 0 to 1, and keypad
    // Enter on Continue goes from 1 to 2. GoBack returns to 1, and Shift+Return on Continue leaves
    // the page at 1.
    const Press presses[] = {
        {"Continue", Qt::Key_Return, Qt::NoModifier, 1},
        {"Continue", Qt::Key_Enter, Qt::KeypadModifier, 2},
        {"GoBack", Qt::Key_Return, Qt::NoModifier, 1},
        {"Continue", Qt::Key_Return, Qt::ShiftModifier, 1}, // Shift+Return is no Enter
    };
    for (const Press& press : presses) {
        auto* button = find<QPushButton>(press.button);
        button->setFocus();
        QTest::keyClick(button, press.key, press.modifiers);
        WaitForAnimatedClick();
        EXPECT_EQ(currentPage(), press.pageAfter) << press.button << " " << press.key;
    }
    // The table ends on page 1. Pages count from 0 and help topics from 1, so Enter on the focused
    // Help button asks for "Step_2".
    find<QWidget>("HelpButton")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    WaitForAnimatedClick();
    EXPECT_EQ(helpTopics, QStringList{QStringLiteral("Step_2")});
}

TEST_F(EstimationKeyboardTest, TheWizardKeysWalkTheStepsFromAnyFieldAndTheToolTipsSaySo) {
    openNewProject();
    activate();
    find<QLineEdit>("ProjectName")->setFocus();
    // Alt+Right and Ctrl+PageDown step forward, and Alt+Left and Ctrl+PageUp step back. The keys
    // are sent with focus in the name edit. The last row checks that going back from page 0 stays
    // at 0.
    const std::pair<QKeyCombination, int> keys[] = {
        {Qt::ALT | Qt::Key_Right, 1}, {Qt::CTRL | Qt::Key_PageDown, 2},
        {Qt::ALT | Qt::Key_Left, 1},  {Qt::CTRL | Qt::Key_PageUp, 0},
        {Qt::ALT | Qt::Key_Left, 0}, // nothing before Step 1
    };
    for (const auto& [key, page] : keys) {
        QTest::keySequence(window.get(), QKeySequence(key));
        WaitForAnimatedClick();
        EXPECT_EQ(currentPage(), page) << QKeySequence(key).toString().toStdString();
    }
    EXPECT_EQ(find<QPushButton>("Continue")->toolTip(), "Continue to next step! (Alt+Right)");
    EXPECT_EQ(find<QPushButton>("GoBack")->toolTip(), "Go back to previous step! (Alt+Left)");
    EXPECT_EQ(find<QPushButton>("Continue")->text(), "&Continue"); // the caption stays
}

TEST_F(EstimationKeyboardTest, SaveKeysSaveTheProjectFromTheWindowAndTheTitleMarksChanges) {
    openCopyOfFanExample();
    const QByteArray opened = savedFile(copy);
    // Qt shows the "[*]" placeholder as a mark only while windowModified is true. A project just
    // opened is not modified.
    EXPECT_EQ(window->windowTitle(), "Solvane[*]");
    EXPECT_FALSE(window->isWindowModified());

    auto* name = find<QLineEdit>("ProjectName");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Boiler house"));
    // Still typing: the key takes the typed name as leaving the edit would.
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_TRUE(savedFile(copy).contains("Boiler house"));
    EXPECT_FALSE(window->isWindowModified());
    // Exactly one message is expected, because opening the copy cleared the earlier ones.
    ASSERT_EQ(messages().messages().size(), 1U);
    EXPECT_EQ(messages().messages()[0].text, "Project Saved.");

    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Boiler house 2"));
    // Tab leaves the edit, which takes the new name into the project and turns on the title's mark
    // before F2 saves.
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_TRUE(window->isWindowModified());
    QTest::keySequence(window.get(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(savedFile(copy).contains("Boiler house 2"));
    EXPECT_FALSE(window->isWindowModified());

    // F3 and Ctrl+Shift+S both ask the chooser for a name, so `asked` ends at 2. The target file
    // is removed before each key, so each check sees only what that key wrote.
    SaveAsAnswer saveAs;
    saveAs.answer = path(QStringLiteral("renamed.QORBEProj"));
    context().commands().setSaveFileNameChooser(&saveAs);
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}) {
        QFile::remove(saveAs.answer);
        QTest::keySequence(window.get(), key);
        EXPECT_TRUE(savedFile(saveAs.answer).contains("Boiler house 2"))
            << key.toString().toStdString();
    }
    EXPECT_EQ(saveAs.asked, 2);
    // The copy's bytes now differ from those it had when opened, so the Ctrl+S and F2 saves went
    // to the copy itself.
    EXPECT_NE(opened, savedFile(copy));
    // Set back to null before `saveAs`, a local object, goes out of scope.
    context().commands().setSaveFileNameChooser(nullptr);
}

TEST_F(EstimationKeyboardTest, UndoKeepsItsCaptionAndNamesTheCommandInItsToolTip) {
    openCopyOfFanExample();
    auto* undo = find<QPushButton>("btnEditUndo");
    // Records the size now, so the test can check that the longer tool tip leaves the button's
    // size unchanged.
    const QSize size = undo->size();
    auto* name = find<QLineEdit>("ProjectName");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral(" 2"));
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(undo->text(), "Undo");
    EXPECT_EQ(undo->toolTip(),
              "Undo Edit Project Name (" +
                  QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText) + ")");
    EXPECT_EQ(undo->size(), size);
    undo->setFocus();
    // Enter on the focused Undo button undoes the name edit. The project was just opened, so this
    // returns the document to unmodified.
    QTest::keyClick(undo, Qt::Key_Return);
    WaitForAnimatedClick();
    EXPECT_FALSE(context().document().isModified());
}

TEST_F(EstimationKeyboardTest, TheLastSystemsNameIsReplacedByTypingInANewProject) {
    openNewProject();
    click("Continue");
    click("Continue");
    ASSERT_EQ(currentPage(), 2);
    auto* systemName = find<QLineEdit>("SystemIndentification");
    systemName->setFocus();
    QTest::keyClicks(systemName, QStringLiteral("Supply fan"));
    // Closes the window with the typed system name still in the edit.
    window->closeWithoutVeto();

    // The next new project keeps the inputs, the name too; a click into the
    // name selects it, so typing replaces it.
    messages().setNextAnswer(TQlxMessageAnswer::No); // "Save active project?"
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    window->showForProject(true, false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    click("Continue");
    click("Continue");
    ASSERT_EQ(systemName->text(), "Supply fan");
    // The first click into the carried-over name selects all of it. qWait(0) runs the pending
    // events before the selection is read.
    QTest::mouseClick(systemName, Qt::LeftButton, {}, systemName->rect().center());
    QTest::qWait(0);
    EXPECT_EQ(systemName->selectedText(), "Supply fan");
    QTest::keyClicks(systemName, QStringLiteral("Return fan"));
    EXPECT_EQ(systemName->text(), "Return fan");

    // Only the first time: a later click places the cursor as usual.
    systemName->clearFocus();
    QTest::mouseClick(systemName, Qt::LeftButton, {}, systemName->rect().center());
    QTest::qWait(0);
    EXPECT_EQ(systemName->selectedText(), "");
}

} // namespace
