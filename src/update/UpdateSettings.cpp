/*
 * Reads and writes the update's proxy values, and reads its server values, in the settings store;
 * an absent key gets the default given here.
 */
#include "update/UpdateSettings.h"

#include "settings/SettingsStore.h"

ProxySettings LoadProxySettings(const SettingsStore& store) {
    ProxySettings proxy;
    proxy.use = store.readBool(UpdateKeys::kProxyUse, false);
    proxy.address = store.readText(UpdateKeys::kProxyAddress, {});
    proxy.port = store.readInteger(UpdateKeys::kProxyPort, kDefaultProxyPort);
    proxy.userName = store.readText(UpdateKeys::kProxyUserName, {});
    return proxy;
}

void SaveProxySettings(SettingsStore& store, const ProxySettings& proxy) {
    store.writeBool(UpdateKeys::kProxyUse, proxy.use);
    store.writeText(UpdateKeys::kProxyAddress, proxy.address);
    store.writeInteger(UpdateKeys::kProxyPort, proxy.port);
    store.writeText(UpdateKeys::kProxyUserName, proxy.userName);
    // sync after the four writes pushes them all to storage at once.
    store.sync();
}

UpdateServerSettings LoadUpdateServerSettings(const SettingsStore& store) {
    UpdateServerSettings server;
    // Spaces around the address are trimmed before it is parsed; an absent key gives an empty URL.
    server.infoFileUrl = QUrl(store.readText(UpdateKeys::kInfoFileUrl, {}).trimmed());
    server.httpUserName = store.readText(UpdateKeys::kHttpUserName, {});
    server.httpPassword = store.readText(UpdateKeys::kHttpPassword, {});
    return server;
}
