#pragma once

// Reads a project file. Check mode parses the whole file and reports the
// first problem, changing nothing but the project information; load mode does
// the same, then installs the systems and the settings the file carries
// (through Program Setup) and initialises the project analysis.

#include "project/ProjectFileEnvironment.h"
#include "project/ProjectFileKeys.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <string>

enum class TProjectFileReadMode { Check, Load };

// Where a file comes from. A user's file is refused at its first value
// outside its range. A recovery copy holds the work as it was, a value the
// user was still typing included: such a value is taken as it is, and the
// save check points at it once the project is open.
enum class ProjectFileOrigin { UserFile, RecoveryCopy };

// The section a line of a file starts, when the reader takes it for a header:
// letter case and blanks around it do not matter.
std::optional<ProjectSection> ProjectSectionOfLine(QStringView line);

// The bytes of a project file, read once, so that both reads of the open
// command see the same bytes (a pipe can be read only once). A file that is
// not a regular file or a pipe, or that is larger than a project can be, is
// not read: "File Error.", explained, and nullopt.
std::optional<QByteArray> ReadProjectFileBytes(const QString& fileName,
                                               QlxMessageService& messages);
// False when the file cannot be read or is rejected; the reason has been shown.
bool ReadProjectFile(const QString& fileName, TProjectFileReadMode mode,
                     const ProjectFileEnvironment& environment);
// The same for the bytes of a file.
bool ReadProjectBytes(const QByteArray& bytes, TProjectFileReadMode mode,
                      const ProjectFileEnvironment& environment,
                      ProjectFileOrigin origin = ProjectFileOrigin::UserFile);

// Where the value is that keeps a project's file from opening: the system
// of the block (0: the project's own values) and the value of that block.
struct RefusedValue {
    int system = 0;
    std::optional<ProjectItem> item;
    bool operator==(const RefusedValue&) const = default;
};

// Whether `bytes` would open again: the check read of the open command, which
// here leaves the project information as it is and says nothing; `reason` is
// what it would have said, `refused` (when given) where the value is.
bool ProjectBytesWouldOpen(const QByteArray& bytes, const ProjectFileEnvironment& environment,
                           std::string& reason, RefusedValue* refused = nullptr);
