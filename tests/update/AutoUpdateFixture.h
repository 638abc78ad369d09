#pragma once

// A program with the update model: a settings file, a per-user install of
// "solvane" in a home folder of its own, a test server, and TMPDIR pointed at
// a folder the test looks into (downloads go there).

#include "RecordingMessageService.h"
#include "TestApplication.h"
#include "UpdateTestSupport.h"
#include "settings/SettingsStore.h"
#include "update/AutoUpdateModel.h"
#include "update/PendingRestart.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class AutoUpdateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousTemp = qgetenv("TMPDIR");
        QDir().mkpath(temp());
        qputenv("TMPDIR", QFile::encodeName(temp()));
        WriteFile(program(), "old program");
        QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        WriteFile(installRoot() + QStringLiteral("/share/readme.txt"), "old readme");
        model.setTransferTimeout(std::chrono::seconds(5));
    }
    void TearDown() override {
        if (m_previousTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_previousTemp);
    }

    QString home() const { return m_folder.filePath(QStringLiteral("home")); }
    QString installRoot() const { return home() + QStringLiteral("/.local/opt/solvane"); }
    QString program() const { return installRoot() + QStringLiteral("/bin/solvane"); }
    QString temp() const { return m_folder.filePath(QStringLiteral("tmp")); }

    UpdateStartValues startValues(const QUrl& descriptionUrl) const {
        UpdateStartValues values;
        values.programName = QStringLiteral("Solvane for VFDs");
        values.programVersion = QStringLiteral("1.1.0.0");
        values.startKey = QStringLiteral("QORBSLV_32_1");
        values.server.infoFileUrl = descriptionUrl;
        values.location = InstallLocation::ofProgram(program(), home());
        return values;
    }
    // The settings as the program loads them at start.
    void start(const QUrl& descriptionUrl) { model.initialize(startValues(descriptionUrl)); }
    // The first-start notice was closed at an earlier start.
    void noticeClosedBefore() {
        store.writeText(UpdateKeys::kFirstTimeStartId, QStringLiteral("QORBSLV_32_1"));
    }

    // The settings file as another program would read it.
    QString storedText(const QString& key) {
        store.sync();
        return QSettings(settingsFile(), QSettings::IniFormat).value(key).toString();
    }
    QByteArray settingsFileContent() {
        store.sync();
        return ReadFile(settingsFile());
    }
    QString settingsFile() const { return m_folder.filePath(QStringLiteral("settings.ini")); }

    // The dialog opened on a found update, "&Update Now", up to the files.
    void goToFiles() {
        model.prepareUpdateDialog();
        model.perform(UpdateAction::CheckNow);
        ASSERT_TRUE(WaitFor([&] { return model.page() == UpdatePage::UpdateAvailable; }));
        model.perform(UpdateAction::UpdateNow);
        ASSERT_TRUE(WaitFor([&] { return model.page() != UpdatePage::UpdateAvailable; }));
        if (model.page() == UpdatePage::WhatsNew)
            model.perform(UpdateAction::Next);
        ASSERT_EQ(model.page(), UpdatePage::Files);
    }
    // The server sends half of a new program, then holds the line.
    static constexpr qint64 kStalledSize = 200000;
    static constexpr qint64 kStalledAt = 100000;
    void serveStalledProgram() {
        LoopbackHttpServer::Response stalled;
        stalled.body = QByteArray(kStalledSize, 'x');
        stalled.stallAfter = kStalledAt;
        server.serve(QStringLiteral("/update/bin/solvane"), stalled);
        server.serve(QStringLiteral("/update/QSLV.json"),
                     DescriptionOf(QStringLiteral("1.2.0.0"), {},
                                   {{QStringLiteral("bin/solvane"), stalled.body, true}}));
    }
    // An update whose download has stopped half-way.
    void stallDownload() {
        noticeClosedBefore();
        serveStalledProgram();
        start(server.url(QStringLiteral("/update/QSLV.json")));
        goToFiles();
        model.perform(UpdateAction::Next);
        ASSERT_TRUE(WaitFor([&] { return model.progressPosition() == kStalledAt; }));
    }

    // On from the files to the end of the download, or to its error.
    void download() {
        model.perform(UpdateAction::Next);
        ASSERT_TRUE(WaitFor(
            [&] { return model.page() != UpdatePage::Download || !messages.messages().empty(); }));
    }

    QApplication& application = TestApplication<QApplication>(); // before any network object
    QTemporaryDir m_folder;
    SettingsStore store{SettingsStore::openFile(settingsFile()), false};
    RecordingMessageService messages;
    FakeSecretStore secrets;
    FakePasswordPrompt prompt;
    PendingRestart restart;
    LoopbackHttpServer server;
    AutoUpdateModel model{store, messages, secrets, prompt, restart};

private:
    QByteArray m_previousTemp;
};
