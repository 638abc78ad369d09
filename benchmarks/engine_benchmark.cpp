// Reads every result of a project of 250 varied systems, once from cold
// caches (every system and the project recompute their matrices) and once
// from warm caches, and counts the heap allocations made while reading.

#include "engine/QlxEfficiencyTable.h"
#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxProgramParameters.h"
#include "engine/QlxSystemCountSource.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

// --- Allocation counting -------------------------------------------------------------
//
// Every heap allocation of the program goes through these replacements, so
// that the benchmark can show how many a read of all results makes.

namespace {
// Counts every call to the replaced operator new, including array allocations, which forward to
// it. It is never reset, so each benchmark subtracts a reading taken before the reads from one
// taken after. Relaxed order is enough because only the total is used.
std::atomic<long long> g_allocations{0};
} // namespace

// malloc(0) may return null without failing. Asking for at least one byte means a null result
// always signals failure, and that failure is turned into std::bad_alloc as a throwing operator
// new must do.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
// Forwarding to the single-object form means each array allocation is counted exactly once.
void* operator new[](std::size_t size) {
    return operator new(size);
}
// GCC takes the replaced operator new for the standard one and warns that its
// memory reaches free(); here both sides are malloc and free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    // Only allocations are counted; every delete form just returns the block to free, matching the
    // malloc above.
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The sized forms ignore the size, because free needs only the pointer.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// --- The project ---------------------------------------------------------------------------

struct AllSlots : QlxSystemCountSource {
    // Reports every slot as in use, so the analysis treats all SystemSlotCount slots as systems
    // and each of them is read.
    int SystemCount() const override { return SystemSlotCount; }
};

