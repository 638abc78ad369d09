#include "ProgramContextFixture.h"
#include "QlxEnergySystemDefaults.h"

// The editor's part in calculation: the Step 2 values reach every system of
// a multi-system project before it is calculated, and the project incentive
// reaches the project analysis.

// Failures show the texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using EditorModelTest = ProgramContextFixture;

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

TEST_F(EditorModelTest, AMultiSystemProjectCalculatesWithTheStep2Values) {
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeMultiSystem));
    c.document().setSystemCount(2);
    MakeFan(*c.document().system(1));
    MakeFan(*c.document().system(2));
    c.parameters().Control(4)->SetText("0.150");
    c.parameters().Control(5)->SetText("0.080");
    c.parameters().Control(6)->SetText("12.50");
    c.parameters().Control(7)->SetText("1,000.0");
    c.editor().setKvaKwPosition(1);
    c.editor().setIncentiveOneTime(false);
    ASSERT_TRUE(c.editor().Calculate_Single_System(2, 0));
    const TQlxEnergySystem& calculated = *c.document().system(2);
    EXPECT_FLOAT_EQ(calculated.Utility_Rate(), 0.15f);
    EXPECT_FLOAT_EQ(calculated.Alternate_Rate(), 0.08f);
    EXPECT_FLOAT_EQ(calculated.Demand_Charge(), 12.5f);
    EXPECT_EQ(calculated.Kw_Kva(), 1);
    EXPECT_FLOAT_EQ(c.document().system(1)->Utility_Rate(), 0.1f); // not calculated yet
    EXPECT_FLOAT_EQ(c.analysis().Utility_Rebate(), 1000);
    EXPECT_EQ(c.analysis().Utility_IncentiveRebateInterval(), 0);
    EXPECT_FALSE(c.editor().Calculate_Single_System(3, 0)); // outside the project
}

TEST_F(EditorModelTest, ASingleSystemProjectKeepsItsOwnRatesAndTakesTheIncentive) {
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
    EXPECT_TRUE(c.editor().recalculateAllSystems()); // no system yet: nothing to calculate
    c.document().setSystemCount(1);
    MakeFan(*c.document().system(1));
    c.parameters().Control(4)->SetText("0.150");
    c.parameters().Control(7)->SetText("300.0");
    ASSERT_TRUE(c.editor().recalculateAllSystems());
    EXPECT_FLOAT_EQ(c.document().system(1)->Utility_Rate(), 0.1f);
    EXPECT_FLOAT_EQ(c.analysis().Utility_Rebate(), 300);
    EXPECT_EQ(c.analysis().Utility_IncentiveRebateInterval(), 1);
}

TEST_F(EditorModelTest, AnOpenedProjectsIncentiveSurvivesLoadingASystemBeforeCalculating) {
    ProgramContext& c = context();
    CustomerInfo_Rec info;
    info.Utility_Rebate = 2500;
    info.Utility_IncentiveRebateInterval = 0;
    info.Project_Type = ProjectTypeMultiSystem;
    c.document().setSystemCount(1);
    MakeFan(*c.document().system(1));
    c.editor().showLoadedUtilityValues(info);
    // Editing a system first transfers it, with the project's incentive, into Step 2.
    c.editor().Transfer_Record_To_System(1);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(7), 2500);
    EXPECT_FALSE(c.editor().incentiveOneTime());
    EXPECT_FLOAT_EQ(c.analysis().Utility_Rebate(), 2500);
    EXPECT_EQ(c.analysis().Utility_IncentiveRebateInterval(), 0);
}

TEST_F(EditorModelTest, SetFieldsMovesValuesBetweenEditsAndParameters) {
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeMultiSystem));
    c.document().setSystemCount(2);
    c.editor().setUtilityName(QStringLiteral("Cascade Power"));
    c.parameters().Control(8)->SetText("1,250.5");
    c.parameters().Control(9)->SetText("abc");
    c.editor().Set_Fields(TInitializeEditMode::iemEditToPrm);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(8), 1250.5f);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(9), 0);
    EXPECT_EQ(c.document().system(2)->Utility_Name(), "Cascade Power");
    c.editor().Set_Fields(TInitializeEditMode::iemDefaultToEdit);
    EXPECT_EQ(c.parameters().Control(8)->Text(), "20.0");
    EXPECT_EQ(c.parameters().Control(11),
              c.setup().parameterFields().find("VfdE100")); // not the editor's
}

