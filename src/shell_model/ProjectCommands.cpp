/*
 * Runs the project commands against the document, setup model and message service of its
 * environment, plus the editor model and settings store. Opening goes through loadProject: it
 * refuses a missing file before closing anything, closes the current project through the save
 * prompt, then reads the file's bytes once and passes them to a check read before the load read,
 * so a file the check rejects is never loaded. Saving builds the bytes, proves they would open
 * again, then writes them; only a written file moves the dialogs' folder and marks the document
 * saved. The recent list is four slots mirrored to the store.
 */
#include "shell_model/ProjectCommands.h"

#include "editor_model/EditorModel.h"
#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxMessages.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "settings/ProgramSettings.h"
#include "settings/ProgramSetupModel.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString kProgramCaption = QStringLiteral("Solvane for VFDs");
const QString kNoProjectActive =
    QStringLiteral("There is currently no project active. Start a new project by clicking on the "
                   "\"New Project\" button.");

} // namespace

// The extension is the tail that WithoutExtension strips, compared without regard to case: when it
// strips ".txt" from "plan.txt", warn is set and the result is "plan" plus a dot and the project
// extension; a name without extension, or with the project extension in another case, does not
// warn but still ends in the program's own spelling.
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
    if (!loadProject(fileName, fileName, ProjectFileOrigin::UserFile))
        return false;
    // The dialogs' folder follows the opened file only when that folder still exists; a failed
    // open leaves it unchanged.
    if (const QString directory = QFileInfo(fileName).absolutePath(); QDir(directory).exists())
        m_projectDirectory = directory;
    if (addToRecentList)
        addRecentProject(fileName);
    return true;
}

bool ProjectCommands::openRecoveryCopy(const QString& recoveryFile,
                                       const QString& originalFileName) {
    // The recovery file is read, but the document takes the original name, so a later Save writes
    // over the user's file rather than the copy; an empty original name makes Save become Save As.
    if (!loadProject(recoveryFile, originalFileName, ProjectFileOrigin::RecoveryCopy))
        return false;
    // The copy holds changes that the user's file does not: they stay
    // unsaved until the user saves them.
    m_env.document.markUnrecordedChange();
    // Work recovered in the middle of typing may hold a value that a save
    // refuses: the user learns at once which one to finish.
    if (const std::optional<QByteArray> bytes =
            ProjectFileBytesToSave(m_editor.utilityValues(), m_env)) {
        std::string reason;
        // When the bytes to save cannot be built nothing is checked; otherwise a refusal brings
        // back its reason and the refused value.
        if (RefusedValue refused; !ProjectBytesWouldOpen(*bytes, m_env, reason, &refused)) {
            m_env.messages.Show(TQlxMessageKind::Information,
                                "The recovered project cannot be saved yet:\n" + reason);
            // The file names its systems in the order they are saved.
            if (refused.system > 0)
                refused.system = m_env.document.systemsForSaving().at(
                    static_cast<std::size_t>(refused.system - 1));
            // refused.system arrives as a 1-based position in saving order and is turned into the
            // project's own index above: with a saving order of {3, 1, 2}, position 1 becomes
            // system 3; 0 or below stays as it is. It is kept until takeValueToFix empties it.
            m_valueToFix = refused;
        }
    }
    return true;
}

bool ProjectCommands::loadProject(const QString& file, const QString& projectFileName,
                                  ProjectFileOrigin origin) {
    // Checked before the current project is closed, so a wrong path leaves the open project
    // untouched.
    if (!QFileInfo::exists(file)) {
        m_env.messages.Show(TQlxMessageKind::Error, "File does not exist.");
        return false;
    }
    // Stops when the user cancels the save prompt or the save it asked for fails.
    if (!closeProject())
        return false;
    // Cleared here so a value from an earlier recovery copy never outlives its project.
    m_valueToFix.reset();
    // Both reads take the same bytes: a pipe gives its bytes only once.
    const std::optional<QByteArray> bytes = ReadProjectFileBytes(file, m_env.messages);
    // The check read must pass before the settings are switched or the load read runs; the reader
    // has already told the user why a file failed.
    if (!bytes || !ReadProjectBytes(*bytes, TProjectFileReadMode::Check, m_env, origin))
        return false;
    // Settings switch to the project's before the load read; if that read fails, loadAll puts the
    // store's settings back.
    m_env.setup.takeSettingsFromProject();
    if (!ReadProjectBytes(*bytes, TProjectFileReadMode::Load, m_env, origin)) {
        m_env.setup.loadAll();
        return false;
    }
    ProjectDocument& document = m_env.document;
    document.opened(projectFileName);
    // Marks that the editor shows a project opened from a file; newProject clears it.
    m_editorOpenedForExisting = true;
    // For "/work/plan.ext" the caption becomes the program caption, ": " and "plan.ext"; a
    // recovered project never saved has an empty name and gets the bare caption.
    setCaption(projectFileName.isEmpty() ? kProgramCaption
                                         : kProgramCaption + QStringLiteral(": ") +
                                               QFileInfo(projectFileName).fileName());
    m_editor.showLoadedUtilityValues(document.customerInfo());
    // A single-system project is worked on in the editing fields themselves.
    if (!document.isMultiSystem()) {
        // System 1 is the only system of such a project; it is loaded before the edit fields are
        // filled from the parameters.
        m_editor.loadSystemIntoEditor(1);
        m_editor.transferFields(FieldTransfer::ParameterToEdit);
    }
    return true;
}

