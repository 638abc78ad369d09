#pragma once

#include "update/ProxyPasswordPrompt.h"

#include <QPointer>
#include <QWidget>

// The proxy password asked for in a password box over `parent`.
class QtProxyPasswordPrompt final : public ProxyPasswordPrompt {
public:
    explicit QtProxyPasswordPrompt(QWidget* parent) : m_parent(parent) {}

    std::optional<QString> askProxyPassword(const QString& address,
                                            const QString& userName) override;

private:
    QPointer<QWidget> m_parent;
};
