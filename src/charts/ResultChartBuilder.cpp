/*
 * Builds each result chart on a QCustomPlot from ResultChartData and gives the plot and its series
 * object names by which they are found again. BuildResultChart chooses per chart the title, the
 * unit and one of four builders: single bars, present-method-and-drive bar pairs, the payback line
 * or the system curve. Each builder calls ResetChart first. ShowValuesItems, ShowChartValues,
 * SetPaybackYears and FindChartSeries serve the chart's controls through the series names set
 * here. The item order of ShowValuesItems has to match the series order in ShowChartValues.
 */
#include "charts/ResultChartBuilder.h"

#include "charts/BarSeriesFill.h"
#include "charts/PaybackLineFill.h"
#include "charts/PaybackLineGraph.h"
#include "charts/ResultChartStyle.h"
#include "charts/ResultChartValueMarks.h"
#include "editor_model/EditorCaptions.h"
#include "engine/QlxShared.h"

#include <algorithm>

namespace {

namespace Series = ResultChartSeries;

// The drive's legend title, also an item of ShowValuesItems, so the list and the legend name the
// drive alike.
const QString DriveTitle = QStringLiteral("Variable Frequency Drive");
// First item of every non-empty ShowValuesItems list; ShowChartValues hides every value mark for
// item 0.
const QString NoValues = QStringLiteral("None");
constexpr double FlowAxisMaximum = 100;
constexpr double InputPageFlowAxisMaximum = 105;
// Years after time zero on the payback axis; PaybackYearsItems lists this many entries and
// SetPaybackYears clamps to it.
constexpr int PaybackYears = 5;

// The object name is the key FindChartSeries and the value-mark switches look for; the title is
// what the legend shows. The outline is the fill colour made darker.
QCPBars* AddBars(QCustomPlot& plot, const QString& name, const QString& title, QRgb colour) {
    auto* bars = new QCPBars(plot.xAxis, plot.yAxis);
    bars->setObjectName(name);
    bars->setName(title);
    bars->setBrush(QColor(colour));
    bars->setPen(QPen(QColor(colour).darker(150)));
    return bars;
}

// The line counterpart of AddBars, named the same way for lookup.
QCPGraph* AddGraph(QCustomPlot& plot, const QString& name) {
    QCPGraph* graph = plot.addGraph(plot.xAxis, plot.yAxis);
    graph->setObjectName(name);
    return graph;
}

// The legend gets a row of its own under the titles, so it never hides a bar
// or a line.
void ShowLegendUnderTitles(QCustomPlot& plot) {
    QCPLayoutGrid* layout = plot.plotLayout();
    QCPLayoutInset* inset = plot.axisRect()->insetLayout();
    // The legend is taken out of the axis rectangle's inset only while it still sits there.
    if (plot.legend->layout() == inset && inset->take(plot.legend))
        inset->simplify();
    // Inserting at the last row's index puts the legend just before the last row; e.g. with rows 0
    // and 1 the legend becomes row 1 and the old row 1 moves to 2.
    const int legendRow = layout->rowCount() - 1;
    layout->insertRow(legendRow);
    layout->addElement(legendRow, 0, plot.legend);
    // Columns first lays the legend items side by side in one row.
    plot.legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    plot.legend->setBorderPen(Qt::NoPen);
    // Stretch factors are relative, so 0.001 leaves nearly all height to the other rows and keeps
    // the legend row near its minimum.
    layout->setRowStretchFactor(legendRow, 0.001);
    plot.legend->setVisible(true);
}

// One series of bars, e.g. the duty cycle or the energy saved.
void BuildSingleBarChart(QCustomPlot& plot, const QString& title, const QString& seriesName,
                         QRgb colour, double flowAxisMaximum, const QString& valueAxisTitle,
                         double scale, const ChartFlowPointValues& values,
                         const ResultChartData& data) {
    // SetFlowAxis has to come before FillBarSeries, which reads the flow axis range for the bar
    // width; the axes are fitted only once the bars hold their data.
    ResetChart(plot, title);
    SetFlowAxis(plot, flowAxisMaximum);
    plot.yAxis->setLabel(valueAxisTitle);
    QCPBars* bars = AddBars(plot, seriesName, seriesName, colour);
    FillBarSeries(&plot, bars, data.flowPercent, scale, values, data.timePercent);
    AddValueMarks(plot, *bars, 0, ChartNumberText);
    FitBarValueAxis(plot);
    FitFlowAxisToBars(plot);
}

// Every member is a reference. The callers build a BarPair inside the call, so the strings and
// arrays it points to live until the call returns.
struct BarPair {
    const QString& title;
    const QString& axisTitleStart; // the axis title is this, the unit and ")"
    const ChartUnit& unit;
    const QString& presentSeries;
    const QString& driveSeries;
    const ChartFlowPointValues& present;
    const ChartFlowPointValues& drive;
};

// The present method (red) beside the drive (light blue) at every flow point.
void BuildPairBarChart(QCustomPlot& plot, const BarPair& pair, const ResultChartData& data) {
    ResetChart(plot, pair.title);
    SetFlowAxis(plot, FlowAxisMaximum);
    plot.yAxis->setLabel(pair.axisTitleStart + pair.unit.text + QStringLiteral(")"));
    QCPBars* present = AddBars(plot, pair.presentSeries, data.texts.presentMethodName, ChartRed);
    QCPBars* drive = AddBars(plot, pair.driveSeries, DriveTitle, ChartLightBlue);
    // Both series use the same flow and time shares, so they show the same points and get the same
    // bar width.
    FillBarSeries(&plot, present, data.flowPercent, pair.unit.scale, pair.present,
                  data.timePercent);
    FillBarSeries(&plot, drive, data.flowPercent, pair.unit.scale, pair.drive, data.timePercent);

    // A group with spacing 0 sets the two bars of a flow point side by side, touching. The present
    // method joins first and sits on the left, so its marks shift by minus half a bar width and
    // the drive's by plus half.
    auto* group = new QCPBarsGroup(&plot);
    group->setSpacingType(QCPBarsGroup::stAbsolute);
    group->setSpacing(0);
    present->setBarsGroup(group);
    drive->setBarsGroup(group);
    AddValueMarks(plot, *present, -present->width() / 2, ChartNumberText);
    AddValueMarks(plot, *drive, drive->width() / 2, ChartNumberText);

    FitBarValueAxis(plot);
    FitFlowAxisToBars(plot);
    ShowLegendUnderTitles(plot);
}

// Kilowatt hours (or kilowatts), switched to the thousandfold unit only when
// the user lets the program choose between kW and MW.
ChartUnit PowerUnit(const QString& base, const QString& larger, const ResultChartData& data,
                    std::initializer_list<const ChartFlowPointValues*> series) {
    // Without automatic megawatts the scale stays 1 whatever the values. With it, e.g. a shown
    // 1500 kWh gives MWh at scale 1000 and a bar of 1.5.
    if (!data.texts.automaticMegawatt)
        return {base, 1};
    return ChooseChartUnit(base, larger, 1000, data.flowPercent, data.timePercent, series);
}

// Both arrays have N points by their type, so flow and value pair up index by index.
template <std::size_t N>
void SetLine(QCPGraph& graph, const std::array<double, N>& flow,
             const std::array<double, N>& values) {
    QVector<QCPGraphData> points;
    points.reserve(static_cast<qsizetype>(N));
    for (std::size_t i = 0; i < N; ++i)
        points.append(QCPGraphData(flow[i], values[i]));
    graph.data()->set(points, false); // sorts the present method's points by flow
}

// Why a drive saves less on a system with static head: its shaft power on the
// system curve against the cube law's, the room between them shaded, and the
// present method's. A system without static head shows the two drive lines
// as one.
void BuildSystemCurveChart(QCustomPlot& plot, const QString& title, const ResultChartData& data) {
    const ChartSystemCurve& curve = data.systemCurve;
    const QString share =
        QString::fromStdString(FormatNumber(curve.staticHeadPercent, 0, 1, false));
    const QString staticHead =
        curve.pump ? QStringLiteral("static head") : QStringLiteral("fixed pressure");
    // The type picks the pump or fan caption and unit of the subtitle.
    const int type = curve.pump ? ApplicationTypePump : ApplicationTypeFan;
    ResetChart(plot, title,
               QString::fromLatin1(EditorCaptions::StaticHeadShortCaption(type)) + u' ' + share +
                   u' ' + QString::fromLatin1(EditorCaptions::StaticHeadUnit(type)));
    SetFlowAxis(plot, FlowAxisMaximum);
    plot.yAxis->setLabel(QStringLiteral("Shaft Power (% of full power)"));

    QCPGraph* drive = AddGraph(plot, Series::SystemCurveDrive);
    drive->setName(DriveTitle + QStringLiteral(", ") + share + QStringLiteral(" % ") + staticHead);
    drive->setPen(QPen(QColor(ChartBlue), 3));
    SetLine(*drive, curve.flow, curve.driveWithStaticHead);

    QCPGraph* cubeLaw = AddGraph(plot, Series::SystemCurveCubeLaw);
    cubeLaw->setName(DriveTitle + QStringLiteral(", cube law"));
    cubeLaw->setPen(QPen(QColor(ChartBlue), 2, Qt::DashLine));
    SetLine(*cubeLaw, curve.flow, curve.driveCubeLaw);
    // The shaded room is the power the cube law leaves out.
    QColor shade(ChartLightBlue);
    // An alpha of 140 out of 255 lets the lines and grid show through the shading.
    shade.setAlpha(140);
    drive->setBrush(shade);
    drive->setChannelFillGraph(cubeLaw);

    QCPGraph* present = AddGraph(plot, Series::SystemCurvePresent);
    present->setName(data.texts.presentMethodName.trimmed());
    present->setPen(QPen(QColor(ChartRed), 2));
    present->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(ChartRed), QColor(ChartRed), 6));
    SetLine(*present, curve.presentFlow, curve.present);

    // The axis reaches at least 100 % and 5 % past the highest present-method point; only those
    // points can raise it. E.g. a highest value of 120 gives 0 to 126.
    double highest = 100;
    for (double value : curve.present)
        highest = std::max(highest, value);
    plot.yAxis->setRange(0, highest * 1.05);
    ShowLegendUnderTitles(plot);
}

