#pragma once

// Small types and helpers shared by the whole engine: object life state,
// compatibility mode, the program-wide number separators, the plain (file)
// and formatted (screen, report) text forms of numbers, and a few text and
// array helpers.

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class TQlxClassState { Uninitialized, Initializing, Initialized };

enum class TQlxCompatibilityMode { bcmOndrel, bcmTarvik };

using TQlxStringArray = std::vector<std::string>;
using TQlxByteSet = std::bitset<256>;

// --- Program-wide separators -------------------------------------------------

// Installs the separators of the user's locale once at start-up. When both are
// the same text, "." and "," are used instead so that numbers stay readable.
void SetNumberSeparators(std::string_view decimalSeparator, std::string_view thousandSeparator);
const std::string& DecimalSeparator();
const std::string& ThousandSeparator();

// --- Number text -------------------------------------------------------------

// plain: exactly `decimals` digits after a ".", no grouping (files, settings).
// formatted: thousands and decimal separators of the program (screens, report).
// The text is right-aligned to at least `width` characters (0: no padding).
// The value is first taken to 15 significant digits, then rounded half away
// from zero, so 2.675 shows as "2.68" and float noise never shows.
std::string FormatNumber(double x, int width, int decimals, bool plain);
std::string FormatInteger(std::int64_t n, int width, bool plain);

// The value of `text`, or `fallback` when it does not convert completely.
// formatted: thousands separators are removed and the program's decimal
// separator is taken as the decimal point. Blanks around the number are allowed.
double ParseNumber(std::string_view text, bool plain, double fallback);
float ParseSingle(std::string_view text, bool plain, float fallback);
std::int32_t ParseInteger(std::string_view text, std::int32_t fallback, bool plain);
std::int64_t ParseInt64(std::string_view text, std::int64_t fallback, bool plain);
std::uint16_t ParseWord(std::string_view text, std::uint16_t fallback, bool plain);

std::string RemoveThousandSeparators(std::string_view text);
// Thousands separators removed and the decimal separator replaced by ".".
std::string PlainNumberText(std::string_view text);

// --- Text helpers --------------------------------------------------------------

void AppendWithSeparator(std::string& s, std::string_view text, std::string_view separator);

// Moves the first `count` characters (UTF-8 code points) of `s` into `left`.
void CutLeft(std::string& s, int count, std::string& left);

enum TQlxSplitOption : int {
    SplitKeepRemainder = 1, // the text after the last delimiter is a part too
    SplitDropEmpty = 2,     // empty parts are left out
    SplitTrim = 4,          // blanks and control characters are trimmed from each part
};
// Cuts `text` at every `delimiter`; true when at least one part was found.
bool SplitText(std::string_view delimiter, std::string_view text, int options,
               TQlxStringArray& parts);

// The file name without its extension (from the last "." of the name part).
std::string WithoutExtension(std::string_view fileName);

// --- Small conversions ---------------------------------------------------------

constexpr std::uint16_t BoolToWord(bool b) {
    return b ? 1 : 0;
}
constexpr bool WordToBool(std::uint16_t w) {
    return w != 0;
}

inline bool ByteSetContains(int n, const TQlxByteSet& set) {
    return n >= 0 && n <= 255 && set.test(static_cast<std::size_t>(n));
}

// |a| rounded up (down) to a multiple of `step` when step > 0, then limited to
// at most (at least) |limit|. Used to choose round axis bounds.
double RoundUpLimited(double a, double step, double limit);
double RoundDownLimited(double a, double step, double limit);

template <typename T> void ReverseArray(std::span<T> values) {
    std::reverse(values.begin(), values.end());
}
