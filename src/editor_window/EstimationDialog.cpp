/*
 * Builds and drives the modal estimation window: an introduction panel, and a work area that
 * stacks the project graphs, the system graphs and the step tabs with their button bar.
 * EstimationWindowModel holds the screen state. Clicks and tab changes first leave the focused
 * edit, so typed values reach the model, and then call the model. The model's changed signal makes
 * showScreen copy the whole state back onto the widgets. Result labels follow ResultPanelModel,
 * and charts are redrawn when the model reports a calculated system. showForProject sizes the
 * window once and runs the modal loop; closeEvent asks the model before it stores the settings.
 */
#include "editor_window/EstimationDialog.h"

#include "charts/ResultChartData.h"
#include "charts/ResultChartRenderer.h"
#include "editor_model/EditorCaptions.h"
#include "editor_model/ParameterEditOfProjectItem.h"
#include "editor_window/CustomerInformationPanel.h"
#include "editor_window/DefinedSystemsBlock.h"
#include "editor_window/EstimationButton.h"
#include "editor_window/EstimationWindowSize.h"
#include "editor_window/ReportPage.h"
#include "editor_window/ResultGraphPanel.h"
#include "editor_window/ResultLabel.h"
#include "editor_window/ResultsStepPage.h"
#include "editor_window/SystemEditorPanel.h"
#include "editor_window/SystemsOverviewPanel.h"
#include "editor_window/SystemsOverviewTexts.h"
#include "editor_window/SystemsTreeView.h"
#include "editor_window/UtilityInformationPage.h"
#include "project/ProjectDocument.h"
#include "project_actions/ProjectUndoActions.h"
#include "report_values/ReportChoiceSettings.h"
#include "shell_model/ProgramContext.h"
#include "shell_model/ProjectCommands.h"
#include "ui/DialogButton.h"
#include "ui/SaveKeys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace {

using Model = EstimationWindowModel;

// The tab order must match Model::SystemGraph: the tabChosen handler casts the tab index to it,
// and showScreen indexes this array by screen.systemGraph.
constexpr ResultGraphTab kSystemGraphTabs[] = {
    {"Duty Cycle", ResultChart::DutyCycleResult, nullptr, nullptr, nullptr},
    {"Payback", ResultChart::SystemPayback, "PaybackValues", "YearsCombo", "CmLabel2"},
    {"Power Required", ResultChart::PowerRequired, "PowerRequiredValues", nullptr, nullptr},
    {"Energy Usage", ResultChart::EnergyUsage, "AnnualEnergyValues", nullptr, nullptr},
    {"Energy Savings", ResultChart::EnergySavings, "EnergySavingsValues", nullptr, nullptr},
    {"CO2 Emissions", ResultChart::Co2Emissions, "AnnualCo2Values", nullptr, nullptr},
    {"System Curve", ResultChart::SystemCurve, nullptr, nullptr, nullptr},
};
// The project graph panel has a single payback tab.
constexpr ResultGraphTab kProjectGraphTabs[] = {
    {"Payback", ResultChart::ProjectPayback, nullptr, "YearsCombo2", "CmLabel"},
};

// The wizard's keys: Alt+Right or Ctrl+Page Down continue, Alt+Left or
// Ctrl+Page Up go back (the captions' mnemonics are shared with other buttons).
QList<QKeySequence> ContinueKeys() {
    return {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::CTRL | Qt::Key_PageDown)};
}
QList<QKeySequence> GoBackKeys() {
    return {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::CTRL | Qt::Key_PageUp)};
}

// "Continue to next step! (Alt+Right)"
QString WithShortcut(const QString& text, const QKeySequence& key) {
    // An empty key sequence adds no suffix, so an action without a shortcut shows only its text.
    if (key.isEmpty())
        return text;
    return text + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + u')';
}

QLabel* CreateTitle(const QString& name) {
    auto* title = new QLabel;
    title->setObjectName(name);
    QFont font = title->font();
    // Titles are 1.4 times the default size, so a 9 pt font becomes 12.6 pt.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    title->setFont(font);
    return title;
}

