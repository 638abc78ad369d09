#include "update/KeychainSecretStore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

// Runs a keychain job to its end; the job answers through the event loop.
void RunJob(QKeychain::Job& job) {
    job.setAutoDelete(false);
    // Never the plain-text file that QtKeychain can fall back to.
    job.setInsecureFallback(false);
    // The job may finish within start(), before the loop would wait for it.
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished)
        loop.exec();
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service) : m_service(std::move(service)) {}

SecretStore::ReadResult KeychainSecretStore::read(const QString& key, QString& secret) {
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    RunJob(job);
    switch (job.error()) {
    case QKeychain::NoError:
        secret = job.textData();
        return ReadResult::Found;
    case QKeychain::EntryNotFound:
        return ReadResult::NotFound;
    default:
        return ReadResult::Unavailable;
    }
}

bool KeychainSecretStore::write(const QString& key, const QString& secret) {
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(secret);
    RunJob(job);
    return job.error() == QKeychain::NoError;
}

bool KeychainSecretStore::remove(const QString& key) {
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    RunJob(job);
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}
