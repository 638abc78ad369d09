/*
 * Makes the process ignore SIGXFSZ instead of being terminated by it.
 */
#include "files/FileSizeLimit.h"

#include <csignal>

void IgnoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
