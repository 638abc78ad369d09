// solvane-cli dutycycle on small logs: the points and what is reported, in
// text and JSON, lines that cannot be read, and logs that give nothing.

#include "CliRun.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Each test gets a fresh temporary folder, so the logs written by write() and the project copies
// named with -o are gone when the fixture ends.
class DutyCycleCliTest : public ::testing::Test {
protected:
    // Failing to open the file is recorded as a test failure, but the path is still returned. The
    // QFile closes when it goes out of scope, so the bytes are on disk before the tool reads them.
    QString write(const char* name, const QByteArray& content) {
        const QString file = folder.filePath(QLatin1String(name));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return file;
    }
    // Puts "dutycycle" in front and uses the default CliRunSetup. That default is the C.UTF-8
    // locale, so the expected texts below hold no locale-dependent separators.
    CliRun run(const QStringList& arguments) {
        return RunCli(QStringList{QStringLiteral("dutycycle")} + arguments, CliRunSetup{});
    }

    QTemporaryDir folder;
};

// Intervals 60, 120, 60, 3600, 60 s: the hour is a gap, 2 % is off, 120 %
// counts as 100 %; 300 s running of 360 logged (see MeasuredDutyCycleTest).
const QByteArray kLog = "time,flow\n2026-03-01 00:00,50\n2026-03-01 00:01,45\n"
                        "2026-03-01 00:03,2\n2026-03-01 00:04,95\n2026-03-01 01:04,100\n"
                        "2026-03-01 01:05,120\nbad line\n";

// The closing line follows from the running share: 300 s of 360 s is 5/6, and 5/6 of 8,760 hours
// is 7,300 hours per year. Both durations round to 0.1 h in the text.
TEST_F(DutyCycleCliTest, PrintsThePointsAndWhatWasLeftOut) {
    const QString log = write("ahu.csv", kLog);
    const CliRun text = run({log});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out, "Duty cycle of " + log.toStdString() +
                            " (flow readings, 5 used)\n"
                            "  Flow %  Time %\n"
                            "     100      40\n"
                            "      50      20\n"
                            "      45      40\n"
                            "Lines not read: 1\n"
                            "Gaps: 1 gap, 1.0 h not covered\n"
                            "Off: 1 reading at or below 5 % flow, 0.0 h\n"
                            "Above full scale: 1 reading, counted as 100 %\n"
                            "Running 0.1 h of 0.1 h logged: 7300 hours per year\n");
    EXPECT_EQ(text.err, "solvane-cli: " + log.toStdString() + ":8: no value in column 2\n");

    // The JSON is searched for fragments rather than compared whole, so keys outside these
    // fragments may change without failing the test.
    const CliRun json = run({log, QStringLiteral("--json")});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_NE(json.out.find(R"("points":[{"flowPercent":100,"timePercent":40},)"
                            R"({"flowPercent":50,"timePercent":20},)"
                            R"({"flowPercent":45,"timePercent":40}])"),
              std::string::npos)
        << json.out;
    // In the JSON the gap's hour is the number 1, where the text shows "1.0 h".
    EXPECT_NE(json.out.find(R"("gaps":1,"gapHours":1,)"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find(R"("suggestedHoursPerYear":7300})"), std::string::npos) << json.out;
}

// The log has neither header nor times, and each of its two readings gets half the time. With
// speed, --full-scale maps 1780 to 100 % and 890 to 50 %.
TEST_F(DutyCycleCliTest, SpeedAndPowerReadingsWithTheirFullScale) {
    const QString log = write("drive.txt", "1780\n890\n");
    const CliRun speed = run({log, QStringLiteral("--kind"), QStringLiteral("speed"),
                              QStringLiteral("--full-scale"), QStringLiteral("1780")});
    EXPECT_EQ(speed.exitCode, 0) << speed.err;
    EXPECT_NE(speed.out.find("     100      50\n      50      50\n"), std::string::npos)
        << speed.out;
    // 890 of 7,120 kW is an eighth of the full-load power: 50 % flow.
    const CliRun power = run({log, QStringLiteral("--kind"), QStringLiteral("power"),
                              QStringLiteral("--full-scale"), QStringLiteral("7120")});
    // Power follows the cube of flow: 0.5³ = 1/8. Only the 50 % row is checked.
    EXPECT_EQ(power.exitCode, 0) << power.err;
    EXPECT_NE(power.out.find("      50      50\n"), std::string::npos) << power.out;
}

