#pragma once

// The update description: a small JSON document that the update server
// publishes beside the files of a version.
//
//   {
//     "format": "solvane-update",
//     "formatVersion": 1,
//     "version": "1.2.0.0",
//     "whatsNew": "What changed, as plain text.",
//     "files": [
//       {"name": "bin/solvane", "size": 1234567, "sha256": "9f86d0...", "executable": true}
//     ]
//   }
//
// Each file name is a path relative to the install folder (the folder above
// the program's `bin` folder) and, at the same time, relative to the folder of
// the description on the server. Names are made of letters, digits and
// "._+-", separated by "/"; no part is "." or "..". "executable" may be left
// out (false).

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

struct UpdateFile {
    QString name;
    qint64 size = 0;
    QByteArray sha256; // 64 lower-case hexadecimal digits
    bool executable = false;
};

struct UpdateDescription {
    QString version;
    QString whatsNew;
    QList<UpdateFile> files;
};

// The largest description read; anything longer is not one.
constexpr qint64 kMaximumUpdateDescriptionSize = 1024 * 1024;

// The description in `json`, or nothing with the reason in `error`.
std::optional<UpdateDescription> ParseUpdateDescription(const QByteArray& json, QString& error);

// Whether `name` is a file name the description may give (see above).
bool IsSafeUpdateFileName(const QString& name);
