/*
 * Drives the update model through its dialog pages and actions against a loopback HTTP server. It
 * covers the first-start notice, the silent start-up check, Check Now against newer, equal, older
 * and file-less versions, server failures, the file list, a download that replaces a per-user
 * install and schedules a restart, refused downloads, installs the model must leave alone,
 * cancelled downloads, and the proxy page with its keychain. Each test publishes a description on
 * the fixture's server, starts the model with it, calls perform with actions and uses WaitFor to
 * wait for the network answers, then reads messages from the recording service and settings from
 * the file.
 */
#include "AutoUpdateFixture.h"

#include <QFileInfo>
#include <filesystem>

// The update dialog's operations against a real server on 127.0.0.1, with the
// settings in a file, a per-user install in a home folder of the test's own
// and the downloads in a temporary folder the test looks into.

namespace {

// Version 1.2 replaces the two files the fixture installs and adds share/added.txt; bin/solvane
// alone is flagged true, and the good-update test expects it to be executable afterwards.
const QList<PublishedFile> kNewFiles = {
    {QStringLiteral("bin/solvane"), "new program", true},
    {QStringLiteral("share/readme.txt"), "new readme"},
    {QStringLiteral("share/added.txt"), "added in 1.2"},
};

using AutoUpdateModelTest = AutoUpdateFixture;

TEST_F(AutoUpdateModelTest, FirstStartNoticeClosedWithR2TurnsTheStartUpCheckOffForGood) {
    const QUrl url = Publish(server, QStringLiteral("1.2.0.0"), {}, kNewFiles);
    start(url);
    ASSERT_TRUE(model.isInitialized());
    ASSERT_TRUE(model.isFirstStart());
    int notices = 0;
    // The notice is requested as a signal while checkAtStartUp runs, and the handler plays the
    // user. It opens the dialog, which shows the Notification page, calls setR1(false), after
    // which startupCheckBox reads false, and closes the notice.
    QObject::connect(&model, &AutoUpdateModel::firstStartNoticeRequested, &model, [&] {
        ++notices;
        model.prepareUpdateDialog();
        EXPECT_EQ(model.page(), UpdatePage::Notification);
        EXPECT_TRUE(model.R1());
        model.setR1(false); // R2
        EXPECT_FALSE(model.startupCheckBox());
        model.perform(UpdateAction::CloseNotice);
    });

    // Turned off by the notice, the check returns false, and the notice was requested exactly
    // once.
    EXPECT_FALSE(model.checkAtStartUp(false));
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(model.isStartUpCheckEnabled());
    EXPECT_EQ(storedText(UpdateKeys::kUpdateNotification), "0");
    // The stored first-start id equals the startKey from startValues; that match is what ends the
    // first start at the next start.
    EXPECT_EQ(storedText(UpdateKeys::kFirstTimeStartId), "QORBSLV_32_1");

    // The next start: no notice, and not a word to the server.
    start(url);
    EXPECT_FALSE(model.checkAtStartUp(false));
    EXPECT_EQ(notices, 1);
    // The short wait gives a request sent late the chance to reach the server before the request
    // list is read.
    QTest::qWait(300);
    EXPECT_TRUE(server.requests().empty());
    // "Check for Update" still opens on the check page.
    model.prepareUpdateDialog();
    // The start-up check is off, but the dialog still works and opens on the Check page.
    EXPECT_EQ(model.page(), UpdatePage::Check);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(AutoUpdateModelTest, FirstStartNoticeClosedWithoutCloseComesBackAtTheNextStart) {
    const QUrl url = Publish(server, QStringLiteral("1.1.0.0"), {}, kNewFiles);
    start(url);
    int notices = 0;
    // Closing the window is not the close action. Nothing stores the first-start id, so the next
    // start is a first start again and the notice comes back.
    QObject::connect(&model, &AutoUpdateModel::firstStartNoticeRequested, &model, [&] {
        ++notices;
        model.prepareUpdateDialog();
        model.windowClosed();
    });
    // The stored start-up flag stays "1", so the check runs and returns true.
    EXPECT_TRUE(model.checkAtStartUp(false)); // the check is on by default
    EXPECT_EQ(storedText(UpdateKeys::kFirstTimeStartId), "");
    EXPECT_EQ(storedText(UpdateKeys::kUpdateNotification), "1");

    start(url);
    EXPECT_TRUE(model.isFirstStart());
    model.checkAtStartUp(false);
    EXPECT_EQ(notices, 2);
}

TEST_F(AutoUpdateModelTest, StartUpCheckRunsInTheBackgroundAndFindsANewerVersion) {
    noticeClosedBefore();
    start(Publish(server, QStringLiteral("1.2.0.0"), {}, kNewFiles));
    QSignalSpy available(&model, &AutoUpdateModel::updateAvailableChanged);

    // checkAtStartUp returns true at once; the answer arrives later, through the event loop that
    // WaitFor runs.
    EXPECT_TRUE(model.checkAtStartUp(false));
    // Start-up goes on at once; the answer comes later.
    EXPECT_FALSE(model.isUpdateAvailable());
    ASSERT_TRUE(WaitFor([&] { return model.isUpdateAvailable(); }));
    ASSERT_EQ(available.count(), 1);
    EXPECT_TRUE(available.at(0).at(0).toBool());
    // The description is read once, and the silent check shows no message.
    EXPECT_EQ(server.requestCount(kDescriptionPath), 1);
    EXPECT_TRUE(messages.messages().empty());

    // The found update is remembered: the dialog opens on it.
    model.prepareUpdateDialog(QStringLiteral("Solvane"));
    // The caption is the name given to prepareUpdateDialog followed by " - Check for Update";
    // called without a name, as in CheckNowTest, it is "Check for Update" alone.
    EXPECT_EQ(model.page(), UpdatePage::UpdateAvailable);
    EXPECT_EQ(model.windowCaption(), "Solvane - Check for Update");
}

// name becomes the test's suffix, withFiles decides whether the description lists kNewFiles, and
// available is what the check must report against the running 1.1.0.0.
struct CheckCase {
    const char* name;
    const char* version;
    bool withFiles;
    bool available;
};

class CheckNowTest : public AutoUpdateFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckNowTest, ShowsTheUpdateOrSaysThereIsNone) {
    const CheckCase& check = GetParam();
    noticeClosedBefore();
    start(Publish(server, QString::fromLatin1(check.version), {},
                  check.withFiles ? kNewFiles : QList<PublishedFile>{}));
    model.prepareUpdateDialog();
    ASSERT_EQ(model.page(), UpdatePage::Check);
    EXPECT_EQ(model.statusText(), "Updates might be available for this software.");
    EXPECT_EQ(model.windowCaption(), "Check for Update");

