#pragma once

// Tests of the models that need an event loop (timers, sockets) without
// windows share one QCoreApplication, made on first use and kept until the
// program ends, as TestApplication() does for the widget tests.

#include <QCoreApplication>

inline QCoreApplication& TestCoreApplication() {
    static int argc = 1;
    static char name[] = "solvane-tests";
    static char* argv[] = {name, nullptr};
    static auto* application = new QCoreApplication(argc, argv);
    return *application;
}
