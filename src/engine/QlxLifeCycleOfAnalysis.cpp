/*
 * Builds the life-cycle inputs of analysed systems from their present-method payback amounts, then
 * feeds them through the cash-flow and analysis functions. A system is analysed on its own flows.
 * A project sums the flows of every filled slot and adds the project incentive once, at project
 * level.
 */
#include "engine/QlxLifeCycleOfAnalysis.h"

#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxEnergySystemAnalysis.h"
#include "engine/QlxEnergyTypes.h"

#include <vector>

SystemCashFlowInputs SystemCashFlowInputsOf(const TQlxEnergySystemAnalysis& system,
                                            double weightPerTon) {
    // Column of the present method: every saving here is the drive measured against it.
    constexpr int c = FlowControlPresentMethod;
    const double systems = system.Systems();
    SystemCashFlowInputs flows;
    // Per-unit costs and rebates are multiplied by `Systems`; the amounts read from the Total
    // getters are used as they stand.
    flows.equipmentCost = system.EquipmentCost() * systems;
    flows.installationCost = system.InstallationCost() * systems;
    flows.savedEnergyCostPerYear = system.GetFlowControl_SavedOperatingCostPerYearTotal(c);
    flows.savedDemandChargePerYear = system.GetFlowControl_SavedUtilityDemandChargePerYearTotal(c);
    flows.driveRebate = system.UtilityMotorPowerRebate() * systems;
    // Any interval other than one-time is treated as yearly.
    flows.driveRebateYearly = system.Utility_MotorPowerRebateInterval() != RebateIntervalOneTime;
    flows.demandChargeRebate = system.GetFlowControl_EarnedUtilityDemandChargeRebate(c) * systems;
    flows.savedCo2TonsPerYear =
        weightPerTon > 0 ? system.GetFlowControl_SavedCo2WeightPerYearTotal(c) / weightPerTon : 0;
    return flows;
}

LifeCycleResult SystemLifeCycle(const TQlxEnergySystemAnalysis& system,
                                const LifeCycleInputs& inputs, double weightPerTon) {
    return AnalyseCashFlows(SystemCashFlows(SystemCashFlowInputsOf(system, weightPerTon), inputs),
                            inputs);
}

LifeCycleResult ProjectLifeCycle(const TQlxEnergyProjectAnalysis& project,
                                 const LifeCycleInputs& inputs, double weightPerTon) {
    std::vector<std::vector<double>> systemFlows;
    // An empty slot gives a null item and adds no flows.
    for (int slot = 1; slot <= project.SystemCount(); ++slot)
        if (const TQlxEnergySystemAnalysis* system = project.GetItems(slot))
            systemFlows.push_back(
                SystemCashFlows(SystemCashFlowInputsOf(*system, weightPerTon), inputs));
    return AnalyseCashFlows(
        ProjectCashFlows(systemFlows, inputs.analysisPeriodYears, project.Utility_Rebate(),
                         project.Utility_IncentiveRebateInterval() != RebateIntervalOneTime),
        inputs);
}
