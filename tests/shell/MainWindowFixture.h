#pragma once

// A main window on a program context of its own (temporary settings file,
// recording message service), with every window and desktop seam it uses
// answered by the test: the estimation window, Program Setup and the update
// check record what they were asked; the file dialogs give set answers; the
// URL opener records what it would have opened.

#include "EstimationWindow.h"
#include "ProgramContextFixture.h"
#include "ProgramSetupWindow.h"
#include "ProjectFileDialogs.h"
#include "RecoveryPrompt.h"
#include "TForm1.h"
#include "TestApplication.h"
#include "UpdateCheck.h"
#include "UrlOpener.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <memory>

class RecordingEstimationWindow final : public EstimationWindow {
public:
    QStringList calls;
    void clearAllData() override { calls << QStringLiteral("clear"); }
    void takeApplicationChoice(const ApplicationChoice& choice) override {
        calls << QStringLiteral("choice %1").arg(choice.application.value_or(-1));
    }
    void transferFirstSystem() override { calls << QStringLiteral("transfer"); }
    void updateSystemCounter() override { calls << QStringLiteral("counter"); }
    void showForProject(Entry entry) override {
        calls << QStringLiteral("show %1").arg(static_cast<int>(entry));
    }
    void close() override { calls << QStringLiteral("close"); }
    bool isShown() const override { return false; }
    const QWidget* widget() const override { return nullptr; }
};

class RecordingSetupAndUpdate final : public ProgramSetupWindow, public UpdateCheck {
public:
    int setupShown = 0;
    int updateDialogShown = 0;
    std::function<void()> updateAvailable;
    void showPreferences() override { ++setupShown; }
    void startBackgroundCheck(std::function<void()> available) override {
        updateAvailable = std::move(available);
    }
    void showUpdateDialog() override { ++updateDialogShown; }
};

class AnsweringFileDialogs final : public ProjectFileDialogs {
public:
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    std::vector<FileDialogRequest> requests;
    std::optional<QString> chooseOpenFileName(const FileDialogRequest& request) override {
        requests.push_back(request);
        return openAnswer;
    }
    std::optional<QString> chooseSaveFileName(const FileDialogRequest& request) override {
        requests.push_back(request);
        return saveAnswer;
    }
};

class RecordingUrlOpener final : public UrlOpener {
public:
    std::vector<QUrl> opened;
    bool openUrl(const QUrl& url) override {
        opened.push_back(url);
        return true;
    }
};

class KeepingRecoveryPrompt final : public RecoveryPrompt {
public:
    int asked = 0;
    Answer askRecovery(const RecoveryCopy&) override {
        ++asked;
        return Answer::Later;
    }
};

class MainWindowFixture : public ProgramContextFixture {
protected:
    void SetUp() override {
        TestApplication();
        ProgramContextFixture::SetUp();
        QDir().mkpath(path(QStringLiteral("help")));
        QDir().mkpath(path(QStringLiteral("documents")));
        createWindow();
    }
    void TearDown() override { window.reset(); }

    void createWindow(const QString& startFile = {}) {
        window.reset();
        const MainWindowServices services{context(),
                                          estimation,
                                          setupAndUpdate,
                                          setupAndUpdate,
                                          dialogs,
                                          urls,
                                          recoveryPrompt,
                                          HelpPages(path(QStringLiteral("help"))),
                                          path(QStringLiteral("literature")),
                                          path(QStringLiteral("state/solvane/recovery")),
                                          path(QStringLiteral("bin")),
                                          path(QStringLiteral("documents"))};
        window = std::make_unique<TForm1>(services, startFile);
    }
    void show() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        messages().clear();
    }

    template <typename Child> Child* find(const char* name) {
        auto* found = window->findChild<Child*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAction* action(const char* name) { return find<QAction>(name); }
    QString panel(const char* name) { return find<QLabel>(name)->text(); }

    static QString example(const char* name) {
        return QStringLiteral(SOLVANE_EXAMPLES_DIR "/") + QString::fromUtf8(name);
    }
    // A copy of an example project in the test's folder.
    QString copyOfExample(const char* name, const QString& as) {
        const QString copy = path(as);
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(example(name), copy));
        return copy;
    }

    RecordingEstimationWindow estimation;
    RecordingSetupAndUpdate setupAndUpdate;
    AnsweringFileDialogs dialogs;
    RecordingUrlOpener urls;
    KeepingRecoveryPrompt recoveryPrompt;
    std::unique_ptr<TForm1> window;
};
