#include "FormulaModel.h"

#include "QlxShared.h"
#include "RecordingMessageService.h"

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
    void SetUp() override { SetNumberSeparators(".", ","); }
    void TearDown() override { SetNumberSeparators(".", ","); }

    // Types each text into its edit, as the user does before calculating.
    static void Type(FormulaModel& model, const Inputs& inputs) {
        for (const auto& [input, text] : inputs)
            model.SetInputText(input, text);
    }

    RecordingMessageService messages;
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
    constexpr auto E = FormulaUnits::English;
    constexpr auto M = FormulaUnits::Metric;
    constexpr auto A = AcCalculation::Amperes;
    const ResultCase cases[] = {
        // fan: flow × pressure / (divisor × efficiency), divisor by pressure unit
        {E, Formula::Fan, {{F1, "2000"}, {FANPRESS, "3"}, {FANEFF1, "0.5"}}, 0, A, "0.36 HP"},
        {E, Formula::Fan, {{F1, "2000"}, {FANPRESS, "3"}, {FANEFF1, "0.5"}}, 1, A, "52.40 HP"},
        {E, Formula::Fan, {{F1, "10000"}, {FANPRESS, "2"}, {FANEFF1, "0.65"}}, 2, A, "4.84 HP"},
        // pump: the fan efficiency plays no part
        {E,
         Formula::Pump,
         {{GPM, "500"}, {PUMPPRES, "100"}, {GRAVITY1, "1"}, {PUMPEFF1, "0.7"}, {FANEFF1, "0.2"}},
         0,
         A,
         "18.04 HP"},
        {E,
         Formula::Pump,
         {{GPM, "500"}, {PUMPPRES, "100"}, {GRAVITY1, "1.2"}, {PUMPEFF1, "0.7"}},
         0,
         A,
         "21.65 HP"},
        {E,
         Formula::Pump,
         {{GPM, "500"}, {PUMPPRES, "43.3"}, {GRAVITY1, "1"}, {PUMPEFF1, "0.7"}},
         1,
         A,
         "18.06 HP"},
        {E, Formula::RotatingObjects, {{TRQ1, "300"}, {SPEED1, "1200"}}, 0, A, "68.55 HP"},
        {E, Formula::LinearMotion, {{TRQ2, "250"}, {VELO, "600"}}, 0, A, "4.55 HP"},
        {E, Formula::TorqueFromPower, {{HP1, "50"}, {SPEED2, "3600"}}, 0, A, "72.94 ft-lbs"},
        {E, Formula::TorqueFromForce, {{FORCE1, "12.5"}, {RAD, "4"}}, 0, A, "50.00 ft-lbs"},
        {E,
         Formula::AccelerationTorque,
         {{FLT, "200"}, {BDT, "500"}, {LRT, "300"}},
         0,
         A,
         "383.33 ft-lbs"},
        {E, Formula::SynchronousSpeed, {{FREQ, "50"}, {POLES, "6"}}, 0, A, "1,000.00 RPM"},
        {E, Formula::MotorSlip, {{SYNCSPEED, "1200"}, {FULLSPEED, "1140"}}, 0, A, "5.00 %"},
        {E, Formula::Resistance, {{VOLTS, "5"}, {AMPS, "3"}}, 0, A, "1.67 Ohm(s)"},
        {E, Formula::Current, {{VOLTS2, "230"}, {RES1, "7"}}, 0, A, "32.86 Amp(s)"},
        {E, Formula::Voltage, {{AMPS2, "3"}, {RES2, "12.5"}}, 0, A, "37.50 Volt(s)"},
        // three-phase AC with 460 V, 150 A, 100 kW, power factor 0.8, efficiency 0.85
        {E, Formula::ThreePhaseAc, {}, 0, AcCalculation::Amperes, "184.58 A"},
        {E, Formula::ThreePhaseAc, {}, 0, AcCalculation::Efficiency, "1.05"},
        {E, Formula::ThreePhaseAc, {}, 0, AcCalculation::PowerFactor, "0.98"},
        {E, Formula::ThreePhaseAc, {}, 0, AcCalculation::HorsePower, "108.93 HP"},
        {E, Formula::ThreePhaseAc, {}, 0, AcCalculation::Kw, "81.27 kW"},
        {E, Formula::ThreePhaseAc, {}, 0, AcCalculation::VoltAmperes, "119.51 kVA"},

        // metric fan: 100 m^3/min, efficiency 0.7, pressure by unit
        {M, Formula::Fan, {{F1, "100"}, {FANPRESS, "25"}, {FANEFF1, "0.7"}}, 0, A, "5.83 kW"},
        {M, Formula::Fan, {{F1, "100"}, {FANPRESS, "1000"}, {FANEFF1, "0.7"}}, 1, A, "2.38 kW"},
        {M, Formula::Fan, {{F1, "100"}, {FANPRESS, "4"}, {FANEFF1, "0.7"}}, 2, A, "9.51 kW"},
        {M, Formula::Fan, {{F1, "100"}, {FANPRESS, "60"}, {FANEFF1, "0.7"}}, 3, A, "14.26 kW"},
        // metric pump: 2 m^3/min, specific gravity 1.1, efficiency 0.75
        {M,
         Formula::Pump,
         {{GPM, "2"}, {PUMPPRES, "300"}, {GRAVITY1, "1.1"}, {PUMPEFF1, "0.75"}},
         0,
         A,
         "1.44 kW"},
        {M,
         Formula::Pump,
         {{GPM, "2"}, {PUMPPRES, "10000"}, {GRAVITY1, "1.1"}, {PUMPEFF1, "0.75"}},
         1,
         A,
         "0.49 kW"},
        {M,
         Formula::Pump,
         {{GPM, "2"}, {PUMPPRES, "45"}, {GRAVITY1, "1.1"}, {PUMPEFF1, "0.75"}},
         2,
         A,
         "2.20 kW"},
        {M,
         Formula::Pump,
         {{GPM, "2"}, {PUMPPRES, "800"}, {GRAVITY1, "1.1"}, {PUMPEFF1, "0.75"}},
         3,
         A,
         "3.91 kW"},
        {M, Formula::RotatingObjects, {{TRQ1, "100"}, {SPEED1, "1500"}}, 0, A, "15.71 kW"},
        {M, Formula::LinearMotion, {{TRQ2, "5000"}, {VELO, "90"}}, 0, A, "7.50 kW"},
        {M, Formula::TorqueFromPower, {{HP1, "7.5"}, {SPEED2, "2900"}}, 0, A, "24.70 Nm"},
        {M, Formula::TorqueFromForce, {{FORCE1, "123"}, {RAD, "2.5"}}, 0, A, "307.50 Nm"},
        {M,
         Formula::AccelerationTorque,
         {{FLT, "80"}, {BDT, "240"}, {LRT, "150"}},
         0,
         A,
         "183.33 Nm"},
        {M, Formula::SynchronousSpeed, {}, 0, A, "1,500.00 RPM"},
        {M, Formula::MotorSlip, {}, 0, A, "2.80 %"},
        {M, Formula::Voltage, {{AMPS2, "3"}, {RES2, "12.5"}}, 0, A, "37.50 Volt(s)"},
        // 400 V, 150 A, 90 kW, power factor 0.8, efficiency 0.85
        {M, Formula::ThreePhaseAc, {}, 0, AcCalculation::Amperes, "191.04 A"},
        {M, Formula::ThreePhaseAc, {}, 0, AcCalculation::Kw, "70.67 kW"},
    };
    for (const ResultCase& c : cases) {
        RecordingMessageService caseMessages;
        FormulaModel model(c.units, caseMessages);
        if (c.formula == Formula::Fan || c.formula == Formula::Pump)
            model.SetPressureUnit(c.formula, c.pressureUnit);
        model.SetSelac(c.calculation);
        Type(model, c.inputs);
        EXPECT_TRUE(model.Calculate(c.formula)) << c.expected;
        EXPECT_EQ(model.ResultText(c.formula), c.expected)
            << (c.units == E ? "English " : "metric ") << InfoOf(c.formula).heading;
        EXPECT_TRUE(caseMessages.messages().empty());
        EXPECT_EQ(caseMessages.beeps(), 0);
    }
}

