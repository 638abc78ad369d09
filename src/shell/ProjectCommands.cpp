/*
 * Carries out the project commands on the shared document in the environment: open, new, close,
 * save, save as, opening a recovery copy, and the recent project list kept in the settings store.
 * Every command that replaces the project goes through closeProject, whose savePrompt can stop it.
 * Unsaved changes are therefore dropped only when the user answers No. Besides the document, the
 * commands keep the window caption, the folder of the last opened or written project, and whether
 * the editor shows an existing project.
 */
#include "ProjectCommands.h"

#include "EditorModel.h"
#include "ProgramSettings.h"
#include "ProgramSetupModel.h"
#include "ProjectDocument.h"
#include "ProjectFileReader.h"
#include "ProjectFileWriter.h"
#include "QlxEnergyProjectAnalysis.h"
#include "QlxMessages.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString kProgramCaption = QStringLiteral("Solvane for VFDs");
const QString kNoProjectActive =
    QStringLiteral("There is currently no project active. Start a new project by clicking on the "
                   "\"New Project\" button.");

} // namespace

// The extension is the part that WithoutExtension strips from the chosen name. `warn` is set when
// such an extension differs from the project extension, compared without case. The result always
// ends in the project extension.
QString ProjectFileNameWithExtension(const QString& chosenName, bool& warn) {
    const QString withoutExtension =
        QString::fromStdString(WithoutExtension(chosenName.toStdString()));
    const QString extension = chosenName.mid(withoutExtension.size());
    const QString projectExtension = QStringLiteral(".") + QLatin1StringView(ProjectFileExtension);
    warn = !extension.isEmpty() && extension.toUpper() != projectExtension.toUpper();
    return withoutExtension + projectExtension;
}

ProjectCommands::ProjectCommands(const ProjectFileEnvironment& environment, EditorModel& editor,
                                 SettingsStore& store)
    : m_env(environment), m_editor(editor), m_store(store) {}

bool ProjectCommands::openProject(const QString& fileName, bool addToRecentList) {
    if (!QFileInfo::exists(fileName)) {
        m_env.messages.Show(TQlxMessageKind::Error, "File does not exist.");
        return false;
    }
    if (!closeProject())
        return false;
    // A checking pass must succeed before the loading pass runs.
    if (!ReadProjectFile(fileName, TProjectFileReadMode::Check, m_env))
        return false;
    m_env.settings.SettingsFromProject = true;
    if (!ReadProjectFile(fileName, TProjectFileReadMode::Load, m_env)) {
        // A failed load puts the setup model's settings back through loadAll, as closeProject
        // does.
        m_env.setup.loadAll();
        return false;
    }
    ProjectDocument& document = m_env.document;
    document.setModified(false);
    document.setFileName(fileName);
    document.setActive(true);
    m_editorOpenedForExisting = true;
    m_caption = kProgramCaption + QStringLiteral(": ") + QFileInfo(fileName).fileName();
    if (const QString directory = QFileInfo(fileName).absolutePath(); QDir(directory).exists())
        m_projectDirectory = directory;
    m_editor.showLoadedUtilityValues(document.customerInfo());
    // Caps the system count: a multi-system project keeps at most SystemSlotCount systems and any
    // other project at most one. A single-system file claiming 3 systems therefore opens with 1.
    document.setSystemCount(
        std::min(document.SystemCount(), document.isMultiSystem() ? SystemSlotCount : 1));
    if (addToRecentList)
        addRecentProject(fileName);
    return true;
}

bool ProjectCommands::savePrompt() {
    const ProjectDocument& document = m_env.document;
    // With no active, modified project there is nothing to save, so closing goes ahead.
    if (!document.isActive() || !document.isModified())
        return true;
    switch (m_env.messages.Show(TQlxMessageKind::Confirmation, "Save active project?",
                                TQlxMessageButtons::YesNoCancel)) {
    case TQlxMessageAnswer::Cancel:
        return false;
    case TQlxMessageAnswer::Yes:
        // A save that did not happen (dialog cancelled, write failed) must not
        // let the project be closed: its changes would be lost.
        return save();
    // No closes without saving.
    default:
        return true;
    }
}

bool ProjectCommands::closeProject() {
    if (!savePrompt())
        return false;
    ProjectDocument& document = m_env.document;
    document.setModified(false);
    document.setFileName({});
    document.setActive(false);
    m_caption = kProgramCaption;
    // Reloads the setup model's settings once no project is active.
    m_env.setup.loadAll();
    return true;
}

