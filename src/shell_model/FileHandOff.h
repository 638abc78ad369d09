#pragma once

// The hand-off of a project file from a second copy of the program to the
// running one, through two values of the settings store: OpenFile/FileName
// and OpenFile/Active ("1" while a request is pending). There is no lock: the
// last request wins. The file name is written before Active, and the running
// copy consumes Active before it reads the name.

#include <QString>
#include <optional>

class SettingsStore;

class FileHandOff {
public:
    explicit FileHandOff(SettingsStore& store) : m_store(store) {}

    // A second copy's request to open `fileName`; an empty name cancels a
    // request that has not been served yet. False when the request cannot
    // be written to the settings file.
    bool request(const QString& fileName);
    // Whether a request waits, without consuming it.
    bool isPending() { return pendingFileName().has_value(); }
    // The file of the request that waits, without consuming it.
    std::optional<QString> pendingFileName();
    // Consumes the pending request and gives its file name; nothing when no
    // request was pending.
    std::optional<QString> take();

private:
    SettingsStore& m_store;
};