// Undo or Redo as a button of the bar: its caption stays short, so that
// nothing moves; the tool tip names what it undoes or redoes.
QPushButton* CreateUndoButton(QAction* action, const QString& caption) {
    // The object name is "btn" followed by the action's object name.
    QPushButton* button = CreateDialogButton(caption, QStringLiteral("btn") + action->objectName());
    // Copies the action's enabled state and text onto the button; it runs once now and again on
    // each change of the action.
    auto show = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setToolTip(WithShortcut(action->text(), action->shortcut()));
    };
    QObject::connect(action, &QAction::changed, button, show);
    // The button triggers the same action as the window shortcut, so both undo or redo the same
    // step.
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    show();
    return button;
}

} // namespace

EstimationDialog::EstimationDialog(ProgramContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_model(context), m_tree(context.document()),
      m_systems(context, m_model, m_tree) {
    // The widget tree is built once here; the calls to showScreen and showResults at the end fill
    // it from the current state.
    setObjectName(QStringLiteral("FanForm"));
    // "[*]" is where the title shows unsaved changes, the platform's way.
    setWindowTitle(QStringLiteral("Solvane[*]"));
    setSizeGripEnabled(true);
    const ProjectDocument& document = context.document();
    // The title's [*] marker follows the document's modified flag, both now and on every later
    // change.
    connect(&document, &ProjectDocument::modifiedChanged, this, &QWidget::setWindowModified);
    setWindowModified(document.isModified());

    // Undo and redo of the project: the window is modal, so it has its own.
    m_undoActions = new ProjectUndoActions(context.document().undoStack(), this);
    // Added to the dialog, so their shortcuts work wherever focus is inside the window.
    addAction(m_undoActions->undoAction());
    addAction(m_undoActions->redoAction());

    m_mainArea = new QStackedWidget;
    m_mainArea->setObjectName(QStringLiteral("MainArea"));
    m_introduction = createIntroduction();
    // The main area switches between the introduction and the work area; showScreen picks the
    // current one from screen.mainArea.
    m_mainArea->addWidget(m_introduction);

    m_workArea = new QStackedWidget;
    m_workArea->setObjectName(QStringLiteral("MainPage"));
    m_projectGraphs = new ResultGraphPanel(QStringLiteral("GraphPanel2"), kProjectGraphTabs);
    m_systemGraphs = new ResultGraphPanel(QStringLiteral("GraphPanel"), kSystemGraphTabs);
    m_steps = createSteps();
    m_workArea->addWidget(m_projectGraphs);
    m_workArea->addWidget(m_systemGraphs);
    m_workArea->addWidget(m_steps);
    m_mainArea->addWidget(m_workArea);

    for (ResultGraphPanel* panel : {m_projectGraphs, m_systemGraphs}) {
        // Back and Print behave the same on both graph panels; Print uses whichever panel the
        // model's work area names.
        onClick(panel->backButton(), [this] { m_model.returnToSteps(); });
        onClick(panel->printButton(), [this] { printGraph(); });
    }
    connect(m_systemGraphs, &ResultGraphPanel::tabChosen, this,
            [this](int tab) { m_model.showSystemGraph(static_cast<Model::SystemGraph>(tab)); });
    connect(m_systemGraphs, &ResultGraphPanel::paybackYearsChosen, &m_model,
            &Model::setSystemPaybackYears);
    connect(m_projectGraphs, &ResultGraphPanel::paybackYearsChosen, &m_model,
            &Model::setProjectPaybackYears);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_mainArea);
    createKeyboardShortcuts();

    // The model's signals are connected only after every widget exists, because showScreen touches
    // all of them.
    connect(&m_model, &Model::changed, this, &EstimationDialog::showScreen);
    connect(&m_model, &Model::closeRequested, this, &EstimationDialog::close);
    connect(&m_model, &Model::systemCalculated, this, &EstimationDialog::drawCharts);
    connect(&context.results(), &ResultPanelModel::changed, this, &EstimationDialog::showResults);
    showScreen();
    // The first fill, so the window matches the model even before any signal arrives.
    showResults();
}