TEST_F(FormulaModelTest, OpeningShowsAllThirteenResultsFromTheStartValues) {
    english.Open();
    metric.Open();
    for (const FormulaInfo& info : kFormulas) {
        EXPECT_FALSE(english.ResultText(info.formula).empty()) << info.resultName;
        EXPECT_EQ(english.ResultText(info.formula).find("Error!"), std::string::npos);
        EXPECT_FALSE(metric.ResultText(info.formula).empty()) << info.resultName;
        EXPECT_EQ(metric.ResultText(info.formula).find("Error!"), std::string::npos);
    }
    EXPECT_EQ(english.ResultText(Formula::SynchronousSpeed), "1,800.00 RPM");
    EXPECT_EQ(english.ResultText(Formula::MotorSlip), "2.78 %");
    EXPECT_EQ(english.ResultText(Formula::Fan), "1.59 HP"); // psf, the first unit
    EXPECT_EQ(english.ResultText(Formula::ThreePhaseAc), "184.58 A");
    EXPECT_EQ(metric.ResultText(Formula::SynchronousSpeed), "1,500.00 RPM");
    EXPECT_EQ(metric.ResultText(Formula::Fan), "85.85 kW"); // cm wg, the first unit
    EXPECT_EQ(english.InputText(SPEED1), "1,750.00");
    EXPECT_EQ(metric.InputText(SPEED1), "1,500.00");
    EXPECT_EQ(english.InputText(POLES), "4");
    EXPECT_EQ(metric.InputText(VOLT5), "400.00");
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(FormulaModelTest, CalculatingStoresTheTextsAndRewritesEveryInput) {
    // Digit-group separators are ignored; an empty or unreadable text counts as 0.
    Type(english, {{F1, "10,000"}, {FANPRESS, "2"}, {FANEFF1, ".65"}, {VOLTS, "abc"}});
    english.SetPressureUnit(Formula::Fan, 2);
    EXPECT_EQ(english.ResultText(Formula::Fan), "4.84 HP");
    EXPECT_DOUBLE_EQ(english.Value(F1), 10000);
    EXPECT_EQ(english.InputText(F1), "10,000.00");
    EXPECT_EQ(english.InputText(FANEFF1), "0.65");
    // Rewriting every input drops what was typed into another formula's edit.
    EXPECT_EQ(english.InputText(VOLTS), "24.00");
    EXPECT_DOUBLE_EQ(english.Value(VOLTS), 24);

    english.SetInputText(AMPS, "");
    EXPECT_FALSE(english.Calculate(Formula::Resistance));
    EXPECT_EQ(english.InputText(AMPS), "0.00");
}

TEST_F(FormulaModelTest, ResultsAndInputsUseTheProgramSeparators) {
    SetNumberSeparators(",", ".");
    FormulaModel model(FormulaUnits::English, messages);
    model.Open();
    EXPECT_EQ(model.ResultText(Formula::SynchronousSpeed), "1.800,00 RPM");
    EXPECT_EQ(model.InputText(SPEED1), "1.750,00");
    Type(model, {{TRQ1, "1.000,5"}, {SPEED1, "5252"}});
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
    const CorrectionCase cases[] = {
        {FANEFF1, "85", "1.00", true},  {FANEFF1, "0.05", "0.10", true},
        {FANEFF1, "", "0.10", true},    {FANEFF1, "0.5", "0.50", false},
        {FANEFF1, "1", "1.00", false},  {FANEFF1, "0.1", "0.10", false},
        {PUMPEFF1, "2", "1.00", true},  {PUMPEFF1, "0", "0.10", true},
        {PF5, "1.5", "1.00", true},     {PF5, "0.09", "0.10", true},
        {EFF5, "95", "1.00", true},     {EFF5, "0.92", "0.92", false},
        {SPEED2, "0", "1.00", true},    {SPEED2, "", "1.00", true},
        {SPEED2, "0.5", "0.50", false}, {SPEED1, "0", "0.00", false},
        {F1, "0", "0.00", false},       {GRAVITY1, "50", "50.00", false},
    };
    for (const CorrectionCase& c : cases) {
        RecordingMessageService caseMessages;
        FormulaModel model(FormulaUnits::English, caseMessages);
        model.SetInputText(c.input, c.typed);
        model.LeaveInput(c.input);
        EXPECT_EQ(model.InputText(c.input), c.shown) << InputInfo(c.input).name << " " << c.typed;
        EXPECT_EQ(caseMessages.beeps(), c.beeps ? 1 : 0)
            << InputInfo(c.input).name << " " << c.typed;
    }

    // The formula runs with the corrected value.
    Type(english, {{F1, "10000"}, {FANPRESS, "2"}, {FANEFF1, "85"}});
    english.SetPressureUnit(Formula::Fan, 2);
    english.LeaveInput(FANEFF1);
    EXPECT_EQ(english.ResultText(Formula::Fan), "3.15 HP"); // 20000 / 6356
    english.SetInputText(SPEED2, "0");
    english.LeaveInput(SPEED2);
    EXPECT_EQ(english.ResultText(Formula::TorqueFromPower), "525,200.00 ft-lbs");
}

struct PolesCase {
    const char* typed;
    const char* shown; // in the edit afterwards
    const char* speed; // at 60 Hz
};

TEST_F(FormulaModelTest, CorrectsThePoleCount) {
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
        Type(model, {{FREQ, "60"}, {POLES, c.typed}});
        EXPECT_TRUE(model.Calculate(Formula::SynchronousSpeed));
        EXPECT_EQ(model.InputText(POLES), c.shown) << c.typed;
        EXPECT_EQ(model.ResultText(Formula::SynchronousSpeed), c.speed) << c.typed;
    }
    EXPECT_EQ(messages.beeps(), 0);
}

