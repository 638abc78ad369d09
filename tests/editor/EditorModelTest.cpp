/*
 * Drives EditorModel and its sub-models as the window would: typing field texts, entering and
 * leaving fields, choosing types, loading and storing systems. The tests then check the document,
 * analysis, parameters, undo stack, recorded messages and signals. Each test gets a context from
 * ProgramContextFixture. MakeFan and StartFans build projects of identical fans. Step 2 values act
 * on the calculation of every system while stored systems keep their own values. Opening and
 * closing go through the commands object, and messages() records beeps, messages and the next
 * prompt answer.
 */
#include "ExampleProjects.h"
#include "ProgramContextFixture.h"
#include "QStringPrinter.h"
#include "engine/QlxEnergySystemDefaults.h"
#include "engine/QlxMotorEfficiency.h"

#include <QSignalSpy>
#include <functional>

// The estimation window's model: the Step 2 values reach the calculation of
// every system of a multi-system project, and those of the project opened
// whatever was open before; a system moves between the
// project and the window's controls (loadSystemIntoEditor,
// updateSystemFromEditor); the range check; the Step 3 controls; and what each
// step announces.

// Failures show the texts.
namespace {

using EditorModelTest = ProgramContextFixture;

// Starts from the defaults so nothing from an earlier system leaks in. 24 × 7 × 52 gives 8736
// hours a year, and both rates are 0.1.
void MakeFan(TQlxEnergySystem& system) {
    ResetSystemToDefaults(system);
    system.SetMtr_Hp(20);
    system.SetMtr_Eff(91.2f);
    system.SetHours_PerDay(24);
    system.SetDays_PerWeek(7);
    system.SetWeeks_PerYear(52);
    system.SetUtility_Rate(0.1f);
    system.SetAlternate_Rate(0.1f);
}

// A multi-system project of `count` fans.
void StartFans(ProgramContext& c, int count) {
    // An ASSERT in a void helper only returns from the helper, so the calling test goes on even if
    // the project was not created.
    ASSERT_TRUE(c.commands().newProject(ProjectTypeMultiSystem));
    TQlxEnergySystem fan;
    MakeFan(fan);
    // The same fan is added count times, so systems 1 to count are alike.
    for (int i = 0; i < count; ++i)
        c.document().addSystem(fan);
}

// The Step 2 texts are typed and then system 2 is calculated. The test expects both systems to
// report the typed values as applied while their stored values stay as MakeFan left them.
TEST_F(EditorModelTest, AMultiSystemProjectCalculatesWithTheStep2Values) {
    ProgramContext& c = context();
    StartFans(c, 2);
    EditorModel& editor = c.editor();
    editor.setFieldText(PrmUtilityRate, QStringLiteral("0.150"));
    editor.setFieldText(PrmAlternateRate, QStringLiteral("0.080"));
    editor.setFieldText(PrmDemandCharge, QStringLiteral("12.50"));
    // The thousands separator is accepted: "1,000.0" becomes 1000.
    editor.setFieldText(PrmUtilityRebate, QStringLiteral("1,000.0"));
    editor.utilityInformation().setKvaKwPosition(1);
    // An incentive that is not one-time is stored with interval 0 and shown as yearly below.
    editor.utilityInformation().setIncentiveOneTime(false);
    editor.setFieldText(PrmDemandRebate, QStringLiteral("4.00"));
    ASSERT_TRUE(editor.calculateSystem(2, 0));
    // The calculation takes them, every system of the project alike; the
    // stored systems keep their own values, which only commands change.
    for (int index : {1, 2}) {
        SCOPED_TRACE(index);
        const TQlxEnergySystemAnalysis& calculated = *c.document().system(index);
        EXPECT_FLOAT_EQ(calculated.Applied_Utility_Rate(), 0.15f);
        EXPECT_FLOAT_EQ(calculated.Applied_Alternate_Rate(), 0.08f);
        EXPECT_FLOAT_EQ(calculated.Applied_Demand_Charge(), 12.5f);
        EXPECT_FLOAT_EQ(calculated.Applied_Demand_Rebate(), 4);
        EXPECT_EQ(calculated.Applied_Kw_Kva(), 1);
        EXPECT_FLOAT_EQ(calculated.Utility_Rate(), 0.1f);
        EXPECT_FLOAT_EQ(calculated.Demand_Charge(), 0);
        EXPECT_EQ(calculated.Kw_Kva(), 0);
    }
    EXPECT_FLOAT_EQ(c.analysis().Utility_Rebate(), 1000);
    EXPECT_EQ(c.analysis().Utility_IncentiveRebateInterval(), 0);
    // Index 3 is past the two systems, so the calculation is refused.
    EXPECT_FALSE(editor.calculateSystem(3, 0)); // outside the project

    // The saved file carries them.
    ASSERT_TRUE(editor.recalculateAllSystems());
    const EditorUtilityValues values = editor.utilityValues();
    EXPECT_EQ(values.utilityRateText, QStringLiteral("0.150"));
    EXPECT_EQ(values.incentiveRebateText, QStringLiteral("1,000.0"));
    EXPECT_TRUE(values.incentiveYearly);
    EXPECT_EQ(values.kwKvaPosition, 1);
    EXPECT_EQ(values.demandRebateText, QStringLiteral("4.00"));
}

// The rate edit is the only change after the save mark, so undoing it must bring back both the
// unmodified state and the old saving.
TEST_F(EditorModelTest, AStep2EditUndoneAfterACalculationLeavesNoTraceInTheProject) {
    ProgramContext& c = context();
    StartFans(c, 2);
    EditorModel& editor = c.editor();
    editor.setFieldText(PrmUtilityRate, QStringLiteral("0.100"));
    c.document().saved(QStringLiteral("fans.QORBEProj")); // unmodified from here
    ASSERT_TRUE(editor.recalculateAllSystems());
    // Reads system 1's yearly saved cost for the present method after each recalculation.
    auto saved = [&c] {
        return c.document().system(1)->GetFlowControl_SavedOperatingCostPerYear(
            FlowControlPresentMethod);
    };
    const double savedBefore = saved();

    editor.setFieldText(PrmUtilityRate, QStringLiteral("0.200"));
    ASSERT_TRUE(editor.recalculateAllSystems());
    // All hours run at the utility rate here, so doubling it from 0.1 to 0.2 doubles the saving
    // exactly.
    EXPECT_DOUBLE_EQ(saved(), 2 * savedBefore); // the alternate rate has no hours here
    c.document().undoStack().undo();
    EXPECT_FALSE(c.document().isModified());
    EXPECT_FLOAT_EQ(c.document().system(1)->Utility_Rate(), 0.1f);
    ASSERT_TRUE(editor.recalculateAllSystems());
    EXPECT_DOUBLE_EQ(saved(), savedBefore);
}

// Even in a single-system project the typed rate does not change the stored system. A default
// one-time incentive gives interval 1.
TEST_F(EditorModelTest, ASingleSystemProjectKeepsItsOwnRatesAndTakesTheIncentive) {
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
    EXPECT_TRUE(c.editor().recalculateAllSystems()); // no system yet: nothing to calculate
    TQlxEnergySystem fan;
    MakeFan(fan);
    c.document().addSystem(fan);
    c.editor().setFieldText(PrmUtilityRate, QStringLiteral("0.150"));
    c.editor().setFieldText(PrmUtilityRebate, QStringLiteral("300.0"));
    ASSERT_TRUE(c.editor().recalculateAllSystems());
    EXPECT_FLOAT_EQ(c.document().system(1)->Utility_Rate(), 0.1f);
    EXPECT_FLOAT_EQ(c.analysis().Utility_Rebate(), 300);
    EXPECT_EQ(c.analysis().Utility_IncentiveRebateInterval(), 1);
}

TEST_F(EditorModelTest, AnOpenedProjectsIncentiveSurvivesLoadingASystemBeforeCalculating) {
    ProgramContext& c = context();
    StartFans(c, 1);
    CustomerInfo info;
    info.Utility_Rebate = 2500;
    info.Utility_IncentiveRebateInterval = 0;
    // Shows the opened project's incentive, 2500 yearly (interval 0), as opening a file would. The
    // load below must not overwrite it with the system's own values.
    c.editor().showLoadedUtilityValues(info);
    // Editing a system first transfers it, with the project's incentive, into Step 2.
    c.editor().loadSystemIntoEditor(1);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmUtilityRebate), 2500);
    EXPECT_FALSE(c.editor().utilityInformation().incentiveOneTime());
    EXPECT_FLOAT_EQ(c.analysis().Utility_Rebate(), 2500);
    EXPECT_EQ(c.analysis().Utility_IncentiveRebateInterval(), 0);
}

