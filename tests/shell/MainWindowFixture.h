#pragma once

// A main window on a program context of its own (temporary settings file,
// recording message service), with every window and desktop seam it uses
// answered by the test: the estimation window and Program Setup record what
// they were asked; the file dialogs give set answers; the URL opener records
// what it would have opened. The update check is the program's own, on the
// same settings (no update address unless the test sets one).

#include "ProgramContextFixture.h"
#include "TestApplication.h"
#include "settings/ProgramSetupWindow.h"
#include "shell_model/EstimationWindow.h"
#include "shell_model/ProjectFileDialogs.h"
#include "shell_model/RecoveryPrompt.h"
#include "shell_window/MainWindow.h"
#include "ui/UrlOpener.h"
#include "update_window/AutoUpdate.h"
#include "version/ProgramVersion.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <memory>

class RecordingEstimationWindow final : public EstimationWindow {
public:
    QStringList calls;
    void startNewProject(const ApplicationChoice& choice) override {
        calls << QStringLiteral("new %1").arg(choice.application.value_or(-1));
    }
    void showForProject(Entry entry) override {
        calls << QStringLiteral("show %1").arg(static_cast<int>(entry));
    }
    void keepTypedValues() override { calls << QStringLiteral("keep typed values"); }
    void close() override { calls << QStringLiteral("close"); }
    const QWidget* widget() const override { return nullptr; }
};

class RecordingProgramSetup final : public ProgramSetupWindow {
public:
    std::vector<ProgramSetupPage> shown;
    void showPage(ProgramSetupPage page) override { shown.push_back(page); }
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
    bool programFound = true; // false: the desktop has no program for any address
    bool openUrl(const QUrl& url) override {
        opened.push_back(url);
        return programFound;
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
        TestApplication<QApplication>();
        ProgramContextFixture::SetUp();
        QDir().mkpath(path(QStringLiteral("help")));
        QDir().mkpath(path(QStringLiteral("documents")));
        createWindow();
    }
    void TearDown() override { destroyWindow(); }

    // The main window, then what it opens, as the program makes them.
    void createWindow(const QString& startFile = {}) {
        destroyWindow();
        const MainWindowServices services{context(),
                                          dialogs,
                                          urls,
                                          recoveryPrompt,
                                          HelpPages(path(QStringLiteral("help"))),
                                          path(QStringLiteral("literature")),
                                          recoveryFolder(),
                                          path(QStringLiteral("bin")),
                                          path(QStringLiteral("documents"))};
        window = std::make_unique<MainWindow>(services, startFile);
        update = std::make_unique<AutoUpdate>(context().store(), messages(),
                                              QString::fromLatin1(ProgramVersion), window.get());
        window->setWindows({estimation, programSetup, *update});
    }
    void destroyWindow() {
        update.reset();
        window.reset();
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
    QString recoveryFolder() const { return path(QStringLiteral("state/solvane/recovery")); }
    QString panel(const char* name) { return find<QLabel>(name)->text(); }

    static QString example(const char* name) {
        return QStringLiteral(SOLVANE_EXAMPLES_DIR "/") + QString::fromUtf8(name);
    }
    // A copy of an example project in the test's folder.
    QString copyOfExample(const char* name, const QString& as) {
        QString copy = path(as);
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(example(name), copy));
        return copy;
    }

    RecordingEstimationWindow estimation;
    RecordingProgramSetup programSetup;
    AnsweringFileDialogs dialogs;
    RecordingUrlOpener urls;
    KeepingRecoveryPrompt recoveryPrompt;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<AutoUpdate> update;
};
