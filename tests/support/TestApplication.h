#pragma once

// Widget tests need one QApplication for the whole test program. It is made
// on first use and kept until the program ends: destroying it among the
// static destructors after main would outlive parts of Qt it needs.

#include <QApplication>

inline QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "solvane-tests";
    static char* argv[] = {name, nullptr};
    static auto* application = new QApplication(argc, argv);
    return *application;
}