TEST_F(FormulaModelTest, WarnsWhenTheFullLoadSpeedExceedsTheSynchronousSpeed) {
    english.Open();
    Type(english, {{SYNCSPEED, "1750"}, {FULLSPEED, "1800"}});
    EXPECT_FALSE(english.Calculate(Formula::MotorSlip));
    EXPECT_EQ(english.ResultText(Formula::MotorSlip), "Error!");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, TQlxMessageKind::Warning);
    EXPECT_EQ(messages.messages()[0].text, kSlipWarning);
    EXPECT_EQ(messages.messages()[0].buttons, TQlxMessageButtons::Ok);
    messages.clear();

    Type(english, {{SYNCSPEED, "1750"}, {FULLSPEED, "1750"}});
    EXPECT_TRUE(english.Calculate(Formula::MotorSlip));
    EXPECT_EQ(english.ResultText(Formula::MotorSlip), "0.00 %");

    // Zero over zero is a failure, but no warning.
    Type(english, {{SYNCSPEED, "0"}, {FULLSPEED, "0"}});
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
    const FailureCase cases[] = {
        // the fan and pump results keep their text (a Calculate without leaving the edit)
        {Formula::Fan, {{FANEFF1, "0"}}, fan.c_str()},
        {Formula::Fan, {{FANEFF1, "0"}, {F1, "0"}}, fan.c_str()},
        {Formula::Pump, {{PUMPEFF1, "0"}}, pump.c_str()},
        {Formula::RotatingObjects, {{TRQ1, "1e300"}, {SPEED1, "1e300"}}, "Error!"},
        {Formula::LinearMotion, {{TRQ2, "1e300"}, {VELO, "1e300"}}, "Error!"},
        {Formula::TorqueFromPower, {{SPEED2, "0"}}, "Error!"},
        {Formula::TorqueFromForce, {{FORCE1, "1e300"}, {RAD, "1e300"}}, "Error!"},
        {Formula::AccelerationTorque, {{FLT, "1e308"}, {BDT, "1e308"}}, "Error!"},
        {Formula::SynchronousSpeed, {{FREQ, "1e307"}}, "Error!"},
        {Formula::Resistance, {{VOLTS, "5"}, {AMPS, "0"}}, "Error!"},
        {Formula::Current, {{VOLTS2, "0"}, {RES1, "0"}}, "Error!"},
        {Formula::Voltage, {{AMPS2, "1e300"}, {RES2, "1e300"}}, "Error!"},
        {Formula::ThreePhaseAc, {{VOLT5, "0"}}, " Error!"},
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
    Type(english, {{F1, "2000"}, {FANPRESS, "3"}, {FANEFF1, "0.5"}});
    english.SetPressureUnit(Formula::Fan, 1);
    EXPECT_EQ(english.PressureUnit(Formula::Fan), 1);
    EXPECT_EQ(english.ResultText(Formula::Fan), "52.40 HP");
    EXPECT_EQ(english.PressureUnit(Formula::Pump), 0);

    english.SetPressureUnit(Formula::Pump, 2); // the English pump has two units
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
        EXPECT_TRUE(english.InputEnabled(VOLT5)) << name;
        EXPECT_EQ(english.InputEnabled(CURR5), c.current) << name;
        EXPECT_EQ(english.InputEnabled(HP5), c.power) << name;
        EXPECT_EQ(english.InputEnabled(PF5), c.powerFactor) << name;
        EXPECT_EQ(english.InputEnabled(EFF5), c.efficiency) << name;
        EXPECT_TRUE(english.InputEnabled(FANEFF1)) << name;
    }

    // The result changes only when the formula next runs.
    english.Open();
    english.SetSelac(AcCalculation::Amperes);
    english.Calculate(Formula::ThreePhaseAc);
    english.SetSelac(AcCalculation::Kw);
    EXPECT_EQ(english.ResultText(Formula::ThreePhaseAc), "184.58 A");
    english.Calculate(Formula::ThreePhaseAc);
    EXPECT_EQ(english.ResultText(Formula::ThreePhaseAc), "81.27 kW");
}

