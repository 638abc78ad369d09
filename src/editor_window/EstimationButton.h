#pragma once

#include "editor_window/EstimationWindowTexts.h"

class QPushButton;

// A button of the estimation window: its design name, caption with mnemonic,
// hint, and the caption as accessible name. Return in an edit never presses it.
QPushButton* CreateEstimationButton(const EstimationButtonText& text);