    model.perform(UpdateAction::CheckNow);
    EXPECT_EQ(model.statusText(), "Checking for updates...");
    EXPECT_FALSE(model.isEnabled(UpdateAction::CheckNow));
    // CheckNow is greyed while the check runs and enabled again when it ends, which is when the
    // result can be read.
    ASSERT_TRUE(WaitFor([&] { return model.isEnabled(UpdateAction::CheckNow); }));

    EXPECT_EQ(model.isUpdateAvailable(), check.available);
    if (check.available) {
        EXPECT_EQ(model.page(), UpdatePage::UpdateAvailable);
        EXPECT_EQ(model.statusText(), "Update Available");
        EXPECT_TRUE(messages.messages().empty());
    } else {
        // Finding no update keeps the Check page and reports it with one information message.
        EXPECT_EQ(model.page(), UpdatePage::Check);
        EXPECT_EQ(model.statusText(), "Updates might be available for this software.");
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].kind, TQlxMessageKind::Information);
        EXPECT_EQ(messages.messages()[0].text,
                  "No update available, you are currently using the most recent version of "
                  "this software.");
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, CheckNowTest,
                         ::testing::Values(CheckCase{"Newer", "1.2.0.0", true, true},
                                           CheckCase{"NewerInShortForm", "1.2", true, true},
                                           CheckCase{"Same", "1.1.0.0", true, false},
                                           CheckCase{"SameInShortForm", "1.1", true, false},
                                           CheckCase{"Older", "1.0.9.9", true, false},
                                           CheckCase{"NewerWithoutFiles", "1.2.0.0", false, false}),
                         [](const auto& info) { return info.param.name; });