bool ProjectCommands::newProject(int projectType) {
    if (!closeProject())
        return false;
    ProjectDocument& document = m_env.document;
    document.setProjectType(projectType);
    m_env.settings.SettingsFromProject = true;
    document.setModified(false);
    // A new project starts with no systems, which checkSavable refuses for a multi-system project.
    document.setSystemCount(0);
    document.setActive(true);
    m_editorOpenedForExisting = false;
    return true;
}

bool ProjectCommands::checkSavable() {
    const ProjectDocument& document = m_env.document;
    if (!document.isActive()) {
        m_env.messages.Show(TQlxMessageKind::Information, kNoProjectActive.toStdString());
        return false;
    }
    if (document.isMultiSystem() && document.SystemCount() == 0) {
        m_env.messages.Show(TQlxMessageKind::Confirmation,
                            "This project does not contain any systems.");
        return false;
    }
    return true;
}

bool ProjectCommands::writeTo(const QString& fileName) {
    // On a failed write the project folder stays as it was, and callers leave the document
    // modified.
    if (!WriteProjectFile(fileName, m_editor.utilityValues(), m_env))
        return false;
    m_projectDirectory = QFileInfo(fileName).absolutePath();
    m_env.messages.Show(TQlxMessageKind::Information, "Project Saved.");
    return true;
}

bool ProjectCommands::save() {
    if (!checkSavable())
        return false;
    ProjectDocument& document = m_env.document;
    // A project that was never saved has no file name, so it goes to saveAs.
    if (document.fileName().isEmpty())
        return saveAs();
    if (!writeTo(document.fileName()))
        return false;
    document.setModified(false);
    return true;
}

bool ProjectCommands::saveAs() {
    if (!checkSavable())
        return false;
    ProjectDocument& document = m_env.document;
    const QString proposed = document.fileName().isEmpty()
                                 ? QStringLiteral("Tessarine Energy Project")
                                 : QFileInfo(document.fileName()).completeBaseName();
    // Without a chooser, or when the user cancels, nothing is written.
    const std::optional<QString> chosen =
        m_chooser != nullptr ? m_chooser->chooseSaveFileName(proposed) : std::nullopt;
    if (!chosen)
        return false;
    bool warn = false;
    const QString fileName = ProjectFileNameWithExtension(*chosen, warn);
    if (warn)
        m_env.messages.Show(
            TQlxMessageKind::Warning,
            "The extension specified does not match the program's file extension, the "
            "program will automatically update the specified extension to the correct "
            "extension.");
    // An existing file is replaced only after the user answers Yes.
    if (QFileInfo::exists(fileName) &&
        m_env.messages.Show(
            TQlxMessageKind::Warning,
            (fileName + QStringLiteral(" already exists.\rDo you want to replace it?"))
                .toStdString(),
            TQlxMessageButtons::YesNo) != TQlxMessageAnswer::Yes)
        return false;
    if (!writeTo(fileName))
        return false;
    // The recent list and the document's name change only after a successful write.
    addRecentProject(fileName);
    document.setFileName(fileName);
    document.setModified(false);
    return true;
}

bool ProjectCommands::openRecoveryCopy(const QString& recoveryFile,
                                       const QString& originalFileName) {
    // Kept across openProject, which would otherwise set the folder to that of the recovery file.
    const QString directory = m_projectDirectory;
    if (!openProject(recoveryFile, false))
        return false;
    ProjectDocument& document = m_env.document;
    // The copy stands for the original file: saving writes there, or asks for a name when the
    // original had none. Because it is marked modified, it is offered for saving on close.
    document.setFileName(originalFileName);
    document.setModified(true);
    m_caption = originalFileName.isEmpty() ? kProgramCaption
                                           : kProgramCaption + QStringLiteral(": ") +
                                                 QFileInfo(originalFileName).fileName();
    m_projectDirectory = directory;
    return true;
}

// Reads the keys FHIS/H1, FHIS/H2, ... one per slot; a missing key gives an empty name.
void ProjectCommands::loadRecentProjects() {
    for (std::size_t i = 0; i < m_recentProjects.size(); ++i)
        m_recentProjects[i] = m_store.readText(QStringLiteral("FHIS/H%1").arg(i + 1), {});
}

void ProjectCommands::addRecentProject(const QString& fileName) {
    // Shifts every name one slot down and drops the last, so the new name goes first: [a, b, c]
    // becomes [new, a, b].
    std::move_backward(m_recentProjects.begin(), m_recentProjects.end() - 1,
                       m_recentProjects.end());
    m_recentProjects[0] = fileName;
    // All slots are written back, then synced at once.
    for (std::size_t i = 0; i < m_recentProjects.size(); ++i)
        m_store.writeText(QStringLiteral("FHIS/H%1").arg(i + 1), m_recentProjects[i]);
    m_store.sync();
}