EstimationDialog::~EstimationDialog() = default;

// --- Building --------------------------------------------------------------------------------

void EstimationDialog::onClick(QAbstractButton* button, std::function<void()> action) {
    // Leaves the focused edit first, so a value still being typed reaches the model before the
    // action reads or changes it.
    connect(button, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
        leaveFocusedEdit();
        action();
    });
}

QWidget* EstimationDialog::createIntroduction() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("ProjectPanel"));
    auto* title = CreateTitle(QStringLiteral("lblIntr_Titl"));
    title->setText(QString::fromLatin1(EstimationIntroduction::Title));
    auto* text = new QLabel(QString::fromLatin1(EstimationIntroduction::Text));
    text->setObjectName(QStringLiteral("lblIntr_Text"));

    auto* list = new QGridLayout;
    list->setHorizontalSpacing(10);
    // One numbered line per step; showScreen later finds lblIntr_StepN (N starting at 1) and sets
    // the step's introduction line.
    for (int i = 0; i < EstimationStepCount; ++i) {
        auto* number = new QLabel(QString::number(i + 1) + u'.');
        auto* line = new QLabel;
        line->setObjectName(QStringLiteral("lblIntr_Step%1").arg(i + 1));
        list->addWidget(number, i, 0, Qt::AlignRight);
        list->addWidget(line, i, 1);
    }
    list->setColumnStretch(1, 1);

    m_showIntroduction = new QCheckBox(QString::fromLatin1(EstimationIntroduction::ShowOption));
    m_showIntroduction->setObjectName(QStringLiteral("L2"));
    m_showIntroduction->setToolTip(QString::fromLatin1(EstimationIntroduction::ShowOptionHint));
    m_showIntroduction->setAccessibleName(m_showIntroduction->text());
    // Toggling the checkbox goes straight to the model; showScreen sets it back with signals
    // blocked.
    connect(m_showIntroduction, &QCheckBox::toggled, &m_model, &Model::setShowIntroScreen);

    QPushButton* start = CreateEstimationButton(EstimationButtons::StartProject);
    QPushButton* help = CreateEstimationButton(EstimationButtons::IntroductionHelp);
    QPushButton* mainMenu = CreateEstimationButton(EstimationButtons::MainMenu);
    onClick(start, [this] {
        m_model.startProject();
        // m_customer is read when the button is clicked, so it exists by then even though
        // createSteps builds it after this panel.
        m_customer->projectNameEdit()->setFocus();
    });
    onClick(help, [this] { showHelp(); });
    onClick(mainMenu, [this] { close(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_showIntroduction);
    buttons->addStretch();
    for (QPushButton* button : {start, help, mainMenu})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(32, 28, 32, 16);
    layout->addWidget(title);
    layout->addSpacing(8);
    layout->addWidget(text);
    layout->addSpacing(16);
    layout->addLayout(list);
    layout->addStretch();
    layout->addLayout(buttons);
    return panel;
}

QWidget* EstimationDialog::createSteps() {
    auto* steps = new QWidget;
    steps->setObjectName(QStringLiteral("StepsPanel"));
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // Every step shows at any width: a caption too long is shortened in the
    // middle, and its tool tip gives it in full.
    m_pages->setElideMode(Qt::ElideMiddle);
    m_pages->setUsesScrollButtons(false);
    // One tab per step entry, in order, so a tab's index equals the step's value; add and the
    // currentChanged handler both rely on this.
    for (const EstimationStepInfo& info : EstimationSteps) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(info.objectName));
        auto* layout = new QVBoxLayout(page);
        // The title label is named after the page plus "Title", which is how showScreen finds it
        // to set its text.
        layout->addWidget(
            CreateTitle(QString::fromLatin1(info.objectName) + QStringLiteral("Title")));
        // Captions stay empty until showScreen sets them from the model.
        m_pages->addTab(page, QString());
    }
    auto add = [this](EstimationStep step, QWidget* content) {
        QWidget* page = m_pages->widget(static_cast<int>(step));
        // The content goes below the title with stretch 1, so it takes all the spare height.
        static_cast<QVBoxLayout*>(page->layout())->addWidget(content, 1);
    };
    add(EstimationStep::Step1, createStep1());
    m_utility = new UtilityInformationPage(m_context.editor());
    add(EstimationStep::Step2, m_utility);
    add(EstimationStep::Step3, createStep3());
    // The results page owns a block showing the defined systems, built on the same systems model
    // as Step 3.
    m_resultsPage = new ResultsStepPage(m_context.results(), new DefinedSystemsBlock(m_systems));
    connect(m_resultsPage, &ResultsStepPage::systemGraphRequested, this,
            [this](Model::SystemGraph graph) {
                leaveFocusedEdit();
                m_model.showSystemGraph(graph);
            });
    add(EstimationStep::Step4, m_resultsPage);
    m_reportPage = new ReportPage(m_context, m_reportChoice, m_services);
    connect(m_reportPage, &ReportPage::editReportRequested, this,
            &EstimationDialog::editContactInformation);
    add(EstimationStep::Step5, m_reportPage);
    // A tab chosen by the mouse or by Ctrl+Tab: the model decides, and a
    // refused change puts the page back.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        // -1 means there is no current tab, and an index equal to the model's page needs no
        // request.
        if (index < 0 || index == static_cast<int>(m_model.screen().page))
            return;
        leaveFocusedEdit();
        m_model.changePage(static_cast<EstimationStep>(index));
    });

    auto* layout = new QVBoxLayout(steps);
    layout->addWidget(m_pages, 1);
    layout->addWidget(createButtonBar());
    return steps;
}

