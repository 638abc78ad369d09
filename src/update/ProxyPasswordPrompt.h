#pragma once

// Asks the user for the proxy password when no keychain keeps it: a password
// box in the program, a stand-in in tests.

#include <QString>
#include <optional>

class ProxyPasswordPrompt {
public:
    virtual ~ProxyPasswordPrompt() = default;
    // The password for `userName` at the proxy `address`, or nothing when the
    // user cancels.
    virtual std::optional<QString> askProxyPassword(const QString& address,
                                                    const QString& userName) = 0;
};