// Exit 1 marks a log or project that yields no result; exit 2 marks a command line the tool
// refuses. In both cases nothing may reach standard output.
TEST_F(DutyCycleCliTest, ALogThatGivesNothingSaysWhy) {
    struct Case {
        QStringList arguments;
        int exitCode;
        std::string lastErrorLine;
    };
    const QString headerOnly = write("header.csv", "time,flow\n");
    // The length is given explicitly because building a QByteArray from a char pointer stops at
    // the first NUL, which would drop the two zero bytes.
    const QString binary = write("picture.png", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    const QString log = write("ahu.csv", kLog);
    const Case cases[] = {
        {{headerOnly},
         1,
         "solvane-cli: error: " + headerOnly.toStdString() +
             ": the log holds no reading that could be read"},
        {{binary},
         1,
         "solvane-cli: error: " + binary.toStdString() +
             ": it is not a text file (it holds binary data)"},
        {{log, QStringLiteral("--kind"), QStringLiteral("power")},
         1,
         "solvane-cli: error: " + log.toStdString() +
             ": power readings need the full-load input power as their full scale"},
        {{log, QStringLiteral("--column"), QStringLiteral("speed")},
         1,
         "solvane-cli: error: " + log.toStdString() +
             ": the log has no value column named \"speed\""},
        {{log, QStringLiteral("--off"), QStringLiteral("100")},
         2,
         "`solvane-cli dutycycle --help` lists its options"},
        {{}, 2, "`solvane-cli dutycycle --help` lists its options"},
    };
    // SCOPED_TRACE labels each failure with the arguments of its case, since every case runs
    // through the same lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.lastErrorLine(), c.lastErrorLine);
        EXPECT_EQ(result.out, "");
    }
}

} // namespace

namespace {

// The duty cycle written into a copy of a project: the system's rows, and
// with --hours its hours per year; the other systems as they were.
TEST_F(DutyCycleCliTest, ApplyWritesTheDutyCycleIntoACopyOfTheProject) {
    // 80 % for 20 min, 60 % for 30, 30 % for 10; the last reading is off
    // for 10 min of 70: 60 / 70 x 8,760 = 7,509 hours per year.
    const QString log = write("fan.csv", "time,flow\n2026-03-01 00:00,80\n2026-03-01 00:10,80\n"
                                         "2026-03-01 00:20,60\n2026-03-01 00:30,60\n"
                                         "2026-03-01 00:40,60\n2026-03-01 00:50,30\n"
                                         "2026-03-01 01:00,0\n");
    // The output goes to a new file in the temporary folder, so the example project itself stays
    // unchanged.
    const QString copy = folder.filePath(QStringLiteral("fan-measured.QORBEProj"));
    const QString settings = folder.filePath(QStringLiteral("settings.ini"));
    // The parameter named run hides the fixture method, which is therefore called through this->.
    const CliRun run =
        this->run({log, QStringLiteral("--apply"),
                   QStringLiteral(SOLVANE_EXAMPLES_DIR "/fan.QORBEProj"), QStringLiteral("--hours"),
                   QStringLiteral("--settings"), settings, QStringLiteral("-o"), copy});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QFile written(copy);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    // The time shares are of the 60 running minutes, not the 70 logged: 20/60 = 33, 30/60 = 50,
    // 10/60 = 17. The off reading gets no row. Each row holds ten points, padded with zeros.
    // Matching "\r\n" on both sides makes sure a whole line matched.
    EXPECT_TRUE(text.contains("\r\nFTC=80,60,30,0,0,0,0,0,0,0;\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nDTC=33,50,17,0,0,0,0,0,0,0;\r\n"));
    EXPECT_TRUE(text.contains("\r\nPRS=0,0,0,0,0,0,0,0,0,0;\r\n"));
    EXPECT_TRUE(text.contains("\r\nHSL=1\r\n"));
    EXPECT_TRUE(text.contains("\r\nHPY=7509\r\n"));

    // Reading the copy back with check shows that the written project opens again.
    const CliRun check = RunCli(
        {QStringLiteral("check"), copy, QStringLiteral("--settings"), settings}, CliRunSetup{});
    EXPECT_EQ(check.out, "1 system, single-system project\n");

    // plant.QORBEProj has five systems, so --system 9 is refused with exit 1, and the named output
    // file must not appear.
    const CliRun missing = this->run(
        {log, QStringLiteral("--apply"), QStringLiteral(SOLVANE_EXAMPLES_DIR "/plant.QORBEProj"),
         QStringLiteral("--system"), QStringLiteral("9"), QStringLiteral("--settings"), settings,
         QStringLiteral("-o"), folder.filePath(QStringLiteral("plant.QORBEProj"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.lastErrorLine(), "The project has no system 9; it has 5.");
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("plant.QORBEProj"))));
}

} // namespace