TEST_F(EditorModelTest, SetFieldsMovesValuesBetweenEditsAndParameters) {
    ProgramContext& c = context();
    StartFans(c, 2);
    c.editor().utilityInformation().setUtilityName(QStringLiteral("Cascade Power"));
    c.editor().setFieldText(PrmMotorPower, QStringLiteral("1,250.5"));
    // Text that does not parse becomes 0 when moved into the parameters.
    c.editor().setFieldText(PrmMotorFla, QStringLiteral("abc"));
    // Only the parameters change; stored systems change only through commands.
    c.editor().transferFields(FieldTransfer::EditToParameter);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmMotorPower), 1250.5f);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmMotorFla), 0);
    EXPECT_EQ(c.document().system(2)->Utility_Name(), ""); // a stored system changes by a command
    // DefaultToEdit shows the default motor power with one decimal place.
    c.editor().transferFields(FieldTransfer::DefaultToEdit);
    EXPECT_EQ(c.parameters().Control(PrmMotorPower)->Text(), "20.0");
    // This parameter's control comes from the setup's field set, not the editor's.
    EXPECT_EQ(c.parameters().Control(PrmDriveEfficiency),
              c.setup().parameterFields().find("VfdE100")); // not the editor's
}

TEST_F(EditorModelTest, TransferRecordToSystemLoadsTheSystemIntoParametersAndControls) {
    ProgramContext& c = context();
    StartFans(c, 3);
    TQlxEnergySystem& pump = *c.analysis().GetItems(2);
    pump.SetApplication_Type(ApplicationTypePump);
    // Code 2's list text comes from the setup title saved below, so the setup must be saved before
    // the system is loaded.
    pump.SetFlow_Control(2); // custom curve 1
    pump.SetApplication_Description("Condenser pump");
    pump.SetCatalog_Number("VX-40");
    pump.SetMotor_Type(1);
    pump.SetVoltage(2);
    pump.SetDrive_Sell_Price(12500);
    pump.SetHours_PerYear(6000);
    // Yearly hours hide the days-and-weeks controls.
    pump.SetHoursSelect(HoursSelectYearly);
    pump.SetFlow_Percent(3, 85);
    // Row 3 of the duty cycle is parameter offset 2: rows are 1-based, offsets from the first
    // parameter 0-based.
    pump.SetFlow_Time(3, 15);
    pump.SetFlow_PercentLabel(3, "Summer");
    pump.SetPeak_Select(3, true);
    pump.SetUtility_MotorPowerRebateInterval(0);
    pump.SetUtility_MotorPowerRebatePer(1);
    pump.SetUtility_Name("Old Utility");
    pump.SetAutoSearchChanged(true);
    c.setup().setField(&ProgramSetupFields::custom1TitleEdit, QStringLiteral("Magnetic coupling"));
    c.setup().save();

    EditorModel& editor = c.editor();
    editor.utilityInformation().setUtilityName(QStringLiteral("Cascade Power"));
    editor.utilityInformation().setIncentiveOneTime(false);
    editor.setFieldText(PrmUtilityRebate, QStringLiteral("750.0"));
    editor.setFieldText(PrmUtilityRate, QStringLiteral("0.130"));
    editor.loadSystemIntoEditor(2);
    const SystemEditorModel& system = editor.systemEditor();
    EXPECT_EQ(system.controls().applicationType, 1);
    EXPECT_EQ(system.flowControlCode(), 2);
    EXPECT_EQ(system.flowControlText(), "Magnetic coupling");
    EXPECT_EQ(system.motorTypeText(), "PM Motor");
    EXPECT_EQ(system.voltageText(), "480");
    EXPECT_EQ(system.controls().systemIdentification, "Condenser pump");
    EXPECT_EQ(system.controls().catalogNumber, "VX-40");
    // Rebate interval 0 shows as not one-time, and per-unit code 1 shows as "$/system".
    EXPECT_FALSE(system.controls().motorPowerRebateOneTime);
    EXPECT_EQ(system.motorPowerRebateUnitText(), "$/system");
    EXPECT_TRUE(system.controls().autoSearchChanged);
    EXPECT_EQ(editor.schedule().hoursSelection(), HoursSelectYearly);
    EXPECT_FALSE(editor.schedule().daysAndWeeksShown());
    EXPECT_TRUE(editor.dutyCycle().peak(3));
    EXPECT_FALSE(editor.dutyCycle().peak(2));
    EXPECT_EQ(editor.dutyCycle().flowPercentLabel(3), "Summer");
    // The Step 2 values belong to the project: what Step 2 shows is kept, and
    // the stored system keeps its own.
    EXPECT_EQ(editor.utilityInformation().utilityName(), "Cascade Power");
    EXPECT_EQ(pump.Utility_Name(), "Old Utility");
    EXPECT_FALSE(editor.utilityInformation().incentiveOneTime());
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmUtilityRate), 0.13f);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmDrivePrice), 12500);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmHoursPerYear), 6000);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmFirstFlowPercent + 2), 85);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmFirstFlowTime + 2), 15);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmMotorPower), 20);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmUtilityRebate), 750); // the project's rebate
    editor.transferFields(FieldTransfer::ParameterToEdit);
    // Prices are shown with a thousands separator and no decimals.
    EXPECT_EQ(editor.fieldText(PrmDrivePrice), "12,500");

    // A cooling tower has no flow-control list: loading it leaves the stored
    // record as it is, storing it makes it run across the line.
    TQlxEnergySystem& tower = *c.analysis().GetItems(3);
    tower.SetApplication_Type(ApplicationTypeCoolingTower);
    tower.SetFlow_Control(1);
    editor.loadSystemIntoEditor(3);
    // The cooling tower has no list, so the type position is -1 and the text is empty. The stored
    // code stays 1 until an update writes FlowControlNone, and that update is one undoable
    // command.
    EXPECT_EQ(system.controls().applicationType, -1);
    EXPECT_EQ(system.flowControlText(), "");
    EXPECT_EQ(tower.Flow_Control(), 1);
    EXPECT_TRUE(editor.updateSystemFromEditor(3));
    EXPECT_EQ(tower.Flow_Control(), FlowControlNone);
    c.document().undoStack().undo();
    EXPECT_EQ(tower.Flow_Control(), 1);
}