QWidget* EstimationDialog::createButtonBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("ButtonPanel"));
    QPushButton* help = CreateEstimationButton(EstimationButtons::Help);
    QPushButton* calculator = CreateEstimationButton(EstimationButtons::Calculator);
    m_goBackButton = CreateEstimationButton(EstimationButtons::GoBack);
    m_lastButton = CreateEstimationButton(EstimationButtons::Continue);
    onClick(help, [this] { showHelp(); });
    onClick(calculator, [this] { calculatorClicked(); });
    onClick(m_goBackButton, [this] { leftButtonClicked(); });
    onClick(m_lastButton, [this] { rightButtonClicked(); });
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(help);
    layout->addWidget(calculator);
    // The Undo and Redo buttons mirror the window's undo actions, so they enable and disable with
    // them.
    layout->addWidget(CreateUndoButton(m_undoActions->undoAction(), QStringLiteral("Undo")));
    layout->addWidget(CreateUndoButton(m_undoActions->redoAction(), QStringLiteral("Redo")));
    layout->addStretch();
    layout->addWidget(m_goBackButton);
    layout->addWidget(m_lastButton);
    return bar;
}

void EstimationDialog::createKeyboardShortcuts() {
    // Each shortcut becomes a window-wide action whose trigger runs the given handler.
    auto add = [this](const QList<QKeySequence>& keys, auto run) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
    };
    // The steps as a wizard: a button of the bar is pressed only where it shows.
    auto press = [](QPushButton* button) {
        // A button that is hidden or disabled is not pressed, so Alt+Right while the introduction
        // is shown does nothing, since the bar is not visible then.
        if (button->isVisible() && button->isEnabled())
            button->animateClick();
    };
    add(ContinueKeys(), [this, press] { press(m_lastButton); });
    add(GoBackKeys(), [this, press] { press(m_goBackButton); });
    // The save keys are parsed from a key list string; typed values are kept first, so the saved
    // file holds what is on screen.
    add(QKeySequence::listFromString(QString::fromLatin1(SaveProjectKeys)), [this] {
        keepTypedValues();
        m_context.commands().save();
    });
    add(QKeySequence::listFromString(QString::fromLatin1(SaveProjectAsKeys)), [this] {
        keepTypedValues();
        m_context.commands().saveAs();
    });
}