// prepare sets the server up to fail, message is the error expected after "Update aborted : ", and
// adviceStart is the opening of the advice after a blank line.
struct ServerFailure {
    const char* name;
    std::function<void(LoopbackHttpServer&)> prepare;
    const char* message;
    const char* adviceStart; // what the user can do, which differs by failure
};

class ServerFailureTest : public AutoUpdateFixture,
                          public ::testing::WithParamInterface<ServerFailure> {};

TEST_P(ServerFailureTest, SaysNothingAtStartUpAndAbortsOnCheckNow) {
    // The server is prepared before start, so the start-up check already meets the failure.
    GetParam().prepare(server);
    noticeClosedBefore();
    start(server.url(kDescriptionPath));
    QSignalSpy finished(&model, &AutoUpdateModel::checkFinished);
    ASSERT_TRUE(model.checkAtStartUp(false));
    // The failed start-up check ends with checkFinished(false), no update and not a single
    // message.
    ASSERT_TRUE(WaitFor([&] { return finished.count() == 1; }));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_FALSE(model.isUpdateAvailable());
    EXPECT_TRUE(messages.messages().empty());

    QSignalSpy closed(&model, &AutoUpdateModel::closeRequested);
    model.prepareUpdateDialog();
    model.perform(UpdateAction::CheckNow);
    // The same failure on Check Now shows one error and requests the dialog's close; the status
    // goes back to idle and CheckNow is enabled again.
    ASSERT_TRUE(WaitFor([&] { return !messages.messages().empty(); }));
    const RecordingMessageService::Message& shown = messages.messages()[0];
    EXPECT_EQ(shown.kind, TQlxMessageKind::Error);
    // rfind from position 0 matches only at the start of the text, so this checks a prefix, and
    // the advice may go on after it.
    EXPECT_EQ(shown.text.rfind(std::string("Update aborted : ") + GetParam().message + "\n\n" +
                                   GetParam().adviceStart,
                               0),
              0u)
        << shown.text;
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(model.statusText(), "Updates might be available for this software.");
    EXPECT_TRUE(model.isEnabled(UpdateAction::CheckNow));
}

// Answering 500 to everything, serving nothing at the description path, and serving HTML in place
// of a description each lead to their own error number and advice.
INSTANTIATE_TEST_SUITE_P(
    Failures, ServerFailureTest,
    ::testing::Values(
        ServerFailure{"ServerError", [](LoopbackHttpServer& s) { s.answerEverythingWith(500); },
                      "Access Error #1", "Please check your connection or retry at a later time."},
        ServerFailure{"NoDescription", [](LoopbackHttpServer&) {}, "Update Not Found Error #2",
                      "The update server does not offer this update."},
        ServerFailure{"NotADescription",
                      [](LoopbackHttpServer& s) { s.serve(kDescriptionPath, "<html></html>"); },
                      "Incorrect Source Error #10",
                      "The update address is not one the program may use"}),
    [](const auto& info) { return info.param.name; });

TEST_F(AutoUpdateModelTest, WithoutAnUpdateAddressStartUpIsSilentAndCheckNowSaysSo) {
    // An empty address leaves the model uninitialized: even on a first start there is no notice
    // and no request.
    start(QUrl());
    QObject::connect(&model, &AutoUpdateModel::firstStartNoticeRequested, &model,
                     [] { ADD_FAILURE() << "a notice for an update that is not set up"; });
    EXPECT_FALSE(model.isInitialized());
    EXPECT_FALSE(model.checkAtStartUp(false));
    EXPECT_TRUE(messages.messages().empty());

    // Written before the second start, so that start is not a first start.
    noticeClosedBefore();
    start(QUrl());
    model.prepareUpdateDialog();
    model.perform(UpdateAction::CheckNow);
    // Checked straight after perform: without an address there is nothing to wait for, and the
    // error names the settings key to set.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, TQlxMessageKind::Error);
    EXPECT_EQ(messages.messages()[0].text,
              "Automatic Update Not Initialized!\n\nNo update address is set up "
              "(AutomaticUpdate/Server/InfoFileUrl in the settings).");
    EXPECT_EQ(model.statusText(), "Updates might be available for this software.");
}

