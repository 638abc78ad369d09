#pragma once

// Where the program keeps a secret (the proxy password): the user's keychain
// in the program, a stand-in in tests. Never the settings file.

#include <QString>
#include <optional>

class SecretStore {
public:
    enum class ReadResult { Found, NotFound, Unavailable };

    virtual ~SecretStore() = default;

    // Unavailable when no keychain service answers.
    virtual ReadResult read(const QString& key, QString& secret) = 0;
    // False when the secret could not be kept.
    virtual bool write(const QString& key, const QString& secret) = 0;
    virtual bool remove(const QString& key) = 0;
};
