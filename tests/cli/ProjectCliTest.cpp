/*
 * Runs the project commands of solvane-cli (check, analyze, convert, and report and mail for their
 * help and output) against the example projects and against files made in a temporary folder.
 * Almost every run names the fixture's settings file, so the user's own settings stay out of the
 * results. File-system edge cases use fifos, links, folders, /dev/zero, /dev/full and shell limits
 * through RunCliInShell. Several tests open the same project in a ProgramContext in this process
 * with the same settings file. The analyze text is then compared with the ResultPanelModel texts,
 * and the analyze JSON with tables of getter lambdas built by macros. Key sets are compared both
 * ways, so a missing key and an extra key both fail.
 */
#include "CliRun.h"
#include "ExampleProjects.h"
#include "RecordingMessageService.h"
#include "shell_model/ProgramContext.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

// check, analyze and convert, run as a user runs them; the JSON of analyze
// compared, key by key, with the engine's getters after the same open and
// calculation in this process.

namespace {

// Every test gets a fresh temporary folder, which holds the settings file and every file the tests
// write.
class ProjectCliTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // The fixture never creates this file. A missing settings file means the defaults, and the
    // last part of TheSettingsFileIsReadButNeverWritten checks that the tool does not create it.
    QString settingsFile() const { return path(QStringLiteral("settings.ini")); }
    // Returns the path even when opening failed, which is recorded as a test failure. The file is
    // closed on return, so the tool sees every byte.
    QString writeFile(const QString& name, const QByteArray& text) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path(name);
    }
    // The settings option is appended after all other arguments, so each command must accept
    // options after its project file. The list is taken by value, so appending leaves the caller's
    // list untouched.
    CliRun run(QStringList arguments) const {
        return RunCli(arguments << QStringLiteral("--settings") << settingsFile());
    }

    QTemporaryDir m_folder;
};

// The example files must open, and the summary line tells the system count and the project type.
TEST_F(ProjectCliTest, CheckTellsWhetherAFileOpens) {
    CliRun result = run({QStringLiteral("check"), kPlant});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "5 systems, multi-system project\n");
    result = run({QStringLiteral("check"), kFan});
    EXPECT_EQ(result.out, "1 system, single-system project\n");

    QFile plant(kPlant);
    ASSERT_TRUE(plant.open(QIODevice::ReadOnly));
    QByteArray damaged = plant.readAll();
    // The original row sums to 100 (5+10+20+25+20+10+5+5). The new row sums to 101, so the project
    // no longer opens.
    damaged.replace("DTC=5,10,20,25,20,10,5,5,0,0;", "DTC=50,40,11,0,0,0,0,0,0,0;");
    // The expected line number is 1 plus the count of '\n' before the changed row. It stays right
    // with "\r\n" endings, because each line still ends in exactly one '\n'.
    const int line = static_cast<int>(damaged.left(damaged.indexOf("DTC=50,40")).count('\n')) + 1;
    result =
        run({QStringLiteral("check"), writeFile(QStringLiteral("damaged.QORBEProj"), damaged)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.lastErrorLine(), "Flow Time Error: Line " + std::to_string(line) + ".");

    // A missing file fails with exit 1, not 2: it is a file error, not a wrong command line.
    result = run({QStringLiteral("check"), path(QStringLiteral("missing.QORBEProj"))});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.lastErrorLine(), "File does not exist.");
}

TEST_F(ProjectCliTest, OnlyAFileOrAPipeIsReadAsAProject) {
    const QString fifo = path(QStringLiteral("fifo.QORBEProj"));
    // A fifo with no writer is created here; the pipe part below relies on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = writeFile(QStringLiteral("huge.QORBEProj"), "[PROJECT]\r\n");
    // One byte more than 64 MiB puts the file just over the limit the tool enforces.
    ASSERT_TRUE(QFile::resize(huge, qint64{64} * 1024 * 1024 + 1));
    QDir(m_folder.path()).mkdir(QStringLiteral("folder.QORBEProj"));
    const struct {
        QString file;
        const char* problem;
    } refused[] = {
        {QStringLiteral("/dev/zero"), "it is not a regular file"},
        {path(QStringLiteral("folder.QORBEProj")), "it is a folder"},
        {huge, "it is larger than 64 MB"},
    };
    // Each refused input gives exactly two lines: the reason and then "File Error.".
    for (const auto& c : refused) {
        const CliRun result = run({QStringLiteral("check"), c.file});
        EXPECT_EQ(result.exitCode, 1) << c.problem;
        EXPECT_EQ(result.err, "The file " + c.file.toStdString() + " cannot be read: " + c.problem +
                                  "\nFile Error.\n");
    }
    // A pipe nobody writes to ends at once: it holds no project.
    CliRun result = run({QStringLiteral("check"), fifo});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.lastErrorLine(), "Error: The file is not a project file.");
    result = run({QStringLiteral("check"), writeFile(QStringLiteral("empty.QORBEProj"), {})});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.lastErrorLine(), "Error: The file is not a project file.");

    // A pipe is read once, and both reads of the open take its bytes.
    result = RunCliInShell(QStringLiteral("\"$CLI\" check <(cat \"$1\") --settings \"$2\""),
                           {kPlant, settingsFile()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "5 systems, multi-system project\n");
    // An endless one stops at the limit.
    result =
        RunCliInShell(QStringLiteral("\"$CLI\" check <(yes) --settings \"$1\""), {settingsFile()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("cannot be read: it is larger than 64 MB\nFile Error.\n"),
              std::string::npos)
        << result.err;
}

// The test is skipped under the address sanitizer: GCC defines __SANITIZE_ADDRESS__, and Clang
// reports it through __has_feature.
TEST_F(ProjectCliTest, RunningOutOfMemoryWhileReadingIsAFileError) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit gives";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit gives";
#endif
#endif
    // 60 MB, within the size limit, read with 200 MB of address space: the
    // tool itself needs about 100 MB, the text of the file twice its size.
    QByteArray text = "[PROJECT]\r\n";
    // Each line has 98 + 2 = 100 bytes; 600,000 lines give 60,000,000 bytes after the 11-byte
    // header.
    text += QByteArray(98, 'x').append("\r\n").repeated(600000);
    const QString big = writeFile(QStringLiteral("big.QORBEProj"), text);
    // ulimit -v counts in kilobytes, so 200000 is about 200 MB of address space for the exec'd
    // tool.
    const CliRun result = RunCliInShell(
        QStringLiteral("ulimit -v 200000; exec \"$CLI\" check \"$1\" --settings \"$2\""),
        {big, settingsFile()});
    // Running out of memory must end in the same "File Error." as any failed read, not in a crash.
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.lastErrorLine(), "File Error.") << result.err;
}