TEST_F(AutoUpdateModelTest, StartUpCheckBoxesStoreTheFlagAtOnce) {
    start(server.url(kDescriptionPath));
    // Each tick is written to the settings file at once; storedText syncs the store and reads the
    // file, with no accept step.
    model.setStartupCheckBox(false);
    EXPECT_EQ(storedText(UpdateKeys::kUpdateNotification), "0");
    EXPECT_FALSE(model.R1());
    model.setStartupCheckBox(true);
    EXPECT_EQ(storedText(UpdateKeys::kUpdateNotification), "1");
    EXPECT_TRUE(model.R1());
}

TEST_F(AutoUpdateModelTest, WhatsNewThenTheFilesAllCheckedAndNoFileNoNext) {
    noticeClosedBefore();
    // The description carries a what's-new text, so UpdateNow leads to the WhatsNew page before
    // the files.
    start(Publish(server, QStringLiteral("1.2.0.0"), QStringLiteral("Faster reports."), kNewFiles));
    model.prepareUpdateDialog();
    model.perform(UpdateAction::CheckNow);
    ASSERT_TRUE(WaitFor([&] { return model.page() == UpdatePage::UpdateAvailable; }));
    model.perform(UpdateAction::UpdateNow);
    // Cancel is off from UpdateNow until the next page shows, while the description is read a
    // second time.
    EXPECT_FALSE(model.isEnabled(UpdateAction::Cancel)); // while the update gets ready
    ASSERT_TRUE(WaitFor([&] { return model.page() == UpdatePage::WhatsNew; }));
    EXPECT_EQ(model.whatsNewText(), "Faster reports.");
    EXPECT_EQ(server.requestCount(kDescriptionPath), 2); // read again for the update
    model.perform(UpdateAction::Next);
    ASSERT_EQ(model.page(), UpdatePage::Files);

    ASSERT_EQ(model.files().size(), 3);
    EXPECT_EQ(model.files()[0].name, "bin/solvane");
    EXPECT_EQ(model.checkedFileCount(), 3);
    // Next stays enabled while any file is checked. Unchecking the third turns it off,
    // perform(Next) then stays on Files, and checking one file again turns Next back on.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(model.isEnabled(UpdateAction::Next));
        model.setFileChecked(i, false);
    }
    EXPECT_FALSE(model.isEnabled(UpdateAction::Next));
    model.perform(UpdateAction::Next);
    EXPECT_EQ(model.page(), UpdatePage::Files);
    model.setFileChecked(2, true);
    EXPECT_TRUE(model.isEnabled(UpdateAction::Next));
}