void BuildPaybackChart(QCustomPlot& plot, const QString& title, const QString& lineName,
                       const QString& zeroName, const ChartPaybackValues& payback,
                       const ResultChartData& data) {
    // The payback mode text goes to ResetChart beside the title.
    ResetChart(plot, title, data.texts.paybackModeText);
    // A fixed step of 1 puts a tick on each whole year.
    QSharedPointer<QCPAxisTickerFixed> years(new QCPAxisTickerFixed);
    years->setTickStep(1);
    plot.xAxis->setTicker(years);
    plot.xAxis->setRange(0, PaybackYears);
    plot.xAxis->setLabel(QStringLiteral("Years"));

    // The zero line is added first and kept out of the legend, so the legend shows only the
    // payback line.
    QCPGraph* zeroLine = AddGraph(plot, zeroName);
    zeroLine->setPen(QPen(Qt::black, 1));
    zeroLine->removeFromLegend();
    // Made directly rather than by addGraph so the clip reaching past the axis ends applies; its
    // QCPGraph base takes the plot from the axes.
    auto* line = new PaybackLineGraph(plot.xAxis, plot.yAxis);
    line->setObjectName(lineName);
    line->setName(QStringLiteral("Savings"));
    line->setPen(QPen(QColor(ChartBlue), 5));
    line->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(ChartLime).darker(130),
                                          QColor(ChartLime), 11));
    FillPaybackLine(&plot, line, zeroLine, payback, data.texts.currencySymbol);
    // The symbol is copied into the formatter, so the marks do not depend on data after the build.
    const QString currency = data.texts.currencySymbol;
    AddValueMarks(plot, *line,
                  [currency](double value) { return PaybackValueText(value, currency); });
}

} // namespace

