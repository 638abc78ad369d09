#include "ProgramContextFixture.h"

// The Program Setup model: leaving an edit, the reset buttons, the save with
// and without a project owning the settings, and the notifications the system
// editor receives.

namespace {

using ProgramSetupModelTest = ProgramContextFixture;

TEST_F(ProgramSetupModelTest, LeavingAnEditCorrectsItsValue) {
    struct Case {
        int parameter;
        const char* typed;
        const char* shown;
        int beeps;
    };
    const Case cases[] = {
        {43, "1.5", "1.0000", 1},                       // outlet damper at 90 %
        {11, "120", "100.0", 1},                        // the drive
        {11, "10", "50.0", 1},    {39, "", "0.705", 0}, // coal: empty gives the default
        {39, "abc", "0.705", 0},  {72, "0.25", "0.2500", 0},
    };
    for (const Case& c : cases) {
        messages().clear();
        context().document().setModified(false);
        context().setup().setParameterText(c.parameter, QString::fromLatin1(c.typed));
        context().setup().leaveParameterEdit(c.parameter);
        EXPECT_EQ(context().setup().parameterText(c.parameter), QString::fromLatin1(c.shown))
            << c.typed;
        EXPECT_EQ(messages().beeps(), c.beeps) << c.typed;
        EXPECT_TRUE(context().document().isModified()) << c.typed;
    }
}

TEST_F(ProgramSetupModelTest, ResetOfTheEfficiencyPageActsAtOnceResetOfTheCarbonPageOnlyOnOk) {
    ProgramSetupModel& setup = context().setup();
    setup.setParameterText(43, QStringLiteral("0.5000"));
    setup.setParameterText(39, QStringLiteral("1.200"));
    setup.save();
    ASSERT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.5);
    ASSERT_DOUBLE_EQ(context().analysis().Cfp_Lbs1(), 1.2);

    setup.resetEfficiencySetup();
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.7683);
    EXPECT_EQ(setup.parameterText(43), QStringLiteral("0.7683"));

    setup.resetCarbonFootprint();
    EXPECT_EQ(setup.parameterText(39), QStringLiteral("0.705"));
    EXPECT_DOUBLE_EQ(context().analysis().Cfp_Lbs1(), 1.2);
    setup.save();
    EXPECT_DOUBLE_EQ(context().analysis().Cfp_Lbs1(), 0.705);
}

TEST_F(ProgramSetupModelTest, ResetOfTheCustomPageRestoresTitlesAndSelection) {
    ProgramSetupModel& setup = context().setup();
    setup.fields().custom1TitleEdit = QStringLiteral("Clutch");
    setup.fields().custom1Check = true;
    setup.setParameterText(73, QStringLiteral("0.5000"));
    setup.save();
    setup.resetCustomEfficiency();
    EXPECT_EQ(context().settings().Custom1Title, QStringLiteral("Custom 1"));
    EXPECT_FALSE(context().settings().Custom1Selected);
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 5, 2), 1.0);
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(2, 5, 2), 1.0);
}

TEST_F(ProgramSetupModelTest, NoCheckedRadioSavesDollarAndCoal) {
    context().setup().fields().currencyRadio = -1;
    context().setup().fields().carbonRadio = -1;
    context().setup().save();
    EXPECT_EQ(context().settings().CurrencySelection, 1);
    EXPECT_EQ(context().analysis().Carbon_Foot_Print_Selection(), 0);
}

TEST_F(ProgramSetupModelTest, AnEmptiedCustomTitleIsSavedEmptyAndNamedByDefault) {
    context().setup().fields().custom2TitleEdit.clear();
    context().setup().save();
    EXPECT_EQ(context().settings().Custom2Title, QString());
    EXPECT_EQ(context().setup().efficiencyTypeName(TVarg5EfficiencyType::vetCustom2, 2),
              QStringLiteral("Custom 2"));
    EXPECT_EQ(context().editor().customCurveNames()[1], QStringLiteral("Custom 2"));
    EXPECT_EQ(context().setup().efficiencyTypeName(TVarg5EfficiencyType::vetNone, 1),
              QStringLiteral("None (Across-the-Line)"));
    EXPECT_EQ(context().setup().efficiencyTypeName(TVarg5EfficiencyType::vetInletVane, 4),
              QString());
}