TEST_F(ProjectCliTest, ConvertReplacesOnlyARegularFileThatIsNoInput) {
    const QString project = path(QStringLiteral("fan.QORBEProj"));
    ASSERT_TRUE(QFile::copy(kFan, project));
    const QString fifo = path(QStringLiteral("fifo.QORBEProj"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToFifo = path(QStringLiteral("link-to-fifo.QORBEProj"));
    // The link to the fifo is refused like the fifo itself: the output is judged by what the link
    // points to.
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    QDir(m_folder.path()).mkdir(QStringLiteral("folder.QORBEProj"));
    const QString folder = path(QStringLiteral("folder.QORBEProj"));
    const struct {
        QString output;
        const char* problem;
    } notReplaced[] = {
        {fifo, "it is not a regular file, which is never replaced"},
        {linkToFifo, "it is not a regular file, which is never replaced"},
        {folder, "it is a folder, which is never replaced"},
    };
    for (const auto& c : notReplaced) {
        const CliRun result =
            run({QStringLiteral("convert"), project, QStringLiteral("-o"), c.output});
        EXPECT_EQ(result.exitCode, 1) << c.problem;
        EXPECT_EQ(result.err, "The file " + c.output.toStdString() +
                                  " could not be written: " + c.problem + "\nFile Error.\n");
    }
    // The fifo and the folder must still be what they were, so none of the refused writes replaced
    // them.
    EXPECT_EQ(QFileInfo(fifo).isFile(), false);
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // The project and the settings under any of their names.
    QSettings(settingsFile(), QSettings::IniFormat).setValue(QStringLiteral("PROGRAM/L3"), "0");
    const QString symbolic = path(QStringLiteral("symbolic.QORBEProj"));
    const QString hard = path(QStringLiteral("hard.QORBEProj"));
    ASSERT_TRUE(QFile::link(project, symbolic));
    // A hard link through ::link, since QFile::link makes only symbolic links.
    ASSERT_EQ(::link(QFile::encodeName(project).constData(), QFile::encodeName(hard).constData()),
              0);
    const QByteArray projectBytes = [&] {
        QFile file(project);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The project is recognised under its symbolic and hard link names as well, and the message
    // always names the project's own path. The settings file is an input too. These are
    // command-line errors, with exit 2.
    const struct {
        QString output;
        std::string is;
    } inputs[] = {
        {project, "project file " + project.toStdString()},
        {symbolic, "project file " + project.toStdString()},
        {hard, "project file " + project.toStdString()},
        {settingsFile(), "settings file " + settingsFile().toStdString()},
    };
    for (const auto& c : inputs) {
        const CliRun result =
            run({QStringLiteral("convert"), project, QStringLiteral("-o"), c.output});
        EXPECT_EQ(result.exitCode, 2) << c.is;
        EXPECT_NE(result.err.find("solvane-cli convert: error: the output " +
                                  c.output.toStdString() + " is the " + c.is +
                                  ", which it would replace"),
                  std::string::npos)
            << result.err;
    }
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), projectBytes);
    EXPECT_EQ(QSettings(settingsFile(), QSettings::IniFormat).value("PROGRAM/L3").toString(), "0");

    // A write that fails leaves the old file whole and nothing beside it.
    const QString old = writeFile(QStringLiteral("old.QORBEProj"), "old bytes");
    // The folder listing is taken after old.QORBEProj exists, and it includes hidden files. If the
    // two listings are equal, a failed write left no temporary file behind.
    const QStringList before = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
    // Under the 1 KB limit of kCliOnAFullDisk the plant project cannot be written whole.
    const CliRun result = RunCliInShell(kCliOnAFullDisk, {QStringLiteral("convert"), kPlant, "-o",
                                                          old, "--settings", settingsFile()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "The file " + old.toStdString() +
                              " could not be written: File too large\nFile Error.\n");
    QFile oldFile(old);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(oldFile.readAll(), "old bytes");
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), before);
}

