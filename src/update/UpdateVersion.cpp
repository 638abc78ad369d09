/*
 * Reads dot-separated versions into lists of numbers and compares two of them part by part. Both
 * public functions use the one parser, so any text IsUpdateVersion rejects makes
 * CompareUpdateVersions return nothing.
 */
#include "update/UpdateVersion.h"

#include <QList>
#include <algorithm>

namespace {

std::optional<QList<qulonglong>> VersionParts(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    QList<qulonglong> parts;
    for (const QString& part : text.split(u'.')) {
        // toULongLong would take a sign or blanks; a version part is digits only.
        if (part.isEmpty() || part.size() > 9 ||
            !std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        parts.append(part.toULongLong());
    }
    return parts;
}

} // namespace

bool IsUpdateVersion(const QString& text) {
    return VersionParts(text).has_value();
}

std::optional<int> CompareUpdateVersions(const QString& a, const QString& b) {
    const std::optional<QList<qulonglong>> left = VersionParts(a);
    const std::optional<QList<qulonglong>> right = VersionParts(b);
    if (!left || !right)
        return std::nullopt;
    const qsizetype count = std::max(left->size(), right->size());
    for (qsizetype i = 0; i < count; ++i) {
        const qulonglong l = left->value(i, 0);
        const qulonglong r = right->value(i, 0);
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}
