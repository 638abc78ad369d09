#pragma once

// The texts the result charts put around their values. The result panels
// give them for the system they show (ResultPanelModel::chartTexts), so the
// charts of the window and of the report say the same.

#include <QString>

struct ResultChartTexts {
    QString systemTitle;       // the system identification of the result panel
    QString presentMethodName; // the present flow-control text followed by one blank
    QString projectName;
    QString currencySymbol;
    QString weightUnitCaption;      // Program Setup's weight unit, e.g. "lb"
    QString tonsCaption;            // Program Setup's tons caption, e.g. "Tons"
    QString paybackModeText;        // the cumulative or non-cumulative payback sentence
    QString dutyCycleCaption;       // the caption of the editor's duty cycle label
    bool metric = false;            // metric dimension mode: tons of 1000 kg
    bool automaticMegawatt = false; // "Automatic power unit selection kW / MW"
};
