#include "ProgramContextFixture.h"
#include "QlxEnergySystemDefaults.h"

// The editor's part in calculation: the Step 2 values reach every system of
// a multi-system project before it is calculated, and the project incentive
// reaches the project analysis.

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

} // namespace
