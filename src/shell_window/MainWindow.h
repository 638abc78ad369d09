#pragma once

// The main window: the project commands (new, open, save, save as, close,
// the recent projects), the other windows of the program through its menus
// and tool bar, help and literature, and the status bar that shows the
// project. The status bar, the caption and the recent projects follow the
// signals of the project document and the project commands. Its first show
// starts the program's StartupSequence, which asks the window for the
// splash, the recovered project and the update check.

#include "shell_model/HandOffPoller.h"
#include "shell_model/ProjectCommands.h"
#include "shell_model/StartupSequence.h"
#include "shell_window/MainWindowServices.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

class ClickableLabel;
class QAction;
class QMenu;
class AboutBox;
class ApplicationSelectionDialog;
class CalculatorWindow;
class FormulaWindow;
class MetricFormulaWindow;
class SplashScreen;

class MainWindow final : public QMainWindow,
                         private SaveFileNameChooser,
                         private HandOffTarget,
                         private StartupWindow {
    Q_OBJECT
public:
    // `startFileName` is the absolute name of the file of the command line;
    // `splash` (optional) is hidden when start-up is done.
    MainWindow(const MainWindowServices& services, const QString& startFileName,
               SplashScreen* splash = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;
    // The windows it opens, made after it as its children; set before it is shown.
    void setWindows(const MainWindowWindows& windows);

    // --- The operations other windows use --------------------------------------------
    // Opens the file and shows the estimation window for it; false when it did not open.
    bool openProject(const QString& fileName, bool addToRecentList);
    // The save prompt, then the project is closed; false when the user keeps it.
    bool closeProject();
    // The page of a help topic in the user's browser; nothing without a page.
    void showHelpTopic(const QString& topic);
    // The calculator, not modal.
    void showCalculator();
    void closeCalculator();

    // A recovery copy of unsaved work, now (the program is about to abort).
    void keepUnsavedWork();
    bool handOffInProgress() const { return m_startup.handOffInProgress(); }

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
    void showFormulasEnglish();
    void showFormulasMetric();
    void showHelpContents();
    void visitWebSite();
    void checkForUpdate();
    void showAbout();
    void showLiteratureMenu(const QPoint& globalPosition);
    void openLiterature(const QString& fileName);
    void requestInformation();
    // Hands `url` to the user's program for it; where there is none, shows
    // `withoutProgram`, which says where to look instead, so that a click
    // never does nothing.
    void openWithUsersProgram(const QUrl& url, const QString& withoutProgram);

    // --- What the window shows --------------------------------------------------------------
    void showCaption(const QString& caption);
    void showStatus();
    void showRecentProjects();

    const MainWindowWindows& windows() const { return m_windows.value(); }

    // SaveFileNameChooser
    std::optional<QString> chooseSaveFileName(const QString& proposedName) override;
    // HandOffTarget
    bool canServeHandOff() const override;
    bool closeProjectForHandOff() override;
    void openHandedOffFile(const QString& fileName) override;
    void showWaitingHandOff(const QString& text) override;
    // StartupWindow
    void hideSplash() override;
    // Also what follows every successful open.
    void showOpenedProject() override;
    void loadUpdateCheckSettings() override;
    bool updateCheckShowsFirstStartNotice() const override;
    void startUpdateCheck() override;

    void createMenus();
    void createToolBar();
    void createCentralArea();
    void createStatusBar();
    QMenu* menuOf(int menu) const { return m_menus[menu]; }

    MainWindowServices m_services;
    std::optional<MainWindowWindows> m_windows;
    ProgramContext& m_context;
    ProjectCommands& m_commands;
    SplashScreen* m_splash;
    StartupSequence m_startup;
    int m_openDialogs = 0; // file dialogs of this window, which may not be Qt windows

    std::array<QMenu*, 3> m_menus{};
    std::array<QAction*, 4> m_recentItems{};
    QMenu* m_literatureMenu = nullptr;
    ClickableLabel* m_projectNamePanel = nullptr;
    ClickableLabel* m_projectTypePanel = nullptr;
    ClickableLabel* m_activityPanel = nullptr;
    ClickableLabel* m_updatePanel = nullptr;

    // Made when first asked for, and kept, so that their inputs survive.
    std::unique_ptr<AboutBox> m_about;
    std::unique_ptr<ApplicationSelectionDialog> m_applicationSelection;
    std::unique_ptr<CalculatorWindow> m_calculator;
    std::unique_ptr<FormulaWindow> m_formulasEnglish;
    std::unique_ptr<MetricFormulaWindow> m_formulasMetric;
};
