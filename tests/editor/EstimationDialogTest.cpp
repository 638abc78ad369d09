/*
 * These tests drive the estimation window with a new project or an example file, through the
 * fixture's window, program context and recorders. The recorders cover messages (with scripted
 * answers), help topics, the calculator, the setup pages and the printer. They cover the control
 * inventory, Step 1's input filters, walking the steps by buttons and tabs, the Step 3 duty-cycle
 * check that blocks every way out, closing and file hand-offs, Step 4 results, graph panels and
 * printing, mnemonics, undo and redo, recovery copies and screen-reader input. BreakTheDutyCycle
 * makes the check fail on a new project, and closeWithoutVeto is the close that succeeds despite
 * it.
 */
#include "EstimationDialogFixture.h"
#include "charts/ResultChartBuilder.h"
#include "editor_window/EstimationWindowTexts.h"
#include "editor_window/Step4PanelLayout.h"
#include "results_model/ResultItems.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <qcustomplot.h>

// The estimation window as a user works it: every control in its place, Step 1's fields, the step
// buttons and tabs with the duty-cycle veto, closing, the results of Step 4 and the graph panels.

namespace {

using EstimationDialogTest = EstimationDialogFixture;

// This is the one message each blocked exit must show once BreakTheDutyCycle has set a new
// project's first flow time to 0, leaving a total of 99%.
const QString kTotalMessage = QStringLiteral("Total Duty Cycle Percentages should equal 100%.\n"
                                             "Percentages entered currently equal: 99%");

void BreakTheDutyCycle(ProgramContext& context) {
    // The value goes through the editor's fields, as if typed, not straight into the document.
    context.editor().setFieldText(PrmFirstFlowTime, QStringLiteral("0"));
}

TEST_F(EstimationDialogTest, EveryControlOfTheFrameStep1AndStep4ExistsWithItsType) {
    openNewProject();
    struct Control {
        const char* name;
        const char* type;
    };
    // QObject::inherits checks class names through the meta-object system, so a subclass of the
    // listed type also passes.
    const Control controls[] = {
        {"ProjectPanel", "QWidget"},
        {"MainPage", "QStackedWidget"},
        {"PageControl1", "QTabWidget"},
        {"ButtonPanel", "QWidget"},
        {"GraphPanel", "ResultGraphPanel"},
        {"GraphPanel2", "ResultGraphPanel"},
        {"L2", "QCheckBox"},
        {"BitBtn22", "QPushButton"},
        {"BitBtn4", "QPushButton"},
        {"BitBtn23", "QPushButton"},
        {"GoBack", "QPushButton"},
        {"Continue", "QPushButton"},
        {"HelpButton", "QPushButton"},
        {"CalculatorButton", "QPushButton"},
        {"ClearInfo", "QPushButton"},
        {"BitBtn10", "QPushButton"},
        {"pnlStp3_EditSyst", "QWidget"},
        {"pnlStp3_ProjMgmt", "QWidget"},
        {"pnlStp4_Over", "QWidget"},
        {"pnlStp4_SystCalc", "QWidget"},
        {"ProjectNameLabel", "QLabel"},
        {"lblStp1_CityStatZip", "QLabel"},
        {"YearsCombo", "QComboBox"},
        {"YearsCombo2", "QComboBox"},
        {"AnnualCo2Values", "QComboBox"},
        {"AnnualEnergyValues", "QComboBox"},
        {"PowerRequiredValues", "QComboBox"},
        {"EnergySavingsValues", "QComboBox"},
        {"PaybackValues", "QComboBox"},
        {"PrintGraph", "QPushButton"},
    };
    for (const Control& control : controls) {
        QObject* found = window->findChild<QObject*>(QString::fromLatin1(control.name));
        ASSERT_NE(found, nullptr) << control.name;
        EXPECT_TRUE(found->inherits(control.type)) << control.name;
    }
    for (const EstimationStepInfo& step : EstimationSteps)
        EXPECT_NE(find(step.objectName), nullptr);
    for (ResultChart chart :
         {ResultChart::DutyCycleResult, ResultChart::Co2Emissions, ResultChart::EnergySavings,
          ResultChart::EnergyUsage, ResultChart::PowerRequired, ResultChart::SystemPayback,
          ResultChart::ProjectPayback})
        EXPECT_NE(window->findChild<QCustomPlot*>(ResultChartName(chart)), nullptr);

    // Step 1: each edit with its length and accessible name.
    for (const CustomerFieldText& field : CustomerFieldTexts) {
        auto* edit = find<QLineEdit>(field.objectName);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->maxLength(), field.maxLength) << field.objectName;
        EXPECT_FALSE(edit->accessibleName().isEmpty()) << field.objectName;
    }
    EXPECT_EQ(find<QLabel>("lblStp1_CityStatZip")->text(), "City, State:");

