/*
 * Builds each result chart from one fan data set onto a single QCustomPlot and checks what the
 * builder made: which bars and lines exist and how many points each has, their names, the axis
 * labels and ranges, the titles, and the value marks that ShowChartValues shows. Each test gets a
 * fresh fixture, so changes to `data` last only for that test. Tests that call BuildResultChart
 * twice rebuild the same plot, and their later checks rely on the second build replacing what the
 * first left. Where a result is only known after layout (ticks, fitted titles, pixels),
 * ResultChartImage renders the plot first, and the test reads the plot or the image afterwards.
 */
#include "charts/ResultChartBuilder.h"

#include "TestApplication.h"
#include "charts/BarSeriesFill.h"
#include "charts/ResultChartRenderer.h"
#include "charts/ResultChartStyle.h"
#include "charts/ResultChartTitle.h"
#include "charts/ResultChartValueMarks.h"
#include "engine/QlxStaticHead.h"

#include <QApplication>
#include <QDir>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

namespace Series = ResultChartSeries;

// A fan with the default duty cycle: flow 100 % down to 10 %, four points
// unused (0 % of the time).
ResultChartData FanData() {
    ResultChartData data;
    data.texts.systemTitle = QStringLiteral("Supply Fan AHU-1");
    data.texts.presentMethodName = QStringLiteral("Outlet Damper ");
    data.texts.projectName = QStringLiteral("Plant Retrofit");
    data.texts.currencySymbol = QStringLiteral("$");
    data.texts.weightUnitCaption = QStringLiteral("lb");
    data.texts.tonsCaption = QStringLiteral("Tons");
    data.texts.paybackModeText =
        QStringLiteral("Cumulative (Zero-crossing indicates break-even point)");
    data.texts.dutyCycleCaption = QStringLiteral("Duty Cycle");
    // Index i pairs a flow with a share of time. Time is 0 at index 0 and at indices 6 to 9, so by
    // default only the five points from 90 % down to 50 % run. Tests that want a bar at 100 % give
    // index 0 some time.
    data.flowPercent = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    data.timePercent = {0, 10, 20, 30, 20, 20, 0, 0, 0, 0};
    for (std::size_t i = 0; i < 10; ++i) {
        const double load = data.flowPercent[i] / 100.0;
        // Energy scales with the load for the present method and with its cube for the drive. At
        // 90 % flow and 10 % of the time the present method uses 30000 × 0.9 × 0.1 = 2700 and the
        // drive uses 30000 × 0.729 × 0.1 = 2187, the numbers the megawatt test expects as 2.7 and
        // 2.187.
        data.energyPresent[i] = 30000 * load * data.timePercent[i] / 100;
        data.energyDrive[i] = 30000 * load * load * load * data.timePercent[i] / 100;
        data.savedEnergy[i] = data.energyPresent[i] - data.energyDrive[i];
        // Power leaves out the share of time: 15 × 0.9 = 13.5 kW at 90 %, the first bar of the
        // power chart.
        data.powerPresent[i] = 15 * load;
        data.powerDrive[i] = 15 * load * load * load;
        data.co2Present[i] = data.energyPresent[i] * 0.7;
        data.co2Drive[i] = data.energyDrive[i] * 0.7;
    }
    // Seven values: time zero, years 1 to 5, and the five-year figure last. The payback lines draw
    // only the first six.
    data.systemPayback = {-10000, -6000, -2000, 2000, 6000, 10000, 10000};
    data.projectPayback = {-25000, -14000, -3000, 8000, 19000, 30000, 30000};
    // 30 % fixed pressure, the damper's curve.
    ChartSystemCurve& curve = data.systemCurve;
    curve.staticHeadPercent = 30;
    curve.pump = false;
    for (std::size_t i = 0; i < curve.flow.size(); ++i) {
        // q runs from 0 in steps of SystemCurveStep percent, taken as a fraction. The system curve
        // test expects 51 points from 0 to 100 %, one every 2 %.
        const double q = static_cast<double>(i) * SystemCurveStep / 100;
        curve.flow[i] = 100 * q;
        // This is the drive with static head, compared against the plain cube law on the next
        // line. At q = 0.7 they give 45.01 and 34.3, as the system curve test checks.
        curve.driveWithStaticHead[i] = 100 * DriveShaftPowerFraction(q, 0.3);
        curve.driveCubeLaw[i] = 100 * q * q * q;
    }
    const double damper[] = {1.0,    0.7683, 0.5725, 0.4098, 0.2789,
                             0.1767, 0.1012, 0.049,  0.0179, 0.0033};
    for (std::size_t i = 0; i < curve.presentFlow.size(); ++i) {
        // The present method's points run from 100 % down to 10 % flow. At index 0 both q and the
        // table entry are 1, so that curve starts at 100.
        const double q = 1 - 0.1 * static_cast<double>(i);
        curve.presentFlow[i] = 100 * q;
        curve.present[i] = 100 * q * q * q / damper[i];
    }
    return data;
}

