/*
 * Tests SystemsOverviewModel on the five-system plant example. A tree selection decides which tabs
 * are visible and active, which system the document makes current and what the result panels show.
 * The fixture builds a window model, a tree model over the document and the overview joining both,
 * then opens the plant file, shows the window and clears the message log. Tests act through the
 * tree or the overview's commands (add, edit, confirm, leave, remove, calculate, choose), then
 * check the window's screen, the document, its undo stack and the results text. select() touches
 * only the tree; the other checks assert that the overview and document follow it.
 */
#include "estimation_model/SystemsOverviewModel.h"

#include "ProgramContextFixture.h"
#include "QStringPrinter.h"
#include "estimation_model/EstimationWindowModel.h"

// What the estimation window does with the systems of a multi-system
// project, on the plant example: three fans (125, 75 and 20 HP) and two
// pumps (100 and 60 HP; the first counts yearly hours).

namespace {

using Overview = SystemsOverviewModel;
using Node = Overview::Node;
using Tab = Overview::Tab;
using Bar = EstimationWindowModel::ButtonBar;

class SystemsOverviewModelTest : public ProgramContextFixture {
protected:
    // The overview takes references to the window and the tree, so both are made first. Members
    // are destroyed in reverse declaration order, so the overview goes before the models it refers
    // to.
    void SetUp() override {
        ProgramContextFixture::SetUp();
        window = std::make_unique<EstimationWindowModel>(context());
        tree = std::make_unique<SystemsTreeModel>(context().document());
        overview = std::make_unique<Overview>(context(), *window, *tree);
    }
    // Messages are cleared after showing the window, so messages raised by opening do not count in
    // the tests' checks of the message log.
    void openPlant() {
        ASSERT_TRUE(context().commands().openProject(
            QStringLiteral(SOLVANE_EXAMPLES_DIR "/plant.QORBEProj"), false));
        window->show(false, std::nullopt);
        messages().clear();
    }
    // Turns the view's per-tab flags into the numbers of the visible tabs; for example, flags set
    // only at index 1 give {1}.
    std::vector<int> visibleTabs() const {
        std::vector<int> tabs;
        for (int t = 0; t < Overview::TabCount; ++t)
            if (overview->view().visibleTabs[static_cast<std::size_t>(t)])
                tabs.push_back(t);
        return tabs;
    }
    // System numbers in the order the Step 4 list shows them, which is not the order of the
    // numbers.
    std::vector<int> listedSystems() const {
        std::vector<int> systems;
        for (const Overview::DefinedSystem& entry : overview->view().definedSystems)
            systems.push_back(entry.system);
        return systems;
    }
    const EstimationWindowModel::Screen& screen() const { return window->screen(); }
    ProjectDocument& document() { return context().document(); }

    // Selects `node` in the tree, as a click does.
    void select(const Node& node) {
        if (node.kind == Node::Kind::Project)
            tree->selectProject();
        else if (node.kind == Node::Kind::Category)
            tree->select(
                tree->categoryNode(SystemsTreeModel::GetSystemCategory(node.applicationType)));
        else
            tree->selectSystem(node.systemIndex);
        ASSERT_EQ(tree->selection().kind, node.kind);
    }