    // Step 4: every result label of the layout, and those the report reads.
    std::vector<ResultItem> items(std::begin(Step4Layout::HiddenStores),
                                  std::end(Step4Layout::HiddenStores));
    items.insert(items.end(), {ResultItem::Co2BasisNote, ResultItem::WeightUnitsNote,
                               ResultItem::FlowControlCaption, ResultItem::PaybackModeNote});
    for (std::span<const Step4Group> groups :
         {std::span<const Step4Group>(Step4Layout::Overview),
          std::span<const Step4Group>(Step4Layout::Calculation)})
        for (const Step4Group& group : groups)
            for (const Step4Row& row : group.rows)
                for (const std::optional<ResultItem>& item : row.items)
                    if (item)
                        items.push_back(*item);
    // Only the first label name of each item is looked up; a failure reports the item's number.
    for (ResultItem item : items)
        EXPECT_NE(window->findChild<QLabel*>(QString::fromLatin1(ResultItemLabelNames(item)[0])),
                  nullptr)
            << "item " << ResultItemNumber(item);
}

TEST_F(EstimationDialogTest, Step1EditsTheProjectInformationWithTheirFilters) {
    openNewProject();
    auto* project = find<QLineEdit>("ProjectName");
    project->setFocus();
    // The filter drops '[', ']' and '=' from the project name as they are typed, so "Plant
    // [7]=North" is stored as "Plant 7North".
    QTest::keyClicks(project, "Plant [7]=North");
    EXPECT_EQ(context().document().customerInfo().Project, "Plant 7North");
    EXPECT_TRUE(context().document().isModified());

    struct Case {
        const char* edit;
        // The member pointer lets one loop compare each edit with its own CustomerInfo field.
        QString CustomerInfo::*field;
        QString pasted;
        QString kept;
    };
    // Pasting goes through the same filters: brackets dropped and line breaks turned to one space,
    // "97201-1234" kept as "97201", and "Oregon" cut to "Or". Unlike the project name, the phone
    // field keeps '='.
    const Case cases[] = {
        {"ContactFor", &CustomerInfo::Contact, "[SYSTEM ITEM START]\nAnn", "SYSTEM ITEM START Ann"},
        {"ZipFor", &CustomerInfo::Zip, "97201-1234", "97201"},
        {"TelFor", &CustomerInfo::Tel_Num, "555=1234\r\n", "555=1234 "},
        {"StateFor", &CustomerInfo::State, "Oregon", "Or"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        auto* edit = find<QLineEdit>(c.edit);
        edit->setFocus();
        QApplication::clipboard()->setText(c.pasted);
        edit->paste();
        EXPECT_EQ(edit->text(), c.kept);
        EXPECT_EQ(context().document().customerInfo().*c.field, c.kept);
    }

    // Undo shows in the edit; "Clear" empties every field, the project name too.
    context().document().undoStack().undo();
    EXPECT_EQ(find<QLineEdit>("StateFor")->text(), "");
    click("ClearInfo");
    for (const CustomerFieldText& field : CustomerFieldTexts)
        EXPECT_EQ(find<QLineEdit>(field.objectName)->text(), "") << field.objectName;
    EXPECT_EQ(context().document().customerInfo().Project, "");

    click(EstimationButtons::EditContact.objectName);
    // The contact button opens Program Setup on its report layout page, as recorded by the
    // fixture.
    EXPECT_EQ(setupPages, std::vector{ProgramSetupPage::ReportLayout});
}

TEST_F(EstimationDialogTest, TheIntroductionShowsForANewProjectAndStartsOnStep1) {
    openNewProject(true);
    auto* main = find<QStackedWidget>("MainArea");
    EXPECT_EQ(main->currentWidget()->objectName(), "ProjectPanel");
    EXPECT_EQ(find<QLabel>("lblIntr_Step3")->text(), "Define System");
    EXPECT_EQ(find<QLabel>("lblIntr_Step5")->text(),
              "View, Print or E-mail Energy Savings Estimation Report");
    auto* option = find<QCheckBox>("L2");
    // The introduction's checkbox starts checked; one click clears it, and that is what closing
    // stores as ShowIntroScreen.
    EXPECT_TRUE(option->isChecked());
    click(EstimationButtons::IntroductionHelp.objectName);
    EXPECT_EQ(helpTopics, QStringList{"NEW_PROJECT"});
    option->click();
    click(EstimationButtons::StartProject.objectName);
    EXPECT_EQ(main->currentWidget()->objectName(), "MainPage");
    EXPECT_EQ(currentPage(), 0);
    // Starting the project puts Step 1 in front with the focus in the project name.
    EXPECT_EQ(window->focusWidget(), find<QLineEdit>("ProjectName"));

    // The option is kept when the window closes, and nothing else of Program Setup.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(context().settings().ShowIntroScreen);
    // Closing the window also closes the calculator, once.
    EXPECT_EQ(calculatorClosed, 1);
}

TEST_F(EstimationDialogTest, TheButtonsWalkTheStepsAndTheLastOneCloses) {
    openNewProject();
    auto* pages = find<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->tabText(0), "Step 1. Customer Information");
    EXPECT_EQ(find<QLabel>("Step3Title")->text(), "Define System");
    auto* last = find<QPushButton>("Continue");
    // Four Continues go from Step 1 (page 0) to Step 5 (page 4), where Continue becomes "&Close".
    for (int page = 1; page <= 4; ++page) {
        click("Continue");
        EXPECT_EQ(currentPage(), page);
    }
    EXPECT_EQ(last->text(), "&Close");
    EXPECT_EQ(last->toolTip(), "Close active project (Alt+Right)");
    click("GoBack");
    EXPECT_EQ(currentPage(), 3);
    EXPECT_EQ(last->text(), "&Continue");

    // A tab goes straight to its step; the help follows the step in front.
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
    EXPECT_EQ(currentPage(), 1);
    click("HelpButton");
    EXPECT_EQ(helpTopics.last(), "Step_2");
    click("CalculatorButton");
    EXPECT_EQ(calculatorShown, 1);

    // From Step 2, three Continues reach Step 5 and the fourth closes. Walking through Step 3
    // leaves the new project with one system.
    click("Continue");
    click("Continue");
    click("Continue");
    click("Continue"); // "&Close" on Step 5
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(context().document().SystemCount(), 1);
    EXPECT_TRUE(messages().messages().empty());
}

