#pragma once

// What the main window asks of the estimation window, in which a project is
// worked on. The window follows the project itself through the models
// (ProjectDocument, EditorModel and its steps): the main window only starts
// a new project in it, shows it, and closes it.

#include "shell_model/ApplicationChoice.h"

class QWidget;

class EstimationWindow {
public:
    // Why the window is shown: a new project may first show its introduction.
    enum class Entry { NewProject, OpenedProject, ActiveProject };

    virtual ~EstimationWindow() = default;

    // A new project has started: the window forgets what it showed ("clear
    // all data") and takes the choice of the application selection.
    virtual void startNewProject(const ApplicationChoice& choice) = 0;
    // Modal: returns when the user closes the window.
    virtual void showForProject(Entry entry) = 0;
    // Stores into the project what the open window shows but has not stored
    // yet (a single-system project's typed Step 3 values), as leaving a step
    // does, so that the save prompt before a handed-over file sees it.
    virtual void keepTypedValues() = 0;
    // Closes the window if it is open (a handed-over file replaces the project).
    virtual void close() = 0;
    // The window itself, so that the hand-off can tell it from other dialogs.
    virtual const QWidget* widget() const = 0;
};
