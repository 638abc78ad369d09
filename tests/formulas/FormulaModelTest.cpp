/*
 * Drives the formula model behind the English and metric formula windows without any window.
 * Inputs are typed as text, then Calculate, LeaveInput, SetPressureUnit or Open run formulas, and
 * the tests read the result and input texts back. A RecordingMessageService records the warnings
 * and beeps the model raises, so they can be counted. Running a formula stores the parsed inputs
 * and rewrites every edit from the stored values, so text typed but never calculated or left is
 * lost. Number separators are set through a free function and reset before and after each test.
 */
#include "formulas/FormulaModel.h"

#include "RecordingMessageService.h"
#include "engine/QlxShared.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using enum FormulaInput;
using Inputs = std::vector<std::pair<FormulaInput, const char*>>;

constexpr const char* kSlipWarning =
    "Synchronous Speed must to be greater or equal to Full Load RPM.";

class FormulaModelTest : public ::testing::Test {
protected:
    // A test that changes the separators would otherwise leave them changed for the tests that
    // follow; TearDown restores them as well.
    void SetUp() override { SetNumberSeparators(".", ","); }
    void TearDown() override { SetNumberSeparators(".", ","); }

    // Types each text into its edit, as the user does before calculating.
    static void Type(FormulaModel& model, const Inputs& inputs) {
        for (const auto& [input, text] : inputs)
            model.SetInputText(input, text);
    }

    RecordingMessageService messages;
    // Both models share one recorder, so a test checks messages from either window in one place.
    FormulaModel english{FormulaUnits::English, messages};
    FormulaModel metric{FormulaUnits::Metric, messages};
};

struct ResultCase {
    FormulaUnits units;
    Formula formula;
    Inputs inputs;
    int pressureUnit; // index into the formula's pressure unit list
    AcCalculation calculation;
    const char* expected;
};

