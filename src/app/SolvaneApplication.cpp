/*
 * Sends each event through the fatal error guard while one is set, and straight to QApplication
 * otherwise.
 */
#include "app/SolvaneApplication.h"

#include "shell_model/FatalErrorGuard.h"

SolvaneApplication::SolvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool SolvaneApplication::notify(QObject* receiver, QEvent* event) {
    if (m_guard == nullptr)
        return QApplication::notify(receiver, event);
    return DeliverGuarded([&] { return QApplication::notify(receiver, event); }, *m_guard);
}
