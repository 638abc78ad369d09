/*
 * Builds the program's main window from static tables of menus, tool buttons and literature, and
 * routes their actions to the project commands and the program's other windows. The status panels,
 * caption, modified mark, Edit menu and recent-project items follow signals from ProjectDocument
 * and ProjectCommands, so each is filled once in the constructor and after that only on change.
 * The estimation, setup and update windows arrive later through setWindows, and windows() throws
 * std::bad_optional_access if it is used before that. The window also acts as the
 * StartupSequence's window, its hand-off target and the save-name chooser, and it counts its open
 * file dialogs so that a hand-off can wait until they close.
 */
#include "shell_window/MainWindow.h"

#include "engine/QlxMessages.h"
#include "formulas_window/FormulaWindow.h"
#include "formulas_window/MetricFormulaWindow.h"
#include "project_actions/ProjectUndoActions.h"
#include "settings/ProgramSetupWindow.h"
#include "shell_model/EstimationWindow.h"
#include "shell_model/MainWindowStatus.h"
#include "shell_model/ProgramContext.h"
#include "shell_model/ProgramLinks.h"
#include "shell_model/ProgramStartup.h"
#include "shell_model/ProjectFileDialogs.h"
#include "shell_model/RecentProjectsMenu.h"
#include "shell_model/ShellLog.h"
#include "shell_window/AboutBox.h"
#include "shell_window/ApplicationSelectionDialog.h"
#include "shell_window/CalculatorWindow.h"
#include "shell_window/ClickableLabel.h"
#include "shell_window/ProgramArtwork.h"
#include "shell_window/SplashScreen.h"
#include "ui/SaveKeys.h"
#include "ui/UrlOpener.h"
#include "update_window/AutoUpdate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// These values index both kMenus and m_menus, so their order must match the order of the rows in
// kMenus.
enum MenuIndex { FileMenu, ToolsMenu, HelpMenu };

struct MenuInfo {
    const char* name;
    const char* caption;
};

// createMenus reads kMenus[i] for each of the three m_menus slots, so this table needs one row per
// MenuIndex value, in the same order.
constexpr MenuInfo kMenus[] = {
    {"FileMenu", "&File"}, {"ToolsMenu", "&Tools"}, {"HelpMenu", "&Help"}};

struct LiteratureInfo {
    const char* name;
    const char* caption;
    const char* fileName;
};

// Each row becomes one action of the literature menu, and openLiterature looks up its fileName
// inside the literature folder.
constexpr LiteratureInfo kLiterature[] = {
    {"LiteratureCatalog", "LX70 Catalog (PDF)", "LX70 Catalog.pdf"},
    {"LiteraturePocketGuide", "LX70 Pocket Guide (PDF)", "LX70 Pocket Guide.pdf"},
};

// Built once from ProjectFileExtension and used in the filters of both the open dialog and the
// save dialog.
const QString kProjectExtension = QString::fromLatin1(ProjectFileExtension);

// The background picture under the main window's links.
class BackgroundArea final : public QWidget {
protected:
    // The picture is scaled to cover the whole widget and cropped at the edges, so a resize never
    // leaves the area partly bare.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PaintArtworkFilling(painter, Artwork::Background, rect());
    }
};

// A file dialog of this window is open while this lives.
class DialogOpen {
public:
    // The count stays raised for this object's whole scope and drops in the destructor, and the
    // destructor also runs when the dialog call throws; canServeHandOff reads the count.
    explicit DialogOpen(int& count) : m_count(count) { ++m_count; }
    ~DialogOpen() { --m_count; }
    // Copying is deleted because a copy would lower the shared count a second time.
    DialogOpen(const DialogOpen&) = delete;
    DialogOpen& operator=(const DialogOpen&) = delete;

private:
    int& m_count;
};

} // namespace