bool ProjectCommands::savePrompt() {
    const ProjectDocument& document = m_env.document;
    // Nothing can be lost when no project is active or nothing changed, so no question is asked.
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
    // "No", and any other answer, lets the close go on without saving.
    default:
        return true;
    }
}

bool ProjectCommands::closeProject() {
    if (!savePrompt())
        return false;
    // Runs even when no project was active: the document is closed, the caption reset and the
    // program settings reloaded from the store.
    m_env.document.closed();
    setCaption(kProgramCaption);
    m_env.setup.loadAll();
    return true;
}

bool ProjectCommands::newProject(int projectType) {
    if (!closeProject())
        return false;
    m_env.document.startNew(projectType);
    m_env.setup.takeSettingsFromProject();
    // A new project is not one opened from a file.
    m_editorOpenedForExisting = false;
    return true;
}

bool ProjectCommands::checkSavable() {
    const ProjectDocument& document = m_env.document;
    if (!document.isActive()) {
        m_env.messages.Show(TQlxMessageKind::Information, kNoProjectActive.toStdString());
        return false;
    }
    // A multi-system project needs at least one system to be saved.
    if (document.isMultiSystem() && document.SystemCount() == 0) {
        m_env.messages.Show(TQlxMessageKind::Confirmation,
                            "This project does not contain any systems.");
        return false;
    }
    return true;
}

bool ProjectCommands::writeTo(const QString& fileName) {
    // A project can hold what its own file rejects (a name typed past the key
    // filters that reads as a section, say): such a file is not written, so
    // that the last saved file still opens.
    const std::optional<QByteArray> bytes = ProjectFileBytesToSave(m_editor.utilityValues(), m_env);
    if (!bytes)
        return false;
    // The bytes are read back as an open would read them before the file is touched, so a file
    // that would not open never replaces the last saved one.
    if (std::string reason; !ProjectBytesWouldOpen(*bytes, m_env, reason)) {
        m_env.messages.Show(TQlxMessageKind::Error,
                            "The project was not saved, because its file would not open again:\n" +
                                reason);
        return false;
    }
    // On failure the dialogs' folder and the document's saved state stay as they were.
    if (!WriteProjectBytes(fileName, *bytes, m_env, m_saveDeviceWrapper))
        return false;
    m_projectDirectory = QFileInfo(fileName).absolutePath();
    m_env.messages.Show(TQlxMessageKind::Information, "Project Saved.");
    return true;
}

bool ProjectCommands::save() {
    if (!checkSavable())
        return false;
    ProjectDocument& document = m_env.document;
    // A project never saved has no file name, so Save becomes Save As.
    if (document.fileName().isEmpty())
        return saveAs();
    if (!writeTo(document.fileName()))
        return false;
    // Marked saved only after the write succeeded, so a failed save leaves the project modified.
    document.saved(document.fileName());
    return true;
}

bool ProjectCommands::saveAs() {
    if (!checkSavable())
        return false;
    ProjectDocument& document = m_env.document;
    // completeBaseName drops only the last suffix: "plan.v2.ext" proposes "plan.v2"; a project
    // never saved gets a fixed default name.
    const QString proposed = document.fileName().isEmpty()
                                 ? QStringLiteral("Tessarine Energy Project")
                                 : QFileInfo(document.fileName()).completeBaseName();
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
    // An absent file is written without asking; for an existing one, any answer but Yes cancels
    // the save.
    if (QFileInfo::exists(fileName) &&
        m_env.messages.Show(
            TQlxMessageKind::Warning,
            (fileName + QStringLiteral(" already exists.\rDo you want to replace it?"))
                .toStdString(),
            TQlxMessageButtons::YesNo) != TQlxMessageAnswer::Yes)
        return false;
    if (!writeTo(fileName))
        return false;
    // The name enters the recent list before the document records it as its file.
    addRecentProject(fileName);
    document.saved(fileName);
    return true;
}

void ProjectCommands::loadRecentProjects() {
    // The old list is kept so the signal fires only when the stored entries differ.
    const std::array<QString, 4> before = m_recentProjects;
    for (std::size_t i = 0; i < m_recentProjects.size(); ++i)
        m_recentProjects[i] = m_store.readText(QStringLiteral("FHIS/H%1").arg(i + 1), {});
    if (m_recentProjects != before)
        emit recentProjectsChanged();
}

void ProjectCommands::addRecentProject(const QString& fileName) {
    // Shifts every entry one slot down, dropping the fourth, and puts the name first; duplicates
    // stay, so [A, B, C, D] plus B gives [B, A, B, C], and the menu hides the second B.
    std::move_backward(m_recentProjects.begin(), m_recentProjects.end() - 1,
                       m_recentProjects.end());
    m_recentProjects[0] = fileName;
    // The whole list is written back and synced, so the store matches the slots.
    for (std::size_t i = 0; i < m_recentProjects.size(); ++i)
        m_store.writeText(QStringLiteral("FHIS/H%1").arg(i + 1), m_recentProjects[i]);
    m_store.sync();
    emit recentProjectsChanged();
}

void ProjectCommands::setCaption(const QString& caption) {
    // Emits only when the text really changes.
    if (caption == m_caption)
        return;
    m_caption = caption;
    emit captionChanged(caption);
}
