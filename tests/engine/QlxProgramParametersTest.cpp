/*
 * Tests the parameter table, default motor efficiencies, efficiency method names and the filling
 * of a project's efficiency table. FakeBinder hands out FakeEdit controls on demand and logs every
 * name it is asked for, and it can be told to treat one name as missing or as a control that is
 * not an edit. FakeReporter collects fatal error texts. The fixture sets "." and "," as separators
 * before any test formats a value, so every expected text assumes them. Parameters only have
 * controls after RegisterEditorParameters() has run; before that, reads return the caller's
 * fallback and the binder is never asked.
 */
#include "engine/QlxProgramParameters.h"

#include "engine/QlxEfficiencyTable.h"
#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxMotorEfficiency.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Counts Lock calls, so a test can check how many locks actually reached the control.
struct FakeEdit : QlxParameterControl {
    std::string text;
    bool readOnly = false;
    int locks = 0;
    std::string Text() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
    bool IsReadOnly() const override { return readOnly; }
    void Lock() override {
        readOnly = true;
        ++locks;
    }
};

// Every control exists and is an edit, unless named in `missing` or `notEdits`.
struct FakeBinder : QlxParameterBinder {
    // Keyed by window and name, so the same name in two windows gives two different edits. The map
    // owns each edit, so a pointer handed out by FindControl stays valid as long as the binder
    // lives.
    std::map<std::pair<TQlxParameterWindow, std::string>, std::unique_ptr<FakeEdit>> edits;
    std::vector<std::string> asked;
    std::string missing;
    std::string notEdit;

    // The name is logged before any check, so a failed lookup is still the last entry in asked.
    // The missing name gives an empty result, and the notEdit name gives "found" with no edit. Any
    // other name creates its edit on the first request and returns that same edit afterwards.
    QlxFoundControl FindControl(TQlxParameterWindow window, const std::string& name) override {
        asked.push_back(name);
        if (name == missing)
            return {};
        if (name == notEdit)
            return {true, nullptr};
        auto& edit = edits[{window, name}];
        if (!edit)
            edit = std::make_unique<FakeEdit>();
        return {true, edit.get()};
    }
    // Uses at(), so asking for an edit that registration never requested throws and fails the test
    // instead of quietly creating one.
    FakeEdit* Edit(TQlxParameterWindow window, const std::string& name) {
        return edits.at({window, name}).get();
    }
};

// Keeps messages in arrival order, so tests can compare the exact sequence.
struct FakeReporter : QlxErrorReporter {
    std::vector<std::string> errors;
    void ReportFatalError(const std::string& text) override { errors.push_back(text); }
};

class QlxProgramParametersTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetNumberSeparators(".", ",");
        parameters.SetControlBinder(&binder);
        parameters.SetErrorReporter(&reporter);
    }

    // Declared before parameters, so the binder and reporter are built before it and destroyed
    // after it, and the pointers given in SetUp stay valid for its whole life.
    FakeBinder binder;
    FakeReporter reporter;
    QlxProgramParameters parameters;
};

constexpr auto EditorWindow = TQlxParameterWindow::SystemEditor;
constexpr auto SetupWindow = TQlxParameterWindow::ProgramSetup;

// Each step fixes both the decimals and the default text. For example, parameter 12 has 0 decimals
// and a default of 3000, which is shown with the group separator as "3,000", while parameter 4
// shows its default with 3 decimals as "0.100".
TEST_F(QlxProgramParametersTest, DecimalsAndDefaultTextFollowTheStep) {
    const struct {
        int n;
        int decimals;
        const char* text;
    } cases[] = {{4, 3, "0.100"},  {43, 4, "0.7683"}, {10, 1, "91.2"},
                 {12, 0, "3,000"}, {6, 2, "0.00"},    {37, 0, "8,760"}};
    for (const auto& c : cases) {
        EXPECT_EQ(parameters.PrmDecimals(c.n), c.decimals) << c.n;
        EXPECT_EQ(parameters.PrmDefaultText(c.n), c.text) << c.n;
    }
    EXPECT_DOUBLE_EQ(parameters.PrmDefaultValue(12), 3000);
    EXPECT_FLOAT_EQ(parameters.PrmValue(45), 0.4098f);
    EXPECT_EQ(parameters.Record(4)->Title, "Cost per kWh");
    EXPECT_EQ(parameters.Record(95)->Title, "Rewind Cost");
    EXPECT_EQ(parameters.Record(97)->Num, 97);
    // Numbers outside the table give no record and a value of zero rather than failing.
    EXPECT_EQ(parameters.Record(0), nullptr);
    EXPECT_EQ(parameters.PrmValue(99), 0);
    // The static head: 0 to 95 % with one decimal, none by default.
    EXPECT_EQ(parameters.PrmDecimals(PrmStaticHead), 1);
    EXPECT_EQ(parameters.PrmDefaultText(PrmStaticHead), "0.0");
    EXPECT_EQ(parameters.PrmMaximum(PrmStaticHead), 95);
}