// For each command, --help exits with 0 and shows an example and --settings. A missing project
// file and an unknown option each exit with 2.
TEST_F(ProjectCliTest, CommandLinesAreCheckedAndExplained) {
    for (const char* command : {"check", "analyze", "convert"}) {
        CliRun help = RunCli({QString::fromLatin1(command), QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_NE(help.out.find("Example:"), std::string::npos) << command;
        EXPECT_NE(help.out.find("--settings"), std::string::npos) << command;
        EXPECT_EQ(RunCli({QString::fromLatin1(command)}).exitCode, 2) << command;
        EXPECT_EQ(RunCli({QString::fromLatin1(command), kFan, QStringLiteral("--bogus")}).exitCode,
                  2)
            << command;
    }
    // convert without -o is a usage error, because it has no output to write.
    EXPECT_EQ(RunCli({QStringLiteral("convert"), kFan}).exitCode, 2);
    const CliRun overview = RunCli({QStringLiteral("--help")});
    for (const char* command : {"check", "analyze", "convert", "formula"})
        EXPECT_NE(overview.out.find(command), std::string::npos) << command;
}

// The lines of `help` from the one starting with `first` up to the next
// blank line or option that is not `first`'s own.
std::string HelpParagraph(const std::string& help, const std::string& first) {
    // The paragraph starts at `first` and is extended while the next line begins with four blanks.
    // Continuation lines are indented that deep, while the next option starts with two blanks and
    // "--". An absent `first` gives an empty text.
    const std::size_t start = help.find(first);
    if (start == std::string::npos)
        return {};
    std::size_t end = help.find('\n', start);
    while (end != std::string::npos && help.compare(end + 1, 4, "    ") == 0)
        end = help.find('\n', end + 1);
    // When no newline follows, end is npos and substr keeps the rest of the help.
    return help.substr(start, end - start);
}

// check's paragraph is the reference: each of the five commands must print exactly the same text
// for --settings.
TEST_F(ProjectCliTest, EveryProjectCommandExplainsTheCommonOptionsAlike) {
    const char* const commands[] = {"check", "analyze", "convert", "report", "mail"};
    const std::string settings = HelpParagraph(
        RunCli({QStringLiteral("check"), QStringLiteral("--help")}).out, "  --settings SETTINGS");
    EXPECT_NE(settings.find("(a missing file means the defaults)"), std::string::npos) << settings;
    for (const char* command : commands) {
        const CliRun help = RunCli({QString::fromLatin1(command), QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_EQ(HelpParagraph(help.out, "  --settings SETTINGS"), settings) << command;
        EXPECT_NE(help.out.find("  --                   ends the options"), std::string::npos)
            << command;
    }
}

// Each case runs in the temporary folder, so "-fan.QORBEProj" is found by its relative name.
TEST_F(ProjectCliTest, OptionValuesComeEitherWayAndDashDashEndsTheOptions) {
    // A project file whose name looks like an option.
    QFile::copy(kFan, path(QStringLiteral("-fan.QORBEProj")));
    const QString out = path(QStringLiteral("out.QORBEProj"));
    const struct {
        QStringList arguments;
        int exitCode;
        const char* lastError; // empty: no error
    } cases[] = {
        {{"convert", kFan, "-o=" + out}, 0, ""},
        {{"convert", kFan, "--output=" + out}, 0, ""},
        {{"convert", kFan, "--output", out}, 0, ""},
        {{"convert", kFan, "-o"}, 2, "-o needs a value"},
        {{"convert", kFan, "-o="}, 2, "-o needs a value, not an empty text"},
        {{"check", "--", "-fan.QORBEProj"}, 0, ""},
        {{"check", "-fan.QORBEProj"}, 2, "unknown option \"-fan.QORBEProj\""},
        {{
             "check",
             "--",
             kFan,
             "--",
         },
         2,
         "more than one project file"},
        {{"check", kFan, "--settings", ""}, 2, "--settings needs a value, not an empty text"},
        {{"check", kFan, "--settings="}, 2, "--settings needs a value, not an empty text"},
        {{"check", kFan, "--json"}, 2, "unknown option \"--json\""},
        {{"analyze", kFan, "--json=yes"}, 2, "unknown option \"--json=yes\""},
    };
    CliRunSetup inFolder;
    inFolder.workingDirectory = m_folder.path();
    for (const auto& c : cases) {
        // out is removed before each case, so its existence afterwards proves that this run wrote
        // it.
        QFile::remove(out);
        const CliRun result = RunCli(c.arguments, inFolder);
        const std::string line = c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.exitCode, c.exitCode) << line << "\n" << result.err;
        // For a case with an empty lastError, find("") always returns 0, so the check passes and
        // only the exit status counts.
        EXPECT_NE(result.lastErrorLine().find(c.lastError), std::string::npos) << line << "\n"
                                                                               << result.err;
        if (c.exitCode == 0 && c.arguments[0] == "convert") {
            EXPECT_TRUE(QFile::exists(out)) << line;
        }
    }
}

// A settings file that cannot be read is refused with exit 1 and nothing on standard output.
TEST_F(ProjectCliTest, TheSettingsFileMustBeAFileThatCanBeRead) {
    QDir(m_folder.path()).mkdir(QStringLiteral("folder.ini"));
    const QString fifo = path(QStringLiteral("fifo.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString file;
        const char* problem;
    } refused[] = {
        {path(QStringLiteral("folder.ini")), "it is a folder"},
        {fifo, "it is not a regular file"}, // opening it would wait for a writer
    };
    CliRun result;
    for (const auto& c : refused) {
        result = RunCli({QStringLiteral("check"), kFan, QStringLiteral("--settings"), c.file});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.lastErrorLine(), "solvane-cli check: error: the settings file " +
                                              c.file.toStdString() +
                                              " cannot be read: " + c.problem);
        EXPECT_EQ(result.out, "");
    }
    // The user's own settings file is checked the same way.
    result = RunCli({QStringLiteral("check"), kFan}, QStringLiteral("C.UTF-8"),
                    [&](QProcessEnvironment& environment) {
                        environment.insert(QStringLiteral("SOLVANE_SETTINGS"), fifo);
                    });
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.lastErrorLine(), "solvane-cli check: error: the settings file " +
                                          fifo.toStdString() +
                                          " cannot be read: it is not a regular file");

    // Permissions say nothing to root, which reads every file.
    if (geteuid() == 0)
        return;
    const QString locked = writeFile(QStringLiteral("locked.ini"), "[PROGRAM]\n");
    // Write permission alone: the owner cannot read the file, except as root, which returned
    // above.
    QFile::setPermissions(locked, QFile::WriteOwner);
    result = RunCli({QStringLiteral("check"), kFan, QStringLiteral("--settings"), locked});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.lastErrorLine().find("cannot be read: "), std::string::npos) << result.err;
}

// Standard output goes to /dev/full, so every write to it fails with ENOSPC. Each command, --help
// included, must then exit with 1 and say so on standard error.
TEST_F(ProjectCliTest, AResultThatCannotBeWrittenIsNoResult) {
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full on this machine";
    // report writes its PDF to -o, so its failure can only come from what it prints to standard
    // output.
    const QStringList commandLines[] = {
        {"--help"},
        {"check", "--help"},
        {"formula", "fan", "--flow", "10000"},
        {"check", kFan, "--settings", settingsFile()},
        {"analyze", kPlant, "--settings", settingsFile()},
        {"analyze", "--json", kPlant, "--settings", settingsFile()},
        {"report", kFan, "--summary", "-o", path(QStringLiteral("fan.pdf")), "--settings",
         settingsFile()},
    };
    CliRunSetup fullDisk;
    fullDisk.standardOutputFile = QStringLiteral("/dev/full");
    for (const QStringList& arguments : commandLines) {
        const CliRun result = RunCli(arguments, fullDisk);
        EXPECT_EQ(result.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.lastErrorLine(), "solvane-cli: error: the output could not be written to "
                                          "standard output: No space left on device")
            << arguments.join(' ').toStdString() << "\n"
            << result.err;
    }
}

TEST_F(ProjectCliTest, AnalyzePrintsWhatTheResultPanelsShow) {
    const CliRun result = run({QStringLiteral("analyze"), kPlant});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    // The same open in this process; each system shown as the window shows it.
    RecordingMessageService messages;
    // The ProgramContext uses the same settings file as the run, so both calculations start from
    // the same settings.
    ProgramContext context(
        messages, std::make_unique<SettingsStore>(SettingsStore::openFile(settingsFile()), true));
    ASSERT_TRUE(context.start());
    SetNumberSeparators(".", ","); // what the tool uses under C.UTF-8
    ASSERT_TRUE(context.commands().openProject(kPlant, false));
    // lineOf finds "  caption" after `from` and returns the rest of that line, with the blanks
    // after the caption skipped.
    const auto lineOf = [&result](const std::string& caption, std::size_t from) {
        const std::size_t start = result.out.find("  " + caption, from);
        EXPECT_NE(start, std::string::npos) << caption;
        const std::size_t end = result.out.find('\n', start);
        std::string line = result.out.substr(start, end - start);
        return line.substr(line.find_first_not_of(' ', 2 + caption.size()));
    };
    // from moves forward to each system's heading, so captions that repeat for every system are
    // looked up in that system's part.
    std::size_t from = 0;
    for (int slot = 1; slot <= context.document().SystemCount(); ++slot) {
        // showSystem fills the result panels for this slot before their texts are read.
        ASSERT_TRUE(context.showSystem(slot));
        const ResultPanelModel& panels = context.results();
        from = result.out.find("System " + std::to_string(slot) + ": " +
                                   panels.text(ResultItem::SystemIdentification).toStdString(),
                               from);
        ASSERT_NE(from, std::string::npos) << slot;
        EXPECT_EQ(lineOf("Energy Usage, Present System:", from),
                  panels.text(ResultItem::PresentEnergyPerYearTotal).toStdString());
        EXPECT_EQ(lineOf("Energy Saved:", from),
                  panels.text(ResultItem::EnergySavedPerYearTotal).toStdString());
        EXPECT_EQ(lineOf("CO2 Savings:", from),
                  panels.text(ResultItem::Co2SavedPerYearTotal).toStdString());
        EXPECT_EQ(lineOf("Estimated Payback Time:", from),
                  panels.text(ResultItem::PaybackTime).toStdString());
        // The Total line must contain the panels' net cash flow of year 5; other numbers on the
        // line are not compared.
        EXPECT_NE(lineOf("Total:", from)
                      .find(panels.text(ResultItem::PaybackNetCashFlowYear5).toStdString()),
                  std::string::npos);
    }
    // The project totals come after the last system, so the search continues from there.
    from = result.out.find("Project Total", from);
    ASSERT_NE(from, std::string::npos);
    const ResultPanelModel& panels = context.results();
    EXPECT_EQ(lineOf("Yearly Savings:", from),
              panels.text(ResultItem::ProjectYearlySavings).toStdString());
    EXPECT_EQ(lineOf("Estimated Payback Time:", from),
              panels.text(ResultItem::ProjectPaybackTime).toStdString());
    // The yearly savings must be long enough to show a group separator, which proves that the
    // grouping reached the compared texts.
    EXPECT_NE(panels.text(ResultItem::ProjectYearlySavings).indexOf(u','), -1); // digit grouping
}

// Texts from a file reach the terminal: an escape sequence in a name must not
// recolour or clear the user's screen.
TEST_F(ProjectCliTest, AnalyzeShowsControlCharactersOfTheFileAsQuestionMarks) {
    // The project title carries ESC, the one-character CSI U+009B (UTF-8 bytes C2 9B) and the
    // bytes "[2J". The system name carries a BEL.
    const QString file =
        writeFile(QStringLiteral("controls.QORBEProj"),
                  "[PROJECT]\r\nPlant\x1b[2J\xc2\x9b\r\n[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n1\r\n"
                  "[DIMENSION MODE]\r\n0\r\n[PROJECT-TYPE]\r\n1\r\n[SYSTEM ITEM START]\r\n"
                  "APP=Fan\x07 1\r\nATP=0\r\nFLW=1\r\nMHP=20.0\r\n[SYSTEM ITEM END]\r\n\r\n");
    const CliRun result = run({QStringLiteral("analyze"), file});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Each control character becomes one '?', whatever its length in bytes, so "Plant?[2J?" starts
    // the output. rfind with 0 tests for a prefix.
    EXPECT_EQ(result.out.rfind("Project: Plant?[2J?\n", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("System 1: Fan? 1 ("), std::string::npos) << result.out;
    for (const char* control : {"\x1b", "\x07", "\xc2\x9b"})
        EXPECT_EQ(result.out.find(control), std::string::npos);
}

// An old-layout file with only [BRELLIX] parameter lines. The converted file must carry the
// current sections and keys.
TEST_F(ProjectCliTest, ConvertWritesTheCurrentLayout) {
    const QString old = writeFile(QStringLiteral("old.QORBEProj"),
                                  "[CURRENCY "
                                  "MODE]\r\n1\r\n[POWER]\r\nHP\r\n[BRELLIX]\r\nP001=A1-01=16;"
                                  "\r\nP002=A1-02=5;\r\nP003=A1-03=50;\r\n"
                                  "P005=A1-05=30;\r\nP006=A1-06=93.0;\r\nP004=A1-04=12.5;\r\n");
    const QString out = path(QStringLiteral("new.QORBEProj"));
    CliRun result = run({QStringLiteral("convert"), old, QStringLiteral("-o"), out});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    QFile converted(out);
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
    const QByteArray text = converted.readAll();
    // The old file has no dimension mode; the converted file writes it as 0.
    EXPECT_TRUE(text.contains("[DIMENSION MODE]\r\n0\r\n"));
    // P005=30 gives MHP=30.0, P004=12.5 gives URT=0.125, and P001=16 gives HPD=16.
    EXPECT_TRUE(text.contains("\r\nMHP=30.0\r\n"));
    EXPECT_TRUE(text.contains("\r\nURT=0.125\r\n"));
    EXPECT_TRUE(text.contains("\r\nHPD=16\r\n"));
    result = run({QStringLiteral("check"), out});
    EXPECT_EQ(result.out, "1 system, single-system project\n");

    // The output folder does not exist, so the system's own error text appears, with exit 1.
    result = run({QStringLiteral("convert"), old, QStringLiteral("-o"),
                  path(QStringLiteral("no/such/folder.x"))});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "The file " + path(QStringLiteral("no/such/folder.x")).toStdString() +
                              " could not be written: No such file or directory\nFile Error.\n");
}

TEST_F(ProjectCliTest, ConvertWritesNothingThatWouldNotOpenAgain) {
    // Without P001 (hours per day) the system keeps 0 hours per day, which a
    // file of the current layout must not carry.
    const QString old = writeFile(QStringLiteral("old.QORBEProj"),
                                  "[CURRENCY MODE]\r\n1\r\n[POWER]\r\nHP\r\n[BRELLIX]\r\n"
                                  "P002=A1-02=5;\r\nP003=A1-03=50;\r\nP005=A1-05=30;\r\n");
    const QString out = path(QStringLiteral("new.QORBEProj"));
    const CliRun result = run({QStringLiteral("convert"), old, QStringLiteral("-o"), out});
    // The conversion is refused with exit 1, and no output file is left.
    EXPECT_EQ(result.exitCode, 1);
    // The converted text is never seen: its line number would mean nothing.
    EXPECT_EQ(result.err.find("Line "), std::string::npos) << result.err;
    EXPECT_EQ(result.lastErrorLine(),
              "The converted project would not open again, so it was not written: System 1 has "
              "no valid \"Hours per Day\": its file would hold \"HPD=0\".");
    EXPECT_FALSE(QFile::exists(out));
}

// A title typed into the settings file with line breaks would turn the HP
// project into kW in the converted file.
TEST_F(ProjectCliTest, ConvertRefusesATextThatWouldNotStayOnItsLine) {
    // The title's CR LF would put "[POWER]" and "KW" on lines of their own in the written project.
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("CARBONFP/CFPDES"), QStringLiteral("Coal\r\n[POWER]\r\nKW"));
    // sync() writes the settings to disk before the tool reads them.
    settings.sync();
    const QString out = path(QStringLiteral("new.QORBEProj"));
    const CliRun result = run({QStringLiteral("convert"), kFan, QStringLiteral("-o"), out});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.lastErrorLine(),
              "The project was not saved, because the carbon footprint title holds a line break.");
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(ProjectCliTest, TheSettingsFileIsReadButNeverWritten) {
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("PROGRAM/L3"), QStringLiteral("0"));
    // A value that is not a number, which a tool that rewrote its settings could change.
    settings.setValue(QStringLiteral("EFF/DE90"), QStringLiteral("abc"));
    settings.sync();
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const CliRun result = run({QStringLiteral("analyze"), QStringLiteral("--json"), kFan});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
    // The project key L3s comes from PaybackPerYearCumulative, per kProjectValues; "0" in
    // PROGRAM/L3 makes it false.
    EXPECT_FALSE(json[QStringLiteral("project")].toObject()[QStringLiteral("L3s")].toBool());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);

    // A missing settings file is not an error, and the tool must not create it.
    const QString missing = path(QStringLiteral("none.ini"));
    EXPECT_EQ(
        RunCli({QStringLiteral("check"), kFan, QStringLiteral("--settings"), missing}).exitCode, 0);
    EXPECT_FALSE(QFile::exists(missing));
}

