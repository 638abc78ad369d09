#pragma once

// The report choice from one run of the program to the next: read from the
// settings store when the estimation window is shown, written back when it
// closes.

#include "report/ReportChoice.h"

class SettingsStore;

// A stored choice with both report sections off would print nothing: the
// system data section is then on again.
ReportChoice LoadReportChoice(const SettingsStore& store);
void SaveReportChoice(SettingsStore& store, const ReportChoice& choice);
