/*
 * Formats and parses numbers using process-wide decimal and thousand separators, alongside small
 * text and rounding helpers. FormatNumber rounds through the decimal digit string from
 * RoundedDigits, then groups the integer digits and adds the fraction using the current
 * separators. Unless the text is plain, the parsers strip the thousand separator, and the number
 * parsers also map the decimal separator to a point. They accept only a complete number and
 * otherwise return the caller's fallback. Changing the separators affects every later format and
 * parse.
 */
#include "engine/QlxShared.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Process-wide state read by every format and parse call; SetNumberSeparators replaces it.
std::string g_decimalSeparator = ".";
std::string g_thousandSeparator = ",";

// Only the space counts, so a tab left in a number makes parsing return the fallback.
bool IsBlank(char c) {
    return c == ' ';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Replaces non-overlapping matches from left to right, so "aaa" with "aa" replaced by "b" gives
// "ba". An empty pattern returns the text unchanged, since find would otherwise match at the same
// place forever.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    if (from.empty())
        return std::string(text);
    std::size_t start = 0;
    for (std::size_t pos; (pos = text.find(from, start)) != std::string_view::npos;
         start = pos + from.size()) {
        result.append(text.substr(start, pos - start));
        result.append(to);
    }
    result.append(text.substr(start));
    return result;
}

std::string PadLeft(std::string text, int width) {
    if (width > 0 && static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// A separator goes before each digit whose position counted from the end is a multiple of three,
// so 1234567 gives 1,234,567.
std::string GroupThousands(const std::string& integerDigits) {
    std::string grouped;
    const std::size_t n = integerDigits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            grouped += g_thousandSeparator;
        grouped += integerDigits[i];
    }
    return grouped;
}

// The digits of |x| rounded half away from zero to `decimals` places, split into
// the integer digits and exactly `decimals` fraction digits. |x| is first taken
// to 15 significant digits, the precision a 64-bit float reliably holds.
void RoundedDigits(double x, int decimals, std::string& integerDigits,
                   std::string& fractionDigits) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));
    // buffer is "d.dddddddddddddde[+-]xx"
    std::string digits;
    digits += buffer[0];
    digits.append(buffer + 2, 14);
    const int exponent = std::atoi(buffer + 17);
    int pointPosition = exponent + 1; // digits before the decimal point

    // Keep the digits up to the rounding position, then round on the next one.
    const int kept = pointPosition + decimals;
    std::string rounded;
    // A negative kept means |x| is below a tenth of the last place, so the value rounds to zero:
    // 0.0009 with 2 decimals keeps no digits and pads to 0.00.
    if (kept >= 0) {
        rounded = digits.substr(0, static_cast<std::size_t>(std::min<int>(kept, 15)));
        if (kept > 15)
            rounded.append(static_cast<std::size_t>(kept - 15), '0');
        const char next = kept < 15 ? digits[static_cast<std::size_t>(kept)] : '0';
        if (next >= '5') {
            int i = static_cast<int>(rounded.size()) - 1;
            for (; i >= 0 && rounded[static_cast<std::size_t>(i)] == '9'; --i)
                rounded[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++rounded[static_cast<std::size_t>(i)];
            } else {
                // All nines carried over: 9.996 to 2 decimals becomes 1000, with the point one
                // place further right, giving 10.00.
                rounded.insert(0, 1, '1');
                ++pointPosition;
            }
        }
    }
    // Left-pad with zeros so that the string holds at least one integer digit
    // and all the fraction digits.
    const int wanted = std::max(pointPosition, 1) + decimals;
    if (static_cast<int>(rounded.size()) < wanted)
        rounded.insert(0, static_cast<std::size_t>(wanted) - rounded.size(), '0');
    const std::size_t integerCount = rounded.size() - static_cast<std::size_t>(decimals);
    integerDigits = rounded.substr(0, integerCount);
    fractionDigits = rounded.substr(integerCount);
    // Leading zeros of the integer part (from the padding) go, one digit stays.
    const std::size_t firstNonZero = integerDigits.find_first_not_of('0');
    integerDigits = firstNonZero == std::string::npos ? "0" : integerDigits.substr(firstNonZero);
}

