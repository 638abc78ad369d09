#pragma once

// The project commands of the main window without its windows: open (check,
// then load, then install), close with the save prompt, new, save and save
// as, the recent projects and the window caption. The file dialogs are asked
// through a small interface, so that tests and the command-line tool can
// answer them.

#include "project/ProjectFileEnvironment.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <utility>

class EditorModel;
class SettingsStore;

class SaveFileNameChooser {
public:
    virtual ~SaveFileNameChooser() = default;
    // The save dialog: the chosen file name, or nothing when cancelled.
    virtual std::optional<QString> chooseSaveFileName(const QString& proposedName) = 0;
};

// The name Save As writes: the project extension in place of any other.
// `warn` tells whether the name had another extension.
QString ProjectFileNameWithExtension(const QString& chosenName, bool& warn);

class ProjectCommands final : public QObject {
    Q_OBJECT
public:
    ProjectCommands(const ProjectFileEnvironment& environment, EditorModel& editor,
                    SettingsStore& store);

    // Without a chooser, a save that needs a file name is cancelled.
    void setSaveFileNameChooser(SaveFileNameChooser* chooser) { m_chooser = chooser; }
    // Saves write through this device wrapper (tests inject write failures).
    void setSaveDeviceWrapper(ProjectSaveDeviceWrapper wrapper) {
        m_saveDeviceWrapper = std::move(wrapper);
    }

    // False when the file does not exist, the current project stays open, or
    // the file is rejected (the reader has said why); the program settings
    // are then those of the store.
    bool openProject(const QString& fileName, bool addToRecentList);
    // A recovery copy opened as the project it was made of: under its
    // original file name (empty for a project never saved) and modified, so
    // that the work is kept until the user saves it. A value the user was
    // still typing opens as it is; what a save would refuse is shown, and
    // kept for the estimation window to open on (takeValueToFix).
    bool openRecoveryCopy(const QString& recoveryFile, const QString& originalFileName);
    // Where the project opened last needs a value before a save takes it
    // (its system by the project's index), once: the window that shows the
    // project opens on that value.
    std::optional<RefusedValue> takeValueToFix() { return std::exchange(m_valueToFix, {}); }
    // Asks "Save active project?" when there are unsaved changes; false when
    // cancelled, or when "Yes" did not end in a saved project.
    bool closeProject();
    // A new project of type 0 (single-system) or 1 (multi-system).
    bool newProject(int projectType);
    // False when nothing was written.
    bool save();
    bool saveAs();

    QString caption() const { return m_caption; }
    // The folder the open and save dialogs start in.
    QString projectDirectory() const { return m_projectDirectory; }
    void setProjectDirectory(const QString& directory) { m_projectDirectory = directory; }
    bool editorOpenedForExisting() const { return m_editorOpenedForExisting; }
    void setEditorOpenedForExisting(bool existing) { m_editorOpenedForExisting = existing; }
    const std::array<QString, 4>& recentProjects() const { return m_recentProjects; }
    void loadRecentProjects();

signals:
    void captionChanged(const QString& caption);
    void recentProjectsChanged();

private:
    // Closes the current project and reads `file` as the project saved under
    // `projectFileName` (empty: never saved).
    bool loadProject(const QString& file, const QString& projectFileName, ProjectFileOrigin origin);
    // Whether the operation that closes the project may go on.
    bool savePrompt();
    bool checkSavable();
    bool writeTo(const QString& fileName);
    void addRecentProject(const QString& fileName);
    void setCaption(const QString& caption);

    ProjectFileEnvironment m_env;
    EditorModel& m_editor;
    SettingsStore& m_store;
    SaveFileNameChooser* m_chooser = nullptr;
    ProjectSaveDeviceWrapper m_saveDeviceWrapper;
    QString m_caption = QStringLiteral("Solvane for VFDs");
    QString m_projectDirectory;
    bool m_editorOpenedForExisting = false;
    std::optional<RefusedValue> m_valueToFix;
    std::array<QString, 4> m_recentProjects;
};
