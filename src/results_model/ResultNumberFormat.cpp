/*
 * Turns result values into display text. A local helper passes each number to the engine's
 * FormatNumber with a decimal count, and the public functions choose that count, add a prefix,
 * unit or currency symbol, map payback years to fixed words and colors, and pick a shared unit and
 * divisor for energy and weight groups. The unit pickers feed ScaledResultText: the value is
 * divided by the ResultUnit's scale and its unit, which already starts with a blank, is appended.
 */
#include "results_model/ResultNumberFormat.h"

#include "engine/QlxShared.h"

#include <cmath>

namespace {

// Only a payback of exactly this value is shown as more than five years; the test is exact
// equality.
constexpr double PaybackBeyondFiveYears = 6;
constexpr int PaybackDecimals = 3;
constexpr double MegawattHour = 1000;
constexpr double ShortTon = 2000;  // pounds
constexpr double MetricTon = 1000; // kilograms

QString Number(double value, int decimals) {
    return QString::fromStdString(FormatNumber(value, 0, decimals, false));
}

} // namespace

QString PlainResultText(double value, const QString& prefix, const QString& unit) {
    // Non-finite values count as whole and get no decimals; 2.5 gets one decimal, 3.0 none.
    const bool fractional = std::isfinite(value) && value != std::trunc(value);
    QString text = Number(value, fractional ? 1 : 0);
    if (!prefix.isEmpty())
        text = prefix + u' ' + text;
    if (!unit.isEmpty())
        text += u' ' + unit;
    return text;
}

QString ScaledResultText(double value, double scale, int decimals, const QString& unit) {
    return Number(value / scale, decimals) + unit;
}

QString MoneyResultText(double value, const QString& currencySymbol, bool rate) {
    // E.g. a rate of 0.085 shows two decimals, while a rate of 1.5 or a non-rate 0.5 shows none.
    const int decimals = rate && value > 0 && value < 1 ? 2 : 0;
    return currencySymbol + u' ' + Number(value, decimals);
}

ResultText PaybackResultText(double years) {
    if (!std::isfinite(years))
        return {QStringLiteral("Never"), ResultTextColor::Red};
    if (years == PaybackBeyondFiveYears)
        return {QStringLiteral("> 5 Years"), ResultTextColor::Blue};
    if (years == 0)
        return {QStringLiteral("Immediately"), ResultTextColor::Blue};
    return {Number(years, PaybackDecimals) + QStringLiteral(" Years"), ResultTextColor::Blue};
}

ResultUnit EnergyResultUnit(double decidingValue, bool automaticMegawatt) {
    // Strictly above: 1000 stays in kWh, while 2500 gives " MWh" with scale 1000, so
    // ScaledResultText prints 2500 / 1000.
    if (automaticMegawatt && decidingValue > MegawattHour)
        return {QStringLiteral(" MWh"), MegawattHour};
    return {QStringLiteral(" kWh"), 1};
}

ResultUnit WeightResultUnit(double decidingValue, bool metric, const QString& weightCaption,
                            const QString& tonsCaption) {
    const double ton = metric ? MetricTon : ShortTon;
    // E.g. metric 1500 exceeds 1000 and gives the tons caption with scale 1000; non-metric 1500
    // stays below 2000 and keeps the weight caption.
    if (decidingValue > ton)
        return {u' ' + tonsCaption, ton};
    return {u' ' + weightCaption, 1};
}