// One plot and one fresh copy of FanData for each test. A test calls BuildResultChart on the same
// plot as often as it needs.
class ResultChartTest : public ::testing::Test {
protected:
    // qobject_cast gives null when the named series is missing or is not a bar series. Callers
    // that go on without checking rely on the builder having made it.
    QCPBars* Bars(const QString& name) {
        return qobject_cast<QCPBars*>(FindChartSeries(plot, name));
    }
    QCPGraph* Line(const QString& name) {
        return qobject_cast<QCPGraph*>(FindChartSeries(plot, name));
    }
    // The bar at flow `key` (bars are kept in key order).
    static double BarValue(QCPBars* bars, double key) {
        // findBegin with false gives the first point whose key is not below `key`. Only an exact
        // key counts, and -1 stands for no bar at that flow.
        auto it = bars->data()->findBegin(key, false);
        return it != bars->data()->constEnd() && it->key == key ? it->value : -1;
    }
    QString Title() {
        // The builder names its title element "Title". When no such element is found, an empty
        // string lets the comparison fail instead of dereferencing null.
        auto* title = plot.plotLayout()->findChild<QCPTextElement*>(QStringLiteral("Title"));
        return title != nullptr ? title->text() : QString();
    }

    // Members are built in declaration order, so the application exists before QCustomPlot, a
    // QWidget, is constructed.
    QApplication& application = TestApplication<QApplication>(); // before the plot, a widget
    QCustomPlot plot;
    ResultChartData data = FanData();
};

TEST_F(ResultChartTest, BarsOnlyForPointsWithFlowAndTimeAndWidthFollowsTheirCount) {
    // Seven points get time. Index 6 then loses its flow, leaving six bars at flows 100 to 50.
    data.timePercent = {10, 10, 10, 10, 20, 20, 10, 0, 0, 0};
    data.flowPercent[6] = 0; // a share of the time but no flow: no bar
    BuildResultChart(plot, ResultChart::DutyCycleResult, data);
    QCPBars* bars = Bars(Series::DutyCycleResult);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->dataCount(), 6);
    EXPECT_DOUBLE_EQ(BarValue(bars, 100), 10);
    EXPECT_DOUBLE_EQ(BarValue(bars, 50), 20);
    EXPECT_DOUBLE_EQ(BarValue(bars, 40), -1);
    // 3 x 6 + 3 = 21 % of the room of one bar (the 100 % axis shared by 6).
    EXPECT_DOUBLE_EQ(bars->width(), 100.0 / 6 * 0.21);
    EXPECT_EQ(Title(), "Duty Cycle: Supply Fan AHU-1");
    EXPECT_EQ(plot.xAxis->label(), "Flow (%)");
    EXPECT_EQ(plot.yAxis->label(), "Time (%)");
    // The flow axis reaches beyond the bar at 100 % by half a bar: drawn
    // whole, off the end of the axis.
    EXPECT_DOUBLE_EQ(plot.xAxis->range().upper, 100 + bars->width());

    // The input chart's flow axis ends at 105 whatever the bar width, and it shows the same six
    // points.
    BuildResultChart(plot, ResultChart::DutyCycleInput, data);
    EXPECT_DOUBLE_EQ(plot.xAxis->range().upper, 105);
    EXPECT_EQ(Bars(Series::DutyCycleInput)->dataCount(), 6);
}

TEST_F(ResultChartTest, BarSeriesFillIgnoresMissingPartsAndAZeroScale) {
    BuildResultChart(plot, ResultChart::EnergySavings, data);
    // The build has filled the savings bars from the five running points. Each call below lacks a
    // plot, the bars or a nonzero scale, so it returns 0 points and leaves those bars as they
    // were.
    QCPBars* bars = Bars(Series::Savings);
    EXPECT_EQ(FillBarSeries(nullptr, bars, data.flowPercent, 1, data.savedEnergy, data.timePercent),
              0);
    EXPECT_EQ(
        FillBarSeries(&plot, nullptr, data.flowPercent, 1, data.savedEnergy, data.timePercent), 0);
    EXPECT_EQ(FillBarSeries(&plot, bars, data.flowPercent, 0, data.savedEnergy, data.timePercent),
              0);
    EXPECT_EQ(bars->dataCount(), 5); // the earlier fill stays
}