QWidget* EstimationDialog::createStep1() {
    m_customer = new CustomerInformationPanel(m_context.editor().customerInformation());
    // The contact button goes through onClick, so a pending edit is left before Program Setup
    // opens.
    onClick(m_customer->editContactButton(), [this] { editContactInformation(); });
    return m_customer;
}

QWidget* EstimationDialog::createStep3() {
    // Index 0 is the system editor and index 1 the overview; showScreen chooses between them by
    // these indices.
    m_step3 = new QStackedWidget;
    m_step3->setObjectName(QStringLiteral("Step3Content"));
    m_systemEditor = new SystemEditorPanel(m_context.editor());
    connect(m_systemEditor, &SystemEditorPanel::graphRequested, &m_model,
            &Model::showDutyCycleGraph);
    auto* tree = new SystemsTreeView(m_tree);
    connect(tree, &SystemsTreeView::addSystemRequested, &m_systems,
            &SystemsOverviewModel::addSystem);
    connect(tree, &SystemsTreeView::editSystemRequested, &m_systems,
            [this] { m_systems.editSystem(); });
    connect(tree, &SystemsTreeView::systemCalculationRequested, &m_systems,
            [this] { m_systems.calculateSystem(); });
    connect(tree, &SystemsTreeView::removeSystemRequested, &m_systems,
            &SystemsOverviewModel::removeSystem);
    connect(tree, &SystemsTreeView::nodeDoubleClicked, &m_systems,
            &SystemsOverviewModel::editSelectedNode);
    m_overview = new SystemsOverviewPanel(m_systems, m_context.editor(), m_context.results(), tree);
    connect(m_overview, &SystemsOverviewPanel::customerInformationRequested, this,
            [this] { m_model.changePage(EstimationStep::Step1); });
    connect(m_overview, &SystemsOverviewPanel::printRequested, this,
            &EstimationDialog::printReport);
    m_step3->addWidget(m_systemEditor);
    m_step3->addWidget(m_overview);
    return m_step3;
}

// --- Showing ---------------------------------------------------------------------------------

void EstimationDialog::showScreen() {
    const Model::Screen& screen = m_model.screen();
    // Either the introduction or the work area is shown; the work area's own page is chosen even
    // while it is hidden.
    m_mainArea->setCurrentWidget(screen.mainArea == Model::MainArea::Introduction ? m_introduction
                                                                                  : m_workArea);
    switch (screen.workArea) {
    case Model::WorkArea::ProjectGraph:
        m_workArea->setCurrentWidget(m_projectGraphs);
        break;
    case Model::WorkArea::SystemGraph:
        m_workArea->setCurrentWidget(m_systemGraphs);
        // The active tab follows the model even when the tab was chosen by a click, since
        // tabChosen goes through the model first.
        m_systemGraphs->setActiveTab(static_cast<int>(screen.systemGraph));
        break;
    case Model::WorkArea::Steps:
        m_workArea->setCurrentWidget(m_steps);
        break;
    }
    // Payback years are set on both panels every time, so a hidden panel is already current when
    // it appears.
    m_systemGraphs->setPaybackYears(screen.systemPaybackYears);
    m_projectGraphs->setPaybackYears(screen.projectPaybackYears);

    for (const EstimationStepInfo& info : EstimationSteps) {
        // The step is the entry's position in EstimationSteps, found by pointer difference.
        const auto step = static_cast<EstimationStep>(&info - EstimationSteps.data());
        m_pages->setTabText(static_cast<int>(step), m_model.tabCaption(step));
        // The tool tip repeats the caption, which the tab may show shortened in the middle.
        m_pages->setTabToolTip(static_cast<int>(step), m_model.tabCaption(step));
        m_pages->widget(static_cast<int>(step))
            ->findChild<QLabel*>(QString::fromLatin1(info.objectName) + QStringLiteral("Title"))
            ->setText(m_model.title(step));
        // A step with no introduction line of its own shows its title in the introduction list.
        const QString line = info.introductionLine != nullptr
                                 ? QString::fromLatin1(info.introductionLine)
                                 : m_model.title(step);
        // Position plus one matches the 1-based label names made in createIntroduction.
        m_introduction
            ->findChild<QLabel*>(
                QStringLiteral("lblIntr_Step%1").arg(&info - EstimationSteps.data() + 1))
            ->setText(line);
    }
    {
        // Signals are blocked so that showing the model's page does not come back as a page-change
        // request.
        const QSignalBlocker blocker(m_pages);
        m_pages->setCurrentIndex(static_cast<int>(screen.page));
    }
    m_step3->setCurrentIndex(screen.step3 == Model::Step3Content::Editor ? 0 : 1);
    m_resultsPage->showScreen(screen);
    // Below the results: a multi-system project's payback, or the graph of a
    // single system chosen last.
    m_resultsPage->showGraph(
        screen.step4 == Model::Step4Content::MultiSystemOverview
            ? ResultChart::ProjectPayback
            : kSystemGraphTabs[static_cast<std::size_t>(screen.systemGraph)].chart);
    // The Graph button is found by its caption's object name inside the system editor; only the
    // model decides whether it shows.
    m_systemEditor
        ->findChild<QWidget*>(QString::fromLatin1(EditorCaptions::DutyCycleGraphButton.objectName))
        ->setVisible(m_model.dutyCycleGraphButtonVisible());

    showButtonBar();

    // Blocked so that showing the option does not call setShowIntroScreen back.
    const QSignalBlocker blocker(m_showIntroduction);
    m_showIntroduction->setChecked(m_model.showIntroScreen());
}

