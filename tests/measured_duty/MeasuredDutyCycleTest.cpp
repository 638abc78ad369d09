#include "measured_duty/MeasuredDutyCycle.h"

#include <gtest/gtest.h>

// Small logs with their duty cycles worked out by hand: how each reading is
// weighted, binned and rounded, and what is reported beside.

namespace {

using Points = std::vector<MeasuredDutyPoint>;

struct LogCase {
    const char* name;
    const char* text;
    MeasuredDutyOptions options;
    Points points;
    std::optional<int> suggestedHours;
};

MeasuredDutyCycle Measure(const char* text, const MeasuredDutyOptions& options) {
    std::string error;
    const std::optional<LoggedReadings> log = ReadLoggedReadings(text, {}, error);
    EXPECT_TRUE(log) << error;
    const std::optional<MeasuredDutyCycle> cycle =
        MeasureDutyCycle(log.value_or(LoggedReadings{}), options, error);
    EXPECT_TRUE(cycle) << error;
    return cycle.value_or(MeasuredDutyCycle{});
}

TEST(MeasuredDutyCycleTest, ReadingsAreWeightedBinnedAndRoundedToWholeShares) {
    const LogCase cases[] = {
        // Every 10 minutes; the last reading counts for the median interval:
        // 80 % for 20 min, 60 % for 30, 30 % for 10 of 60. 33.3, 50, 16.7 %:
        // the remainder's point goes to the largest fraction, 30 %.
        {"regular",
         "time,flow\n"
         "2026-03-01T00:00:00,80\n2026-03-01T00:10:00,80\n2026-03-01T00:20:00,60\n"
         "2026-03-01T00:30:00,60\n2026-03-01T00:40:00,60\n2026-03-01T00:50:00,30\n",
         {},
         {{80, 33}, {60, 50}, {30, 17}},
         8760},
        // Intervals 60, 120, 60, 3600, 60 s (median 60): the hour is a gap and
        // the 95 % before it is left out; 2 % is off for 60 s; 120 % counts as
        // 100. Running 300 s: 100 % 120 s, 50 % 60 s, 45 % 120 s. Off 60 of
        // 360 s: 300 / 360 x 8,760 = 7,300 h.
        {"irregular, gap, off, above full scale",
         "2026-03-01 00:00,50\n2026-03-01 00:01,45\n2026-03-01 00:03,2\n"
         "2026-03-01 00:04,95\n2026-03-01 01:04,100\n2026-03-01 01:05,120\n",
         {},
         {{100, 40}, {50, 20}, {45, 40}},
         7300},
        // ";" with decimal commas and day-first dates: 72.5 % for 30 min
        // (rounds to 73), 37.4 % for 15; 66.7 and 33.3 %.
        {"decimal comma",
         "Zeit;Durchfluss\n01.03.2026 00:00;72,5\n01.03.2026 00:15;72,5\n"
         "01.03.2026 00:30;37,4\n",
         {},
         {{73, 67}, {37, 33}},
         8760},
        // One column of speeds at equal intervals, 1,780 rpm at full load.
        {"rpm", "1780\n890\n", {ReadingKind::Speed, 1780.0, 5}, {{100, 50}, {50, 50}}, {}},
        // Input power of a 75 kW full load: 9.375 kW is an eighth, 50 % flow.
        {"kW", "75\n9.375\n", {ReadingKind::Power, 75.0, 5}, {{100, 50}, {50, 50}}, {}},
        // 59.6 % and 60.2 % lie in two bins but are one flow of 60 %.
        {"one flow from two bins", "59.6\n60.2\n", {}, {{60, 100}}, {}},
        // ISO times with a zone: 00:30+01:00 is 23:30 UTC, 30 min after 23:00Z.
        {"time zones",
         "t\tq\n2026-03-01T23:00Z\t90\n2026-03-02T00:30+01:00\t40\n",
         {},
         {{90, 50}, {40, 50}},
         8760},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MeasuredDutyCycle cycle = Measure(c.text, c.options);
        EXPECT_EQ(cycle.points, c.points);
        EXPECT_EQ(cycle.suggestedHoursPerYear, c.suggestedHours);
    }
}

TEST(MeasuredDutyCycleTest, GapsOffTimeAndReadingsAboveFullScaleAreReported) {
    const MeasuredDutyCycle cycle =
        Measure("2026-03-01 00:00,50\n2026-03-01 00:01,45\n2026-03-01 00:03,2\n"
                "2026-03-01 00:04,95\n2026-03-01 01:04,100\n2026-03-01 01:05,120\n",
                {});
    EXPECT_EQ(cycle.gaps, 1);
    EXPECT_DOUBLE_EQ(cycle.gapHours, 1.0);
    EXPECT_EQ(cycle.readingsUsed, 5);
    EXPECT_EQ(cycle.readingsOff, 1);
    EXPECT_EQ(cycle.readingsAboveFullScale, 1);
    EXPECT_DOUBLE_EQ(cycle.runningHours, 300.0 / 3600);
    EXPECT_DOUBLE_EQ(cycle.offHours, 60.0 / 3600);
    EXPECT_DOUBLE_EQ(cycle.loggedHours, 360.0 / 3600);
}

TEST(MeasuredDutyCycleTest, LinesThatCannotBeReadAreListedAndTheRestIsUsed) {
    std::string text = "time,flow\n2026-03-01T00:00,50\nhello\n2026-03-01T00:10,abc\n"
                       "2026-03-01T00:00,70\n2026-03-01T00:20,60\n";
    for (int i = 0; i < 20; ++i)
        text += "31.02.2026 00:00,40\n"; // no such day
    std::string error;
    const std::optional<LoggedReadings> log = ReadLoggedReadings(text, {}, error);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->readings.size(), 2U);
    EXPECT_EQ(log->rejectedCount, 23);
    ASSERT_EQ(log->rejected.size(), 20U); // the first twenty, then a count
    EXPECT_EQ(log->rejected[0].line, 3);
    EXPECT_EQ(log->rejected[0].reason, "no value in column 2");
    EXPECT_EQ(log->rejected[1].line, 4);
    EXPECT_EQ(log->rejected[1].reason, "\"abc\" is not a number");
    EXPECT_EQ(log->rejected[2].line, 5);
    EXPECT_EQ(log->rejected[2].reason, "the time is not after the previous reading's");
    EXPECT_EQ(log->rejected[3].reason, "\"31.02.2026 00:00\" is not a date and time");

