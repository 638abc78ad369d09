/*
 * Runs one formula through the same FormulaModel that backs the formula windows and prints the
 * result text the window would show. RunFormulaCommand answers --help first. Otherwise
 * ParseRequest turns the arguments into a FormulaRequest: formula, units, parsed inputs and an
 * optional pressure unit and calculation. ApplyChoices then sets those choices on a model built
 * for the request's units and rejects inputs the chosen calculation disables. The inputs are then
 * set as localized text, corrected and calculated, in that order, with each correction noted on
 * standard error.
 */
#include "cli/FormulaCommand.h"

#include "cli/StderrMessageService.h"
#include "engine/QlxShared.h"
#include "formulas/FormulaModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>
#include <optional>
#include <string_view>

namespace {

struct FormulaName {
    Formula formula;
    const char* name;
};

// NameOf indexes this table by the Formula value, so the entries must follow the enum's order. The
// same order sets the order of the help and of the name list in errors.
constexpr FormulaName kFormulaNames[] = {
    {Formula::Fan, "fan"},
    {Formula::Pump, "pump"},
    {Formula::RotatingObjects, "rotating"},
    {Formula::LinearMotion, "linear"},
    {Formula::TorqueFromPower, "torque-from-power"},
    {Formula::TorqueFromForce, "torque-from-force"},
    {Formula::AccelerationTorque, "acceleration-torque"},
    {Formula::SynchronousSpeed, "synchronous-speed"},
    {Formula::MotorSlip, "slip"},
    {Formula::Resistance, "resistance"},
    {Formula::Current, "current"},
    {Formula::Voltage, "voltage"},
    {Formula::ThreePhaseAc, "three-phase"},
};

// One option text can serve several formulas, such as "flow" for fan and pump, so options are only
// looked up among the inputs of one formula.
struct InputOption {
    FormulaInput input;
    const char* option; // without "--"; unique among the options of its formula
};

// Entry i must hold FormulaInput i, because OptionOf indexes by the enum value;
// OptionsFollowTheInputs enforces this at compile time.
constexpr InputOption kInputOptions[] = {
    {FormulaInput::FanEfficiency, "efficiency"},
    {FormulaInput::FanFlow, "flow"},
    {FormulaInput::FanPressure, "pressure"},
    {FormulaInput::PumpEfficiency, "efficiency"},
    {FormulaInput::PumpFlow, "flow"},
    {FormulaInput::PumpPressure, "pressure"},
    {FormulaInput::SpecificGravity, "specific-gravity"},
    {FormulaInput::RotatingTorque, "torque"},
    {FormulaInput::RotatingSpeed, "speed"},
    {FormulaInput::LinearForce, "force"},
    {FormulaInput::LinearVelocity, "velocity"},
    {FormulaInput::TorquePower, "power"},
    {FormulaInput::TorqueSpeed, "speed"},
    {FormulaInput::TorqueForce, "force"},
    {FormulaInput::TorqueRadius, "radius"},
    {FormulaInput::FullLoadTorque, "full-load-torque"},
    {FormulaInput::BreakdownTorque, "breakdown-torque"},
    {FormulaInput::LockedRotorTorque, "locked-rotor-torque"},
    {FormulaInput::Frequency, "frequency"},
    {FormulaInput::MotorPoles, "poles"},
    {FormulaInput::SynchronousSpeed, "synchronous-speed"},
    {FormulaInput::FullLoadSpeed, "full-load-speed"},
    {FormulaInput::ResistanceVoltage, "voltage"},
    {FormulaInput::ResistanceCurrent, "current"},
    {FormulaInput::CurrentVoltage, "voltage"},
    {FormulaInput::CurrentResistance, "resistance"},
    {FormulaInput::VoltageCurrent, "current"},
    {FormulaInput::VoltageResistance, "resistance"},
    {FormulaInput::AcVoltage, "voltage"},
    {FormulaInput::AcCurrent, "current"},
    {FormulaInput::AcPower, "power"},
    {FormulaInput::AcPowerFactor, "power-factor"},
    {FormulaInput::AcEfficiency, "efficiency"},
};

// True only when every entry sits at the index of its own input and the table has exactly
// kFormulaInputCount entries.
constexpr bool OptionsFollowTheInputs() {
    for (int i = 0; i < kFormulaInputCount; ++i)
        if (static_cast<int>(kInputOptions[i].input) != i)
            return false;
    return std::size(kInputOptions) == kFormulaInputCount;
}
// Adding a FormulaInput without its entry here, or placing entries out of order, stops the build.
static_assert(OptionsFollowTheInputs());

constexpr std::string_view kMetricOption = "metric";
constexpr std::string_view kPressureUnitOption = "pressure-unit";
constexpr std::string_view kCalculationOption = "calculation";

const char* OptionOf(FormulaInput input) {
    return kInputOptions[static_cast<int>(input)].option;
}

const char* NameOf(Formula formula) {
    return kFormulaNames[static_cast<int>(formula)].name;
}

// Only the English list is checked, so a formula gets --pressure-unit exactly when it has English
// pressure units.
bool HasPressureUnits(Formula formula) {
    return !PressureUnitsOf(formula, FormulaUnits::English).empty();
}

// --- Help ----------------------------------------------------------------------

// "CFM / m^3/min", or one text where both windows show the same.
std::string BothUnits(const char* english, const char* metric) {
    // Compares contents, not pointers: "V" and "V" give "V", while "HP" and "kW" give "HP / kW".
    return std::string_view(english) == metric ? english : std::string(english) + " / " + metric;
}

// to_chars without a format gives the shortest text that reads back to the same double, always
// with ".": 1750.0 gives "1750" and 0.65 gives "0.65".
std::string ShortestText(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Takes any range whose entries have a name member, giving text such as "\"a\", \"b\"".
std::string QuotedList(const auto& names) {
    std::string text;
    for (const auto& entry : names)
        AppendWithSeparator(text, '"' + std::string(entry.name) + '"', ", ");
    return text;
}

// Pads the option so the text starts at column 32 after the indent. An option of 20 characters
// gets 12 spaces, and one of 31 or more characters still gets a single space, because min caps the
// subtraction at kColumn - 1.
void PrintOption(const std::string& option, const std::string& text) {
    constexpr std::size_t kColumn = 32;
    std::cout << "      " << option
              << std::string(kColumn - std::min(kColumn - 1, option.size()), ' ') << text << '\n';
}

void PrintFormulaOptions(Formula formula) {
    for (const FormulaInputInfo& input : InputsOf(formula)) {
        // Drops the caption's last character, the colon, so the caption must not be empty.
        std::string text(input.caption, std::string_view(input.caption).size() - 1); // no colon
        // Inputs whose English unit is empty, such as counts, get no "in" part.
        if (*input.unit.english != '\0')
            text += " in " + BothUnits(input.unit.english, input.unit.metric);
        text += ", start value " + BothUnits(ShortestText(input.englishStart).c_str(),
                                             ShortestText(input.metricStart).c_str());
        PrintOption(std::string("--") + OptionOf(input.input) + " VALUE", text);
    }
    if (HasPressureUnits(formula))
        PrintOption(std::string("--") + std::string(kPressureUnitOption) + " UNIT",
                    QuotedList(PressureUnitsOf(formula, FormulaUnits::English)) + " / " +
                        QuotedList(PressureUnitsOf(formula, FormulaUnits::Metric)) +
                        "; start value: the first");
    if (formula == Formula::ThreePhaseAc)
        PrintOption(std::string("--") + std::string(kCalculationOption) + " NAME",
                    QuotedList(kAcCalculations) + "; start value: \"Amperes\"");
}

// A three-phase result's unit depends on the chosen calculation, so every calculation is listed
// with its unit; an empty unit shows as "no unit".
std::string ResultUnits(Formula formula) {
    if (formula != Formula::ThreePhaseAc)
        return BothUnits(InfoOf(formula).unit.english, InfoOf(formula).unit.metric);
    std::string units;
    for (const AcCalculationInfo& calculation : kAcCalculations)
        AppendWithSeparator(units,
                            std::string(calculation.name) + ": " +
                                (*calculation.unit != '\0' ? calculation.unit : "no unit"),
                            ", ");
    return "by --calculation (" + units + ")";
}

void PrintHelp() {
    std::cout << R"(Usage: solvane-cli formula NAME [--metric] [--OPTION VALUE ...]

Prints the result of one formula of the formula windows exactly as the window
shows it: two decimals, digit grouping and the unit, with the decimal and
group separators of your locale. --metric takes the metric window. Inputs not
given keep their start values. VALUE is a plain number with "." as the decimal
point, such as 1750 or 0.65.

Inputs are corrected as leaving their edit in the window corrects them, with a
note on standard error: efficiencies and power factors below 0.1 become 0.1
and above 1 become 1, a torque speed at or below 0 becomes 1, an odd pole
count becomes the next even one (98 at most), and 1 pole or fewer become 2.

Exit status: 0 with a result; 1 when the formula has no result for the inputs
(a division by zero, a number too large, or a full-load speed above the
synchronous speed): the window's "Error!" is printed where the window shows it,
and the reason goes to standard error; 2 when the command line is wrong.

Example:
  solvane-cli formula fan --flow 10000 --pressure 2 --pressure-unit "in wg" --efficiency 0.65
prints
  4.84 HP

Formulas and their options (English / metric, where they differ):
)";
    for (const FormulaName& name : kFormulaNames) {
        std::cout << "\n  " << name.name << ": " << InfoOf(name.formula).heading << ", result in "
                  << ResultUnits(name.formula) << '\n';
        PrintFormulaOptions(name.formula);
    }
}

// --- The request ---------------------------------------------------------------

struct GivenInput {
    // The text is kept as typed so it can reach the model in localized form and appear in notes.
    // The value is what the correction check compares against.
    FormulaInput input;
    std::string text; // as given, with "."
    double value;
};

// Fan and English are only defaults until ParseRequest fills them in. An empty optional leaves the
// model's start choice in place.
struct FormulaRequest {
    Formula formula = Formula::Fan;
    FormulaUnits units = FormulaUnits::English;
    std::vector<GivenInput> inputs;
    std::optional<std::string> pressureUnit;
    std::optional<std::string> calculation;
};

// Needs at least one digit and at most one point: "1750", ".5" and "5." pass, while "-1", "1e3",
// "" and "." fail, so a negative value cannot be given.
bool IsPlainNumber(std::string_view text) {
    int digits = 0, points = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

std::string FormulaNames() {
    std::string names;
    for (const FormulaName& name : kFormulaNames)
        AppendWithSeparator(names, name.name, ", ");
    return names;
}

std::string OptionsOf(Formula formula) {
    std::string options;
    for (const FormulaInputInfo& input : InputsOf(formula))
        AppendWithSeparator(options, std::string("--") + OptionOf(input.input), ", ");
    if (HasPressureUnits(formula))
        AppendWithSeparator(options, "--" + std::string(kPressureUnitOption), ", ");
    if (formula == Formula::ThreePhaseAc)
        AppendWithSeparator(options, "--" + std::string(kCalculationOption), ", ");
    AppendWithSeparator(options, "--" + std::string(kMetricOption), ", ");
    return options;
}

// Searching only this formula's inputs lets "speed" mean RotatingSpeed for rotating and
// TorqueSpeed for torque-from-power.
std::optional<FormulaInput> InputOfOption(Formula formula, std::string_view option) {
    for (const FormulaInputInfo& input : InputsOf(formula))
        if (option == OptionOf(input.input))
            return input.input;
    return std::nullopt;
}

// Reads the command line into `request`; returns what is wrong with it, or ""
// when nothing is.
std::string ParseRequest(const CliArguments& arguments, FormulaRequest& request) {
    if (arguments.empty())
        return "the formula's name is missing; the formulas are " + FormulaNames();
    // The first argument must match a name exactly, case included.
    const auto name = std::find_if(std::begin(kFormulaNames), std::end(kFormulaNames),
                                   [&](const FormulaName& n) { return arguments[0] == n.name; });
    if (name == std::end(kFormulaNames))
        return "unknown formula \"" + arguments[0] + "\"; the formulas are " + FormulaNames();
    request.formula = name->formula;

    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--"))
            return "unexpected argument \"" + argument + "\"";
        std::string option = argument.substr(2);
        // --metric takes no value and may repeat. "--metric=x" falls through, splits to option
        // "metric" and fails as an unknown option.
        if (option == kMetricOption) {
            request.units = FormulaUnits::Metric;
            continue;
        }
        std::string value;
        // Accepts both "--flow=10000" and "--flow 10000". In the second form the next argument is
        // taken as the value even if it starts with "--".
        if (const std::size_t equals = option.find('='); equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.resize(equals);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return "--" + option + " needs a value";
        }

        // These two options are recognized only for formulas that have them; for any other formula
        // they end in the "no option" error.
        const bool isPressureUnit =
            option == kPressureUnitOption && HasPressureUnits(name->formula);
        const bool isCalculation =
            option == kCalculationOption && name->formula == Formula::ThreePhaseAc;
        const std::optional<FormulaInput> input = InputOfOption(name->formula, option);
        if (!isPressureUnit && !isCalculation && !input)
            return "the " + std::string(name->name) + " formula has no option --" + option +
                   "; its options are " + OptionsOf(name->formula);

        // For a pressure unit or calculation, input is empty, and an empty optional never equals a
        // given input, so each kind is checked only against its own earlier use.
        const bool givenBefore =
            (isPressureUnit && request.pressureUnit) || (isCalculation && request.calculation) ||
            std::any_of(request.inputs.begin(), request.inputs.end(),
                        [&](const GivenInput& given) { return input == given.input; });
        if (givenBefore)
            return "--" + option + " is given twice";

        if (isPressureUnit) {
            request.pressureUnit = value;
        } else if (isCalculation) {
            request.calculation = value;
        } else {
            if (!IsPlainNumber(value))
                return "--" + option + " \"" + value +
                       "\" is no plain number; write digits with \".\" as the decimal point, "
                       "such as 1750 or 0.65";
            // Any non-finite result is reported as too large.
            const double number = ParseNumber(value, true, std::numeric_limits<double>::infinity());
            if (!std::isfinite(number))
                return "--" + option + " " + value + " is too large";
            request.inputs.push_back({*input, value, number});
        }
    }
    return "";
}

// Chooses the pressure unit and the calculation that the request names.
std::string ApplyChoices(const FormulaRequest& request, FormulaModel& model) {
    if (request.pressureUnit) {
        const auto units = PressureUnitsOf(request.formula, request.units);
        const auto unit = std::find_if(units.begin(), units.end(), [&](const PressureUnitInfo& u) {
            return *request.pressureUnit == u.name;
        });
        if (unit == units.end())
            return "--" + std::string(kPressureUnitOption) + " \"" + *request.pressureUnit +
                   "\" is no pressure unit of the " +
                   (request.units == FormulaUnits::English ? "English" : "metric") + " " +
                   NameOf(request.formula) + " formula; choose " + QuotedList(units);
        model.SetPressureUnit(request.formula, static_cast<int>(unit - units.begin()));
    }
    if (request.calculation) {
        const auto calculation = std::find_if(
            std::begin(kAcCalculations), std::end(kAcCalculations),
            [&](const AcCalculationInfo& c) { return *request.calculation == c.name; });
        if (calculation == std::end(kAcCalculations))
            return "--" + std::string(kCalculationOption) + " \"" + *request.calculation +
                   "\" is unknown; choose " + QuotedList(kAcCalculations);
        // The model's enabled inputs depend on this choice, so the check below must follow it.
        model.SetSelac(calculation->calculation);
    }
    // The window disables the inputs that the chosen calculation does not use.
    for (const GivenInput& given : request.inputs)
        if (!model.InputEnabled(given.input))
            return "--" + std::string(OptionOf(given.input)) +
                   " is not used by the calculation \"" + InfoOf(model.Selac()).name + "\"";
    return "";
}

// The given plain number as the user would type it into the window's edit.
std::string LocalNumberText(const std::string& plain) {
    std::string text;
    for (char c : plain)
        text += c == '.' ? DecimalSeparator() : std::string(1, c);
    return text;
}

// Used for every command-line error, and returns the usage exit status that the help gives as 2.
int UsageError(const std::string& error) {
    std::cerr << "solvane-cli: error: formula: " << error
              << "\n`solvane-cli formula --help` lists the formulas and their options\n";
    return kExitUsage;
}

} // namespace

