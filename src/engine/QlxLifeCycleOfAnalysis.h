#pragma once

// The life-cycle figures of an analysed system and of the whole project: the
// drive against the present method, from the amounts of the payback analysis.

#include "engine/QlxLifeCycle.h"

class TQlxEnergySystemAnalysis;
class TQlxEnergyProjectAnalysis;

// `weightPerTon`: how many of the carbon dioxide weight unit (pounds or
// kilograms) make the ton that the cost of carbon is given for.
SystemCashFlowInputs SystemCashFlowInputsOf(const TQlxEnergySystemAnalysis& system,
                                            double weightPerTon);

LifeCycleResult SystemLifeCycle(const TQlxEnergySystemAnalysis& system,
                                const LifeCycleInputs& inputs, double weightPerTon);

// The project's systems together, with the project incentive.
LifeCycleResult ProjectLifeCycle(const TQlxEnergyProjectAnalysis& project,
                                 const LifeCycleInputs& inputs, double weightPerTon);