TEST_F(ResultChartTest, Co2ChartSwitchesBothSeriesToTonsAboveTheThreshold) {
    // Every other point is cleared, so the point at 70 % flow (index 3) alone decides the unit.
    data.co2Present = {};
    data.co2Drive = {};
    data.co2Drive[3] = 2400; // one drive bar above 2000 lb
    data.co2Present[3] = 1000;
    BuildResultChart(plot, ResultChart::Co2Emissions, data);
    EXPECT_EQ(Title(), "CO2 Emissions: Supply Fan AHU-1");
    EXPECT_EQ(plot.yAxis->label(), "CO2 Emissions ( Tons/US)");
    // 2400 lb ÷ 2000 = 1.2 tons and 1000 ÷ 2000 = 0.5. The present method's bar is converted too,
    // although it stays below the threshold.
    EXPECT_DOUBLE_EQ(BarValue(Bars(Series::Co2Drive), 70), 1.2);
    EXPECT_DOUBLE_EQ(BarValue(Bars(Series::Co2Compare), 70), 0.5);
    EXPECT_EQ(Bars(Series::Co2Compare)->name(), "Outlet Damper ");
    EXPECT_EQ(Bars(Series::Co2Drive)->name(), "Variable Frequency Drive");

    // Metric: 900 kg stays in kg, the threshold being 1000.
    data.texts.metric = true;
    data.texts.weightUnitCaption = QStringLiteral("kg");
    data.co2Drive[3] = 900;
    // This rebuilds the same plot. The label and the bar come only from the metric data, with no
    // conversion left over from the first build.
    BuildResultChart(plot, ResultChart::Co2Emissions, data);
    EXPECT_EQ(plot.yAxis->label(), "CO2 Emissions ( kg)");
    EXPECT_DOUBLE_EQ(BarValue(Bars(Series::Co2Drive), 70), 900);
}

TEST_F(ResultChartTest, EnergyAndPowerUnitsFollowTheAutomaticMegawattSetting) {
    // Each case gives a chart, the megawatt setting, the expected axis title, a series name and
    // the bar at 90 % flow. With the setting on, 2700 kWh reads 2.7 MWh and the savings of 2700 −
    // 2187 = 513 kWh read 0.513, while power stays in kW.
    const struct {
        ResultChart chart;
        bool automatic;
        const char* axisTitle;
        const char* series;
        double firstValue;
    } cases[] = {
        {ResultChart::EnergyUsage, false, "Power (kWh)", "PowerRequired_Anu_Compare", 2700},
        {ResultChart::EnergyUsage, true, "Power (MWh)", "PowerRequired_Anu_Compare", 2.7},
        {ResultChart::EnergySavings, true, "Power (MWh)", "SavingsChart", 2.7 - 2.187},
        {ResultChart::PowerRequired, true, "Power (kW)", "PowerRequired_Compare", 13.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.axisTitle);
        data.texts.automaticMegawatt = c.automatic;
        BuildResultChart(plot, c.chart, data);
        EXPECT_EQ(plot.yAxis->label(), c.axisTitle);
        EXPECT_NEAR(BarValue(Bars(c.series), 90), c.firstValue, 1e-9);
    }
    // Power above 1000 kW with the setting off stays in kW.
    data.texts.automaticMegawatt = false;
    // Index 1 is 90 % flow. A value of 1500 passes 1000, but with the setting off the label keeps
    // kW.
    data.powerPresent[1] = 1500;
    BuildResultChart(plot, ResultChart::PowerRequired, data);
    EXPECT_EQ(plot.yAxis->label(), "Power (kW)");
    EXPECT_EQ(Title(), "Power Required: Supply Fan AHU-1");
}

