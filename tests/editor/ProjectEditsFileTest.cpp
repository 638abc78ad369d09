/*
 * Checks the plant example's edits against the bytes of the saved file. SetUp installs a
 * NamedChooser as the save dialog, opens kPlant, and builds a SystemsTreeModel and
 * SystemsTreeCommands over the same document, editor and messages. save() writes each call to a
 * new numbered file and returns its bytes, so the opened, edited, undone and redone states can be
 * compared byte for byte. storedSystems keeps clones of the systems, and ExpectStoredSystems
 * compares them with IsEqual, so undo is checked on the systems as well as on the file. One test
 * also runs the command-line "analyze --json" on a saved file.
 */
#include "CliRun.h"
#include "ExampleProjects.h"
#include "ProgramContextFixture.h"
#include "editor_model/SystemsTreeCommands.h"
#include "editor_model/SystemsTreeModel.h"
#include "report_values/ProjectReportValueSource.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

// The edits of the plant example as the saved file sees them: a dragged
// order is saved, analysed by the command-line tool and reopened; and each
// kind of edit undone gives the bytes of the file before it, redone the bytes
// of the edited file.

namespace {

class NamedChooser final : public SaveFileNameChooser {
public:
    // Returns `next` whatever name is suggested. An empty `next` is returned as given.
    std::optional<QString> chooseSaveFileName(const QString&) override { return next; }
    QString next;
};

class ProjectEditsFileTest : public ProgramContextFixture {
protected:
    // The tree is built after the project opens, so it reads the opened document.
    void SetUp() override {
        ProgramContextFixture::SetUp();
        context().commands().setSaveFileNameChooser(&chooser);
        ASSERT_TRUE(context().commands().openProject(kPlant, false));
        tree = std::make_unique<SystemsTreeModel>(context().document());
        treeCommands = std::make_unique<SystemsTreeCommands>(
            context().document(), context().editor(), context().messages(), *tree);
    }
    // Removes the chooser before the fixture's `chooser` member is destroyed.
    void TearDown() override { context().commands().setSaveFileNameChooser(nullptr); }

