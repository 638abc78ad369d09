#include "CliRun.h"
#include "ExampleProjects.h"
#include "PopplerTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

// report and mail, run as a user runs them on a machine without a display:
// the files they write are checked with the poppler tools and by their headers.

namespace {

// Runs pdfinfo and reads the number after "Pages:". It returns -1 when the output has no such
// line, so a test expecting a real count fails instead of misreading.
int PdfPages(const QString& file) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Poppler("pdfinfo", {file}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// No display and no platform chosen: the tool must find its way alone.
void WithoutDisplay(QProcessEnvironment& environment) {
    // All three are removed so that a display of the machine running the tests can't be used and
    // no Qt platform is forced on the tool.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
}

// Each test gets a fresh m_folder, and everything in it is deleted with the fixture.
class ReportCliTest : public ::testing::Test {
protected:
    // Resolves a bare name inside the test's temporary folder.
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // Takes arguments by value so that appending --settings doesn't change the caller's list. The
    // settings file lives in the test folder, so each test starts from its own settings, and a
    // test may write to it before calling run. The locale is fixed at C.UTF-8 so that printed
    // numbers and messages compare as literal text.
    CliRun run(QStringList arguments,
               const std::function<void(QProcessEnvironment&)>& adjust = WithoutDisplay) const {
        arguments << QStringLiteral("--settings") << path(QStringLiteral("settings.ini"));
        return RunCli(arguments, QStringLiteral("C.UTF-8"), adjust);
    }

    // A stand-in for xdg-email running `script`, found first on the PATH of
    // the environment it returns, which also puts the report folders here.
    std::function<void(QProcessEnvironment&)> withMailProgram(const QString& script) const {
        // These are EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in
        // functions returning void.
        const QString bin = path(QStringLiteral("bin"));
        EXPECT_TRUE(QDir().mkpath(bin));
        QFile file(bin + QStringLiteral("/xdg-email"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script.toUtf8());
        file.close();
        // The script needs the owner's execute bit, or it could not be run when found on PATH.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The lambda captures plain strings, so it doesn't depend on the fixture object when
        // RunCli calls it.
        const QString folder = m_folder.path();
        return [bin, folder](QProcessEnvironment& environment) {
            WithoutDisplay(environment);
            environment.insert(QStringLiteral("PATH"), bin + QStringLiteral(":/usr/bin:/bin"));
            environment.insert(QStringLiteral("TMPDIR"), folder);
        };
    }

    // The deletion of this folder at test end also removes the mail PDFs, because withMailProgram
    // points TMPDIR here.
    QTemporaryDir m_folder;
};

TEST_F(ReportCliTest, FullReportAsPdf) {
    const QString pdf = path(QStringLiteral("plant.pdf"));
    const CliRun result = run({QStringLiteral("report"), kPlant, QStringLiteral("-o"), pdf});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // A successful report prints only the output path and a newline on standard output.
    EXPECT_EQ(result.out, pdf.toStdString() + "\n");
    EXPECT_EQ(PdfPages(pdf), 20); // five systems: system data and three chart pages each
    const QString text =
        Poppler("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Warehouse make-up air fan")));
    EXPECT_TRUE(text.contains(QStringLiteral("Eddy current clutch")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 20 of 20")));
    // The energy of the first system, as analyze prints it.
    const CliRun analyzed = run({QStringLiteral("analyze"), kPlant});
    // The figure is looked up in analyze's output first, so a change in the computed energy shows
    // up here and is not mistaken for a report fault.
    EXPECT_NE(analyzed.out.find("557,967 kWh"), std::string::npos);
    EXPECT_TRUE(text.contains(QStringLiteral("557,967 kWh")));
}

// With --summary, the report is one page that carries the project title.
TEST_F(ReportCliTest, SummaryAloneIsOnePage) {
    const QString pdf = path(QStringLiteral("summary.pdf"));
    const CliRun result = run(
        {QStringLiteral("report"), kPlant, QStringLiteral("-o"), pdf, QStringLiteral("--summary")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_TRUE(Poppler("pdftotext", {pdf, QStringLiteral("-")})
                    .contains(QStringLiteral("North plant energy study")));
}

TEST_F(ReportCliTest, ChartPagesAsJpegImages) {
    // Two charts on one page per system, no system data: five pages.
    const CliRun result =
        run({QStringLiteral("report"), kPlant, QStringLiteral("-o"),
             path(QStringLiteral("plant.jpg")), QStringLiteral("--no-system-data"),
             QStringLiteral("--charts"), QStringLiteral("payback,co2")});
    // An image output produces one file per page, named from plant.jpg. That is why the folder is
    // listed instead of opening a single file.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const QStringList files =
        QDir(m_folder.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 5) << files.join(' ').toStdString();
    for (const QString& name : files) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // FF D8 FF opens every JPEG file, so this confirms the format without decoding the
        // picture.
        EXPECT_TRUE(file.read(3) == QByteArray("\xFF\xD8\xFF", 3)) << name.toStdString();
    }
}

TEST_F(ReportCliTest, WrongCommandLinesAndRejectedFiles) {
    const QString out = path(QStringLiteral("out.pdf"));
    const QString missingFolder = path(QStringLiteral("no/such/folder/out.pdf"));
    // Exit code 2 marks a wrong command line and 1 marks a file that can't be read or created.
    // lastError only needs to be found inside the last error line.
    const struct {
        QStringList arguments;
        int exitCode;
        std::string lastError;
    } cases[] = {
        {{QStringLiteral("report"), kPlant}, 2, "no output file"},
        {{QStringLiteral("report"), kPlant, QStringLiteral("-o"), path(QStringLiteral("out.doc"))},
         2,
         "give --format"},
        {{QStringLiteral("report"), kPlant, QStringLiteral("-o"), out, QStringLiteral("--format"),
          QStringLiteral("docx")},
         2,
         "unknown format"},
        {{QStringLiteral("report"), kPlant, QStringLiteral("-o"), out,
          QStringLiteral("--no-system-data"), QStringLiteral("--no-charts")},
         2,
         "error: At least one report section has to be selected. `solvane-cli report --help` "
         "explains the command"},
        {{QStringLiteral("report"), kPlant, QStringLiteral("-o"), out,
          QStringLiteral("--charts=payback,pie")},
         2,
         "unknown chart \"pie\""},
        {{QStringLiteral("report"), kPlant, QStringLiteral("-o"), out, QStringLiteral("--summary"),
          QStringLiteral("--no-charts")},
         2,
         "--summary is the summary page alone"},
        {{QStringLiteral("report"), path(QStringLiteral("missing.QORBEProj")), QStringLiteral("-o"),
          out},
         1,
         "File does not exist."},
        {{QStringLiteral("report"), kFan, QStringLiteral("-o"), missingFolder},
         1,
         "The file " + missingFolder.toStdString() +
             " could not be created: No such file or directory"},
    };
    for (const auto& c : cases) {
        const CliRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.lastError;
        EXPECT_NE(result.lastErrorLine().find(c.lastError), std::string::npos) << result.err;
        // ".;" would show two messages run together, which none of the error outputs may contain.
        EXPECT_EQ(result.err.find(".;"), std::string::npos) << result.err;
    }
    // Every case above failed, so out.pdf must never have been created, not even partly.
    EXPECT_FALSE(QFileInfo::exists(out));
    // Help is not an error: it exits with 0 and prints its examples on standard output.
    const CliRun help = run({QStringLiteral("report"), QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Examples:"), std::string::npos);
}

TEST_F(ReportCliTest, AReportReplacesOnlyARegularFileThatIsNoInput) {
    const QString fifo = path(QStringLiteral("fifo"));
    // Mode 0600 keeps the FIFO private to the test user.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(m_folder.path()).mkdir(QStringLiteral("folder"));
    for (const char* format : {"pdf", "rtf", "html", "gif", "bmp", "jpg", "tif"})
        for (const QString& output : {fifo, path(QStringLiteral("folder"))}) {
            const CliRun result = run({QStringLiteral("report"), kFan, QStringLiteral("--summary"),
                                       QStringLiteral("--format"), QLatin1String(format),
                                       QStringLiteral("-o"), output});
            EXPECT_EQ(result.exitCode, 1) << format;
            EXPECT_EQ(result.lastErrorLine(),
                      "The file " + output.toStdString() + " could not be created: it is " +
                          (output == fifo ? "not a regular file" : "a folder") +
                          ", which is never replaced")
                << format;
        }
    // The FIFO is still a FIFO and no page files or temporary files appeared beside it.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_EQ(QDir(m_folder.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("fifo"), QStringLiteral("folder")}));

    // The project itself, under another name.
    const QString project = path(QStringLiteral("fan.QORBEProj"));
    ASSERT_TRUE(QFile::copy(kFan, project));
    const QString pdf = path(QStringLiteral("fan.pdf"));
    // A hard link makes fan.pdf the same file as the project under another name, so the tool has
    // to recognise identity, not just compare names.
    ASSERT_EQ(::link(QFile::encodeName(project).constData(), QFile::encodeName(pdf).constData()),
              0);
    const CliRun result = run({QStringLiteral("report"), project, QStringLiteral("-o"), pdf});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("the output " + pdf.toStdString() + " is the project file " +
                              project.toStdString() + ", which it would replace"),
              std::string::npos)
        << result.err;
    // The link still has the project's size, so the project was not overwritten.
    EXPECT_EQ(QFileInfo(pdf).size(), QFileInfo(kFan).size());
}

TEST_F(ReportCliTest, AFailedWriteLeavesTheOldFilesWholeAndSaysWhy) {
    for (const char* format : {"pdf", "rtf", "html", "gif", "bmp", "jpg", "tif"}) {
        // A separate folder per format keeps leftovers from one format from hiding or causing a
        // failure in the next.
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("report.") + QLatin1String(format));
        QFile old(output);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old report");
        old.close();
        const CliRun result = RunCliInShell(
            kCliOnAFullDisk, {QStringLiteral("report"), kPlant, QStringLiteral("-o"), output,
                              QStringLiteral("--settings"), path(QStringLiteral("settings.ini"))});
        // "File too large" is the system's text for EFBIG. The message must name the file and the
        // reason.
        EXPECT_EQ(result.exitCode, 1) << format;
        // The file named is the report or one of its pages or pictures.
        const std::string line = result.lastErrorLine();
        // rfind with position 0 tests that the line starts with this prefix.
        EXPECT_EQ(line.rfind("The file " + folder.path().toStdString() + "/report.", 0), 0)
            << format << ": " << result.err;
        EXPECT_NE(line.find(" could not be written: File too large"), std::string::npos)
            << format << ": " << result.err;
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old report") << format;
        old.close();
        // Nothing half-written is left: neither a page or picture nor a hidden file.
        EXPECT_EQ(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QFileInfo(output).fileName()})
            << format;
    }
}

TEST_F(ReportCliTest, ALogoThatIsNoFileIsLeftOut) {
    const QString fifo = path(QStringLiteral("logo.png"));
    // Opening a FIFO for reading blocks until a writer appears, so the test would hang if the tool
    // tried to load this logo.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QSettings(path(QStringLiteral("settings.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("CUSTOMREP/LOGOFN"), fifo);
    const QString pdf = path(QStringLiteral("summary.pdf"));
    const CliRun result = run(
        {QStringLiteral("report"), kFan, QStringLiteral("--summary"), QStringLiteral("-o"), pdf});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The report still succeeds, with its single summary page.
    EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(ReportCliTest, MailHandsThePdfToTheMailProgram) {
    // A stand-in mail program that notes what it was given.
    const QString noted = path(QStringLiteral("xdg-email.args"));
    CliRun result =
        run({QStringLiteral("mail"), kFan},
            withMailProgram(QStringLiteral("printf '%s\\n' \"$@\" > '%1'\n").arg(noted)));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    QFile args(noted);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QStringList given = QString::fromUtf8(args.readAll()).split('\n', Qt::SkipEmptyParts);
    // Exactly two arguments are expected: --attach and the PDF path.
    ASSERT_EQ(given.size(), 2);
    EXPECT_EQ(given[0], "--attach");
    const QFileInfo attachment(given[1]);
    EXPECT_EQ(attachment.fileName(), "fan.pdf");
    EXPECT_EQ(result.out, given[1].toStdString() + "\n");
    EXPECT_GT(PdfPages(attachment.filePath()), 0);
    // 0x0077 masks the group and other permission bits, so the folder holding the PDF must be
    // readable by its owner alone.
    EXPECT_EQ(QFileInfo(attachment.path()).permissions() & 0x0077, 0); // owner only

    // Without a mail program the PDF stays and the user is told where.
    result = run({QStringLiteral("mail"), kFan}, [&](QProcessEnvironment& environment) {
        WithoutDisplay(environment);
        environment.insert(QStringLiteral("PATH"), path(QStringLiteral("empty")));
        environment.insert(QStringLiteral("TMPDIR"), m_folder.path());
    });
    // The failure is reported with exit code 1, and the message says where the PDF was kept.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.lastErrorLine().find("E-Mail function [xdg-email] is not available. The "
                                          "report is saved as "),
              std::string::npos)
        << result.err;
}

// A mail program that keeps its window open runs on after the tool: the tool
// waits 15 s for its answer, then leaves it (it used to kill it on exit).
TEST_F(ReportCliTest, AMailProgramStillOpenOutlivesTheTool) {
    // $$ is the script's own PID, and exec sleep keeps that PID, so the noted number is the
    // still-running program.
    const QString pidFile = path(QStringLiteral("mail.pid"));
    const CliRun result =
        run({QStringLiteral("mail"), kFan},
            withMailProgram(QStringLiteral("echo $$ > '%1'\nexec sleep 120\n").arg(pidFile)));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    QFile noted(pidFile);
    ASSERT_TRUE(noted.open(QIODevice::ReadOnly));
    const pid_t pid = noted.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);
    // Alive, not a zombie, and in a session of its own.
    QFile state(QStringLiteral("/proc/%1/stat").arg(pid));
    // /proc/<pid>/stat only exists while the process exists, including as a zombie, which is
    // checked next.
    ASSERT_TRUE(state.open(QIODevice::ReadOnly)) << "the mail program was ended with the tool";
    const QByteArray fields = state.readAll();
    // The state letter comes two characters after the last ')', because the command name inside
    // parentheses may itself contain spaces or parentheses.
    EXPECT_NE(fields.mid(fields.lastIndexOf(')') + 2, 1), "Z");
    // A session ID equal to the PID means the program leads a session of its own, apart from the
    // tool's.
    EXPECT_EQ(getsid(pid), pid);
    // Ends the sleep so it doesn't run on for the rest of its 120 seconds after the test.
    kill(pid, SIGTERM);
}

} // namespace