// plain skips removing the thousand separators. One leading '+' is allowed, and values outside
// Int's range, such as 70000 or -1 for a 16-bit word, give the fallback.
template <typename Int> Int ParseWhole(std::string_view text, Int fallback, bool plain) {
    std::string cleaned = plain ? std::string(text) : RemoveThousandSeparators(text);
    std::string_view digits = TrimBlanks(cleaned);
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+')
        return fallback;
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return fallback;
    if (value < static_cast<long long>(std::numeric_limits<Int>::min()) ||
        value > static_cast<long long>(std::numeric_limits<Int>::max()))
        return fallback;
    return static_cast<Int>(value);
}

} // namespace

// Equal separators, or an empty decimal separator, reset both to '.' and ','. An empty thousand
// separator is kept and turns grouping off.
void SetNumberSeparators(std::string_view decimalSeparator, std::string_view thousandSeparator) {
    if (decimalSeparator == thousandSeparator || decimalSeparator.empty()) {
        decimalSeparator = ".";
        thousandSeparator = ",";
    }
    g_decimalSeparator = decimalSeparator;
    g_thousandSeparator = thousandSeparator;
}

const std::string& DecimalSeparator() {
    return g_decimalSeparator;
}
const std::string& ThousandSeparator() {
    return g_thousandSeparator;
}

// plain uses '.' and no grouping, whatever the separators; width pads but never truncates.
std::string FormatNumber(double x, int width, int decimals, bool plain) {
    if (std::isnan(x))
        return PadLeft("NAN", width);
    if (std::isinf(x))
        return PadLeft(x > 0 ? "INF" : "-INF", width);
    decimals = std::clamp(decimals, 0, 15);

    std::string integerDigits, fractionDigits;
    RoundedDigits(x, decimals, integerDigits, fractionDigits);
    // A value that rounds to zero loses its sign, so -0.004 with 2 decimals shows 0.00, not -0.00.
    const bool isZero =
        integerDigits == "0" && fractionDigits.find_first_not_of('0') == std::string::npos;

    std::string text = x < 0 && !isZero ? "-" : "";
    text += plain ? integerDigits : GroupThousands(integerDigits);
    if (decimals > 0) {
        text += plain ? "." : g_decimalSeparator;
        text += fractionDigits;
    }
    return PadLeft(std::move(text), width);
}

// The magnitude is negated as unsigned, so the most negative int64 still converts without
// overflow.
std::string FormatInteger(std::int64_t n, int width, bool plain) {
    std::string digits = std::to_string(n < 0 ? -static_cast<unsigned long long>(n)
                                              : static_cast<unsigned long long>(n));
    std::string text = n < 0 ? "-" : "";
    text += plain ? digits : GroupThousands(digits);
    return PadLeft(std::move(text), width);
}

// Accepts "1.5e3" and "-2". "1e", "1e400" and trailing text leave from_chars incomplete or out of
// range, and these return the fallback.
double ParseNumber(std::string_view text, bool plain, double fallback) {
    const std::string cleaned = plain ? std::string(text) : PlainNumberText(text);
    std::string_view number = TrimBlanks(cleaned);
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    // Only digits, one sign, a point and an exponent; no "inf", "nan" or hex.
    if (number.empty() || number.find_first_not_of("0123456789+-.eE") != std::string_view::npos ||
        number.front() == '+')
        return fallback;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    if (error != std::errc() || end != number.data() + number.size())
        return fallback;
    return value;
}

