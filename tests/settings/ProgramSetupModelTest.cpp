/*
 * Tests ProgramSetupModel directly, with no dialog. Tests edit through setParameterText and
 * setField, then call leaveParameterEdit, save, cancel, deactivate, loadForDialog or a reset. They
 * read the results from the settings, analysis, parameters, the document's modified flag and the
 * raw store. The fields struct holds what the dialog would show. Save moves it into the settings
 * in use, into the project when one owns the settings, and into the store otherwise. Signal spies
 * count fieldsChanged, settingsChanged, the editor labels' changed and one parameter field's
 * textChanged. FakeUpdateCheck records how the model reads and writes the start-up check flag.
 */
#include "ProgramContextFixture.h"
#include "project/ProjectFileWriter.h"
#include "settings/UpdateCheckOptions.h"

#include <QSignalSpy>

// The Program Setup model: leaving an edit, the reset buttons, OK and Cancel
// with and without a project owning the settings, and what it announces to
// the dialog and the estimation window.

namespace {

using ProgramSetupModelTest = ProgramContextFixture;

TEST_F(ProgramSetupModelTest, LeavingAnEditCorrectsItsValue) {
    struct Case {
        int parameter;
        const char* typed;
        const char* shown;
        int beeps;
    };
    // Examples: 120 for parameter 11 is corrected down to 100.0 and 10 up to 50.0, each with a
    // beep. For 39, an empty or unparsable text silently becomes 0.705.
    const Case cases[] = {
        {43, "1.5", "1.0000", 1},                       // outlet damper at 90 %
        {11, "120", "100.0", 1},                        // the drive
        {11, "10", "50.0", 1},    {39, "", "0.705", 0}, // coal: empty gives the default
        {39, "abc", "0.705", 0},  {72, "0.25", "0.2500", 0},
    };
    for (const Case& c : cases) {
        // Beeps are cleared for each case so that counts do not add up.
        messages().clear();
        context().setup().setParameterText(c.parameter, QString::fromLatin1(c.typed));
        context().setup().leaveParameterEdit(c.parameter);
        EXPECT_EQ(context().setup().parameterText(c.parameter), QString::fromLatin1(c.shown))
            << c.typed;
        EXPECT_EQ(messages().beeps(), c.beeps) << c.typed;
    }
}

TEST_F(ProgramSetupModelTest, ResetOfTheEfficiencyPageActsAtOnceResetOfTheCarbonPageOnlyOnOk) {
    ProgramSetupModel& setup = context().setup();
    setup.setParameterText(43, QStringLiteral("0.5000"));
    setup.setParameterText(39, QStringLiteral("1.200"));
    // Saving a changed baseline first lets both resets show a difference; the ASSERTs confirm the
    // save reached the analysis.
    setup.save();
    ASSERT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.5);
    ASSERT_DOUBLE_EQ(context().analysis().Cfp_Lbs1(), 1.2);

    // The efficiency reset writes the defaults into the analysis and the edit texts at once.
    setup.resetEfficiencySetup();
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.7683);
    EXPECT_EQ(setup.parameterText(43), QStringLiteral("0.7683"));

    // The carbon reset changes only the text until the next save.
    setup.resetCarbonFootprint();
    EXPECT_EQ(setup.parameterText(39), QStringLiteral("0.705"));
    EXPECT_DOUBLE_EQ(context().analysis().Cfp_Lbs1(), 1.2);
    setup.save();
    EXPECT_DOUBLE_EQ(context().analysis().Cfp_Lbs1(), 0.705);
}

TEST_F(ProgramSetupModelTest, ResetOfTheCustomPageRestoresTitlesAndSelection) {
    ProgramSetupModel& setup = context().setup();
    setup.setField(&ProgramSetupFields::custom1TitleEdit, QStringLiteral("Clutch"));
    setup.setField(&ProgramSetupFields::custom1Check, true);
    setup.setParameterText(73, QStringLiteral("0.5000"));
    setup.save();
    // The custom reset takes effect without a save: the title, the selection and both custom
    // efficiency curves are back at their defaults.
    setup.resetCustomEfficiency();
    EXPECT_EQ(context().settings().Custom1Title, QStringLiteral("Custom 1"));
    EXPECT_FALSE(context().settings().Custom1Selected);
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 5, 2), 1.0);
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(2, 5, 2), 1.0);
}

