/*
 * Reads a logger's text export into readings. ReadLoggedReadings splits the text into lines and
 * gives the first non-blank one to LayoutOf. LayoutOf picks the separator, the decimal style,
 * timed or untimed form, the header and the value column. Every data line then goes to ReadingOf
 * along with that layout and the last accepted reading. ReadingOf splits the line with Fields,
 * parses the value with Number and, in a timed log, turns the first field into seconds with
 * Timestamp. Lines that fail are counted and, up to kListedRejections, listed with their line
 * number and reason; only a missing value column stops the whole read.
 */
#include "measured_duty/LoggedReadings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

std::string_view Trimmed(std::string_view text) {
    // Quotes count as blanks, so a quoted "12.5" reads as 12.5 and a quoted header name matches
    // its bare form.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '"'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Fields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // Splits at every separator, so "a,,b" gives three fields with an empty middle one, and a
    // trailing separator gives an empty last field.
    for (std::size_t end = line.find(separator); end != std::string_view::npos;
         end = line.find(separator, start)) {
        fields.push_back(Trimmed(line.substr(start, end - start)));
        start = end + 1;
    }
    fields.push_back(Trimmed(line.substr(start)));
    return fields;
}

std::optional<double> Number(std::string_view field, bool decimalComma) {
    std::string text(field);
    if (decimalComma)
        std::replace(text.begin(), text.end(), ',', '.');
    // The leading '+' is dropped because from_chars accepts no plus sign.
    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be consumed and the result finite: "12kW", an empty field, "inf" and
    // "nan" all give nullopt.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Counts years from March so the leap day falls at the end, with 400-year eras of 146097 days.
    // Example: 1970-01-01 becomes year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080,
    // and 4 × 146097 + 135080 − 719468 = 0.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year and 1900 is not; month must be 1 to 12, which Timestamp checks before
    // calling.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads `count` digits at `at` of `text`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "HH:MM[:SS]" and what follows it (a zone with ISO 8601), in seconds.
std::optional<double> TimeOfDay(std::string_view text, bool zoneAllowed) {
    const std::optional<int> hour = Digits(text, 0, 2);
    const std::optional<int> minute = Digits(text, 3, 2);
    if (!hour || !minute || text.size() < 5 || text[2] != ':' || *hour > 23 || *minute > 59)
        return std::nullopt;
    double seconds = *hour * 3600.0 + *minute * 60.0;
    std::string_view rest = text.substr(5);
    if (!rest.empty() && rest.front() == ':') {
        const std::optional<int> second = Digits(rest, 1, 2);
        // A second of 60 is accepted, for a leap second.
        if (!second || *second > 60)
            return std::nullopt;
        seconds += *second;
        rest.remove_prefix(3);
        // Fractions of a second count as they are written.
        if (!rest.empty() && rest.front() == '.') {
            // digits starts at 1 to include the point, so ".25" is parsed as 0.25; if the fraction
            // does not parse, nothing is added but it is still removed.
            std::size_t digits = 1;
            while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
                ++digits;
            if (const std::optional<double> fraction = Number(rest.substr(0, digits), false))
                seconds += *fraction;
            rest.remove_prefix(digits);
        }
    }
    if (rest.empty())
        return seconds;
    // Only ISO times may carry a zone; any other trailing text makes the time fail.
    if (!zoneAllowed)
        return std::nullopt;
    if (rest == "Z")
        return seconds;
    // "+01:00" is an hour ahead of UTC: the same moment is an hour earlier there.
    const std::optional<int> zoneHour = Digits(rest, 1, 2);
    const std::optional<int> zoneMinute = Digits(rest, 4, 2);
    if ((rest.front() != '+' && rest.front() != '-') || rest.size() != 6 || rest[3] != ':' ||
        !zoneHour || !zoneMinute)
        return std::nullopt;
    const double offset = *zoneHour * 3600.0 + *zoneMinute * 60.0;
    // Example: "10:00+01:00" gives 36000 − 3600 = 32400 seconds.
    return rest.front() == '+' ? seconds - offset : seconds + offset;
}

std::optional<double> Timestamp(std::string_view text) {
    // 16 characters is the shortest full form, "YYYY-MM-DD HH:MM", so the checks of characters 2
    // to 10 stay within the text.
    if (text.size() < 16)
        return std::nullopt;
    std::optional<int> year, month, day;
    bool iso = false;
    if (text[4] == '-' && text[7] == '-') { // YYYY-MM-DD
        year = Digits(text, 0, 4);
        month = Digits(text, 5, 2);
        day = Digits(text, 8, 2);
        iso = true;
        if (text[10] != 'T' && text[10] != ' ')
            return std::nullopt;
    } else if (text[2] == '.' && text[5] == '.') { // DD.MM.YYYY
        day = Digits(text, 0, 2);
        month = Digits(text, 3, 2);
        year = Digits(text, 6, 4);
        if (text[10] != ' ')
            return std::nullopt;
    }
    // A text in neither form leaves year unset and fails here; 31.02.2024 fails against
    // DaysInMonth.
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month))
        return std::nullopt;
    const std::optional<double> time = TimeOfDay(text.substr(11), iso);
    if (!time)
        return std::nullopt;
    // Seconds since 1970-01-01 00:00 on the clock as written, shifted to UTC when an offset is
    // given.
    return static_cast<double>(
               DaysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day))) *
               86400.0 +
           *time;
}