TEST_F(ResultChartTest, PaybackAxisStartsBelowAnInvestmentAndFollowsOtherwise) {
    BuildResultChart(plot, ResultChart::SystemPayback, data);
    QCPGraph* line = Line(Series::SystemPayback);
    ASSERT_NE(line, nullptr);
    // Six points: time zero and years 1 to 5. The seventh value, the five-year figure, is not
    // drawn.
    EXPECT_EQ(line->dataCount(), 6);
    EXPECT_EQ(Line(Series::SystemPaybackStart)->dataCount(), 6);
    // The system payback starts with an investment of −10000, and the axis reaches 10 % below it,
    // to −11000.
    EXPECT_DOUBLE_EQ(plot.yAxis->range().lower, -11000);
    EXPECT_GT(plot.yAxis->range().upper, 10000);
    EXPECT_EQ(plot.yAxis->label(), "Savings ($)");
    EXPECT_EQ(plot.xAxis->label(), "Years");
    EXPECT_EQ(line->property("valueFormat").toString(), "$ #,##0");
    EXPECT_EQ(Title(), "Simple Payback: Supply Fan AHU-1");

    // The project starts at 0 with no investment, so its lower end is left to the automatic range.
    data.projectPayback = {0, 1000, 2000, 3000, 4000, 5000, 15000};
    BuildResultChart(plot, ResultChart::ProjectPayback, data);
    EXPECT_EQ(Title(), "Simple Payback: Plant Retrofit");
    EXPECT_LE(plot.yAxis->range().lower, 0);
    EXPECT_GT(plot.yAxis->range().lower, -1000); // automatic: near the smallest value
}

TEST_F(ResultChartTest, TheInvestmentAtTimeZeroIsATickOfItsOwn) {
    // Ticks are laid out only when the plot is drawn, so the image is rendered first and the ticks
    // are read after it.
    auto ticks = [&] {
        ResultChartImage(plot, QSize(720, 388));
        return plot.yAxis->tickVector();
    };
    // -3,450 lies between the automatic ticks; one of them too close gives way.
    data.systemPayback = {-3450, -1200, 1050, 3300, 5550, 7800, 7800};
    BuildResultChart(plot, ResultChart::SystemPayback, data);
    QVector<double> shown = ticks();
    EXPECT_TRUE(shown.contains(-3450)) << shown.size();
    // The gap between the last two ticks stands for the automatic step. No two neighbours may be
    // closer than half of it, so an automatic tick near −3450 has to be dropped rather than kept
    // beside it.
    const double step = shown.last() - shown[shown.size() - 2];
    for (qsizetype i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i] - shown[i - 1], step / 2) << shown[i];
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));

    // Without an investment there is nothing to mark.
    data.projectPayback = {0, 1000, 2000, 3000, 4000, 5000, 15000};
    BuildResultChart(plot, ResultChart::ProjectPayback, data);
    shown = ticks();
    // Every tick is a multiple of 500, so no extra tick was added at an odd value.
    EXPECT_FALSE(std::any_of(shown.begin(), shown.end(),
                             [](double tick) { return std::fmod(tick, 500) != 0; }));
}

TEST_F(ResultChartTest, YearsListLimitsTheSystemPaybackChart) {
    // One entry for each of the five years the payback chart can show.
    EXPECT_EQ(PaybackYearsItems(),
              QStringList({"1 Year", "2 Years", "3 Years", "4 Years", "5 Years"}));
    BuildResultChart(plot, ResultChart::SystemPayback, data);
    EXPECT_DOUBLE_EQ(plot.xAxis->range().upper, 5);
    // This changes the x range to 0 to 3 on the built plot, without a rebuild.
    SetPaybackYears(plot, 3);
    EXPECT_DOUBLE_EQ(plot.xAxis->range().lower, 0);
    EXPECT_DOUBLE_EQ(plot.xAxis->range().upper, 3);
}

