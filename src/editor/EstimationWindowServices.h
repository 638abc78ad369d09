#pragma once

// What the estimation window asks of the rest of the program: the main
// window's help, calculator and Program Setup, and the printer. The desktop
// program fills them once its main window exists; a test answers them. An
// empty function does nothing.

#include "ProgramSetupWindow.h"

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// The printer dialog: the printer the user chose, set up for one landscape
// page, or null when the dialog was cancelled.
class LandscapePrinterDialog {
public:
    virtual ~LandscapePrinterDialog() = default;
    virtual QPrinter* choosePrinter(QWidget* parent) = 0;
};

struct EstimationWindowServices {
    std::function<void(const QString& topic)> showHelpTopic;
    std::function<void()> showCalculator;
    std::function<void()> closeCalculator;
    // Program Setup, modal, on one of its pages.
    std::function<void(ProgramSetupPage page)> showProgramSetup;
    LandscapePrinterDialog* printerDialog = nullptr;
};