TEST_F(ProgramSetupModelTest, NoCheckedRadioSavesDollarAndCoal) {
    // −1 means no button is checked; save falls back to currency selection 1 and carbon selection
    // 0.
    context().setup().setField(&ProgramSetupFields::currencyRadio, -1);
    context().setup().setField(&ProgramSetupFields::carbonRadio, -1);
    context().setup().save();
    EXPECT_EQ(context().settings().CurrencySelection, 1);
    EXPECT_EQ(context().analysis().Carbon_Foot_Print_Selection(), 0);
}

TEST_F(ProgramSetupModelTest, AnEmptiedCustomTitleIsSavedEmptyAndNamedByDefault) {
    context().setup().setField(&ProgramSetupFields::custom2TitleEdit, QString());
    context().setup().save();
    EXPECT_EQ(context().settings().Custom2Title, QString());
    // efficiencyTypeName fills in the default name when the custom title is empty, and returns an
    // empty string for the inlet-vane type with 4.
    EXPECT_EQ(context().setup().efficiencyTypeName(TVarg5EfficiencyType::vetCustom2, 2),
              QStringLiteral("Custom 2"));
    EXPECT_EQ(context().editor().labels().customCurveNames()[1], QStringLiteral("Custom 2"));
    EXPECT_EQ(context().setup().efficiencyTypeName(TVarg5EfficiencyType::vetNone, 1),
              QStringLiteral("None (Across-the-Line)"));
    EXPECT_EQ(context().setup().efficiencyTypeName(TVarg5EfficiencyType::vetInletVane, 4),
              QString());
}

TEST_F(ProgramSetupModelTest, WithAProjectOpenASaveChangesTheProjectNotTheStore) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeMultiSystem));
    // A new project owns the settings, so save goes to the project.
    ASSERT_TRUE(context().settings().SettingsFromProject);
    context().setup().setField(&ProgramSetupFields::currencyRadio, 2);
    // The introduction option goes to the store even with a project open, while the currency goes
    // to the project.
    context().setup().setField(&ProgramSetupFields::showIntroScreen, false);
    context().setup().save();
    EXPECT_TRUE(context().document().isModified());
    EXPECT_EQ(context().settings().CurrencySymbol, QStringLiteral("£"));
    EXPECT_FALSE(rawSettings()->contains("PROGRAM/CS"));
    EXPECT_EQ(rawSettings()->value("PROGRAM/L2").toString(), QStringLiteral("0")); // not carried
    // Closing the project gives back the stored settings.
    messages().setNextAnswer(TQlxMessageAnswer::No);
    // Closing without saving restores the store's currency symbol and hands the settings back to
    // the store.
    ASSERT_TRUE(context().commands().closeProject());
    EXPECT_EQ(context().settings().CurrencySymbol, QStringLiteral("$"));
    EXPECT_FALSE(context().settings().SettingsFromProject);
}

TEST_F(ProgramSetupModelTest, TheIntroductionScreenOptionIsSavedAloneWithoutTheDialogsOtherFields) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    ProgramSetupModel& setup = context().setup();
    // Kw changes only the dialog's fields and is never saved.
    setup.setField(&ProgramSetupFields::Kw, true); // typed into the dialog, never confirmed
    setup.setField(&ProgramSetupFields::showIntroScreen, false);
    QSignalSpy settingsChanged(&setup, &ProgramSetupModel::settingsChanged);
    // Saves only the introduction option, to the store, and announces it once. The project stays
    // unmodified and the unconfirmed Kw stays out of the analysis.
    setup.saveShowIntroScreen();
    EXPECT_FALSE(context().settings().ShowIntroScreen);
    EXPECT_EQ(rawSettings()->value("PROGRAM/L2").toString(), QStringLiteral("0"));
    EXPECT_FALSE(context().analysis().Power_Kw_Selected());
    EXPECT_FALSE(context().document().isModified());
    EXPECT_EQ(settingsChanged.count(), 1);
    // A second call with nothing new emits no further settingsChanged.
    setup.saveShowIntroScreen();
    EXPECT_EQ(settingsChanged.count(), 1);
}

