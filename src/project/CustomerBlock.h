#pragma once

// The customer block that the report prints as the customer's address: built
// from the project and customer information of the first step.

#include <QString>

struct CustomerInfo;

// One line each for the contact, title, company and address, then the city
// followed by ", ", the state, " " and the zip; a line is left out when its
// first field is empty.
QString CustomerBlock(const CustomerInfo& info);
