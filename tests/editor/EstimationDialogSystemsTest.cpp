/*
 * These tests drive the estimation window through its fixture with the plant example open on Step
 * 3, and act as a user would. They click the systems tree, the overview's buttons and the button
 * bar, and pick from Step 4's list, then check labels, the visible tab set, button texts and the
 * document's system count. openPlant must run first in each test: it opens the example, moves to
 * Step 3, lets layout settle, clears the recorded messages and caches the tree view. clickNode
 * maps each model index through the view's own proxy before clicking, and visibleTabs turns the
 * overview's tab widget into one string that can be compared.
 */
#include "EstimationDialogFixture.h"
#include "charts/ResultChartBuilder.h"
#include "editor_window/SystemsOverviewPanel.h"
#include "editor_window/SystemsTreeView.h"
#include "results_model/ResultItems.h"

#include <QAbstractProxyModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <qcustomplot.h>

// The systems of a multi-system project as a user works them in the
// estimation window, on the plant example: three fans (systems 1, 2 and 5)
// and two pumps (3 and 4), seen through the tree, the overview's tabs and
// buttons, the button bar and Step 4's list.

namespace {

class EstimationDialogSystemsTest : public EstimationDialogFixture {
protected:
    // Every test calls this first, because clickNode and the checks below use `tree`, which is
    // only set here.
    void openPlant() {
        openExample("plant.QORBEProj");
        window->model().changePage(EstimationStep::Step3);
        // visualRect has no usable geometry until the view is laid out, and clickNode asserts that
        // the row's centre lies inside the viewport.
        QApplication::processEvents(); // the tree laid out where it is clicked
        // Opening the example may record messages, so checks for an empty message list only count
        // what the test itself triggers.
        messages().clear();
        tree = find<SystemsTreeView>("tvwSystems");
    }
    QString text(const char* name) const { return find<QLabel>(name)->text(); }
    QString buttonText(const char* name) const { return find<QPushButton>(name)->text(); }
    // Clicks the tree's row `node` as the user does.
    void clickNode(const QModelIndex& node, bool twice = false) {
        // The view shows the model through a proxy of its own.
        auto* proxy = qobject_cast<QAbstractProxyModel*>(tree->model());
        // A fatal gtest assertion in a void helper only leaves the helper; the calling test goes
        // on running.
        ASSERT_NE(proxy, nullptr);
        // visualRect expects an index of the view's proxy model, not of SystemsTreeModel, hence
        // the mapFromSource.
        const QRect row = tree->visualRect(proxy->mapFromSource(node));
        // This fails if the row is scrolled out of view, where a click would land on another row
        // or on nothing.
        ASSERT_TRUE(tree->viewport()->rect().contains(row.center()));
        const QPoint centre = row.center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
        // A double-click is sent as a single click followed by a double-click event, the order in
        // which a real one arrives.
        if (twice)
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
    }
    // Gives the object names of the visible tabs, comma-separated, then '>' and the current tab,
    // e.g. "ttsMainSystemData,ttsDutyCycleData>ttsMainSystemData".
    QString visibleTabs() const {
        auto* tabs = find<QTabWidget>("tpcSystems");
        QStringList shown;
        for (int t = 0; t < tabs->count(); ++t)
            if (tabs->isTabVisible(t))
                shown << tabs->widget(t)->objectName();
        return shown.join(u',') + u'>' + tabs->currentWidget()->objectName();
    }
    // This is the window's systems tree model, not window->model(), which holds the window's
    // screen state.
    SystemsTreeModel& model() { return window->systemsTree(); }

