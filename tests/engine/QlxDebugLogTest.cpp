/*
 * Checks TQlxDebugLog: the line format for each value type, replacing or appending, no file when
 * the name or the folder is missing, the default file name built from SOLVANE_DEBUG_LOG_DIR or
 * HOME and the program's base name, and the lines that system and project analyses write. The
 * fixture gives each test its own fresh folder through that variable and sets "." as the decimal
 * separator and "," as the thousands separator, which produces texts such as "1,234" and
 * "0.5000000000".
 */
#include "engine/QlxDebugLog.h"

#include "EngineTestSupport.h"
#include "engine/QlxEnergyProjectAnalysis.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Points SOLVANE_DEBUG_LOG_DIR to a fresh temporary folder.
class QlxDebugLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name make the folder unique, so tests do not read each
        // other's logs.
        folder =
            fs::temp_directory_path() /
            ("solvane-log-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Anything left over from an earlier run with the same seed is removed, so each log starts
        // empty.
        fs::remove_all(folder);
        fs::create_directories(folder);
        setenv("SOLVANE_DEBUG_LOG_DIR", folder.c_str(), 1);
        SetNumberSeparators(".", ",");
    }
    void TearDown() override {
        unsetenv("SOLVANE_DEBUG_LOG_DIR");
        fs::remove_all(folder);
    }

    static std::vector<std::string> ReadLines(const fs::path& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    static bool Contains(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // The file that the default settings point to in this folder. The analyses' DebugLog calls
    // write here.
    fs::path LogFile() const { return folder / "QlxEnergy_engine_tests.log"; }

    fs::path folder;
};

TEST_F(QlxDebugLogTest, LineFormat) {
    // The first field is the append flag, so false replaces the file.
    TQlxDebugLog log({false, (folder / "lines.log").string()});
    ASSERT_EQ(log.ClassState(), TQlxClassState::Initialized);
    // Integers get thousands separators. Doubles get ten decimals and no separators. Indexes go in
    // brackets after the name, and booleans read True or False. An empty name writes the text
    // alone.
    log.LogValue(std::int32_t{1234}, "Count");
    log.LogValue(20.0, "FlowPercent_ShaftPower", 2, 7);
    log.LogValue(true, "Peak_Select", 3);
    log.LogValue(0.5, "Ratio", -1, 4); // the second index needs the first
    log.LogValue("---sta---", "");
    log.LogValue(123456.789, "Wide");
    EXPECT_EQ(
        ReadLines(folder / "lines.log"),
        (std::vector<std::string>{"Count: 1,234", "FlowPercent_ShaftPower[2, 7]: 20.0000000000",
                                  "Peak_Select[3]: True", "Ratio: 0.5000000000", "---sta---",
                                  "Wide: 123456.7890000000"}));
}

TEST_F(QlxDebugLogTest, ReplacesOrAppendsAsAsked) {
    const std::string file = (folder / "mode.log").string();
    // Each of the two logs replaces the file, so only the last run's two lines remain. The
    // appending log then adds a third.
    for (int i = 0; i < 2; ++i) {
        TQlxDebugLog log({false, file});
        log.LogValue("first", "");
        log.LogValue("second", "");
    }
    EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"first", "second"}));
    TQlxDebugLog appending({true, file});
    appending.LogValue("third", "");
    EXPECT_EQ(ReadLines(file).size(), 3u);
}

TEST_F(QlxDebugLogTest, WithoutFileNameOrFolderNothingIsWritten) {
    // An empty file name leaves the log uninitialised, and LogValue then writes nothing.
    TQlxDebugLog unnamed({true, ""});
    EXPECT_EQ(unnamed.ClassState(), TQlxClassState::Uninitialized);
    unnamed.LogValue(1.0, "Value");

    const fs::path missing = folder / "missing";
    // The variable now names a folder that does not exist. The system's log is dropped, but its
    // calculation still gives a positive saving.
    setenv("SOLVANE_DEBUG_LOG_DIR", missing.c_str(), 1);
    TQlxEnergySystemAnalysis system;
    EngineTest::MakeFan(system);
    system.Initialize(EngineTest::FanSettings());
    system.DebugLog();
    EXPECT_FALSE(fs::exists(missing)); // the folder is not created
    EXPECT_GT(system.GetFlowControl_SavedCostPerYear(3), 0);
}

