/*
 * Drives the main window through its named actions, menus and status-bar labels, then checks what
 * the fixture's recording seams were asked, what the panels and title show, and what reached the
 * settings file and the recovery folder. An action that opens a modal dialog does not return until
 * the dialog closes, so the dialog's answer is queued on a timer before the action is triggered. A
 * hand-off from a second copy is written through a separate SettingsStore on the same settings
 * file. Work that the window finishes later is awaited by polling with WaitFor, which keeps the
 * event loop running.
 */
#include "MainWindowFixture.h"
#include "UpdateTestSupport.h"
#include "settings/SettingsStore.h"
#include "settings_window/ProgramSetupDialog.h"
#include "shell_model/FileHandOff.h"
#include "shell_model/RecoveryCopy.h"
#include "shell_window/DesktopProgramSetup.h"
#include "update/UpdateSettings.h"
#include "version/ProgramVersion.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>

// The main window driven through its menus and panels, found by name, with
// every dialog of the desktop answered by the test.

namespace {

// Waits until `condition` holds, for at most `ms` milliseconds.
bool WaitFor(const std::function<bool()>& condition, int ms = 3000) {
    // Each round waits 20 ms while processing events, so timers and queued signals run; the
    // default 3000 ms allows about 150 rounds, and the last check after the loop still counts a
    // condition that came true during the final wait.
    for (int waited = 0; waited < ms && !condition(); waited += 20)
        QTest::qWait(20);
    return condition();
}

// What a second copy of the program writes, through its own store.
void RequestFromSecondCopy(const QString& settingsFile, const QString& fileName) {
    // A store of its own on the same file, so the request reaches the window only through the
    // settings file and not through this process's context.
    SettingsStore other(SettingsStore::openFile(settingsFile), false);
    FileHandOff(other).request(fileName);
}

// Clicks the button `name` of the modal dialog that opens next.
void ClickInNextDialog(const char* name) {
    // The 50 ms delay lets the caller's action open its modal dialog first; the lambda then runs
    // inside that dialog's own event loop. An ASSERT here returns only from the lambda.
    QTimer::singleShot(50, [name] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* button = dialog->findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    });
}

// calls() joins the recorded requests with " | ", so one EXPECT_EQ compares the whole sequence and
// a failure prints it as text.
class MainWindowTest : public MainWindowFixture {
protected:
    // What the estimation window was asked, in order.
    std::string calls() const { return estimation.calls.join(QStringLiteral(" | ")).toStdString(); }
};

TEST_F(MainWindowTest, TheMenusHoldEveryItemWithItsShortcutInItsPlace) {
    // The items as one line, so that a failure reads as text.
    const auto itemsOf = [this](const char* menu) {
        // A separator becomes "-" and a shortcut is appended in brackets, so the Program Setup
        // item reads "Program Setup [F5]".
        QStringList items;
        for (const QAction* item : find<QMenu>(menu)->actions()) {
            if (item->isSeparator())
                items << QStringLiteral("-");
            else
                items << item->text() +
                             (item->shortcut().isEmpty()
                                  ? QString()
                                  : QStringLiteral(" [%1]").arg(item->shortcut().toString()));
        }
        return items.join(QStringLiteral(" | ")).toStdString();
    };
    // The expected items are joined the same way, so both sides of each comparison are plain
    // strings.
    const auto line = [](const QStringList& items) {
        return items.join(QStringLiteral(" | ")).toStdString();
    };
    EXPECT_EQ(find<QMenu>("FileMenu")->title(), QStringLiteral("&File"));
    EXPECT_EQ(itemsOf("FileMenu"),
              line(QStringList{"New Project [Ctrl+N]", "Active Project [Ctrl+A]", "-",
                               "&Open Project [Ctrl+O]", "-", "Save Project As... [F3]",
                               "&Save Project [F2]", "-", "Close Project", "-",
                               "Program Setup [F5]", "-", "Report 1", "Report 2", "Report 3",
                               "Report 4", "-", "Exit Program [Alt+X]"}));
    EXPECT_EQ(find<QMenu>("ToolsMenu")->title(), QStringLiteral("&Tools"));
    EXPECT_EQ(itemsOf("ToolsMenu"), line(QStringList{"Calculator", "Formulas (English Units)",
                                                     "Formulas (Metric Units)"}));
    EXPECT_EQ(find<QMenu>("HelpMenu")->title(), QStringLiteral("&Help"));
    EXPECT_EQ(itemsOf("HelpMenu"),
              line(QStringList{"Contents and Index [F1]", "-", "Visit us on the Web",
                               "Check for Update", "-", "About"}));
    // The four recent-project items exist from the start but stay hidden while the list holds no
    // file.
    for (const char* name : {"HIS1", "HIS2", "HIS3", "HIS4"})
        EXPECT_FALSE(action(name)->isVisible()) << name;
    for (const char* name : {"NewProjectButton", "OpenProjectButton", "ActiveProjectButton"})
        EXPECT_NE(action(name), nullptr);
    // The estimator window is a child of the main window, found by object name like the menus.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("EnergyEstimator"))->windowTitle(),
              QStringLiteral("Energy Estimator"));
}