void EstimationDialog::showButtonBar() {
    using namespace SystemsOverviewTexts;
    const Model::Screen& screen = m_model.screen();
    // The standard bar shows Go Back plus Continue or Close; while a system is being added or
    // updated, both buttons take the system editor's texts instead.
    const EstimationButtonText* left = &EstimationButtons::GoBack;
    const EstimationButtonText* right = screen.lastButton == Model::LastButton::Close
                                            ? &EstimationButtons::Close
                                            : &EstimationButtons::Continue;
    switch (screen.buttonBar) {
    case Model::ButtonBar::Standard:
        break;
    case Model::ButtonBar::AddSystem:
        left = &AddSystemGoBack;
        right = &AddSystemConfirm;
        break;
    case Model::ButtonBar::UpdateSystem:
        left = &UpdateSystemCancel;
        right = &UpdateSystemConfirm;
        break;
    }
    // The bar keeps the same two buttons; only text, tool tip and accessible name change. The tool
    // tip names the first key of each list, for example Alt+Left.
    for (auto [button, text, keys] : {std::tuple{m_goBackButton, left, GoBackKeys()},
                                      std::tuple{m_lastButton, right, ContinueKeys()}}) {
        button->setText(QString::fromLatin1(text->caption));
        button->setToolTip(WithShortcut(QString::fromLatin1(text->hint), keys.front()));
        // remove works on the copy returned by text(), so the caption keeps its mnemonic.
        button->setAccessibleName(button->text().remove(u'&'));
    }
}

void EstimationDialog::leftButtonClicked() {
    switch (m_model.screen().buttonBar) {
    case Model::ButtonBar::Standard:
        m_model.goBack();
        break;
    case Model::ButtonBar::AddSystem:
    case Model::ButtonBar::UpdateSystem:
        // Leaving the system editor is handled by the systems model for both Add and Update.
        m_systems.leaveEditor();
        break;
    }
}

void EstimationDialog::rightButtonClicked() {
    // Outside the standard bar the right button confirms the system editor; in it, the button
    // closes on the last step and continues otherwise.
    if (m_model.screen().buttonBar != Model::ButtonBar::Standard)
        m_systems.confirmEditor();
    else if (m_model.screen().lastButton == Model::LastButton::Close)
        close();
    else
        m_model.continueStep();
}