TEST_F(ProgramSetupModelTest, LoadingForTheDialogLeavesTheProjectsSettingsAlone) {
    // The store's introduction flag is set to "0" before the project opens, so the reload below
    // has a known value.
    writeRawSettings({{"PROGRAM/L2", "0"}});
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    ProgramSetupModel& setup = context().setup();
    setup.setField(&ProgramSetupFields::currencyRadio, 2);
    setup.setParameterText(43, QStringLiteral("0.5000"));
    setup.save();
    setup.setField(&ProgramSetupFields::showIntroScreen, true); // typed, then the dialog cancelled
    // Reloading for the dialog keeps the project's currency and efficiency in use, but reads the
    // introduction option again from the store.
    setup.loadForDialog();
    EXPECT_TRUE(setup.activeProjectSettingsVisible());
    EXPECT_EQ(context().settings().CurrencySelection, 2);
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.5);
    EXPECT_FALSE(setup.fields().showIntroScreen); // not carried by a project: reloaded
    messages().setNextAnswer(TQlxMessageAnswer::No);
    ASSERT_TRUE(context().commands().closeProject());
    EXPECT_FALSE(setup.activeProjectSettingsVisible());
    // After closing, the store's currency 1 and default efficiency are in use again.
    EXPECT_EQ(context().settings().CurrencySelection, 1);
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.7683);
}

TEST_F(ProgramSetupModelTest, LeavingTheDialogTakesTheCarbonFactorsIntoTheirParameters) {
    context().setup().setParameterText(40, QStringLiteral("0.5"));
    // The text "oil" cannot be read as a number, so deactivation writes 0 into parameter 41.
    context().setup().setParameterText(41, QStringLiteral("oil"));
    context().setup().deactivate();
    EXPECT_FLOAT_EQ(context().parameters().PrmValue(40), 0.5f);
    EXPECT_FLOAT_EQ(context().parameters().PrmValue(41), 0);
    EXPECT_DOUBLE_EQ(context().analysis().Cfp_Lbs2(), 0.419); // only OK changes the analysis
}

// An emptied coal factor, a switch to another window and Cancel used to leave
// parameter 39 at 0, which the next save wrote as the project's coal factor.
TEST_F(ProgramSetupModelTest, CancelGivesTheProjectBackTheValuesItHad) {
    // Deactivation writes the empty coal factor into its parameter as 0. Cancel must then restore
    // the project's 0.705 and undo the efficiency left at 0.5, without marking the project
    // modified.
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
    ProgramSetupModel& setup = c.setup();
    setup.setParameterText(PrmCarbonFactorCoal, QString());
    setup.deactivate();
    ASSERT_FLOAT_EQ(c.parameters().PrmValue(PrmCarbonFactorCoal), 0);
    setup.setParameterText(43, QStringLiteral("0.5000"));
    setup.leaveParameterEdit(43);
    setup.cancel();
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmCarbonFactorCoal), 0.705f);
    EXPECT_DOUBLE_EQ(c.analysis().GetEfficiency(1, 4, 2), 0.7683);
    EXPECT_FALSE(c.document().isModified());
    const QString text = ProjectFileText(c.editor().utilityValues(), c.fileEnvironment());
    // The written project text is checked too, so the restored factor reaches what a save would
    // write.
    EXPECT_TRUE(text.contains(QStringLiteral("[CFP01]\r\n0.705\r\n")));
}

// What a project carries is modified by OK and by the reset that acts at
// once, and only when a value changed.
TEST_F(ProgramSetupModelTest, OnlyAChangedCarriedValueMarksTheProjectModified) {
    ProgramContext& c = context();
    ProgramSetupModel& setup = c.setup();
    // Each of these edits changes a value the project carries; each runs in a fresh project, is
    // saved, and the project is then discarded.
    const std::function<void()> edits[] = {
        [&] { setup.setField(&ProgramSetupFields::currencyRadio, 0); },
        [&] { setup.setField(&ProgramSetupFields::Kw, true); },
        [&] { setup.setField(&ProgramSetupFields::Metric, true); },
        [&] { setup.setField(&ProgramSetupFields::carbonRadio, 2); },
        [&] { setup.setField(&ProgramSetupFields::carbonTitleEdit, QStringLiteral("Hydro")); },
        [&] { setup.setField(&ProgramSetupFields::custom1TitleEdit, QStringLiteral("Clutch")); },
        [&] { setup.setField(&ProgramSetupFields::custom2Check, true); },
        [&] { setup.setParameterText(PrmCarbonFactorOil, QStringLiteral("0.600")); },
        [&] { setup.setParameterText(PrmDriveEfficiency, QStringLiteral("95.0")); },
        [&] { setup.setParameterText(PrmFirstThrottlingValve + 3, QStringLiteral("0.5000")); },
    };
    int edit = 0;
    for (const auto& change : edits) {
        ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
        change();
        // Setting fields alone does not touch the project; only save does.
        EXPECT_FALSE(c.document().isModified()) << "edit " << edit; // only the dialog changed
        setup.save();
        EXPECT_TRUE(c.document().isModified()) << "edit " << edit;
        // The answer No lets closeProject discard the modified project before the next edit.
        messages().setNextAnswer(TQlxMessageAnswer::No);
        ASSERT_TRUE(c.commands().closeProject());
        ++edit;
    }

    ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
    // Saving an uncarried field, the same efficiency text again, and a reset to values that are
    // already the defaults changes nothing the project carries, so it stays unmodified.
    setup.setField(&ProgramSetupFields::autoPowerUnit, true); // not carried
    setup.setParameterText(43, setup.parameterText(43));
    setup.leaveParameterEdit(43);
    setup.save();
    setup.resetEfficiencySetup(); // the defaults already
    EXPECT_FALSE(c.document().isModified());

    ASSERT_TRUE(c.commands().closeProject());
    // With no project open, this save goes to the store, so the next project's reset has a value
    // to change back to the default and marks the project modified.
    setup.setParameterText(43, QStringLiteral("0.5000"));
    setup.save(); // without a project: into the store
    ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
    setup.resetEfficiencySetup();
    EXPECT_TRUE(c.document().isModified());
}

