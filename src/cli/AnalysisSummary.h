#pragma once

// The readable summary of an analysed project: per system and for the whole
// project, the yearly energy of the present method and of the drive, what the
// drive saves in energy, money and carbon dioxide, the simple payback time
// and the five-year payback table. Every figure is the text the estimation
// window shows for it: each system is loaded and calculated as the window
// does, and its result panels are read.

#include <string>

class ProgramContext;

std::string AnalysisSummary(ProgramContext& context);
