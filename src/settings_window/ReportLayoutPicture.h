#pragma once

#include <QPixmap>

// The top of the report's first page in miniature, as "Report Layout" shows
// it: where the company logo, the company address (#1), the "Prepared By"
// block (#2) and the customer information (#3) are printed.
QPixmap ReportLayoutPicture();