    std::unique_ptr<EstimationWindowModel> window;
    std::unique_ptr<SystemsTreeModel> tree;
    std::unique_ptr<Overview> overview;
};

TEST_F(SystemsOverviewModelTest, ShowingTheProjectSelectsItsLastSystemAndListsEverySystem) {
    openPlant();
    // Showing the project makes its last system current: system 5 of 5.
    EXPECT_EQ(document().currentSystem(), 5);
    EXPECT_EQ(overview->view().counterText, "5");
    // In tree order: the fans, then the pumps.
    EXPECT_EQ(listedSystems(), (std::vector<int>{1, 2, 5, 3, 4}));
    // definedSystemShown is a position in the list, not a system number. System 5 sits at position
    // 2 of {1, 2, 5, 3, 4}, counted from 0.
    EXPECT_EQ(overview->view().definedSystems[0].title, "Boiler FD fan");
    EXPECT_EQ(overview->view().definedSystemShown, 2);
    // The panels show the selected system.
    EXPECT_EQ(context().results().text(ResultItem::SystemIdentification),
              "Warehouse make-up air fan");
    EXPECT_EQ(window->calculatedSystem(), 5);
}

// The aggregate figures follow from the plant's motors: the fans give 125 + 75 + 20 = 220 HP, and
// the pumps give 100 + 60 = 160 HP.
TEST_F(SystemsOverviewModelTest, EachKindOfNodeShowsItsTabsAndFigures) {
    openPlant();
    struct Case {
        Node node;
        Tab active;
        std::vector<int> visible;
        int current;
        const char* caption; // the aggregates' caption, or null
        const char* count;
        const char* power;
    };
    const Case cases[] = {
        {{Node::Kind::Project, -1, 0}, Tab::Navigation, {0}, 0, nullptr, nullptr, nullptr},
        {{Node::Kind::Category, ApplicationTypeFan, 0},
         Tab::ApplTypeAggr,
         {1},
         0,
         "Fan Systems",
         "3",
         "220 HP"},
        {{Node::Kind::Category, ApplicationTypePump, 0},
         Tab::ApplTypeAggr,
         {1},
         0,
         "Pump Systems",
         "2",
         "160 HP"},
        {{Node::Kind::System, ApplicationTypePump, 3},
         Tab::MainSystemData,
         {2, 3},
         3,
         nullptr,
         nullptr,
         nullptr},
    };
    // The cases share state and run in order. The last one leaves pump system 3 selected, which
    // the checks after the loop rely on.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.node.kind));
        select(c.node);
        EXPECT_EQ(overview->view().activeTab, c.active);
        EXPECT_EQ(visibleTabs(), c.visible);
        // std::max folds a current system of -1 into 0, so one column covers both the project node
        // and the category nodes.
        EXPECT_EQ(std::max(document().currentSystem(), 0), c.current);
        if (c.caption != nullptr) {
            EXPECT_EQ(overview->view().aggregateCaption, c.caption);
            EXPECT_EQ(context().results().text(ResultItem::AggregateSystemCount), c.count);
            EXPECT_EQ(context().results().text(ResultItem::AggregateMotorPower), c.power);
            // Selecting a category also sets the editor's application type to that category's
            // type.
            EXPECT_EQ(context().editor().systemEditor().controls().applicationType,
                      c.node.applicationType);
        }
    }
    // System 3 counts yearly hours: no days and weeks; its pump shows its flow control.
    EXPECT_FALSE(overview->view().daysAndWeeksVisible);
    EXPECT_TRUE(overview->view().flowControlVisible);
    EXPECT_EQ(context().results().text(ResultItem::SystemIdentification), "Process water pump");
    EXPECT_EQ(context().editor().systemEditor().controls().applicationType, ApplicationTypePump);

    // The duty cycle tab stays in front from one system to the next; a
    // category has no duty cycle tab to choose.
    overview->chooseTab(Tab::DutyCycleData);
    select({Node::Kind::System, ApplicationTypeFan, 1});
    EXPECT_EQ(overview->view().activeTab, Tab::DutyCycleData);
    EXPECT_TRUE(overview->view().daysAndWeeksVisible);
    select({Node::Kind::Category, ApplicationTypeFan, 0});
    overview->chooseTab(Tab::DutyCycleData);
    EXPECT_EQ(overview->view().activeTab, Tab::ApplTypeAggr);
    // A double click on a category does nothing visible.
    const auto before = screen();
    overview->editSelectedNode();
    EXPECT_EQ(screen(), before);
    EXPECT_TRUE(messages().messages().empty());
}

TEST_F(SystemsOverviewModelTest, AddingASystemStoresWhatTheEditorShowsAndGoingBackStoresNothing) {
    openPlant();
    // Leaving the editor without confirming stores nothing: the system count stays at 5 and the
    // document stays unmodified.
    overview->addSystem();
    EXPECT_EQ(screen().step3, EstimationWindowModel::Step3Content::Editor);
    EXPECT_EQ(screen().buttonBar, Bar::AddSystem);
    EXPECT_FALSE(overview->EDIT_SYSTEM());
    overview->leaveEditor();
    EXPECT_EQ(screen().step3, EstimationWindowModel::Step3Content::Overview);
    EXPECT_EQ(screen().buttonBar, Bar::Standard);
    EXPECT_EQ(document().SystemCount(), 5);
    EXPECT_FALSE(document().isModified());

    overview->addSystem();
    context().editor().systemEditor().set(&SystemEditorModel::Controls::systemIdentification,
                                          QStringLiteral("Cooling tower fan"));
    // Confirming appends system 6. Because it is a fan, it is listed after the other fans, at
    // position 3 of {1, 2, 5, 6, 3, 4}.
    overview->confirmEditor();
    EXPECT_EQ(document().SystemCount(), 6);
    EXPECT_EQ(document().currentSystem(), 6);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(screen().buttonBar, Bar::Standard);
    EXPECT_EQ(screen().step3, EstimationWindowModel::Step3Content::Overview);
    EXPECT_EQ(overview->view().counterText, "6");
    EXPECT_EQ(listedSystems(), (std::vector<int>{1, 2, 5, 6, 3, 4}));
    EXPECT_EQ(overview->view().definedSystems[3].title, "Cooling tower fan");
    EXPECT_EQ(overview->view().definedSystemShown, 3);
    EXPECT_EQ(context().results().text(ResultItem::SystemIdentification), "Cooling tower fan");
    EXPECT_EQ(overview->view().activeTab, Tab::MainSystemData);
}