TEST_F(EstimationDialogTest, AFailingDutyCycleVetoesTheButtonsTheTabsAndEveryWayOfClosing) {
    openNewProject();
    click("Continue");
    click("Continue"); // Step 3
    BreakTheDutyCycle(context());
    auto* pages = find<QTabWidget>("PageControl1");
    // Each named action is one way out of Step 3; SCOPED_TRACE names the one that fails.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"Continue", [&] { click("Continue"); }},
        {"Go Back", [&] { click("GoBack"); }},
        {"tab of Step 1",
         [&] {
             QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {},
                               pages->tabBar()->tabRect(0).center());
         }},
        {"Escape", [&] { QTest::keyClick(window.get(), Qt::Key_Escape); }},
        {"close", [&] { window->close(); }},
    };
    for (const auto& [name, action] : actions) {
        SCOPED_TRACE(name);
        // Messages are cleared per action, so each must show exactly one message and leave the
        // page at 2.
        messages().clear();
        action();
        EXPECT_EQ(currentPage(), 2);
        EXPECT_TRUE(window->isVisible());
        ASSERT_EQ(messages().messages().size(), 1u);
        EXPECT_EQ(QString::fromStdString(messages().messages()[0].text), kTotalMessage);
    }
    // A hand-off closes the window all the same: its project has been closed.
    window->closeWithoutVeto();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(EstimationDialogTest, AHandOffClosesTheWindowDespiteTheVetoAndShowsItForTheNewProject) {
    // The file hand-off runs inside the window's modal loop: it closes the
    // project (its prompt), closes the window and shows it for the new file.
    writeRawSettings({{"PROGRAM/L2", "0"}});
    // Settings are written and loaded before the project exists, so the window shows with them.
    context().setup().loadAll();
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    bool shownForTheNewFile = false;
    // The timer runs after showForProject(true) has entered its modal loop, so everything inside
    // runs while that loop is waiting.
    QTimer::singleShot(0, window.get(), [&] {
        click("Continue");
        click("Continue");
        BreakTheDutyCycle(context());
        window->closeWithoutVeto();
        EXPECT_FALSE(window->isVisible());
        // The No is queued before openProject, because closing the modified project asks whether
        // to save.
        messages().setNextAnswer(TQlxMessageAnswer::No); // the save prompt
        ASSERT_TRUE(context().commands().openProject(
            QStringLiteral(SOLVANE_EXAMPLES_DIR "/fan.QORBEProj"), false));
        window->showForProject(false);
        // A second zero timer lets the re-shown window come up before it is inspected.
        QTimer::singleShot(0, window.get(), [&] {
            // The result is stored, not asserted, because after the outer call returns the window
            // is already closed.
            shownForTheNewFile =
                window->isVisible() && QApplication::activeModalWidget() == window.get() &&
                currentPage() == 0 &&
                find<QLineEdit>("ProjectName")->text() == "AHU-1 supply fan retrofit";
            window->close();
        });
    });
    window->showForProject(true); // returns when the window has closed for good
    EXPECT_TRUE(shownForTheNewFile);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(EstimationDialogTest, AProjectOpenedAfterAnotherShowsAndCalculatesWithItsOwnStep2) {
    // The plant worked through to Step 4, closed unchanged; then the fan.
    openExample("plant.QORBEProj");
    // Three Continues from Step 1 reach Step 4.
    for (int page = 1; page <= 3; ++page)
        click("Continue");
    window->close();
    ASSERT_TRUE(context().commands().closeProject());
    openExample("fan.QORBEProj");
    for (int page = 1; page <= 3; ++page)
        click("Continue");
    // The fan's own Step 2 rates show and calculate, not the plant's; showing them does not mark
    // the document modified.
    EXPECT_EQ(find<QLineEdit>("A104")->text(), "0.118");
    EXPECT_EQ(find<QLineEdit>("A105")->text(), "0.072");
    EXPECT_FLOAT_EQ(context().document().system(1)->Utility_Rate(), 0.118f);
    EXPECT_FLOAT_EQ(context().document().system(1)->Alternate_Rate(), 0.072f);
    EXPECT_FALSE(context().document().isModified());
}

TEST_F(EstimationDialogTest, AValueTypedBeforeAHandOffReachesTheProjectBeforeItsSavePrompt) {
    openExample("fan.QORBEProj");
    click("Continue");
    click("Continue");
    ASSERT_FALSE(context().document().isModified());
    context().editor().setFieldText(PrmMotorPower, QStringLiteral("75.0"));
    // keepTypedValues moves the typed value into the project without closing the window, so the
    // save prompt sees a change.
    window->keepTypedValues();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FLOAT_EQ(context().document().system(1)->Motor_Power(), 75);
    EXPECT_TRUE(context().document().isModified()); // so the save prompt asks

    // A duty cycle that fails its check is neither stored nor announced.
    context().editor().setFieldText(PrmFirstFlowTime, QStringLiteral("99"));
    context().editor().setFieldText(PrmMotorPower, QStringLiteral("50.0"));
    window->keepTypedValues();
    EXPECT_FLOAT_EQ(context().document().system(1)->Motor_Power(), 75);
    EXPECT_TRUE(messages().messages().empty());
}

TEST_F(EstimationDialogTest, ClosingKeepsWhatWasTypedAndStep4ShowsTheResultModel) {
    openNewProject();
    click("Continue");
    click("Continue");
    context().editor().setFieldText(PrmMotorPower, QStringLiteral("75.0"));
    // Closing the window stores the typed motor power.
    window->close();
    ASSERT_FALSE(window->isVisible());
    EXPECT_FLOAT_EQ(context().document().system(1)->Motor_Power(), 75);

    window->showForProject(false, false);
    click("Continue");
    click("Continue");
    click("Continue"); // Step 4
    const ResultPanelModel& results = context().results();
    using Item = ResultItem;
    for (Item item :
         {Item::ProjectDriveEnergyPerYear, Item::ProjectPresentEnergyPerYear,
          Item::ProjectEnergySavedPerYear, Item::ProjectDriveCo2PerYear, Item::ProjectYearlySavings,
          Item::ProjectPaybackTime, Item::DriveEnergyPerYear, Item::PresentEnergyPerYear,
          Item::OperatingHoursPerYear, Item::PaybackNetCashFlowFiveYears,
          Item::PaybackNetCashFlowYear1, Item::SystemIdentification, Item::Co2BasisNote,
          Item::WeightUnitsNote}) {
        auto* label =
            window->findChild<QLabel*>(QString::fromLatin1(ResultItemLabelNames(item)[0]));
        ASSERT_NE(label, nullptr);
        // Each label shows exactly the result model's text, and that text is a computed value, not
        // "N/A".
        EXPECT_EQ(label->text(), results.text(item)) << ResultItemNumber(item);
        EXPECT_NE(label->text(), "N/A") << ResultItemNumber(item);
    }
    auto* payback = find<QLabel>("PaybackLabel023");
    // The payback label is red when the model marks the payback red, otherwise blue.
    EXPECT_EQ(payback->palette().color(QPalette::WindowText),
              results.item(Item::ProjectPaybackTime).color == ResultTextColor::Red
                  ? QColor(Qt::red)
                  : QColor(Qt::blue));
    EXPECT_EQ(find<QLabel>("ProjectNameLabel")->text(),
              context().document().customerInfo().Project);
}

TEST_F(EstimationDialogTest, TheGraphPanelsShowTheirTabYearsAndValuesAndPrintTheActiveChart) {
    openNewProject();
    for (int i = 0; i < 3; ++i)
        click("Continue");
    auto* work = find<QStackedWidget>("MainPage");
    // The Step 4 button swaps MainPage to the graph panel with the CO2 tab in front.
    click("btnStp4_Over_Co2Emis");
    EXPECT_EQ(work->currentWidget()->objectName(), "GraphPanel");
    auto* tabs = find<QTabWidget>("GraphPanel_Tabs");
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "CO2 Emissions");

    auto* values = find<QComboBox>("AnnualCo2Values");
    // The value list holds three entries; entry 1 is the drive.
    ASSERT_EQ(values->count(), 3);
    EXPECT_EQ(values->itemText(1), "Variable Frequency Drive");

    click("btnStp4_Over_Payb"); // hidden now: the panel's own tab
    tabs->setCurrentIndex(1);
    auto* years = find<QComboBox>("YearsCombo");
    EXPECT_EQ(years->currentText(), "5 Years");
    // Activating entry 2 of YearsCombo sets three payback years, and the payback chart's x axis
    // then ends at 3.
    years->activated(2);
    EXPECT_EQ(window->model().screen().systemPaybackYears, 3);
    EXPECT_EQ(find<QCustomPlot>("PaybackChart1")->xAxis->range().upper, 3);

    click("PrintGraph");
    // The fixture's printer counts each print dialog and writes the page to graph.pdf.
    EXPECT_EQ(printer.asked, 1);
    QFile pdf(path(QStringLiteral("graph.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    EXPECT_TRUE(content.startsWith("%PDF"));
    // A landscape page: the media box is wider than high.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"))
            .match(QString::fromLatin1(content));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());

    click(EstimationButtons::GraphBack.objectName);
    EXPECT_EQ(work->currentWidget()->objectName(), "StepsPanel");
    // showProjectGraph puts the project graph panel (GraphPanel2) in front.
    window->model().showProjectGraph(); // a multi-system project's button
    EXPECT_EQ(work->currentWidget()->objectName(), "GraphPanel2");
    // With the dialog cancelled, asking is still counted: 2.
    printer.cancel = true;
    click("PrintGraph");
    EXPECT_EQ(printer.asked, 2);
}

TEST_F(EstimationDialogTest, AMnemonicLeavesTheFocusedEditBeforeItsButtonActs) {
    openNewProject();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    click("Continue");
    click("Continue"); // Step 3
    auto* power = find<QLineEdit>("A108");
    power->setFocus();
    power->selectAll();
    // Delete empties the power edit just before Alt+G acts.
    QTest::keyClick(power, Qt::Key_Delete);
    messages().clear();
    QTest::keyClick(power, Qt::Key_G, Qt::AltModifier); // "&Go Back"
    // A mnemonic presses its button the way a click does, a moment later.
    QTest::qWait(250);
    EXPECT_EQ(currentPage(), 1);
    // The empty edit was checked (its minimum, with a beep) before Step 3 was left.
    EXPECT_EQ(messages().beeps(), 1);
    // The empty edit is stored as 0.2 before Step 3 is left.
    EXPECT_FLOAT_EQ(context().document().system(1)->Motor_Power(), 0.2f);

    // Alt+C is "&Continue" and "&Calculator" alike: it moves the focus
    // between them, and Space presses the one that has it.
    click("GoBack"); // Step 1
    // The two Alt+C presses go to the window, not to an edit; neither press clicks a button, so
    // the page stays 0.
    QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
    QWidget* first = QApplication::focusWidget();
    QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
    QWidget* second = QApplication::focusWidget();
    EXPECT_NE(first, second);
    const QStringList names{first->objectName(), second->objectName()};
    EXPECT_TRUE(names.contains("Continue") && names.contains("CalculatorButton"))
        << names.join(",").toStdString();
    EXPECT_EQ(currentPage(), 0);
}

} // namespace

namespace {

TEST_F(EstimationDialogTest, UndoAndRedoShowTheRestoredValuesOnTheirPages) {
    openExample("fan.QORBEProj");
    auto* undo = find<QAbstractButton>("btnEditUndo");
    auto* redo = find<QAbstractButton>("btnEditRedo");
    // A freshly opened file has nothing to undo.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("Undo"));

    // Step 1: a name typed, undone by the button, redone by the shortcut.
    auto* name = find<QLineEdit>("ProjectName");
    const QString opened = name->text();
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, QStringLiteral(" 2"));
    // Tab leaves the edit, which commits the name as one undo step named in the tooltip.
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_TRUE(undo->toolTip().startsWith(QStringLiteral("Undo Edit Project Name")));
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(name->text(), opened);
    // Undoing back to the opened name also clears the modified flag.
    EXPECT_FALSE(context().document().isModified());
    EXPECT_TRUE(redo->toolTip().startsWith(QStringLiteral("Redo Edit Project Name")));
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The focus is moved off the edit, so Redo reaches the window's shortcut and not QLineEdit's
    // own redo.
    find<QWidget>("Continue")->setFocus();
    QTest::keySequence(window.get(), QKeySequence::Redo);
    EXPECT_EQ(name->text(), opened + QStringLiteral(" 2"));

    // Step 2: a utility value; in an edit the shortcut is the edit's own.
    click("Continue");
    auto* rate = find<QLineEdit>("A104");
    const QString rateOpened = rate->text();
    rate->setFocus();
    rate->selectAll();
    QTest::keyClicks(rate, QStringLiteral("0.15"));
    // Inside a focused edit, Undo is the edit's own; the document's stack is untouched, so it has
    // nothing to redo.
    QTest::keySequence(rate, QKeySequence::Undo);
    EXPECT_EQ(rate->text(), rateOpened);
    EXPECT_FALSE(context().document().undoStack().canRedo()); // the stack undid nothing
    QTest::keyClicks(rate, QStringLiteral("0.15"));
    // Leaving the edit commits 0.15 to the project, and the Undo button then restores the opened
    // rate.
    QTest::keyClick(rate, Qt::Key_Tab);
    ASSERT_NE(rate->text(), rateOpened);
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(rate->text(), rateOpened);
}

} // namespace