TEST_F(AutoUpdateModelTest, AGoodUpdateReplacesThePerUserInstallAndSchedulesTheRestart) {
    noticeClosedBefore();
    start(Publish(server, QStringLiteral("1.2.0.0"), {}, kNewFiles));
    goToFiles();
    // Index 1 is share/readme.txt in kNewFiles order; it is never requested and keeps its old
    // content.
    model.setFileChecked(1, false); // the readme stays as it is
    download();
    ASSERT_EQ(model.page(), UpdatePage::Completed);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(server.requestCount(QStringLiteral("/update/share/readme.txt")), 0);

    // The download is in a new folder that only the user can enter.
    const QStringList folders = QDir(temp()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(folders.size(), 1);
    EXPECT_TRUE(folders[0].startsWith(QStringLiteral("solvane-update-")));
    // The folder's permissions are owner read, write and execute only, with nothing for group or
    // others.
    EXPECT_EQ(
        std::filesystem::status(QDir(temp()).filePath(folders[0]).toStdString()).permissions(),
        std::filesystem::perms::owner_all);

    QSignalSpy restarts(&model, &AutoUpdateModel::restartRequested);
    QSignalSpy closed(&model, &AutoUpdateModel::closeRequested);
    // RestartNow installs the downloaded files, removes the download folder, schedules the restart
    // and requests the close.
    model.perform(UpdateAction::RestartNow);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(ReadFile(program()), "new program");
    EXPECT_TRUE(QFileInfo(program()).isExecutable());
    EXPECT_EQ(ReadFile(installRoot() + QStringLiteral("/share/readme.txt")), "old readme");
    EXPECT_EQ(ReadFile(installRoot() + QStringLiteral("/share/added.txt")), "added in 1.2");
    // The install ends with exactly three files: the replaced program, the kept readme and the
    // added file.
    EXPECT_EQ(FilesUnder(installRoot()),
              QStringList({"bin/solvane", "share/added.txt", "share/readme.txt"}));
    EXPECT_TRUE(FilesUnder(temp()).isEmpty());
    // The restart is scheduled for the canonical path of the program, so links in the path are
    // resolved.
    EXPECT_EQ(restart.program(), QFileInfo(program()).canonicalFilePath());
    EXPECT_EQ(restarts.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    // Once installed, the update is no longer reported as available.
    EXPECT_FALSE(model.isUpdateAvailable());
}

class CorruptedFileTest : public AutoUpdateFixture,
                          public ::testing::WithParamInterface<QByteArray> {};

TEST_P(CorruptedFileTest, IsRefusedAndNothingIsReplaced) {
    noticeClosedBefore();
    start(Publish(server, QStringLiteral("1.2.0.0"), {}, kNewFiles));
    // The readme is served again after Publish, so its content differs from the one the
    // description lists. The three cases change a letter, add a character and cut the text short.
    server.serve(QStringLiteral("/update/share/readme.txt"), GetParam());
    goToFiles();
    QSignalSpy closed(&model, &AutoUpdateModel::closeRequested);
    download();

    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, TQlxMessageKind::Error);
    // The error names the file that failed, the program stays old, the download folder is emptied
    // and no restart is scheduled.
    EXPECT_EQ(messages.messages()[0].text.rfind("Update aborted : Signature Error #11", 0), 0u);
    EXPECT_NE(messages.messages()[0].text.find("share/readme.txt"), std::string::npos);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(ReadFile(program()), "old program");
    EXPECT_EQ(FilesUnder(installRoot()), QStringList({"bin/solvane", "share/readme.txt"}));
    EXPECT_TRUE(QDir(temp()).isEmpty());
    EXPECT_FALSE(restart.isScheduled());
}

INSTANTIATE_TEST_SUITE_P(Downloads, CorruptedFileTest,
                         ::testing::Values(QByteArray("new readmE"), QByteArray("new readme!"),
                                           QByteArray("new")));

TEST_F(AutoUpdateModelTest, ASystemInstallIsNeverTouched) {
    noticeClosedBefore();
    UpdateStartValues values =
        startValues(Publish(server, QStringLiteral("1.2.0.0"), {}, kNewFiles));
    // Installed somewhere that is not this user's home.
    values.location =
        InstallLocation::ofProgram(program(), m_folder.filePath(QStringLiteral("user")));
    ASSERT_FALSE(values.location.perUser);
    model.initialize(values);
    goToFiles();
    download();
    model.perform(UpdateAction::RestartNow);

    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, TQlxMessageKind::Information);
    const QString text = QString::fromStdString(messages.messages()[0].text);
    const QStringList folders = QDir(temp()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(folders.size(), 1);
    // The download still completes into the temporary folder; the message points to that package
    // and to the system's package manager.
    const QString package = QDir(temp()).filePath(folders[0]);
    EXPECT_TRUE(text.contains(package)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("installed for all users in ") + installRoot()));
    EXPECT_TRUE(
        text.contains(QStringLiteral("install the update with the system's package manager")));
    EXPECT_EQ(ReadFile(package + QStringLiteral("/bin/solvane")), "new program");
    EXPECT_EQ(ReadFile(program()), "old program");
    EXPECT_EQ(ReadFile(installRoot() + QStringLiteral("/share/readme.txt")), "old readme");
    EXPECT_FALSE(restart.isScheduled());
}