TEST_F(ProgramSetupModelTest, EachOperationAnnouncesWhatItChangedOnce) {
    ProgramSetupModel& setup = context().setup();
    QSignalSpy fields(&setup, &ProgramSetupModel::fieldsChanged);
    QSignalSpy settings(&setup, &ProgramSetupModel::settingsChanged);
    QSignalSpy labels(&context().editor().labels(), &EditorUnitLabels::changed);

    setup.setField(&ProgramSetupFields::currencyRadio, 0);
    // Setting the same value twice emits fieldsChanged only for the first.
    setup.setField(&ProgramSetupFields::currencyRadio, 0); // the same again
    EXPECT_EQ(fields.count(), 1);
    EXPECT_EQ(settings.count(), 0); // only OK takes it

    setup.save();
    EXPECT_EQ(settings.count(), 1);
    // Currency and rebate units change together, and the labels announce them with one signal.
    EXPECT_EQ(labels.count(), 1); // currency and rebate units at once
    EXPECT_EQ(context().editor().labels().currencyLabel(), QStringLiteral("€"));

    // A save with nothing new and a reload of unchanged values announce nothing.
    setup.save(); // nothing new
    setup.loadForDialog();
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(labels.count(), 1);
    EXPECT_EQ(fields.count(), 1);

    // Clearing a logo that is not set emits nothing.
    setup.clearLogo();
    EXPECT_EQ(fields.count(), 1); // there was none
    // The DE90 field backs parameter 43, so setting 43 emits textChanged once with the new text.
    QSignalSpy field(setup.parameterFields().find("DE90"), &ParameterField::textChanged);
    setup.setParameterText(43, QStringLiteral("0.5000"));
    ASSERT_EQ(field.count(), 1);
    EXPECT_EQ(field.first().first().toString(), QStringLiteral("0.5000"));
}

TEST_F(ProgramSetupModelTest, TheEditorLabelsFollowCurrencyPowerAndUnits) {
    ProgramSetupFields f = context().setup().fields();
    f.currencyRadio = 0;
    f.Kw = true;
    f.Metric = true;
    context().setup().setFields(f);
    // The carbon unit label follows Metric only after save.
    EXPECT_EQ(context().setup().fields().carbonUnitLabel, QStringLiteral("lbs")); // only on OK
    context().setup().save();
    const EditorUnitLabels& labels = context().editor().labels();
    EXPECT_EQ(labels.currencyLabel(), QStringLiteral("€"));
    EXPECT_EQ(labels.powerUnitLabel(), QStringLiteral("kW"));
    // The rebate texts join the currency label with the power unit or with "system".
    EXPECT_EQ(labels.motorPowerRebateUnitTexts()[0], QStringLiteral("€/kW"));
    EXPECT_EQ(labels.motorPowerRebateUnitTexts()[1], QStringLiteral("€/system"));
    EXPECT_EQ(labels.minimumHeadUnitLabel(), QStringLiteral("kPa"));
    EXPECT_EQ(context().setup().fields().carbonUnitLabel, QStringLiteral("kg"));
    EXPECT_EQ(context().settings().CurrencySubunitName, QStringLiteral("Cents"));
}

