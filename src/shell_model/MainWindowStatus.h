#pragma once

// The texts of the main window's status bar for the state of the project:
// its name, its type and whether it is active.

#include <QString>

class ProjectDocument;

struct MainWindowStatus {
    QString projectName; // "Project Name: ..."
    QString projectType; // "Project Type: ..."
    QString activity;    // "Active" or "Not Active"
    bool active = false; // the activity shows red while active
};

// The longest project name shown whole; longer ones are cut and end in "...".
inline constexpr int StatusProjectNameLength = 32;

MainWindowStatus StatusOf(const ProjectDocument& document);