// StartupSequence receives *this twice, once as its StartupWindow and once as its HandOffTarget,
// and splash != nullptr tells it whether there is a splash to hide.
MainWindow::MainWindow(const MainWindowServices& services, const QString& startFileName,
                       SplashScreen* splash, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_context(services.context),
      m_commands(services.context.commands()), m_splash(splash),
      m_startup(services.context,
                {startFileName, splash != nullptr, services.recoveryFolder, services.programFolder,
                 services.defaultProjectFolder},
                *this, services.recoveryPrompt, *this) {
    setObjectName(QStringLiteral("Form1"));
    showCaption(m_commands.caption());
    // Lets ProjectCommands ask this window for a save name during Save As; the destructor clears
    // it again so the commands never call a destroyed window.
    m_commands.setSaveFileNameChooser(this);

    // The menus and status panels are built here, before the connections below, because those
    // connections use menuOf(FileMenu) and the panels that showStatus fills.
    createMenus();
    createToolBar();
    createCentralArea();
    createStatusBar();
    resize(800, 560);

    const ProjectDocument& document = m_context.document();
    // Each of the three document signals refreshes the whole status bar, because StatusOf derives
    // every panel from the document at once.
    connect(&document, &ProjectDocument::activeChanged, this, &MainWindow::showStatus);
    connect(&document, &ProjectDocument::projectTypeChanged, this, &MainWindow::showStatus);
    connect(&document, &ProjectDocument::customerInfoChanged, this, &MainWindow::showStatus);
    connect(&m_commands, &ProjectCommands::captionChanged, this, &MainWindow::showCaption);
    // modifiedChanged switches the "[*]" mark that showCaption puts in the title; the next line
    // sets the starting state, since the signal only reports later changes.
    connect(&document, &ProjectDocument::modifiedChanged, this, &QWidget::setWindowModified);
    setWindowModified(document.isModified());
    // Told once when the recovery copy cannot be written (a full disk), for a
    // while: the project's own panels come back after it.
    connect(&m_startup.recovery(), &ProjectRecovery::problemChanged, this,
            [this](const QString& problem) {
                // 20000 ms keeps a problem on screen for 20 seconds, and an empty problem clears
                // it at once.
                constexpr int ShownMs = 20000;
                if (problem.isEmpty())
                    statusBar()->clearMessage();
                else
                    statusBar()->showMessage(problem, ShownMs);
            });
    // The recent items are refreshed both when the list changes and each time the File menu opens.
    connect(&m_commands, &ProjectCommands::recentProjectsChanged, this,
            &MainWindow::showRecentProjects);
    // A file deleted since the list last changed is hidden when the menu opens.
    connect(menuOf(FileMenu), &QMenu::aboutToShow, this, &MainWindow::showRecentProjects);
    // These two calls fill the panels and recent items for the state at construction, which no
    // signal will report.
    showStatus();
    showRecentProjects();
}

// Undoes the registration made in the constructor.
MainWindow::~MainWindow() {
    m_commands.setSaveFileNameChooser(nullptr);
}

void MainWindow::setWindows(const MainWindowWindows& windows) {
    // emplace replaces any earlier set; from here on windows() no longer throws.
    m_windows.emplace(windows);
    AutoUpdate& update = windows.update;
    // Sets the panel for the update's current state, and the connection below keeps it in step
    // afterwards.
    m_updatePanel->setVisible(update.isUpdateAvailable());
    connect(&update, &AutoUpdate::updateAvailableChanged, m_updatePanel, &QWidget::setVisible);
    // Once the update dialog has closed; the save prompt may still keep the
    // program open, and the new version then starts when it ends.
    connect(&update, &AutoUpdate::restartRequested, this, &QWidget::close, Qt::QueuedConnection);
    // Program Setup offers the update's start-up check and proxy page, and
    // its loads read the update's settings again, as long as the update lives.
    ProgramSetupModel& setup = m_context.setup();
    // setup holds a plain pointer to the update, and the destroyed connection clears it so that it
    // never points to a deleted object; because the connection's context is &setup, it also lapses
    // if setup is destroyed first.
    setup.setUpdateCheckOptions(&update);
    connect(&update, &QObject::destroyed, &setup,
            [&setup] { setup.setUpdateCheckOptions(nullptr); });
}

// --- Building the window ------------------------------------------------------------------

void MainWindow::createMenus() {
    // One row per menu action, in the order the actions appear.
    struct MenuItemInfo {
        MenuIndex menu;
        const char* name;
        const char* caption;
        // QKeySequence::listFromString splits this at "; ", so one item can have several keys.
        const char* shortcuts; // "F2; Ctrl+S"
        bool separatorBefore;
        // A null command with a zero recentIndex makes the item close the window.
        void (MainWindow::*command)();
        // Zero marks a plain item; for instance 3 makes the item m_recentItems[2] and opens
        // recentProjects()[2].
        int recentIndex; // 1..4 for "Report 1" ... "Report 4"
    };
    // Exit Program is the only row with neither a command nor a recentIndex, so it closes the
    // window and goes through closeEvent and its save prompt.
    static constexpr MenuItemInfo kItems[] = {
        {FileMenu, "NewProject", "New Project", "Ctrl+N", false, &MainWindow::newProject, 0},
        {FileMenu, "ActiveProject", "Active Project", "Ctrl+A", false,
         &MainWindow::showActiveProject, 0},
        {FileMenu, "OpenProject", "&Open Project", "Ctrl+O", true,
         &MainWindow::openProjectWithDialog, 0},
        {FileMenu, "SaveProjectAs", "Save Project As...", SaveProjectAsKeys, true,
         &MainWindow::saveProjectAs, 0},
        {FileMenu, "SaveProject", "&Save Project", SaveProjectKeys, false, &MainWindow::saveProject,
         0},
        {FileMenu, "CloseProject", "Close Project", "", true, &MainWindow::closeProjectCommand, 0},
        {FileMenu, "ProgramSetup", "Program Setup", "F5", true, &MainWindow::showProgramSetup, 0},
        {FileMenu, "HIS1", "Report 1", "", true, nullptr, 1},
        {FileMenu, "HIS2", "Report 2", "", false, nullptr, 2},
        {FileMenu, "HIS3", "Report 3", "", false, nullptr, 3},
        {FileMenu, "HIS4", "Report 4", "", false, nullptr, 4},
        {FileMenu, "ExitProgram", "Exit Program", "Alt+X", true, nullptr, 0},
        {ToolsMenu, "Calculator", "Calculator", "", false, &MainWindow::showCalculator, 0},
        {ToolsMenu, "FormulasEnglish", "Formulas (English Units)", "", false,
         &MainWindow::showFormulasEnglish, 0},
        {ToolsMenu, "FormulasMetric", "Formulas (Metric Units)", "", false,
         &MainWindow::showFormulasMetric, 0},
        {HelpMenu, "HelpContents", "Contents and Index", "F1", false, &MainWindow::showHelpContents,
         0},
        {HelpMenu, "VisitWeb", "Visit us on the Web", "", true, &MainWindow::visitWebSite, 0},
        {HelpMenu, "CheckForUpdate", "Check for Update", "", false, &MainWindow::checkForUpdate, 0},
        {HelpMenu, "About", "About", "", true, &MainWindow::showAbout, 0},
    };

    // Creates the three menus in MenuIndex order, so that menuOf(item.menu) below finds the right
    // one.
    for (std::size_t i = 0; i < m_menus.size(); ++i) {
        m_menus[i] = menuBar()->addMenu(QString::fromUtf8(kMenus[i].caption));
        m_menus[i]->setObjectName(QString::fromUtf8(kMenus[i].name));
    }
    for (const MenuItemInfo& item : kItems) {
        QMenu* menu = menuOf(item.menu);
        if (item.separatorBefore)
            menu->addSeparator();
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromUtf8(item.name));
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(item.shortcuts)));
        // Recent items start hidden, and showRecentProjects shows those with a path; the index is
        // captured by value for each item.
        if (item.recentIndex > 0) {
            m_recentItems[item.recentIndex - 1] = action;
            action->setVisible(false);
            const int index = item.recentIndex - 1;
            connect(action, &QAction::triggered, this, [this, index] { openRecentProject(index); });
        } else if (item.command != nullptr) {
            // The member pointer connects directly; the checked flag of triggered is dropped.
            connect(action, &QAction::triggered, this, item.command);
        } else {
            // Closing the window, not the application, keeps the save prompt of closeEvent in the
            // way.
            connect(action, &QAction::triggered, this, &QWidget::close);
        }
    }

    // Undo and Redo of the project, shown while a project is active.
    auto* undo = new ProjectUndoActions(m_context.document().undoStack(), this);
    // Edit is built outside the table because its actions come from ProjectUndoActions; inserting
    // it before Tools's menu action places it between File and Tools.
    QMenu* edit = new QMenu(QStringLiteral("&Edit"), this);
    edit->setObjectName(QStringLiteral("EditMenu"));
    edit->addAction(undo->undoAction());
    edit->addAction(undo->redoAction());
    menuBar()->insertMenu(menuOf(ToolsMenu)->menuAction(), edit);
    const ProjectDocument& document = m_context.document();
    // Hidden while no project is active, and activeChanged then toggles it directly.
    edit->menuAction()->setVisible(document.isActive());
    connect(&document, &ProjectDocument::activeChanged, edit->menuAction(), &QAction::setVisible);
}