TEST_F(AutoUpdateModelTest, AProgramRunFromABuildFolderIsNeverTouchedAndTheUserLearnsWhy) {
    noticeClosedBefore();
    UpdateStartValues values =
        startValues(Publish(server, QStringLiteral("1.2.0.0"), {}, kNewFiles));
    const QString build = home() + QStringLiteral("/src/solvane/build");
    WriteFile(build + QStringLiteral("/solvane"), "built program");
    // A program in a build folder under the home is judged not installed.
    values.location = InstallLocation::ofProgram(build + QStringLiteral("/solvane"), home());
    ASSERT_FALSE(values.location.installed);
    model.initialize(values);
    goToFiles();
    download();
    model.perform(UpdateAction::RestartNow);

    ASSERT_EQ(messages.messages().size(), 1u);
    const QString text = QString::fromStdString(messages.messages()[0].text);
    EXPECT_TRUE(text.contains(QStringLiteral("runs from ") + build +
                              QStringLiteral(", which is not an installed program")))
        << text.toStdString();
    // The message names the build folder and says nothing of an install for all users; the built
    // program and the restart are left as they were.
    EXPECT_FALSE(text.contains(QStringLiteral("for all users")));
    EXPECT_EQ(ReadFile(build + QStringLiteral("/solvane")), "built program");
    EXPECT_FALSE(restart.isScheduled());
}

TEST_F(AutoUpdateModelTest, ClosingTheWindowMidDownloadCancelsItAndLeavesNoPartialFile) {
    stallDownload();
    // The stall holds at 100000 bytes, while the progress size is the full 200000 the file will
    // have.
    EXPECT_EQ(model.progressSize(), kStalledSize);
    EXPECT_EQ(model.activeFileText(), "Downloading solvane");
    // The file received so far already lies in the temporary folder.
    ASSERT_EQ(FilesUnder(temp()).size(), 1); // the partial file

    // Closing the window cancels at once: the partial file is gone straight away, and no error
    // message follows even after a wait.
    model.windowClosed();
    EXPECT_TRUE(QDir(temp()).isEmpty());
    QTest::qWait(200);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(ReadFile(program()), "old program");
}

TEST_F(AutoUpdateModelTest, AbortUpdateAsksFirstAndCancelsOnYes) {
    stallDownload();
    QSignalSpy closed(&model, &AutoUpdateModel::closeRequested);

    // The answer must be one of the question's buttons, which are Yes and Cancel; Cancel keeps the
    // download and its partial file.
    messages.setNextAnswer(TQlxMessageAnswer::Cancel);
    model.perform(UpdateAction::AbortUpdate);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "Abort update process?");
    EXPECT_EQ(messages.messages()[0].buttons, TQlxMessageButtons::YesCancel);
    EXPECT_EQ(model.page(), UpdatePage::Download);
    EXPECT_EQ(FilesUnder(temp()).size(), 1);

    // Yes cancels the download, requests the dialog's close and empties the temporary folder.
    messages.setNextAnswer(TQlxMessageAnswer::Yes);
    model.perform(UpdateAction::AbortUpdate);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(QDir(temp()).isEmpty());
}

TEST_F(AutoUpdateModelTest, ProxyPageStoresItsSettingsAndThePasswordOnlyInTheKeychain) {
    start(server.url(kDescriptionPath));
    model.prepareProxySettingDialog();
    ASSERT_EQ(model.page(), UpdatePage::Proxy);
    EXPECT_FALSE(model.proxyFields().use);
    // With nothing stored, the proxy is off and the port field shows 8080.
    EXPECT_EQ(model.proxyFields().port, "8080");

    ProxyFields& fields = model.proxyFields();
    fields.use = true;
    // The spaces around the address are trimmed away when it is stored.
    fields.address = QStringLiteral(" proxy.example.com ");
    fields.port = QStringLiteral("3128");
    fields.userName = QStringLiteral("alice");
    fields.password = QStringLiteral("s3cret-pw");
    QSignalSpy closed(&model, &AutoUpdateModel::closeRequested);
    model.perform(UpdateAction::AcceptProxy);

    EXPECT_EQ(closed.count(), 1); // opened on its own, the page closes the dialog
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(storedText(UpdateKeys::kProxyUse), "1");
    EXPECT_EQ(storedText(UpdateKeys::kProxyAddress), "proxy.example.com");
    EXPECT_EQ(storedText(UpdateKeys::kProxyPort), "3128");
    EXPECT_EQ(storedText(UpdateKeys::kProxyUserName), "alice");
    // The password never reaches the settings file; it is kept under kProxyPassword in the secret
    // store only.
    EXPECT_FALSE(settingsFileContent().contains("s3cret-pw"));
    EXPECT_EQ(secrets.secrets.value(UpdateKeys::kProxyPassword), "s3cret-pw");

    // The next start shows what was stored.
    AutoUpdateModel restarted(store, messages, secrets, prompt, restart);
    restarted.initialize(startValues(server.url(kDescriptionPath)));
    restarted.prepareProxySettingDialog();
    EXPECT_TRUE(restarted.proxyFields().use);
    EXPECT_EQ(restarted.proxyFields().address, "proxy.example.com");
    EXPECT_EQ(restarted.proxyFields().port, "3128");
    EXPECT_EQ(restarted.proxyFields().password, "s3cret-pw");
}