TEST_F(ResultChartTest, ShowValuesChoosesTheMarksOfOneSeries) {
    // Index 1 is 90 % flow. The large value checks the thousands separators in the marks.
    data.energyPresent[1] = 1234567;
    BuildResultChart(plot, ResultChart::EnergyUsage, data);
    // Entry 0 is None. The index given to ShowChartValues picks a series in this order: 1 is the
    // drive and 2 is the present method.
    EXPECT_EQ(ShowValuesItems(ResultChart::EnergyUsage, data),
              QStringList({"None", "Variable Frequency Drive", "Outlet Damper "}));
    auto visibleMarks = [this](const QString& series) {
        int visible = 0;
        for (QCPItemText* mark : ValueMarks(plot, series))
            visible += mark->visible() ? 1 : 0;
        return visible;
    };
    // The build makes one mark for each of the five bars, and keeps the marks hidden until a
    // series is chosen.
    ASSERT_EQ(ValueMarks(plot, Series::EnergyCompare).size(), 5);
    EXPECT_EQ(visibleMarks(Series::EnergyCompare) + visibleMarks(Series::EnergyDrive), 0);
    QStringList texts;
    for (QCPItemText* mark : ValueMarks(plot, Series::EnergyCompare))
        texts.append(mark->text());
    EXPECT_TRUE(texts.contains("1,234,567")) << texts.join(' ').toStdString();

    // Choosing one series hides the marks of the other, and index 0 hides them all.
    ShowChartValues(plot, ResultChart::EnergyUsage, 1);
    EXPECT_EQ(visibleMarks(Series::EnergyDrive), 5);
    EXPECT_EQ(visibleMarks(Series::EnergyCompare), 0);
    ShowChartValues(plot, ResultChart::EnergyUsage, 2);
    EXPECT_EQ(visibleMarks(Series::EnergyDrive), 0);
    EXPECT_EQ(visibleMarks(Series::EnergyCompare), 5);
    ShowChartValues(plot, ResultChart::EnergyUsage, 0);
    EXPECT_EQ(visibleMarks(Series::EnergyCompare), 0);

    BuildResultChart(plot, ResultChart::SystemPayback, data);
    EXPECT_EQ(ShowValuesItems(ResultChart::SystemPayback, data), QStringList({"None", "Payback"}));
    ShowChartValues(plot, ResultChart::SystemPayback, 1);
    // One mark for each drawn payback point, formatted with the currency and thousands separators.
    EXPECT_EQ(visibleMarks(Series::SystemPayback), 6);
    EXPECT_EQ(ValueMarks(plot, Series::SystemPayback)[0]->text(), "$ -10,000");
    // Duty cycle charts offer no marks, so their list is empty.
    EXPECT_TRUE(ShowValuesItems(ResultChart::DutyCycleResult, data).isEmpty());
}

