#pragma once

// The readings of a logger's or control system's export: a text with a time
// column and a value column, or one column of values taken at equal
// intervals. Fields are separated by ",", ";" or a tab (the first line
// tells which); with ";" or a tab a decimal comma is read as a point. A
// first line whose value is no number is the header and names the columns.
// Times are "YYYY-MM-DDTHH:MM[:SS]" (ISO 8601, with "Z" or an offset), the
// same with a blank for the "T", or "DD.MM.YYYY HH:MM[:SS]".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LoggedReading {
    double seconds = 0; // since an arbitrary moment; the index with equal intervals
    double value = 0;
    int line = 0;
};

struct RejectedLogLine {
    int line = 0;
    std::string reason;
};

struct LoggedReadings {
    std::vector<LoggedReading> readings;
    // Whether the readings carry times; without, each stands for one equal interval.
    bool timed = true;
    std::vector<std::string> columnNames;  // from the header, empty without one
    std::vector<RejectedLogLine> rejected; // the first 20 lines that could not be read
    int rejectedCount = 0;                 // all of them
};

// Which column holds the values: its number, counted from 1, or its header
// name; by default the second column (the first when there is only one).
struct LogColumn {
    std::optional<int> number;
    std::string name;
};

// The readings of `text`; nullopt with `error` set when the column asked
// for does not exist.
std::optional<LoggedReadings> ReadLoggedReadings(std::string_view text, const LogColumn& column,
                                                 std::string& error);

// Why `bytes` cannot be a log (a NUL byte: not a text file), or empty.
std::string WhyNotALogText(std::string_view bytes);
