#pragma once

#include "TFm.h"

// "Useful Formulas (Metric Units)": the formula window with metric inputs and
// results.
class TFm2 final : public TFm {
    Q_OBJECT
public:
    explicit TFm2(QlxMessageService& messages, QWidget* parent = nullptr)
        : TFm(FormulaUnits::Metric, messages, parent) {}
};