    // Saves the project under a new file `name` and gives the file's bytes.
    QByteArray save(const QString& name) {
        // Prefixes a running count. For example, the fourth call with "edited.QORBEProj" writes
        // "4-edited.QORBEProj", so no save overwrites an earlier one. `chooser.next` keeps the
        // last path, which the tests reopen.
        chooser.next = path(QStringLiteral("%1-%2").arg(++m_saves).arg(name));
        // EXPECT rather than ASSERT, since the helper returns bytes. A failed save is reported and
        // then gives the bytes of a file that cannot be opened, which is empty.
        EXPECT_TRUE(context().commands().saveAs()) << name.toStdString();
        QFile file(chooser.next);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // Copies of the project's stored systems.
    std::vector<std::unique_ptr<TQlxEnergySystem>> storedSystems() {
        std::vector<std::unique_ptr<TQlxEnergySystem>> systems;
        for (int index = 1; index <= context().document().SystemCount(); ++index) {
            systems.push_back(std::make_unique<TQlxEnergySystem>());
            systems.back()->Clone(context().document().system(index));
        }
        return systems;
    }
    void ExpectStoredSystems(const std::vector<std::unique_ptr<TQlxEnergySystem>>& expected) {
        ASSERT_EQ(context().document().SystemCount(), static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // IsEqual's second output is not checked.
            bool comparable = false;
            EXPECT_TRUE(context()
                            .document()
                            .system(static_cast<int>(i) + 1)
                            ->IsEqual(expected[i].get(), comparable))
                << "system " << i + 1;
        }
    }
    QStringList treeTitles() const {
        QStringList titles;
        for (const SystemsTreeModel::SystemEntry& entry : tree->systemsInTreeOrder())
            titles << entry.title;
        return titles;
    }

    NamedChooser chooser;
    std::unique_ptr<SystemsTreeModel> tree;
    std::unique_ptr<SystemsTreeCommands> treeCommands;

private:
    int m_saves = 0;
};

TEST_F(ProjectEditsFileTest, ADraggedOrderIsSavedAnalysedAndReopened) {
    // The first fan dropped on the third goes behind it.
    ASSERT_TRUE(treeCommands->dropOn(1, 5));
    const QStringList dragged = {"Dryer exhaust fan", "Warehouse make-up air fan", "Boiler FD fan",
                                 "Process water pump", "Cooling water pump"};
    EXPECT_EQ(treeTitles(), dragged);
    EXPECT_TRUE(context().document().isModified());
    save(QStringLiteral("dragged.QORBEProj"));

    // Runs the command-line tool on the file just saved, then collects the titles of its JSON
    // "systems" array in order.
    const CliRun run =
        RunCli({QStringLiteral("analyze"), QStringLiteral("--json"), chooser.next}, CliRunSetup{});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QStringList analysed;
    const QJsonArray systems = QJsonDocument::fromJson(QByteArray::fromStdString(run.out))
                                   .object()
                                   .value(QStringLiteral("systems"))
                                   .toArray();
    for (const QJsonValue& system : systems)
        analysed << system.toObject().value(QStringLiteral("title")).toString();
    // The file keeps the tree's order, category by category: the command
    // line's system N is the tree's and the report's Nth.
    EXPECT_EQ(analysed, dragged);

    ASSERT_TRUE(context().commands().openProject(chooser.next, false));
    EXPECT_EQ(treeTitles(), dragged);
    // Reopened, the stored order is 1 to 5, because the file already holds the systems in tree
    // order.
    EXPECT_EQ(context().document().systemOrder(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ReportSystemOrder(context().document()), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(ProjectEditsFileTest, AFileWithItsCategoriesInterleavedIsSavedInTreeOrder) {
    // The example keeps a fan after its pumps; the tree shows it with the fans.
    const QStringList treeOrder = {"Boiler FD fan", "Dryer exhaust fan",
                                   "Warehouse make-up air fan", "Process water pump",
                                   "Cooling water pump"};
    // The tree groups systems by category, so the fan the file keeps after its pumps shows with
    // the fans.
    EXPECT_EQ(treeTitles(), treeOrder);
    save(QStringLiteral("reordered.QORBEProj"));
    ASSERT_TRUE(context().commands().openProject(chooser.next, false));
    QStringList reopened;
    for (int index = 1; index <= context().document().SystemCount(); ++index)
        reopened << QString::fromStdString(
            context().document().system(index)->Application_Description());
    // Saved and reopened, the systems' own index order now matches the tree.
    EXPECT_EQ(reopened, treeOrder);
}

struct EditCase {
    // Expected as the undo stack's undo text right after the edit.
    const char* command; // the undo stack's text for it
    std::function<void()> edit;
};

TEST_F(ProjectEditsFileTest, EachEditUndoneGivesTheSavedBytesAndRedoneTheEditedOnes) {
    EditorModel& editor = context().editor();
    // Ten edits of different kinds. Two are "Update System": one stores a motor power, the other a
    // static head committed by leaving its edit.
    const EditCase cases[] = {
        {"Add System", [&] { EXPECT_EQ(treeCommands->addSystem(), 6); }},
        {"Remove System",
         [&] {
             tree->selectSystem(2);
             messages().setNextAnswer(TQlxMessageAnswer::Yes);
             EXPECT_TRUE(treeCommands->removeSelectedSystem());
         }},
        {"Reorder Systems", [&] { EXPECT_TRUE(treeCommands->dropOn(5, 1)); }},
        {"Update System",
         [&] {
             editor.loadSystemIntoEditor(3);
             editor.transferFields(FieldTransfer::ParameterToEdit);
             editor.setFieldText(PrmMotorPower, QStringLiteral("150"));
             EXPECT_TRUE(treeCommands->storeSystem(3));
         }},
        {"Update System",
         [&] {
             // The static head, typed into its Step 3 edit: one undoable edit.
             editor.loadSystemIntoEditor(4);
             editor.transferFields(FieldTransfer::ParameterToEdit);
             editor.setFieldText(PrmStaticHead, QStringLiteral("30.5"));
             editor.leaveField(PrmStaticHead);
             EXPECT_TRUE(treeCommands->storeSystem(4));
         }},
        {"Edit Company",
         [&] {
             editor.customerInformation().setText(&CustomerInfo::Company,
                                                  QStringLiteral("Riverside Board Mill"));
         }},
        {"Edit Utility Rate",
         [&] { editor.setFieldText(PrmUtilityRate, QStringLiteral("0.120")); }},
        {"Edit Demand Charge Rebate",
         [&] { editor.setFieldText(PrmDemandRebate, QStringLiteral("2.50")); }},
        {"Change Demand Basis", [&] { editor.utilityInformation().setKvaKwPosition(1); }},
        {"Edit Utility Name",
         [&] { editor.utilityInformation().setUtilityName(QStringLiteral("Northern Grid")); }},
    };
    for (const EditCase& edit : cases) {
        SCOPED_TRACE(edit.command);
        // Every case reopens kPlant, so edits never pile up. `opened` is the baseline that undo
        // must give back.
        ASSERT_TRUE(context().commands().openProject(kPlant, false));
        const QByteArray opened = save(QStringLiteral("opened.QORBEProj"));
        ProjectDocument& document = context().document();
        ProjectUndoStack& stack = document.undoStack();

        const std::vector<std::unique_ptr<TQlxEnergySystem>> stored = storedSystems();

        edit.edit();
        EXPECT_EQ(stack.undoText(), QString::fromLatin1(edit.command));
        EXPECT_TRUE(document.isModified());
        // A calculation changes no stored system: undone, the edit leaves
        // every system as it was.
        EXPECT_TRUE(editor.recalculateAllSystems());
        stack.undo();
        // Undone, the document is back at its saved state and so not modified.
        EXPECT_FALSE(document.isModified()); // back where it was saved
        ExpectStoredSystems(stored);
        stack.redo();
        const QByteArray edited = save(QStringLiteral("edited.QORBEProj"));
        EXPECT_NE(edited, opened);

        stack.undo();
        // The undone file equals `opened` and the redone one equals `edited`, byte for byte. Undo
        // and redo therefore restore everything the file holds.
        EXPECT_EQ(save(QStringLiteral("undone.QORBEProj")), opened);
        stack.redo();
        EXPECT_EQ(save(QStringLiteral("redone.QORBEProj")), edited);
    }
}

TEST_F(ProjectEditsFileTest, AStaticHeadTypedInStep3IsSavedAndReopened) {
    EditorModel& editor = context().editor();
    int pump = 0;
    // Finds the first pump. The loop stops once `pump` is set.
    for (int index = 1; index <= context().document().SystemCount() && pump == 0; ++index)
        if (context().document().system(index)->Application_Type() == ApplicationTypePump)
            pump = index;
    ASSERT_NE(pump, 0);
    const QByteArray opened = save(QStringLiteral("opened.QORBEProj"));
    // The opened example's file has no "SHP=" entry.
    EXPECT_FALSE(opened.contains("SHP="));

    editor.loadSystemIntoEditor(pump);
    editor.transferFields(FieldTransfer::ParameterToEdit);
    EXPECT_EQ(editor.fieldText(PrmStaticHead), QStringLiteral("0.0"));
    // Enter, set and leave the field, as typing in Step 3 does.
    editor.enterField(PrmStaticHead);
    editor.setFieldText(PrmStaticHead, QStringLiteral("30.5"));
    editor.leaveField(PrmStaticHead);
    ProjectUndoStack& stack = context().document().undoStack();
    // Counts the commands before storing, so the test can check that storing adds exactly one.
    const int commands = stack.count();
    ASSERT_TRUE(treeCommands->storeSystem(pump));
    EXPECT_EQ(stack.count(), commands + 1);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Update System"));
    EXPECT_EQ(context().document().system(pump)->Static_Head(), 30.5f);
    const QByteArray edited = save(QStringLiteral("static-head.QORBEProj"));
    // The static head is written as a CRLF line just before the system's end marker.
    EXPECT_TRUE(edited.contains("\r\nSHP=30.5\r\n[SYSTEM ITEM END]"));

    // Reopened, the system and its edit show it.
    ASSERT_TRUE(context().commands().openProject(chooser.next, false));
    int reopenedPump = 0;
    // Searches the reopened project for any system with a static head, and expects exactly one.
    for (int index = 1; index <= context().document().SystemCount(); ++index)
        if (context().document().system(index)->Static_Head() > 0) {
            EXPECT_EQ(reopenedPump, 0) << "one system has static head";
            reopenedPump = index;
        }
    ASSERT_NE(reopenedPump, 0);
    EXPECT_EQ(context().document().system(reopenedPump)->Static_Head(), 30.5f);
    editor.loadSystemIntoEditor(reopenedPump);
    editor.transferFields(FieldTransfer::ParameterToEdit);
    EXPECT_EQ(editor.fieldText(PrmStaticHead), QStringLiteral("30.5"));
    // Stored again unchanged, it is no edit.
    EXPECT_FALSE(treeCommands->storeSystem(reopenedPump));
    EXPECT_FALSE(context().document().isModified());
}

} // namespace
