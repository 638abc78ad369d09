/*
 * Keeps named fields for each window and lets the parameter binder find one by window, then by
 * name.
 */
#include "settings/ParameterFieldBinder.h"

ParameterField& ParameterFieldSet::add(const std::string& name) {
    // A duplicate name returns the existing field, so each name occurs once per set; the deque
    // keeps earlier fields at their addresses as it grows.
    if (ParameterField* existing = find(name))
        return *existing;
    return m_fields.emplace_back(name);
}

ParameterField* ParameterFieldSet::find(const std::string& name) {
    for (ParameterField& field : m_fields)
        if (field.name() == name)
            return &field;
    return nullptr;
}

void ParameterFieldBinder::addWindow(TQlxParameterWindow window, ParameterFieldSet& fields) {
    // A second call for the same window replaces its set.
    m_windows[window] = &fields;
}

QlxFoundControl ParameterFieldBinder::FindControl(TQlxParameterWindow window,
                                                  const std::string& name) {
    const auto it = m_windows.find(window);
    // An unknown window gives an empty found-control.
    if (it == m_windows.end())
        return {};
    ParameterField* field = it->second->find(name);
    return {field != nullptr, field};
}