// Every formula in both windows, against values worked out by hand from the
// published formulas (and, in the metric window, their conversion factors).
TEST_F(FormulaModelTest, ComputesEveryFormulaInBothUnitSystems) {
    // English worked examples: 2000 × 3 / (33000 × 0.5) = 0.36 hp; 10000 × 2 / (6356 × 0.65) =
    // 4.84 hp; 500 × 100 / (3960 × 0.7) = 18.04 hp, and a specific gravity of 1.2 scales that to
    // 21.65; 300 × 1200 / 5252 = 68.55 hp; 250 × 600 / 33000 = 4.55 hp; 50 × 5252 / 3600 = 72.94
    // ft-lbs; ((200 + 500) / 2 + 500 + 300) / 3 = 383.33 ft-lbs; 120 × 50 / 6 = 1000 RPM; (1200 −
    // 1140) / 1200 = 5 %.
    constexpr auto E = FormulaUnits::English;
    // Metric worked examples: 100 × 1500 × 2π / 60 / 1000 = 15.71 kW; 5000 × 90 / 60 / 1000 = 7.5
    // kW; 7.5 × 9549 / 2900 = 24.70 Nm; ((80 + 240) / 2 + 240 + 150) / 3 = 183.33 Nm; √3 × 400 ×
    // 150 × 0.8 × 0.85 = 70.67 kW.
    constexpr auto M = FormulaUnits::Metric;
    // Cases with no inputs run on the constructor's start values. For three-phase, √3 × 460 × 150
    // = 119.51 kVA and × 0.8 × 0.85 = 81.27 kW. Also 100000 / (√3 × 460 × 0.8 × 0.85) = 184.58 A.
    // Dividing 100 kW by 119.51 kVA × 0.8 gives efficiency 1.05, and by 119.51 × 0.85 gives power
    // factor 0.98.
    constexpr auto A = AcCalculation::Amperes;
    const ResultCase cases[] = {
        // fan: flow × pressure / (divisor × efficiency), divisor by pressure unit
        {E,
         Formula::Fan,
         {{FanFlow, "2000"}, {FanPressure, "3"}, {FanEfficiency, "0.5"}},
         0,
         A,
         "0.36 HP"},
        {E,
         Formula::Fan,
         {{FanFlow, "2000"}, {FanPressure, "3"}, {FanEfficiency, "0.5"}},
         1,
         A,
         "52.40 HP"},
        {E,
         Formula::Fan,
         {{FanFlow, "10000"}, {FanPressure, "2"}, {FanEfficiency, "0.65"}},
         2,
         A,
         "4.84 HP"},
        // pump: the fan efficiency plays no part
        {E,
         Formula::Pump,
         {{PumpFlow, "500"},
          {PumpPressure, "100"},
          {SpecificGravity, "1"},
          {PumpEfficiency, "0.7"},
          {FanEfficiency, "0.2"}},
         0,
         A,
         "18.04 HP"},
        {E,
         Formula::Pump,
         {{PumpFlow, "500"},
          {PumpPressure, "100"},
          {SpecificGravity, "1.2"},
          {PumpEfficiency, "0.7"}},
         0,
         A,
         "21.65 HP"},
        {E,
         Formula::Pump,
         {{PumpFlow, "500"},
          {PumpPressure, "43.3"},
          {SpecificGravity, "1"},
          {PumpEfficiency, "0.7"}},
         1,
         A,
         "18.06 HP"},
        {E,
         Formula::RotatingObjects,
         {{RotatingTorque, "300"}, {RotatingSpeed, "1200"}},
         0,
         A,
         "68.55 HP"},
        {E,
         Formula::LinearMotion,
         {{LinearForce, "250"}, {LinearVelocity, "600"}},
         0,
         A,
         "4.55 HP"},
        {E,
         Formula::TorqueFromPower,
         {{TorquePower, "50"}, {TorqueSpeed, "3600"}},
         0,
         A,
         "72.94 ft-lbs"},
        {E,
         Formula::TorqueFromForce,
         {{TorqueForce, "12.5"}, {TorqueRadius, "4"}},
         0,
         A,
         "50.00 ft-lbs"},
        {E,
         Formula::AccelerationTorque,
         {{FullLoadTorque, "200"}, {BreakdownTorque, "500"}, {LockedRotorTorque, "300"}},
         0,
         A,
         "383.33 ft-lbs"},
        {E,
         Formula::SynchronousSpeed,
         {{Frequency, "50"}, {MotorPoles, "6"}},
         0,
         A,
         "1,000.00 RPM"},
        {E,
         Formula::MotorSlip,
         {{SynchronousSpeed, "1200"}, {FullLoadSpeed, "1140"}},
         0,
         A,
         "5.00 %"},
        {E,
         Formula::Resistance,
         {{ResistanceVoltage, "5"}, {ResistanceCurrent, "3"}},
         0,
         A,
         "1.67 Ohm(s)"},
        {E,
         Formula::Current,
         {{CurrentVoltage, "230"}, {CurrentResistance, "7"}},
         0,
         A,
         "32.86 Amp(s)"},
        {E,
         Formula::Voltage,
         {{VoltageCurrent, "3"}, {VoltageResistance, "12.5"}},
         0,
         A,
         "37.50 Volt(s)"},
        // three-phase AC with 460 V, 150 A, 100 kW, power factor 0.8, efficiency 0.85
        {E, Formula::ThreePhaseAc, {}, 0, AcCalculation::Amperes, "184.58 A"},
        {E, Formula::ThreePhaseAc, {}, 0, AcCalculation::Efficiency, "1.05"},
        {E, Formula::ThreePhaseAc, {}, 0, AcCalculation::PowerFactor, "0.98"},
        {E, Formula::ThreePhaseAc, {}, 0, AcCalculation::HorsePower, "108.93 HP"},
        {E, Formula::ThreePhaseAc, {}, 0, AcCalculation::Kw, "81.27 kW"},
        {E, Formula::ThreePhaseAc, {}, 0, AcCalculation::VoltAmperes, "119.51 kVA"},

        // metric fan: 100 m^3/min, efficiency 0.7, pressure by unit
        {M,
         Formula::Fan,
         {{FanFlow, "100"}, {FanPressure, "25"}, {FanEfficiency, "0.7"}},
         0,
         A,
         "5.83 kW"},
        {M,
         Formula::Fan,
         {{FanFlow, "100"}, {FanPressure, "1000"}, {FanEfficiency, "0.7"}},
         1,
         A,
         "2.38 kW"},
        {M,
         Formula::Fan,
         {{FanFlow, "100"}, {FanPressure, "4"}, {FanEfficiency, "0.7"}},
         2,
         A,
         "9.51 kW"},
        {M,
         Formula::Fan,
         {{FanFlow, "100"}, {FanPressure, "60"}, {FanEfficiency, "0.7"}},
         3,
         A,
         "14.26 kW"},
        // metric pump: 2 m^3/min, specific gravity 1.1, efficiency 0.75
        {M,
         Formula::Pump,
         {{PumpFlow, "2"},
          {PumpPressure, "300"},
          {SpecificGravity, "1.1"},
          {PumpEfficiency, "0.75"}},
         0,
         A,
         "1.44 kW"},
        {M,
         Formula::Pump,
         {{PumpFlow, "2"},
          {PumpPressure, "10000"},
          {SpecificGravity, "1.1"},
          {PumpEfficiency, "0.75"}},
         1,
         A,
         "0.49 kW"},
        {M,
         Formula::Pump,
         {{PumpFlow, "2"},
          {PumpPressure, "45"},
          {SpecificGravity, "1.1"},
          {PumpEfficiency, "0.75"}},
         2,
         A,
         "2.20 kW"},
        {M,
         Formula::Pump,
         {{PumpFlow, "2"},
          {PumpPressure, "800"},
          {SpecificGravity, "1.1"},
          {PumpEfficiency, "0.75"}},
         3,
         A,
         "3.91 kW"},
        {M,
         Formula::RotatingObjects,
         {{RotatingTorque, "100"}, {RotatingSpeed, "1500"}},
         0,
         A,
         "15.71 kW"},
        {M,
         Formula::LinearMotion,
         {{LinearForce, "5000"}, {LinearVelocity, "90"}},
         0,
         A,
         "7.50 kW"},
        {M,
         Formula::TorqueFromPower,
         {{TorquePower, "7.5"}, {TorqueSpeed, "2900"}},
         0,
         A,
         "24.70 Nm"},
        {M,
         Formula::TorqueFromForce,
         {{TorqueForce, "123"}, {TorqueRadius, "2.5"}},
         0,
         A,
         "307.50 Nm"},
        {M,
         Formula::AccelerationTorque,
         {{FullLoadTorque, "80"}, {BreakdownTorque, "240"}, {LockedRotorTorque, "150"}},
         0,
         A,
         "183.33 Nm"},
        {M, Formula::SynchronousSpeed, {}, 0, A, "1,500.00 RPM"},
        {M, Formula::MotorSlip, {}, 0, A, "2.80 %"},
        {M,
         Formula::Voltage,
         {{VoltageCurrent, "3"}, {VoltageResistance, "12.5"}},
         0,
         A,
         "37.50 Volt(s)"},
        // 400 V, 150 A, 90 kW, power factor 0.8, efficiency 0.85
        {M, Formula::ThreePhaseAc, {}, 0, AcCalculation::Amperes, "191.04 A"},
        {M, Formula::ThreePhaseAc, {}, 0, AcCalculation::Kw, "70.67 kW"},
    };
    // Each case gets its own model and recorder, so it starts from the constructor's values and
    // its messages or beeps cannot carry into the next case.
    for (const ResultCase& c : cases) {
        RecordingMessageService caseMessages;
        FormulaModel model(c.units, caseMessages);
        // Only the fan and pump have pressure units; choosing one runs that formula at once, and
        // Calculate below runs it again with the typed inputs.
        if (c.formula == Formula::Fan || c.formula == Formula::Pump)
            model.SetPressureUnit(c.formula, c.pressureUnit);
        model.SetSelac(c.calculation);
        Type(model, c.inputs);
        EXPECT_TRUE(model.Calculate(c.formula)) << c.expected;
        EXPECT_EQ(model.ResultText(c.formula), c.expected)
            << (c.units == E ? "English " : "metric ") << InfoOf(c.formula).heading;
        // A successful calculation raises no message and no beep.
        EXPECT_TRUE(caseMessages.messages().empty());
        EXPECT_EQ(caseMessages.beeps(), 0);
    }
}

