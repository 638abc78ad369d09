#pragma once

// A named number edit as a model object: the program parameters are bound to
// it, and a window only mirrors it into a QLineEdit with the same objectName.

#include "QlxParameterBinding.h"

#include <string>

class ParameterField final : public QlxParameterControl {
public:
    explicit ParameterField(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    std::string Text() const override { return m_text; }
    void SetText(const std::string& text) override { m_text = text; }
    bool IsReadOnly() const override { return m_readOnly; }
    void Lock() override { m_readOnly = true; }

private:
    std::string m_name;
    std::string m_text;
    bool m_readOnly = false;
};
