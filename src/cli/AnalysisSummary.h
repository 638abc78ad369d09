#pragma once

// The readable summary of an analysed project: per system and for the whole
// project, the yearly energy of the present method and of the drive, what the
// drive saves in energy, money and carbon dioxide, the simple payback time
// and the five-year payback table, in the program's number formats.

#include <string>

class ProgramContext;

std::string AnalysisSummary(ProgramContext& context);