TEST_F(QlxProgramParametersTest, RegistrationBindsEveryParameterToItsControl) {
    ASSERT_TRUE(parameters.RegisterEditorParameters());
    EXPECT_TRUE(reporter.errors.empty());
    // There is exactly one lookup per parameter. The first twelve follow parameter order, yet
    // position 7 asks for A113 and position 11 asks for the setup window's VfdE100, so a name does
    // not always follow its number.
    ASSERT_EQ(binder.asked.size(), 98u);
    EXPECT_EQ(std::vector<std::string>(binder.asked.begin(), binder.asked.begin() + 12),
              (std::vector<std::string>{"A101", "A102", "A103", "A104", "A105", "A106", "A113",
                                        "A108", "A109", "A110", "VfdE100", "A112"}));
    const struct {
        int n;
        TQlxParameterWindow window;
        const char* name;
    } cases[] = {
        {4, EditorWindow, "A104"},  {11, SetupWindow, "VfdE100"}, {16, EditorWindow, "A116"},
        {35, EditorWindow, "A135"}, {38, SetupWindow, "CfpLbs"},  {41, SetupWindow, "CfpLbs3"},
        {42, SetupWindow, "DE100"}, {43, SetupWindow, "DE90"},    {55, SetupWindow, "IvE70"},
        {71, SetupWindow, "VaE10"}, {81, SetupWindow, "C1E10"},   {82, SetupWindow, "C2E100"},
        {97, EditorWindow, "A197"}, {98, EditorWindow, "A198"}};
    // Compares pointers: each parameter must hold the very edit the binder created for that window
    // and name.
    for (const auto& c : cases)
        EXPECT_EQ(parameters.Control(c.n), binder.Edit(c.window, c.name)) << c.n;
    // A curve point keeps its own default and takes the range of the first point.
    EXPECT_FLOAT_EQ(parameters.PrmValue(45), 0.4098f);
    EXPECT_EQ(parameters.PrmMaximum(45), 1);
    EXPECT_EQ(parameters.PrmMinimum(8), 0); // 0.2 truncated
}

// Each case builds its own binder, reporter and parameters so that nothing from an earlier
// registration carries over. The first fault stops registration, so exactly one message is
// reported and the faulty name is the last one asked; a missing IvE40, for example, is reported
// with Num = 58.
TEST_F(QlxProgramParametersTest, RegistrationFaultsAreReportedAndStopIt) {
    const struct {
        const char* missing;
        const char* notEdit;
        const char* message;
    } cases[] = {
        {"A113", "", "Default.New_Prm(): FindComponent() Failed; Num = 13"},
        {"", "A104", "Default.New_Prm(): cmpEdit Type Cast Failed; Num = 4"},
        {"IvE40", "", "Default.New_Prm(): FindComponent() Failed; Num = 58"},
    };
    for (const auto& c : cases) {
        FakeBinder faulty;
        faulty.missing = c.missing;
        faulty.notEdit = c.notEdit;
        FakeReporter errors;
        QlxProgramParameters fresh;
        fresh.SetControlBinder(&faulty);
        fresh.SetErrorReporter(&errors);
        EXPECT_FALSE(fresh.RegisterEditorParameters()) << c.message;
        EXPECT_EQ(errors.errors, std::vector<std::string>{c.message});
        // Picks whichever of the case's two names is non-empty.
        EXPECT_EQ(faulty.asked.back(), c.missing[0] ? c.missing : c.notEdit);
    }
}