class ProxyPortTest : public AutoUpdateFixture,
                      public ::testing::WithParamInterface<const char*> {};

TEST_P(ProxyPortTest, APortThatIsNotANumberIsRefused) {
    start(server.url(kDescriptionPath));
    model.prepareProxySettingDialog();
    model.proxyFields().port = QString::fromLatin1(GetParam());
    QSignalSpy closed(&model, &AutoUpdateModel::closeRequested);
    model.perform(UpdateAction::AcceptProxy);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text,
              "The proxy port must be a whole number from 1 to 65535.");
    EXPECT_EQ(model.page(), UpdatePage::Proxy);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(storedText(UpdateKeys::kProxyPort), "");
}

// Letters, empty, zero, one above 65535, negative, an inner space and a hex form are each refused;
// the page stays and nothing is stored.
INSTANTIATE_TEST_SUITE_P(Ports, ProxyPortTest,
                         ::testing::Values("80a", "", "0", "65536", "-1", "8 080", "0x50"));

TEST_F(AutoUpdateModelTest, ProxyPageNeedsAnAddressWhenTheProxyIsUsed) {
    start(server.url(kDescriptionPath));
    model.prepareProxySettingDialog();
    model.proxyFields().use = true;
    model.perform(UpdateAction::AcceptProxy);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "Enter the address of the proxy server.");
    // A failed check stores nothing, not even the use flag.
    EXPECT_EQ(storedText(UpdateKeys::kProxyUse), "");
}

TEST_F(AutoUpdateModelTest, ProxyPageReturnsToThePageItWasOpenedFrom) {
    noticeClosedBefore();
    start(server.url(kDescriptionPath));
    model.prepareUpdateDialog();
    model.perform(UpdateAction::ProxySettings);
    ASSERT_EQ(model.page(), UpdatePage::Proxy);
    model.proxyFields().address = QStringLiteral("edited");
    model.perform(UpdateAction::CancelProxy);
    // Opened from the Check page, the proxy page returns there on both cancel and accept.
    EXPECT_EQ(model.page(), UpdatePage::Check);
    EXPECT_EQ(storedText(UpdateKeys::kProxyAddress), "");

    model.perform(UpdateAction::ProxySettings);
    // Cancel dropped the edit, so reopening shows the stored values again.
    EXPECT_EQ(model.proxyFields().address, ""); // the edit was dropped
    model.proxyFields().port = QStringLiteral(" 3128 ");
    model.perform(UpdateAction::AcceptProxy);
    EXPECT_EQ(model.page(), UpdatePage::Check);
    // Accept trims the port before it is stored.
    EXPECT_EQ(storedText(UpdateKeys::kProxyPort), "3128");
}