TEST_F(FormulaModelTest, OpeningShowsAllThirteenResultsFromTheStartValues) {
    // Open computes every formula from the start values, so each of the thirteen results has text
    // and none reads Error!.
    english.Open();
    metric.Open();
    for (const FormulaInfo& info : kFormulas) {
        EXPECT_FALSE(english.ResultText(info.formula).empty()) << info.resultName;
        EXPECT_EQ(english.ResultText(info.formula).find("Error!"), std::string::npos);
        EXPECT_FALSE(metric.ResultText(info.formula).empty()) << info.resultName;
        EXPECT_EQ(metric.ResultText(info.formula).find("Error!"), std::string::npos);
    }
    // 120 × 60 / 4 = 1800 RPM, with the four poles shown below.
    EXPECT_EQ(english.ResultText(Formula::SynchronousSpeed), "1,800.00 RPM");
    EXPECT_EQ(english.ResultText(Formula::MotorSlip), "2.78 %");
    EXPECT_EQ(english.ResultText(Formula::Fan), "1.59 HP"); // psf, the first unit
    EXPECT_EQ(english.ResultText(Formula::ThreePhaseAc), "184.58 A");
    EXPECT_EQ(metric.ResultText(Formula::SynchronousSpeed), "1,500.00 RPM");
    EXPECT_EQ(metric.ResultText(Formula::Fan), "85.85 kW"); // cm wg, the first unit
    // Inputs come back with two decimals and digit grouping; the pole count shows as a whole
    // number.
    EXPECT_EQ(english.InputText(RotatingSpeed), "1,750.00");
    EXPECT_EQ(metric.InputText(RotatingSpeed), "1,500.00");
    EXPECT_EQ(english.InputText(MotorPoles), "4");
    EXPECT_EQ(metric.InputText(AcVoltage), "400.00");
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(FormulaModelTest, CalculatingStoresTheTextsAndRewritesEveryInput) {
    // Digit-group separators are ignored; an empty or unreadable text counts as 0.
    Type(english, {{FanFlow, "10,000"},
                   {FanPressure, "2"},
                   {FanEfficiency, ".65"},
                   {ResistanceVoltage, "abc"}});
    // Choosing a pressure unit runs the fan formula, which stores the typed values and rewrites
    // every edit: 10,000 reads as 10000 and .65 as 0.65.
    english.SetPressureUnit(Formula::Fan, 2);
    EXPECT_EQ(english.ResultText(Formula::Fan), "4.84 HP");
    EXPECT_DOUBLE_EQ(english.Value(FanFlow), 10000);
    EXPECT_EQ(english.InputText(FanFlow), "10,000.00");
    EXPECT_EQ(english.InputText(FanEfficiency), "0.65");
    // Rewriting every input drops what was typed into another formula's edit.
    EXPECT_EQ(english.InputText(ResistanceVoltage), "24.00");
    // The unreadable text was never stored, so the edit shows the stored 24 again.
    EXPECT_DOUBLE_EQ(english.Value(ResistanceVoltage), 24);

    english.SetInputText(ResistanceCurrent, "");
    // An empty current reads as 0, so 24 / 0 is not finite; the calculation fails and the edit is
    // rewritten as 0.00.
    EXPECT_FALSE(english.Calculate(Formula::Resistance));
    EXPECT_EQ(english.InputText(ResistanceCurrent), "0.00");
}

TEST_F(FormulaModelTest, ResultsAndInputsUseTheProgramSeparators) {
    SetNumberSeparators(",", ".");
    FormulaModel model(FormulaUnits::English, messages);
    model.Open();
    EXPECT_EQ(model.ResultText(Formula::SynchronousSpeed), "1.800,00 RPM");
    EXPECT_EQ(model.InputText(RotatingSpeed), "1.750,00");
    // With comma decimals and dot grouping, 1.000,5 reads as 1000.5, and 1000.5 × 5252 / 5252
    // shows as 1.000,50 HP.
    Type(model, {{RotatingTorque, "1.000,5"}, {RotatingSpeed, "5252"}});
    model.Calculate(Formula::RotatingObjects);
    EXPECT_EQ(model.ResultText(Formula::RotatingObjects), "1.000,50 HP");
}

struct CorrectionCase {
    FormulaInput input;
    const char* typed;
    const char* shown; // after leaving
    bool beeps;
};

TEST_F(FormulaModelTest, LeavingAnEditCorrectsItWithABeepBeforeTheFormulaRuns) {
    // Leaving an edit clamps efficiencies and power factor into 0.1 to 1 with one beep, and a zero
    // or empty torque speed becomes 1 while 0.5 stays. Values already in range, and flow, rotating
    // speed or specific gravity, stay as typed with no beep.
    const CorrectionCase cases[] = {
        {FanEfficiency, "85", "1.00", true},  {FanEfficiency, "0.05", "0.10", true},
        {FanEfficiency, "", "0.10", true},    {FanEfficiency, "0.5", "0.50", false},
        {FanEfficiency, "1", "1.00", false},  {FanEfficiency, "0.1", "0.10", false},
        {PumpEfficiency, "2", "1.00", true},  {PumpEfficiency, "0", "0.10", true},
        {AcPowerFactor, "1.5", "1.00", true}, {AcPowerFactor, "0.09", "0.10", true},
        {AcEfficiency, "95", "1.00", true},   {AcEfficiency, "0.92", "0.92", false},
        {TorqueSpeed, "0", "1.00", true},     {TorqueSpeed, "", "1.00", true},
        {TorqueSpeed, "0.5", "0.50", false},  {RotatingSpeed, "0", "0.00", false},
        {FanFlow, "0", "0.00", false},        {SpecificGravity, "50", "50.00", false},
    };
    for (const CorrectionCase& c : cases) {
        // A fresh recorder per case makes each beep count start from zero.
        RecordingMessageService caseMessages;
        FormulaModel model(FormulaUnits::English, caseMessages);
        model.SetInputText(c.input, c.typed);
        model.LeaveInput(c.input);
        EXPECT_EQ(model.InputText(c.input), c.shown) << InputInfo(c.input).name << " " << c.typed;
        EXPECT_EQ(caseMessages.beeps(), c.beeps ? 1 : 0)
            << InputInfo(c.input).name << " " << c.typed;
    }

    // The formula runs with the corrected value.
    Type(english, {{FanFlow, "10000"}, {FanPressure, "2"}, {FanEfficiency, "85"}});
    english.SetPressureUnit(Formula::Fan, 2);
    // Leaving runs the formula with the corrected efficiency of 1, not with 85.
    english.LeaveInput(FanEfficiency);
    EXPECT_EQ(english.ResultText(Formula::Fan), "3.15 HP"); // 20000 / 6356
    english.SetInputText(TorqueSpeed, "0");
    english.LeaveInput(TorqueSpeed);
    // The speed corrected to 1 gives the start power of 100 times 5252 over 1.
    EXPECT_EQ(english.ResultText(Formula::TorqueFromPower), "525,200.00 ft-lbs");
}

struct PolesCase {
    const char* typed;
    const char* shown; // in the edit afterwards
    const char* speed; // at 60 Hz
};

TEST_F(FormulaModelTest, CorrectsThePoleCount) {
    // At 60 Hz the speed is 7200 / poles. A count that rounds to an odd number is moved to an even
    // one: 3 and 5 go up to 4 and 6, and 99 and 101 come down to 98. Anything rounding below 2
    // becomes 2. When the rounded count is even, the formula keeps the typed fraction, so 2.4
    // gives 7200 / 2.4 = 3000 and 2.5, rounding to 2, gives 2880. By contrast, 4.6 rounds to 5 and
    // becomes 6.
    const PolesCase cases[] = {
        {"3", "4", "1,800.00 RPM"},
        {"99", "98", "73.47 RPM"},
        {"0", "2", "3,600.00 RPM"},
        {"1", "2", "3,600.00 RPM"},
        {"1.2", "2", "3,600.00 RPM"},
        {"", "2", "3,600.00 RPM"},
        {"98", "98", "73.47 RPM"},
        {"100", "100", "72.00 RPM"},
        {"101", "98", "73.47 RPM"},
        {"5", "6", "1,200.00 RPM"},
        // an even rounded count keeps the entered value; ties round to even
        {"2.4", "2", "3,000.00 RPM"},
        {"2.5", "3", "2,880.00 RPM"},
        {"3.5", "4", "2,057.14 RPM"},
        {"4.6", "6", "1,200.00 RPM"},
    };
    for (const PolesCase& c : cases) {
        FormulaModel model(FormulaUnits::English, messages);
        Type(model, {{Frequency, "60"}, {MotorPoles, c.typed}});
        EXPECT_TRUE(model.Calculate(Formula::SynchronousSpeed));
        EXPECT_EQ(model.InputText(MotorPoles), c.shown) << c.typed;
        EXPECT_EQ(model.ResultText(Formula::SynchronousSpeed), c.speed) << c.typed;
    }
    // Pole corrections happen while calculating and never beep.
    EXPECT_EQ(messages.beeps(), 0);
}

TEST_F(FormulaModelTest, WarnsWhenTheFullLoadSpeedExceedsTheSynchronousSpeed) {
    english.Open();
    Type(english, {{SynchronousSpeed, "1750"}, {FullLoadSpeed, "1800"}});
    // A full load speed above the synchronous speed fails, shows Error! and raises one warning
    // with an OK button.
    EXPECT_FALSE(english.Calculate(Formula::MotorSlip));
    EXPECT_EQ(english.ResultText(Formula::MotorSlip), "Error!");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, TQlxMessageKind::Warning);
    EXPECT_EQ(messages.messages()[0].text, kSlipWarning);
    EXPECT_EQ(messages.messages()[0].buttons, TQlxMessageButtons::Ok);
    messages.clear();

    // Equal speeds are allowed: (1750 − 1750) / 1750 = 0 %.
    Type(english, {{SynchronousSpeed, "1750"}, {FullLoadSpeed, "1750"}});
    EXPECT_TRUE(english.Calculate(Formula::MotorSlip));
    EXPECT_EQ(english.ResultText(Formula::MotorSlip), "0.00 %");

    // Zero over zero is a failure, but no warning.
    Type(english, {{SynchronousSpeed, "0"}, {FullLoadSpeed, "0"}});
    EXPECT_FALSE(english.Calculate(Formula::MotorSlip));
    EXPECT_EQ(english.ResultText(Formula::MotorSlip), "Error!");
    EXPECT_TRUE(messages.messages().empty());
}