TEST_F(EditorModelTest, UpdateRecordSystemStoresWhatTheWindowShows) {
    ProgramContext& c = context();
    StartFans(c, 1);
    TQlxEnergySystem& stored = *c.analysis().GetItems(1);
    stored.SetFla(12.5f);
    stored.SetVoltage(2);
    EditorModel& editor = c.editor();
    editor.loadSystemIntoEditor(1);
    editor.transferFields(FieldTransfer::ParameterToEdit);

    editor.chooseApplicationType(ApplicationTypePump);
    // -1 means nothing chosen in the list; the stored record then gets code 3, which is not across
    // the line.
    editor.systemEditor().setFlowControlCode(-1);
    editor.systemEditor().set(&SystemEditorModel::Controls::systemIdentification,
                              QStringLiteral("Chiller pump"));
    editor.systemEditor().set(&SystemEditorModel::Controls::catalogNumber,
                              QStringLiteral("LX70-0750"));
    editor.systemEditor().set(&SystemEditorModel::Controls::bypass, true);
    editor.systemEditor().set(&SystemEditorModel::Controls::motorPowerRebateOneTime, false);
    // An unchosen unit (-1) is stored as per-code 0.
    editor.systemEditor().set(&SystemEditorModel::Controls::motorPowerRebateUnit, -1);
    editor.dutyCycle().setPeak(2, true);
    editor.dutyCycle().setFlowPercentLabel(4, QStringLiteral("Night"));
    editor.schedule().setHoursSelection(HoursSelectYearly);
    // Halves round to even: 4500.5 gives 4500, while 1501.5 below gives 1502.
    editor.setFieldText(PrmDrivePrice, QStringLiteral("4,500.5")); // halves to even
    editor.setFieldText(PrmInstallationCost, QStringLiteral("1501.5"));
    editor.setFieldText(PrmSystems, QStringLiteral("3"));
    editor.setFieldText(PrmHoursPerYear, QStringLiteral("6,000"));
    // Edit rows 2 and 3 land in Flow_Time(2) and Flow_Time(3), which are 1-based like the rows.
    editor.setFieldText(PrmFirstFlowTime + 1, QStringLiteral("3"));
    editor.setFieldText(PrmFirstFlowTime + 2, QStringLiteral("8"));
    editor.setFieldText(PrmMotorFla, QStringLiteral("99.0")); // not stored
    // The whole update is a single undo step named "Update System", checked below.
    ASSERT_TRUE(editor.updateSystemFromEditor(1));

    EXPECT_EQ(stored.Application_Type(), ApplicationTypePump);
    EXPECT_EQ(stored.Flow_Control(), 3); // no flow control chosen
    EXPECT_FALSE(stored.Flow_IsAcrossTheLine());
    EXPECT_EQ(stored.Application_Description(), "Chiller pump");
    EXPECT_EQ(stored.Catalog_Number(), "LX70-0750");
    EXPECT_EQ(stored.Bypass_Required(), 1);
    EXPECT_EQ(stored.Utility_MotorPowerRebateInterval(), 0);
    EXPECT_EQ(stored.Utility_MotorPowerRebatePer(), 0); // no unit chosen
    EXPECT_TRUE(stored.Peak_Select(2));
    EXPECT_EQ(stored.Flow_PercentLabel(4), "Night");
    EXPECT_EQ(stored.HoursSelect(), HoursSelectYearly);
    EXPECT_FLOAT_EQ(stored.Drive_Sell_Price(), 4500);
    EXPECT_FLOAT_EQ(stored.Installation_Cost(), 1502);
    EXPECT_EQ(stored.Systems(), 3);
    EXPECT_EQ(stored.Hours_PerYear(), 6000);
    EXPECT_EQ(stored.Flow_Time(2), 3);
    EXPECT_EQ(stored.Flow_Time(3), 8);
    EXPECT_FLOAT_EQ(stored.Fla(), 12.5f);
    EXPECT_EQ(stored.Voltage(), 2);
    EXPECT_EQ(c.document().undoStack().undoText(), QStringLiteral("Update System"));

    // An added system is the last one; at 250 systems the window says so.
    EXPECT_EQ(editor.addSystem(), 2);
    EXPECT_EQ(c.document().currentSystem(), 2);
    EXPECT_EQ(c.document().system(2)->Application_Description(), "Chiller pump");
    EXPECT_FLOAT_EQ(c.document().system(2)->Fla(), 0); // a new system's
    // Filling every slot makes addSystem return 0 and show a message.
    c.document().setSystemCount(SystemSlotCount);
    EXPECT_EQ(editor.addSystem(), 0);
    EXPECT_EQ(messages().messages().back().text, "Maximum number of systems reached.");
}