// The calls run in order while the array is built, so reporter.errors lines up index by index with
// cases.
TEST_F(QlxProgramParametersTest, InvalidRegistrationArgumentsAreReported) {
    const struct {
        bool ok;
        const char* message;
    } cases[] = {
        {parameters.New_Prm(5, EditorWindow, "", 1000, 10, 10, 10),
         "Default.NewPrm(): Invalid Parameter; Num = 5"},
        {parameters.New_Prm(5, EditorWindow, "", 1000, 10, 1, 0.5f),
         "Default.NewPrm(): Invalid Parameter; Num = 5"},
        {parameters.New_Prm(5, EditorWindow, "", 1000, 10, 0, 11),
         "Default.NewPrm(): Invalid Parameter; Num = 5"},
        {parameters.New_Prm(5, EditorWindow, "", 0.5f, 10, 0, 1),
         "Default.NewPrm(): Invalid Parameter; Num = 5"},
        {parameters.New_Prm(99, EditorWindow, "", 1, 10, 0, 1),
         "Default.NewPrm(): Invalid Parameter; Num = 99"},
        {parameters.New_Prm_Efficiency(TVarg5EfficiencyType::vetOutletDamper, "", 100, -10),
         "Default.New_Prm_Efficiency(): Invalid Parameter"},
        {parameters.New_Prm_Efficiency(TVarg5EfficiencyType::vetOutletDamper, "DE%d", -1, -10),
         "Default.New_Prm_Efficiency(): Invalid Parameter"},
        {parameters.New_Prm_Efficiency(TVarg5EfficiencyType::vetOutletDamper, "DE%d", 100, 0),
         "Default.New_Prm_Efficiency(): Invalid Parameter"},
        {parameters.New_Prm_Efficiency(TVarg5EfficiencyType::vetNone, "N%d", 100, -10),
         "Default.New_Prm_Efficiency(): Invalid EfficiencyType"},
        {parameters.New_Prm_Efficiency(TVarg5EfficiencyType::vetVariableSpeedDrive, "V%d", 100,
                                       -10),
         "Default.New_Prm_Efficiency(): Invalid EfficiencyType"},
        {parameters.New_Prm_Flow(0, 16), "Default.New_Prm_Flow(): Invalid Parameter"},
        {parameters.New_Prm_Flow(4, 26), "Default.New_Prm_Flow(): Invalid Parameter"},
        {parameters.New_Prm_Flow(2, 17), "Default.New_Prm_Flow(): Invalid FirstIndex"},
    };
    // Checking the count first makes sure every refused call left exactly one message before the
    // texts are matched by index.
    ASSERT_EQ(reporter.errors.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(cases[i].ok) << cases[i].message;
        EXPECT_EQ(reporter.errors[i], cases[i].message);
    }
    EXPECT_FLOAT_EQ(parameters.PrmValue(5), 0.1f); // refused: the old record stays
    reporter.errors.clear();
    // An empty message is reported as "Unknown Error".
    ReportFatalError(&reporter, "");
    EXPECT_EQ(reporter.errors, std::vector<std::string>{"Unknown Error"});
}

TEST_F(QlxProgramParametersTest, BoundControlShowsAndReadsValues) {
    ASSERT_TRUE(parameters.RegisterEditorParameters());
    FakeEdit* drivePrice = binder.Edit(EditorWindow, "A112");
    // With true, the value is stored and also written to the control as "12,345". With false, the
    // next call only stores 500 and leaves the text unchanged until PrmShowValue.
    parameters.PrmSetValue(12, 12345, true);
    EXPECT_EQ(drivePrice->text, "12,345");
    parameters.PrmSetValue(12, 500, false);
    EXPECT_EQ(drivePrice->text, "12,345");
    EXPECT_FLOAT_EQ(parameters.PrmValue(12), 500);
    parameters.PrmShowValue(12);
    EXPECT_EQ(drivePrice->text, "500");
    parameters.PrmShowDefault(12);
    EXPECT_EQ(drivePrice->text, "3,000");

    // The text parses with its group separator to 1234.5 as a double or a single. It is not a
    // whole number, so the integer read gives the fallback, while "2,000" reads as 2000.
    drivePrice->text = "1,234.5";
    EXPECT_DOUBLE_EQ(parameters.PrmControlDouble(12, -1), 1234.5);
    EXPECT_FLOAT_EQ(parameters.PrmControlSingle(12, -1), 1234.5f);
    EXPECT_EQ(parameters.PrmControlInteger(12, -1), -1); // not a whole number
    EXPECT_EQ(parameters.PrmControlText(12, "none"), "1,234.5");
    drivePrice->text = "2,000";
    EXPECT_EQ(parameters.PrmControlInteger(12, -1), 2000);

    // A preset writes a fixed value into the control: preset 1 of parameter 26 shows 100 and
    // preset 3 of parameter 20 shows 24. Preset 4 of parameter 20 and preset 1 of parameter 12
    // leave both texts as they were.
    parameters.PrmShowPreset(26, 1);
    EXPECT_EQ(binder.Edit(EditorWindow, "A126")->text, "100");
    parameters.PrmShowPreset(20, 3);
    EXPECT_EQ(binder.Edit(EditorWindow, "A120")->text, "24");
    parameters.PrmShowPreset(20, 4);
    parameters.PrmShowPreset(12, 1);
    EXPECT_EQ(binder.Edit(EditorWindow, "A120")->text, "24");
    EXPECT_EQ(drivePrice->text, "2,000");

    // Locking twice results in only one Lock call on the edit.
    parameters.PrmLock(12);
    parameters.PrmLock(12);
    EXPECT_EQ(drivePrice->locks, 1);

    // PrmValueRounded rounds half up here: 51.6 gives 52.
    parameters.PrmSetValue(3, 51.6f, false);
    EXPECT_EQ(parameters.PrmValueRounded(3), 52);
}