TEST_F(QlxDebugLogTest, FileNameFromTheFolderAndTheProgram) {
    // With the variable set, the default file lies in that folder and appends.
    EXPECT_EQ(AnalysisDebugLogSettings().FileName, LogFile().string());
    EXPECT_TRUE(AnalysisDebugLogSettings().Append);
    // Without the variable, the file falls back to the Projects folder under HOME.
    unsetenv("SOLVANE_DEBUG_LOG_DIR");
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(AnalysisDebugLogSettings().FileName,
              (fs::path(home) / "Projects" / "QlxEnergy_engine_tests.log").string());
    // ProgramBaseName drops the directory and every ".exe", in any case and at any place:
    // "a.exe.Exe" gives "a", and "my.exeTool" gives "myTool".
    const struct {
        const char* path;
        const char* name;
    } cases[] = {{"/opt/solvane/Solvane.EXE", "Solvane"},
                 {"solvane-cli", "solvane-cli"},
                 {"/x/a.exe.Exe", "a"},
                 {"/x/my.exeTool", "myTool"}};
    for (const auto& c : cases)
        EXPECT_EQ(ProgramBaseName(c.path), c.name) << c.path;
}

TEST_F(QlxDebugLogTest, SystemLogHoldsSettingsInputsAndResults) {
    TQlxEnergySystemAnalysis system;
    EngineTest::MakeFan(system);
    system.Initialize(EngineTest::FanSettings());
    const double paybackBefore = system.GetFlowControl_PaybackTime(3);
    system.DebugLog();
    // The default settings append, so two calls give two identical halves, each opening with the
    // start marker.
    system.DebugLog(); // the log only grows
    const std::vector<std::string> lines = ReadLines(LogFile());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "---sta---");
    EXPECT_EQ(lines.back(), "---stp---");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "---sta---"), 2);
    ASSERT_EQ(lines.size() % 2, 0u);
    const std::vector<std::string> once(lines.begin(), lines.begin() + lines.size() / 2);
    // 2 markers, 8 settings, 30 efficiencies, 57 inputs, 1 hours, 8 x 30 point
    // values, 8 x 3 case values, 3 investment, 12 x 21 payback values, 3 + 1 + 3 + 3.
    EXPECT_EQ(once.size(), 2u + 8 + 30 + 57 + 1 + 240 + 24 + 3 + 252 + 10);
    EXPECT_EQ(once[1], "Carbon_Foot_Print_Selection: 0");
    EXPECT_EQ(once[3], "Cfp_Lbs1: 0.7050000000");
    EXPECT_EQ(once[8], "Power_Kw_Selected: False");
    EXPECT_EQ(once[9], "FlowPercent_Efficiency[1, 1]: 97.0000000000");
    for (const char* line :
         {"FlowPercent_ShaftPower[2, 7]: 20.0000000000", "Flow_Percent[3]: 80",
          "Peak_Select[3]: False", "Systems: 1", "Mtr_Hp: 20.0000000000",
          "Flow_IsAcrossTheLine: False", "OperatingTimePerYear: 8760.0000000000",
          "FlowControl_PaybackTime[1]:        INF", "EquipmentCost: 3000.0000000000",
          "PaybackPerYear_Expenses[3, 1]: 3000.0000000000", "Co2WeightPerPower: 0.7050000000"})
        EXPECT_TRUE(Contains(once, line)) << line;
    EXPECT_FALSE(Contains(once, "FlowPercent_ShaftPower[4, 1]: 0.0000000000"));
    // Writing the log leaves the calculated results unchanged.
    EXPECT_DOUBLE_EQ(system.GetFlowControl_PaybackTime(3), paybackBefore);
}

TEST_F(QlxDebugLogTest, ProjectLogHoldsTheIncentiveAndTheTotals) {
    EngineTest::FixedSystemCount count;
    count.count = 1;
    TQlxEnergyProjectAnalysis project;
    project.SetSystemCountSource(&count);
    project.SetUtility_Rebate(250);
    project.DebugLog();
    const std::vector<std::string> lines = ReadLines(LogFile());
    // 2 + 2 + 9 + 189 + 12 = 214 lines for one system: the markers, the interval and the rebate
    // first, then the totals.
    ASSERT_EQ(lines.size(), 2u + 2 + 9 + 9 * 21 + 12);
    EXPECT_EQ(lines[1], "Utility_IncentiveRebateInterval: 1");
    EXPECT_EQ(lines[2], "Utility_Rebate: 250.0000000000");
    EXPECT_EQ(lines[3], "FlowControl_OperatingPowerPerYearTotal[1]: 0.0000000000");
    // The rebate of 250 set above appears among the payback totals at case 2, year 2.
    EXPECT_TRUE(Contains(lines, "PaybackPerYear_UtilityIncentiveTotal[2, 2]: 250.0000000000"));
    EXPECT_EQ(lines.back(), "---stp---");
}

} // namespace