TEST_F(FormulaModelTest, EachResistanceKeepsItsOwnValue) {
    english.Open();
    Type(english, {{VOLTS2, "12"}, {RES1, "4"}});
    english.Calculate(Formula::Current);
    Type(english, {{AMPS2, "2"}, {RES2, "7.5"}});
    english.Calculate(Formula::Voltage);
    english.Calculate(Formula::Resistance);
    english.Calculate(Formula::Current);
    EXPECT_EQ(english.InputText(RES1), "4.00");
    EXPECT_EQ(english.InputText(RES2), "7.50");
    EXPECT_EQ(english.ResultText(Formula::Current), "3.00 Amp(s)");
    EXPECT_EQ(english.ResultText(Formula::Voltage), "15.00 Volt(s)");
}

TEST_F(FormulaModelTest, InputsAndChoicesSurviveReopening) {
    english.Open();
    Type(english, {{F1, "10000"}, {FANPRESS, "2"}, {FANEFF1, "0.65"}});
    english.SetPressureUnit(Formula::Fan, 2);
    english.SetSelac(AcCalculation::VoltAmperes);
    english.SetInputText(TRQ1, "77"); // typed, never left: not stored

    english.Open();
    EXPECT_EQ(english.InputText(F1), "10,000.00");
    EXPECT_EQ(english.InputText(TRQ1), "10.00");
    EXPECT_EQ(english.PressureUnit(Formula::Fan), 2);
    EXPECT_EQ(english.ResultText(Formula::Fan), "4.84 HP");
    EXPECT_EQ(english.Selac(), AcCalculation::VoltAmperes);
    EXPECT_EQ(english.ResultText(Formula::ThreePhaseAc), "119.51 kVA");
}

TEST_F(FormulaModelTest, TellsItsWindowAboutEveryChange) {
    QSignalSpy changes(&english, &FormulaModel::changed);
    english.Calculate(Formula::Fan);
    EXPECT_EQ(changes.count(), 1);
    english.SetSelac(AcCalculation::Kw);
    EXPECT_EQ(changes.count(), 2);
    english.SetInputText(F1, "5"); // the edit shows it already
    EXPECT_EQ(changes.count(), 2);
    english.SetInputText(FANEFF1, "5");
    english.LeaveInput(FANEFF1);
    EXPECT_GE(changes.count(), 3);
    EXPECT_EQ(english.InputText(FANEFF1), "1.00");
}

} // namespace
