#pragma once

// The update's values in the settings store:
//
//   AutomaticUpdate/UpdateNotification/UpdateNotification  check at start-up, "1" by default
//   AutomaticUpdate/UpdateNotification/FirstTimeStartID    the start key once the first-start
//                                                          notice has been closed
//   AutomaticUpdate/ProxySettings/USE, ADDR, PORT, UN      the proxy; its password is kept in
//                                                          the user's keychain, never here
//   AutomaticUpdate/Server/InfoFileUrl                     the update description's address
//   AutomaticUpdate/Server/HttpUsername, HttpPassword      the update server's log-in
//
// The server values are deployment values, empty by default: without an
// address the update is not set up.

#include <QString>
#include <QUrl>

class SettingsStore;

namespace UpdateKeys {
inline const QString kUpdateNotification =
    QStringLiteral("AutomaticUpdate/UpdateNotification/UpdateNotification");
inline const QString kFirstTimeStartId =
    QStringLiteral("AutomaticUpdate/UpdateNotification/FirstTimeStartID");
inline const QString kProxyUse = QStringLiteral("AutomaticUpdate/ProxySettings/USE");
inline const QString kProxyAddress = QStringLiteral("AutomaticUpdate/ProxySettings/ADDR");
inline const QString kProxyPort = QStringLiteral("AutomaticUpdate/ProxySettings/PORT");
inline const QString kProxyUserName = QStringLiteral("AutomaticUpdate/ProxySettings/UN");
inline const QString kInfoFileUrl = QStringLiteral("AutomaticUpdate/Server/InfoFileUrl");
inline const QString kHttpUserName = QStringLiteral("AutomaticUpdate/Server/HttpUsername");
inline const QString kHttpPassword = QStringLiteral("AutomaticUpdate/Server/HttpPassword");
// The proxy password's name in the keychain.
inline const QString kProxyPassword = QStringLiteral("AutomaticUpdate/ProxySettings/PW");
} // namespace UpdateKeys

constexpr int kDefaultProxyPort = 8080;

struct ProxySettings {
    bool use = false;
    QString address;
    int port = kDefaultProxyPort;
    QString userName;
};

struct UpdateServerSettings {
    QUrl infoFileUrl;
    QString httpUserName;
    QString httpPassword;
};

ProxySettings LoadProxySettings(const SettingsStore& store);
void SaveProxySettings(SettingsStore& store, const ProxySettings& proxy);
UpdateServerSettings LoadUpdateServerSettings(const SettingsStore& store);