TEST_F(SystemsOverviewModelTest, UpdatingASystemStoresItAndCancellingReturnsWhereItWasOpened) {
    openPlant();
    select({Node::Kind::System, ApplicationTypeFan, 2});
    overview->editSystem();
    EXPECT_TRUE(overview->EDIT_SYSTEM());
    EXPECT_EQ(screen().buttonBar, Bar::UpdateSystem);
    EXPECT_EQ(context().editor().systemEditor().controls().systemIdentification,
              "Dryer exhaust fan");
    context().editor().systemEditor().set(&SystemEditorModel::Controls::systemIdentification,
                                          QStringLiteral("Dryer exhaust fan 2"));
    overview->confirmEditor();
    EXPECT_EQ(document().system(2)->Application_Description(), "Dryer exhaust fan 2");
    EXPECT_EQ(overview->view().definedSystems[1].title, "Dryer exhaust fan 2");
    EXPECT_EQ(screen().page, EstimationStep::Step3);
    EXPECT_EQ(screen().step3, EstimationWindowModel::Step3Content::Overview);

    // Opened from Step 4, "Cancel" goes back to Step 4 and stores nothing.
    overview->editSystem(true);
    EXPECT_EQ(screen().page, EstimationStep::Step3);
    context().editor().systemEditor().set(&SystemEditorModel::Controls::systemIdentification,
                                          QStringLiteral("typed"));
    overview->leaveEditor();
    EXPECT_EQ(screen().page, EstimationStep::Step4);
    EXPECT_EQ(screen().step4, EstimationWindowModel::Step4Content::MultiSystemOverview);
    EXPECT_EQ(screen().buttonBar, Bar::Standard);
    EXPECT_FALSE(overview->openedFromStep4());
    EXPECT_EQ(document().system(2)->Application_Description(), "Dryer exhaust fan 2");

    // Updated from Step 4, the system is stored and Step 4 comes back.
    overview->editSystem(true);
    context().editor().systemEditor().set(&SystemEditorModel::Controls::systemIdentification,
                                          QStringLiteral("Dryer exhaust fan 3"));
    overview->confirmEditor();
    EXPECT_EQ(document().system(2)->Application_Description(), "Dryer exhaust fan 3");
    EXPECT_EQ(screen().page, EstimationStep::Step4);
    EXPECT_FALSE(overview->openedFromStep4());

    // Leaving Step 3 by its tab leaves update mode without storing.
    overview->editSystem();
    // Changing the page by its tab leaves update mode and stores nothing.
    window->changePage(EstimationStep::Step2);
    EXPECT_EQ(screen().buttonBar, Bar::Standard);
    EXPECT_FALSE(overview->EDIT_SYSTEM());
}

TEST_F(SystemsOverviewModelTest, UndoAndRedoOfAnUpdateShowTheSelectedSystemAsItIsStored) {
    openPlant();
    select({Node::Kind::System, ApplicationTypeFan, 1});
    EXPECT_EQ(context().results().text(ResultItem::MotorPower), "125 HP");
    overview->editSystem();
    // The motor power goes in through the field text and the name through the editor's controls,
    // so a single confirm stores both changes.
    context().editor().setFieldText(PrmMotorPower, QStringLiteral("150"));
    context().editor().systemEditor().set(&SystemEditorModel::Controls::systemIdentification,
                                          QStringLiteral("Boiler FD fan, larger motor"));
    overview->confirmEditor();
    EXPECT_EQ(context().results().text(ResultItem::MotorPower), "150 HP");

    struct Step {
        // A pointer to a member function lets one loop body run undo and then redo, called with
        // the .* syntax on the stack.
        void (ProjectUndoStack::*action)();
        const char* power;
        const char* identification;
        const char* listed; // the first entry of the Step 4 list
    };
    const Step steps[] = {
        {&ProjectUndoStack::undo, "125 HP", "Boiler FD fan", "Boiler FD fan"},
        {&ProjectUndoStack::redo, "150 HP", "Boiler FD fan, larger motor",
         "Boiler FD fan, larger motor"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.power);
        (document().undoStack().*step.action)();
        EXPECT_EQ(context().results().text(ResultItem::MotorPower), step.power);
        EXPECT_EQ(context().results().text(ResultItem::SystemIdentification), step.identification);
        EXPECT_EQ(overview->view().definedSystems[0].title, step.listed);
        EXPECT_EQ(overview->view().activeTab, Tab::MainSystemData);
    }
    // Another system selected is not shown in its place when system 1 changes.
    select({Node::Kind::System, ApplicationTypePump, 3});
    document().undoStack().undo();
    EXPECT_EQ(context().results().text(ResultItem::SystemIdentification), "Process water pump");
}

