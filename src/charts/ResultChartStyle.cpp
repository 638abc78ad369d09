#include "charts/ResultChartStyle.h"

#include "charts/ResultChartTitle.h"
#include "engine/QlxShared.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>

namespace {

constexpr double AxisTitlePointSize = 13;
constexpr double TitlePointSize = 12;
constexpr double SubtitlePointSize = 9;
constexpr double TickPointSize = 9;
constexpr double ValueAxisRoom = 1.15; // the value axis reaches 15 % past the longest bar

} // namespace

QString PrintFontFamily() {
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Arial"))
                                      ? QStringLiteral("Arial")
                                      : QStringLiteral("Liberation Sans");
    return family;
}

QFont PrintFont(double pointSize, bool bold) {
    QFont font(PrintFontFamily());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont ChartFont(double pointSize, bool bold) {
    QFont font(PrintFontFamily());
    font.setPixelSize(qRound(pointSize * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

QString ChartNumberText(double value) {
    return QString::fromStdString(FormatNumber(value, 0, 0, false));
}

QVector<double> GroupedNumberTicker::createTickVector(double tickStep, const QCPRange& range) {
    QVector<double> ticks = QCPAxisTicker::createTickVector(tickStep, range);
    if (!m_markedValue || !range.contains(*m_markedValue))
        return ticks;
    const double marked = *m_markedValue;
    // Closer than half a step, two labels would run into each other.
    ticks.removeIf([&](double tick) { return std::abs(tick - marked) < tickStep / 2; });
    ticks.insert(std::lower_bound(ticks.begin(), ticks.end(), marked), marked);
    return ticks;
}

QVector<QString> GroupedNumberTicker::createLabelVector(const QVector<double>& ticks,
                                                        const QLocale&, QChar, int) {
    auto needs = [&ticks](int decimals) {
        const double factor = std::pow(10.0, decimals);
        return std::any_of(ticks.begin(), ticks.end(), [factor](double tick) {
            return std::abs(tick * factor - std::round(tick * factor)) > 1e-6;
        });
    };
    const int decimals = !needs(0) ? 0 : !needs(1) ? 1 : 2;
    QVector<QString> labels;
    labels.reserve(ticks.size());
    for (double tick : ticks)
        labels.append(QString::fromStdString(FormatNumber(tick, 0, decimals, false)));
    return labels;
}

void ResetChart(QCustomPlot& plot, const QString& title, const QString& subtitle) {
    plot.clearPlottables();
    plot.clearItems();
    qDeleteAll(plot.findChildren<QCPBarsGroup*>(Qt::FindDirectChildrenOnly));
    plot.setBackground(Qt::white);
    plot.setAntialiasedElements(QCP::aeAll);

    // A rebuilt chart gets new title rows above its axis rectangle, and its
    // legend goes back inside the axis rectangle until a chart asks for it.
    QCPLayoutGrid* layout = plot.plotLayout();
    if (plot.legend->layout() == layout && layout->take(plot.legend))
        plot.axisRect()->insetLayout()->addElement(plot.legend, Qt::AlignTop | Qt::AlignRight);
    for (int i = layout->elementCount() - 1; i >= 0; --i)
        if (qobject_cast<QCPTextElement*>(layout->elementAt(i)))
            layout->removeAt(i);
    layout->simplify();
    auto* titleElement = new ResultChartTitle(&plot, title, ChartFont(TitlePointSize, true));
    titleElement->setObjectName(QStringLiteral("Title"));
    layout->insertRow(0);
    layout->addElement(0, 0, titleElement);
    if (!subtitle.isEmpty()) {
        auto* subtitleElement = new ResultChartTitle(&plot, subtitle, ChartFont(SubtitlePointSize));
        subtitleElement->setObjectName(QStringLiteral("Subtitle"));
        layout->insertRow(1);
        layout->addElement(1, 0, subtitleElement);
    }

    for (QCPAxis* axis : {plot.xAxis, plot.yAxis}) {
        axis->setLabelFont(ChartFont(AxisTitlePointSize, true));
        axis->setTickLabelFont(ChartFont(TickPointSize));
        axis->setTicker(QSharedPointer<QCPAxisTicker>(new GroupedNumberTicker));
    }
    plot.legend->setVisible(false);
    // Room on the right for the last tick label and value mark.
    plot.axisRect()->setMinimumMargins(QMargins(15, 15, 40, 15));
    plot.legend->setFont(ChartFont(TickPointSize));
}

void SetFlowAxis(QCustomPlot& plot, double maximum) {
    QSharedPointer<QCPAxisTickerFixed> ticker(new QCPAxisTickerFixed);
    ticker->setTickStep(10);
    plot.xAxis->setTicker(ticker);
    plot.xAxis->setRange(0, maximum);
    plot.xAxis->setLabel(QStringLiteral("Flow (%)"));
}

void FitBarValueAxis(QCustomPlot& plot) {
    // Bars stand on 0 and may hang below it (a drive that uses more energy
    // than the present method saves less than nothing); the room beyond the
    // longest bars is for their value marks.
    double lowest = 0;
    double highest = 0;
    for (int i = 0; i < plot.plottableCount(); ++i) {
        bool found = false;
        const QCPRange range = plot.plottable(i)->getValueRange(found);
        if (found) {
            lowest = std::min(lowest, range.lower);
            highest = std::max(highest, range.upper);
        }
    }
    if (lowest == 0 && highest == 0)
        plot.yAxis->setRange(0, 1);
    else
        plot.yAxis->setRange(lowest * ValueAxisRoom, highest * ValueAxisRoom);
}

void FitFlowAxisToBars(QCustomPlot& plot) {
    double right = plot.xAxis->range().upper;
    for (int i = 0; i < plot.plottableCount(); ++i) {
        const auto* bars = qobject_cast<QCPBars*>(plot.plottable(i));
        if (bars == nullptr || bars->data()->isEmpty())
            continue;
        // The bars of a group stand side by side, centred on their flow; half
        // a bar of air keeps the last one off the end of the axis.
        const int side = bars->barsGroup() != nullptr ? bars->barsGroup()->size() : 1;
        right =
            std::max(right, (bars->data()->constEnd() - 1)->key + (side + 1) * bars->width() / 2);
    }
    plot.xAxis->setRangeUpper(right);
}