float ParseSingle(std::string_view text, bool plain, float fallback) {
    // NaN works as the failure marker because the whitelist keeps NaN text from ever parsing.
    const double value = ParseNumber(text, plain, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return fallback;
    return static_cast<float>(value);
}

std::int32_t ParseInteger(std::string_view text, std::int32_t fallback, bool plain) {
    return ParseWhole<std::int32_t>(text, fallback, plain);
}

std::int64_t ParseInt64(std::string_view text, std::int64_t fallback, bool plain) {
    return ParseWhole<std::int64_t>(text, fallback, plain);
}

std::uint16_t ParseWord(std::string_view text, std::uint16_t fallback, bool plain) {
    return ParseWhole<std::uint16_t>(text, fallback, plain);
}

std::string RemoveThousandSeparators(std::string_view text) {
    return ReplaceAll(text, g_thousandSeparator, "");
}

// Groups are removed before the decimal separator becomes '.'. With ',' as the decimal and '.' as
// the thousand separator, "1.234,5" gives "1234.5", and the new point is not removed again.
std::string PlainNumberText(std::string_view text) {
    std::string withoutGroups = RemoveThousandSeparators(text);
    if (g_decimalSeparator == ".")
        return withoutGroups;
    return ReplaceAll(withoutGroups, g_decimalSeparator, ".");
}

void AppendWithSeparator(std::string& s, std::string_view text, std::string_view separator) {
    if (!s.empty())
        s += separator;
    s += text;
}

// Counts UTF-8 characters, not bytes: bytes of the form 10xxxxxx join the byte before them, so
// cutting one character from "éa" moves both bytes of é into left.
void CutLeft(std::string& s, int count, std::string& left) {
    left.clear();
    if (s.empty() || count <= 0)
        return;
    std::size_t end = 0;
    for (int taken = 0; end < s.size() && taken < count; ++taken) {
        ++end;
        while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
            ++end; // continuation bytes belong to the same character
    }
    left = s.substr(0, end);
    s.erase(0, end);
}

// Without SplitKeepRemainder the text after the last delimiter is dropped, so "a,b,c" split on ','
// yields a and b. SplitTrim strips every byte up to and including the space, control characters
// included. Returns whether any part was kept; an empty delimiter yields false.
bool SplitText(std::string_view delimiter, std::string_view text, int options,
               TQlxStringArray& parts) {
    parts.clear();
    if (delimiter.empty())
        return false;
    auto addPart = [&](std::string_view part) {
        if (options & SplitTrim) {
            auto isBlankOrControl = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
            while (!part.empty() && isBlankOrControl(part.front()))
                part.remove_prefix(1);
            while (!part.empty() && isBlankOrControl(part.back()))
                part.remove_suffix(1);
        }
        if (part.empty() && (options & SplitDropEmpty))
            return;
        parts.emplace_back(part);
    };
    std::size_t start = 0;
    for (std::size_t pos; (pos = text.find(delimiter, start)) != std::string_view::npos;
         start = pos + delimiter.size())
        addPart(text.substr(start, pos - start));
    if (options & SplitKeepRemainder)
        addPart(text.substr(start));
    return !parts.empty();
}

// Only '/' separates folders, so a dot in a folder name is ignored: "d.x/name" stays as it is and
// "a.tar.gz" gives "a.tar".
std::string WithoutExtension(std::string_view fileName) {
    const std::size_t nameStart = fileName.find_last_of('/');
    const std::size_t dot = fileName.find_last_of('.');
    if (dot == std::string_view::npos || (nameStart != std::string_view::npos && dot < nameStart))
        return std::string(fileName);
    return std::string(fileName.substr(0, dot));
}

// Works on magnitudes only: a = -7 with step 5 and limit 100 gives 10. A step of 0 or less skips
// the rounding.
double RoundUpLimited(double a, double step, double limit) {
    double value = std::fabs(a);
    if (step > 0)
        value = std::ceil(value / step) * step;
    return std::min(value, std::fabs(limit));
}

// Floors to the step, then raises the result to at least |limit|: a = 7 with step 5 gives 5 for
// limit 2 and 6 for limit 6.
double RoundDownLimited(double a, double step, double limit) {
    double value = std::fabs(a);
    if (step > 0)
        value = std::floor(value / step) * step;
    return std::max(value, std::fabs(limit));
}
