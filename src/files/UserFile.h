#pragma once

// Files whose names come from the user or from the settings: a project, a
// settings file, a logo picture, a report or project being written. Such a
// name can name anything: a folder, a device that never ends (/dev/zero), a
// named pipe nobody writes to (opening it would wait for ever), or a file
// that another name of the same command already names.

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <optional>

// Far above a project of 250 systems or any logo a report shows.
inline constexpr qint64 UserFileSizeLimit = qint64{64} * 1024 * 1024;

// Why `fileName` is no file to read: "it is a folder", "it is not a regular
// file", "it is larger than 64 MB". Empty for a regular file within `limit`,
// and for a missing file (opening it says so).
QString InputFileProblem(const QString& fileName, qint64 limit = UserFileSizeLimit);

// The bytes of a file, read once: a regular file, or a pipe (a shell's
// `<(...)`) up to the end its writer gives it. Nothing else is opened for
// reading, so that no device and no pipe without a writer can keep the
// program waiting. Nullopt, with `problem` set, when it cannot be read, is
// something else or holds more than `limit` bytes.
std::optional<QByteArray> ReadUserFile(const QString& fileName, QString& problem,
                                       qint64 limit = UserFileSizeLimit);

// The system's temporary folder: TMPDIR when it names an existing folder,
// else /tmp. Never a relative path, which would put what the program makes
// there wherever it was started.
QString SystemTemporaryFolder();

// Why a file written may not take the name `fileName`: it exists (links
// followed) and is a folder, a device or a pipe, which replacing would
// destroy. Empty when it is missing or a regular file.
QString OutputFileProblem(const QString& fileName);

// Whether the two names name one file, through symbolic or hard links; false
// when either is missing.
bool IsSameFile(const QString& first, const QString& second);

// Why writing `file` failed. A write cut short by a full disk leaves no
// lasting error behind (the next write clears it, and the device says
// "Unknown error" or nothing), so one more byte is written at its end: the
// error it meets is the reason; when it meets none, `otherwise` is. Only for
// a file that is given up.
QString WriteFailureReason(QFileDevice& file, const QString& otherwise);
