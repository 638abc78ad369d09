/*
 * Drives UpdateDialog through its buttons, check boxes, lists and line edits by object name, as a
 * user would, against the fixture's local server. It checks pages, texts, stored settings and
 * installed files. The fixture supplies the model, server, message sink, settings store, secret
 * store and restart record that the tests read back. The last two tests exercise AutoUpdate
 * itself; its start-up check shows the notice modally, so clicks are queued on a zero-delay timer
 * to run once that modal loop processes events.
 */
#include "update_window/UpdateDialog.h"

#include "AutoUpdateFixture.h"
#include "update_window/AutoUpdate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>

// The window over the model, driven through its controls as a user would,
// against a real server on 127.0.0.1.

namespace {

class UpdateDialogTest : public AutoUpdateFixture {
protected:
    // Waits until the window is on screen, so later clicks and visibility checks see a shown
    // dialog.
    void open() {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    template <typename Control> Control* control(const char* name) {
        // Looks a control up by object name anywhere in the dialog, and records a failure naming
        // it when it is absent.
        auto* found = dialog.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* name) {
        QPushButton* button = control<QPushButton>(name);
        // Fails the test rather than click a button a user could not reach. A fatal assertion here
        // only leaves this helper, so the test itself carries on.
        ASSERT_TRUE(button->isVisible()) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }
    QString currentPage() {
        return control<QStackedWidget>("pageControl")->currentWidget()->objectName();
    }

    UpdateDialog dialog{model};
};

TEST_F(UpdateDialogTest, HasEightPagesAndEveryControlCarriesItsNameAndCaption) {
    auto* pages = control<QStackedWidget>("pageControl");
    // The eight pages must sit in this order; the screenshot names use each page's index.
    ASSERT_EQ(pages->count(), 8);
    const QStringList names = {"notificationPage", "checkPage", "updateAvailablePage",
                               "whatsNewPage",     "filesPage", "downloadPage",
                               "completedPage",    "proxyPage"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pages->widget(i)->objectName(), names[i]);
    EXPECT_EQ(dialog.windowTitle(), "Automatic Update");
    EXPECT_EQ(control<QRadioButton>("R1")->text(),
              "Yes, I would like to enable the automatic update notification (recommended).");
    EXPECT_EQ(control<QRadioButton>("R2")->text(),
              "No, I would like to check for updates manually (See info below).");
    EXPECT_EQ(control<QPushButton>("abortUpdateButton")->text(), "&Abort Update");
    EXPECT_EQ(control<QLineEdit>("proxyPasswordEdit")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(control<QLineEdit>("proxyPortEdit")->maxLength(), 5);
    EXPECT_EQ(control<QLineEdit>("proxyAddressEdit")->maxLength(), 60);

    QStringList seen;
    // Every button, line edit, list, plain-text edit and progress bar, apart from Qt's own "qt_"
    // children, needs an object name and an accessible name without the & mnemonic marker. No
    // other control may share its name, and at least 28 such controls are expected.
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        const bool isControl =
            qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
            qobject_cast<QListWidget*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
            qobject_cast<QProgressBar*>(widget);
        if (!isControl || widget->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        EXPECT_FALSE(widget->objectName().isEmpty()) << widget->metaObject()->className();
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        EXPECT_FALSE(widget->accessibleName().contains(u'&')) << widget->objectName().toStdString();
        EXPECT_FALSE(seen.contains(widget->objectName())) << widget->objectName().toStdString();
        seen.append(widget->objectName());
    }
    EXPECT_GE(seen.size(), 28);
}

TEST_F(UpdateDialogTest, CheckNowOnTheSameVersionSaysThereIsNoUpdate) {
    noticeClosedBefore();
    start(Publish(server, QStringLiteral("1.1.0.0"), {}, {{QStringLiteral("a"), "a"}}));
    model.prepareUpdateDialog();
    open();
    EXPECT_EQ(currentPage(), "checkPage");
    EXPECT_EQ(dialog.windowTitle(), "Check for Update");
    EXPECT_TRUE(control<QCheckBox>("checkStartupBox")->isChecked());
    click("checkNowButton");
    // While the check runs, the status text changes and Check Now is disabled.
    EXPECT_EQ(control<QLabel>("statusLabel")->text(), "Checking for updates...");
    EXPECT_FALSE(control<QPushButton>("checkNowButton")->isEnabled());
    // The result comes as a message, and the window stays open afterwards.
    ASSERT_TRUE(WaitFor([&] { return !messages.messages().empty(); }));
    EXPECT_EQ(messages.messages()[0].text,
              "No update available, you are currently using the most recent version of this "
              "software.");
    EXPECT_EQ(control<QLabel>("statusLabel")->text(),
              "Updates might be available for this software.");
    EXPECT_TRUE(dialog.isVisible());

    // The start-up box stores the flag at once.
    control<QCheckBox>("checkStartupBox")->click();
    // Clicking unchecks the box, and "0" is stored right away, without any accept button.
    EXPECT_EQ(storedText(UpdateKeys::kUpdateNotification), "0");
}

TEST_F(UpdateDialogTest, TheVersionsTheStepsAndUncheckingEveryFileDisablingNext) {
    noticeClosedBefore();
    start(Publish(server, QStringLiteral("1.2.0.0"), QStringLiteral("Faster reports."),
                  {{QStringLiteral("bin/solvane"), "new program", true},
                   {QStringLiteral("share/readme.txt"), "new readme"}}));
    model.prepareUpdateDialog();
    open();
    click("checkNowButton");
    ASSERT_TRUE(WaitFor([&] { return currentPage() == "updateAvailablePage"; }));
    EXPECT_EQ(control<QLabel>("updateAvailableTitle")->text(), "Updates are available!");
    EXPECT_TRUE(control<QLabel>("updateAvailableTitle")->isVisible());
    EXPECT_EQ(control<QLabel>("versionsText")->text(),
              "Installed version: 1.1.0.0\nOffered version: 1.2.0.0");
    // The steps the update goes through, each of them one that comes.
    QStringList steps;
    // Step labels are found by shape: exactly two characters ending in a colon, such as "1:".
    // There must be four of them, in order.
    for (const QLabel* label : control<QWidget>("updateAvailablePage")->findChildren<QLabel*>())
        if (label->text().endsWith(u':') && label->text().size() == 2)
            steps << label->text();
    EXPECT_EQ(steps, QStringList({"1:", "2:", "3:", "4:"}));
    click("updateNowButton");
    ASSERT_TRUE(WaitFor([&] { return currentPage() == "whatsNewPage"; }));
    EXPECT_EQ(control<QPlainTextEdit>("whatsNewText")->toPlainText(), "Faster reports.");
    click("whatsNewNextButton");
    ASSERT_EQ(currentPage(), "filesPage");

    auto* list = control<QListWidget>("fileList");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "bin/solvane");
    QPushButton* next = control<QPushButton>("filesNextButton");
    // Each item starts checked. Next stays enabled while any item is checked and turns off only
    // once both are cleared.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(list->item(i)->checkState(), Qt::Checked);
        EXPECT_TRUE(next->isEnabled());
        list->item(i)->setCheckState(Qt::Unchecked);
    }
    EXPECT_FALSE(next->isEnabled());
    // Rechecking only the readme means just one file is installed. The readme is replaced, the
    // program keeps its old content, and a restart is still scheduled.
    list->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(next->isEnabled());
    click("filesNextButton");
    EXPECT_EQ(control<QLabel>("fileCountLabel")->text(), "Number of files: 1");
    ASSERT_TRUE(WaitFor([&] { return currentPage() == "completedPage"; }));
    click("restartNowButton");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ReadFile(installRoot() + QStringLiteral("/share/readme.txt")), "new readme");
    EXPECT_EQ(ReadFile(program()), "old program");
    EXPECT_TRUE(restart.isScheduled());
}