void EstimationDialog::showResults() {
    // Step 4 shows its own labels; these are those of Step 3's overview and
    // of the graph panels.
    for (QLabel* label : findChildren<QLabel*>())
        if (!m_resultsPage->isAncestorOf(label))
            ShowResultLabel(*label, m_context.results());
}

void EstimationDialog::drawCharts(int systemIndex) {
    const TQlxEnergySystemAnalysis* system = m_context.document().system(systemIndex);
    // An index with no system draws nothing.
    if (system == nullptr)
        return;
    // One chart data set is built and drawn into each of the four chart holders.
    const ResultChartData data = ResultChartDataFromAnalysis(
        *system, m_context.analysis(), FlowControlPresentMethod, m_context.results().chartTexts());
    m_systemGraphs->draw(data);
    m_projectGraphs->draw(data);
    m_overview->draw(data);
    m_resultsPage->draw(data);
}

// --- What the main window asks ---------------------------------------------------------------

void EstimationDialog::clearAllData() {
    m_model.clearAllData();
}

void EstimationDialog::showForProject(bool newProject, bool modal) {
    // The report choice is reloaded from the store on each showing, and closeEvent saves it back.
    m_reportChoice = LoadReportChoice(m_context.store());
    m_reportPage->showChoice();
    // m_newApplication is passed only for a new project; otherwise the model gets nullopt.
    m_model.show(newProject, newProject ? m_newApplication : std::nullopt);
    if (newProject)
        m_systemEditor->selectNameOnNextFocus();
    // Focus goes to the project name only when the model opens straight into the work area and not
    // the introduction.
    if (m_model.screen().mainArea == Model::MainArea::WorkArea)
        m_customer->projectNameEdit()->setFocus();
    // A value the commands refused before the window opened is taken once, and the window opens on
    // its edit.
    if (const std::optional<RefusedValue> value = m_context.commands().takeValueToFix())
        openOnValueToFix(*value);
    // The stored size, with a fallback derived from the tabs, is applied only on the first
    // showing; later showings keep the current size.
    if (!m_sized) {
        const QSize minimum = minimumSizeHint();
        resize(StoredEstimationWindowSize(m_context.store(), minimum,
                                          DefaultEstimationWindowSize(*m_pages, minimum)));
        m_sized = true;
    }
    if (!modal) {
        // A non-modal showing returns at once, with no event loop of its own.
        show();
        return;
    }
    // Shown again for a handed-off file while the modal loop of the project
    // just closed is still unwinding (that loop cannot be entered twice):
    // the running loop shows the window again once it has ended.
    if (m_inModalLoop) {
        // The running loop sees this flag after exec returns and calls exec again.
        m_showAgain = true;
        return;
    }
    m_inModalLoop = true;
    // exec runs again for as long as a nested call asked for another showing while it ran.
    do {
        m_showAgain = false;
        exec();
    } while (m_showAgain);
    m_inModalLoop = false;
}

void EstimationDialog::openOnValueToFix(const RefusedValue& value) {
    // Parameter 0 means there is no edit to focus: either no item was given or ParameterEditOf
    // gave 0 for it.
    const int parameter = value.item ? ParameterEditOf(*value.item) : 0;
    auto* edit = parameter == 0
                     ? nullptr
                     : findChild<QLineEdit*>(QString::fromStdString(EditorControlName(parameter)));
    int page = -1;
    // Walks up from the edit until an ancestor is a tab page; page stays -1 when there is no edit
    // or it is on no tab.
    for (QWidget* widget = edit; widget && page < 0; widget = widget->parentWidget())
        page = m_pages->indexOf(widget);
    // A value of a numbered system goes to Step 3, unless its edit lies on Step 2, where the page
    // is changed like any other value.
    const bool systemValue = value.system > 0 && page != static_cast<int>(EstimationStep::Step2);
    if (systemValue) {
        // Leaving Step 1 recalculates the systems, which selects one of them.
        m_model.changePage(EstimationStep::Step3);
        // Only in a multi-system project is the system chosen by its number and opened in the
        // editor.
        if (m_context.document().isMultiSystem()) {
            m_systems.chooseDefinedSystem(value.system);
            m_systems.editSystem();
        }
    } else if (page >= 0) {
        m_model.changePage(static_cast<EstimationStep>(page));
    }
    // Focus is set even when the page change was refused, so the edit may be on a tab that is not
    // shown.
    if (edit)
        edit->setFocus();
}