TEST_F(ProgramSetupModelTest, WithAProjectOpenASaveChangesTheProjectNotTheStore) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeMultiSystem));
    ASSERT_TRUE(context().settings().SettingsFromProject);
    context().setup().fields().currencyRadio = 2;
    context().setup().fields().L2 = false;
    context().setup().save();
    EXPECT_TRUE(context().document().isModified());
    EXPECT_EQ(context().settings().CurrencySymbol, QStringLiteral("£"));
    EXPECT_FALSE(rawSettings()->contains("PROGRAM/CS"));
    EXPECT_EQ(rawSettings()->value("PROGRAM/L2").toString(), QStringLiteral("0")); // not carried
    // Closing the project gives back the stored settings.
    messages().setNextAnswer(TQlxMessageAnswer::No);
    ASSERT_TRUE(context().commands().closeProject());
    EXPECT_EQ(context().settings().CurrencySymbol, QStringLiteral("$"));
    EXPECT_FALSE(context().settings().SettingsFromProject);
}

TEST_F(ProgramSetupModelTest, LoadingForTheDialogLeavesTheProjectsSettingsAlone) {
    writeRawSettings({{"PROGRAM/L2", "0"}});
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    ProgramSetupModel& setup = context().setup();
    setup.fields().currencyRadio = 2;
    setup.setParameterText(43, QStringLiteral("0.5000"));
    setup.save();
    setup.fields().L2 = true; // typed, then the dialog cancelled
    setup.loadForDialog();
    EXPECT_TRUE(setup.activeProjectSettingsVisible());
    EXPECT_EQ(context().settings().CurrencySelection, 2);
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.5);
    EXPECT_FALSE(setup.fields().L2); // not carried by a project: reloaded
    messages().setNextAnswer(TQlxMessageAnswer::No);
    ASSERT_TRUE(context().commands().closeProject());
    EXPECT_FALSE(setup.activeProjectSettingsVisible());
    EXPECT_EQ(context().settings().CurrencySelection, 1);
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.7683);
}

TEST_F(ProgramSetupModelTest, LeavingTheDialogTakesTheCarbonFactorsIntoTheirParameters) {
    context().setup().setParameterText(40, QStringLiteral("0.5"));
    context().setup().setParameterText(41, QStringLiteral("oil"));
    context().setup().deactivate();
    EXPECT_FLOAT_EQ(context().parameters().PrmValue(40), 0.5f);
    EXPECT_FLOAT_EQ(context().parameters().PrmValue(41), 0);
    EXPECT_DOUBLE_EQ(context().analysis().Cfp_Lbs2(), 0.419); // only OK changes the analysis
}

TEST_F(ProgramSetupModelTest, ASaveThatChangesNothingCarriedLeavesTheProjectUnmodified) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    context().setup().fields().L4 = true;
    context().setup().save();
    EXPECT_FALSE(context().document().isModified());
}

TEST_F(ProgramSetupModelTest, TheEditorLabelsFollowCurrencyPowerAndUnits) {
    ProgramSetupFields& f = context().setup().fields();
    f.currencyRadio = 0;
    f.Kw = true;
    f.Metric = true;
    EXPECT_EQ(f.carbonUnitLabel, QStringLiteral("lbs")); // only OK changes it
    context().setup().save();
    EditorModel& editor = context().editor();
    EXPECT_EQ(editor.currencyLabel(), QStringLiteral("€"));
    EXPECT_EQ(editor.powerUnitLabel(), QStringLiteral("kW"));
    EXPECT_EQ(editor.motorPowerRebateUnitTexts()[0], QStringLiteral("€/kW"));
    EXPECT_EQ(editor.motorPowerRebateUnitTexts()[1], QStringLiteral("€/system"));
    EXPECT_EQ(editor.minimumHeadUnitLabel(), QStringLiteral("kPa"));
    EXPECT_EQ(f.carbonUnitLabel, QStringLiteral("kg"));
    EXPECT_EQ(context().settings().CurrencySubunitName, QStringLiteral("Cents"));
}

} // namespace
