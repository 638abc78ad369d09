#pragma once

// A named number edit as a model object: the program parameters are bound to
// it, and a window only mirrors it into a QLineEdit with the same objectName.
// Every change of its text or of its read-only state is announced.

#include "engine/QlxParameterBinding.h"

#include <QObject>
#include <QString>
#include <string>

class ParameterField final : public QObject, public QlxParameterControl {
    Q_OBJECT
public:
    // `name` is also the objectName.
    explicit ParameterField(std::string name);

    const std::string& name() const { return m_name; }
    QString text() const { return QString::fromStdString(m_text); }
    std::string Text() const override { return m_text; }
    void SetText(const std::string& text) override;
    bool IsReadOnly() const override { return m_readOnly; }
    void Lock() override;

signals:
    void textChanged(const QString& text);
    void readOnlyChanged(bool readOnly);

private:
    std::string m_name;
    std::string m_text;
    bool m_readOnly = false;
};
