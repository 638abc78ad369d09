// A year of one-minute readings (525,600 lines of "YYYY-MM-DD HH:MM,flow")
// read and binned into a duty cycle.

#include "measured_duty/MeasuredDutyCycle.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

// Builds the whole input in memory: a header line, then one line per minute. The months' day
// counts add up to 365 days, and 365 × 24 × 60 = 525,600 readings.
std::string YearOfMinuteReadings() {
    std::string text = "time,flow\n";
    char line[64];
    const int daysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int minute = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= daysInMonth[month - 1]; ++day)
            for (int hour = 0; hour < 24; ++hour)
                for (int m = 0; m < 60; ++m, ++minute) {
                    // A daily swing between 30 and 95 % with an off hour at night.
                    const int flow = hour == 3 ? 0 : 30 + (minute * 7 + hour * 13) % 66;
                    // Each flow gets one decimal digit taken from minute % 10. For example, minute
                    // 0 at hour 0 writes ",30.0", and hour 3 always writes 0 before its decimal
                    // digit.
                    std::snprintf(line, sizeof line, "2026-%02d-%02d %02d:%02d,%d.%d\n", month, day,
                                  hour, m, flow, minute % 10);
                    text += line;
                }
    return text;
}

// The text is built outside the timed loop, so each iteration times only reading and binning, both
// with default options.
void ReadAndBinAYear(benchmark::State& state) {
    const std::string text = YearOfMinuteReadings();
    for (auto _ : state) {
        std::string error;
        const std::optional<LoggedReadings> log = ReadLoggedReadings(text, {}, error);
        const std::optional<MeasuredDutyCycle> cycle = MeasureDutyCycle(*log, {}, error);
        benchmark::DoNotOptimize(cycle);
    }
    // Integer division rounds the size down to whole megabytes.
    state.SetLabel(std::to_string(text.size() / 1024 / 1024) + " MB, 525,600 readings");
}
BENCHMARK(ReadAndBinAYear)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
