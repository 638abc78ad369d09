#include "update/KeychainSecretStore.h"

#include "TestApplication.h"
#include "UpdateTestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// The real keychain. On a desktop it keeps the secret; without a keychain
// service (as on the build machines) it says it cannot, and in neither case
// does the secret land in a file.
TEST(KeychainSecretStoreTest, KeepsTheSecretInTheKeychainOrSaysItCannotButNeverInAFile) {
    TestApplication<QApplication>();
    QTemporaryDir home;
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QString key =
        QStringLiteral("test/") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    KeychainSecretStore store(QStringLiteral("Solvane for VFDs tests"));

    const bool kept = store.write(key, QStringLiteral("s3cret-test"));
    QString secret;
    const SecretStore::ReadResult read = store.read(key, secret);
    if (kept) {
        EXPECT_EQ(read, SecretStore::ReadResult::Found);
        EXPECT_EQ(secret, "s3cret-test");
        EXPECT_TRUE(store.remove(key));
        EXPECT_EQ(store.read(key, secret), SecretStore::ReadResult::NotFound);
    } else {
        EXPECT_EQ(read, SecretStore::ReadResult::Unavailable);
    }
    for (const QString& file : FilesUnder(home.path()))
        EXPECT_FALSE(ReadFile(home.filePath(file)).contains("s3cret-test")) << file.toStdString();

    if (previousConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfig);
}

} // namespace
