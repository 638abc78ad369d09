#pragma once

// How the numbered program parameters reach the edit controls of the windows
// without the engine knowing any window: the windows implement a binder that
// finds a control by its owning window and name, and each bound edit is seen
// through a small control interface. Registration faults go to an error
// reporter, which the desktop program turns into an error dialog followed by
// the end of the program.

#include <string>
#include <string_view>

// The window that owns a parameter's edit control.
enum class TQlxParameterWindow {
    None = 0,         // the parameter is bound to no control
    SystemEditor = 1, // the estimation window
    ProgramSetup = 2,
};

class QlxParameterControl {
public:
    virtual ~QlxParameterControl() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual bool IsReadOnly() const = 0;
    // Makes the edit a plain display: read-only, disabled, borderless, without
    // hint and tab stop, on the parent's colour, with the arrow cursor, moved
    // 4 pixels down.
    virtual void Lock() = 0;
};

// A component found on a window; `edit` is null when it is not an edit control.
struct QlxFoundControl {
    bool found = false;
    QlxParameterControl* edit = nullptr;
};

class QlxParameterBinder {
public:
    virtual ~QlxParameterBinder() = default;
    virtual QlxFoundControl FindControl(TQlxParameterWindow window, const std::string& name) = 0;
};

class QlxErrorReporter {
public:
    virtual ~QlxErrorReporter() = default;
    // Shows the error; the desktop program ends after it.
    virtual void ReportFatalError(const std::string& text) = 0;
};

// Reports `text` ("Unknown Error" when empty); does nothing without a reporter.
void ReportFatalError(QlxErrorReporter* reporter, std::string_view text);
