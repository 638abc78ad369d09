#pragma once

#include <QApplication>

class FatalErrorGuard;

// The desktop program's application object: an error that escapes from the
// handling of an event goes to the fatal error guard instead of ending the
// program without a word.
class SolvaneApplication final : public QApplication {
    Q_OBJECT
public:
    SolvaneApplication(int& argc, char** argv);

    void setFatalErrorGuard(FatalErrorGuard* guard) { m_guard = guard; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    FatalErrorGuard* m_guard = nullptr;
};
