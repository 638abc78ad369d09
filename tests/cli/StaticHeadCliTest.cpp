/*
 * Runs the command-line tool through RunCli and checks its JSON and text output for static head.
 * The first test goes through every project in two folders and compares the output with reference
 * files, after a regex strips the two static-head keys from the JSON. The other tests write a pump
 * or fan variant of the fan example, with an SHP line, into a temporary folder. They then check
 * the reported static head, the cube-law comparison and the caution above 70 %. Every run points
 * --settings at a file in that folder that is never written.
 */
#include "CliRun.h"
#include "ExampleProjects.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

// The static head through the command-line tool: a project without it is
// analysed exactly as before (the tool's output from before static head is
// kept in data/analysis-before-static-head), and a system with it shows it
// with its inputs and beside its savings what the cube law alone would claim.

namespace {

// Prefix of the reference files: a folder prefix and a project's base name are appended, then
// ".err", ".json" or ".txt".
const QString kBefore = QStringLiteral(SOLVANE_CLI_TEST_DATA_DIR "/analysis-before-static-head/");

// Each test gets a fresh QTemporaryDir, so files written by one test never reach another, and the
// folder is removed afterwards.
class StaticHeadCliTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // The arguments arrive by value, so appending the settings option never changes the caller's
    // list.
    CliRun run(QStringList arguments) const {
        // A settings file that does not exist: the defaults.
        return RunCli(arguments << QStringLiteral("--settings")
                                << path(QStringLiteral("settings.ini")));
    }
    // If the file cannot be opened, a nonfatal failure is recorded and the returned bytes are
    // empty, so the comparison that follows fails as well.
    static QByteArray contents(const QString& file) {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        return in.readAll();
    }
    // The fan example as a pump behind a throttling valve with `staticHeadLine`
    // (none when empty) as the last line of its block.
    QString pumpFile(const QString& name, const QByteArray& staticHeadLine) const {
        // The replacements match only keys on their own CRLF-terminated lines; a key written
        // differently is left as it is and the file stays a fan.
        QByteArray text = contents(kFan);
        text.replace("\r\nATP=0\r\n", "\r\nATP=1\r\n");
        text.replace("\r\nFLW=1\r\n", "\r\nFLW=0\r\n");
        // QByteArray::replace changes every occurrence, so each block end in the file gets the
        // line.
        if (!staticHeadLine.isEmpty())
            text.replace("\r\n[SYSTEM ITEM END]",
                         "\r\n" + staticHeadLine + "\r\n[SYSTEM ITEM END]");
        // Writing to an existing name overwrites it; the caution test reuses "pump.QORBEProj" for
        // each case.
        QFile out(path(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        return path(name);
    }
    // Slots are 1-based, as in the tool's output: slot 1 reads element 0 of "systems".
    static QJsonObject system(const CliRun& run, int slot) {
        return QJsonDocument::fromJson(QByteArray::fromStdString(run.out))
            .object()[QStringLiteral("systems")]
            .toArray()[slot - 1]
            .toObject();
    }

    QTemporaryDir m_folder;
};

// The analysis of a file as the tool printed it before static head: the
// two values it adds to the JSON left out.
std::string WithoutTheStaticHeadKeys(std::string json) {
    // Each key is removed with its leading comma, which assumes compact JSON with no spaces. The
    // percent's value runs to the next comma or brace, and the array's runs to its first closing
    // bracket, so only a flat array is removed whole. For example, `,"Static_Head_Percent":0` goes
    // and the rest is untouched.
    static const QRegularExpression added(
        QStringLiteral(",\"Static_Head_Percent\":[^,}]*|,\"CubeLaw_SavedOperatingPowerPerYear\":"
                       "\\[[^\\]]*\\]"));
    return QString::fromStdString(json).remove(added).toStdString();
}

TEST_F(StaticHeadCliTest, AProjectWithoutStaticHeadIsAnalysedExactlyAsBefore) {
    const struct {
        const char* folder;
        const char* prefix;
    } folders[] = {{SOLVANE_EXAMPLES_DIR, "examples-"},
                   {SOLVANE_PROJECT_DATA_DIR, "tests_project_data-"}};
    int analysed = 0;
    for (const auto& folder : folders) {
        const QDir dir(QString::fromLatin1(folder.folder));
        for (const QString& name :
             dir.entryList({QStringLiteral("*.QORBEProj")}, QDir::Files, QDir::Name)) {
            SCOPED_TRACE(name.toStdString());
            // A file "X.QORBEProj" in the examples folder maps to "examples-X" plus an extension.
            const QString before =
                kBefore + QString::fromLatin1(folder.prefix) + QFileInfo(name).completeBaseName();
            const QString file = dir.filePath(name);
            const CliRun json = run({QStringLiteral("analyze"), QStringLiteral("--json"), file});
            const CliRun text = run({QStringLiteral("analyze"), file});
            // A ".err" reference marks a project the tool rejects. Only the JSON run's exit code
            // is checked, and the text run must print the same error.
            if (QFile::exists(before + QStringLiteral(".err"))) {
                // Rejected before, rejected now, with the same message.
                EXPECT_EQ(json.exitCode, 1);
                EXPECT_EQ(json.err, contents(before + QStringLiteral(".err")).toStdString());
                EXPECT_EQ(text.err, json.err);
                continue;
            }
            // ASSERT ends the whole test, so a project added to either folder without a reference
            // stops the loop at that file.
            ASSERT_TRUE(QFile::exists(before + QStringLiteral(".json")))
                << "no analysis from before static head for this file";
            ASSERT_EQ(json.exitCode, 0) << json.err;
            ASSERT_EQ(text.exitCode, 0) << text.err;
            // The JSON is compared after stripping the static-head keys, but the text output must
            // match byte for byte.
            EXPECT_EQ(WithoutTheStaticHeadKeys(json.out),
                      contents(before + QStringLiteral(".json")).toStdString());
            EXPECT_EQ(text.out, contents(before + QStringLiteral(".txt")).toStdString());
            ++analysed;

            // The two values are there: no static head, and the cube law's
            // saving is the saving, exactly.
            const QJsonArray systems = QJsonDocument::fromJson(QByteArray::fromStdString(json.out))
                                           .object()[QStringLiteral("systems")]
                                           .toArray();
            ASSERT_FALSE(systems.isEmpty());
            for (const QJsonValue& entry : systems) {
                const QJsonObject object = entry.toObject();
                const QJsonObject inputs = object[QStringLiteral("inputs")].toObject();
                ASSERT_TRUE(inputs.contains(QStringLiteral("Static_Head_Percent")));
                EXPECT_EQ(inputs[QStringLiteral("Static_Head_Percent")].toDouble(-1), 0);
                const QJsonObject results = object[QStringLiteral("results")].toObject();
                // The arrays are compared as JSON values, so every element must be equal, not only
                // the totals.
                EXPECT_EQ(results[QStringLiteral("CubeLaw_SavedOperatingPowerPerYear")],
                          results[QStringLiteral("FlowControl_SavedOperatingPowerPerYear")]);
            }
        }
    }
    // Only projects that analyse successfully are counted; rejected ones are skipped by the
    // continue above.
    EXPECT_EQ(analysed, 5); // the two examples and three older layouts
}

// The same throttled pump, once without and once with SHP=30.0, so any difference in the results
// comes from the static head alone.
TEST_F(StaticHeadCliTest, AStaticHeadIsShownWithTheInputsAndComparedWithTheCubeLaw) {
    const QString plain = pumpFile(QStringLiteral("pump.QORBEProj"), {});
    const QString withStaticHead = pumpFile(QStringLiteral("static.QORBEProj"), "SHP=30.0");
    const CliRun cubeLaw = run({QStringLiteral("analyze"), QStringLiteral("--json"), plain});
    const CliRun json = run({QStringLiteral("analyze"), QStringLiteral("--json"), withStaticHead});
    ASSERT_EQ(cubeLaw.exitCode, 0) << cubeLaw.err;
    ASSERT_EQ(json.exitCode, 0) << json.err;

    const QJsonObject pump = system(json, 1);
    EXPECT_EQ(pump[QStringLiteral("inputs")].toObject()[QStringLiteral("Static_Head_Percent")],
              QJsonValue(30));
    const QJsonObject results = pump[QStringLiteral("results")].toObject();
    const QJsonObject plainResults = system(cubeLaw, 1)[QStringLiteral("results")].toObject();
    // The comparison is the drive without static head, exactly.
    EXPECT_EQ(results[QStringLiteral("CubeLaw_SavedOperatingPowerPerYear")],
              plainResults[QStringLiteral("FlowControl_SavedOperatingPowerPerYear")]);
    // Both values are taken from the same element of the two totals arrays, so the comparison is
    // like for like.
    const double saved = results[QStringLiteral("FlowControl_SavedOperatingPowerPerYearTotal")]
                             .toArray()[2]
                             .toDouble();
    const double claimed =
        plainResults[QStringLiteral("FlowControl_SavedOperatingPowerPerYearTotal")]
            .toArray()[2]
            .toDouble();
    // With 30 % static head the drive saves less than the cube law alone would predict.
    EXPECT_LT(saved, claimed);
    // The present method is the same valve either way.
    EXPECT_EQ(results[QStringLiteral("FlowControl_OperatingPowerPerYear")].toArray()[2],
              plainResults[QStringLiteral("FlowControl_OperatingPowerPerYear")].toArray()[2]);

    const CliRun text = run({QStringLiteral("analyze"), withStaticHead});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The label's padding is part of the expected text, so changing the column width breaks this
    // check.
    EXPECT_NE(text.out.find("\n  Static Head:                      30 % of design head\n"),
              std::string::npos)
        << text.out;
    // Group 1 is the kWh figure with thousands commas, and group 2 is a whole percentage.
    static const QRegularExpression noteLine(QStringLiteral(
        "\n  Energy saved without static head: ([0-9,]+) kWh \\(([0-9]+) % more\\)\n"));
    const QString output = QString::fromStdString(text.out);
    const QRegularExpressionMatch note = noteLine.match(output);
    ASSERT_TRUE(note.hasMatch()) << text.out;
    // Commas are removed before parsing, e.g. "12,345" becomes 12345, which is compared with the
    // rounded cube-law total.
    EXPECT_EQ(note.captured(1).remove(u',').toLongLong(), std::llround(claimed));
    // The percentage is measured against what the drive does save. For example, claimed 13000 and
    // saved 10000 give (3000 / 10000) × 100 = 30.
    EXPECT_EQ(note.captured(2).toLongLong(), std::llround((claimed - saved) / saved * 100));
    // Right below the energy the drive does save.
    EXPECT_EQ(output.lastIndexOf(QStringLiteral("\n  Energy Saved:"), note.capturedStart()),
              output.lastIndexOf(u'\n', note.capturedStart() - 1));
    // At 30 % the caution for high static head must not appear.
    EXPECT_EQ(text.out.find("With this much static head"), std::string::npos);
}

TEST_F(StaticHeadCliTest, AboveSeventyPercentTheToolCautions) {
    const std::string caution = "  With this much static head a drive saves little. Check that "
                                "the pump reaches the static head at its lowest speed.\n";
    const struct {
        const char* line;
        bool cautions;
    } cases[] = {{"SHP=70.0", false}, {"SHP=70.1", true}, {"SHP=95.0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const CliRun text =
            run({QStringLiteral("analyze"), pumpFile(QStringLiteral("pump.QORBEProj"), c.line)});
        ASSERT_EQ(text.exitCode, 0) << text.err;
        EXPECT_EQ(text.out.find(caution) != std::string::npos, c.cautions) << text.out;
        // The cube-law note appears with or without the caution.
        EXPECT_NE(text.out.find("  Energy saved without static head: "), std::string::npos);
    }
}

// The fan example is left a fan and given SHP=40.0, so the same key is reported as a fixed
// pressure relative to design pressure.
TEST_F(StaticHeadCliTest, AFanHoldsAFixedPressure) {
    QByteArray text = contents(kFan);
    text.replace("\r\n[SYSTEM ITEM END]", "\r\nSHP=40.0\r\n[SYSTEM ITEM END]");
    QFile out(path(QStringLiteral("fan.QORBEProj")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
    // The file is closed before the tool reads it, so the written bytes are flushed.
    out.close();
    const CliRun result = run({QStringLiteral("analyze"), out.fileName()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\n  Fixed Pressure:                   40 % of design pressure\n"),
              std::string::npos)
        << result.out;
}

} // namespace