TEST_F(SystemsOverviewModelTest, CommandsWithoutASelectedSystemOrWithoutSystemsExplainThemselves) {
    openPlant();
    select({Node::Kind::Project, -1, 0});
    const auto before = screen();
    // Each of the three commands is refused with the same message and leaves the screen unchanged.
    overview->editSystem();
    overview->calculateSystem();
    overview->removeSystem();
    EXPECT_EQ(screen(), before);
    ASSERT_EQ(messages().messages().size(), 3U);
    for (const auto& message : messages().messages())
        EXPECT_EQ(message.text, "Please select a system by clicking on the \"System Name\".");

    // Removing every system: the last removal leaves "N/A" in every result.
    for (int left = 5; left > 0; --left) {
        select({Node::Kind::System, -1, left});
        messages().setNextAnswer(TQlxMessageAnswer::Yes);
        overview->removeSystem();
        ASSERT_EQ(document().SystemCount(), left - 1);
    }
    EXPECT_EQ(overview->view().counterText, "0");
    EXPECT_TRUE(overview->view().definedSystems.empty());
    EXPECT_EQ(overview->view().activeTab, Tab::Navigation);
    // Every result item is checked, from 0 to ResultItemCount - 1.
    for (int item = 0; item < ResultItemCount; ++item)
        EXPECT_EQ(context().results().text(static_cast<ResultItem>(item)), "N/A") << item;

    // Without systems "Edit System" offers to add one.
    messages().clear();
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    // Without systems, editSystem asks with Yes, No and Abort. A Yes switches to the add-system
    // button bar.
    overview->editSystem(true);
    ASSERT_EQ(messages().messages().size(), 1U);
    EXPECT_EQ(messages().messages()[0].buttons, TQlxMessageButtons::YesNoAbort);
    EXPECT_EQ(screen().buttonBar, Bar::AddSystem);
}

TEST_F(SystemsOverviewModelTest, RemovingASystemAnswersNoKeepsItAndYesCalculatesTheNextOne) {
    openPlant();
    select({Node::Kind::System, ApplicationTypeFan, 2});
    // A No leaves all five systems in place.
    messages().setNextAnswer(TQlxMessageAnswer::No);
    overview->removeSystem();
    EXPECT_EQ(document().SystemCount(), 5);
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    overview->removeSystem();
    EXPECT_EQ(document().SystemCount(), 4);
    // The tree selects the next fan, which the panels show.
    EXPECT_EQ(document().currentSystem(), 4);
    EXPECT_EQ(context().results().text(ResultItem::SystemIdentification),
              "Warehouse make-up air fan");
    EXPECT_EQ(overview->view().counterText, "4");
}

TEST_F(SystemsOverviewModelTest, TheStep4ListFollowsTheTreeOrderAndSelectsWhatItChooses) {
    openPlant();
    // reorderSystems changes only the list order; the system numbers stay as they were.
    ASSERT_TRUE(document().reorderSystems({2, 1, 5, 3, 4}));
    EXPECT_EQ(listedSystems(), (std::vector<int>{2, 1, 5, 3, 4}));
    overview->chooseDefinedSystem(3);
    EXPECT_EQ(document().currentSystem(), 3);
    EXPECT_EQ(overview->view().definedSystemShown, 3);
    EXPECT_EQ(overview->view().activeTab, Tab::MainSystemData);
    EXPECT_EQ(context().results().text(ResultItem::SystemIdentification), "Process water pump");
}

TEST_F(SystemsOverviewModelTest, SystemCalculationFromStep4AndBackShowsTheStep4Overview) {
    openPlant();
    select({Node::Kind::System, ApplicationTypeFan, 1});
    // Calculating from Step 4 stays on Step 4, shows the calculation content and loads that system
    // into the editor.
    overview->calculateSystem(true);
    EXPECT_EQ(screen().page, EstimationStep::Step4);
    EXPECT_EQ(screen().step4, EstimationWindowModel::Step4Content::SystemCalculation);
    EXPECT_EQ(window->calculatedSystem(), 1);
    EXPECT_EQ(context().editor().systemEditor().controls().systemIdentification, "Boiler FD fan");
    // goBack from the calculation returns to the Step 4 list, not to Step 3.
    window->goBack();
    EXPECT_EQ(screen().page, EstimationStep::Step4);
    EXPECT_EQ(screen().step4, EstimationWindowModel::Step4Content::MultiSystemOverview);
}

} // namespace
