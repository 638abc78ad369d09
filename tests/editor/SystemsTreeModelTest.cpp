#include "editor_model/SystemsTreeModel.h"

#include "ExampleProjects.h"
#include "ProgramContextFixture.h"
#include "QStringPrinter.h"
#include "engine/QlxEnergySystemDefaults.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>

// The systems tree over the project document: its shape and titles on the
// plant example, and every operation with its checks, messages and rows.
// Each model runs under QAbstractItemModelTester, which fails a test on any
// row notification that does not match the rows.

namespace {

using Kind = SystemsTreeModel::Selection::Kind;
constexpr int Fan = 0;
constexpr int Pump = 1;

class SystemsTreeModelTest : public ProgramContextFixture {
protected:
    // The model over the context's project, checked by the tester.
    SystemsTreeModel& tree() {
        if (!m_tree) {
            m_tree = std::make_unique<SystemsTreeModel>(context().document(), context().editor(),
                                                        context().messages());
            m_tester = std::make_unique<QAbstractItemModelTester>(
                m_tree.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        return *m_tree;
    }
    ProjectDocument& document() { return context().document(); }

    // A multi-system project of the named systems, "f..." fans and "p..." pumps.
    void startProject(std::initializer_list<const char*> names) {
        ASSERT_TRUE(context().commands().newProject(ProjectTypeMultiSystem));
        for (const char* name : names)
            addSystem(name, name[0] == 'p' ? Pump : Fan);
        document().saved({});
    }
    void addSystem(const char* name, int applicationType) {
        TQlxEnergySystem values;
        ResetSystemToDefaults(values);
        values.SetApplication_Description(name);
        values.SetApplication_Type(applicationType);
        document().addSystem(values);
    }

    // The tree as text: each category with the titles of its systems, and
    // every system node's index checked against the document.
    QStringList shape() {
        SystemsTreeModel& model = tree();
        QStringList lines;
        const QModelIndex root = model.index(0, 0);
        lines << root.data().toString();
        for (int c = 0; c < model.rowCount(root); ++c) {
            const QModelIndex category = model.index(c, 0, root);
            QStringList systems;
            for (int row = 0; row < model.rowCount(category); ++row) {
                const QModelIndex node = model.index(row, 0, category);
                const int index = node.data(SystemsTreeModel::SystemIndexRole).toInt();
                const QString expected = QString::fromStdString(
                    SystemTitle(document().system(index)->Application_Description(), index));
                EXPECT_EQ(node.data().toString(), expected) << "node of system " << index;
                EXPECT_EQ(model.systemNode(index), node);
                systems << QStringLiteral("%1:%2").arg(index).arg(node.data().toString());
            }
            lines << category.data().toString() + QStringLiteral(" [") +
                         systems.join(QStringLiteral(", ")) + QStringLiteral("]");
        }
        return lines;
    }
    std::vector<std::string> messageTexts() {
        std::vector<std::string> texts;
        for (const auto& message : messages().messages())
            texts.push_back(message.text);
        return texts;
    }

private:
    std::unique_ptr<SystemsTreeModel> m_tree;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(SystemsTreeModelTest, PlantExampleShowsItsSystemsByCategory) {
    ASSERT_TRUE(context().commands().openProject(kPlant, false));
    EXPECT_EQ(shape(), (QStringList{
                           QStringLiteral("North plant energy study"),
                           QStringLiteral("Fan Systems [1:Boiler FD fan, 2:Dryer exhaust fan, "
                                          "5:Warehouse make-up air fan]"),
                           QStringLiteral("Pump Systems [3:Process water pump, 4:Cooling water "
                                          "pump]"),
                       }));
    SystemsTreeModel& model = tree();
    const QModelIndex root = model.projectNode();
    const int images[] = {model.index(0, 0, root).data(SystemsTreeModel::ImageIndexRole).toInt(),
                          model.index(1, 0, root).data(SystemsTreeModel::ImageIndexRole).toInt()};
    EXPECT_EQ(root.data(SystemsTreeModel::ImageIndexRole).toInt(), 0);
    EXPECT_EQ(images[0], 1);
    EXPECT_EQ(images[1], 2);
    EXPECT_EQ(model.systemNode(3).data(SystemsTreeModel::ImageIndexRole).toInt(), 4);
    EXPECT_EQ(model.systemsInTreeOrder().size(), 5u);
    EXPECT_EQ(model.systemsInTreeOrder()[2],
              (SystemsTreeModel::SystemEntry{5, QStringLiteral("Warehouse make-up air fan")}));
    // The cooling tower is not offered: it has no category.
    EXPECT_EQ(SystemsTreeModel::GetSystemCategory(2), -1);
    EXPECT_EQ(SystemsTreeModel::GetSystemApplicationType(1), Pump);
}

TEST_F(SystemsTreeModelTest, OpeningAnotherProjectOfTheSameSizeShowsItsSystems) {
    ASSERT_TRUE(context().commands().openProject(kPlant, false));
    tree();
    QFile plant(kPlant);
    ASSERT_TRUE(plant.open(QIODevice::ReadOnly));
    QByteArray text = plant.readAll();
    // Another name, and a pump that became a fan.
    text.replace("APP=Boiler FD fan", "APP=Boiler ID fan")
        .replace("APP=Cooling water pump\r\nATP=1", "APP=Cooling water pump\r\nATP=0");
    const QString other = path(QStringLiteral("other.QORBEProj"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    ASSERT_TRUE(context().commands().openProject(other, false));
    EXPECT_EQ(shape()[1], QStringLiteral("Fan Systems [1:Boiler ID fan, 2:Dryer exhaust fan, "
                                         "4:Cooling water pump, 5:Warehouse make-up air fan]"));
    EXPECT_EQ(shape()[2], QStringLiteral("Pump Systems [3:Process water pump]"));
}

TEST_F(SystemsTreeModelTest, ProjectWithoutSystemsAndNamelessOnes) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeMultiSystem));
    EXPECT_EQ(shape(), (QStringList{QStringLiteral("Project: <No Name>"),
                                    QStringLiteral("No Systems Defined []")}));
    EXPECT_TRUE(tree().showsNoSystems());

    // The first system builds the categories; the project name renames the root.
    QSignalSpy resets(&tree(), &QAbstractItemModel::modelReset);
    QSignalSpy dataChanges(&tree(), &QAbstractItemModel::dataChanged);
    addSystem("", Fan);
    document().setCustomerText(&CustomerInfo::Project, QStringLiteral("Mill"));
    EXPECT_EQ(shape(),
              (QStringList{QStringLiteral("Mill"), QStringLiteral("Fan Systems [1:<No Name>: 001]"),
                           QStringLiteral("Pump Systems []")}));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(dataChanges.count(), 1); // the title, without a reset
}

TEST_F(SystemsTreeModelTest, The251stSystemIsRefusedAndNothingChanges) {
    startProject({});
    for (int i = 0; i < SystemSlotCount; ++i)
        addSystem("f", Fan);
    tree().selectSystem(7);
    const int commands = document().undoStack().count();
    EXPECT_EQ(tree().addSystem(), 0);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Maximum number of systems reached."});
    EXPECT_EQ(document().SystemCount(), SystemSlotCount);
    EXPECT_EQ(document().undoStack().count(), commands);
    EXPECT_EQ(tree().selection().systemIndex, 7);
    EXPECT_EQ(tree().rowCount(tree().categoryNode(0)), SystemSlotCount);
}

TEST_F(SystemsTreeModelTest, AddingSelectsTheNewSystem) {
    startProject({"f1"});
    QSignalSpy selections(&tree(), &SystemsTreeModel::selectionChanged);
    const int index = tree().addSystem(); // the editor's values: a fan
    EXPECT_EQ(index, 2);
    EXPECT_EQ(tree().selection(), (SystemsTreeModel::Selection{Kind::System, Fan, 2}));
    EXPECT_EQ(document().currentSystem(), 2);
    EXPECT_EQ(selections.count(), 1);

    // Undone, the system above it is selected.
    document().undoStack().undo();
    EXPECT_EQ(tree().selection(), (SystemsTreeModel::Selection{Kind::System, Fan, 1}));
    EXPECT_EQ(document().currentSystem(), 1);
    // A tree made anew starts on the document's current system.
    SystemsTreeModel another(document(), context().editor(), messages());
    EXPECT_EQ(another.selection().systemIndex, 1);
}

TEST_F(SystemsTreeModelTest, RemovingSystem2Of3RenumbersAndKeepsEveryNodeRight) {
    startProject({"fA", "pB", "fC"});
    ASSERT_TRUE(tree().selectSystem(2));
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    EXPECT_TRUE(tree().removeSelectedSystem());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Remove System?"});
    EXPECT_EQ(shape(), (QStringList{QStringLiteral("Project: <No Name>"),
                                    QStringLiteral("Fan Systems [1:fA, 2:fC]"),
                                    QStringLiteral("Pump Systems []")}));
    EXPECT_EQ(document().system(3)->Application_Description(), ""); // back to the defaults
    // The emptied category is selected, where the removed node was.
    EXPECT_EQ(tree().selection(), (SystemsTreeModel::Selection{Kind::Category, Pump, 0}));

    // Undone, the pump is back at its place with its node.
    document().undoStack().undo();
    EXPECT_EQ(shape(), (QStringList{QStringLiteral("Project: <No Name>"),
                                    QStringLiteral("Fan Systems [1:fA, 3:fC]"),
                                    QStringLiteral("Pump Systems [2:pB]")}));
}

TEST_F(SystemsTreeModelTest, RemovingSelectsTheNodeThatTakesItsPlace) {
    startProject({"f1", "f2", "f3"});
    tree().selectSystem(2);
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    ASSERT_TRUE(tree().removeSelectedSystem());
    EXPECT_EQ(tree().selection().systemIndex, 2);
    EXPECT_EQ(tree().systemNode(2).data().toString(), "f3");

    // The last node: the one above it.
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    ASSERT_TRUE(tree().removeSelectedSystem());
    EXPECT_EQ(tree().selection().systemIndex, 1);
}

TEST_F(SystemsTreeModelTest, RemovingNeedsSystemsASelectionAndAYes) {
    startProject({});
    EXPECT_FALSE(tree().removeSelectedSystem());
    startProject({"f1", "f2"});
    tree().select(tree().categoryNode(0));
    EXPECT_FALSE(tree().removeSelectedSystem());
    tree().selectSystem(1);
    messages().setNextAnswer(TQlxMessageAnswer::No);
    EXPECT_FALSE(tree().removeSelectedSystem());
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{
                  "No systems have been defined.",
                  "Please select a system by clicking on the \"System Name\".", "Remove System?"}));
    EXPECT_EQ(document().SystemCount(), 2);
    EXPECT_FALSE(document().isModified());
}

TEST_F(SystemsTreeModelTest, RemovingTheLastSystemShowsNoSystemsDefined) {
    startProject({"p1"});
    tree().selectSystem(1);
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    ASSERT_TRUE(tree().removeSelectedSystem());
    EXPECT_EQ(shape(), (QStringList{QStringLiteral("Project: <No Name>"),
                                    QStringLiteral("No Systems Defined []")}));
    EXPECT_EQ(tree().selection().kind, Kind::Project);
    EXPECT_EQ(document().currentSystem(), -1);
    tree().select(tree().categoryNode(0));
    EXPECT_EQ(tree().selection().kind, Kind::NoSystems);
}

TEST_F(SystemsTreeModelTest, StoringANewTypeMovesTheNodeToItsCategory) {
    startProject({"f1", "f2"});
    context().editor().loadSystemIntoEditor(1);
    context().editor().transferFields(FieldTransfer::ParameterToEdit);
    context().editor().chooseApplicationType(Pump);
    EXPECT_TRUE(tree().storeSystem(1));
    EXPECT_EQ(shape(), (QStringList{QStringLiteral("Project: <No Name>"),
                                    QStringLiteral("Fan Systems [2:f2]"),
                                    QStringLiteral("Pump Systems [1:f1]")}));
    EXPECT_EQ(tree().selection(), (SystemsTreeModel::Selection{Kind::System, Pump, 1}));
    document().undoStack().undo();
    EXPECT_EQ(shape()[1], QStringLiteral("Fan Systems [1:f1, 2:f2]"));
}

TEST_F(SystemsTreeModelTest, DroppingMovesWithinACategoryOnly) {
    startProject({"f1", "p2", "f3", "f4"});
    EXPECT_FALSE(tree().dropOn(2, 1)); // a pump among the fans
    EXPECT_FALSE(tree().dropOn(1, 1));
    EXPECT_FALSE(document().isModified());

    // Downwards it goes behind the target, upwards in front of it.
    EXPECT_TRUE(tree().dropOn(1, 4));
    EXPECT_EQ(shape()[1], QStringLiteral("Fan Systems [3:f3, 4:f4, 1:f1]"));
    EXPECT_TRUE(tree().dropOn(4, 3));
    EXPECT_EQ(shape()[1], QStringLiteral("Fan Systems [4:f4, 3:f3, 1:f1]"));
    EXPECT_EQ(tree().selection().systemIndex, 4);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().undoStack().undoText(), QStringLiteral("Reorder Systems"));

