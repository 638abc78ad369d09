/*
 * Holds a parameter edit's text and read-only flag, and signals only real changes.
 */
#include "settings/ParameterField.h"

ParameterField::ParameterField(std::string name) : m_name(std::move(name)) {
    setObjectName(QString::fromStdString(m_name));
}

void ParameterField::SetText(const std::string& text) {
    // Setting the same text emits nothing.
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged(QString::fromStdString(text));
}

void ParameterField::Lock() {
    if (m_readOnly)
        return;
    m_readOnly = true;
    emit readOnlyChanged(true);
}