char SeparatorOf(std::string_view line) {
    // A tab wins over ';', and ';' wins over ',', so a semicolon log with decimal commas is not
    // split at them.
    if (line.find('\t') != std::string_view::npos)
        return '\t';
    if (line.find(';') != std::string_view::npos)
        return ';';
    return ',';
}

// At most this many rejected lines are listed; the rest are counted.
constexpr std::size_t kListedRejections = 20;

// What the first line of a log tells: how its fields are separated, whether
// it is a header, and which field holds the values.
struct LogLayout {
    char separator = ',';
    bool decimalComma = false;
    bool timed = true;
    bool header = false;
    std::vector<std::string> columnNames;
    std::size_t valueField = 1;
};

std::optional<LogLayout> LayoutOf(std::string_view firstLine, const LogColumn& column,
                                  std::string& error) {
    LogLayout layout;
    layout.separator = SeparatorOf(firstLine);
    layout.decimalComma = layout.separator != ',';
    const std::vector<std::string_view> fields = Fields(firstLine, layout.separator);
    // One field means an untimed list of values; with more, the first field is the time.
    layout.timed = fields.size() > 1;
    layout.valueField = layout.timed ? 1 : 0;
    // The header test uses the default value field, whatever column was asked for.
    layout.header = !Number(fields[layout.valueField], layout.decimalComma);
    if (layout.header)
        for (std::string_view name : fields)
            layout.columnNames.emplace_back(name);
    // The first column of a timed log is its time.
    const std::size_t firstValueField = layout.timed ? 1 : 0;
    // A requested number wins over a name; column 1 of a timed log is refused because it holds the
    // time.
    if (column.number) {
        const int number = *column.number;
        if (number < 1 || static_cast<std::size_t>(number) > fields.size() ||
            static_cast<std::size_t>(number - 1) < firstValueField) {
            error = "the log has no value column " + std::to_string(number);
            return std::nullopt;
        }
        layout.valueField = static_cast<std::size_t>(number - 1);
    } else if (!column.name.empty()) {
        const auto& names = layout.columnNames;
        const auto found = std::find(names.begin(), names.end(), column.name);
        if (found == names.end() ||
            static_cast<std::size_t>(found - names.begin()) < firstValueField) {
            error = "the log has no value column named \"" + column.name + "\"";
            return std::nullopt;
        }
        layout.valueField = static_cast<std::size_t>(found - names.begin());
    }
    return layout;
}

// The reading of a data line, or why it is none. A timed reading must
// follow `previous` (none for the first).
std::optional<LoggedReading> ReadingOf(std::string_view line, const LogLayout& layout,
                                       const LoggedReading* previous, double index,
                                       std::string& reason) {
    const std::vector<std::string_view> fields = Fields(line, layout.separator);
    // A short line has no value field, for example a time standing alone in a timed log.
    if (fields.size() <= layout.valueField) {
        reason = "no value in column " + std::to_string(layout.valueField + 1);
        return std::nullopt;
    }
    const std::string_view valueText = fields[layout.valueField];
    const std::optional<double> value = Number(valueText, layout.decimalComma);
    if (!value) {
        reason = "\"" + std::string(valueText) + "\" is not a number";
        return std::nullopt;
    }
    if (*value < 0) {
        reason = "the value is below zero";
        return std::nullopt;
    }
    if (!layout.timed)
        return LoggedReading{index, *value, 0};
    const std::optional<double> time = Timestamp(fields[0]);
    if (!time) {
        reason = "\"" + std::string(fields[0]) + "\" is not a date and time";
        return std::nullopt;
    }
    // The time is compared with the last accepted reading, so equal or earlier times are rejected
    // and times stay strictly increasing.
    if (previous != nullptr && *time <= previous->seconds) {
        reason = "the time is not after the previous reading's";
        return std::nullopt;
    }
    return LoggedReading{*time, *value, 0};
}

} // namespace

std::string WhyNotALogText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos)
        return "it is not a text file (it holds binary data)";
    return {};
}

std::optional<LoggedReadings> ReadLoggedReadings(std::string_view text, const LogColumn& column,
                                                 std::string& error) {
    LoggedReadings log;
    std::optional<LogLayout> layout;
    int lineNumber = 0;
    // Splits at '\n'; Trimmed removes a trailing '\r', so CRLF files read the same.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        // Blank lines are counted too, so line numbers match the file, counting from 1.
        ++lineNumber;
        if (line.empty())
            continue;
        // The first non-blank line sets the layout; a text with no such line gives an empty log
        // with timed left true.
        if (!layout) {
            layout = LayoutOf(line, column, error);
            if (!layout)
                return std::nullopt;
            log.timed = layout->timed;
            log.columnNames = layout->columnNames;
            // A header line is not data; a first line that is no header is also read as a reading
            // below.
            if (layout->header)
                continue;
        }
        const LoggedReading* previous = log.readings.empty() ? nullptr : &log.readings.back();
        std::string reason;
        std::optional<LoggedReading> reading =
            ReadingOf(line, *layout, previous, static_cast<double>(log.readings.size()), reason);
        if (!reading) {
            ++log.rejectedCount;
            // rejectedCount counts every failure, while the list stops at kListedRejections.
            if (log.rejected.size() < kListedRejections)
                log.rejected.push_back({lineNumber, std::move(reason)});
            continue;
        }
        reading->line = lineNumber;
        log.readings.push_back(*reading);
    }
    return log;
}
