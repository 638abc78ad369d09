#pragma once

// Starts a program that must outlive this one (the mail program a report is
// handed to): in a session of its own, so that neither the end of this
// program nor a hang-up of its terminal ends it, with standard input and
// output on the null device, so that nothing waits for it to close them.
// Its exit status is awaited for a while, because it tells why a hand-off
// failed; a program still running after that is left to run.

#include <QString>
#include <QStringList>
#include <chrono>

struct DetachedProgramRun {
    enum class State {
        NotStarted,   // the program could not be started
        Finished,     // it ended within the wait: see `crashed` and `exitCode`
        StillRunning, // it runs on, on its own
    };
    State state = State::NotStarted;
    bool crashed = false; // ended by a signal
    int exitCode = 0;
};

// `program` is the path of an executable file; `arguments` go to it as they
// are, without a shell.
DetachedProgramRun RunDetachedProgram(const QString& program, const QStringList& arguments,
                                      std::chrono::milliseconds wait);