TEST_F(EditorModelTest, SwitchingThePowerUnitShowsTheSameMotorInTheNewUnit) {
    ProgramContext& c = context();
    EditorModel& editor = c.editor();
    // The unit is a setup field, and the editor converts the shown motor power when the setup is
    // saved.
    auto switchUnit = [&](bool kw) {
        c.setup().setField(&ProgramSetupFields::Kw, kw);
        c.setup().save();
    };
    struct Case {
        float hp;
        const char* shownInKw; // hp × 0.7457, to the edit's tenth
        const char* shownInHp;
    };
    // 2.2 hp is 1.6405 kW: 1.6 kW converted back would be 2.1 hp.
    for (const Case& k : {Case{40, "29.8", "40.0"}, Case{2.2f, "1.6", "2.2"}}) {
        // Each case needs its own project; the closing prompt is answered No at the end of the
        // loop.
        ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
        TQlxEnergySystem fan;
        MakeFan(fan);
        fan.SetMtr_Hp(k.hp);
        c.document().addSystem(fan);
        editor.loadSystemIntoEditor(1);
        editor.transferFields(FieldTransfer::ParameterToEdit);
        ASSERT_TRUE(editor.recalculateAllSystems());
        const double energy =
            c.analysis().GetFlowControl_OperatingPowerPerYearTotal(FlowControlPresentMethod);
        ASSERT_GT(energy, 0);

        switchUnit(true);
        EXPECT_EQ(editor.fieldText(PrmMotorPower), QString::fromLatin1(k.shownInKw)) << k.hp;
        editor.storeSingleSystem();
        ASSERT_TRUE(editor.recalculateAllSystems());
        // Storing while kW is shown keeps the same horsepower, and the yearly energy is then
        // identical.
        EXPECT_FLOAT_EQ(c.document().system(1)->Mtr_Hp(), k.hp);
        EXPECT_DOUBLE_EQ(
            c.analysis().GetFlowControl_OperatingPowerPerYearTotal(FlowControlPresentMethod),
            energy);

        switchUnit(false);
        EXPECT_EQ(editor.fieldText(PrmMotorPower), QString::fromLatin1(k.shownInHp)) << k.hp;
        editor.storeSingleSystem();
        EXPECT_FLOAT_EQ(c.document().system(1)->Mtr_Hp(), k.hp);
        messages().setNextAnswer(TQlxMessageAnswer::No); // "Save active project?"
        ASSERT_TRUE(c.commands().closeProject());
    }

    // A typed motor not yet stored is converted as well.
    ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
    editor.setFieldText(PrmMotorPower, QStringLiteral("50"));
    switchUnit(true);
    // 50 hp × 0.7457 = 37.285, which is shown as "37.3" and stored in kW as 37.3.
    EXPECT_EQ(editor.fieldText(PrmMotorPower), QStringLiteral("37.3"));
    editor.storeSingleSystem();
    EXPECT_FLOAT_EQ(c.document().system(1)->Mtr_Kw(), 37.3f);

    // Without a project the number is what the next project starts with, in its unit.
    messages().setNextAnswer(TQlxMessageAnswer::No);
    ASSERT_TRUE(c.commands().closeProject());
    const QString shown = editor.fieldText(PrmMotorPower);
    // With no project open, switching the unit leaves the text as it is, since it is the start
    // value for the next project.
    switchUnit(!c.analysis().Power_Kw_Selected());
    EXPECT_EQ(editor.fieldText(PrmMotorPower), shown);
}