// Before any project the panels and caption show their empty texts, and the update notice is
// hidden because no update was found.
TEST_F(MainWindowTest, TheStatusBarAndCaptionShowTheOpenedProject) {
    show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Solvane for VFDs[*]"));
    EXPECT_EQ(panel("ProjectNamePanel"), QStringLiteral("Project Name: <No Name>"));
    EXPECT_EQ(panel("ProjectTypePanel"), QStringLiteral("Project Type: <Not Defined>"));
    EXPECT_EQ(panel("ActivityPanel"), QStringLiteral("Not Active"));
    EXPECT_FALSE(find<QLabel>("UpdatePanel")->isVisible());

    // The open dialog's answer is the example file itself; the request records the title, filter
    // and folder, and the folder is the documents folder made in the fixture's SetUp.
    dialogs.openAnswer = example("plant.QORBEProj");
    action("OpenProjectButton")->trigger();
    ASSERT_EQ(dialogs.requests.size(), 1U);
    EXPECT_EQ(dialogs.requests[0].title, QStringLiteral("Open Tessarine Solvane File"));
    EXPECT_EQ(dialogs.requests[0].filter, QStringLiteral("Energy Files (*.QORBEProj)"));
    EXPECT_EQ(dialogs.requests[0].folder, path(QStringLiteral("documents")));
    // The recorder writes the entry as its integer value, so "show 1" is how this open reaches the
    // estimation window.
    EXPECT_EQ(calls(), "show 1");

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Solvane for VFDs: plant.QORBEProj[*]"));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(panel("ProjectNamePanel"), QStringLiteral("Project Name: North plant energy study"));
    EXPECT_EQ(panel("ProjectTypePanel"), QStringLiteral("Project Type: Multi System Project"));
    EXPECT_EQ(panel("ActivityPanel"), QStringLiteral("Active"));
    // While a project is active the activity panel's style sheet names red.
    EXPECT_TRUE(find<QLabel>("ActivityPanel")->styleSheet().contains(QStringLiteral("red")));

    // An edit in the estimation window: the status bar follows the project
    // by itself, and so does the recovery copy.
    context().document().setCustomerText(&CustomerInfo::Project,
                                         QStringLiteral("Cooling towers of the north side!"));
    // The typed name ends in "!" and the panel shows it ending in "...", so the panel shortens the
    // name rather than copying it.
    EXPECT_EQ(panel("ProjectNamePanel"),
              QStringLiteral("Project Name: Cooling towers of the north side..."));
    EXPECT_TRUE(window->isWindowModified()); // "*" in the title
    // One edit leaves one recovery copy; the undo below makes the document unmodified again and
    // the copy is removed.
    EXPECT_EQ(FindRecoveryCopies(recoveryFolder()).size(), 1U);
    context().document().undoStack().undo();
    EXPECT_EQ(panel("ProjectNamePanel"), QStringLiteral("Project Name: North plant energy study"));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(FindRecoveryCopies(recoveryFolder()).empty());

    estimation.calls.clear();
    // Reopening the active project asks the estimation window with another entry value and marks
    // the editor as opened for an existing project.
    action("ActiveProject")->trigger();
    EXPECT_EQ(calls(), "show 2");
    EXPECT_TRUE(context().commands().editorOpenedForExisting());
    // Closing the project puts the activity panel and the caption back to their no-project texts.
    action("CloseProject")->trigger();
    EXPECT_EQ(panel("ActivityPanel"), QStringLiteral("Not Active"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Solvane for VFDs[*]"));
}

TEST_F(MainWindowTest, TheRecentProjectsShowEachExistingFileOnce) {
    show();
    const QString first = copyOfExample("fan.QORBEProj", QStringLiteral("first.QORBEProj"));
    const QString second = copyOfExample("fan.QORBEProj", QStringLiteral("second.QORBEProj"));
    dialogs.openAnswer = first;
    // The same file opened twice takes one place in the list.
    action("OpenProject")->trigger();
    action("OpenProject")->trigger();
    EXPECT_EQ(action("HIS1")->text(), first);
    EXPECT_TRUE(action("HIS1")->isVisible());
    EXPECT_FALSE(action("HIS2")->isVisible());
    // The stored list is read straight from the settings file under its own keys; here the stored
    // H2 holds the same path the menu shows as HIS1.
    EXPECT_EQ(rawSettings()->value("FHIS/H2").toString(), first);

    dialogs.openAnswer = second;
    action("OpenProject")->trigger();
    // The newly opened file moves to the top and the earlier one moves down.
    EXPECT_EQ(action("HIS1")->text(), second);
    EXPECT_EQ(action("HIS2")->text(), first);
    EXPECT_FALSE(action("HIS3")->isVisible()); // "first" once more

    // A recent item opens its file without moving it in the list.
    action("HIS2")->trigger();
    // Opening through a recent item loads the file, and the stored H1 is still the second file, so
    // the order is unchanged.
    EXPECT_EQ(context().document().fileName(), first);
    EXPECT_EQ(rawSettings()->value("FHIS/H1").toString(), second);

    // A deleted file disappears from the menu the next time it opens, and
    // stays in the list.
    QFile::remove(second);
    EXPECT_TRUE(action("HIS1")->isVisible());
    // Emitting aboutToShow stands in for opening the menu, which is when existence is checked
    // again; before it, HIS1 is still visible although the file is gone.
    emit find<QMenu>("FileMenu")->aboutToShow();
    EXPECT_FALSE(action("HIS1")->isVisible());
    EXPECT_TRUE(action("HIS2")->isVisible());
    EXPECT_EQ(rawSettings()->value("FHIS/H1").toString(), second);
}

// The save dialog is answered with a name without extension; the program adds ".QORBEProj", as the
// recent item and the replace question show.
TEST_F(MainWindowTest, SaveAsUsesItsDialogAndTheProgramAsksBeforeReplacing) {
    show();
    dialogs.openAnswer = copyOfExample("fan.QORBEProj", QStringLiteral("fan.QORBEProj"));
    action("OpenProject")->trigger();
    dialogs.requests.clear();
    dialogs.saveAnswer = path(QStringLiteral("copy"));
    action("SaveProjectAs")->trigger();
    ASSERT_EQ(dialogs.requests.size(), 1U);
    EXPECT_EQ(dialogs.requests[0].title, QStringLiteral("Save Tessarine Energy File"));
    EXPECT_EQ(dialogs.requests[0].filter, QStringLiteral("Tessarine Energy Files (*.QORBEProj)"));
    // The proposed name is the opened file's base name, "fan".
    EXPECT_EQ(dialogs.requests[0].proposedName, QStringLiteral("fan"));
    EXPECT_EQ(messages().messages().back().text, "Project Saved.");
    EXPECT_EQ(action("HIS1")->text(), path(QStringLiteral("copy.QORBEProj")));

    messages().clear();
    // The second Save As picks the same file, so the program asks before replacing; No stops the
    // save, and only that one question is recorded.
    messages().setNextAnswer(TQlxMessageAnswer::No);
    action("SaveProjectAs")->trigger();
    ASSERT_EQ(messages().messages().size(), 1U);
    EXPECT_EQ(messages().messages()[0].text, path(QStringLiteral("copy.QORBEProj")).toStdString() +
                                                 " already exists.\rDo you want to replace it?");
}

// Timeline: at 0 ms About opens modally, at 100 ms the second copy writes its request, and at 1300
// ms the request is still pending and no project is active, then the dialog is closed and the file
// opens.
TEST_F(MainWindowTest, AHandOffWaitsWhileADialogIsOpen) {
    show();
    const QString file = copyOfExample("fan.QORBEProj", QStringLiteral("handed.QORBEProj"));
    bool pendingDuringDialog = false;
    bool openedDuringDialog = true;
    QTimer::singleShot(0, [this] { action("About")->trigger(); }); // modal until closed
    QTimer::singleShot(100, [&] { RequestFromSecondCopy(settingsFile(), file); });
    QTimer::singleShot(1300, [&] {
        // The reader opens the settings file again so it sees what is on disk now.
        SettingsStore reader(SettingsStore::openFile(settingsFile()), true);
        pendingDuringDialog = FileHandOff(reader).isPending();
        openedDuringDialog = context().document().isActive();
        ASSERT_NE(QApplication::activeModalWidget(), nullptr);
        QApplication::activeModalWidget()->close();
    });
    // Up to 5000 ms, because the file opens only after the About dialog is closed at about 1300
    // ms.
    ASSERT_TRUE(WaitFor([&] { return context().document().fileName() == file; }, 5000));
    EXPECT_TRUE(pendingDuringDialog);
    EXPECT_FALSE(openedDuringDialog);
    EXPECT_FALSE(window->handOffInProgress());
    // Handed-off files do not enter the recent projects.
    EXPECT_FALSE(action("HIS1")->isVisible());
}

TEST_F(MainWindowTest, TheStartFileOpensOnTheFirstStartToo) {
    const QString file = copyOfExample("fan.QORBEProj", QStringLiteral("start.QORBEProj"));
    // createWindow replaces the fixture's window with one given a start file; the file opens only
    // after the window is shown, so the test polls for it.
    createWindow(file);
    show();
    ASSERT_TRUE(WaitFor([&] { return context().document().fileName() == file; }));
    // A handed-over file first has the estimation window store what is typed
    // there (the save prompt must see it), then closes it.
    EXPECT_EQ(calls(), "keep typed values | close | show 1");
    // The start also writes these program keys to the settings file.
    EXPECT_EQ(rawSettings()->value("PROGRAM/QORBSLV_32_1").toString(), QStringLiteral("0"));
    EXPECT_EQ(rawSettings()->value("PROGRAM/PROGRAMVERSION").toString(),
              QString::fromLatin1(ProgramVersion));
}

TEST_F(MainWindowTest, ANewProjectStartsFromTheApplicationSelection) {
    show();
    // "Active Project" without a project offers a new one.
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    // Queued before the trigger, because the Yes answer leads to the application selection dialog,
    // and the trigger returns only after it closes; "MultiStart" gives a choice with no
    // application, recorded as "new -1".
    ClickInNextDialog("MultiStart");
    action("ActiveProject")->trigger();
    EXPECT_EQ(messages().messages().front().text,
              "There is currently no project active. Start a new project by clicking on the "
              "\"New Project\" button.");
    EXPECT_EQ(messages().messages().front().buttons, TQlxMessageButtons::YesCancel);
    EXPECT_EQ(calls(), "new -1 | show 0");
    EXPECT_EQ(panel("ProjectTypePanel"), QStringLiteral("Project Type: Multi System Project"));

    estimation.calls.clear();
    // "SingleStart" gives application 0, recorded as "new 0".
    ClickInNextDialog("SingleStart");
    action("NewProject")->trigger();
    EXPECT_EQ(calls(), "new 0 | show 0");
    EXPECT_EQ(panel("ProjectTypePanel"), QStringLiteral("Project Type: Single System Project"));

    // Cancelled: the previous project is closed all the same.
    ClickInNextDialog("CancelButton");
    // Cancelling the selection leaves no active project, since the previous one was closed before
    // the dialog opened.
    action("NewProject")->trigger();
    EXPECT_EQ(panel("ActivityPanel"), QStringLiteral("Not Active"));
}

TEST_F(MainWindowTest, HelpLiteratureAndLinksGoToTheUsersPrograms) {
    show();
    // Help Contents opens its page only when the file exists; an empty file is enough.
    action("HelpContents")->trigger();
    EXPECT_TRUE(urls.opened.empty()); // no page: nothing happens
    QFile page(path(QStringLiteral("help/HLP_CONTENTS.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    action("HelpContents")->trigger();
    ASSERT_EQ(urls.opened.size(), 1U);
    EXPECT_EQ(urls.opened[0], QUrl::fromLocalFile(page.fileName()));

    // The literature folder does not exist yet, so the catalog reports the missing document and
    // opens nothing.
    action("LiteratureCatalog")->trigger();
    EXPECT_EQ(messages().messages().back().text, "Unable to locate document.");
    QDir().mkpath(path(QStringLiteral("literature")));
    QFile guide(path(QStringLiteral("literature/LX70 Pocket Guide.pdf")));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.close();
    action("LiteraturePocketGuide")->trigger();
    EXPECT_EQ(urls.opened.back(), QUrl::fromLocalFile(guide.fileName()));

    // Cancel to the e-mail question opens nothing: the opener still holds only the help page and
    // the guide.
    messages().setNextAnswer(TQlxMessageAnswer::Cancel);
    QMetaObject::invokeMethod(find<QLabel>("RequestInformation"), "linkActivated",
                              Q_ARG(QString, QStringLiteral("request")));
    EXPECT_EQ(messages().messages().back().text, "Click \"OK\" to request information via e-mail.");
    EXPECT_EQ(urls.opened.size(), 2U);
    messages().setNextAnswer(TQlxMessageAnswer::Ok);
    QMetaObject::invokeMethod(find<QLabel>("RequestInformation"), "linkActivated",
                              Q_ARG(QString, QStringLiteral("request")));
    EXPECT_EQ(urls.opened.back(), QUrl(QStringLiteral("mailto:sales@tessarine.example")));

    action("VisitWeb")->trigger();
    EXPECT_EQ(urls.opened.back(), QUrl(QStringLiteral("https://www.tessarine.example")));
    // Program Setup from the menu reaches the recording Program Setup with the Preferences page.
    action("ProgramSetup")->trigger();
    EXPECT_EQ(programSetup.shown, std::vector{ProgramSetupPage::Preferences});
}

// With programFound false the opener is still called, and each action then tells the user where to
// find what it could not show.
TEST_F(MainWindowTest, WithoutAProgramForTheAddressItSaysSoAndWhereToLook) {
    show();
    urls.programFound = false;
    for (const char* name : {"help/HLP_CONTENTS.htm", "literature/LX70 Pocket Guide.pdf"}) {
        // The parent folders and empty files are made so that each action gets as far as the URL
        // opener; each file is closed when its QFile leaves scope.
        QDir().mkpath(QFileInfo(path(QString::fromLatin1(name))).absolutePath());
        QFile file(path(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The messages name folders and files with native separators.
    const QString help = QDir::toNativeSeparators(path(QStringLiteral("help")));
    const QString guide =
        QDir::toNativeSeparators(path(QStringLiteral("literature/LX70 Pocket Guide.pdf")));
    const struct {
        std::function<void()> click;
        QString said;
    } cases[] = {
        {[&] { action("HelpContents")->trigger(); },
         "No program was found to show the help pages. They are in the folder " + help + "."},
        {[&] { action("LiteraturePocketGuide")->trigger(); },
         "No program was found to show " + guide + "."},
        {[&] { action("VisitWeb")->trigger(); },
         QStringLiteral("No program was found to show https://www.tessarine.example.")},
        {[&] {
             messages().setNextAnswer(TQlxMessageAnswer::Ok);
             QMetaObject::invokeMethod(find<QLabel>("RequestInformation"), "linkActivated",
                                       Q_ARG(QString, QStringLiteral("request")));
         },
         QStringLiteral("No mail program was found. Please send your request for information to "
                        "sales@tessarine.example.")},
    };
    // Each case must add exactly one opener call and end with an information message holding its
    // text.
    for (const auto& c : cases) {
        const std::size_t handedOver = urls.opened.size();
        c.click();
        EXPECT_EQ(urls.opened.size(), handedOver + 1) << c.said.toStdString();
        ASSERT_FALSE(messages().messages().empty());
        EXPECT_EQ(messages().messages().back().text, c.said.toStdString());
        EXPECT_EQ(messages().messages().back().kind, TQlxMessageKind::Information);
    }
}

TEST_F(MainWindowTest, ExitAsksForUnsavedChangesAndKeepsTheProjectFolder) {
    show();
    const QString file = copyOfExample("fan.QORBEProj", QStringLiteral("exit.QORBEProj"));
    dialogs.openAnswer = file;
    action("OpenProject")->trigger();
    // An edit makes the project unsaved, so leaving the program asks first.
    context().document().setCustomerText(&CustomerInfo::Contact, QStringLiteral("Changed"));

    messages().setNextAnswer(TQlxMessageAnswer::Cancel);
    // Cancel to "Save active project?" keeps the window shown and the project active.
    action("ExitProgram")->trigger();
    EXPECT_EQ(messages().messages().back().text, "Save active project?");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(context().document().isActive());

    // An installed update closes the program the same way.
    messages().setNextAnswer(TQlxMessageAnswer::Cancel);
    // An installed update's restart takes the same exit path but is handled later, so the test
    // polls for the second question.
    emit update->restartRequested();
    ASSERT_TRUE(WaitFor([&] { return messages().messages().size() == 2; }));
    EXPECT_TRUE(window->isVisible());

    // No leaves without saving: the window hides, the project folder is kept in the settings file,
    // and no recovery copy remains.
    messages().setNextAnswer(TQlxMessageAnswer::No);
    emit update->restartRequested();
    ASSERT_TRUE(WaitFor([&] { return !window->isVisible(); }));
    EXPECT_EQ(rawSettings()->value("PROGRAM/PROJECTPATH").toString(), path(QString()));
    // Nothing is left to recover.
    EXPECT_TRUE(FindRecoveryCopies(recoveryFolder()).empty());
}

TEST_F(MainWindowTest, TheUpdateCheckRunsAfterTheFirstShowAndFollowsTheSettings) {
    // No update address: the start-up check says nothing and shows nothing.
    show();
    // The 100 ms wait gives the start-up check time to act; without an update address it stays
    // uninitialized and shows nothing.
    QTest::qWait(100);
    EXPECT_TRUE(messages().messages().empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(find<QLabel>("UpdatePanel")->isVisible());
    EXPECT_FALSE(update->model().isInitialized());

    // Settings reloaded (a project closed): the update check reads its own too.
    LoopbackHttpServer server;
    // A local HTTP server publishes a newer version; its address and the first-start key are
    // written to the store, and closing the project reloads the settings, which initializes the
    // update model.
    const QUrl address = Publish(server, QStringLiteral("1.2.0.0"), {},
                                 {{QStringLiteral("bin/solvane"), "new program", true}});
    context().store().writeText(UpdateKeys::kInfoFileUrl, address.toString());
    context().store().writeText(UpdateKeys::kFirstTimeStartId, AutoUpdate::kStartKey);
    action("CloseProject")->trigger();
    EXPECT_TRUE(update->model().isInitialized());

    // The next start finds the newer version in the background.
    createWindow();
    show();
    EXPECT_FALSE(find<QLabel>("UpdatePanel")->isVisible()); // the start did not wait
    ASSERT_TRUE(WaitFor([&] { return find<QLabel>("UpdatePanel")->isVisible(); }));
    EXPECT_EQ(panel("UpdatePanel"), QStringLiteral("Update Available"));
    EXPECT_EQ(find<QLabel>("UpdatePanel")->toolTip(),
              QStringLiteral("Click here to update software"));

    // A click on the notice, and Help's "Check for Update", open the update dialog.
    QStringList opened;
    // Each call queues one close of the next modal dialog and records its object name, so it is
    // queued before every click that opens a dialog.
    const auto closeNextDialog = [&opened] {
        QTimer::singleShot(50, [&opened] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            opened << dialog->objectName();
            dialog->close();
        });
    };
    closeNextDialog();
    QTest::mouseClick(find<QLabel>("UpdatePanel"), Qt::LeftButton);
    closeNextDialog();
    action("CheckForUpdate")->trigger();
    EXPECT_EQ(opened, (QStringList{"UpdateAvailableDialog", "UpdateAvailableDialog"}));
    EXPECT_TRUE(messages().messages().empty());
}

// The desktop's Program Setup over the main window opens the dialog on the
// page asked for, with the update's box, for as long as the update lives.
TEST_F(MainWindowTest, ProgramSetupOpensTheDialogOnItsPageWithTheUpdatesBox) {
    show();
    // The desktop's Program Setup makes its dialog as a child of the main window; showPage runs it
    // modally, so the checks are queued on the dialog and run inside its loop before it is
    // rejected.
    DesktopProgramSetup programSetupDialog(context().setup(), messages(), window.get());
    auto* dialog = window->findChild<ProgramSetupDialog*>();
    ASSERT_NE(dialog, nullptr);
    QTimer::singleShot(0, dialog, [dialog] {
        EXPECT_EQ(dialog->currentPage(), ProgramSetupPage::CarbonFootprint);
        EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("L50"))->isHidden());
        dialog->reject();
    });
    programSetupDialog.showPage(ProgramSetupPage::CarbonFootprint);
    // The update's box is offered while the window's update object lives; destroyWindow resets it,
    // and the offer goes with it.
    EXPECT_TRUE(context().setup().offersUpdateCheck());
    destroyWindow();
    EXPECT_FALSE(context().setup().offersUpdateCheck());
}

TEST_F(MainWindowTest, TheEditMenuUndoesAndRedoesWhileAProjectIsActive) {
    show();
    QAction* edit = find<QMenu>("EditMenu")->menuAction();
    // The Edit menu is hidden without a project and appears once a project opens through the
    // program's commands.
    EXPECT_FALSE(edit->isVisible());
    ASSERT_TRUE(context().commands().openProject(example("plant.QORBEProj"), false));
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("&Edit"));
    EXPECT_FALSE(action("EditUndo")->isEnabled());

    // A reorder gives the undo item its name; undoing restores the stored order and leaves the
    // document unmodified, and redo brings the reorder back.
    context().document().reorderSystems({2, 1, 3, 4, 5});
    EXPECT_EQ(action("EditUndo")->text(), QStringLiteral("Undo Reorder Systems"));
    EXPECT_EQ(action("EditUndo")->shortcut(), QKeySequence(QKeySequence::Undo));
    action("EditUndo")->trigger();
    EXPECT_EQ(context().document().systemOrder(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(context().document().isModified());
    EXPECT_EQ(action("EditRedo")->text(), QStringLiteral("Redo Reorder Systems"));
    action("EditRedo")->trigger();
    EXPECT_EQ(context().document().systemOrder(), (std::vector<int>{2, 1, 3, 4, 5}));

    // Closing after the redo asks to save; No closes without saving, and the Edit menu hides
    // again.
    messages().setNextAnswer(TQlxMessageAnswer::No); // "Save active project?"
    action("CloseProject")->trigger();
    EXPECT_FALSE(edit->isVisible());
}

} // namespace