// Work recovered in the middle of typing may hold a value a save refuses:
// the window opens where that value is given, on the system it belongs to.
TEST_F(EstimationDialogTest, ARecoveredProjectThatASaveRefusesOpensOnTheValueToFix) {
    struct Case {
        const char* example;
        const char* line;       // the line of the copy the user left unfinished
        const char* unfinished; // what it holds instead
        int occurrence;         // which of the lines with that text, counted from 1
        EstimationStep step;
        const char* edit;
        int systemInEditor; // 0: the editor of a single-system project
    };
    // In plant.QORBEProj the third "HPD=24" line belongs to system 4, and the first "MHP=75.0" to
    // system 2.
    const Case cases[] = {
        {"fan.QORBEProj", "DPW=7", "DPW=0", 1, EstimationStep::Step3, "A102", 0},
        {"plant.QORBEProj", "HPD=24", "HPD=0", 3, EstimationStep::Step3, "A101", 4},
        {"plant.QORBEProj", "MHP=75.0", "MHP=7500.0", 1, EstimationStep::Step3, "A108", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unfinished);
        // Settings are reloaded for each case so every case starts from the same Program Setup.
        writeRawSettings({{"PROGRAM/L2", "0"}});
        context().setup().loadAll();
        QFile example(QStringLiteral(SOLVANE_EXAMPLES_DIR "/") + QLatin1String(c.example));
        ASSERT_TRUE(example.open(QIODevice::ReadOnly));
        QByteArray text = example.readAll();
        qsizetype at = -1;
        // Each search starts one byte past the previous match (at -1, so from 0), so after
        // `occurrence` rounds `at` points at that match's leading CRLF.
        for (int found = 0; found < c.occurrence; ++found)
            at = text.indexOf(QByteArray("\r\n") + c.line + "\r\n", at + 1);
        ASSERT_GE(at, 0);
        // The leading CRLF is skipped (at + 2), and only the line's text is replaced.
        text.replace(at + 2, qstrlen(c.line), c.unfinished);
        const QString copy = path(QStringLiteral("recovered.QORBEProj"));
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();

        ASSERT_TRUE(context().commands().openRecoveryCopy(copy, QString()));
        // Opening the recovery copy reports a single information message.
        ASSERT_EQ(messages().messages().size(), 1U);
        EXPECT_EQ(messages().messages().back().kind, TQlxMessageKind::Information);
        window->showForProject(false, false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

        // The window opens on the step that holds the value to fix, with the focus in its edit.
        EXPECT_EQ(currentPage(), static_cast<int>(c.step));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.edit));
        // In a multi-system project the window opens in update mode on the system holding the
        // value.
        if (c.systemInEditor > 0) {
            EXPECT_EQ(window->model().screen().buttonBar,
                      EstimationWindowModel::ButtonBar::UpdateSystem);
            EXPECT_EQ(window->systemsTree().selection().systemIndex, c.systemInEditor);
        }
        // The window and project are closed, the save prompt refused, and messages cleared, so the
        // next case starts fresh.
        window->closeWithoutVeto();
        messages().setNextAnswer(TQlxMessageAnswer::No);
        ASSERT_TRUE(context().commands().closeProject());
        messages().clear();
    }
}