TEST_F(EditorModelTest, LeavingAnEditChecksItsRange) {
    ProgramContext& c = context();
    EditorModel& editor = c.editor();
    struct Case {
        int parameter;
        const char* typed;
        const char* shown;
        int beeps;
        // Later members default, so most cases are horsepower with a rebate per power unit.
        bool kw = false;
        int rebateUnit = RebatePerPowerUnit;
    };
    const Case cases[] = {
        {PrmMotorPower, "5001", "5,000.0", 1},
        {PrmMotorPower, "5000", "3,728.5", 1, true}, // the hp maximum in kW
        {PrmMotorPower, "", "0.2", 1},
        {PrmSystems, "", "1", 1},
        {PrmDrivePrice, "", "0", 0},
        {PrmMotorPowerRebate, "300", "250.0", 1},
        {PrmMotorPowerRebate, "300", "300.0", 0, false, RebatePerSystem},
        {PrmDrivePrice, "1,500", "1,500", 0},
        {PrmFirstFlowTime, "12.6", "13", 0},
        {PrmUtilityRate, "12", "10.000", 1},
    };
    for (const Case& k : cases) {
        messages().clear();
        c.setup().setField(&ProgramSetupFields::Kw, k.kw);
        c.setup().save();
        // The rebate unit is set before the range check because it decides the rebate's limit.
        editor.systemEditor().set(&SystemEditorModel::Controls::motorPowerRebateUnit, k.rebateUnit);
        editor.setFieldText(k.parameter, QString::fromLatin1(k.typed));
        editor.checkRange(k.parameter);
        EXPECT_EQ(editor.fieldText(k.parameter), QString::fromLatin1(k.shown)) << k.typed;
        EXPECT_EQ(messages().beeps(), k.beeps) << k.typed;
        // Range problems only beep; no case may show a message.
        EXPECT_TRUE(messages().messages().empty()) << k.typed;
    }
}

TEST_F(EditorModelTest, TheMotorPowerAndTypeProposeTheDefaultEfficiency) {
    ProgramContext& c = context();
    StartFans(c, 1);
    EditorModel& editor = c.editor();
    editor.loadSystemIntoEditor(1);
    editor.transferFields(FieldTransfer::ParameterToEdit);
    auto efficiencyText = [&](int motorType, double hp) {
        return QString::fromStdString(
            c.parameters().PrmValueText(PrmMotorEfficiency, DefaultMotorEfficiency(motorType, hp)));
    };
    // Left without a change: a typed efficiency stays.
    editor.setFieldText(PrmMotorEfficiency, QStringLiteral("88.0"));
    // enterField records the text on entry, so leaving without a change does not replace a typed
    // efficiency.
    editor.enterField(PrmMotorPower);
    editor.leaveField(PrmMotorPower);
    EXPECT_EQ(editor.fieldText(PrmMotorEfficiency), "88.0");
    // A new power proposes the efficiency of the type and power.
    editor.enterField(PrmMotorPower);
    editor.setFieldText(PrmMotorPower, QStringLiteral("150"));
    editor.leaveField(PrmMotorPower);
    EXPECT_EQ(editor.fieldText(PrmMotorPower), "150.0");
    // The proposal comes from DefaultMotorEfficiency for the motor type and power, formatted as
    // the parameter formats it.
    EXPECT_EQ(editor.fieldText(PrmMotorEfficiency), efficiencyText(0, 150));
    // So does another motor type.
    editor.chooseMotorType(1);
    EXPECT_EQ(editor.fieldText(PrmMotorEfficiency), efficiencyText(1, 150));

    // Leaving a price with another value marks the drive search changed; a
    // proposed efficiency clears it.
    editor.enterField(PrmDrivePrice);
    editor.leaveField(PrmDrivePrice);
    EXPECT_FALSE(editor.systemEditor().controls().autoSearchChanged);
    editor.enterField(PrmDrivePrice);
    editor.setFieldText(PrmDrivePrice, QStringLiteral("4000"));
    editor.leaveField(PrmDrivePrice);
    EXPECT_TRUE(editor.systemEditor().controls().autoSearchChanged);
    editor.chooseMotorType(0);
    EXPECT_FALSE(editor.systemEditor().controls().autoSearchChanged);
}

TEST_F(EditorModelTest, ChoosingAnApplicationTypeRestoresItsDutyCycleLoadingOneDoesNot) {
    ProgramContext& c = context();
    StartFans(c, 1);
    EditorModel& editor = c.editor();
    editor.setFieldText(PrmFirstFlowPercent, QStringLiteral("95"));
    editor.dutyCycle().setFlowPercentLabel(1, QStringLiteral("Peak"));
    editor.dutyCycle().setPeak(1, true);
    // Set_Application_Type only sets the control, so the duty cycle typed above survives it.
    editor.systemEditor().Set_Application_Type(ApplicationTypePump); // as loading a system does
    EXPECT_EQ(editor.fieldText(PrmFirstFlowPercent), "95");
    // Choosing the type restores that type's duty cycle and clears the row label. The peak mark is
    // kept, and the total is back at 100 %.
    editor.chooseApplicationType(ApplicationTypePump);
    EXPECT_EQ(editor.systemEditor().controls().applicationType, ApplicationTypePump);
    EXPECT_EQ(editor.fieldText(PrmFirstFlowPercent), "100");
    EXPECT_EQ(editor.dutyCycle().flowPercentLabel(1), "");
    EXPECT_TRUE(editor.dutyCycle().peak(1)); // a restore leaves the alternate rate
    EXPECT_EQ(editor.dutyCycle().totalText(), "100%");
}

TEST_F(EditorModelTest, EachFlowControlListKeepsItsOwnSelection) {
    ProgramContext& c = context();
    StartFans(c, 1);
    // Fan code 1 has no pump counterpart, so the pump list shows its own selection, not a
    // translated one.
    c.analysis().GetItems(1)->SetFlow_Control(1); // "Outlet Damper", which pumps do not have
    EditorModel& editor = c.editor();
    editor.loadSystemIntoEditor(1);
    SystemEditorModel& system = editor.systemEditor();
    ASSERT_EQ(system.flowControlText(), "Outlet Damper");
    editor.chooseApplicationType(ApplicationTypePump);
    EXPECT_EQ(system.flowControlText(), "None (Across-the-Line)"); // the pump list's own
    system.setFlowControlCode(0);
    EXPECT_EQ(system.flowControlText(), "Throttling Valve");
    editor.chooseApplicationType(ApplicationTypeFan);
    // Returning to the fan list brings back its earlier selection, and that is the one stored.
    EXPECT_EQ(system.flowControlText(), "Outlet Damper");
    ASSERT_TRUE(editor.updateSystemFromEditor(1));
    EXPECT_EQ(c.document().system(1)->Flow_Control(), 1);
}