// Fans, pumps and a few cooling towers with every flow control, several duty
// cycles, schedules, demand billing, rebates and counts of identical systems.
void FillSystem(TQlxEnergySystemAnalysis& s, int i) {
    // Rows of this table are picked by i % 5; rows of the pump table below are picked by i % 4.
    static constexpr int fanControls[] = {0, 1, 2, 3, 4};
    static constexpr int pumpControls[] = {0, 2, 3, 4};
    // Each of the three rows sums to 100, and row i % 3 is used. Point p reads entry p - 1, so
    // these ten-entry rows hold FlowPercentCount only as long as it is at most ten.
    static constexpr std::uint16_t dutyCycles[3][10] = {{1, 2, 9, 17, 24, 17, 13, 11, 6, 0},
                                                        {10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
                                                        {0, 0, 5, 20, 50, 20, 5, 0, 0, 0}};
    // Application 2 for every eleventh system, otherwise the parity of i. For example, i = 22
    // gives 2, i = 7 gives 1 and i = 8 gives 0.
    const int application = i % 11 == 0 ? 2 : i % 2;
    // Traced: i = 7 gives pumpControls[3] = 4, i = 8 gives fanControls[3] = 3, and application 2
    // always gets 4.
    const int control = application == 0   ? fanControls[i % 5]
                        : application == 1 ? pumpControls[i % 4]
                                           : 4;
    s.SetApplication_Type(application);
    s.SetFlow_Control(control);
    // Control 4 is the only case marked across the line.
    s.SetFlow_IsAcrossTheLine(control == 4);
    // The horsepower spreads over 5 to 404. For example, i = 11 gives 5 + 407 % 400 = 12.
    s.SetMtr_Hp(static_cast<float>(5 + (i * 37) % 400));
    s.SetMtr_Eff(static_cast<float>(88 + i % 7));
    s.SetSystems(static_cast<std::uint16_t>(1 + i % 4));
    // Rates step by 0.001, from 0.080 to 0.099.
    s.SetUtility_Rate(0.08f + 0.001f * static_cast<float>(i % 20));
    s.SetAlternate_Rate(0.05f);
    // The precedence is (i % 3) * 5, so the charge cycles through 0, 5 and 10. The rebate below
    // cycles through 0, 10, 20 and 30.
    s.SetDemand_Charge(static_cast<float>(i % 3 * 5));
    s.SetDemand_Rebate(static_cast<float>(i % 4 * 10));
    s.SetKw_Kva(i % 3 == 0 ? 1 : 0);
    s.SetDrive_Sell_Price(static_cast<float>(2000 + 30 * i));
    s.SetInstallation_Cost(static_cast<float>(500 + 10 * i));
    s.SetUtility_MotorPowerRebate(static_cast<float>(i % 5 * 20));
    s.SetUtility_MotorPowerRebatePer(i % 2);
    // The interval is 0 only when i % 3 == 1.
    s.SetUtility_MotorPowerRebateInterval(static_cast<std::uint16_t>(i % 3 == 1 ? 0 : 1));
    s.SetMotor_NumberOfTimesRewound(static_cast<float>(i % 3));
    s.SetMotor_EfficiencyLostPerRewind(1.0f);
    // Every sixth system gets a drive motor efficiency of 95; the others get 0.
    s.SetDrive_MotorEfficiency(i % 6 == 0 ? 95.0f : 0.0f);
    s.SetHoursSelect(static_cast<std::uint16_t>(i % 4 == 0 ? 1 : 0));
    s.SetHours_PerYear(6000);
    s.SetHours_PerDay(static_cast<std::uint16_t>(i % 2 == 0 ? 24 : 16));
    s.SetDays_PerWeek(static_cast<std::uint16_t>(i % 3 == 0 ? 5 : 7));
    s.SetWeeks_PerYear(52);
    for (int p = 1; p <= FlowPercentCount; ++p) {
        s.SetFlow_Time(p, dutyCycles[i % 3][p - 1]);
        // For each i, exactly two of p = 1..10 satisfy (i + p) % 5 == 0. For example, i = 3 marks
        // points 2 and 7.
        s.SetPeak_Select(p, (i + p) % 5 == 0);
    }
}

// Built once by TheProject() and shared by both benchmarks. Its setup runs before either timing
// loop.
struct Project {
    Project() {
        // slots is declared before analysis, so it is constructed first and destroyed last. The
        // pointer therefore stays valid for the whole life of the analysis.
        analysis.SetSystemCountSource(&slots);
        FillEfficiencyTable(analysis, parameters);
        analysis.SetCfp_Lbs1(0.705);
        analysis.SetUtility_Rebate(5000);
        for (int i = 1; i <= SystemSlotCount; ++i)
            FillSystem(*analysis.GetItems(i), i);
        // Stops the whole run with exit status 1 if the project fails to initialise or if control
        // case 3 saves nothing. The negated comparison also catches a NaN total.
        if (!analysis.InitializeAll() || !(analysis.GetFlowControl_SavedCostPerYearTotal(3) > 0)) {
            std::fprintf(stderr, "engine_benchmark: the benchmark project does not calculate\n");
            std::exit(1);
        }
    }
    // Two changes of a shared setting clear every cache.
    void MakeCold() {
        // Ends with the setting true, so every cold round reads the same configuration.
        analysis.SetPaybackPerYearCumulative(false);
        analysis.SetPaybackPerYearCumulative(true);
    }

    AllSlots slots;
    QlxProgramParameters parameters;
    TQlxEnergyProjectAnalysis analysis;
};

// --- Reading every result ---------------------------------------------------------------

using System = TQlxEnergySystemAnalysis;
using ProjectAnalysis = TQlxEnergyProjectAnalysis;

// A list of getters called directly (as a result panel would), each result
// kept from being optimised away.
template <auto... Getters> struct GetterList {
    // The number of getters in the list. ValuesPerSystem and ValuesPerProject use it.
    static constexpr long long Count = sizeof...(Getters);
    // The comma fold calls the getters in list order, each with the same index arguments. Object
    // is deduced from the call, so one list can serve a system or the project.
    template <typename Object, typename... Index>
    static void Read(const Object& object, Index... index) {
        (benchmark::DoNotOptimize((object.*Getters)(index...)), ...);
    }
};

using SystemValues = GetterList<&System::OperatingTimePerYear, &System::OperatingTimePerYearTotal,
                                &System::EquipmentCost, &System::InstallationCost,
                                &System::UtilityMotorPowerRebate, &System::Co2WeightPerPower>;

using SystemCaseValues = GetterList<
    &System::GetFlowControl_IsAcrossTheLine, &System::GetFlowControl_OperatingCostPerYear,
    &System::GetFlowControl_OperatingPowerPerYear,
    &System::GetFlowControl_OperatingPowerPerYearTotal,
    &System::GetFlowControl_SavedOperatingCostPerYear,
    &System::GetFlowControl_SavedOperatingCostPerYearTotal,
    &System::GetFlowControl_SavedOperatingPowerPerYear,
    &System::GetFlowControl_SavedOperatingPowerPerYearTotal,
    &System::GetFlowControl_SavedPowerRequiredMinimum,
    &System::GetFlowControl_SavedUtilityDemandChargePerYear,
    &System::GetFlowControl_SavedUtilityDemandChargePerYearTotal,
    &System::GetFlowControl_EarnedUtilityDemandChargeRebate,
    &System::GetFlowControl_SavedCostPerYear, &System::GetFlowControl_SavedCostPerYearTotal,
    &System::GetFlowControl_PaybackTime, &System::GetFlowControl_Co2WeightPerYear,
    &System::GetFlowControl_Co2WeightPerYearTotal, &System::GetFlowControl_SavedCo2WeightPerYear,
    &System::GetFlowControl_SavedCo2WeightPerYearTotal>;

using SystemPointValues = GetterList<
    &System::GetFlowPercent_FlowTime, &System::GetFlowPercent_FlowPercent,
    &System::GetFlowPercent_Efficiency, &System::GetFlowPercent_ShaftPower,
    &System::GetFlowPercent_OperatingPowerRequired,
    &System::GetFlowPercent_OperatingPowerRequiredTotal,
    &System::GetFlowPercent_OperatingTimePerYear, &System::GetFlowPercent_OperatingCostPerHour,
    &System::GetFlowPercent_OperatingCostPerYear, &System::GetFlowPercent_OperatingPowerPerYear,
    &System::GetFlowPercent_OperatingPowerPerYearTotal,
    &System::GetFlowPercent_SavedOperatingPowerPerYear,
    &System::GetFlowPercent_SavedOperatingPowerPerYearTotal,
    &System::GetFlowPercent_Co2WeightPerYear, &System::GetFlowPercent_Co2WeightPerYearTotal>;

using SystemYearValues = GetterList<
    &System::GetPaybackPerYear_EquipmentCost, &System::GetPaybackPerYear_EquipmentCostTotal,
    &System::GetPaybackPerYear_InstallationCost, &System::GetPaybackPerYear_InstallationCostTotal,
    &System::GetPaybackPerYear_Expenses, &System::GetPaybackPerYear_ExpensesTotal,
    &System::GetPaybackPerYear_SavedOperatingCost,
    &System::GetPaybackPerYear_SavedOperatingCostTotal,
    &System::GetPaybackPerYear_SavedUtilityDemandCharge,
    &System::GetPaybackPerYear_SavedUtilityDemandChargeTotal, &System::GetPaybackPerYear_SavedCost,
    &System::GetPaybackPerYear_SavedCostTotal, &System::GetPaybackPerYear_UtilityRebate,
    &System::GetPaybackPerYear_UtilityRebateTotal, &System::GetPaybackPerYear_Savings,
    &System::GetPaybackPerYear_Payback, &System::GetPaybackPerYear_PaybackTotal,
    &System::GetPaybackPerYear_CumulativePayback,
    &System::GetPaybackPerYear_CumulativePaybackTotal>;

using ProjectCaseValues =
    GetterList<&ProjectAnalysis::GetFlowControl_OperatingPowerPerYearTotal,
               &ProjectAnalysis::GetFlowControl_SavedOperatingPowerPerYearTotal,
               &ProjectAnalysis::GetFlowControl_SavedOperatingCostPerYearTotal,
               &ProjectAnalysis::GetFlowControl_SavedCostPerYearTotal,
               &ProjectAnalysis::GetFlowControl_Co2WeightPerYearTotal,
               &ProjectAnalysis::GetFlowControl_SavedCo2WeightPerYearTotal,
               &ProjectAnalysis::GetFlowControl_PaybackTime>;

using ProjectYearValues =
    GetterList<&ProjectAnalysis::GetPaybackPerYear_EquipmentCostTotal,
               &ProjectAnalysis::GetPaybackPerYear_InstallationCostTotal,
               &ProjectAnalysis::GetPaybackPerYear_ExpensesTotal,
               &ProjectAnalysis::GetPaybackPerYear_SavedOperatingCostTotal,
               &ProjectAnalysis::GetPaybackPerYear_SavedUtilityDemandChargeTotal,
               &ProjectAnalysis::GetPaybackPerYear_SavedCostTotal,
               &ProjectAnalysis::GetPaybackPerYear_UtilityIncentiveTotal,
               &ProjectAnalysis::GetPaybackPerYear_UtilityRebateTotal,
               &ProjectAnalysis::GetPaybackPerYear_PaybackTotal,
               &ProjectAnalysis::GetPaybackPerYear_CumulativePaybackTotal>;

// This mirrors the system loops of ReadEverything and must change with them. With the list sizes
// above, it is 6 + FlowControlCount × (19 + FlowPercentCount × 15 + PaybackYearCount × 19).
constexpr long long ValuesPerSystem =
    SystemValues::Count +
    FlowControlCount * (SystemCaseValues::Count + FlowPercentCount * SystemPointValues::Count +
                        PaybackYearCount * SystemYearValues::Count);
// Seven case getters plus ten per payback year, for each flow control case.
constexpr long long ValuesPerProject =
    FlowControlCount * (ProjectCaseValues::Count + PaybackYearCount * ProjectYearValues::Count);
// The number of values one ReadEverything call reads. It feeds the values_read and ns_per_value
// counters.
constexpr long long ValuesRead = SystemSlotCount * ValuesPerSystem + ValuesPerProject;

// Every getter of every system at every index, then every project getter.
void ReadEverything(const ProjectAnalysis& project) {
    // Systems, cases, points and years are all indexed from 1 up to their count inclusive.
    for (int i = 1; i <= SystemSlotCount; ++i) {
        const System& system = *project.GetItems(i);
        SystemValues::Read(system);
        for (int c = 1; c <= FlowControlCount; ++c) {
            SystemCaseValues::Read(system, c);
            for (int p = 1; p <= FlowPercentCount; ++p)
                SystemPointValues::Read(system, c, p);
            for (int y = 1; y <= PaybackYearCount; ++y)
                SystemYearValues::Read(system, c, y);
        }
    }
    for (int c = 1; c <= FlowControlCount; ++c) {
        ProjectCaseValues::Read(project, c);
        for (int y = 1; y <= PaybackYearCount; ++y)
            ProjectYearValues::Read(project, c, y);
    }
}

// The function-local static builds the project on first use, inside the first benchmark that runs.
Project& TheProject() {
    static Project project;
    return project;
}

// allocations_per_read is the total divided by the iteration count. ns_per_value is the total
// number of values read, divided by the measured time and then inverted, which gives the time per
// value read.
void ReportReads(benchmark::State& state, long long allocations) {
    state.counters["values_read"] = static_cast<double>(ValuesRead);
    state.counters["allocations_per_read"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["ns_per_value"] = benchmark::Counter(
        static_cast<double>(ValuesRead) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Timing is paused while the caches are cleared and the counter is sampled. The counter is read
// after MakeCold, so only allocations made by the reads themselves are added up.
void BM_ReadAllColdCaches(benchmark::State& state) {
    Project& project = TheProject();
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        project.MakeCold();
        const long long before = g_allocations.load(std::memory_order_relaxed);
        state.ResumeTiming();
        ReadEverything(project.analysis);
        state.PauseTiming();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        state.ResumeTiming();
    }
    ReportReads(state, allocations);
}

// The untimed read before the loop fills every cache. The counter is sampled after it, so its
// allocations are left out of the total.
void BM_ReadAllWarmCaches(benchmark::State& state) {
    Project& project = TheProject();
    ReadEverything(project.analysis);
    const long long before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state)
        ReadEverything(project.analysis);
    ReportReads(state, g_allocations.load(std::memory_order_relaxed) - before);
}

// Both benchmarks are reported in microseconds.
BENCHMARK(BM_ReadAllColdCaches)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAllWarmCaches)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then how much faster a warm read is.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Keeps the adjusted real time of each plain iteration run, keyed by function name. Aggregate
    // rows are skipped, and a later run with the same name replaces an earlier one.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    // The ratio is printed only when both benchmarks ran, for example when a filter left both in,
    // and only when the warm time is positive, so it never divides by zero.
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto cold = m_times.find("BM_ReadAllColdCaches");
        const auto warm = m_times.find("BM_ReadAllWarmCaches");
        if (cold != m_times.end() && warm != m_times.end() && warm->second > 0)
            std::printf("cold / warm read time: %.1f\n", cold->second / warm->second);
    }

private:
    // Function name to adjusted real time, filled by ReportRuns and read by Finalize.
    std::map<std::string, double> m_times;
};

} // namespace

// Initialize removes the library's own flags from argc and argv. Anything left over is
// unrecognised and ends the program with status 1 before any benchmark runs.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