int RunFormulaCommand(const CliArguments& arguments) {
    // --help or -h anywhere, even where an option's value would go, prints the help and succeeds
    // before any parsing.
    if (std::any_of(arguments.begin(), arguments.end(),
                    [](const std::string& a) { return a == "--help" || a == "-h"; })) {
        PrintHelp();
        return kExitSuccess;
    }
    FormulaRequest request;
    if (const std::string error = ParseRequest(arguments, request); !error.empty())
        return UsageError(error);

    StderrMessageService messages;
    // The model is built with the request's units before ApplyChoices, because the pressure unit
    // index refers to the list for those units.
    FormulaModel model(request.units, messages);
    if (const std::string error = ApplyChoices(request, model); !error.empty())
        return UsageError(error);

    // As if the user typed each value and left its edit, then pressed Calculate.
    for (const GivenInput& given : request.inputs)
        model.SetInputText(given.input, LocalNumberText(given.text));
    // Every text is set before any correction runs; corrections then run in the order the options
    // were given.
    for (const GivenInput& given : request.inputs)
        model.CorrectInput(given.input);
    const bool success = model.Calculate(request.formula);
    // Exact comparison, so a note appears only when correction changed the number itself, as with
    // poles 3 becoming 4.
    for (const GivenInput& given : request.inputs)
        if (model.Value(given.input) != given.value)
            std::cerr << "solvane-cli: note: --" << OptionOf(given.input) << " " << given.text
                      << " was corrected to " << model.InputText(given.input)
                      << ", as the window corrects it\n";

    const std::string& result = model.ResultText(request.formula);
    // On failure the result is printed only when the formula's failure text is not Unchanged.
    // Otherwise the window would keep its earlier result, so nothing goes to standard output.
    if (success || InfoOf(request.formula).failure != FailureText::Unchanged)
        std::cout << result << '\n';
    if (success)
        return kExitSuccess;
    std::cerr << "solvane-cli: error: the " << NameOf(request.formula)
              << " formula has no result for these inputs\n";
    return kExitNoResult;
}
