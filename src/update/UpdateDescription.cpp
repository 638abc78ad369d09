/*
 * Checks an update description's JSON and turns it into an UpdateDescription, or gives the reason
 * it is refused through the error argument. ParseUpdateDescription refuses oversized input before
 * parsing, then checks the format fields, the version and the optional text. It runs each entry of
 * the files list through ParseFile, which uses IsSafeUpdateFileName, FileSize and IsSha256. The
 * first failing check ends the parse, so error holds just one reason.
 */
#include "update/UpdateDescription.h"

#include "update/UpdateVersion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

// A part fails when it is empty, which also catches a leading, trailing or doubled slash in the
// whole name; dots inside a part, as in "a..b", are allowed.
bool IsNamePart(const QString& part) {
    if (part.isEmpty() || part == u"." || part == u"..")
        return false;
    return std::all_of(part.begin(), part.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'.' || c == u'_' || c == u'+' || c == u'-';
    });
}

bool IsSha256(const QString& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

// A size is a whole, non-negative JSON number that a double holds exactly.
std::optional<qint64> FileSize(const QJsonValue& value) {
    // Strings, booleans and missing values are refused here, so only JSON numbers reach the range
    // check.
    if (!value.isDouble())
        return std::nullopt;
    const double size = value.toDouble();
    constexpr double kLargestExact = 9007199254740992.0; // 2^53
    // Above 2^53 not every whole number fits a double exactly, so a larger size could not be
    // trusted; 1.5 is refused because its floor, 1, differs from it.
    if (size < 0 || size > kLargestExact || std::floor(size) != size)
        return std::nullopt;
    return static_cast<qint64>(size);
}

std::optional<UpdateFile> ParseFile(const QJsonValue& value, int index, QString& error) {
    const QString where = QStringLiteral("file %1: ").arg(index + 1);
    if (!value.isObject()) {
        error = where + QStringLiteral("not an object");
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    UpdateFile file;
    file.name = object.value(u"name").toString();
    if (!IsSafeUpdateFileName(file.name)) {
        error = where + QStringLiteral("the name \"%1\" is not a relative path of plain names")
                            .arg(object.value(u"name").toString());
        return std::nullopt;
    }
    const std::optional<qint64> size = FileSize(object.value(u"size"));
    if (!size) {
        error = where + QStringLiteral("\"size\" is not a whole number of bytes");
        return std::nullopt;
    }
    file.size = *size;
    // Lowering before the check accepts upper-case digits and stores the lower-case form that
    // toHex produces, which is what IsVerifiedDownload compares against.
    const QString sha256 = object.value(u"sha256").toString().toLower();
    if (!IsSha256(sha256)) {
        error = where + QStringLiteral("\"sha256\" is not 64 hexadecimal digits");
        return std::nullopt;
    }
    file.sha256 = sha256.toLatin1();
    const QJsonValue executable = object.value(u"executable");
    if (!executable.isUndefined() && !executable.isBool()) {
        error = where + QStringLiteral("\"executable\" is not true or false");
        return std::nullopt;
    }
    // Only a missing value gets here besides a boolean, and it counts as false.
    file.executable = executable.toBool(false);
    return file;
}

} // namespace

bool IsSafeUpdateFileName(const QString& name) {
    if (name.isEmpty() || name.size() > 255)
        return false;
    const QStringList parts = name.split(u'/');
    return std::all_of(parts.begin(), parts.end(), IsNamePart);
}

std::optional<UpdateDescription> ParseUpdateDescription(const QByteArray& json, QString& error) {
    if (json.size() > kMaximumUpdateDescriptionSize) {
        error = QStringLiteral("the description is larger than 1 MB");
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        error = QStringLiteral("the description is not a JSON object");
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    if (object.value(u"format").toString() != u"solvane-update" ||
        object.value(u"formatVersion").toInt(0) != 1) {
        error = QStringLiteral("the description is not of format \"solvane-update\", version 1");
        return std::nullopt;
    }

    UpdateDescription description;
    description.version = object.value(u"version").toString();
    if (!IsUpdateVersion(description.version)) {
        error = QStringLiteral("\"version\" is not a version such as \"1.2.0.0\"");
        return std::nullopt;
    }
    const QJsonValue whatsNew = object.value(u"whatsNew");
    if (!whatsNew.isUndefined() && !whatsNew.isString()) {
        error = QStringLiteral("\"whatsNew\" is not a text");
        return std::nullopt;
    }
    description.whatsNew = whatsNew.toString();

    const QJsonValue files = object.value(u"files");
    if (!files.isArray()) {
        error = QStringLiteral("\"files\" is not a list");
        return std::nullopt;
    }
    // Two entries for one file, or a file where another needs a folder, would
    // make the install depend on the order of the list.
    QSet<QString> names;
    QSet<QString> folders;
    const QJsonArray list = files.toArray();
    for (int i = 0; i < list.size(); ++i) {
        std::optional<UpdateFile> file = ParseFile(list.at(i), i, error);
        if (!file)
            return std::nullopt;
        bool clash = names.contains(file->name) || folders.contains(file->name);
        // Visits every slash to record each enclosing folder: for "a/b/c" the folders are "a" and
        // "a/b". slash > 0 holds because a checked name never starts with a slash.
        for (qsizetype slash = file->name.indexOf(u'/'); slash > 0;
             slash = file->name.indexOf(u'/', slash + 1)) {
            const QString folder = file->name.left(slash);
            clash = clash || names.contains(folder);
            folders.insert(folder);
        }
        // The clash is found in either order: for "bin" then "bin/x", the loop finds "bin" in
        // names; for "bin/x" then "bin", "bin" is already in folders.
        if (clash) {
            error = QStringLiteral("file %1: \"%2\" is given twice, or as a file and a folder")
                        .arg(i + 1)
                        .arg(file->name);
            return std::nullopt;
        }
        names.insert(file->name);
        description.files.append(*file);
    }
    return description;
}
