#pragma once

#include "update/SecretStore.h"

// The user's keychain (the desktop's secret service) through QtKeychain,
// under the service name given. Each call waits for the keychain's answer;
// without a keychain service every call fails, and nothing falls back to a
// file.
class KeychainSecretStore final : public SecretStore {
public:
    explicit KeychainSecretStore(QString service);

    ReadResult read(const QString& key, QString& secret) override;
    bool write(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;

private:
    QString m_service;
};
