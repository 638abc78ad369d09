#pragma once

// The machine-readable form of an analysed project ("solvane-analysis",
// version 1): the project analysis, the project information, the program
// settings and, per system, its inputs and every result of its analysis.

#include <cstdio>

class ProgramContext;

// Writes the document and a line break to `out`.
void WriteAnalysisJson(ProgramContext& context, std::FILE* out);