TEST_F(UpdateDialogTest, ClosingTheWindowMidDownloadCancelsItAndLeavesNoPartialFile) {
    noticeClosedBefore();
    serveStalledProgram();
    start(server.url(kDescriptionPath));
    model.prepareUpdateDialog();
    open();
    click("checkNowButton");
    ASSERT_TRUE(WaitFor([&] { return currentPage() == "updateAvailablePage"; }));
    click("updateNowButton");
    ASSERT_TRUE(WaitFor([&] { return currentPage() == "filesPage"; }));
    click("filesNextButton");
    // Progress holding at 50, with one file under temp, shows the download is in flight when the
    // window is closed.
    ASSERT_TRUE(WaitFor([&] { return control<QProgressBar>("progressBar")->value() == 50; }));
    EXPECT_EQ(control<QLabel>("activeFileLabel")->text(), "Active file: Downloading solvane");
    ASSERT_EQ(FilesUnder(temp()).size(), 1);

    // Closing must cancel at once, so the temp folder is empty right after. Waiting 200 ms then
    // shows that no late message arrives and the program is untouched.
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(QDir(temp()).isEmpty());
    QTest::qWait(200);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(ReadFile(program()), "old program");
}

TEST_F(UpdateDialogTest, ProxyPageWritesTheSettingsAndThePasswordToTheKeychain) {
    noticeClosedBefore();
    start(server.url(kDescriptionPath));
    model.prepareUpdateDialog();
    open();
    click("checkProxyButton");
    ASSERT_EQ(currentPage(), "proxyPage");
    control<QCheckBox>("useProxyBox")->click();
    const std::pair<const char*, const char*> typed[] = {{"proxyAddressEdit", "10.1.2.3"},
                                                         {"proxyPortEdit", "3128"},
                                                         {"proxyUserNameEdit", "alice"},
                                                         {"proxyPasswordEdit", "s3cret-pw"}};
    for (const auto& [name, text] : typed) {
        QLineEdit* edit = control<QLineEdit>(name);
        edit->setFocus();
        // Ctrl+A selects whatever the edit holds, so the typed text replaces it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    click("acceptButton");
    EXPECT_EQ(currentPage(), "checkPage");
    EXPECT_EQ(storedText(UpdateKeys::kProxyUse), "1");
    EXPECT_EQ(storedText(UpdateKeys::kProxyAddress), "10.1.2.3");
    EXPECT_EQ(storedText(UpdateKeys::kProxyPort), "3128");
    EXPECT_EQ(storedText(UpdateKeys::kProxyUserName), "alice");
    // The password must reach the secret store and never the settings file.
    EXPECT_FALSE(settingsFileContent().contains("s3cret-pw"));
    EXPECT_EQ(secrets.secrets.value(UpdateKeys::kProxyPassword), "s3cret-pw");

    // A port that is not a number stays on the page.
    click("checkProxyButton");
    QLineEdit* port = control<QLineEdit>("proxyPortEdit");
    port->setFocus();
    QTest::keyClick(port, Qt::Key_A, Qt::ControlModifier);
    // A port containing a letter is refused with one message. The page stays open and the stored
    // port keeps 3128.
    QTest::keyClicks(port, QStringLiteral("31x8"));
    click("acceptButton");
    EXPECT_EQ(currentPage(), "proxyPage");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(storedText(UpdateKeys::kProxyPort), "3128");
}

// The program's object, with the notice shown modally during the start-up check.
using AutoUpdateTest = AutoUpdateFixture;

TEST_F(AutoUpdateTest, FirstStartR2ThenCloseWritesTheChoiceAndNoRequestIsMade) {
    store.writeText(UpdateKeys::kInfoFileUrl, server.url(kDescriptionPath).toString());
    server.serve(kDescriptionPath, DescriptionOf(QStringLiteral("9.0"), {}, {}));
    AutoUpdate update(store, messages, QStringLiteral("1.1.0.0"), nullptr);
    update.initialize();
    // Queued before startUpCheck, which shows the notice modally. The lambda runs inside that
    // modal loop, picks R2 (manual checks) and closes the dialog.
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_EQ(shown, &update.dialog());
        EXPECT_EQ(shown->findChild<QStackedWidget*>()->currentWidget()->objectName(),
                  "notificationPage");
        shown->findChild<QRadioButton*>(QStringLiteral("R2"))->click();
        shown->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
    });
    update.startUpCheck();
    EXPECT_FALSE(update.dialog().isVisible());
    // Choosing R2 turns start-up checking off, stores "0" and records the first-start marker.
    // After 300 ms the server has still seen no request.
    EXPECT_FALSE(update.checkOnStartUp());
    EXPECT_EQ(storedText(UpdateKeys::kUpdateNotification), "0");
    EXPECT_EQ(storedText(UpdateKeys::kFirstTimeStartId), "QORBSLV_32_1");
    QTest::qWait(300);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(update.isUpdateAvailable());
}