TEST_F(EditorModelTest, ANewProjectStartsFromItsDefaultsAndKeepsTheOtherInputs) {
    ProgramContext& c = context();
    EditorModel& editor = c.editor();
    SystemEditorModel& system = editor.systemEditor();
    // These controls are changed first so the test can tell which ones a new project resets and
    // which it keeps.
    system.set(&SystemEditorModel::Controls::autoSearch, true);
    system.set(&SystemEditorModel::Controls::bypass, true);
    system.set(&SystemEditorModel::Controls::motorPowerRebateOneTime, false);
    system.set(&SystemEditorModel::Controls::motorPowerRebateUnit, RebatePerSystem);
    system.set(&SystemEditorModel::Controls::voltagePosition, 2);
    system.set(&SystemEditorModel::Controls::systemIdentification, QStringLiteral("Kept"));
    editor.utilityInformation().show(QStringLiteral("Kept Utility"), 1, false);
    editor.setFieldText(PrmFirstFlowTime, QStringLiteral("50"));
    editor.setFieldText(PrmMotorPower, QStringLiteral("75.0"));

    ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
    // The defaults reset the search, bypass, rebate settings, voltage and duty cycle. The
    // identification, utility name, kVA position and motor power stay, and the document stays
    // unmodified.
    editor.showNewProjectDefaults(ApplicationTypePump);
    const SystemEditorModel::Controls& controls = system.controls();
    EXPECT_FALSE(controls.autoSearch);
    EXPECT_FALSE(controls.bypass);
    EXPECT_TRUE(controls.motorPowerRebateOneTime);
    EXPECT_EQ(controls.motorPowerRebateUnit, RebatePerPowerUnit);
    EXPECT_EQ(controls.voltagePosition, 0);
    EXPECT_EQ(controls.applicationType, ApplicationTypePump);
    EXPECT_EQ(system.flowControlText(), "Throttling Valve");
    EXPECT_TRUE(editor.utilityInformation().incentiveOneTime());
    EXPECT_EQ(editor.fieldText(PrmFirstFlowTime), "1");
    EXPECT_EQ(editor.dutyCycle().totalText(), "100%");
    EXPECT_EQ(controls.systemIdentification, "Kept");
    EXPECT_EQ(editor.utilityInformation().utilityName(), "Kept Utility");
    EXPECT_EQ(editor.utilityInformation().kvaKwPosition(), 1);
    EXPECT_EQ(editor.fieldText(PrmMotorPower), "75.0");
    EXPECT_FALSE(c.document().isModified());

    // A multi-system project keeps the type the list shows.
    ASSERT_TRUE(c.commands().newProject(ProjectTypeMultiSystem));
    // -1 keeps the type the list shows, and choosing the fan afterwards shows the fan list's
    // default.
    editor.showNewProjectDefaults(-1);
    EXPECT_EQ(controls.applicationType, ApplicationTypePump);
    editor.chooseApplicationType(ApplicationTypeFan);
    EXPECT_EQ(system.flowControlText(), "Inlet Vane");
}

TEST_F(EditorModelTest, TheDutyCycleCheck) {
    ProgramContext& c = context();
    EditorModel& editor = c.editor();
    DutyCycleModel& duty = editor.dutyCycle();
    const std::string duplicateMessage =
        "Duplicate Flow Percentage entered.\n"
        "Please re-enter Flow Percentages or click Restore button.";
    struct Case {
        const char* name;
        std::array<int, 10> flows;
        std::array<int, 10> times;
        std::array<bool, 10> peaks;
        bool passes;
        const char* total;
        const char* duplicate;
        std::vector<std::string> messages;
    };
    const std::array<int, 10> defaultFlows = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    const std::array<int, 10> defaultTimes = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};
    // peaks {} means no row at the alternate rate. Duplicate flows pass when one of the two rows
    // is at the alternate rate, and duplicates at 0 % always pass. When a total of 99 % and a
    // duplicate occur together, only the duplicate is reported.
    const Case cases[] = {
        {"the defaults", defaultFlows, defaultTimes, {}, true, "100%", "", {}},
        {"two rows at 90 %",
         {90, 90, 80, 70, 60, 50, 40, 30, 20, 10},
         defaultTimes,
         {},
         false,
         "100%",
         "Duplicate",
         {duplicateMessage}},
        {"two rows at 90 %, one at the alternate rate",
         {90, 90, 80, 70, 60, 50, 40, 30, 20, 10},
         defaultTimes,
         {false, true},
         true,
         "100%",
         "",
         {}},
        {"two rows at 0 %",
         {100, 0, 0, 70, 60, 50, 40, 30, 20, 10},
         defaultTimes,
         {},
         true,
         "100%",
         "",
         {}},
        {"99 % and a duplicate: only the duplicate is said",
         {90, 90, 80, 70, 60, 50, 40, 30, 20, 10},
         {0, 2, 9, 17, 24, 17, 13, 11, 6, 0},
         {},
         false,
         "99%",
         "Duplicate",
         {duplicateMessage}},
        {"110 %",
         defaultFlows,
         {11, 2, 9, 17, 24, 17, 13, 11, 6, 0},
         {},
         false,
         "110%",
         "",
         {"Total Duty Cycle Percentages should equal 100%.\n"
          "Percentages entered currently equal: 110%"}},
    };
    for (const Case& k : cases) {
        for (int row = 1; row <= 10; ++row) {
            const auto i = static_cast<std::size_t>(row - 1);
            editor.setFieldText(PrmFirstFlowPercent + row - 1, QString::number(k.flows[i]));
            editor.setFieldText(PrmFirstFlowTime + row - 1, QString::number(k.times[i]));
            duty.setPeak(row, k.peaks[i]);
        }
        messages().clear();
        // Check(false) must give the same verdict without a message; Check(true) then reports the
        // failures, each as an error.
        EXPECT_EQ(duty.Check(false), k.passes) << k.name;
        EXPECT_TRUE(messages().messages().empty()) << k.name; // silent
        EXPECT_EQ(duty.Check(true), k.passes) << k.name;
        std::vector<std::string> said;
        for (const auto& message : messages().messages()) {
            said.push_back(message.text);
            EXPECT_EQ(message.kind, TQlxMessageKind::Error) << k.name;
        }
        EXPECT_EQ(said, k.messages) << k.name;
        EXPECT_EQ(duty.totalText(), k.total) << k.name;
        EXPECT_EQ(duty.totalIsHundred(), std::string(k.total) == "100%") << k.name;
        EXPECT_EQ(duty.duplicateText(), k.duplicate) << k.name;
    }
    // While a handed-over project opens, a wrong total is marked but not said.
    messages().clear();
    // With the total message suppressed the check still fails and the total is still marked wrong,
    // but nothing is said.
    duty.setTotalMessageSuppressed(true);
    EXPECT_FALSE(duty.Check(true));
    EXPECT_TRUE(messages().messages().empty());
    EXPECT_FALSE(duty.totalIsHundred());

    // The bars of the duty chart are the rows with flow and time.
    duty.restoreDefaults(ApplicationTypeFan);
    const std::vector<DutyCycleModel::Bar> bars = duty.bars();
    // Only rows with both flow and time become bars: the default times end in 0, so 9 of the 10
    // rows remain.
    ASSERT_EQ(bars.size(), 9U); // 10 % runs 0 % of the time
    EXPECT_EQ(bars.front(), (DutyCycleModel::Bar{100, 1}));
    EXPECT_EQ(bars.back(), (DutyCycleModel::Bar{20, 6}));
    EXPECT_TRUE(duty.totalIsHundred());
}