struct FailureCase {
    Formula formula;
    Inputs inputs;
    const char* expected;
};

TEST_F(FormulaModelTest, AResultThatIsNoFiniteNumberShowsAsAFailure) {
    english.Open();
    const std::string fan = english.ResultText(Formula::Fan);
    const std::string pump = english.ResultText(Formula::Pump);
    // Results stop being finite by division by zero or by overflow: 1e300 × 1e300, 120 × 1e307, or
    // two 1e308 torques summed. The three-phase failure text starts with a space.
    const FailureCase cases[] = {
        // the fan and pump results keep their text (a Calculate without leaving the edit)
        {Formula::Fan, {{FanEfficiency, "0"}}, fan.c_str()},
        {Formula::Fan, {{FanEfficiency, "0"}, {FanFlow, "0"}}, fan.c_str()},
        {Formula::Pump, {{PumpEfficiency, "0"}}, pump.c_str()},
        {Formula::RotatingObjects, {{RotatingTorque, "1e300"}, {RotatingSpeed, "1e300"}}, "Error!"},
        {Formula::LinearMotion, {{LinearForce, "1e300"}, {LinearVelocity, "1e300"}}, "Error!"},
        {Formula::TorqueFromPower, {{TorqueSpeed, "0"}}, "Error!"},
        {Formula::TorqueFromForce, {{TorqueForce, "1e300"}, {TorqueRadius, "1e300"}}, "Error!"},
        {Formula::AccelerationTorque,
         {{FullLoadTorque, "1e308"}, {BreakdownTorque, "1e308"}},
         "Error!"},
        {Formula::SynchronousSpeed, {{Frequency, "1e307"}}, "Error!"},
        {Formula::Resistance, {{ResistanceVoltage, "5"}, {ResistanceCurrent, "0"}}, "Error!"},
        {Formula::Current, {{CurrentVoltage, "0"}, {CurrentResistance, "0"}}, "Error!"},
        {Formula::Voltage, {{VoltageCurrent, "1e300"}, {VoltageResistance, "1e300"}}, "Error!"},
        {Formula::ThreePhaseAc, {{AcVoltage, "0"}}, " Error!"},
    };
    for (const FailureCase& c : cases) {
        Type(english, c.inputs);
        EXPECT_FALSE(english.Calculate(c.formula)) << InfoOf(c.formula).resultName;
        EXPECT_EQ(english.ResultText(c.formula), c.expected) << InfoOf(c.formula).resultName;
        english.Open(); // back to finite values for the next case
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(FormulaModelTest, ChoosingAPressureUnitRunsItsFormula) {
    Type(english, {{FanFlow, "2000"}, {FanPressure, "3"}, {FanEfficiency, "0.5"}});
    // Choosing a unit stores the index and runs the formula at once, with no Calculate call.
    english.SetPressureUnit(Formula::Fan, 1);
    EXPECT_EQ(english.PressureUnit(Formula::Fan), 1);
    EXPECT_EQ(english.ResultText(Formula::Fan), "52.40 HP");
    EXPECT_EQ(english.PressureUnit(Formula::Pump), 0);

    english.SetPressureUnit(Formula::Pump, 2); // the English pump has two units
    // An index past the unit list is ignored and the previous unit stays.
    EXPECT_EQ(english.PressureUnit(Formula::Pump), 0);
    metric.SetPressureUnit(Formula::Pump, 3);
    EXPECT_EQ(metric.PressureUnit(Formula::Pump), 3);
    EXPECT_EQ(metric.ResultText(Formula::Pump), "17.52 kW"); // 1000 m^3/min against 10 mBar
}

struct SelacCase {
    AcCalculation calculation;
    bool current, power, powerFactor, efficiency;
};

TEST_F(FormulaModelTest, TheThreePhaseCalculationEnablesTheInputsItUses) {
    EXPECT_EQ(english.Selac(), AcCalculation::Amperes);
    // Each calculation disables the input it computes: current for amperes, power for horsepower
    // and kW. Volt-amperes disables power, power factor and efficiency. Voltage stays enabled
    // throughout, and other formulas' inputs are untouched.
    const SelacCase cases[] = {
        {AcCalculation::Amperes, false, true, true, true},
        {AcCalculation::Efficiency, true, true, true, false},
        {AcCalculation::PowerFactor, true, true, false, true},
        {AcCalculation::HorsePower, true, false, true, true},
        {AcCalculation::Kw, true, false, true, true},
        {AcCalculation::VoltAmperes, true, false, false, false},
    };
    for (const SelacCase& c : cases) {
        english.SetSelac(c.calculation);
        const char* name = InfoOf(c.calculation).name;
        EXPECT_TRUE(english.InputEnabled(AcVoltage)) << name;
        EXPECT_EQ(english.InputEnabled(AcCurrent), c.current) << name;
        EXPECT_EQ(english.InputEnabled(AcPower), c.power) << name;
        EXPECT_EQ(english.InputEnabled(AcPowerFactor), c.powerFactor) << name;
        EXPECT_EQ(english.InputEnabled(AcEfficiency), c.efficiency) << name;
        EXPECT_TRUE(english.InputEnabled(FanEfficiency)) << name;
    }

    // The result changes only when the formula next runs.
    english.Open();
    english.SetSelac(AcCalculation::Amperes);
    english.Calculate(Formula::ThreePhaseAc);
    english.SetSelac(AcCalculation::Kw);
    EXPECT_EQ(english.ResultText(Formula::ThreePhaseAc), "184.58 A");
    english.Calculate(Formula::ThreePhaseAc);
    // 119.51 kVA × 0.8 × 0.85 gives 81.27 kW from the start values.
    EXPECT_EQ(english.ResultText(Formula::ThreePhaseAc), "81.27 kW");
}

TEST_F(FormulaModelTest, EachResistanceKeepsItsOwnValue) {
    english.Open();
    // Current and voltage each have their own resistance edit, and running the resistance formula
    // or the other one never overwrites them. So 12 / 4 = 3 A and 2 × 7.5 = 15 V both survive.
    Type(english, {{CurrentVoltage, "12"}, {CurrentResistance, "4"}});
    english.Calculate(Formula::Current);
    Type(english, {{VoltageCurrent, "2"}, {VoltageResistance, "7.5"}});
    english.Calculate(Formula::Voltage);
    english.Calculate(Formula::Resistance);
    english.Calculate(Formula::Current);
    EXPECT_EQ(english.InputText(CurrentResistance), "4.00");
    EXPECT_EQ(english.InputText(VoltageResistance), "7.50");
    EXPECT_EQ(english.ResultText(Formula::Current), "3.00 Amp(s)");
    EXPECT_EQ(english.ResultText(Formula::Voltage), "15.00 Volt(s)");
}

TEST_F(FormulaModelTest, InputsAndChoicesSurviveReopening) {
    english.Open();
    Type(english, {{FanFlow, "10000"}, {FanPressure, "2"}, {FanEfficiency, "0.65"}});
    // Choosing the unit runs the fan formula, which stores the three values typed above; reopening
    // keeps them, while the torque typed afterwards falls back to its stored 10.
    english.SetPressureUnit(Formula::Fan, 2);
    english.SetSelac(AcCalculation::VoltAmperes);
    english.SetInputText(RotatingTorque, "77"); // typed, never left: not stored

    english.Open();
    EXPECT_EQ(english.InputText(FanFlow), "10,000.00");
    EXPECT_EQ(english.InputText(RotatingTorque), "10.00");
    EXPECT_EQ(english.PressureUnit(Formula::Fan), 2);
    EXPECT_EQ(english.ResultText(Formula::Fan), "4.84 HP");
    EXPECT_EQ(english.Selac(), AcCalculation::VoltAmperes);
    // Open recomputes with the kept volt-amperes choice, giving 119.51 kVA.
    EXPECT_EQ(english.ResultText(Formula::ThreePhaseAc), "119.51 kVA");
}

TEST_F(FormulaModelTest, TellsItsWindowAboutEveryChange) {
    QSignalSpy changes(&english, &FormulaModel::changed);
    // Calculate emits changed once.
    english.Calculate(Formula::Fan);
    EXPECT_EQ(changes.count(), 1);
    english.SetSelac(AcCalculation::Kw);
    EXPECT_EQ(changes.count(), 2);
    english.SetInputText(FanFlow, "5"); // the edit shows it already
    EXPECT_EQ(changes.count(), 2);
    english.SetInputText(FanEfficiency, "5");
    english.LeaveInput(FanEfficiency);
    // Leaving corrects the text and runs the formula, so at least one more signal arrives; the
    // exact number is not fixed.
    EXPECT_GE(changes.count(), 3);
    EXPECT_EQ(english.InputText(FanEfficiency), "1.00");
}

} // namespace