// Without registration there is no control, so every read returns its fallback and show and lock
// do nothing. Registering with TQlxParameterWindow::None succeeds without asking the binder.
TEST_F(QlxProgramParametersTest, WithoutAControlTheFallbackIsUsed) {
    EXPECT_EQ(parameters.Control(12), nullptr);
    EXPECT_EQ(parameters.PrmControlInteger(12, 7), 7);
    EXPECT_DOUBLE_EQ(parameters.PrmControlDouble(12, 7.5), 7.5);
    EXPECT_EQ(parameters.PrmControlText(12, "none"), "none");
    parameters.PrmShowValue(12);
    parameters.PrmLock(12);
    EXPECT_TRUE(parameters.New_Prm(12, TQlxParameterWindow::None, "A112", 1, 10, 0, 5));
    EXPECT_TRUE(binder.asked.empty());
}

// Efficiency depends on motor type and horsepower. For type 0, 20 hp gives 91.2 while 19.9 gives
// 90.6. From 200 hp up, including 1e6, it stays at 95.1.
TEST(QlxMotorEfficiency, DefaultByTypeAndPower) {
    const struct {
        int type;
        double hp;
        double expected;
    } cases[] = {{0, 0.5, 79.6}, {0, 20, 91.2},  {0, 19.9, 90.6}, {0, 200, 95.1},
                 {0, 1e6, 95.1}, {1, 250, 96.0}, {1, 0.5, 82.5},  {7, 20, 92.6}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DefaultMotorEfficiency(c.type, c.hp), c.expected) << c.type << " " << c.hp;
}

// The text depends on the application number: the outlet damper has no name for application 0, and
// the second custom curve takes the second name given.
TEST(QlxEfficiencyMethods, NamesPerApplication) {
    using enum TVarg5EfficiencyType;
    EXPECT_EQ(EfficiencyTypeName(vetInletVane, 1), "Inlet Vane");
    EXPECT_EQ(EfficiencyTypeName(vetNone, 3), "None (Across-the-Line)");
    EXPECT_EQ(EfficiencyTypeName(vetVariableSpeedDrive, 2), "Variable Frequency Drive");
    EXPECT_EQ(EfficiencyTypeName(vetCustom1, 1), "Custom 1");
    EXPECT_EQ(EfficiencyTypeName(vetCustom2, 2, "Mine", "Scroll"), "Scroll");
    EXPECT_EQ(EfficiencyTypeName(vetOutletDamper, 0), "");
    EXPECT_EQ(FindEfficiencyMethod(vetNone), nullptr);
    EXPECT_EQ(FindEfficiencyMethod(vetThrottlingValve)->RegistryKeyBase, "VAE");
}

// A parameter set with no binder fills the project from its defaults. Column 1 holds 97 at every
// point for all three applications, and columns outside an application's set read as 0.
TEST(QlxEfficiencyTable, DefaultCurvesFillTheProjectTable) {
    QlxProgramParameters parameters;
    TQlxEnergyProjectAnalysis project;
    FillEfficiencyTable(project, parameters);
    for (int a = 1; a <= 3; ++a)
        for (int p = 1; p <= 10; ++p)
            EXPECT_FLOAT_EQ(static_cast<float>(project.GetEfficiency(a, 1, p)), 97) << a;
    EXPECT_FLOAT_EQ(static_cast<float>(project.GetEfficiency(1, 4, 6)), 0.1767f); // damper
    EXPECT_FLOAT_EQ(static_cast<float>(project.GetEfficiency(1, 3, 2)), 0.81f);   // inlet vane
    EXPECT_FLOAT_EQ(static_cast<float>(project.GetEfficiency(2, 3, 3)), 0.5725f); // valve
    EXPECT_EQ(project.GetEfficiency(2, 4, 3), 0); // pumps have no fourth column
    EXPECT_DOUBLE_EQ(project.GetEfficiency(2, 5, 3), 1.0);
    EXPECT_DOUBLE_EQ(project.GetEfficiency(1, 6, 3), 1.0);
    EXPECT_EQ(project.GetEfficiency(3, 5, 3), 0); // no custom curves for cooling towers
    EXPECT_DOUBLE_EQ(project.GetEfficiency(3, 7, 3), 1.0);

    // Only the drive curve is refilled, and its single parameter, now 95, is written to every
    // point, including point 10 of application 3.
    parameters.PrmSetValue(11, 95, false); // the drive's one parameter for every point
    FillEfficiencyCurve(project, *FindEfficiencyMethod(TVarg5EfficiencyType::vetVariableSpeedDrive),
                        parameters);
    EXPECT_DOUBLE_EQ(project.GetEfficiency(3, 1, 10), 95);
}

} // namespace
