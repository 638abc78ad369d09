#pragma once

// The machine-readable form of an analysed project ("solvane-analysis",
// version 1): the project analysis, the project information, the program
// settings and, per system, its inputs and every result of its analysis.

#include <string>

class ProgramContext;

std::string AnalysisJson(ProgramContext& context);

// "<description>", or "<No Name>: " and the three-digit slot when it has none.
std::string SystemTitle(const std::string& description, int slot);
