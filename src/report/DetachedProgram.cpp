/*
 * Builds a null-terminated argument vector and spawns the program with posix_spawn, in a new
 * session, with its standard streams on the null device and its signal mask and chosen signals
 * reset. It then waits up to `wait` for the exit status. A detached thread does the waitpid and
 * hands the status over through a promise, so the child is reaped even after this returns
 * StillRunning.
 */
#include "report/DetachedProgram.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

// The child gets this program's environment as it stands.
extern char** environ;

namespace {

// The spawn attributes and file actions, released however the start ends.
struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};

    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        // Input is opened read-only, and output and error write-only.
        for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_addopen(&actions, descriptor, "/dev/null",
                                             descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
        // A new session, no blocked signals, and the signals this program
        // may ignore back at their defaults.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK |
                                                  POSIX_SPAWN_SETSIGDEF);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGPIPE, SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGCHLD})
            sigaddset(&defaults, signal);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

} // namespace

DetachedProgramRun RunDetachedProgram(const QString& program, const QStringList& arguments,
                                      std::chrono::milliseconds wait) {
    // `texts` owns the bytes that `argv` points into, so it must live until posix_spawn has
    // returned.
    std::vector<QByteArray> texts{QFile::encodeName(program)};
    texts.reserve(static_cast<std::size_t>(arguments.size()) + 1);
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    // posix_spawn needs the vector to end in a null pointer.
    argv.push_back(nullptr);

    const SpawnSetup setup;
    pid_t pid = 0;
    // On failure the default run, State::NotStarted, is returned, and no waiting thread is
    // started.
    if (posix_spawn(&pid, argv[0], &setup.actions, &setup.attributes, argv.data(), environ) != 0)
        return {};

    // A thread of its own waits for the program, so that a program that runs
    // on is still collected when it ends, and never left as a zombie.
    auto status = std::make_shared<std::promise<int>>();
    std::future<int> ended = status->get_future();
    // The thread holds its own share of the promise, so it can outlive this call.
    std::thread([pid, status] {
        int waitStatus = 0;
        pid_t result = 0;
        // The wait is retried only when a signal interrupts it.
        do
            result = waitpid(pid, &waitStatus, 0);
        while (result < 0 && errno == EINTR);
        // -1 stands for a failed waitpid and is reported as a crash below.
        status->set_value(result == pid ? waitStatus : -1);
    }).detach();

    DetachedProgramRun run;
    // On timeout the thread keeps waiting on its own.
    if (ended.wait_for(wait) != std::future_status::ready) {
        run.state = DetachedProgramRun::State::StillRunning;
        return run;
    }
    const int waitStatus = ended.get();
    run.state = DetachedProgramRun::State::Finished;
    run.crashed = waitStatus < 0 || !WIFEXITED(waitStatus);
    run.exitCode = run.crashed ? 0 : WEXITSTATUS(waitStatus);
    return run;
}