TEST_F(EditorModelTest, TextsOfAStoredSystem) {
    ProgramContext& c = context();
    StartFans(c, 2);
    c.analysis().GetItems(1)->SetFlow_Control(1);
    c.analysis().GetItems(2)->SetApplication_Type(ApplicationTypePump);
    c.analysis().GetItems(2)->SetFlow_Control(1); // no pump item carries code 1
    c.analysis().GetItems(2)->SetVoltage(1);
    c.analysis().GetItems(2)->SetCatalog_Number("A-7");
    const StoredSystemTexts& texts = c.editor().systemTexts();
    EXPECT_EQ(texts.GetSystemType(1), "Fan System");
    EXPECT_EQ(texts.GetSystemType(2), "Pump System");
    // Asking about a slot past the systems gives "N/A", as a missing catalogue number does for
    // system 1.
    EXPECT_EQ(texts.GetSystemType(3), "N/A");
    EXPECT_EQ(texts.GetSystemFlowControl(1), "Outlet Damper");
    // A pump with code 1 and index 0 both show "Bypass"; system 3 has no voltage text.
    EXPECT_EQ(texts.GetSystemFlowControl(2), "Bypass");
    EXPECT_EQ(texts.GetSystemFlowControl(0), "Bypass");
    EXPECT_EQ(texts.GetSystemCatalogNumber(1), "N/A");
    EXPECT_EQ(texts.GetSystemCatalogNumber(2), "A-7");
    EXPECT_EQ(texts.GetSystemVoltage(2), "240");
    EXPECT_DOUBLE_EQ(texts.GetSystemVoltageValue(2), 240);
    EXPECT_EQ(texts.GetSystemVoltage(3), "");
    EXPECT_EQ(texts.GetSystemMotorPowerRebatePer(1), "$/HP");
    EXPECT_EQ(texts.GetSystemMotorPowerRebatePer(9), "");
}

