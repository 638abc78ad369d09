#pragma once

#include "editor_window/EstimationWindowServices.h"

#include <QPrinter>

// The printer dialog of the desktop: the user's printer, kept from one print
// to the next, set up for a landscape page.
class QtLandscapePrinterDialog final : public LandscapePrinterDialog {
public:
    QPrinter* choosePrinter(QWidget* parent) override;

private:
    QPrinter m_printer{QPrinter::HighResolution};
};
