/*
 * Asks for the proxy password in a modal masked input box; Cancel yields nothing, and OK yields
 * the typed text even if empty. A deleted parent leaves the box without one.
 */
#include "update_window/QtProxyPasswordPrompt.h"

#include <QInputDialog>
#include <QLineEdit>

std::optional<QString> QtProxyPasswordPrompt::askProxyPassword(const QString& address,
                                                               const QString& userName) {
    bool ok = false;
    const QString password = QInputDialog::getText(
        m_parent, QStringLiteral("Proxy Server"),
        QStringLiteral("No keychain keeps the proxy password.\nPassword of %1 at %2:")
            .arg(userName, address),
        QLineEdit::Password, {}, &ok);
    if (!ok)
        return std::nullopt;
    return password;
}