    SystemsTreeView* tree = nullptr;
};

TEST_F(EstimationDialogSystemsTest, TheTreeChoosesTheTabsAndEachSystemShowsItsOwnTexts) {
    openPlant();
    EXPECT_EQ(text("SystemCounterLabel"), "5");
    // Before anything is clicked, the project shows the main data and duty-cycle tabs, with main
    // data in front.
    EXPECT_EQ(visibleTabs(), "ttsMainSystemData,ttsDutyCycleData>ttsMainSystemData");

    // Category 0 holds the three fans, so the aggregate tab counts 3 systems and sums their power.
    clickNode(model().categoryNode(0));
    EXPECT_EQ(visibleTabs(), "ttsApplTypeAggr>ttsApplTypeAggr");
    EXPECT_EQ(find<QTabWidget>("tpcSystems")->tabText(1), "Fan Systems");
    EXPECT_EQ(text("lblApplTypeAggr_NumbOfSyst_Valu"), "3");
    EXPECT_EQ(text("lblApplTypeAggr_TotlPowr_Valu"), "220 HP");
    // The project node swaps the aggregate tab for the navigation tab alone.
    clickNode(model().projectNode());
    EXPECT_EQ(visibleTabs(), "ttsNavigation>ttsNavigation");

    // Each system shows the flow control, voltage and chart series name it
    // stores, whatever the editor last showed.
    struct Case {
        int system;
        const char* flowControl;
        const char* type;
    };
    const Case cases[] = {{1, "Inlet Vane", "Fan System"},
                          {2, "Outlet Damper", "Fan System"},
                          {3, "Throttling Valve", "Pump System"},
                          {4, "None (Across-the-Line)", "Pump System"},
                          {5, "Eddy current clutch", "Fan System"}};
    // The same chart widget is redrawn for each system, so it is looked up once.
    auto* powerChart = find<QCustomPlot>("PowerChart1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        clickNode(model().systemNode(c.system));
        EXPECT_EQ(text("lblStp3_ProjMgmt_FlowType_Valu"), c.flowControl);
        EXPECT_EQ(text("lblStp3_ProjMgmt_ApplType_Valu"), c.type);
        EXPECT_EQ(text("lblStp3_ProjMgmt_MotrVltg_Valu"), "208 V");
        // The series name is the flow control text followed by one space, e.g. "Inlet Vane ".
        EXPECT_EQ(FindChartSeries(*powerChart, ResultChartSeries::PowerCompare)->name(),
                  QString::fromLatin1(c.flowControl) + u' ');
        // Step 4's list follows the tree selection; its item data is the system number.
        EXPECT_EQ(find<QComboBox>("cboDefinedSystems")->currentData().toInt(), c.system);
    }
    // System 3 counts yearly hours: no days and weeks.
    clickNode(model().systemNode(3));
    // isVisibleTo judges the label against the window, so the check holds whatever page is on
    // screen.
    EXPECT_FALSE(find<QLabel>("lblStp3_ProjMgmt_DaysPerWeek_Valu")->isVisibleTo(window.get()));
    EXPECT_EQ(text("lblStp3_ProjMgmt_FlowPerc2_Valu"), "90");
    EXPECT_EQ(text("lblStp3_ProjMgmt_FlowTime2_Valu"), "10");
}

TEST_F(EstimationDialogSystemsTest, AddUpdateAndCancelChangeTheButtonBar) {
    openPlant();
    auto bar = [this] { return buttonText("GoBack") + u'|' + buttonText("Continue"); };
    auto* step3 = find<QStackedWidget>("Step3Content");
    EXPECT_EQ(bar(), "&Go Back|&Continue");

    click("btnStp3_ProjMgmt_AddSyst");
    EXPECT_EQ(step3->currentWidget()->objectName(), "pnlStp3_EditSyst");
    // In add mode Continue becomes "&Add System", with its own tooltip.
    EXPECT_EQ(bar(), "&Go Back|&Add System");
    EXPECT_EQ(find<QPushButton>("Continue")->toolTip(),
              "Add this system to the active project (Alt+Right)");
    auto* name = find<QLineEdit>("SystemIndentification");
    name->setText(QStringLiteral("Cooling tower fan"));
    // QLineEdit::setText does not emit textEdited, so the signal is emitted by hand as typing
    // would emit it.
    name->textEdited(name->text());
    click("Continue");
    EXPECT_EQ(bar(), "&Go Back|&Continue");
    EXPECT_EQ(step3->currentWidget()->objectName(), "pnlStp3_ProjMgmt");
    // Adding takes the count from 5 to 6, and the new system is node 6.
    EXPECT_EQ(text("SystemCounterLabel"), "6");
    EXPECT_EQ(model().systemNode(6).data().toString(), "Cooling tower fan");
    EXPECT_EQ(currentPage(), 2);

    // The pop-up menu's "Edit System" opens the selected system for updating.
    tree->editSystemAction()->trigger();
    // When updating, Go Back becomes Cancel.
    EXPECT_EQ(bar(), "&Cancel|&Update System");
    EXPECT_EQ(name->text(), "Cooling tower fan");
    name->setText(QStringLiteral("Cooling tower fan 1"));
    name->textEdited(name->text());
    click("Continue");
    EXPECT_EQ(model().systemNode(6).data().toString(), "Cooling tower fan 1");
    EXPECT_EQ(text("lblStp3_ProjMgmt_SystIden_Valu"), "Cooling tower fan 1");

    click("btnStp3_ProjMgmt_EditSyst");
    name->setText(QStringLiteral("typed, then cancelled"));
    name->textEdited(name->text());
    // Cancel drops the typed name: system 6 keeps "Cooling tower fan 1".
    click("GoBack");
    EXPECT_EQ(bar(), "&Go Back|&Continue");
    EXPECT_EQ(step3->currentWidget()->objectName(), "pnlStp3_ProjMgmt");
    EXPECT_EQ(model().systemNode(6).data().toString(), "Cooling tower fan 1");
    EXPECT_TRUE(messages().messages().empty());
}

TEST_F(EstimationDialogSystemsTest, ASystemOpenedFromStep4ReturnsToStep4) {
    openPlant();
    // Continue leaves Step 3 (page 2) for Step 4 (page 3).
    click("Continue"); // Step 4
    ASSERT_EQ(currentPage(), 3);
    auto* list = find<QComboBox>("cboDefinedSystems");
    EXPECT_TRUE(list->isVisibleTo(window.get()));
    // Step 4's duty-cycle button is hidden for this multi-system project.
    EXPECT_FALSE(find("btnStp4_Over_DutyCycl")->isVisibleTo(window.get()));
    list->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so it is emitted by hand; entry 0 selects system 1.
    list->activated(0);
    EXPECT_EQ(model().selection().systemIndex, 1);
    click("btnStp4_Over_EditViewSyst");
    // Opening the system from Step 4 lands on Step 3 in update mode, where Go Back reads "&Cancel"
    // and returns to Step 4.
    EXPECT_EQ(currentPage(), 2);
    EXPECT_EQ(buttonText("GoBack"), "&Cancel");
    click("GoBack");
    EXPECT_EQ(currentPage(), 3);
    EXPECT_EQ(buttonText("Continue"), "&Continue");

    click("btnStp4_Over_SystCalc");
    EXPECT_EQ(find<QStackedWidget>("Step4Content")->currentWidget()->objectName(),
              "pnlStp4_SystCalc");
    // The calculation panel shows the selected system's identification; system 1 is "Boiler FD
    // fan".
    EXPECT_EQ(text("SystemIdLabel"), "Boiler FD fan");
}

TEST_F(EstimationDialogSystemsTest, RemovingTheLastSystemLeavesNoSystemsAndNoResults) {
    openPlant();
    // Systems are removed from the highest number down (5, 4, ... 1), so each number asked for
    // still exists.
    for (int left = 5; left > 0; --left) {
        clickNode(model().systemNode(left));
        // The answer is queued before the action, because removing asks for confirmation.
        messages().setNextAnswer(TQlxMessageAnswer::Yes);
        tree->removeSystemAction()->trigger();
        ASSERT_EQ(context().document().SystemCount(), left - 1);
    }
    EXPECT_EQ(text("SystemCounterLabel"), "0");
    EXPECT_EQ(model().categoryNode(0).data().toString(), "No Systems Defined");
    EXPECT_EQ(visibleTabs(), "ttsNavigation>ttsNavigation");
    EXPECT_EQ(find<QComboBox>("cboDefinedSystems")->count(), 0);
    int results = 0;
    // Every label that names a result item must read "N/A" once no system is left.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!ResultItemOfLabel(label->objectName().toStdString()))
            continue;
        ++results;
        EXPECT_EQ(label->text(), "N/A") << label->objectName().toStdString();
    }
    // This keeps the loop above from passing with no result label found.
    EXPECT_GT(results, 0);
}

