#pragma once

// Closes the gaps that hidden objects leave: rows move up over hidden rows,
// titles follow the last row above them, and the duty-cycle table gives the
// room of its hidden columns to the system data beside it.

#include "report/ComposedReportPage.h"

void ApplyReportLayoutScript(ComposedReportPage& page);

// Distances of the layout, in millimetres.
inline constexpr double LayoutRowSpacing = 1;    // between two rows
inline constexpr double LayoutGroupSpacing = 6;  // below the last row of a group
inline constexpr double LayoutHiddenRowStep = 5; // below the top of a hidden last row
