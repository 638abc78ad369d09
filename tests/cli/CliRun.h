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

inline CliRun RunCli(const QStringList& arguments, const CliRunSetup& setup) {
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
    process.start(QStringLiteral(SOLVANE_CLI_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

inline CliRun RunCli(const QStringList& arguments,
                     const QString& locale = QStringLiteral("C.UTF-8"),
                     const std::function<void(QProcessEnvironment&)>& adjust = {}) {
    return RunCli(arguments, CliRunSetup{locale, adjust, {}, {}});
}
