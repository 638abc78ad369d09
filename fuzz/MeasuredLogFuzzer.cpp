// libFuzzer target: arbitrary bytes as a log of readings, read with each
// kind of reading and made into a duty cycle, as `solvane-cli dutycycle`
// and the import do. No input may crash, hang or corrupt memory, and every
// duty cycle made has at most ten points whose shares add up to 100 %.

#include "measured_duty/MeasuredDutyCycle.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!WhyNotALogText(text).empty())
        return 0;
    std::string error;
    const std::optional<LoggedReadings> log = ReadLoggedReadings(text, {}, error);
    if (!log)
        return 0;
    for (const MeasuredDutyOptions& options :
         {MeasuredDutyOptions{}, MeasuredDutyOptions{ReadingKind::Speed, 1780.0, 0},
          MeasuredDutyOptions{ReadingKind::Power, 0.5, 20}}) {
        const std::optional<MeasuredDutyCycle> cycle = MeasureDutyCycle(*log, options, error);
        if (!cycle)
            continue;
        int total = 0;
        for (const MeasuredDutyPoint& point : cycle->points) {
            if (point.flowPercent < 0 || point.flowPercent > 100 || point.timePercent < 0)
                std::abort();
            total += point.timePercent;
        }
        if (cycle->points.empty() || cycle->points.size() > 10 || total != 100)
            std::abort();
    }
    return 0;
}