// A screen reader sets a field's text through its accessible value, with no
// key typed: the project takes it as it takes what is typed.
TEST_F(EstimationDialogTest, TextSetByAssistiveTechnologyReachesTheProject) {
    openNewProject();
    auto setByScreenReader = [&](const char* name, const QString& text) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(find(name));
        ASSERT_NE(accessible, nullptr);
        // The value is set through the accessibility interface, with no key event sent.
        accessible->setText(QAccessible::Value, text);
    };
    setByScreenReader("ProjectName", QStringLiteral("Riverside pumping station"));
    EXPECT_EQ(context().document().customerInfo().Project,
              QStringLiteral("Riverside pumping station"));

    click("Continue");
    click("Continue");
    setByScreenReader("SystemIndentification", QStringLiteral("AHU-2 return fan"));
    // Before Continue, the text is in the system editor's controls only; Continue stores it as
    // system 1's description.
    EXPECT_EQ(context().editor().systemEditor().controls().systemIdentification,
              QStringLiteral("AHU-2 return fan"));
    click("Continue"); // stores the system
    ASSERT_EQ(context().document().SystemCount(), 1);
    EXPECT_EQ(QString::fromStdString(context().document().system(1)->Application_Description()),
              QStringLiteral("AHU-2 return fan"));
}