TEST_F(EditorModelTest, EachStepAnnouncesWhatAnOperationChangedOnce) {
    ProgramContext& c = context();
    StartFans(c, 2);
    TQlxEnergySystem& second = *c.analysis().GetItems(2);
    second.SetApplication_Type(ApplicationTypePump);
    second.SetPeak_Select(1, true);
    second.SetHoursSelect(HoursSelectYearly);
    second.SetMtr_Hp(75);
    second.SetKw_Kva(1);
    EditorModel& editor = c.editor();
    editor.loadSystemIntoEditor(1);
    editor.transferFields(FieldTransfer::ParameterToEdit);

    // The spies are created after system 1 is loaded, so they count only what loading system 2
    // announces.
    QSignalSpy system(&editor.systemEditor(), &SystemEditorModel::changed);
    QSignalSpy duty(&editor.dutyCycle(), &DutyCycleModel::changed);
    QSignalSpy schedule(&editor.schedule(), &OperatingScheduleModel::changed);
    QSignalSpy utility(&editor.utilityInformation(), &UtilityInformationModel::changed);
    QSignalSpy customer(&editor.customerInformation(), &CustomerInformationModel::changed);
    QSignalSpy power(editor.parameterFields().find("A108"), &ParameterField::textChanged);
    QSignalSpy efficiency(editor.parameterFields().find("A110"), &ParameterField::textChanged);

    editor.loadSystemIntoEditor(2);
    editor.transferFields(FieldTransfer::ParameterToEdit);
    EXPECT_EQ(system.count(), 1);
    EXPECT_EQ(duty.count(), 1);
    EXPECT_EQ(schedule.count(), 1);
    // Step 2 keeps the project's values, so the second system's kVA setting does not reach the
    // utility model.
    EXPECT_EQ(utility.count(), 0); // Step 2 shows the project's values, not the system's kVA
    ASSERT_EQ(power.count(), 1);
    EXPECT_EQ(power.first().first().toString(), "75.0");
    // Both systems have efficiency 91.2, so the efficiency text does not change and announces
    // nothing.
    EXPECT_EQ(efficiency.count(), 0); // the same 91.2

    // Loading the same system again changes nothing, so no signal is repeated.
    editor.loadSystemIntoEditor(2); // the same again: nothing to announce
    editor.transferFields(FieldTransfer::ParameterToEdit);
    EXPECT_EQ(system.count(), 1);
    EXPECT_EQ(duty.count(), 1);
    EXPECT_EQ(power.count(), 1);

    editor.customerInformation().setText(&CustomerInfo::Contact, QStringLiteral("Lee"));
    editor.customerInformation().setText(&CustomerInfo::Contact, QStringLiteral("Lee O."));
    EXPECT_EQ(customer.count(), 2);
    // The two keystrokes merge into one command, so one undo emits one more signal and clears the
    // text.
    c.document().undoStack().undo(); // both keystrokes are one command
    EXPECT_EQ(customer.count(), 3);
    EXPECT_EQ(editor.customerInformation().text(&CustomerInfo::Contact), "");

    QSignalSpy rate(editor.parameterFields().find("A104"), &ParameterField::textChanged);
    editor.setFieldText(PrmUtilityRate, QStringLiteral("0.2"));
    // Leaving reformats "0.2" as "0.200", which is a second text change inside the same undoable
    // command.
    editor.leaveField(PrmUtilityRate); // rewritten as "0.200", in the same command
    EXPECT_EQ(rate.count(), 2);
    EXPECT_EQ(c.document().undoStack().undoText(), "Edit Utility Rate");
    c.document().undoStack().undo();
    // After the undo the top command is the last added system and the field shows "0.100" again.
    EXPECT_EQ(c.document().undoStack().undoText(), "Add System");
    EXPECT_EQ(rate.count(), 3);
    EXPECT_EQ(editor.fieldText(PrmUtilityRate), "0.100");
}

// What Step 2 shows, value by value.
struct Step2 {
    QString utilityRate, alternateRate, demandCharge, incentive, name;
    bool operator==(const Step2&) const = default;
};

Step2 ShownStep2(const EditorModel& editor) {
    const UtilityInformationModel& step2 = editor.utilityInformation();
    return {step2.rateText(PrmUtilityRate), step2.rateText(PrmAlternateRate),
            step2.rateText(PrmDemandCharge), step2.rateText(PrmUtilityRebate), step2.utilityName()};
}

// Lets gtest print a mismatch as the five texts separated by '|'.
void PrintTo(const Step2& s, std::ostream* os) {
    *os << (QStringList{s.utilityRate, s.alternateRate, s.demandCharge, s.incentive, s.name})
               .join(u'|')
               .toStdString();
}

TEST_F(EditorModelTest, Step2ShowsTheValuesOfTheProjectOpenedWhateverWasOpenBefore) {
    ProgramContext& c = context();
    const Step2 fan = {"0.118", "0.072", "0.00", "750.0", "Cascade Power"};
    const Step2 plant = {"0.094", "0.061", "0.00", "5,000.0", "Lakeshore Electric"};
    auto open = [&](const QString& file) { return c.commands().openProject(file, false); };
    auto startNew = [&] { return c.commands().newProject(ProjectTypeSingleSystem); };
    struct Case {
        const char* name;
        std::function<bool()> first;
        std::function<bool()> second;
        Step2 shown; // after the second
    };
    // Each pair covers one order of project kinds. After the second action Step 2 must show the
    // second project's values, and after a new project the values the window showed before.
    const Case cases[] = {
        {"multi->single", [&] { return open(kPlant); }, [&] { return open(kFan); }, fan},
        {"single->multi", [&] { return open(kFan); }, [&] { return open(kPlant); }, plant},
        {"multi->multi", [&] { return open(kPlant); }, [&] { return open(kPlant); }, plant},
        {"new->open", startNew, [&] { return open(kPlant); }, plant},
        // A new project keeps what the window showed.
        {"open->new", [&] { return open(kFan); }, startNew, fan},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The first project is calculated and closed before the second action, so anything left by
        // that calculation would show up in the comparison.
        ASSERT_TRUE(test.first());
        ASSERT_TRUE(c.editor().recalculateAllSystems());
        ASSERT_TRUE(c.commands().closeProject());
        ASSERT_TRUE(test.second());
        EXPECT_EQ(ShownStep2(c.editor()), test.shown);
        EXPECT_FALSE(c.document().isModified());
    }
}

TEST_F(EditorModelTest, ASingleSystemProjectOpenedAfterAMultiSystemOneCalculatesAsOpenedAlone) {
    ProgramContext& c = context();
    const ResultItem figures[] = {ResultItem::YearlySavings, ResultItem::PaybackTime,
                                  ResultItem::EnergyCostSavedPerYear};
    // Opens the fan project and returns three result texts of its first system for the present
    // method, calculated afresh each time.
    auto openFanAndCalculate = [&] {
        EXPECT_TRUE(c.commands().openProject(kFan, false));
        EXPECT_TRUE(c.editor().recalculateAllSystems());
        EXPECT_TRUE(c.results().ShowSystemResults(1, FlowControlPresentMethod, 0));
        std::vector<QString> shown;
        for (ResultItem item : figures)
            shown.push_back(c.results().text(item));
        return shown;
    };
    const std::vector<QString> alone = openFanAndCalculate();
    // Opening the fan project again after the multi-system plant must give the same texts and its
    // own utility rate of 0.118.
    ASSERT_TRUE(c.commands().openProject(kPlant, false));
    ASSERT_TRUE(c.editor().recalculateAllSystems());
    EXPECT_EQ(openFanAndCalculate(), alone);
    EXPECT_FLOAT_EQ(c.document().system(1)->Utility_Rate(), 0.118f);
}

} // namespace
