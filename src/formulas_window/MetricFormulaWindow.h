#pragma once

#include "formulas_window/FormulaWindow.h"

// "Useful Formulas (Metric Units)": the formula window with metric inputs and
// results.
class MetricFormulaWindow final : public FormulaWindow {
    Q_OBJECT
public:
    explicit MetricFormulaWindow(QlxMessageService& messages, QWidget* parent = nullptr)
        : FormulaWindow(FormulaUnits::Metric, messages, parent) {}
};
