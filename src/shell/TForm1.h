#pragma once

// The main window: the project commands (new, open, save, save as, close,
// the recent projects), the other windows of the program through its menus
// and tool bar, help and literature, and the status bar that shows the
// project. Start-up finishes when it is first shown: the settings of the
// first show, the splash, the update check, the file hand-off and the
// recovery of unsaved work.

#include "ApplicationChoice.h"
#include "FileHandOff.h"
#include "HandOffPoller.h"
#include "MainWindowServices.h"
#include "ProjectCommands.h"
#include "ProjectRecovery.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>

class ClickableLabel;
class QAction;
class QMenu;
class TAboutBox;
class TAppSel2;
class TCalculatorForm;
class TFm;
class TFm2;
class TLOADING;

class TForm1 final : public QMainWindow, private SaveFileNameChooser, private HandOffTarget {
    Q_OBJECT
public:
    static constexpr int SplashTimeMs = 2000;

    // `startFileName` is the absolute name of the file of the command line;
    // `splash` (optional) is hidden when start-up is done.
    TForm1(const MainWindowServices& services, const QString& startFileName,
           TLOADING* splash = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    // --- The operations other windows use --------------------------------------------
    // Opens the file and shows the estimation window for it; false when it did not open.
    bool openProject(const QString& fileName, bool addToRecentList);
    // The save prompt, then the project is closed; false when the user keeps it.
    bool closeProject();
    // The status bar, the caption and the recent projects as the project is now.
    void showProjectState();
    // The page of a help topic in the user's browser; nothing without a page.
    void showHelpTopic(const QString& topic);

    // A recovery copy of unsaved work, now (the program is about to abort).
    void keepUnsavedWork();
    bool handOffInProgress() const { return m_poller.handOffInProgress(); }
    // The status bar's notice, when the update check found a newer version.
    void showUpdateNotice();
    const std::optional<ApplicationChoice>& applicationChosen() const {
        return m_applicationChosen;
    }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // --- Commands of the menus and the tool bar -------------------------------------
    void newProject();
    void showActiveProject();
    void openProjectWithDialog();
    void saveProjectAs();
    void saveProject();
    void closeProjectCommand();
    void showProgramSetup();
    void openRecentProject(int index);
    void showCalculator();
    void showFormulasEnglish();
    void showFormulasMetric();
    void showHelpContents();
    void visitWebSite();
    void checkForUpdate();
    void showAbout();
    void showLiteratureMenu(const QPoint& globalPosition);
    void openLiterature(const QString& fileName);
    void requestInformation();

    // --- Start-up ------------------------------------------------------------------------------
    // What follows a successful open: the estimation window for the project.
    void showOpenedProject();
    void firstShow();
    void dismissSplash();
    void offerRecovery();

    // SaveFileNameChooser
    std::optional<QString> chooseSaveFileName(const QString& proposedName) override;
    // HandOffTarget
    bool canServeHandOff() const override;
    bool closeProjectForHandOff() override;
    void openHandedOffFile(const QString& fileName) override;

    void createMenus();
    void createToolBar();
    void createCentralArea();
    void createStatusBar();
    QMenu* menuOf(int menu) const { return m_menus[menu]; }

    MainWindowServices m_services;
    ProgramContext& m_context;
    ProjectCommands& m_commands;
    QString m_startFileName;
    TLOADING* m_splash;
    FileHandOff m_handOff;
    HandOffPoller m_poller;
    ProjectRecovery m_recovery;
    QTimer m_splashTimer;
    bool m_shownBefore = false;
    int m_openDialogs = 0; // file dialogs of this window, which may not be Qt windows
    std::optional<ApplicationChoice> m_applicationChosen;

    std::array<QMenu*, 3> m_menus{};
    std::array<QAction*, 4> m_recentItems{};
    QMenu* m_literatureMenu = nullptr;
    ClickableLabel* m_projectNamePanel = nullptr;
    ClickableLabel* m_projectTypePanel = nullptr;
    ClickableLabel* m_activityPanel = nullptr;
    ClickableLabel* m_updatePanel = nullptr;

    // Made when first asked for, and kept, so that their inputs survive.
    std::unique_ptr<TAboutBox> m_about;
    std::unique_ptr<TAppSel2> m_applicationSelection;
    std::unique_ptr<TCalculatorForm> m_calculator;
    std::unique_ptr<TFm> m_formulasEnglish;
    std::unique_ptr<TFm2> m_formulasMetric;
};
