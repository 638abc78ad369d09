/*
 * Tests TQlxEnergySystem as a record of inputs: a new record's values, the change event each
 * setter raises, refusal of negative amounts and of duty-cycle indexes outside 1 to 10, and motor
 * power kept in both hp and kW. It also covers handler registration, Clear, Clone, IsEqual and
 * ResetSystemToDefaults. A setter that affects results raises one TQlxEnergySystemValue event when
 * its value actually changes, while values that are only stored raise none. Handlers receive
 * events in the order they were added.
 */
#include "engine/QlxEnergySystem.h"

#include "EngineTestSupport.h"
#include "engine/QlxEnergySystemDefaults.h"

#include <functional>
#include <gtest/gtest.h>

using EngineTest::EventRecorder;
using enum TQlxEnergySystemValue;

namespace {

// Pins the ordinal positions of some enum values, so that inserting or reordering values before
// them fails to compile.
static_assert(static_cast<int>(esvApplication_Description) == 0);
static_assert(static_cast<int>(esvFlow_Type) == 15);
static_assert(static_cast<int>(esvMotor_PowerKw) == 22);
static_assert(static_cast<int>(esvUtility_Rate) == 41);
static_assert(static_cast<int>(esvMotor_Type) == 42);
static_assert(static_cast<int>(esvFlow_StaticHead) == 43);

// One row per setter: a name for failure messages, a call whose value differs from a new record's
// zero, empty or false default, and the event the call must raise.
struct SetterCase {
    const char* name;
    std::function<void(TQlxEnergySystem&)> set;
    TQlxEnergySystemValue raises;
};

// The table is built on the first call and reused after that. Event names do not always match the
// setter's name: Drive_Sell_Price raises esvDrive_Price and Flow_Control raises esvFlow_Type.
const std::vector<SetterCase>& SetterCases() {
    static const std::vector<SetterCase> cases = {
        {"Alternate_Rate", [](auto& s) { s.SetAlternate_Rate(0.2f); }, esvUtility_AlternateRate},
        {"Application_Type", [](auto& s) { s.SetApplication_Type(1); }, esvApplication_Type},
        {"Bypass_Required", [](auto& s) { s.SetBypass_Required(1); }, esvBypassRequired},
        {"Motor_Type", [](auto& s) { s.SetMotor_Type(1); }, esvMotor_Type},
        {"Days_PerWeek", [](auto& s) { s.SetDays_PerWeek(5); }, esvOperation_DaysPerWeek},
        {"Demand_Charge", [](auto& s) { s.SetDemand_Charge(9); }, esvUtility_DemandCharge},
        {"Demand_Rebate", [](auto& s) { s.SetDemand_Rebate(3); }, esvUtility_DemandChargeRebate},
        {"Drive_MotorEfficiency", [](auto& s) { s.SetDrive_MotorEfficiency(95); },
         esvDrive_MotorEfficiency},
        {"Drive_Sell_Price", [](auto& s) { s.SetDrive_Sell_Price(100); }, esvDrive_Price},
        {"Flow_Control", [](auto& s) { s.SetFlow_Control(2); }, esvFlow_Type},
        {"Flow_IsAcrossTheLine", [](auto& s) { s.SetFlow_IsAcrossTheLine(true); },
         esvFlow_IsAcrossTheLine},
        {"Hours_PerDay", [](auto& s) { s.SetHours_PerDay(8); }, esvOperation_HoursPerDay},
        {"Hours_PerYear", [](auto& s) { s.SetHours_PerYear(2000); }, esvOperation_HoursPerYear},
        {"HoursSelect", [](auto& s) { s.SetHoursSelect(1); }, esvOperation_HoursSelection},
        {"Installation_Cost", [](auto& s) { s.SetInstallation_Cost(50); },
         esvDrive_InstallationCost},
        {"Kw_Kva", [](auto& s) { s.SetKw_Kva(1); }, esvKwKva},
        {"Motor_EfficiencyLostPerRewind", [](auto& s) { s.SetMotor_EfficiencyLostPerRewind(1); },
         esvMotor_EfficiencyLostPerRewind},
        {"Motor_NumberOfTimesRewound", [](auto& s) { s.SetMotor_NumberOfTimesRewound(2); },
         esvMotor_NumberOfTimesRewound},
        {"Motor_Price", [](auto& s) { s.SetMotor_Price(700); }, esvMotor_Price},
        {"Motor_Rpm", [](auto& s) { s.SetMotor_Rpm(1750); }, esvMotor_Rpm},
        {"Mtr_Eff", [](auto& s) { s.SetMtr_Eff(90); }, esvMotor_Efficiency},
        {"Mtr_Hp", [](auto& s) { s.SetMtr_Hp(10); }, esvMotor_PowerHp},
        {"Mtr_Kw", [](auto& s) { s.SetMtr_Kw(10); }, esvMotor_PowerKw},
        {"Systems", [](auto& s) { s.SetSystems(3); }, esvNumberOfSystems},
        {"Utility_MotorPowerRebate", [](auto& s) { s.SetUtility_MotorPowerRebate(40); },
         esvUtility_MotorPowerRebate},
        {"Utility_MotorPowerRebateInterval",
         [](auto& s) { s.SetUtility_MotorPowerRebateInterval(1); },
         esvUtility_MotorPowerRebateInterval},
        {"Utility_MotorPowerRebatePer", [](auto& s) { s.SetUtility_MotorPowerRebatePer(1); },
         esvUtility_MotorPowerRebatePer},
        {"Utility_Rate", [](auto& s) { s.SetUtility_Rate(0.1f); }, esvUtility_Rate},
        {"Weeks_PerYear", [](auto& s) { s.SetWeeks_PerYear(50); }, esvOperation_WeeksPerYear},
        {"Static_Head", [](auto& s) { s.SetStatic_Head(30.5f); }, esvFlow_StaticHead},
        {"Flow_Percent", [](auto& s) { s.SetFlow_Percent(3, 80); }, esvFlow_Percent},
        {"Flow_PercentLabel", [](auto& s) { s.SetFlow_PercentLabel(3, "Night"); },
         esvFlow_PercentLabel},
        {"Flow_Time", [](auto& s) { s.SetFlow_Time(3, 9); }, esvFlow_Time},
        {"Peak_Select", [](auto& s) { s.SetPeak_Select(3, true); }, esvFlow_IsPeak},
    };
    return cases;
}

TEST(QlxEnergySystem, NewRecordIsReadyAndEmpty) {
    TQlxEnergySystem system;
    // A new record is Initialized with zero, empty and false values. Systems stays 0 until
    // ResetSystemToDefaults sets it to 1.
    EXPECT_EQ(system.ClassState(), TQlxClassState::Initialized);
    EXPECT_EQ(system.Mtr_Hp(), 0);
    EXPECT_EQ(system.Systems(), 0);
    EXPECT_EQ(system.Flow_Percent(1), 0);
    EXPECT_EQ(system.Utility_Name(), "");
    EXPECT_FALSE(system.Flow_IsAcrossTheLine());
}

TEST(QlxEnergySystem, EachSetterAnnouncesItsValueOnceAndIgnoresTheSameValue) {
    // Each row runs on a fresh record with a fresh recorder. Setting the same value twice must
    // give exactly one event, the one the row names.
    for (const SetterCase& c : SetterCases()) {
        TQlxEnergySystem system;
        EventRecorder recorder;
        system.AddChangeEventHandler(recorder.Handler());
        c.set(system);
        c.set(system);
        ASSERT_EQ(recorder.events.size(), 1u) << c.name;
        EXPECT_EQ(recorder.events[0], c.raises) << c.name;
    }
}

TEST(QlxEnergySystem, NegativeAmountsAreRefusedSilently) {
    const std::vector<std::pair<const char*, std::function<void(TQlxEnergySystem&, float)>>>
        setters = {
            {"Utility_Rate", [](auto& s, float v) { s.SetUtility_Rate(v); }},
            {"Alternate_Rate", [](auto& s, float v) { s.SetAlternate_Rate(v); }},
            {"Demand_Charge", [](auto& s, float v) { s.SetDemand_Charge(v); }},
            {"Demand_Rebate", [](auto& s, float v) { s.SetDemand_Rebate(v); }},
            {"Drive_Sell_Price", [](auto& s, float v) { s.SetDrive_Sell_Price(v); }},
            {"Installation_Cost", [](auto& s, float v) { s.SetInstallation_Cost(v); }},
            {"Mtr_Eff", [](auto& s, float v) { s.SetMtr_Eff(v); }},
            {"Mtr_Hp", [](auto& s, float v) { s.SetMtr_Hp(v); }},
            {"Mtr_Kw", [](auto& s, float v) { s.SetMtr_Kw(v); }},
            {"Motor_Rpm", [](auto& s, float v) { s.SetMotor_Rpm(static_cast<int>(v * 100)); }},
            {"Utility_MotorPowerRebate",
             [](auto& s, float v) { s.SetUtility_MotorPowerRebate(v); }},
            {"Static_Head", [](auto& s, float v) { s.SetStatic_Head(v); }},
        };
    // Each record first gets 0.5 with no handler attached, so a refused -0.5 would leave a visible
    // non-zero value and the first event is not recorded. Motor_Rpm takes an int, so the float is
    // scaled by 100, giving 50 and then -50.
    for (const auto& [name, set] : setters) {
        TQlxEnergySystem system;
        set(system, 0.5f);
        EventRecorder recorder;
        system.AddChangeEventHandler(recorder.Handler());
        set(system, -0.5f);
        EXPECT_TRUE(recorder.events.empty()) << name;
        TQlxEnergySystem reference;
        set(reference, 0.5f);
        bool success = false;
        // A reference given 0.5 alone must compare equal, which shows that -0.5 changed nothing.
        EXPECT_TRUE(system.IsEqual(&reference, success)) << name;
    }
}

TEST(QlxEnergySystem, MotorPowerKeepsBothUnitsAndAnnouncesOnlyTheOneSet) {
    TQlxEnergySystem system;
    EventRecorder recorder;
    system.AddChangeEventHandler(recorder.Handler());
    // Setting either unit fills the other, 10 hp ≈ 7.457 kW and 74.57 kW ≈ 100 hp. Each call still
    // raises only the event of the unit it set.
    system.SetMtr_Hp(10);
    EXPECT_NEAR(system.Mtr_Kw(), 7.457, 1e-5);
    system.SetMtr_Kw(74.57f);
    EXPECT_NEAR(system.Mtr_Hp(), 100, 1e-4);
    EXPECT_EQ(recorder.events, (std::vector{esvMotor_PowerHp, esvMotor_PowerKw}));
}

TEST(QlxEnergySystem, MotorPowerFollowsThePowerUnitOfItsSource) {
    struct Unit : QlxPowerUnitSource {
        bool kw = false;
        bool Power_Kw_Selected() const override { return kw; }
    } unit;
    TQlxEnergySystem system;
    system.SetMtr_Hp(10);
    EXPECT_FLOAT_EQ(system.Motor_Power(), 10); // no source: hp
    system.SetPowerUnitSource(&unit);
    // The source is asked on each call, so flipping unit.kw after SetPowerUnitSource changes the
    // unit straight away.
    unit.kw = true;
    EXPECT_NEAR(system.Motor_Power(), 7.457, 1e-5);
    // SetMotor_Power writes the selected unit: 15 goes to Mtr_Kw, then, once hp is selected, 30
    // goes to Mtr_Hp.
    system.SetMotor_Power(15);
    EXPECT_FLOAT_EQ(system.Mtr_Kw(), 15);
    unit.kw = false;
    system.SetMotor_Power(30);
    EXPECT_FLOAT_EQ(system.Mtr_Hp(), 30);
}

TEST(QlxEnergySystem, DutyCycleIndexesOutsideOneToTenAreIgnored) {
    TQlxEnergySystem system;
    EventRecorder recorder;
    system.AddChangeEventHandler(recorder.Handler());
    // Indexes 0, 11 and -1 store nothing, read 0, empty or false, and raise no event. Index 10 is
    // the last valid one.
    for (int i : {0, 11, -1}) {
        system.SetFlow_Time(i, 5);
        system.SetFlow_Percent(i, 5);
        system.SetFlow_PercentLabel(i, "x");
        system.SetPeak_Select(i, true);
        EXPECT_EQ(system.Flow_Time(i), 0);
        EXPECT_EQ(system.Flow_Percent(i), 0);
        EXPECT_EQ(system.Flow_PercentLabel(i), "");
        EXPECT_FALSE(system.Peak_Select(i));
    }
    EXPECT_TRUE(recorder.events.empty());
    system.SetFlow_Time(10, 7);
    EXPECT_EQ(system.Flow_Time(10), 7);
}

TEST(QlxEnergySystem, HandlersAreCalledInOrderOnceEachAndEmptyOnesRefused) {
    std::vector<int> calls;
    struct Listener {
        std::vector<int>* calls;
        int id;
        void OnChange(TQlxEnergySystem&, TQlxEnergySystemValue) { calls->push_back(id); }
    } first{&calls, 1}, second{&calls, 2};
    const auto handlerOf = [](Listener& l) {
        return TQlxEnergySystemChangeEvent::Bind<&Listener::OnChange>(l);
    };
    TQlxEnergySystem system;
    // Handlers run in the order added. A duplicate add returns true but the handler is kept only
    // once. An empty delegate, or one with a null function, is refused.
    EXPECT_TRUE(system.AddChangeEventHandler(handlerOf(first)));
    EXPECT_TRUE(system.AddChangeEventHandler(handlerOf(second)));
    EXPECT_TRUE(system.AddChangeEventHandler(handlerOf(first))); // kept once
    EXPECT_FALSE(system.AddChangeEventHandler({}));
    EXPECT_FALSE(system.AddChangeEventHandler({nullptr, &first}));
    system.SetSystems(2);
    EXPECT_EQ(calls, (std::vector{1, 2}));

    // Removing the first handler leaves the second. Removing one that was never added still
    // returns true; only an empty handler returns false.
    EXPECT_TRUE(system.RemoveChangeEventHandler(handlerOf(first)));
    Listener stranger{&calls, 3};
    EXPECT_TRUE(system.RemoveChangeEventHandler(handlerOf(stranger)));
    EXPECT_FALSE(system.RemoveChangeEventHandler({}));
    calls.clear();
    system.SetSystems(3);
    EXPECT_EQ(calls, (std::vector{2}));
}

TEST(QlxEnergySystem, ClearAnnouncesEachValueThatWasNotEmptyInOrder) {
    TQlxEnergySystem system;
    system.SetUtility_Rate(0.1f);
    system.SetSystems(2);
    system.SetMtr_Hp(20);
    system.SetFlow_Percent(1, 100);
    system.SetFlow_Time(1, 10);
    system.SetPeak_Select(2, true);
    system.SetUtility_Name("Power & Light"); // cleared, but never announced
    EventRecorder recorder;
    system.AddChangeEventHandler(recorder.Handler());
    // Clear raises one event per value that was not empty, in a fixed order that is not the order
    // of setting. Motor hp comes before systems and rate, then each duty-cycle array raises one
    // event. Mtr_Kw also reads 0 afterwards without a kW event.
    EXPECT_TRUE(system.Clear());
    EXPECT_EQ(recorder.events, (std::vector{esvMotor_PowerHp, esvNumberOfSystems, esvUtility_Rate,
                                            esvFlow_Percent, esvFlow_Time, esvFlow_IsPeak}));
    EXPECT_EQ(system.Utility_Name(), "");
    EXPECT_EQ(system.Mtr_Kw(), 0);
}

TEST(QlxEnergySystem, CloneCopiesEveryValueAndIsEqualComparesThemExactly) {
    TQlxEnergySystem source;
    EngineTest::MakeFan(source);
    source.SetApplication_Description("Supply fan");
    source.SetCatalog_Number("VF-20");
    source.SetFla(27.5f);
    source.SetHead(12);
    source.SetStatic_Head(30.5f);
    source.SetVoltage(2);
    source.SetAutoSearchChanged(true);
    source.SetFlow_PercentLabel(4, "Day");
    source.SetPeak_Select(4, true);

    TQlxEnergySystem copy;
    bool success = false;
    // A new record differs from the fan, but the comparison itself succeeds: success is true while
    // the result is false.
    EXPECT_FALSE(copy.IsEqual(&source, success));
    EXPECT_TRUE(success);
    // Clone copies the stored-only values too, such as the label, catalog number and flags, so the
    // copy compares equal.
    EXPECT_TRUE(copy.Clone(&source));
    EXPECT_TRUE(copy.IsEqual(&source, success));
    EXPECT_FLOAT_EQ(copy.Mtr_Kw(), source.Mtr_Kw());

    EventRecorder recorder;
    copy.AddChangeEventHandler(recorder.Handler());
    // Cloning an equal source changes no value, so no event is raised.
    EXPECT_TRUE(copy.Clone(&source)); // equal source: nothing changes
    EXPECT_TRUE(recorder.events.empty());

    // IsEqual tells apart strings that differ only in case, and a float that differs by 0.1. Each
    // change is put back before the next, so only one field differs at a time.
    copy.SetFlow_PercentLabel(4, "DAY");
    EXPECT_FALSE(copy.IsEqual(&source, success));
    copy.SetFlow_PercentLabel(4, "Day");
    copy.SetCatalog_Number("vf-20");
    EXPECT_FALSE(copy.IsEqual(&source, success));
    copy.SetCatalog_Number("VF-20");
    copy.SetStatic_Head(30.4f);
    EXPECT_FALSE(copy.IsEqual(&source, success));

    // A null source fails both calls, and IsEqual also reports success as false.
    EXPECT_FALSE(copy.Clone(nullptr));
    EXPECT_FALSE(copy.IsEqual(nullptr, success));
    EXPECT_FALSE(success);
}

TEST(QlxEnergySystem, ValuesThatAreOnlyStoredAnnounceNothing) {
    TQlxEnergySystem system;
    EventRecorder recorder;
    system.AddChangeEventHandler(recorder.Handler());
    // These setters store their values with no event, even though each value differs from a new
    // record's default.
    system.SetApplication_Description("a");
    system.SetAutoSearchChanged(true);
    system.SetAutoSearchDrive(true);
    system.SetCatalog_Number("c");
    system.SetFla(1);
    system.SetHead(1);
    system.SetUtility_Name("u");
    system.SetVoltage(1);
    EXPECT_TRUE(recorder.events.empty());
}

TEST(QlxEnergySystem, ResetToDefaultsGivesANewSystem) {
    TQlxEnergySystem system;
    system.SetMtr_Hp(50);
    system.SetFlow_Control(4);
    system.SetAutoSearchDrive(true);
    // Earlier inputs go and a new system's defaults come in: one system, a one-time rebate
    // interval of 1, and RebatePer 0, so the rebate is counted per unit of motor power. Flows run
    // from 100 down to 10 in steps of 10. The duty-cycle times sum to 1 + 2 + 9 + 17 + 24 + 17 +
    // 13 + 11 + 6 + 0 = 100.
    ResetSystemToDefaults(system);
    EXPECT_EQ(system.Mtr_Hp(), 0);
    EXPECT_EQ(system.Flow_Control(), 0);
    EXPECT_FALSE(system.Flow_IsAcrossTheLine());
    EXPECT_FALSE(system.AutoSearchDrive());
    EXPECT_EQ(system.Systems(), 1);
    EXPECT_EQ(system.Utility_MotorPowerRebateInterval(), 1);
    EXPECT_EQ(system.Utility_MotorPowerRebatePer(), 0);
    const int flow[] = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    const int time[] = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(system.Flow_Percent(i), flow[i - 1]);
        EXPECT_EQ(system.Flow_Time(i), time[i - 1]);
    }
    TFlowPercentArray_Single times{};
    // The array is filled from index 1, so times[5] holds point 5's 24.
    system.Flow_Time_AsArray(times);
    EXPECT_FLOAT_EQ(times[5], 24);
}

} // namespace