TEST_F(EstimationDialogSystemsTest, TheStep4ListFollowsADragAndACategoryDoubleClickDoesNothing) {
    openPlant();
    // dropOn(1, 5) moves system 1 behind system 5; the list becomes fans 2, 5, 1, then pumps 3, 4,
    // so entry 2 is system 1.
    ASSERT_TRUE(window->systems().treeCommands().dropOn(1, 5)); // the first fan behind the last one
    auto* list = find<QComboBox>("cboDefinedSystems");
    std::vector<int> listed;
    for (int i = 0; i < list->count(); ++i)
        listed.push_back(list->itemData(i).toInt());
    EXPECT_EQ(listed, (std::vector<int>{2, 5, 1, 3, 4}));
    EXPECT_EQ(list->itemText(2), "Boiler FD fan");

    // A copy of the screen state is taken so the double-click on category 1 can be shown to change
    // nothing.
    const auto screen = window->model().screen();
    clickNode(model().categoryNode(1), true);
    EXPECT_EQ(window->model().screen(), screen);
    EXPECT_TRUE(messages().messages().empty());

    QSignalSpy print(find<SystemsOverviewPanel>("pnlStp3_ProjMgmt"),
                     &SystemsOverviewPanel::printRequested);
    // The overview only emits printRequested once; no printing happens here.
    click("btnStp3_ProjMgmt_Prnt");
    EXPECT_EQ(print.count(), 1);
}

} // namespace
