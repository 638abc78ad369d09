#pragma once

// A test program needs one application object: QApplication for widget
// tests, QCoreApplication for models that only need an event loop (timers,
// sockets); one kind per test program. It is made on first use and kept until
// the program ends: destroying it among the static destructors after main
// would outlive parts of Qt it needs.

#include <QCoreApplication>

template <typename Application> Application& TestApplication() {
    static int argc = 1;
    static char name[] = "solvane-tests";
    static char* argv[] = {name, nullptr};
    static auto* application = new Application(argc, argv);
    return *application;
}