TEST_F(EditorModelTest, TransferRecordToSystemLoadsTheSystemIntoParametersAndControls) {
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeMultiSystem));
    c.document().setSystemCount(3);
    TQlxEnergySystem& pump = *c.document().system(2);
    MakeFan(pump);
    pump.SetApplication_Type(1);
    pump.SetFlow_Control(2); // custom curve 1
    pump.SetApplication_Description("Condenser pump");
    pump.SetCatalog_Number("VX-40");
    pump.SetMotor_Type(1);
    pump.SetVoltage(2);
    pump.SetDrive_Sell_Price(12500);
    pump.SetHours_PerYear(6000);
    pump.SetHoursSelect(1);
    pump.SetFlow_Percent(3, 85);
    pump.SetFlow_Time(3, 15);
    pump.SetFlow_PercentLabel(3, "Summer");
    pump.SetPeak_Select(3, true);
    pump.SetUtility_MotorPowerRebateInterval(0);
    pump.SetUtility_MotorPowerRebatePer(1);
    pump.SetUtility_Name("Old Utility");
    pump.SetAutoSearchChanged(true);
    c.analysis().SetUtility_Rebate(750);
    c.analysis().SetUtility_IncentiveRebateInterval(0);
    c.editor().customCurveNamesUpdate(QStringLiteral("Magnetic coupling"), QStringLiteral("C2"));

    EditorModel& editor = c.editor();
    editor.setUtilityName(QStringLiteral("Cascade Power"));
    editor.Transfer_Record_To_System(2);
    EXPECT_EQ(editor.applicationType(), 1);
    EXPECT_EQ(editor.flowControlCode(), 2);
    EXPECT_EQ(editor.flowControlText(), "Magnetic coupling");
    EXPECT_EQ(editor.motorTypeText(), "PM Motor");
    EXPECT_EQ(editor.voltageText(), "480");
    EXPECT_EQ(editor.hoursSelection(), 1);
    EXPECT_TRUE(editor.peak(3));
    EXPECT_FALSE(editor.peak(2));
    EXPECT_EQ(editor.flowPercentLabel(3), "Summer");
    EXPECT_EQ(editor.systemIdentification(), "Condenser pump");
    EXPECT_EQ(editor.catalogNumber(), "VX-40");
    // The utility name belongs to the project: what Step 2 shows is kept.
    EXPECT_EQ(editor.utilityName(), "Cascade Power");
    EXPECT_EQ(pump.Utility_Name(), "Cascade Power");
    EXPECT_FALSE(editor.motorPowerRebateOneTime());
    EXPECT_EQ(editor.motorPowerRebateUnitText(), "$/system");
    EXPECT_FALSE(editor.incentiveOneTime());
    EXPECT_TRUE(editor.autoSearchChanged());
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(12), 12500);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(37), 6000);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(28), 85); // flow of row 3
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(18), 15); // time of row 3
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(8), 20);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(7), 750); // the project's rebate
    editor.Set_Fields(TInitializeEditMode::iemPrmToEdit);
    EXPECT_EQ(editor.fieldText(12), "12,500");

    // A cooling tower has no flow-control list and runs across the line.
    TQlxEnergySystem& tower = *c.document().system(3);
    MakeFan(tower);
    tower.SetApplication_Type(2);
    tower.SetFlow_Control(1);
    editor.Transfer_Record_To_System(3);
    EXPECT_EQ(editor.applicationType(), -1);
    EXPECT_EQ(editor.flowControlText(), "");
    EXPECT_EQ(tower.Flow_Control(), 4);
}

TEST_F(EditorModelTest, TextsOfAStoredSystem) {
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeMultiSystem));
    c.document().setSystemCount(2);
    MakeFan(*c.document().system(1));
    MakeFan(*c.document().system(2));
    c.document().system(1)->SetFlow_Control(1);
    c.document().system(2)->SetApplication_Type(1);
    c.document().system(2)->SetFlow_Control(1); // no pump item carries code 1
    c.document().system(2)->SetVoltage(1);
    c.document().system(2)->SetCatalog_Number("A-7");
    EditorModel& editor = c.editor();
    EXPECT_EQ(editor.GetSystemType(1), "Fan System");
    EXPECT_EQ(editor.GetSystemType(2), "Pump System");
    EXPECT_EQ(editor.GetSystemType(3), "N/A");
    EXPECT_EQ(editor.GetSystemFlowControl(1), "Outlet Damper");
    EXPECT_EQ(editor.GetSystemFlowControl(2), "Bypass");
    EXPECT_EQ(editor.GetSystemFlowControl(0), "Bypass");
    EXPECT_EQ(editor.GetSystemCatalogNumber(1), "N/A");
    EXPECT_EQ(editor.GetSystemCatalogNumber(2), "A-7");
    EXPECT_EQ(editor.GetSystemVoltage(2), "240");
    EXPECT_DOUBLE_EQ(editor.GetSystemVoltageValue(2), 240);
    EXPECT_EQ(editor.GetSystemVoltage(3), "");
    EXPECT_EQ(editor.GetSystemMotorPowerRebatePer(1), "$/HP");
    EXPECT_EQ(editor.GetSystemMotorPowerRebatePer(9), "");
}

} // namespace