TEST_F(AutoUpdateModelTest, ChecksGoThroughTheProxyReadBeforeEachCheck) {
    noticeClosedBefore();
    LoopbackHttpServer proxy;
    // The update server itself is not running; only the proxy can answer.
    const QUrl url(QStringLiteral("http://127.0.0.1:9/update/QSLV.json"));
    proxy.serve(kDescriptionPath, DescriptionOf(QStringLiteral("1.2.0.0"), {}, kNewFiles));
    start(url);
    // The proxy settings are written after initialize, and the check still uses them, so they are
    // read when the check starts.
    store.writeBool(UpdateKeys::kProxyUse, true);
    store.writeText(UpdateKeys::kProxyAddress, QStringLiteral("127.0.0.1"));
    store.writeInteger(UpdateKeys::kProxyPort, proxy.port());

    model.checkAtStartUp(false);
    ASSERT_TRUE(WaitFor([&] { return model.isUpdateAvailable(); }));
    ASSERT_EQ(proxy.requests().size(), 1u);
    // The proxy receives the full URL as the request target, as an HTTP proxy does, not just the
    // path.
    EXPECT_EQ(proxy.requests()[0].target, url.toEncoded());
}

TEST_F(AutoUpdateModelTest, WithoutAKeychainTheProxyPasswordIsAskedForWhenNeededAndNotKept) {
    noticeClosedBefore();
    // Without a keychain, AcceptProxy keeps the password for this model only and says so with
    // kPasswordNotKept; the password is not written to the file.
    secrets.available = false;
    LoopbackHttpServer proxy;
    proxy.requireProxyLogIn("alice", "typed-pw");
    proxy.serve(kDescriptionPath, DescriptionOf(QStringLiteral("1.2.0.0"), {}, kNewFiles));
    const QUrl url(QStringLiteral("http://127.0.0.1:9/update/QSLV.json"));
    start(url);
    model.prepareProxySettingDialog();
    model.proxyFields() = {true, QStringLiteral("127.0.0.1"), QString::number(proxy.port()),
                           QStringLiteral("alice"), QStringLiteral("typed-pw")};
    model.perform(UpdateAction::AcceptProxy);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, TQlxMessageKind::Information);
    EXPECT_EQ(messages.messages()[0].text, UpdateTexts::kPasswordNotKept.toStdString());
    EXPECT_FALSE(settingsFileContent().contains("typed-pw"));
    messages.clear();

    // The next start: the silent start-up check asks nobody and finds nothing.
    AutoUpdateModel restarted(store, messages, secrets, prompt, restart);
    restarted.initialize(startValues(url));
    QSignalSpy finished(&restarted, &AutoUpdateModel::checkFinished);
    // After a restart the silent start-up check prompts nobody, so it cannot log in to the proxy
    // and ends with no update and no message.
    restarted.checkAtStartUp(false);
    ASSERT_TRUE(WaitFor([&] { return finished.count() == 1; }));
    EXPECT_FALSE(restarted.isUpdateAvailable());
    EXPECT_TRUE(prompt.asked.isEmpty());
    EXPECT_TRUE(messages.messages().empty());

    // A cancelled password box stops "&Check Now" before it sends anything.
    const std::size_t requestsBefore = proxy.requests().size();
    restarted.prepareUpdateDialog();
    // Check Now prompts with the user name and proxy host joined by "@". The fake prompt has no
    // answer yet, the test treats that as a cancelled box, and no request goes out.
    restarted.perform(UpdateAction::CheckNow);
    EXPECT_EQ(prompt.asked, QStringList({"alice@127.0.0.1"}));
    EXPECT_EQ(restarted.statusText(), "Updates might be available for this software.");
    QTest::qWait(200);
    EXPECT_EQ(proxy.requests().size(), requestsBefore);

    // "&Check Now" asks, and the answer serves for the rest of the session.
    prompt.answer = QStringLiteral("typed-pw");
    restarted.perform(UpdateAction::CheckNow);
    ASSERT_TRUE(WaitFor([&] { return restarted.page() == UpdatePage::UpdateAvailable; }));
    EXPECT_EQ(prompt.asked.size(), 2);
    restarted.checkForUpdate(false);
    ASSERT_TRUE(WaitFor([&] { return finished.count() == 2; }));
    EXPECT_TRUE(finished.at(1).at(0).toBool());
    EXPECT_EQ(prompt.asked.size(), 2);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_FALSE(settingsFileContent().contains("typed-pw"));
}

} // namespace
