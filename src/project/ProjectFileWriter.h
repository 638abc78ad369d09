#pragma once

// Writes the open project, the settings it carries and its systems to a
// project file. The file is replaced atomically: a failed save leaves the old
// file whole.

#include "project/EditorUtilityValues.h"
#include "project/ProjectFileEnvironment.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

// The file's text, lines ending with CR LF. Every text is one line of the
// file: a text that cannot stand there as it is (one holding a line break, or
// one the reader would take for a section header) is made safe (line breaks
// become blanks, brackets parentheses), and what was wrong with it is added
// to `unsafeTexts` ("the carbon footprint title holds a line break").
QString ProjectFileText(const EditorUtilityValues& editor,
                        const ProjectFileEnvironment& environment,
                        QStringList* unsafeTexts = nullptr);
// The file's bytes, in the file's text encoding; `unsafeTexts` as above.
QByteArray ProjectFileBytes(const EditorUtilityValues& editor,
                            const ProjectFileEnvironment& environment,
                            QStringList* unsafeTexts = nullptr);
// The file's bytes for a save, which keeps every text as the user has it:
// nothing, after showing which text stops the save, when a text cannot stand
// in the file as it is.
std::optional<QByteArray> ProjectFileBytesToSave(const EditorUtilityValues& editor,
                                                 const ProjectFileEnvironment& environment);
// Writes `bytes` to `device`, which is open for writing; false when the
// device takes fewer bytes.
bool WriteProjectBytes(QIODevice& device, const QByteArray& bytes);
// Writes the project file to `device`, which is open for writing; false, as
// ProjectFileBytesToSave, when a text stops the save.
bool WriteProjectFile(QIODevice& device, const EditorUtilityValues& editor,
                      const ProjectFileEnvironment& environment);

// A device put between the writer and the file being saved, writing through
// to `file`: tests use one that fails after a number of bytes.
using ProjectSaveDeviceWrapper = std::function<std::unique_ptr<QIODevice>(QIODevice& file)>;

// Replaces the file with the project atomically: a failed save leaves the old
// file whole. Shows "File Error." and returns false when the file cannot be
// written, and refuses as ProjectFileBytesToSave does.
bool WriteProjectFile(const QString& fileName, const EditorUtilityValues& editor,
                      const ProjectFileEnvironment& environment,
                      const ProjectSaveDeviceWrapper& wrapper = {});
// Replaces the file with `bytes` atomically; "File Error." as above.
bool WriteProjectBytes(const QString& fileName, const QByteArray& bytes,
                       const ProjectFileEnvironment& environment,
                       const ProjectSaveDeviceWrapper& wrapper = {});
