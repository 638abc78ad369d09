#pragma once

// The maker's web address and sales mail address, set when the program is
// built (SOLVANE_WEB_ADDRESS, SOLVANE_SALES_EMAIL).

#include <QString>

QString MakerWebAddress();
QString SalesEmailAddress();