// Cancel shows the settings in use again: opening a project saves what the
// dialog holds, so a cancelled edit must not wait there.
TEST_F(ProgramSetupModelTest, CancelShowsTheSettingsInUseAgain) {
    ProgramSetupModel& setup = context().setup();
    // Several fields and a parameter are set without OK, so cancel has something to drop.
    ProgramSetupFields f = setup.fields();
    f.showIntroScreen = false;
    f.currencyRadio = 2;
    f.preparedBy = QStringList{QStringLiteral("Typed, not kept")};
    f.logoFileEdit = QStringLiteral("typed.png");
    setup.setFields(f);
    setup.setParameterText(43, QStringLiteral("0.5000"));
    EXPECT_TRUE(context().settings().PreparedBy.isEmpty()); // the report reads only what OK took
    setup.cancel();
    // Cancel reloads the fields from the settings in use: introduction on, currency 1, and empty
    // preparer and logo texts.
    EXPECT_TRUE(setup.fields().showIntroScreen);
    EXPECT_EQ(setup.fields().currencyRadio, 1);
    EXPECT_TRUE(setup.fields().preparedBy.isEmpty());
    EXPECT_TRUE(setup.fields().logoFileEdit.isEmpty());
    EXPECT_EQ(setup.parameterText(43), QStringLiteral("0.7683"));
    // A save after cancel writes the reloaded values, so the store keeps "1" and currency 1.
    setup.save();
    EXPECT_EQ(rawSettings()->value("PROGRAM/L2").toString(), QStringLiteral("1"));
    EXPECT_EQ(context().settings().CurrencySelection, 1);
}

// The update owns its start-up check flag; the box shows it and passes on
// only what the user changed here.
class FakeUpdateCheck final : public UpdateCheckOptions {
public:
    // initialize copies the stored flag into the current one. setCheckOnStartUp writes both and
    // counts the call. The proxy dialog changes only the current flag, to checkAfterProxy.
    void initialize() override { check = stored; }
    bool checkOnStartUp() const override { return check; }
    void setCheckOnStartUp(bool value) override {
        stored = check = value;
        ++sets;
    }
    void showProxySettingDialog() override {
        ++proxyShown;
        check = checkAfterProxy;
    }
    // stored stands for the flag in the update's own settings, and check for the value the model
    // reads.
    bool stored = true; // what its settings hold
    bool check = true;
    bool checkAfterProxy = true;
    int sets = 0;
    int proxyShown = 0;
};

TEST_F(ProgramSetupModelTest, TheUpdateCheckBoxAndTheProxyLinkGoThroughTheUpdate) {
    ProgramSetupModel& setup = context().setup();
    // With no options set, the update box is not offered and asking for the proxy dialog does
    // nothing.
    EXPECT_FALSE(setup.offersUpdateCheck());
    setup.useProxyServer(); // nothing to open
    FakeUpdateCheck update;
    update.check = false;
    // Setting the options reads the current flag, false here, into the field.
    setup.setUpdateCheckOptions(&update);
    EXPECT_TRUE(setup.offersUpdateCheck());
    EXPECT_FALSE(setup.fields().checkForUpdatesOnStartUp);

    update.check = true; // the update's own box changed it meanwhile
    // A save with the box unchanged calls no setter and takes up the update's newer value.
    setup.save();
    EXPECT_EQ(update.sets, 0);
    EXPECT_TRUE(setup.fields().checkForUpdatesOnStartUp);

    // Only a box the user changed is passed on: one set, and the flag is not written under that
    // key in the raw store.
    setup.setField(&ProgramSetupFields::checkForUpdatesOnStartUp, false);
    setup.save();
    EXPECT_EQ(update.sets, 1);
    EXPECT_FALSE(update.check);
    EXPECT_FALSE(rawSettings()->contains("AutomaticUpdate/UpdateNotification/UpdateNotification"));

    setup.setField(&ProgramSetupFields::checkForUpdatesOnStartUp, true);
    update.checkAfterProxy = false;
    // The box's state is written first, which makes the second set. The proxy dialog then clears
    // the flag, and the field reads it back as false.
    setup.useProxyServer();
    EXPECT_EQ(update.proxyShown, 1);
    EXPECT_EQ(update.sets, 2); // the box's state went first
    EXPECT_FALSE(setup.fields().checkForUpdatesOnStartUp);

    update.stored = true; // changed in the store since
    // Reloading calls initialize, which copies stored into check, so the field shows true again.
    setup.loadForDialog();
    EXPECT_TRUE(setup.fields().checkForUpdatesOnStartUp); // read again before it was shown
    // The local fake is detached before it is destroyed.
    setup.setUpdateCheckOptions(nullptr);
}

} // namespace
