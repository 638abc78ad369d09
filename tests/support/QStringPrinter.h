#pragma once

// GoogleTest prints a QString that differs from the expected one as its text.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
