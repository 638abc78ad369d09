/*
 * Copies the chart arrays of one system and its project out of the analysis objects into a
 * ResultChartData. The analysis readers fill 1-based arrays, which CopyValues shifts into the
 * 0-based chart arrays. FlowPointTotals runs one reader for one flow control method.
 * ResultChartDataFromAnalysis calls it for the present method and for the drive, then adds the
 * payback rows and the sampled system curve.
 */
#include "charts/ResultChartData.h"

#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxEnergySystemAnalysis.h"

namespace {

// N comes from the target, so source elements 1 to N are read: for ten flow points, source[1]
// lands in target[0] and source[10] in target[9].
template <typename Source, std::size_t N>
void CopyValues(const Source& source, std::array<double, N>& target) {
    for (std::size_t i = 0; i < N; ++i)
        target[i] = source[static_cast<int>(i) + 1];
}

ChartFlowPointValues
FlowPointTotals(const TQlxEnergySystemAnalysis& system, int flowControlIndex,
                void (TQlxEnergySystemAnalysis::*reader)(int, TFlowPercentArray_Single&) const) {
    TFlowPercentArray_Single values{};
    (system.*reader)(flowControlIndex, values);
    ChartFlowPointValues result{};
    CopyValues(values, result);
    return result;
}

ChartSystemCurve SystemCurveOf(const TQlxEnergySystemAnalysis& system, int flowControlIndex) {
    ChartSystemCurve curve;
    curve.staticHeadPercent = system.Static_Head();
    // Any application type other than the fan counts as a pump.
    curve.pump = system.Application_Type() != ApplicationTypeFan;
    for (std::size_t i = 0; i < curve.flow.size(); ++i) {
        // Steps of SystemCurveStep percent: i = 0 gives 0 % and i = 50 gives 100 %, the last of
        // the 51 points.
        const double flow = static_cast<double>(i) * SystemCurveStep;
        curve.flow[i] = flow;
        curve.driveWithStaticHead[i] = 100 * system.GetShaftPowerFraction(FlowControlDrive, flow);
        curve.driveCubeLaw[i] = 100 * system.GetShaftPowerFraction(FlowControlDrive, flow, true);
    }
    for (std::size_t i = 0; i < curve.presentFlow.size(); ++i) {
        // The present curve runs downward: i = 0 gives 100 % and i = 9 gives 10 %.
        const double flow = 100 - 10 * static_cast<double>(i);
        curve.presentFlow[i] = flow;
        curve.present[i] = 100 * system.GetShaftPowerFraction(flowControlIndex, flow);
    }
    return curve;
}

} // namespace

ResultChartData ResultChartDataFromAnalysis(const TQlxEnergySystemAnalysis& system,
                                            const TQlxEnergyProjectAnalysis& project,
                                            int flowControlIndex, ResultChartTexts texts) {
    using Analysis = TQlxEnergySystemAnalysis;
    ResultChartData data;
    data.texts = std::move(texts);

    // One buffer serves both reads; each read refills it before its copy.
    TFlowPercentArray_Single values{};
    system.Flow_Percent_AsArray(values);
    CopyValues(values, data.flowPercent);
    system.Flow_Time_AsArray(values);
    CopyValues(values, data.timePercent);

    const int present = flowControlIndex;
    const int drive = FlowControlDrive; // every chart compares with the drive
    data.co2Present =
        FlowPointTotals(system, present, &Analysis::FlowPercent_Co2WeightPerYearTotal_AsArray);
    data.co2Drive =
        FlowPointTotals(system, drive, &Analysis::FlowPercent_Co2WeightPerYearTotal_AsArray);
    data.energyPresent =
        FlowPointTotals(system, present, &Analysis::FlowPercent_OperatingPowerPerYearTotal_AsArray);
    data.energyDrive =
        FlowPointTotals(system, drive, &Analysis::FlowPercent_OperatingPowerPerYearTotal_AsArray);
    data.savedEnergy = FlowPointTotals(
        system, present, &Analysis::FlowPercent_SavedOperatingPowerPerYearTotal_AsArray);
    data.powerPresent = FlowPointTotals(system, present,
                                        &Analysis::FlowPercent_OperatingPowerRequiredTotal_AsArray);
    data.powerDrive =
        FlowPointTotals(system, drive, &Analysis::FlowPercent_OperatingPowerRequiredTotal_AsArray);

    // The same buffer holds the system's and then the project's payback, copied out after each
    // read.
    TPaybackYearArray_Single payback{};
    system.PaybackPerYear_PaybackTotal_AsArray(present, payback);
    CopyValues(payback, data.systemPayback);
    project.PaybackPerYear_PaybackTotal_AsArray(present, payback);
    CopyValues(payback, data.projectPayback);
    data.systemCurve = SystemCurveOf(system, present);
    return data;
}
