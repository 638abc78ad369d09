#pragma once

// What the main window asks of the estimation window, in which a project is
// worked on. Every project command ends by showing it for the project.

#include "ApplicationChoice.h"

class QWidget;

class EstimationWindow {
public:
    // Why the window is shown: a new project may first show its introduction.
    enum class Entry { NewProject, OpenedProject, ActiveProject };

    virtual ~EstimationWindow() = default;

    virtual void clearAllData() = 0;
    // The choice of the application selection, for the next show of a new project.
    virtual void takeApplicationChoice(const ApplicationChoice& choice) = 0;
    // Stored system 1 into the editing fields (a single-system project).
    virtual void transferFirstSystem() = 0;
    virtual void updateSystemCounter() = 0;
    // Modal: returns when the user closes the window.
    virtual void showForProject(Entry entry) = 0;
    virtual void close() = 0;
    virtual bool isShown() const = 0;
    // The window itself, so that the hand-off can tell it from other dialogs.
    virtual const QWidget* widget() const = 0;
};
