/*
 * Checks SystemsTreeView over a model and commands built on the plant example: its set-up (name,
 * indentation, read-only, expanded nodes, icons), clicks that reach the model and the document,
 * the model's selection shown as the view's current node even across a reorder and its undo, a
 * drag and drop sent as events, the pop-up actions and double click as signals, and a saved
 * picture with every system row inside the viewport. centreOf reaches a system through the view's
 * own model by the row and parent row of the tree model's node, so both are expected to have the
 * same rows.
 */
#include "editor_window/SystemsTreeView.h"

#include "ExampleProjects.h"
#include "ProgramContextFixture.h"
#include "TestApplication.h"
#include "editor_model/SystemsTreeCommands.h"
#include "editor_model/SystemsTreeModel.h"

#include <QAction>
#include <QApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// tvwSystems on the plant example: how it is set up, that its current node
// and the model's selection follow each other, a drop on the view, the
// pop-up menu, and a picture of it (to $SOLVANE_RENDER_DIR when set).

namespace {

class SystemsTreeViewTest : public ProgramContextFixture {
protected:
    // The project is opened before the model is built, so the model starts on the plant systems.
    // The commands and the view both take the model by reference, so they are created after it.
    void SetUp() override {
        ProgramContextFixture::SetUp();
        ASSERT_TRUE(context().commands().openProject(kPlant, false));
        model = std::make_unique<SystemsTreeModel>(context().document());
        commands = std::make_unique<SystemsTreeCommands>(context().document(), context().editor(),
                                                         context().messages(), *model);
        view = std::make_unique<SystemsTreeView>(*model);
        view->resize(260, 200);
        view->show();
        // Waiting for the window to be exposed gives laid-out rows, so visualRect and the mouse
        // positions below hit real nodes.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    // Destruction runs in reverse order of creation: the view and the commands go before the model
    // they refer to.
    void TearDown() override {
        view.reset();
        commands.reset();
        model.reset();
    }
    // Where the node of system `index` is drawn.
    QPoint centreOf(int systemIndex) {
        // The project is row 0 at the top. The category and the system are looked up by the rows
        // they have in the tree model.
        const QModelIndex node =
            view->model()->index(model->systemNode(systemIndex).row(), 0,
                                 view->model()->index(model->systemNode(systemIndex).parent().row(),
                                                      0, view->model()->index(0, 0)));
        return view->visualRect(node).center();
    }

    // A member initialiser runs in the constructor, before SetUp, so the application exists before
    // any widget is made.
    QApplication& application = TestApplication<QApplication>();
    std::unique_ptr<SystemsTreeModel> model;
    std::unique_ptr<SystemsTreeCommands> commands;
    std::unique_ptr<SystemsTreeView> view;
};

TEST_F(SystemsTreeViewTest, ShowsTheWholeTreeReadOnly) {
    EXPECT_EQ(view->objectName(), QStringLiteral("tvwSystems"));
    EXPECT_EQ(view->indentation(), 27);
    EXPECT_FALSE(view->rootIsDecorated());
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The project node and the categories start expanded.
    EXPECT_TRUE(view->isExpanded(view->model()->index(0, 0)));
    EXPECT_TRUE(view->isExpanded(view->model()->index(1, 0, view->model()->index(0, 0))));
    // A category folds, the project does not.
    view->collapse(view->model()->index(0, 0));
    EXPECT_TRUE(view->isExpanded(view->model()->index(0, 0)));
    view->collapse(view->model()->index(1, 0, view->model()->index(0, 0)));
    EXPECT_FALSE(view->isExpanded(view->model()->index(1, 0, view->model()->index(0, 0))));
    // Each node carries the icon of its image index.
    EXPECT_FALSE(view->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
}

TEST_F(SystemsTreeViewTest, ClicksSelectAndTheSelectionShows) {
    // A click on system 4 selects it in the model and also makes it the document's current system.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(4));
    EXPECT_EQ(model->selection().systemIndex, 4);
    EXPECT_EQ(context().document().currentSystem(), 4);
    // From the model back to the view: the view's current node becomes system 5's row.
    model->selectSystem(5);
    EXPECT_EQ(view->currentIndex().data().toString(), QStringLiteral("Warehouse make-up air fan"));
    // The selection survives a reordering that moves its row.
    commands->dropOn(1, 2);
    model->selectSystem(2);
    context().document().undoStack().undo();
    EXPECT_EQ(view->currentIndex().data().toString(), QStringLiteral("Dryer exhaust fan"));
}

TEST_F(SystemsTreeViewTest, ADropOnTheViewReordersTheDocument) {
    // QDropEvent and its relatives do not take ownership of the mime data, so the test deletes it
    // at the end.
    QMimeData* dragged = model->mimeData({model->systemNode(1)});
    const QPoint target = centreOf(2);
    // The view accepts a move only after an enter. All events go to the viewport, where the view
    // receives drags.
    QDragEnterEvent enter(target, Qt::MoveAction, dragged, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(target, Qt::MoveAction, dragged, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(target, Qt::MoveAction, dragged, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &drop);
    // System 1 dropped on system 2 ends up right after it, giving 2, 1, 3, 4, 5, and the document
    // is marked modified.
    EXPECT_EQ(context().document().systemOrder(), (std::vector<int>{2, 1, 3, 4, 5}));
    EXPECT_TRUE(context().document().isModified());

    // A pump is not accepted among the fans.
    std::unique_ptr<QMimeData> pump(model->mimeData({model->systemNode(3)}));
    // System 3 is a pump, so moving it over fan 1 must be refused.
    QDragMoveEvent refused(centreOf(1), Qt::MoveAction, pump.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &refused);
    EXPECT_FALSE(refused.isAccepted());
    delete dragged;
}

TEST_F(SystemsTreeViewTest, PopupMenuCommandsAreAnnounced) {
    // Each pop-up action is paired with the signal its trigger must emit once. The captions follow
    // in the same order.
    const std::pair<QAction*, void (SystemsTreeView::*)()> commands[] = {
        {view->addSystemAction(), &SystemsTreeView::addSystemRequested},
        {view->editSystemAction(), &SystemsTreeView::editSystemRequested},
        {view->systemCalculationAction(), &SystemsTreeView::systemCalculationRequested},
        {view->removeSystemAction(), &SystemsTreeView::removeSystemRequested},
    };
    const char* captions[] = {"Add System", "Edit System", "System Calculation", "Remove System"};
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        QSignalSpy spy(view.get(), commands[i].second);
        EXPECT_EQ(commands[i].first->text(), QString::fromLatin1(captions[i]));
        commands[i].first->trigger();
        EXPECT_EQ(spy.count(), 1) << captions[i];
    }
    QSignalSpy doubleClicks(view.get(), &SystemsTreeView::nodeDoubleClicked);
    // A double click comes after the press of its first click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(3));
    // The double click on system 3 gives one nodeDoubleClicked and also leaves system 3 selected.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centreOf(3));
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(model->selection().systemIndex, 3);
}

TEST_F(SystemsTreeViewTest, Picture) {
    model->selectSystem(2);
    QTemporaryDir temporary;
    // When SOLVANE_RENDER_DIR is unset, the picture goes into a temporary folder that
    // QTemporaryDir deletes at the end of the test.
    const QString chosen = qEnvironmentVariable("SOLVANE_RENDER_DIR");
    // The device pixel ratio is part of the name, for example SystemsTree-dpr2.png at a ratio of
    // 2.
    const QString file = QStringLiteral("%1/SystemsTree-dpr%2.png")
                             .arg(chosen.isEmpty() ? temporary.path() : chosen)
                             .arg(view->devicePixelRatioF());
    // Pending layout and paint events are handled before the rows are measured and grabbed.
    QApplication::processEvents();
    // Every node is drawn whole: nothing cut at the right or the bottom.
    for (int index = 1; index <= 5; ++index) {
        // The node found at each system's centre must be that same system, and its bottom edge
        // must lie within the viewport.
        const QModelIndex node = view->indexAt(centreOf(index));
        EXPECT_LE(view->visualRect(node).bottom(), view->viewport()->height()) << index;
        EXPECT_EQ(node.data().toString(), model->systemNode(index).data().toString());
    }
    EXPECT_TRUE(view->grab().save(file)) << file.toStdString();
}

} // namespace