TEST_F(AutoUpdateTest, TheProgramsObjectAnnouncesAnUpdateFoundAtStartUp) {
    noticeClosedBefore();
    store.writeText(UpdateKeys::kInfoFileUrl, server.url(kDescriptionPath).toString());
    server.serve(kDescriptionPath, DescriptionOf(QStringLiteral("9.0"), {},
                                                 {{QStringLiteral("bin/solvane"), "new"}}));
    AutoUpdate update(store, messages, QStringLiteral("1.1.0.0"), nullptr);
    update.initialize();
    // Counts updateAvailableChanged, so the test waits for exactly one announcement.
    QSignalSpy available(&update, &AutoUpdate::updateAvailableChanged);
    update.startUpCheck();
    ASSERT_TRUE(WaitFor([&] { return available.count() == 1; }));
    EXPECT_TRUE(update.isUpdateAvailable());

    // Queued before showUpdateDialog, so it runs once events are processed with the dialog up. It
    // checks the dialog opens on the update-available page, then closes it.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(update.dialog().windowTitle(), "Check for Update");
        EXPECT_EQ(update.dialog().findChild<QStackedWidget*>()->currentWidget()->objectName(),
                  "updateAvailablePage");
        update.dialog().close();
    });
    update.showUpdateDialog();
    // The update was announced through the signal and the page, not as a message.
    EXPECT_TRUE(messages.messages().empty());
}

} // namespace
