/*
 * Checks the link between project content and the modified flag through the whole program context,
 * not the undo stack alone. Before each test the fixture writes two project files into the test
 * folder, one in hp and one in kW, each with two identical fans and a company name. Each table
 * case opens the hp file again, runs one action, checks isModified, the modifiedChanged signal and
 * the undo stack, and then closes the project. Opening must come first in every case, and the
 * answer to the save prompt must be set before closeProject, so each case starts from the
 * unchanged file on disk.
 */
#include "ProjectFileTestSupport.h"

#include <QFile>
#include <QSignalSpy>

// One edit path marks a project modified: every change of its content, from
// whichever step of the estimation window or from Program Setup, does; undoing
// back to the opened state makes it unmodified again; what changes nothing
// leaves it unmodified.

namespace {

class ProjectModifiedTest : public ProjectFileFixture {
protected:
    void SetUp() override {
        ProjectFileFixture::SetUp();
        // Both files are written as Latin-1 bytes, and the kW file only differs in its POWER
        // value, so the same two fans are read as hp or as kW.
        QFile file(path(QStringLiteral("site.QORBEProj")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(siteFile(false).toLatin1());
        file.close();
        QFile kw(path(QStringLiteral("kw.QORBEProj")));
        ASSERT_TRUE(kw.open(QIODevice::WriteOnly));
        kw.write(siteFile(true).toLatin1());
    }

    // Two fans of a utility with a rate of its own.
    static QString siteFile(bool kw) {
        // Both fans get these same lines, so systems 1 and 2 start equal.
        QStringList system = {QStringLiteral("MHP=40.0"),         QStringLiteral("MEF=93.0"),
                              QStringLiteral("HPD=24"),           QStringLiteral("DPW=7"),
                              QStringLiteral("WPY=52"),           QStringLiteral("URT=0.120"),
                              QStringLiteral("UNM=Cascade Power")};
        QStringList lines = {
            QStringLiteral("[POWER]"),          kw ? QStringLiteral("KW") : QStringLiteral("HP"),
            QStringLiteral("[CURRENCY MODE]"),  QStringLiteral("1"),
            QStringLiteral("[DIMENSION MODE]"), QStringLiteral("0"),
            QStringLiteral("[PROJECT-TYPE]"),   QStringLiteral("1"),
            QStringLiteral("[COMPANY]"),        QStringLiteral("Riverside Paper")};
        // block() already holds MHP=20.0, so this MHP=40.0 comes later in the block; the kW test
        // reading 40 hp shows the later line is the one kept.
        lines += block(system);
        lines += block(system);
        return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }

    bool open(const char* name = "site.QORBEProj") {
        return context().commands().openProject(path(QString::fromLatin1(name)), false);
    }
    // What the window does to let the user edit system n.
    void editSystem(int n) {
        context().editor().loadSystemIntoEditor(n);
        context().editor().transferFields(FieldTransfer::ParameterToEdit);
    }
};

// Each entry is a real content change; undoable is false only for Program Setup, which marks the
// project modified without leaving a command to undo.
TEST_F(ProjectModifiedTest, EveryEditMarksTheProjectModifiedAndUndoingItDoesNot) {
    ProgramContext& c = context();
    EditorModel& editor = c.editor();
    struct Edit {
        const char* name;
        std::function<void()> make;
        bool undoable;
    };
    const Edit edits[] = {
        {"project name",
         [&] {
             editor.customerInformation().setText(&CustomerInfo::Project,
                                                  QStringLiteral("Plant 9"));
         },
         true},
        {"customer information cleared", [&] { editor.customerInformation().clear(); }, true},
        {"utility name",
         [&] { editor.utilityInformation().setUtilityName(QStringLiteral("Lakeshore")); }, true},
        {"utility rate", [&] { editor.setFieldText(PrmUtilityRate, QStringLiteral("0.15")); },
         true},
        {"alternate rate", [&] { editor.setFieldText(PrmAlternateRate, QStringLiteral("0.050")); },
         true},
        {"utility rebate", [&] { editor.setFieldText(PrmUtilityRebate, QStringLiteral("500.0")); },
         true},
        {"demand charge", [&] { editor.setFieldText(PrmDemandCharge, QStringLiteral("5.00")); },
         true},
        {"incentive interval", [&] { editor.utilityInformation().setIncentiveOneTime(false); },
         true},
        {"demand basis", [&] { editor.utilityInformation().setKvaKwPosition(1); }, true},
        {"utility defaults restored", [&] { editor.utilityInformation().restoreDefaults(); }, true},
        {"system updated",
         [&] {
             editSystem(1);
             editor.setFieldText(PrmMotorPower, QStringLiteral("50.0"));
             editor.updateSystemFromEditor(1);
         },
         true},
        {"system name",
         [&] {
             editSystem(2);
             editor.systemEditor().set(&SystemEditorModel::Controls::systemIdentification,
                                       QStringLiteral("Exhaust fan"));
             editor.updateSystemFromEditor(2);
         },
         true},
        {"system added", [&] { editor.addSystem(); }, true},
        {"system removed", [&] { c.document().removeSystem(1); }, true},
        {"systems reordered",
         [&] {
             c.document().reorderSystems({2, 1});
         },
         true},
        {"Program Setup currency",
         [&] {
             c.setup().setField(&ProgramSetupFields::currencyRadio, 0);
             c.setup().save();
         },
         false},
    };
    // Every case reopens the file, so edits never pile up, and a failed open stops the whole test.
    for (const Edit& edit : edits) {
        ASSERT_TRUE(open()) << lastMessage();
        ASSERT_FALSE(c.document().isModified()) << edit.name;
        QSignalSpy modified(&c.document(), &ProjectDocument::modifiedChanged);
        edit.make();
        EXPECT_TRUE(c.document().isModified()) << edit.name;
        // Exactly one signal: the change from unmodified to modified is announced once, however
        // many fields the edit touches.
        EXPECT_EQ(modified.count(), 1) << edit.name;
        EXPECT_EQ(c.document().undoStack().canUndo(), edit.undoable) << edit.name;
        if (edit.undoable) {
            // Undo goes back to the state right after opening, which counts as unmodified; redo
            // must bring the flag back.
            c.document().undoStack().undo();
            EXPECT_FALSE(c.document().isModified()) << edit.name;
            c.document().undoStack().redo();
            EXPECT_TRUE(c.document().isModified()) << edit.name;
        }
        // Answering No skips saving, so the file stays as SetUp wrote it for the next case.
        messages().setNextAnswer(TQlxMessageAnswer::No);
        ASSERT_TRUE(c.commands().closeProject());
    }
}

// Each entry touches the editor, the document or Program Setup without leaving the content
// different from the opened file.
TEST_F(ProjectModifiedTest, WhatChangesNothingLeavesTheProjectUnmodified) {
    ProgramContext& c = context();
    EditorModel& editor = c.editor();
    const std::pair<const char*, std::function<void()>> nonEdits[] = {
        {"a name typed and typed back",
         [&] {
             CustomerInformationModel& customer = editor.customerInformation();
             // Typing a value and then typing back the stored one must leave no change, even
             // though two setText calls were made.
             customer.setText(&CustomerInfo::Company, QStringLiteral("Riverside"));
             customer.setText(&CustomerInfo::Company, QStringLiteral("Riverside Paper"));
         }},
        {"a rate typed and typed back",
         [&] {
             // The exact stored text is kept so that the second call restores it character for
             // character.
             const QString rate = editor.fieldText(PrmUtilityRate);
             editor.setFieldText(PrmUtilityRate, QStringLiteral("0.15"));
             editor.setFieldText(PrmUtilityRate, rate);
         }},
        {"a rate left as it was",
         [&] {
             // Entering and leaving a field without typing must not be taken as an edit.
             editor.enterField(PrmUtilityRate);
             editor.leaveField(PrmUtilityRate);
         }},
        {"a system updated without a change",
         [&] {
             editSystem(2);
             // updateSystemFromEditor returns false when the fields match the stored system, and
             // the test checks that.
             EXPECT_FALSE(editor.updateSystemFromEditor(2));
         }},
        {"the same order",
         [&] {
             // The order {1, 2} is the current order, so nothing moves.
             c.document().reorderSystems({1, 2});
         }},
        {"a system selected and every system calculated",
         [&] {
             // Choosing a system and calculating all of them are view and result actions, not
             // content.
             c.document().setCurrentSystem(2);
             ASSERT_TRUE(c.editor().recalculateAllSystems());
             ASSERT_TRUE(c.showSystem(1));
         }},
        {"Program Setup saved without a carried change",
         [&] {
             // This Setup field is not one that is carried into the project, so saving Setup
             // changes nothing here.
             c.setup().setField(&ProgramSetupFields::autoPowerUnit, true);
             c.setup().save();
         }},
        {"Program Setup cancelled",
         [&] {
             // A Setup edit that is cancelled must not reach the project.
             c.setup().setParameterText(PrmCarbonFactorCoal, QString());
             c.setup().deactivate();
             c.setup().cancel();
         }},
        {"saved after an edit",
         [&] {
             editor.utilityInformation().setUtilityName(QStringLiteral("Lakeshore"));
             // The save makes the edited state the clean one, so the flag clears even though
             // content changed after the open.
             ASSERT_TRUE(c.commands().save());
         }},
    };
    for (const auto& [name, nonEdit] : nonEdits) {
        ASSERT_TRUE(open()) << lastMessage();
        nonEdit();
        EXPECT_FALSE(c.document().isModified()) << name;
        // The No answer is only given when a case failed, so that the close prompt does not block
        // and the next case still opens the unchanged file.
        if (c.document().isModified())
            messages().setNextAnswer(TQlxMessageAnswer::No);
        EXPECT_TRUE(c.commands().closeProject()) << name;
    }
}

// In a kW project, Edit System then Update System without a change used to
// turn 40 hp into 39.96 hp (the edit shows one decimal of 29.828 kW) and mark
// the project modified.
TEST_F(ProjectModifiedTest, AnUnchangedEditKeepsTheStoredValue) {
    ProgramContext& c = context();
    ASSERT_TRUE(open("kw.QORBEProj")) << lastMessage();
    editSystem(1);
    // The stored 40 hp is shown in the kW project with one decimal.
    ASSERT_EQ(c.editor().fieldText(PrmMotorPower), QStringLiteral("29.8"));
    // The shown text was not changed, so the update keeps the stored value instead of converting
    // the rounded text back.
    EXPECT_FALSE(c.editor().updateSystemFromEditor(1));
    EXPECT_FLOAT_EQ(c.document().system(1)->Mtr_Hp(), 40);
    EXPECT_FALSE(c.document().isModified());

    // A changed edit is taken as typed, in the project's unit.
    c.editor().setFieldText(PrmMotorPower, QStringLiteral("37.0"));
    // A typed value counts as a change, and it is stored as kW because this is a kW project.
    EXPECT_TRUE(c.editor().updateSystemFromEditor(1));
    EXPECT_FLOAT_EQ(c.document().system(1)->Mtr_Kw(), 37);
    // MEF=93.0 from the file is kept, because only the motor power field was changed.
    EXPECT_FLOAT_EQ(c.document().system(1)->Mtr_Eff(), 93); // its edit unchanged
}

} // namespace
