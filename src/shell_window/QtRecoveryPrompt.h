#pragma once

#include "shell_model/RecoveryPrompt.h"

class QWidget;

// Asks with the buttons "Recover" and "Discard"; closing the question keeps
// the copy for the next start.
class QtRecoveryPrompt final : public RecoveryPrompt {
public:
    explicit QtRecoveryPrompt(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    Answer askRecovery(const RecoveryCopy& copy) override;

private:
    QWidget* m_parent;
};
