/*
 * Builds the status bar's three texts and the active flag from a project document, with fallbacks
 * for an empty name and an inactive project.
 */
#include "shell_model/MainWindowStatus.h"

#include "project/ProjectDocument.h"

namespace {

QString ShownProjectName(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("<No Name>");
    // A 40-character name shows its first 32 characters followed by "...", 35 characters in all.
    if (name.size() > StatusProjectNameLength)
        return name.left(StatusProjectNameLength) + QStringLiteral("...");
    return name;
}

QString ProjectTypeName(const ProjectDocument& document) {
    // An inactive project shows no type, whatever isMultiSystem() says.
    if (!document.isActive())
        return QStringLiteral("<Not Defined>");
    return document.isMultiSystem() ? QStringLiteral("Multi System Project")
                                    : QStringLiteral("Single System Project");
}

} // namespace

MainWindowStatus StatusOf(const ProjectDocument& document) {
    MainWindowStatus status;
    status.projectName =
        QStringLiteral("Project Name: ") + ShownProjectName(document.customerInfo().Project);
    status.projectType = QStringLiteral("Project Type: ") + ProjectTypeName(document);
    status.active = document.isActive();
    status.activity = status.active ? QStringLiteral("Active") : QStringLiteral("Not Active");
    return status;
}
