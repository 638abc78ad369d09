#pragma once

// A duty cycle from logged readings. Each reading is converted to a flow
// percentage (flow and speed in proportion to their full scale; power as
// the cube root of its fraction of the full-load input power, which holds
// only as far as the affinity laws do) and counts for the time to the next
// reading; the last one for the median interval. An interval longer than
// three median intervals is a gap in the log: its reading is left out.
// Readings at or below the "off" threshold are off-time. The others fall
// into ten bins of 10 % flow (0-10 ... 90-100; above 100 % counts as 100 %
// in the top bin); each bin that holds time becomes a point at the
// time-weighted mean flow of its readings, rounded to 1 %, with its share
// of the running time rounded so that the shares add up to exactly 100 %
// (largest remainder). Two bins whose means round to the same flow are one
// point.

#include "measured_duty/LoggedReadings.h"

#include <optional>
#include <string>
#include <vector>

enum class ReadingKind { Flow, Speed, Power };

struct MeasuredDutyOptions {
    ReadingKind kind = ReadingKind::Flow;
    // The reading that is 100 %: flow in its units, the full-load speed, the
    // full-load input power. Readings of flow or speed in percent need none.
    std::optional<double> fullScale;
    double offPercent = 5;
};

struct MeasuredDutyPoint {
    int flowPercent = 0;
    int timePercent = 0;
    bool operator==(const MeasuredDutyPoint&) const = default;
};

struct MeasuredDutyCycle {
    std::vector<MeasuredDutyPoint> points; // highest flow first, at most ten
    int readingsUsed = 0;
    int gaps = 0;
    double gapHours = 0;
    double runningHours = 0; // 0 for readings without times
    double offHours = 0;
    double loggedHours = 0; // the time the readings cover, gaps left out
    int readingsOff = 0;
    int readingsAboveFullScale = 0;
    // Running hours as a share of the logged time, for a year of 8,760 hours;
    // none for readings without times.
    std::optional<int> suggestedHoursPerYear;
};

// The duty cycle of `log`; nullopt with `error` set when nothing in it can
// be used (no readings, every one off, power without its full scale).
std::optional<MeasuredDutyCycle>
MeasureDutyCycle(const LoggedReadings& log, const MeasuredDutyOptions& options, std::string& error);
