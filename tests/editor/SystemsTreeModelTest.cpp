/*
 * Checks the systems tree model that the fixture builds over the project document: its shape,
 * images and tree order on the plant example, how an already built model follows a newly opened
 * project with the same number of systems, a new project that gets its first system, drops fed
 * through mime data, and the link between the tree's selection and the document's current system.
 * Each test opens or starts its project before the first call to tree(), so the model is built on
 * that project. The fixture's tester fails a test on any row notification that does not match the
 * rows.
 */
#include "editor_model/SystemsTreeModel.h"

#include "ExampleProjects.h"
#include "QStringPrinter.h"
#include "SystemsTreeFixture.h"

#include <QFile>
#include <QMimeData>
#include <QSignalSpy>

// The systems tree over the project document: its shape and titles on the
// plant example, a project without systems, the selection, and a drop as a
// view makes it.

namespace {

using Kind = SystemsTreeModel::Selection::Kind;
using SystemsTreeModelTest = SystemsTreeFixture;

TEST_F(SystemsTreeModelTest, PlantExampleShowsItsSystemsByCategory) {
    ASSERT_TRUE(context().commands().openProject(kPlant, false));
    // Within each category the systems appear here in ascending index, so fan 5 comes before the
    // pumps 3 and 4.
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
    // The project node has image 0, the two categories 1 and 2, and system 3, a pump, has image 4.
    EXPECT_EQ(root.data(SystemsTreeModel::ImageIndexRole).toInt(), 0);
    EXPECT_EQ(images[0], 1);
    EXPECT_EQ(images[1], 2);
    EXPECT_EQ(model.systemNode(3).data(SystemsTreeModel::ImageIndexRole).toInt(), 4);
    // Tree order goes by category first (1, 2, 5, 3, 4), so the third entry is system 5, not
    // system 3.
    EXPECT_EQ(model.systemsInTreeOrder().size(), 5u);
    EXPECT_EQ(model.systemsInTreeOrder()[2],
              (SystemsTreeModel::SystemEntry{5, QStringLiteral("Warehouse make-up air fan")}));
    // The cooling tower is not offered: it has no category.
    EXPECT_EQ(SystemsTreeModel::GetSystemCategory(2), -1);
    // The reverse lookup gives the pump type for 1, the row of the pump category.
    EXPECT_EQ(SystemsTreeModel::GetSystemApplicationType(1), Pump);
}

TEST_F(SystemsTreeModelTest, OpeningAnotherProjectOfTheSameSizeShowsItsSystems) {
    ASSERT_TRUE(context().commands().openProject(kPlant, false));
    // The model is built on the plant project first, so the second open must update a model that
    // already exists.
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
    // Five systems before and after: the tree must catch changed titles and categories even though
    // the count stays the same.
    ASSERT_TRUE(context().commands().openProject(other, false));
    EXPECT_EQ(shape()[1], QStringLiteral("Fan Systems [1:Boiler ID fan, 2:Dryer exhaust fan, "
                                         "4:Cooling water pump, 5:Warehouse make-up air fan]"));
    EXPECT_EQ(shape()[2], QStringLiteral("Pump Systems [3:Process water pump]"));
}

TEST_F(SystemsTreeModelTest, ProjectWithoutSystemsAndNamelessOnes) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeMultiSystem));
    // An empty project shows an unnamed root and one placeholder category with no rows.
    EXPECT_EQ(shape(), (QStringList{QStringLiteral("Project: <No Name>"),
                                    QStringLiteral("No Systems Defined []")}));
    EXPECT_TRUE(tree().showsNoSystems());

    // The first system builds the categories; the project name renames the root.
    QSignalSpy resets(&tree(), &QAbstractItemModel::modelReset);
    QSignalSpy dataChanges(&tree(), &QAbstractItemModel::dataChanged);
    // A system with an empty description gets the title "<No Name>: 001" from SystemTitle and its
    // index 1.
    addSystem("", Fan);
    document().setCustomerText(&CustomerInfo::Project, QStringLiteral("Mill"));
    EXPECT_EQ(shape(),
              (QStringList{QStringLiteral("Mill"), QStringLiteral("Fan Systems [1:<No Name>: 001]"),
                           QStringLiteral("Pump Systems []")}));
    // The first system rebuilds the categories with one reset. The project name changes only the
    // root's title, which gives one dataChanged.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(dataChanges.count(), 1); // the title, without a reset
}

TEST_F(SystemsTreeModelTest, DropsThroughMimeDataAsAViewMakesThem) {
    // Three fans, 1 to 3, and the pump 4.
    startProject({"f1", "f2", "f3", "p4"});
    SystemsTreeModel& model = tree();
    std::unique_ptr<QMimeData> dragged(model.mimeData({model.systemNode(1)}));
    ASSERT_TRUE(dragged);
    // A fan may not land on the pump 4, nor on the project node.
    EXPECT_FALSE(model.canDropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model.systemNode(4)));
    EXPECT_FALSE(model.canDropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model.projectNode()));
    // The tree hands the drop to its commands, which reorder the document.
    QSignalSpy drops(&model, &SystemsTreeModel::systemDropped);
    // The signal carries the dragged and the target index, 1 and 3. System 1 leaves the front and
    // lands after 3, which gives 2, 3, 1, 4.
    EXPECT_TRUE(model.dropMimeData(dragged.get(), Qt::MoveAction, -1, -1, model.systemNode(3)));
    ASSERT_EQ(drops.count(), 1);
    EXPECT_EQ(drops[0], (QVariantList{1, 3}));
    EXPECT_EQ(document().systemOrder(), (std::vector<int>{2, 3, 1, 4}));
}

TEST_F(SystemsTreeModelTest, SelectionFollowsTheDocumentsCurrentSystem) {
    startProject({"f1", "p2"});
    QSignalSpy selections(&tree(), &SystemsTreeModel::selectionChanged);
    // Selecting the pump category gives a Category selection of the pump type with system index 0,
    // and leaves the document with no current system (-1).
    tree().select(tree().categoryNode(1));
    EXPECT_EQ(tree().selection(), (SystemsTreeModel::Selection{Kind::Category, Pump, 0}));
    EXPECT_EQ(document().currentSystem(), -1);
    document().setCurrentSystem(2);
    EXPECT_EQ(tree().selection(), (SystemsTreeModel::Selection{Kind::System, Pump, 2}));
    tree().selectProject();
    // Three changes: the category, system 2, and the project.
    EXPECT_EQ(selections.count(), 3);
}

} // namespace
