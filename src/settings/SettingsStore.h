#pragma once

// The program's settings store: every value is a string under a section and
// a value name ("PROGRAM/PS", "EFF/DE90"), read with a default and the repair
// rules of its type. Read errors give the default; write errors are ignored;
// neither is reported. A read-only store skips every write, the repair
// write-backs included (the command-line tool never changes the user's
// settings). The file may hold the update server's password: the store
// writes it for the user's eyes only (0600).

#include <QSettings>
#include <QString>
#include <QStringList>
#include <limits>
#include <memory>
#include <optional>

class SettingsStore {
public:
    SettingsStore(std::unique_ptr<QSettings> settings, bool readOnly);

    // The user's store: the file named by SOLVANE_SETTINGS, else the INI file
    // of organisation "Tessarine", application "Energy" in the user's config
    // folder.
    static std::unique_ptr<QSettings> openUserSettings();
    static std::unique_ptr<QSettings> openFile(const QString& fileName);
    // The file openUserSettings opens, named without opening it; empty where
    // the store is the registry.
    static QString userSettingsFileName();
    // Why the settings file `fileName` cannot be read: it is a folder, a
    // device or a pipe (opening one can wait for ever), too large, or cannot
    // be opened. Empty when it can be read, and when it does not exist (the
    // program then starts from its defaults).
    static QString fileProblem(const QString& fileName);

    bool isReadOnly() const { return m_readOnly; }
    // A file that could not be read as settings (binary data, ...) gives
    // every default; the first write would replace it. Before that, this
    // keeps a copy of it beside it and clears the store: the copy's name.
    // Empty when the copy cannot be made: the store then writes nothing.
    // Nothing when the file was read, or the store is read-only.
    std::optional<QString> setAsideUnreadableFile();
    // The file behind the store (the registry path on Windows).
    QString fileName() const { return m_settings->fileName(); }

    // "1"/"0"; an integer text greater than 0 reads as true.
    bool readBool(const QString& key, bool defaultValue) const;
    int readInteger(const QString& key, int defaultValue) const;
    // An integer outside minimum..maximum gives the default.
    int readBoundedInteger(const QString& key, int minimum, int maximum, int defaultValue) const;
    QString readText(const QString& key, const QString& defaultValue) const;
    // "." as the decimal point. An unreadable text, exactly -1, or a value
    // outside minimum..maximum is repaired by writing `defaultText` back; the
    // default is then used.
    double readDecimal(const QString& key, const QString& defaultText,
                       double minimum = std::numeric_limits<double>::lowest(),
                       double maximum = std::numeric_limits<double>::max());
    // Lines stored with a line break after each line.
    QStringList readMultiLine(const QString& key) const;

    void writeBool(const QString& key, bool value);
    void writeInteger(const QString& key, int value);
    void writeText(const QString& key, const QString& value);
    void writeMultiLine(const QString& key, const QStringList& lines);

    // Writes pending changes to the file (and reads what another process
    // wrote); false when the file cannot be written.
    bool sync();

private:
    // The stored text, or nothing when the value is missing or not a string.
    std::optional<QString> storedText(const QString& key) const;

    // Before the first write: makes the file, or narrows an existing one,
    // to the user's eyes only. QSettings keeps the permissions of the file
    // it replaces.
    void keepFilePrivate();

    std::unique_ptr<QSettings> m_settings;
    bool m_readOnly;
    bool m_filePrivate = false;
};
