#pragma once

// Runs the built solvane-cli as a user does and gives its exit status,
// standard output and standard error.

#include <QProcess>
#include <QProcessEnvironment>
#include <functional>
#include <gtest/gtest.h>
#include <string>

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;

    // The last line of standard error.
    std::string lastErrorLine() const {
        std::string text = err;
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        const std::size_t start = text.rfind('\n');
        return start == std::string::npos ? text : text.substr(start + 1);
    }
};

// How the tool is started: `locale` decides the separators of the output, as
// the user's locale does; `adjust` changes the environment further.
struct CliRunSetup {
    QString locale = QStringLiteral("C.UTF-8");
    std::function<void(QProcessEnvironment&)> adjust;
    QString workingDirectory;   // empty: this process's
    QString standardOutputFile; // empty: read back into CliRun::out
};

// Runs `program` with the environment and folders of `setup`.
inline CliRun RunProgram(const QString& program, const QStringList& arguments,
                         const CliRunSetup& setup) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LC_NUMERIC", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), setup.locale);
    if (setup.adjust)
        setup.adjust(environment);
    process.setProcessEnvironment(environment);
    if (!setup.workingDirectory.isEmpty())
        process.setWorkingDirectory(setup.workingDirectory);
    if (!setup.standardOutputFile.isEmpty())
        process.setStandardOutputFile(setup.standardOutputFile);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

inline CliRun RunCli(const QStringList& arguments, const CliRunSetup& setup) {
    return RunProgram(QStringLiteral(SOLVANE_CLI_PATH), arguments, setup);
}

// Runs the bash `script` with the tool as "$CLI" and `arguments` as "$@", for
// what only a shell gives the tool: a pipe as its file (`<(...)`), limits.
inline CliRun RunCliInShell(const QString& script, const QStringList& arguments = {}) {
    CliRunSetup setup;
    setup.adjust = [](QProcessEnvironment& environment) {
        environment.insert(QStringLiteral("CLI"), QStringLiteral(SOLVANE_CLI_PATH));
    };
    return RunProgram(QStringLiteral("bash"),
                      QStringList{QStringLiteral("-c"), script, QStringLiteral("bash")} + arguments,
                      setup);
}

// The tool as "$@" runs it under a file size limit of 1 KB, as a job
// scheduler sets one: a longer write fails ("File too large") as on a full
// disk, also for root. The limit's signal, which ends a program by default,
// is left as it is: the tool must live on by itself and say why.
inline const QString kCliOnAFullDisk = QStringLiteral("ulimit -f 1; exec \"$CLI\" \"$@\"");

inline CliRun RunCli(const QStringList& arguments,
                     const QString& locale = QStringLiteral("C.UTF-8"),
                     const std::function<void(QProcessEnvironment&)>& adjust = {}) {
    return RunCli(arguments, CliRunSetup{locale, adjust, {}, {}});
}