void MainWindow::createToolBar() {
    struct ButtonInfo {
        const char* name;
        const char* caption;
        Artwork icon;
        void (MainWindow::*command)();
    };
    // These are the same commands as the matching File menu items.
    static constexpr ButtonInfo kButtons[] = {
        {"NewProjectButton", "New Project", Artwork::NewProjectTool, &MainWindow::newProject},
        {"OpenProjectButton", "Open Project", Artwork::OpenProjectTool,
         &MainWindow::openProjectWithDialog},
        {"ActiveProjectButton", "Active Project", Artwork::ActiveProjectTool,
         &MainWindow::showActiveProject},
    };
    QToolBar* bar = addToolBar(QStringLiteral("Energy Estimator"));
    bar->setObjectName(QStringLiteral("EnergyEstimator"));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // 32 matches the side given to ArtworkIcon, which supplies 1x and 2x pixmaps for it.
    bar->setIconSize(QSize(32, 32));
    bar->setMovable(false);
    for (const ButtonInfo& info : kButtons) {
        QAction* action =
            bar->addAction(ArtworkIcon(info.icon, 32), QString::fromUtf8(info.caption));
        action->setObjectName(QString::fromUtf8(info.name));
        connect(action, &QAction::triggered, this, info.command);
    }
}

void MainWindow::createCentralArea() {
    auto* area = new BackgroundArea;
    area->setObjectName(QStringLiteral("Background"));

    // The href and the text are both the address; visitWebSite ignores the activated link and
    // opens MakerWebAddress itself.
    auto* web = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(MakerWebAddress()));
    web->setObjectName(QStringLiteral("WebLink"));
    web->setAccessibleName(MakerWebAddress());
    connect(web, &QLabel::linkActivated, this, &MainWindow::visitWebSite);

    auto* title = new QLabel(QStringLiteral("Solvane for VFDs"));
    title->setObjectName(QStringLiteral("ProgramTitle"));
    QFont titleFont = title->font();
    // The title grows by 2.2 times the inherited point size; for example, 9 pt becomes 19.8 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.2);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: #00497f;"));
    auto* subtitle = new QLabel(QStringLiteral(
        "Estimate the energy, money and CO2 a variable frequency drive saves on a fan or a "
        "pump.\nStart a new project or open an existing one."));
    subtitle->setObjectName(QStringLiteral("ProgramSubtitle"));

    auto* literature = new ClickableLabel;
    literature->setObjectName(QStringLiteral("LiteraturePicture"));
    literature->setAccessibleName(QStringLiteral("Literature"));
    literature->setToolTip(QStringLiteral("Click to view available literature"));
    // Rendered at the window's pixel ratio so that the 72x72 logical picture stays sharp; at ratio
    // 2 it is drawn at 144x144 pixels.
    literature->setPixmap(ArtworkPixmap(Artwork::Literature, QSize(72, 72), devicePixelRatioF()));
    literature->setCursor(Qt::PointingHandCursor);
    connect(literature, &ClickableLabel::clicked, this, &MainWindow::showLiteratureMenu);

    // Parented to this window and popped up at the click position by showLiteratureMenu.
    m_literatureMenu = new QMenu(this);
    m_literatureMenu->setObjectName(QStringLiteral("LiteratureMenu"));
    for (const LiteratureInfo& info : kLiterature) {
        QAction* action = m_literatureMenu->addAction(QString::fromUtf8(info.caption));
        action->setObjectName(QString::fromUtf8(info.name));
        const QString fileName = QString::fromUtf8(info.fileName);
        // Each action captures its own file name by value.
        connect(action, &QAction::triggered, this, [this, fileName] { openLiterature(fileName); });
    }

    // "request" is only a marker href; requestInformation takes no argument and ignores it.
    auto* request = new QLabel(QStringLiteral("<a href=\"request\">Request Information</a>"));
    request->setObjectName(QStringLiteral("RequestInformation"));
    request->setAccessibleName(QStringLiteral("Request Information"));
    request->setToolTip(QStringLiteral("Click to request information via e-mail"));
    connect(request, &QLabel::linkActivated, this, &MainWindow::requestInformation);

    // The stretch pushes the web link to the top right.
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(web);
    // The stretch between them keeps the literature picture at the bottom left and the request
    // link at the bottom right.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(literature, 0, Qt::AlignBottom);
    bottom->addStretch();
    bottom->addWidget(request, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(area);
    layout->addLayout(top);
    layout->addSpacing(24);
    layout->addWidget(title);
    layout->addWidget(subtitle);
    // This stretch keeps the title block at the top and the bottom row at the foot of the area.
    layout->addStretch();
    layout->addLayout(bottom);
    setCentralWidget(area);
}