void EstimationDialog::keepTypedValues() {
    leaveFocusedEdit();
    m_model.keepTypedValues();
}

void EstimationDialog::closeWithoutVeto() {
    // The flag makes closeEvent skip the model's close query for this one close, and it is cleared
    // afterwards.
    m_closingWithoutVeto = true;
    close();
    m_closingWithoutVeto = false;
}

void EstimationDialog::closeEvent(QCloseEvent* event) {
    // A window not shown for a project closes without any query or saving.
    if (!m_model.isShown()) {
        event->accept();
        return;
    }
    leaveFocusedEdit();
    // When closeQuery refuses, the event is ignored and the window stays open.
    if (!m_closingWithoutVeto && !m_model.closeQuery()) {
        event->ignore();
        return;
    }
    // The report choice and window size are stored only once the close is certain.
    SaveReportChoice(m_context.store(), m_reportChoice);
    StoreEstimationWindowSize(m_context.store(), size());
    m_model.closed();
    // The calculator callback is optional; it is called only when set.
    if (m_services.closeCalculator)
        m_services.closeCalculator();
    event->accept();
    QDialog::reject(); // ends exec()
}

void EstimationDialog::reject() {
    // Escape and other rejects go through close, so closeEvent's query and saving run;
    // QDialog::reject is called only from there.
    close();
}

// --- Actions ---------------------------------------------------------------------------------

void EstimationDialog::leaveFocusedEdit() {
    // Both pages that hold edits hand their focused value to the model.
    m_utility->leaveFocusedEdit();
    m_systemEditor->leaveFocusedEdit();
}

void EstimationDialog::showHelp() {
    // Services are optional callbacks; when one is unset, its button does nothing.
    if (m_services.showHelpTopic)
        m_services.showHelpTopic(m_model.helpTopic());
}

void EstimationDialog::calculatorClicked() {
    // Shift-clicking the calculator button recalculates with a diagnostic log instead of opening
    // the calculator.
    if (QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier))
        m_model.recalculateWithDiagnosticLog();
    else if (m_services.showCalculator)
        m_services.showCalculator();
}

void EstimationDialog::editContactInformation() {
    if (m_services.showProgramSetup)
        m_services.showProgramSetup(ProgramSetupPage::ReportLayout);
    // Called whether or not Program Setup could be shown, so the model always learns that it
    // returned.
    m_model.returnFromProgramSetup();
}

void EstimationDialog::printReport() {
    leaveFocusedEdit();
    m_model.changePage(EstimationStep::Step5);
    // Prints only if the model actually moved to Step 5; a refused page change prints nothing.
    if (m_model.screen().page == EstimationStep::Step5)
        m_reportPage->actions().print();
}

void EstimationDialog::printGraph() {
    if (m_services.printerDialog == nullptr)
        return;
    QPrinter* printer = m_services.printerDialog->choosePrinter(this);
    // A null printer means no printer was chosen, so nothing is printed.
    if (printer == nullptr)
        return;
    printer->setPageOrientation(QPageLayout::Landscape);
    // Prints the project graphs when they are shown, otherwise the system graphs.
    ResultGraphPanel* panel = m_model.screen().workArea == Model::WorkArea::ProjectGraph
                                  ? m_projectGraphs
                                  : m_systemGraphs;
    QCPPainter painter(printer);
    // The chart is painted from the origin of the printable area, at the page's size in device
    // pixels.
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    PaintResultChart(panel->activeChart(), painter, QRectF(QPointF(0, 0), page.size()),
                     QSize(1000, 640));
}
