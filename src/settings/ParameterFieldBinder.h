#pragma once

// Finds the parameter fields of the window models by window and name, so that
// the program parameters bind to model fields exactly as they would bind to
// the edits of the windows.

#include "settings/ParameterField.h"

#include <deque>
#include <map>
#include <string>
#include <utility>

// The fields of one window model, created by name and kept at a fixed address
// for the bindings.
class ParameterFieldSet {
public:
    ParameterField& add(const std::string& name);
    ParameterField* find(const std::string& name);
    const std::deque<ParameterField>& fields() const { return m_fields; }

private:
    std::deque<ParameterField> m_fields;
};

class ParameterFieldBinder final : public QlxParameterBinder {
public:
    void addWindow(TQlxParameterWindow window, ParameterFieldSet& fields);
    QlxFoundControl FindControl(TQlxParameterWindow window, const std::string& name) override;

private:
    std::map<TQlxParameterWindow, ParameterFieldSet*> m_windows;
};