void MainWindow::createStatusBar() {
    // Every panel is a ClickableLabel with the same margins; only the activity and update panels
    // get click handlers below.
    const auto panel = [](const char* name) {
        auto* label = new ClickableLabel;
        label->setObjectName(QString::fromUtf8(name));
        label->setContentsMargins(4, 0, 12, 0);
        return label;
    };
    m_projectNamePanel = panel("ProjectNamePanel");
    m_projectTypePanel = panel("ProjectTypePanel");
    m_activityPanel = panel("ActivityPanel");
    m_activityPanel->setCursor(Qt::PointingHandCursor);
    connect(m_activityPanel, &ClickableLabel::clicked, this, &MainWindow::showActiveProject);
    m_updatePanel = panel("UpdatePanel");
    m_updatePanel->setText(QStringLiteral("Update Available"));
    m_updatePanel->setToolTip(QStringLiteral("Click here to update software"));
    m_updatePanel->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    m_updatePanel->setCursor(Qt::PointingHandCursor);
    // Stays hidden until setWindows shows it from the update's state.
    m_updatePanel->hide();
    connect(m_updatePanel, &ClickableLabel::clicked, this, &MainWindow::checkForUpdate);

    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addWidget(m_projectNamePanel);
    statusBar()->addWidget(m_projectTypePanel);
    statusBar()->addWidget(m_activityPanel);
    // As a permanent widget, the update panel stays at the right while temporary status messages,
    // such as the recovery problem or the hand-off text, hide the other three panels.
    statusBar()->addPermanentWidget(m_updatePanel);
}