    const std::optional<MeasuredDutyCycle> cycle = MeasureDutyCycle(*log, {}, error);
    ASSERT_TRUE(cycle);
    EXPECT_EQ(cycle->points, Points({{60, 50}, {50, 50}}));
}

TEST(MeasuredDutyCycleTest, ALogWithNothingUsableSaysWhy) {
    struct Case {
        const char* text;
        LogColumn column;
        MeasuredDutyOptions options;
        const char* error;
    };
    const Case cases[] = {
        {"time,flow\n", {}, {}, "the log holds no reading that could be read"},
        {"2026-03-01 00:00,3\n2026-03-01 00:10,4\n",
         {},
         {},
         "every reading of the log is at or below the off threshold of 5 %"},
        {"75\n",
         {},
         {ReadingKind::Power, std::nullopt, 5},
         "power readings need the full-load input power as their full scale"},
        {"time,flow\n2026-03-01 00:00,50\n", {3, {}}, {}, "the log has no value column 3"},
        {"time,flow\n2026-03-01 00:00,50\n",
         {std::nullopt, "speed"},
         {},
         "the log has no value column named \"speed\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const std::optional<LoggedReadings> log = ReadLoggedReadings(c.text, c.column, error);
        if (log) {
            EXPECT_FALSE(MeasureDutyCycle(*log, c.options, error));
        }
        EXPECT_EQ(error, c.error);
    }
    EXPECT_EQ(WhyNotALogText(std::string_view("PK\3\4\0\0", 6)),
              "it is not a text file (it holds binary data)");
    EXPECT_EQ(WhyNotALogText("time,flow\n"), "");
}

TEST(MeasuredDutyCycleTest, AColumnIsChosenByNumberOrHeaderName) {
    const char* text = "time,speed,flow\n2026-03-01 00:00,1780,90\n2026-03-01 00:10,890,30\n";
    std::string error;
    for (const LogColumn& column : {LogColumn{3, {}}, LogColumn{std::nullopt, "flow"}}) {
        const std::optional<LoggedReadings> log = ReadLoggedReadings(text, column, error);
        ASSERT_TRUE(log) << error;
        ASSERT_EQ(log->readings.size(), 2U);
        EXPECT_EQ(log->readings[1].value, 30);
    }
    const std::optional<LoggedReadings> bySpeed = ReadLoggedReadings(text, {}, error);
    ASSERT_TRUE(bySpeed);
    EXPECT_EQ(bySpeed->readings[0].value, 1780); // the second column by default
}

} // namespace