    // Undone twice: the order as opened, unmodified.
    document().undoStack().undo();
    document().undoStack().undo();
    EXPECT_EQ(shape()[1], QStringLiteral("Fan Systems [1:f1, 3:f3, 4:f4]"));
    EXPECT_FALSE(document().isModified());
}

TEST_F(SystemsTreeModelTest, DropsThroughMimeDataAsAViewMakesThem) {
    startProject({"f1", "f2", "f3", "p4"});
    SystemsTreeModel& model = tree();
    std::unique_ptr<QMimeData> dragged(model.mimeData({model.systemNode(1)}));
    ASSERT_TRUE(dragged);
    EXPECT_FALSE(model.canDropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model.systemNode(4)));
    EXPECT_FALSE(model.canDropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model.projectNode()));
    EXPECT_TRUE(model.dropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model.systemNode(3)));
    EXPECT_EQ(document().systemOrder(), (std::vector<int>{2, 3, 1, 4}));
}

TEST_F(SystemsTreeModelTest, ChecksTellOrAsk) {
    startProject({});
    QSignalSpy addRequests(&tree(), &SystemsTreeModel::addSystemRequested);
    EXPECT_FALSE(tree().checkSystemsExist(SystemsTreeModel::CheckForm::Silent));
    messages().setNextAnswer(TQlxMessageAnswer::Abort);
    EXPECT_FALSE(tree().checkSystemsExist(SystemsTreeModel::CheckForm::Ask));
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    EXPECT_FALSE(tree().checkSystemsExist(SystemsTreeModel::CheckForm::Ask));
    EXPECT_EQ(addRequests.count(), 1);
    ASSERT_EQ(messages().messages().size(), 2u);
    EXPECT_EQ(messages().messages()[0].buttons, TQlxMessageButtons::YesNoAbort);
    EXPECT_FALSE(tree().checkSystemSelected(SystemsTreeModel::CheckForm::Silent));
    EXPECT_EQ(messages().messages().size(), 2u);

    // A single-system project always has its system.
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    EXPECT_TRUE(tree().checkSystemsExist(SystemsTreeModel::CheckForm::Tell));
}

TEST_F(SystemsTreeModelTest, SelectionFollowsTheDocumentsCurrentSystem) {
    startProject({"f1", "p2"});
    QSignalSpy selections(&tree(), &SystemsTreeModel::selectionChanged);
    tree().select(tree().categoryNode(1));
    EXPECT_EQ(tree().selection(), (SystemsTreeModel::Selection{Kind::Category, Pump, 0}));
    EXPECT_EQ(document().currentSystem(), -1);
    document().setCurrentSystem(2);
    EXPECT_EQ(tree().selection(), (SystemsTreeModel::Selection{Kind::System, Pump, 2}));
    tree().selectProject();
    EXPECT_EQ(selections.count(), 3);
}

} // namespace
