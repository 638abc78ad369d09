#pragma once

// Moves the efficiency curves held by the program parameters into the
// project analysis's efficiency table.

#include "engine/QlxEfficiencyMethods.h"

class QlxProgramParameters;
class TQlxEnergyProjectAnalysis;

// The method's ten parameter values go to its first application's column,
// then are copied to its other applications.
void FillEfficiencyCurve(TQlxEnergyProjectAnalysis& project, const TQlxEfficiencyMethod& method,
                         const QlxProgramParameters& parameters);

// Every method's curve, in the order of EfficiencyMethods.
void FillEfficiencyTable(TQlxEnergyProjectAnalysis& project,
                         const QlxProgramParameters& parameters);
