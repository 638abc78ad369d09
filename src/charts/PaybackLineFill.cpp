#include "charts/PaybackLineFill.h"

#include "charts/ResultChartStyle.h"

#include <cmath>
#include <optional>

namespace {

constexpr int PaybackPointCount = 6; // time zero and years 1 to 5
constexpr double AxisHeadroom = 0.05;

} // namespace

QString PaybackValueText(double value, const QString& currencySymbol) {
    return currencySymbol + QStringLiteral(" ") + ChartNumberText(value);
}

void FillPaybackLine(QCustomPlot* plot, QCPGraph* line, QCPGraph* zeroLine,
                     const ChartPaybackValues& payback, const QString& currencySymbol) {
    if (plot == nullptr || line == nullptr || zeroLine == nullptr)
        return;
    line->setProperty("valueFormat", currencySymbol + QStringLiteral(" #,##0"));
    plot->yAxis->setLabel(QStringLiteral("Savings (") + currencySymbol + QStringLiteral(")"));

    line->data()->clear();
    zeroLine->data()->clear();
    for (int year = 0; year < PaybackPointCount; ++year) {
        line->addData(year, payback[static_cast<std::size_t>(year)]);
        zeroLine->addData(year, 0);
    }

    bool found = false;
    QCPRange range = line->getValueRange(found);
    range.expand(0.0);
    const double headroom = range.size() > 0 ? range.size() * AxisHeadroom : 1;
    // Below an investment the axis starts at 1.1 times it, unless the line
    // falls further (a drive that loses money every year): then it starts
    // below the lowest point, as it does without an investment.
    const double investmentFloor = 1.1 * payback[0];
    const bool floorHoldsTheLine = payback[0] < 0 && range.lower > investmentFloor;
    plot->yAxis->setRange(floorHoldsTheLine ? investmentFloor : range.lower - headroom,
                          range.upper + headroom);
    // What the drive costs at time zero is read off the axis, not guessed
    // between two ticks.
    if (auto* ticker = dynamic_cast<GroupedNumberTicker*>(plot->yAxis->ticker().data()))
        ticker->setMarkedValue(payback[0] != 0 ? std::optional(std::round(payback[0]))
                                               : std::nullopt);
}
