#pragma once

// What every report action (e-mail, export, print, preview) shares: the base
// name of its files, the checks before it runs and the message when it fails.

#include "engine/QlxMessages.h"

#include <QString>
#include <functional>

// The name of a project that has never been saved.
inline constexpr const char* UnsavedProjectBaseName = "Tessarine Energy Project";

// The project file's name without folder and extension, or the unsaved name.
QString ReportBaseName(const QString& projectFileName);

enum class ReportAction { EMail, Export, Print, Preview };

// "An error has occurred " and what the action was doing.
QString ReportActionErrorMessage(ReportAction action);

struct ReportActionResult {
    bool ok = true;
    QString detail; // why it failed, when known
};

// Runs `run` unless there is no active project or the project has no
// systems (each said to the user). A failure, or an exception out of `run`,
// is shown as the action's error message, followed by its reason when known.
// The application's display name is put back if the action changed it.
// True when the action ran and succeeded.
bool RunReportAction(ReportAction action, bool projectActive, int systemCount,
                     QlxMessageService& messages, const std::function<ReportActionResult()>& run);

inline constexpr const char* NoActiveProjectMessage =
    "There is currently no active project, click on New under the File menu to start a project.";
inline constexpr const char* NoSystemsMessage = "Project does not contain any systems.";
