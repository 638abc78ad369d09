/*
 * Tests EstimationWindowModel on ProgramContextFixture with no window widget. Each test builds a
 * fresh model, starts or opens a project through the context's commands, then drives steps, tabs,
 * graph panels and closing. Results are read from screen(), from the model's signals through
 * QSignalSpy, and from the fixture's recorded messages. startNewProject follows the usual order of
 * new project, show, then startProject, and clears messages last so each test counts only its own.
 * breakTheDutyCycle lowers row 1's default time of 1 to 0, making the total 99%, which trips the
 * veto.
 */
#include "estimation_model/EstimationWindowModel.h"

#include "ProgramContextFixture.h"
#include "QStringPrinter.h"

#include <QSignalSpy>

// The estimation window's frame without the window: what showing it sets up,
// the step navigation and its duty-cycle veto, the recalculation a step
// change runs, closing (which keeps what was typed), and the graph panels.

namespace {

using Model = EstimationWindowModel;
using Step = EstimationStep;

// The single message each blocked action is expected to show. The 99% is the total of 100 less row
// 1's default time of 1.
const std::string kTotalMessage = "Total Duty Cycle Percentages should equal 100%.\n"
                                  "Percentages entered currently equal: 99%";

class EstimationWindowModelTest : public ProgramContextFixture {
protected:
    void SetUp() override {
        ProgramContextFixture::SetUp();
        // A new model for every test, so the shown state and page of one test never reach the
        // next.
        model = std::make_unique<Model>(context());
    }
    // A new project of `type` (a fan when single-system) with the window shown for it.
    void startNewProject(int type = ProjectTypeSingleSystem) {
        ASSERT_TRUE(context().commands().newProject(type));
        // Only a single-system project gets an application type (a fan). A multi-system project
        // passes none.
        model->show(true, type == ProjectTypeSingleSystem ? std::optional<int>(ApplicationTypeFan)
                                                          : std::nullopt);
        model->startProject();
        messages().clear();
    }
    // The time of row 1 one less than the total of 100 needs.
    void breakTheDutyCycle() {
        context().editor().setFieldText(PrmFirstFlowTime, QStringLiteral("0"));
    }
    const Model::Screen& screen() const { return model->screen(); }