// --- What the window shows -------------------------------------------------------------

void MainWindow::showCaption(const QString& caption) {
    // "[*]" is where the title shows unsaved changes, the platform's way.
    setWindowTitle(caption + QStringLiteral("[*]"));
}

// StatusOf turns the document into the panel texts and the active flag, which colours the activity
// panel red.
void MainWindow::showStatus() {
    const MainWindowStatus status = StatusOf(m_context.document());
    m_projectNamePanel->setText(status.projectName);
    m_projectTypePanel->setText(status.projectType);
    m_activityPanel->setText(status.activity);
    m_activityPanel->setStyleSheet(status.active ? QStringLiteral("color: red;")
                                                 : QStringLiteral("color: black;"));
    // The accessible names copy the current text, so a screen reader reads what the panel shows.
    for (QLabel* label : {m_projectNamePanel, m_projectTypePanel, m_activityPanel})
        label->setAccessibleName(label->text());
}

// Slot i must stand for recentProjects()[i], because openRecentProject uses the same index in the
// unfiltered list; m_recentItems has four entries, so there can be at most four slots.
void MainWindow::showRecentProjects() {
    const RecentProjectList items = RecentProjectsMenuItems(m_commands.recentProjects());
    for (std::size_t i = 0; i < items.size(); ++i) {
        m_recentItems[i]->setVisible(!items[i].isEmpty());
        // A path is shown as it is: "&" is no mnemonic there.
        if (!items[i].isEmpty())
            m_recentItems[i]->setText(
                QString(items[i]).replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
}

// An empty page means the topic has no page, and nothing is shown; the fallback message names the
// help folder with native separators.
void MainWindow::showHelpTopic(const QString& topic) {
    const QUrl page = m_services.help.pageOf(topic);
    if (!page.isEmpty())
        openWithUsersProgram(
            page, QStringLiteral("No program was found to show the help pages. They are in the "
                                 "folder %1.")
                      .arg(QDir::toNativeSeparators(m_services.help.folder())));
}

void MainWindow::keepUnsavedWork() {
    m_startup.keepUnsavedWork();
}

// --- Project commands --------------------------------------------------------------------

bool MainWindow::openProject(const QString& fileName, bool addToRecentList) {
    // A failed open returns false here without logging anything or showing the project.
    if (!m_commands.openProject(fileName, addToRecentList))
        return false;
    qCInfo(lcShell).noquote() << "opened project" << fileName;
    showOpenedProject();
    return true;
}

// Also called by StartupSequence as its StartupWindow.
void MainWindow::showOpenedProject() {
    windows().estimation.showForProject(EstimationWindow::Entry::OpenedProject);
}

bool MainWindow::closeProject() {
    return m_commands.closeProject();
}

// The current project is closed first, with its save prompt; if the user keeps it, no dialog
// appears. A cancelled choice leaves the program with no project, since the old one is already
// closed.
void MainWindow::newProject() {
    if (!closeProject())
        return;
    // Made once, with a help callback, and kept so that its inputs survive between new projects.
    if (!m_applicationSelection)
        m_applicationSelection = std::make_unique<ApplicationSelectionDialog>(
            [this](const QString& topic) { showHelpTopic(topic); }, this);
    const std::optional<ApplicationChoice> choice = m_applicationSelection->choose();
    if (!choice)
        return;
    // The document is made new with the chosen type before the estimation window is filled from
    // the same choice.
    m_commands.newProject(choice->projectType);
    EstimationWindow& estimation = windows().estimation;
    estimation.startNewProject(*choice);
    estimation.showForProject(EstimationWindow::Entry::NewProject);
}

// With an active project, the editor is marked as opened for an existing project before the
// estimation window is shown; otherwise a Yes to the question starts a new project.
void MainWindow::showActiveProject() {
    if (m_context.document().isActive()) {
        m_commands.setEditorOpenedForExisting(true);
        windows().estimation.showForProject(EstimationWindow::Entry::ActiveProject);
    } else if (m_context.messages().Show(
                   TQlxMessageKind::Confirmation,
                   "There is currently no project active. Start a new project by clicking on "
                   "the \"New Project\" button.",
                   TQlxMessageButtons::YesCancel) == TQlxMessageAnswer::Yes) {
        newProject();
    }
}

// The dialog guard sits in its own block so the count is back down before openProject runs.
void MainWindow::openProjectWithDialog() {
    std::optional<QString> chosen;
    {
        const DialogOpen open(m_openDialogs);
        chosen = m_services.fileDialogs.chooseOpenFileName(
            {QStringLiteral("Open Tessarine Solvane File"),
             ProjectFileFilter(QStringLiteral("Energy Files"), {kProjectExtension}),
             m_commands.projectDirectory(),
             {}});
    }
    // An empty optional means the dialog was cancelled.
    if (chosen)
        openProject(*chosen, true);
}

// Called by ProjectCommands during Save As; this dialog is counted like the open dialog, so a
// hand-off waits for it too.
std::optional<QString> MainWindow::chooseSaveFileName(const QString& proposedName) {
    const DialogOpen open(m_openDialogs);
    return m_services.fileDialogs.chooseSaveFileName(
        {QStringLiteral("Save Tessarine Energy File"),
         ProjectFileFilter(QStringLiteral("Tessarine Energy Files"), {kProjectExtension}),
         m_commands.projectDirectory(), proposedName});
}

void MainWindow::saveProjectAs() {
    m_commands.saveAs();
}

void MainWindow::saveProject() {
    m_commands.save();
}

// The result is discarded; if the user keeps the project, the menu has nothing more to do.
void MainWindow::closeProjectCommand() {
    closeProject();
}

void MainWindow::showProgramSetup() {
    windows().programSetup.showPage(ProgramSetupPage::Preferences);
}

// index is 0 to 3, taken from the recent item's recentIndex minus one.
void MainWindow::openRecentProject(int index) {
    openProject(m_commands.recentProjects()[index], false);
}

// --- Tools and help ------------------------------------------------------------------------

void MainWindow::showCalculator() {
    // Made once as a child and kept; show, raise and activate also bring an existing calculator to
    // the front.
    if (!m_calculator)
        m_calculator = std::make_unique<CalculatorWindow>(this);
    m_calculator->show();
    m_calculator->raise();
    m_calculator->activateWindow();
}

// Does nothing if the calculator was never opened.
void MainWindow::closeCalculator() {
    if (m_calculator)
        m_calculator->close();
}

// Made once and kept; execOnFirstPage reopens it on its first page each time.
void MainWindow::showFormulasEnglish() {
    if (!m_formulasEnglish)
        m_formulasEnglish = std::make_unique<FormulaWindow>(m_context.messages(), this);
    m_formulasEnglish->execOnFirstPage();
}

void MainWindow::showFormulasMetric() {
    if (!m_formulasMetric)
        m_formulasMetric = std::make_unique<MetricFormulaWindow>(m_context.messages(), this);
    m_formulasMetric->execOnFirstPage();
}

void MainWindow::showHelpContents() {
    showHelpTopic(QString::fromLatin1(HelpContentsTopic));
}

void MainWindow::visitWebSite() {
    openWithUsersProgram(QUrl(MakerWebAddress()),
                         QStringLiteral("No program was found to show %1.").arg(MakerWebAddress()));
}

// Needs setWindows to have run, as every windows() call does.
void MainWindow::checkForUpdate() {
    windows().update.showUpdateDialog();
}

// Made once and kept, then run modally.
void MainWindow::showAbout() {
    if (!m_about)
        m_about = std::make_unique<AboutBox>(m_services.urls, this);
    m_about->exec();
}

// The position comes from ClickableLabel::clicked in global coordinates.
void MainWindow::showLiteratureMenu(const QPoint& globalPosition) {
    m_literatureMenu->popup(globalPosition);
}

void MainWindow::openLiterature(const QString& fileName) {
    const QString document = QDir(m_services.literatureFolder).filePath(fileName);
    // The empty-folder test is needed because QDir of an empty path is the current directory, so
    // the file could otherwise be found there.
    if (m_services.literatureFolder.isEmpty() || !QFileInfo::exists(document)) {
        m_context.messages().Show(TQlxMessageKind::Information, "Unable to locate document.");
        return;
    }
    openWithUsersProgram(
        QUrl::fromLocalFile(document),
        QStringLiteral("No program was found to show %1.").arg(QDir::toNativeSeparators(document)));
}

void MainWindow::requestInformation() {
    // Only OK hands the mailto address to the user's mail program; Cancel does nothing.
    if (m_context.messages().Show(TQlxMessageKind::Confirmation,
                                  "Click \"OK\" to request information via e-mail.",
                                  TQlxMessageButtons::OkCancel) == TQlxMessageAnswer::Ok)
        openWithUsersProgram(QUrl(QStringLiteral("mailto:") + SalesEmailAddress()),
                             QStringLiteral("No mail program was found. Please send your request "
                                            "for information to %1.")
                                 .arg(SalesEmailAddress()));
}

// The message function takes a std::string, hence toStdString.
void MainWindow::openWithUsersProgram(const QUrl& url, const QString& withoutProgram) {
    if (!m_services.urls.openUrl(url))
        m_context.messages().Show(TQlxMessageKind::Information, withoutProgram.toStdString());
}

// --- Start-up and the end ------------------------------------------------------------------

void MainWindow::showEvent(QShowEvent* event) {
    // The base class handles the event first, then StartupSequence is told that the window has
    // been shown.
    QMainWindow::showEvent(event);
    m_startup.mainWindowShown();
}

void MainWindow::hideSplash() {
    // Called by StartupSequence, which was told at construction whether a splash exists.
    m_splash->hide();
}

void MainWindow::loadUpdateCheckSettings() {
    windows().update.initialize();
}

// The first-start notice needs both loaded settings (see loadUpdateCheckSettings) and a first
// start; before the update model is initialized the answer is false.
bool MainWindow::updateCheckShowsFirstStartNotice() const {
    const AutoUpdateModel& update = windows().update.model();
    return update.isInitialized() && update.isFirstStart();
}

void MainWindow::startUpdateCheck() {
    windows().update.startUpCheck();
}

// If the user keeps the project at the save prompt, the event is ignored and the window stays
// open. Otherwise the project folder is stored and the calculator, a separate window, is closed
// before the event is accepted.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!closeProject()) {
        event->ignore();
        return;
    }
    StoreProjectFolder(m_context);
    closeCalculator();
    event->accept();
}

// --- The hand-off --------------------------------------------------------------------------

bool MainWindow::canServeHandOff() const {
    // A counted file dialog blocks the hand-off even if activeModalWidget does not see it; any
    // modal widget other than the estimation window blocks it too.
    if (m_openDialogs > 0)
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return modal == nullptr || modal == windows().estimation.widget();
}

bool MainWindow::closeProjectForHandOff() {
    // Runs before closeProject, so the estimation window acts while the project is still open.
    windows().estimation.keepTypedValues();
    return closeProject();
}

// With no timeout, the text stays until an empty text clears it.
void MainWindow::showWaitingHandOff(const QString& text) {
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
}

// The estimation window, which canServeHandOff allows to be modal, is closed first; the handed-off
// file then opens without joining the recent list.
void MainWindow::openHandedOffFile(const QString& fileName) {
    windows().estimation.close();
    openProject(fileName, false);
}