// The plot's object name for each chart, set by BuildResultChart.
QString ResultChartName(ResultChart chart) {
    switch (chart) {
    case ResultChart::DutyCycleResult:
        return QStringLiteral("DutyChart3");
    case ResultChart::DutyCycleInput:
        return QStringLiteral("chtDutyCycle");
    case ResultChart::Co2Emissions:
        return QStringLiteral("Co2Chart");
    case ResultChart::EnergySavings:
        return QStringLiteral("SaveChart");
    case ResultChart::EnergyUsage:
        return QStringLiteral("PowerChart2");
    case ResultChart::PowerRequired:
        return QStringLiteral("PowerChart1");
    case ResultChart::SystemPayback:
        return QStringLiteral("PaybackChart1");
    case ResultChart::ProjectPayback:
        return QStringLiteral("PaybackChart2");
    case ResultChart::SystemCurve:
        return QStringLiteral("SystemCurveChart");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

void BuildResultChart(QCustomPlot& plot, ResultChart chart, const ResultChartData& data) {
    plot.setObjectName(ResultChartName(chart));
    const ResultChartTexts& texts = data.texts;
    // Appended to every title but the project payback's, which names the project instead.
    const QString ofSystem = QStringLiteral(": ") + texts.systemTitle;
    switch (chart) {
    case ResultChart::DutyCycleResult:
        BuildSingleBarChart(plot, texts.dutyCycleCaption + ofSystem, Series::DutyCycleResult,
                            ChartLightBlue, FlowAxisMaximum, QStringLiteral("Time (%)"), 1,
                            data.timePercent, data);
        return;
    case ResultChart::DutyCycleInput:
        BuildSingleBarChart(plot, texts.dutyCycleCaption, Series::DutyCycleInput, ChartLightBlue,
                            InputPageFlowAxisMaximum, QStringLiteral("Time (%)"), 1,
                            data.timePercent, data);
        return;
    case ResultChart::Co2Emissions: {
        // The scale is 1000 for metric and 2000 otherwise; e.g. metric with a shown 1500 gives the
        // tons unit and bars of 1.5.
        const ChartUnit unit =
            ChooseChartUnit(QStringLiteral(" ") + texts.weightUnitCaption,
                            QStringLiteral(" ") + texts.tonsCaption + QStringLiteral("/") +
                                (texts.metric ? QStringLiteral("Metric") : QStringLiteral("US")),
                            texts.metric ? 1000 : 2000, data.flowPercent, data.timePercent,
                            {&data.co2Present, &data.co2Drive});
        BuildPairBarChart(plot,
                          {QStringLiteral("CO2 Emissions") + ofSystem,
                           QStringLiteral("CO2 Emissions ("), unit, Series::Co2Compare,
                           Series::Co2Drive, data.co2Present, data.co2Drive},
                          data);
        return;
    }
    case ResultChart::EnergySavings: {
        // Only the saved energy decides the unit of this single-series chart.
        const ChartUnit unit =
            PowerUnit(QStringLiteral("kWh"), QStringLiteral("MWh"), data, {&data.savedEnergy});
        BuildSingleBarChart(plot, QStringLiteral("Annual Energy Savings") + ofSystem,
                            Series::Savings, ChartLime, FlowAxisMaximum,
                            QStringLiteral("Power (") + unit.text + QStringLiteral(")"), unit.scale,
                            data.savedEnergy, data);
        return;
    }
    case ResultChart::EnergyUsage: {
        const ChartUnit unit = PowerUnit(QStringLiteral("kWh"), QStringLiteral("MWh"), data,
                                         {&data.energyPresent, &data.energyDrive});
        BuildPairBarChart(plot,
                          {QStringLiteral("Annual Energy Usage") + ofSystem,
                           QStringLiteral("Power ("), unit, Series::EnergyCompare,
                           Series::EnergyDrive, data.energyPresent, data.energyDrive},
                          data);
        return;
    }
    case ResultChart::PowerRequired: {
        const ChartUnit unit = PowerUnit(QStringLiteral("kW"), QStringLiteral("MW"), data,
                                         {&data.powerPresent, &data.powerDrive});
        BuildPairBarChart(plot,
                          {QStringLiteral("Power Required") + ofSystem, QStringLiteral("Power ("),
                           unit, Series::PowerCompare, Series::PowerDrive, data.powerPresent,
                           data.powerDrive},
                          data);
        return;
    }
    case ResultChart::SystemPayback:
        // The second series name is the zero line's.
        BuildPaybackChart(plot, QStringLiteral("Simple Payback") + ofSystem, Series::SystemPayback,
                          Series::SystemPaybackStart, data.systemPayback, data);
        return;
    case ResultChart::ProjectPayback:
        BuildPaybackChart(plot, QStringLiteral("Simple Payback: ") + texts.projectName,
                          Series::ProjectPayback, Series::ProjectPaybackStart, data.projectPayback,
                          data);
        return;
    case ResultChart::SystemCurve:
        BuildSystemCurveChart(plot, QStringLiteral("System Curve") + ofSystem, data);
        return;
    }
}

// Items of the show-values list. It is empty for charts without switchable marks. Item 0 is
// "None", and the rest follow the series order of ShowChartValues: drive first, then the present
// method.
QStringList ShowValuesItems(ResultChart chart, const ResultChartData& data) {
    switch (chart) {
    case ResultChart::Co2Emissions:
    case ResultChart::EnergyUsage:
    case ResultChart::PowerRequired:
        return {NoValues, DriveTitle, data.texts.presentMethodName};
    case ResultChart::EnergySavings:
        return {NoValues, QStringLiteral("Energy Savings")};
    case ResultChart::SystemPayback:
        return {NoValues, QStringLiteral("Payback")};
    case ResultChart::DutyCycleResult:
    case ResultChart::DutyCycleInput:
    case ResultChart::ProjectPayback:
    case ResultChart::SystemCurve:
        return {};
    }
    return {};
}

// Item i shows only series i − 1; item 0, or one past the series, hides them all. Charts without a
// list return without touching any mark.
void ShowChartValues(QCustomPlot& plot, ResultChart chart, int item) {
    // The series each item of the list shows, in list order after "None".
    QStringList series;
    switch (chart) {
    case ResultChart::Co2Emissions:
        series = {Series::Co2Drive, Series::Co2Compare};
        break;
    case ResultChart::EnergyUsage:
        series = {Series::EnergyDrive, Series::EnergyCompare};
        break;
    case ResultChart::PowerRequired:
        series = {Series::PowerDrive, Series::PowerCompare};
        break;
    case ResultChart::EnergySavings:
        series = {Series::Savings};
        break;
    case ResultChart::SystemPayback:
        series = {Series::SystemPayback};
        break;
    case ResultChart::DutyCycleResult:
    case ResultChart::DutyCycleInput:
    case ResultChart::ProjectPayback:
    case ResultChart::SystemCurve:
        return;
    }
    for (int i = 0; i < series.size(); ++i)
        SetValueMarksVisible(plot, series[i], item == i + 1);
}

// The list reads "1 Year", "2 Years" … "5 Years", so entry i stands for i + 1 years.
QStringList PaybackYearsItems() {
    QStringList items{QStringLiteral("1 Year")};
    for (int years = 2; years <= PaybackYears; ++years)
        items.append(QString::number(years) + QStringLiteral(" Years"));
    return items;
}

void SetPaybackYears(QCustomPlot& plot, int years) {
    // Out-of-range years are clamped, e.g. 0 gives 1 and 7 gives 5; the axis always starts at time
    // zero.
    plot.xAxis->setRange(0, std::clamp(years, 1, PaybackYears));
}

// The first plottable with that object name, or nullptr when none has it.
QCPAbstractPlottable* FindChartSeries(QCustomPlot& plot, const QString& name) {
    for (int i = 0; i < plot.plottableCount(); ++i)
        if (plot.plottable(i)->objectName() == name)
            return plot.plottable(i);
    return nullptr;
}