    std::unique_ptr<Model> model;
};

TEST_F(EstimationWindowModelTest, ShowingAProjectSetsUpTheWindowForItsKind) {
    struct Case {
        int type;
        bool newProject;
        bool introOption;
        Model::MainArea mainArea;
        Model::Step3Content step3;
        Model::Step4Content step4;
        const char* step1Tab;
        const char* step3Title;
        bool graphButton;
    };
    using enum Model::MainArea;
    const Case cases[] = {
        {ProjectTypeSingleSystem, true, true, Introduction, Model::Step3Content::Editor,
         Model::Step4Content::SingleSystemOverview, "Step 1. Customer Information", "Define System",
         true},
        {ProjectTypeSingleSystem, true, false, WorkArea, Model::Step3Content::Editor,
         Model::Step4Content::SingleSystemOverview, "Step 1. Customer Information", "Define System",
         true},
        // An existing project never starts on the introduction.
        {ProjectTypeSingleSystem, false, true, WorkArea, Model::Step3Content::Editor,
         Model::Step4Content::SingleSystemOverview, "Step 1. Customer Information", "Define System",
         true},
        {ProjectTypeMultiSystem, true, true, Introduction, Model::Step3Content::Overview,
         Model::Step4Content::MultiSystemOverview, "Step 1. Project and Customer Information",
         "Define System(s) / Project Overview", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", new " << c.newProject
                                        << ", option " << c.introOption);
        // Writes the introduction option for this case, and loadAll makes the setup read it before
        // the window is shown.
        writeRawSettings({{"PROGRAM/L2", c.introOption ? "1" : "0"}});
        context().setup().loadAll();
        // The previous case left its project edited by setCustomerText, so the "save?" question
        // that newProject then asks is answered No in advance. The first case has no such
        // question.
        if (context().document().isModified())
            messages().setNextAnswer(TQlxMessageAnswer::No);
        ASSERT_TRUE(context().commands().newProject(c.type));
        context().document().setCustomerText(&CustomerInfo::Project, "Plant");
        // Set to 2 before show, yet 5 is expected afterwards, so showing puts the system payback
        // years back to 5.
        model->setSystemPaybackYears(2);
        model->show(c.newProject, std::nullopt);
        EXPECT_TRUE(model->isShown());
        EXPECT_EQ(screen().mainArea, c.mainArea);
        EXPECT_EQ(screen().workArea, Model::WorkArea::Steps);
        EXPECT_EQ(screen().page, Step::Step1);
        EXPECT_EQ(screen().step3, c.step3);
        EXPECT_EQ(screen().step4, c.step4);
        EXPECT_EQ(screen().lastButton, Model::LastButton::Continue);
        EXPECT_EQ(screen().projectNameLabel, "Plant");
        EXPECT_EQ(screen().systemPaybackYears, 5);
        EXPECT_EQ(model->tabCaption(Step::Step1), c.step1Tab);
        EXPECT_EQ(model->title(Step::Step3), c.step3Title);
        EXPECT_EQ(model->tabCaption(Step::Step5), "Step 5. Final Report");
        EXPECT_EQ(model->dutyCycleGraphButtonVisible(), c.graphButton);
        EXPECT_EQ(model->showIntroScreen(), c.introOption);
        // Nothing has been calculated yet, so the results show "N/A".
        EXPECT_EQ(context().results().text(ResultItem::SystemIdentification), "N/A");
    }
}

TEST_F(EstimationWindowModelTest, ContinueAndGoBackWalkTheStepsAndCalculateSystemOne) {
    startNewProject();
    QSignalSpy calculated(model.get(), &Model::systemCalculated);
    QSignalSpy closeRequested(model.get(), &Model::closeRequested);
    // Five presses of Continue give Steps 2 to 5 and then Step 5 again, since there is no step
    // after Step 5. The last button turns into Close there.
    for (Step expected : {Step::Step2, Step::Step3, Step::Step4, Step::Step5, Step::Step5}) {
        model->continueStep();
        EXPECT_EQ(screen().page, expected);
    }
    EXPECT_EQ(screen().lastButton, Model::LastButton::Close);
    // Every Continue, even the one that stays on Step 5, emits systemCalculated, and the argument
    // is system 1. The first press also adds that system as the undoable "Add System".
    EXPECT_EQ(calculated.count(), 5);
    EXPECT_EQ(calculated.last().first().toInt(), 1);
    EXPECT_EQ(context().document().SystemCount(), 1);
    EXPECT_EQ(context().document().undoStack().undoText(), "Add System");
    EXPECT_NE(context().results().text(ResultItem::SystemIdentification), "N/A");

    for (Step expected : {Step::Step4, Step::Step3, Step::Step2, Step::Step1}) {
        model->goBack();
        EXPECT_EQ(screen().page, expected);
        EXPECT_EQ(screen().lastButton, Model::LastButton::Continue);
    }
    EXPECT_EQ(closeRequested.count(), 0);
    // Go Back on Step 1 has no step to return to, so it asks for the window to close instead.
    model->goBack();
    EXPECT_EQ(closeRequested.count(), 1);
    EXPECT_TRUE(messages().messages().empty());
}

TEST_F(EstimationWindowModelTest, AFailingDutyCycleBlocksEveryWayOutOfTheStep) {
    startNewProject();
    model->continueStep();
    model->continueStep(); // on Step 3
    breakTheDutyCycle();
    QSignalSpy changed(model.get(), &Model::changed);
    // Each case is one way out of Step 3. Every one must leave the page at Step 3 with the Steps
    // work area and show exactly one veto message. Closing and the graph also report failure.
    struct Case {
        const char* action;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"Continue", [&] { model->continueStep(); }},
        {"Go Back", [&] { model->goBack(); }},
        {"tab of Step 4", [&] { model->changePage(Step::Step4); }},
        {"tab of Step 1", [&] { model->changePage(Step::Step1); }},
        {"close", [&] { EXPECT_FALSE(model->closeQuery()); }},
        {"Graph", [&] { EXPECT_FALSE(model->showDutyCycleGraph()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        messages().clear();
        changed.clear();
        c.run();
        EXPECT_EQ(screen().page, Step::Step3);
        EXPECT_EQ(screen().workArea, Model::WorkArea::Steps);
        ASSERT_EQ(messages().messages().size(), 1u);
        EXPECT_EQ(messages().messages()[0].text, kTotalMessage);
    }
    // A refused tab change is announced, so the page control returns to Step 3.
    messages().clear();
    changed.clear();
    model->changePage(Step::Step2);
    // The model announces the refusal with one `changed` signal.
    EXPECT_EQ(changed.count(), 1);

    // Going to Step 3 itself needs no check.
    model->changePage(Step::Step3);
    // The count is still 1: the message from the Step 2 attempt, and none added by changing to
    // Step 3.
    EXPECT_EQ(messages().messages().size(), 1u);
}

TEST_F(EstimationWindowModelTest, AFailingDutyCycleElsewhereBringsStep3ToTheFront) {
    startNewProject();
    breakTheDutyCycle(); // on Step 1: typed on Step 3 before, say
    // A tab change from Step 1 with a failing duty cycle lands on Step 3, where the rows are,
    // instead of Step 2.
    model->changePage(Step::Step2);
    EXPECT_EQ(screen().page, Step::Step3);
    // The graph request is refused, so the work area stays on the steps.
    model->showSystemGraph(Model::SystemGraph::Payback);
    EXPECT_FALSE(model->closeQuery());
    EXPECT_EQ(screen().workArea, Model::WorkArea::Steps);
    EXPECT_EQ(screen().page, Step::Step3);
}

TEST_F(EstimationWindowModelTest, TabChangesAreIgnoredUntilTheWindowIsShown) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    breakTheDutyCycle();
    // Before show the model takes no tab change and runs no check. The page stays Step 1, and the
    // broken duty cycle brings no message.
    model->changePage(Step::Step4);
    EXPECT_EQ(screen().page, Step::Step1);
    EXPECT_TRUE(messages().messages().empty());
}

TEST_F(EstimationWindowModelTest, ClosingKeepsWhatWasTypedInTheEditor) {
    // Opened, the work area shows: a value typed on Step 3 and the window closed.
    startNewProject();
    model->continueStep();
    ASSERT_TRUE(context().document().isModified());
    // Marks the document saved, so any modification seen after closeQuery comes from what closing
    // stores.
    context().document().saved(path("fan.QORBEProj"));
    ASSERT_FALSE(context().document().isModified());
    model->changePage(Step::Step3);
    context().editor().setFieldText(PrmMotorPower, QStringLiteral("75.0"));
    // closeQuery stores the typed 75.0 into system 1, which marks the document modified and
    // recalculates the results to "75 HP".
    EXPECT_TRUE(model->closeQuery());
    EXPECT_FLOAT_EQ(context().document().system(1)->Motor_Power(), 75);
    EXPECT_TRUE(context().document().isModified());
    EXPECT_EQ(context().results().text(ResultItem::MotorPower), "75 HP");
    // closed() returns the page to Step 1 and marks the model not shown.
    model->closed();
    EXPECT_EQ(screen().page, Step::Step1);
    EXPECT_FALSE(model->isShown());
}

TEST_F(EstimationWindowModelTest, ClosingFromTheIntroductionAddsNoSystem) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    model->show(true, ApplicationTypePump);
    ASSERT_EQ(screen().mainArea, Model::MainArea::Introduction);
    // Closing while the introduction shows stores nothing. No system is added, and the document
    // stays unmodified.
    EXPECT_TRUE(model->closeQuery());
    EXPECT_EQ(context().document().SystemCount(), 0);
    EXPECT_FALSE(context().document().isModified());
}

TEST_F(EstimationWindowModelTest, TheIntroductionOptionIsKeptWhenTheWindowCloses) {
    startNewProject();
    // Changes only the setup field. The settings and the PROGRAM/L2 key change once the window
    // closes.
    model->setShowIntroScreen(false);
    EXPECT_FALSE(context().setup().fields().showIntroScreen);
    EXPECT_TRUE(context().settings().ShowIntroScreen); // not yet
    model->closed();
    EXPECT_FALSE(context().settings().ShowIntroScreen);
    EXPECT_EQ(rawSettings()->value("PROGRAM/L2").toString(), "0");

    // A Program Setup dialog cancelled with the box changed does not count.
    context().setup().setField(&ProgramSetupFields::showIntroScreen, true);
    // show reads the kept setting, not the cancelled setup field.
    model->show(false, std::nullopt);
    EXPECT_FALSE(model->showIntroScreen());
}

TEST_F(EstimationWindowModelTest, GoBackOnTheSystemCalculationReturnsToTheOverview) {
    startNewProject();
    model->changePage(Step::Step4);
    model->showSystemCalculation();
    EXPECT_EQ(screen().step4, Model::Step4Content::SystemCalculation);
    // Go Back first leaves the system calculation for the overview, on the same step. Only the
    // next press steps back to Step 3.
    model->goBack();
    EXPECT_EQ(screen().page, Step::Step4);
    EXPECT_EQ(screen().step4, Model::Step4Content::SingleSystemOverview);
    model->goBack();
    EXPECT_EQ(screen().page, Step::Step3);
}

TEST_F(EstimationWindowModelTest, GraphPanelsAndTheirYearsAndHelpTopics) {
    startNewProject();
    // Topics follow the step as "Step_N". A graph panel gives "contents".
    EXPECT_EQ(model->helpTopic(), "Step_1");
    model->changePage(Step::Step4);
    EXPECT_EQ(model->helpTopic(), "Step_4");
    model->showSystemGraph(Model::SystemGraph::Co2);
    EXPECT_EQ(screen().workArea, Model::WorkArea::SystemGraph);
    EXPECT_EQ(screen().systemGraph, Model::SystemGraph::Co2);
    EXPECT_EQ(model->helpTopic(), "contents");
    model->returnToSteps();
    EXPECT_EQ(screen().page, Step::Step4);

    model->changePage(Step::Step3);
    // The duty cycle is valid here, so the graph opens from Step 3.
    EXPECT_TRUE(model->showDutyCycleGraph());
    EXPECT_EQ(screen().systemGraph, Model::SystemGraph::DutyCycle);
    EXPECT_TRUE(model->showProjectGraph());
    EXPECT_EQ(screen().workArea, Model::WorkArea::ProjectGraph);

    // The system's 3 years are taken. The project's 9 are not, so its years stay at 5.
    model->setSystemPaybackYears(3);
    model->setProjectPaybackYears(9);
    EXPECT_EQ(screen().systemPaybackYears, 3);
    EXPECT_EQ(screen().projectPaybackYears, 5);
}

TEST_F(EstimationWindowModelTest, ANewProjectTakesTheDefaultsOfItsApplication) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    // Types 40 into row 1's time before the window is shown.
    context().editor().setFieldText(PrmFirstFlowTime, QStringLiteral("40"));
    // Showing a new project for a pump loads the pump's defaults. They replace the typed 40 with 1
    // and bring the total back to 100%.
    model->show(true, ApplicationTypePump);
    EXPECT_EQ(context().editor().systemEditor().controls().applicationType, ApplicationTypePump);
    EXPECT_EQ(context().editor().fieldText(PrmFirstFlowTime), "1");
    EXPECT_EQ(context().editor().dutyCycle().totalText(), "100%");
}

TEST_F(EstimationWindowModelTest, TheDiagnosticLogIsOnForOneRecalculationOnly) {
    startNewProject();
    QSignalSpy calculated(model.get(), &Model::systemCalculated);
    // One recalculation with the log, which is switched off again afterwards.
    EXPECT_TRUE(model->recalculateWithDiagnosticLog());
    EXPECT_EQ(calculated.count(), 1);
    EXPECT_FALSE(context().results().debugLogEnabled());
    breakTheDutyCycle();
    // With a failing duty cycle the call returns false and emits no systemCalculated.
    EXPECT_FALSE(model->recalculateWithDiagnosticLog());
    EXPECT_EQ(calculated.count(), 1);
}

} // namespace