// --- The JSON against the engine's getters ------------------------------------------------

using System = TQlxEnergySystemAnalysis;
using Project = TQlxEnergyProjectAnalysis;

// The expected JSON value of one getter: a number, a [7] array, a [7][n] matrix.
QJsonValue Number(double value) {
    // JSON has no NaN or infinity, so a value that is not finite is expected as null.
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}
// The seven cases, numbered 1 to 7 as the getters count them, in one JSON array.
template <typename F> QJsonValue Cases(F f) {
    QJsonArray array;
    for (int c = 1; c <= 7; ++c)
        array.append(f(c));
    return array;
}
// Seven rows, one per case, of `count` numbers each, also counted from 1.
template <typename F> QJsonValue Matrix(int count, F f) {
    return Cases([&](int c) {
        QJsonArray row;
        for (int i = 1; i <= count; ++i)
            row.append(Number(f(c, i)));
        return QJsonValue(row);
    });
}

// Each macro expands to one map entry: #name gives the key and Get##name the getter. SYSTEM_NUMBER
// calls name() itself, with no Get.
#define SYSTEM_NUMBER(name)                                                                        \
    {                                                                                              \
#name, [](const System& s) { return Number(s.name()); }                                    \
    }
#define SYSTEM_CASE(name)                                                                          \
    {                                                                                              \
#name,                                                                                     \
            [](const System& s) { return Cases([&](int c) { return Number(s.Get##name(c)); }); }   \
    }
// Ten flow points for each case.
#define SYSTEM_POINT(name)                                                                         \
    {                                                                                              \
#name, [](const System&                                                                    \
                      s) { return Matrix(10, [&](int c, int p) { return s.Get##name(c, p); }); }   \
    }
// Seven years for each case.
#define SYSTEM_YEAR(name)                                                                          \
    {                                                                                              \
#name, [](const System&                                                                    \
                      s) { return Matrix(7, [&](int c, int y) { return s.Get##name(c, y); }); }    \
    }
#define PROJECT_CASE(name)                                                                         \
    {                                                                                              \
#name,                                                                                     \
            [](const Project& p) { return Cases([&](int c) { return Number(p.Get##name(c)); }); }  \
    }
#define PROJECT_YEAR(name)                                                                         \
    {                                                                                              \
#name, [](const Project&                                                                   \
                      p) { return Matrix(7, [&](int c, int y) { return p.Get##name(c, y); }); }    \
    }

// clang-format off
const std::map<std::string, std::function<QJsonValue(const System&)>> kSystemResults = {
    SYSTEM_NUMBER(OperatingTimePerYear), SYSTEM_NUMBER(OperatingTimePerYearTotal), SYSTEM_NUMBER(Co2WeightPerPower),
    SYSTEM_NUMBER(EquipmentCost), SYSTEM_NUMBER(InstallationCost), SYSTEM_NUMBER(UtilityMotorPowerRebate),
    {"FlowControl_IsAcrossTheLine", [](const System& s) { return Cases([&](int c) { return QJsonValue(s.GetFlowControl_IsAcrossTheLine(c)); }); }},
    SYSTEM_CASE(FlowControl_OperatingCostPerYear), SYSTEM_CASE(FlowControl_OperatingPowerPerYear),
    SYSTEM_CASE(FlowControl_OperatingPowerPerYearTotal), SYSTEM_CASE(FlowControl_SavedOperatingCostPerYear),
    SYSTEM_CASE(FlowControl_SavedOperatingCostPerYearTotal), SYSTEM_CASE(FlowControl_SavedOperatingPowerPerYear),
    SYSTEM_CASE(FlowControl_SavedOperatingPowerPerYearTotal), SYSTEM_CASE(FlowControl_SavedPowerRequiredMinimum),
    SYSTEM_CASE(FlowControl_SavedUtilityDemandChargePerYear), SYSTEM_CASE(FlowControl_SavedUtilityDemandChargePerYearTotal),
    SYSTEM_CASE(FlowControl_EarnedUtilityDemandChargeRebate), SYSTEM_CASE(FlowControl_SavedCostPerYear),
    SYSTEM_CASE(FlowControl_SavedCostPerYearTotal), SYSTEM_CASE(FlowControl_PaybackTime),
    SYSTEM_CASE(FlowControl_Co2WeightPerYear), SYSTEM_CASE(FlowControl_Co2WeightPerYearTotal),
    SYSTEM_CASE(FlowControl_SavedCo2WeightPerYear), SYSTEM_CASE(FlowControl_SavedCo2WeightPerYearTotal),
    {"CubeLaw_SavedOperatingPowerPerYear", [](const System& s) { return Cases([&](int c) { return Number(s.GetFlowControl_CubeLawSavedOperatingPowerPerYear(c)); }); }},
    SYSTEM_POINT(FlowPercent_FlowTime), SYSTEM_POINT(FlowPercent_FlowPercent), SYSTEM_POINT(FlowPercent_Efficiency),
    SYSTEM_POINT(FlowPercent_ShaftPower), SYSTEM_POINT(FlowPercent_OperatingPowerRequired),
    SYSTEM_POINT(FlowPercent_OperatingPowerRequiredTotal), SYSTEM_POINT(FlowPercent_OperatingTimePerYear),
    SYSTEM_POINT(FlowPercent_OperatingCostPerHour), SYSTEM_POINT(FlowPercent_OperatingCostPerYear),
    SYSTEM_POINT(FlowPercent_OperatingPowerPerYear), SYSTEM_POINT(FlowPercent_OperatingPowerPerYearTotal),
    SYSTEM_POINT(FlowPercent_SavedOperatingPowerPerYear), SYSTEM_POINT(FlowPercent_SavedOperatingPowerPerYearTotal),
    SYSTEM_POINT(FlowPercent_Co2WeightPerYear), SYSTEM_POINT(FlowPercent_Co2WeightPerYearTotal),
    SYSTEM_YEAR(PaybackPerYear_EquipmentCost), SYSTEM_YEAR(PaybackPerYear_EquipmentCostTotal),
    SYSTEM_YEAR(PaybackPerYear_InstallationCost), SYSTEM_YEAR(PaybackPerYear_InstallationCostTotal),
    SYSTEM_YEAR(PaybackPerYear_Expenses), SYSTEM_YEAR(PaybackPerYear_ExpensesTotal),
    SYSTEM_YEAR(PaybackPerYear_SavedOperatingCost), SYSTEM_YEAR(PaybackPerYear_SavedOperatingCostTotal),
    SYSTEM_YEAR(PaybackPerYear_SavedUtilityDemandCharge), SYSTEM_YEAR(PaybackPerYear_SavedUtilityDemandChargeTotal),
    SYSTEM_YEAR(PaybackPerYear_SavedCost), SYSTEM_YEAR(PaybackPerYear_SavedCostTotal),
    SYSTEM_YEAR(PaybackPerYear_UtilityRebate), SYSTEM_YEAR(PaybackPerYear_UtilityRebateTotal),
    SYSTEM_YEAR(PaybackPerYear_Savings), SYSTEM_YEAR(PaybackPerYear_Payback), SYSTEM_YEAR(PaybackPerYear_PaybackTotal),
    SYSTEM_YEAR(PaybackPerYear_CumulativePayback), SYSTEM_YEAR(PaybackPerYear_CumulativePaybackTotal),
};

// The keys are the JSON names. Some differ from their getters: L3s is PaybackPerYearCumulative.
// Efficiency is three applications of seven cases by ten points.
const std::map<std::string, std::function<QJsonValue(const Project&)>> kProjectValues = {
    {"Power_Kw_Selected", [](const Project& p) { return QJsonValue(p.Power_Kw_Selected()); }},
    {"L3s", [](const Project& p) { return QJsonValue(p.PaybackPerYearCumulative()); }},
    {"Kva_Conversion", [](const Project& p) { return Number(p.Kva_Conversion()); }},
    {"Carbon_Foot_Print_Selection", [](const Project& p) { return QJsonValue(p.Carbon_Foot_Print_Selection()); }},
    {"Cfp_Lbs", [](const Project& p) { return Number(p.Cfp_Lbs()); }},
    {"Cfp_Lbs1", [](const Project& p) { return Number(p.Cfp_Lbs1()); }},
    {"Cfp_Lbs2", [](const Project& p) { return Number(p.Cfp_Lbs2()); }},
    {"Cfp_Lbs3", [](const Project& p) { return Number(p.Cfp_Lbs3()); }},
    {"Utility_Rebate", [](const Project& p) { return Number(p.Utility_Rebate()); }},
    {"Utility_IncentiveRebateInterval", [](const Project& p) { return QJsonValue(p.Utility_IncentiveRebateInterval()); }},
    {"Efficiency", [](const Project& p) {
         QJsonArray applications;
         for (int a = 1; a <= 3; ++a)
             applications.append(Matrix(10, [&](int c, int i) { return p.GetEfficiency(a, c, i); }));
         return QJsonValue(applications);
     }},
    PROJECT_CASE(FlowControl_OperatingPowerPerYearTotal), PROJECT_CASE(FlowControl_SavedOperatingPowerPerYearTotal),
    PROJECT_CASE(FlowControl_SavedOperatingCostPerYearTotal), PROJECT_CASE(FlowControl_SavedCostPerYearTotal),
    PROJECT_CASE(FlowControl_Co2WeightPerYearTotal), PROJECT_CASE(FlowControl_SavedCo2WeightPerYearTotal),
    PROJECT_CASE(FlowControl_PaybackTime),
    PROJECT_YEAR(PaybackPerYear_EquipmentCostTotal), PROJECT_YEAR(PaybackPerYear_InstallationCostTotal),
    PROJECT_YEAR(PaybackPerYear_ExpensesTotal), PROJECT_YEAR(PaybackPerYear_SavedOperatingCostTotal),
    PROJECT_YEAR(PaybackPerYear_SavedUtilityDemandChargeTotal), PROJECT_YEAR(PaybackPerYear_SavedCostTotal),
    PROJECT_YEAR(PaybackPerYear_UtilityIncentiveTotal), PROJECT_YEAR(PaybackPerYear_UtilityRebateTotal),
    PROJECT_YEAR(PaybackPerYear_PaybackTotal), PROJECT_YEAR(PaybackPerYear_CumulativePaybackTotal),
};
// clang-format on

std::set<std::string> Keys(const QJsonObject& object) {
    std::set<std::string> keys;
    for (const QString& key : object.keys())
        keys.insert(key.toStdString());
    return keys;
}

// Both Keys overloads return sorted sets, so the comparison shows missing and extra keys alike.
template <typename Map> std::set<std::string> Keys(const Map& map) {
    std::set<std::string> keys;
    for (const auto& [key, value] : map)
        keys.insert(key);
    return keys;
}

TEST_F(ProjectCliTest, TheJsonAgreesWithTheEnginesGettersExactly) {
    for (const QString& file : {kPlant, kFan}) {
        const CliRun result = run({QStringLiteral("analyze"), file, QStringLiteral("--json")});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        QJsonParseError error;
        const QJsonObject json =
            QJsonDocument::fromJson(QByteArray::fromStdString(result.out), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

        // The same open and calculation in this process.
        RecordingMessageService messages;
        ProgramContext context(messages, std::make_unique<SettingsStore>(
                                             SettingsStore::openFile(settingsFile()), true));
        ASSERT_TRUE(context.start());
        ASSERT_TRUE(context.commands().openProject(file, false));
        // The getters are read only after this recalculation.
        ASSERT_TRUE(context.editor().recalculateAllSystems());

        EXPECT_EQ(json[QStringLiteral("format")].toString(), QStringLiteral("solvane-analysis"));
        EXPECT_EQ(json[QStringLiteral("version")].toInt(), 1);
        EXPECT_EQ(json[QStringLiteral("projectType")].toInt(), context.document().projectType());
        EXPECT_EQ(json[QStringLiteral("systemCount")].toInt(), context.document().SystemCount());

        const QJsonObject project = json[QStringLiteral("project")].toObject();
        EXPECT_EQ(Keys(project), Keys(kProjectValues));
        // QJsonValue equality is exact: each number in the tool's JSON must read back to the very
        // double the getter returns.
        for (const auto& [name, expected] : kProjectValues)
            EXPECT_EQ(project[QString::fromStdString(name)], expected(context.analysis())) << name;

        const QJsonObject info = json[QStringLiteral("customerInfo")].toObject();
        // The key counts catch added or dropped fields; only a few values are compared.
        EXPECT_EQ(info.size(), 25);
        EXPECT_EQ(info[QStringLiteral("Project")].toString(),
                  context.document().customerInfo().Project);
        EXPECT_EQ(info[QStringLiteral("Utility_Rate")].toDouble(),
                  context.document().customerInfo().Utility_Rate);
        const QJsonObject settings = json[QStringLiteral("programSettings")].toObject();
        EXPECT_EQ(settings[QStringLiteral("CurrencySymbol")].toString(),
                  context.settings().CurrencySymbol);
        EXPECT_EQ(settings[QStringLiteral("Custom1Title")].toString(),
                  context.settings().Custom1Title);
        // DriveEfficiency is expected to equal parameter 11 of the settings' parameters.
        EXPECT_EQ(settings[QStringLiteral("DriveEfficiency")].toDouble(),
                  context.parameters().PrmValue(11));

        const QJsonArray systems = json[QStringLiteral("systems")].toArray();
        ASSERT_EQ(systems.size(), context.document().SystemCount());
        for (int slot = 1; slot <= context.document().SystemCount(); ++slot) {
            const System& system = *context.document().system(slot);
            const QJsonObject entry = systems[slot - 1].toObject();
            EXPECT_EQ(entry[QStringLiteral("slot")].toInt(), slot);
            EXPECT_EQ(entry[QStringLiteral("title")].toString().toStdString(),
                      system.Application_Description());
            const QJsonObject inputs = entry[QStringLiteral("inputs")].toObject();
            EXPECT_EQ(inputs.size(), 43);
            EXPECT_EQ(inputs[QStringLiteral("Static_Head_Percent")].toDouble(),
                      system.Static_Head());
            EXPECT_EQ(inputs[QStringLiteral("Mtr_Hp")].toDouble(), system.Mtr_Hp());
            EXPECT_EQ(inputs[QStringLiteral("Utility_Rate")].toDouble(), system.Utility_Rate());
            EXPECT_EQ(inputs[QStringLiteral("Flow_Control")].toInt(), system.Flow_Control());
            // The JSON arrays count from 0 and the getters from 1: index 2 is point 3, index 0 is
            // point 1.
            EXPECT_EQ(inputs[QStringLiteral("Flow_Time")].toArray()[2].toInt(),
                      system.Flow_Time(3));
            EXPECT_EQ(inputs[QStringLiteral("Peak_Select")].toArray()[0].toBool(),
                      system.Peak_Select(1));
            const QJsonObject results = entry[QStringLiteral("results")].toObject();
            // Every system must carry exactly the keys of kSystemResults, each equal to its
            // getter.
            EXPECT_EQ(Keys(results), Keys(kSystemResults));
            for (const auto& [name, expected] : kSystemResults)
                EXPECT_EQ(results[QString::fromStdString(name)], expected(system))
                    << name << " of system " << slot;
        }
    }
}

TEST_F(ProjectCliTest, APaybackThatNeverComesIsNull) {
    QFile fan(kFan);
    ASSERT_TRUE(fan.open(QIODevice::ReadOnly));
    QByteArray text = fan.readAll();
    // With flow at 100 % for all ten points, the project's payback in the third of the seven cases
    // never comes.
    text.replace("FLW=1", "FLW=4"); // across the line: the drive saves nothing at full flow only
    text.replace("FTC=100,90,80,70,60,50,40,30,20,10;",
                 "FTC=100,100,100,100,100,100,100,100,100,100;");
    const CliRun result = run({QStringLiteral("analyze"), QStringLiteral("--json"),
                               writeFile(QStringLiteral("never.QORBEProj"), text)});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
    const QJsonArray payback = json[QStringLiteral("project")]
                                   .toObject()[QStringLiteral("FlowControl_PaybackTime")]
                                   .toArray();
    // That payback is not finite and must reach the JSON as null; only the start of the output is
    // shown on failure.
    EXPECT_TRUE(payback[2].isNull()) << result.out.substr(0, 200);
}

} // namespace