// Green (the savings bars and the payback markers, shaded or not) and blue
// (the payback line).
bool IsGreen(QRgb pixel) {
    // A range rather than one exact colour: a pixel passes when its one channel is strong and the
    // other two are weak.
    return qGreen(pixel) > 150 && qRed(pixel) < 60 && qBlue(pixel) < 60;
}
bool IsBlue(QRgb pixel) {
    return qBlue(pixel) > 150 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

// How many pixels in `area` are of the kind `is` tells.
int Count(const QImage& image, const QRect& area, bool (*is)(QRgb)) {
    int count = 0;
    // Clipping to the image keeps pixel() inside it. QRect's bottom and right are inclusive, hence
    // the <=.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += is(image.pixel(x, y)) ? 1 : 0;
    return count;
}

TEST_F(ResultChartTest, SavingsBelowNothingAreDrawnBelowTheZeroLine) {
    const QSize size(720, 388);
    // At full flow the drive uses more than the present method.
    data.timePercent[0] = 10;
    data.savedEnergy[0] = -1269;
    BuildResultChart(plot, ResultChart::EnergySavings, data);
    QCPBars* bars = Bars(Series::Savings);
    EXPECT_DOUBLE_EQ(BarValue(bars, 100), -1269);
    // The axis reaches below the negative bar at 100 % and above the largest positive bar, which
    // is at 70 %.
    EXPECT_LT(plot.yAxis->range().lower, -1269);
    EXPECT_GT(plot.yAxis->range().upper, BarValue(bars, 70));

    // A drive that never saves: every bar hangs below the zero line, and is drawn.
    for (double& saved : data.savedEnergy)
        saved = -std::abs(saved) - 100;
    BuildResultChart(plot, ResultChart::EnergySavings, data);
    EXPECT_LT(plot.yAxis->range().lower, BarValue(Bars(Series::Savings), 70));
    EXPECT_GE(plot.yAxis->range().upper, 0);
    const QImage image = ResultChartImage(plot, size);
    // More than 500 green pixels in the axis rectangle show that the bars below zero are painted,
    // not only stored.
    EXPECT_GT(Count(image, plot.axisRect()->rect(), IsGreen), 500);
}

// The value axis holds 0 and every value; a value other than 0 is drawn off
// the frame of the chart.
void ExpectAxisHolds(const QCPRange& axis, const std::vector<double>& values, const char* pattern) {
    for (const double value : values) {
        // lower ≤ min(value, 0) and upper ≥ max(value, 0) also put 0 on the axis. The strict check
        // then keeps a nonzero value from sitting on the frame.
        EXPECT_LE(axis.lower, std::min(value, 0.0)) << pattern << " " << value;
        EXPECT_GE(axis.upper, std::max(value, 0.0)) << pattern << " " << value;
        if (value != 0) {
            EXPECT_TRUE(axis.lower < value && value < axis.upper) << pattern << " " << value;
        }
    }
}

TEST_F(ResultChartTest, TheSavingsAxesHoldSavingsOfEverySignAndZero) {
    struct Pattern {
        const char* name;
        std::array<double, 5> savedEnergy; // of the five points the fan runs at, 90 % to 50 %
        ChartPaybackValues payback;        // time zero, years 1 to 5, and their sum
    };
    const Pattern patterns[] = {
        {"all positive",
         {800, 2400, 5200, 3100, 900},
         {500, 3000, 5500, 8000, 10500, 13000, 13000}},
        {"mixed", {-1269, 2400, 5200, -310, 900}, {-10000, -6000, -2000, 2000, 6000, 10000, 10000}},
        // A drive that loses energy at every point and money every year.
        {"all negative",
         {-300, -2400, -5200, -3100, -900},
         {-9200, -15852, -22504, -29156, -35808, -42460, -42460}},
        {"negative, rising",
         {-300, -2400, -5200, -3100, -900},
         {-10000, -9000, -8000, -7000, -6000, -5000, -5000}},
        {"all zero", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Pattern& p : patterns) {
        // The values are copied into indices 1 to 5, the points that have time. Index 0 has none,
        // so there are five bars.
        std::copy(p.savedEnergy.begin(), p.savedEnergy.end(), data.savedEnergy.begin() + 1);
        BuildResultChart(plot, ResultChart::EnergySavings, data);
        QCPBars* bars = Bars(Series::Savings);
        ASSERT_EQ(bars->dataCount(), 5) << p.name;
        std::vector<double> shown;
        for (auto it = bars->data()->constBegin(); it != bars->data()->constEnd(); ++it)
            shown.push_back(it->value);
        // Bars are kept in ascending flow, the reverse of the array, so only the set of values is
        // compared.
        EXPECT_TRUE(std::is_permutation(shown.begin(), shown.end(), p.savedEnergy.begin()))
            << p.name;
        ExpectAxisHolds(plot.yAxis->range(), shown, p.name);

        data.systemPayback = p.payback;
        BuildResultChart(plot, ResultChart::SystemPayback, data);
        // Only time zero and years 1 to 5 are drawn, so the five-year figure is left out of the
        // check.
        ExpectAxisHolds(plot.yAxis->range(), {p.payback.begin(), p.payback.begin() + 6}, p.name);
    }
    // An investment paid back, or paid back in part, keeps the minimum at 1.1 times it.
    for (const ChartPaybackValues& payback :
         {ChartPaybackValues{-10000, -6000, -2000, 2000, 6000, 10000, 10000},
          ChartPaybackValues{-10000, -9000, -8000, -7000, -6000, -5000, -5000}}) {
        // Both start at −10000. The lower end is −11000 whether or not the line crosses zero.
        data.systemPayback = payback;
        BuildResultChart(plot, ResultChart::SystemPayback, data);
        EXPECT_DOUBLE_EQ(plot.yAxis->range().lower, -11000);
    }
}

TEST_F(ResultChartTest, APaybackLineThatKeepsFallingIsDrawnWhole) {
    // The loss grows every year, so the lowest point is year 5 at −42460, far below the −11000 an
    // investment alone would give.
    data.systemPayback = {-9200, -15852, -22504, -29156, -35808, -42460, -42460};
    BuildResultChart(plot, ResultChart::SystemPayback, data);
    const QImage image = ResultChartImage(plot, QSize(720, 388));
    // The lime markers of years 4 and 5 are between the top and the bottom of the chart.
    const QRect area = plot.axisRect()->rect();
    for (int year : {4, 5}) {
        // The index into systemPayback is the year, since index 0 is time zero.
        const QPoint marker(qRound(plot.xAxis->coordToPixel(year)),
                            qRound(plot.yAxis->coordToPixel(data.systemPayback[year])));
        EXPECT_TRUE(area.top() < marker.y() && marker.y() < area.bottom()) << year;
        // A 9 × 9 square centred on the marker.
        EXPECT_GT(Count(image, QRect(marker - QPoint(4, 4), QSize(9, 9)), IsGreen), 10) << year;
    }
}

TEST_F(ResultChartTest, ALongTitleIsFittedIntoTheChartNotCutAtBothEnds) {
    const QSize size(726, 423); // a chart of the report
    auto shown = [&](const QString& systemTitle) {
        data.texts.systemTitle = systemTitle;
        BuildResultChart(plot, ResultChart::EnergySavings, data);
        ResultChartImage(plot, size);
        return plot.plotLayout()->findChild<ResultChartTitle*>(QStringLiteral("Title"));
    };
    // A title that fits keeps its size.
    ResultChartTitle* title = shown(QStringLiteral("Supply Fan AHU-1"));
    ASSERT_NE(title, nullptr);
    // The title is the chart's name, a colon, and the system title.
    EXPECT_EQ(title->shownText(), "Annual Energy Savings: Supply Fan AHU-1");
    const int fullSize = title->shownFont().pixelSize();

    // The widest name of the editor's 45 characters: whole, a little smaller.
    const QString editorName = QStringLiteral("WWWWWWWWW WWWWWWWWW WWWWWWWWW WWWWWWWWW WWWWW");
    title = shown(editorName);
    EXPECT_EQ(title->shownText(), "Annual Energy Savings: " + editorName);
    EXPECT_LT(title->shownFont().pixelSize(), fullSize);
    // The font may shrink, but not below three quarters of its full size.
    EXPECT_GE(title->shownFont().pixelSize(), fullSize * 3 / 4);

    // A name as long as a file allows: cut at its end, never at its start.
    title = shown(editorName + u' ' + editorName + u' ' + editorName);
    EXPECT_TRUE(title->shownText().startsWith(QStringLiteral("Annual Energy Savings: WWW")));
    EXPECT_TRUE(title->shownText().endsWith(QStringLiteral("\u2026")));
    QImage device(1, 1, QImage::Format_RGB32); // an image at 96 dpi, as drawn on
    // The cut text, measured in the font it is shown in, has to fit the title's rectangle.
    EXPECT_LE(QFontMetricsF(title->shownFont(), &device).horizontalAdvance(title->shownText()),
              title->rect().width());
    EXPECT_LE(title->rect().right(), size.width());
}

TEST_F(ResultChartTest, PaybackMarkersAtTheEndsOfTheYearsAreWhole) {
    const QSize size(720, 388);
    BuildResultChart(plot, ResultChart::SystemPayback, data);
    const QImage image = ResultChartImage(plot, size);
    const QRect axes = plot.axisRect()->rect();
    // The markers of time zero and year 5 reach past the axis rectangle.
    const int radius = 6;
    // Strips one marker radius wide, just outside each side of the axis rectangle. Green there can
    // only come from the markers at time zero and year 5 drawn past the edge.
    const QRect leftOfAxes(axes.left() - radius, axes.top(), radius, axes.height());
    const QRect rightOfAxes(axes.right() + 1, axes.top(), radius, axes.height());
    EXPECT_GT(Count(image, leftOfAxes, IsGreen), 5);
    EXPECT_GT(Count(image, rightOfAxes, IsGreen), 5);

    // With three years shown, nothing of year 4 shows right of the axis.
    SetPaybackYears(plot, 3);
    const QImage threeYears = ResultChartImage(plot, size);
    // The strip starts two pixels right of the axis rectangle. With the x range set to 0 to 3,
    // neither a marker nor the line of year 4 may show there.
    const QRect right(plot.axisRect()->rect().right() + 2, plot.axisRect()->rect().top(), radius,
                      plot.axisRect()->rect().height());
    EXPECT_EQ(Count(threeYears, right, IsGreen), 0);
    EXPECT_EQ(Count(threeYears, right, IsBlue), 0);
}

TEST_F(ResultChartTest, TheSystemCurveShowsTheDriveWithAndWithoutStaticHeadAndThePresentMethod) {
    BuildResultChart(plot, ResultChart::SystemCurve, data);
    EXPECT_EQ(plot.objectName(), "SystemCurveChart");
    EXPECT_EQ(Title(), "System Curve: Supply Fan AHU-1");
    auto* subtitle = plot.plotLayout()->findChild<QCPTextElement*>(QStringLiteral("Subtitle"));
    ASSERT_NE(subtitle, nullptr);
    // The staticHeadPercent of 30 is shown with one decimal.
    EXPECT_EQ(subtitle->text(), "Fixed Pressure: 30.0 % of design pressure");
    QCPGraph* drive = Line(Series::SystemCurveDrive);
    QCPGraph* cubeLaw = Line(Series::SystemCurveCubeLaw);
    QCPGraph* present = Line(Series::SystemCurvePresent);
    ASSERT_NE(drive, nullptr);
    ASSERT_NE(cubeLaw, nullptr);
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(drive->name(), "Variable Frequency Drive, 30.0 % fixed pressure");
    EXPECT_EQ(cubeLaw->name(), "Variable Frequency Drive, cube law");
    EXPECT_EQ(present->name(), "Outlet Damper");
    // Flow 0 to 100 % on x; the drive's lines every 2 %, the present method at its curve points.
    EXPECT_EQ(drive->data()->size(), 51);
    EXPECT_EQ(cubeLaw->data()->size(), 51);
    EXPECT_EQ(present->data()->size(), 10);
    EXPECT_DOUBLE_EQ(plot.xAxis->range().lower, 0);
    EXPECT_DOUBLE_EQ(plot.xAxis->range().upper, 100);
    EXPECT_EQ(plot.xAxis->label(), "Flow (%)");
    // At 70 % flow: 0.7 × (0.3 + 0.7 × 0.49) against 0.343.
    EXPECT_NEAR(drive->data()->findBegin(70, false)->value, 45.01, 1e-9);
    EXPECT_NEAR(cubeLaw->data()->findBegin(70, false)->value, 34.3, 1e-9);
    // The room the cube law leaves out is shaded between the two.
    EXPECT_EQ(drive->channelFillGraph(), cubeLaw);
    EXPECT_GE(plot.yAxis->range().upper, 100);
    EXPECT_DOUBLE_EQ(plot.yAxis->range().lower, 0);
    EXPECT_TRUE(plot.legend->visible());
    EXPECT_TRUE(ShowValuesItems(ResultChart::SystemCurve, data).isEmpty());
}

// Renders every chart as an image and into a PDF; with SOLVANE_RENDER_DIR set
// the images stay there to be looked at.
TEST_F(ResultChartTest, RendersOffScreenAsImageAndAsVectors) {
    QTemporaryDir temporary;
    const QByteArray lookDir = qgetenv("SOLVANE_RENDER_DIR");
    // The temporary directory is removed when it goes out of scope. With the variable set, the
    // files go to that directory instead and stay there.
    const QString dir = lookDir.isEmpty() ? temporary.path() : QString::fromLocal8Bit(lookDir);
    QPdfWriter pdf(dir + QStringLiteral("/charts.pdf"));
    QCPPainter pdfPainter(&pdf);
    for (ResultChart chart :
         {ResultChart::DutyCycleResult, ResultChart::DutyCycleInput, ResultChart::Co2Emissions,
          ResultChart::EnergySavings, ResultChart::EnergyUsage, ResultChart::PowerRequired,
          ResultChart::SystemPayback, ResultChart::ProjectPayback, ResultChart::SystemCurve}) {
        BuildResultChart(plot, chart, data);
        // Each chart gets the marks of its first series wherever it offers any.
        ShowChartValues(plot, chart, 1);
        const QImage image = ResultChartImage(plot, QSize(720, 388));
        ASSERT_EQ(image.size(), QSize(720, 388));
        // Something besides the white background was drawn.
        int coloured = 0;
        // Every fourth pixel each way gives 180 × 97 = 17460 samples, and more than 200 of them
        // must differ from white.
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                coloured += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        EXPECT_GT(coloured, 200) << ResultChartName(chart).toStdString();
        EXPECT_TRUE(image.save(dir + QStringLiteral("/") + ResultChartName(chart) +
                               QStringLiteral(".png")));
        // The PDF rectangle spans the page width at the image's 720 : 388 proportions, and the
        // same 720 × 388 size as the image is passed along.
        PaintResultChart(plot, pdfPainter, QRectF(0, 0, pdf.width(), pdf.width() * 388.0 / 720),
                         QSize(720, 388));
        pdf.newPage();
    }
    // end() has to succeed for the PDF to be written, and the file must then hold more than 1000
    // bytes.
    EXPECT_TRUE(pdfPainter.end());
    EXPECT_GT(QFileInfo(dir + QStringLiteral("/charts.pdf")).size(), 1000);
}

} // namespace
