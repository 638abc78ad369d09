/*
 * Wraps QSettings with typed reads that fall back to defaults when a value is missing or
 * malformed, and with writes that do nothing when the store is read-only. Every read goes through
 * storedText, which accepts only string values. The first write to an INI file limits it to its
 * owner. A file that QSettings cannot parse can be copied aside and the store cleared. sync
 * reports only access errors.
 */
#include "settings/SettingsStore.h"

#include "engine/QlxShared.h"
#include "files/UserFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>
#include <limits>

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings, bool readOnly)
    : m_settings(std::move(settings)), m_readOnly(readOnly) {}

std::unique_ptr<QSettings> SettingsStore::openUserSettings() {
    // An environment variable that names an INI file overrides the platform's default store.
    const QString file = qEnvironmentVariable("SOLVANE_SETTINGS");
    if (!file.isEmpty())
        return openFile(file);
#ifdef Q_OS_WIN
    // On Windows the store is a registry key with no file, so userSettingsFileName returns empty
    // there.
    return std::make_unique<QSettings>("HKEY_CURRENT_USER\\SOFTWARE\\TESSARINE\\ENERGY\\SETUP",
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Tessarine"), QStringLiteral("Energy"));
#endif
}

std::unique_ptr<QSettings> SettingsStore::openFile(const QString& fileName) {
    return std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

QString SettingsStore::userSettingsFileName() {
    QString file = qEnvironmentVariable("SOLVANE_SETTINGS");
    if (!file.isEmpty())
        return file;
#ifdef Q_OS_WIN
    return {};
#else
    // Where QSettings keeps the user-scope INI file of the organisation.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tessarine/Energy.ini");
#endif
}

QString SettingsStore::fileProblem(const QString& fileName) {
    // Checked before opening: QSettings reads the file as it is made, and
    // reading a pipe or a device can block.
    if (fileName.isEmpty())
        return {};
    // A file that does not exist yet is no problem, so only InputFileProblem's result is returned
    // for it.
    if (QString problem = InputFileProblem(fileName);
        !problem.isEmpty() || !QFileInfo::exists(fileName))
        return problem;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return {};
}

std::optional<QString> SettingsStore::storedText(const QString& key) const {
    const QVariant value = m_settings->value(key);
    // An INI value with an unquoted comma comes back as a list: not a string.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

int SettingsStore::readInteger(const QString& key, int defaultValue) const {
    const std::optional<QString> text = storedText(key);
    if (!text)
        return defaultValue;
    bool ok = false;
    // Trimmed and read in base 10: " 12 " gives 12, and "0x1F" gives the default.
    const int value = text->trimmed().toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool SettingsStore::readBool(const QString& key, bool defaultValue) const {
    const std::optional<QString> text = storedText(key);
    if (!text)
        return defaultValue;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok, 10);
    // Any positive integer is true: "2" gives true, "0" and "-1" give false, and "yes" gives the
    // default.
    return ok ? value > 0 : defaultValue;
}

int SettingsStore::readBoundedInteger(const QString& key, int minimum, int maximum,
                                      int defaultValue) const {
    const int value = readInteger(key, defaultValue);
    // A value outside minimum..maximum gives the default, not the nearest bound.
    return value < minimum || value > maximum ? defaultValue : value;
}

QString SettingsStore::readText(const QString& key, const QString& defaultValue) const {
    return storedText(key).value_or(defaultValue);
}

double SettingsStore::readDecimal(const QString& key, const QString& defaultText, double minimum,
                                  double maximum) {
    const std::optional<QString> text = storedText(key);
    const double value =
        text ? ParseNumber(text->toStdString(), true, std::numeric_limits<double>::quiet_NaN())
             : std::numeric_limits<double>::quiet_NaN();
    // A value that is missing, unparsable, out of range or exactly -1 is replaced: the default
    // text is written back, unless the store is read-only, and then parsed, giving 0 if that parse
    // fails.
    if (std::isnan(value) || value == -1 || value < minimum || value > maximum) {
        writeText(key, defaultText);
        return ParseNumber(defaultText.toStdString(), true, 0);
    }
    return value;
}

QStringList SettingsStore::readMultiLine(const QString& key) const {
    const QString text = readText(key, {});
    if (text.isEmpty())
        return {};
    // Splits on CRLF, CR or LF, so text saved with any line ending reads the same.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // The text ends with the line break of its last line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void SettingsStore::writeBool(const QString& key, bool value) {
    writeText(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsStore::writeInteger(const QString& key, int value) {
    writeText(key, QString::number(value));
}

void SettingsStore::writeText(const QString& key, const QString& value) {
    if (m_readOnly)
        return;
    // Runs before setValue, so the file is owner-only before any setting lands in it.
    keepFilePrivate();
    m_settings->setValue(key, value);
}

void SettingsStore::keepFilePrivate() {
    // Runs once per store, and only for INI stores.
    if (m_filePrivate || m_settings->format() != QSettings::IniFormat)
        return;
    m_filePrivate = true;
    constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QFile file(m_settings->fileName());
    if (file.exists()) {
        // An existing file keeps its content and is set to owner read and write only.
        file.setPermissions(kOwnerOnly);
        return;
    }
    QDir().mkpath(QFileInfo(file.fileName()).absolutePath());
    // Made empty before QSettings writes it: it then has these permissions
    // from the start.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
        file.close();
}

std::optional<QString> SettingsStore::setAsideUnreadableFile() {
    if (m_readOnly)
        return std::nullopt;
    // QSettings reads its file at the first access, and only then knows
    // whether it could.
    static_cast<void>(m_settings->allKeys());
    if (m_settings->status() != QSettings::FormatError)
        return std::nullopt;
    const QString fileName = m_settings->fileName();
    QString copy = fileName + QStringLiteral(".unreadable");
    // Takes the first free name: file.unreadable, then file.unreadable.2, .3 and so on.
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = fileName + QStringLiteral(".unreadable.%1").arg(n);
    if (!QFile::copy(fileName, copy)) {
        m_readOnly = true; // what cannot be kept must not be replaced
        // An empty string, unlike nullopt, tells the caller that a broken file was found but could
        // not be copied.
        return QString();
    }
    // The copy holds the same settings, so it gets owner-only permissions too.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    // What was read of it is no setting: the new file starts clean.
    keepFilePrivate();
    m_settings->clear();
    return copy;
}

void SettingsStore::writeMultiLine(const QString& key, const QStringList& lines) {
    QString text;
    // Every line, the last one included, ends with CRLF; an empty list writes an empty text.
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    writeText(key, text);
}

bool SettingsStore::sync() {
    if (m_readOnly)
        return true;
    m_settings->sync();
    // Only an access error counts as failure; a format error does not.
    return m_settings->status() != QSettings::AccessError;
}
