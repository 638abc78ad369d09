#pragma once

// How the result panels write their numbers, with the program's thousands and
// decimal separators. The report prints the same texts.

#include <QString>

enum class ResultTextColor { Default, Red, Blue };

struct ResultText {
    QString text;
    ResultTextColor color = ResultTextColor::Default;
    friend bool operator==(const ResultText&, const ResultText&) = default;
};

// With thousands separators, one decimal when the value has a fractional part
// and none otherwise; "prefix " before and " unit" after when given.
QString PlainResultText(double value, const QString& prefix = {}, const QString& unit = {});

// The value divided by `scale` with `decimals` decimals, then `unit` (which
// starts with its own blank): energy takes 0 decimals, weight 2.
QString ScaledResultText(double value, double scale, int decimals, const QString& unit);
inline constexpr int EnergyDecimals = 0;
inline constexpr int WeightDecimals = 2;

// The currency symbol, a blank and the value without decimals; a rate (a
// price per kWh or per kW) strictly between 0 and 1 shows two decimals.
QString MoneyResultText(double value, const QString& currencySymbol, bool rate);

// A payback time in years: "Never" in red when it never comes, "> 5 Years"
// (exactly 6), "Immediately" (exactly 0) or the years with 3 decimals and
// " Years", in blue.
ResultText PaybackResultText(double years);

// The unit and divisor that a group of energy or weight items shares.
struct ResultUnit {
    QString unit; // starts with a blank
    double scale = 1;
};
// " kWh", or " MWh" per 1000 when the automatic unit is on and `decidingValue`
// is above 1000.
ResultUnit EnergyResultUnit(double decidingValue, bool automaticMegawatt);
// " " + the weight caption, or " " + the tons caption per 2000 (1000 metric)
// when `decidingValue` is above that.
ResultUnit WeightResultUnit(double decidingValue, bool metric, const QString& weightCaption,
                            const QString& tonsCaption);
