#pragma once

// What every part of Program Setup works on: the dialog's fields, the program
// settings and the project analysis that holds some of them, the program
// parameters behind the number edits, and the settings store. The model owns
// the fields; the rest belongs to the program.

#include <QString>

class QlxProgramParameters;
class SettingsStore;
class TQlxEnergyProjectAnalysis;
struct ProgramSettings;
struct ProgramSetupFields;

struct ProgramSetupState {
    ProgramSetupFields& fields;
    ProgramSettings& settings;
    TQlxEnergyProjectAnalysis& analysis;
    QlxProgramParameters& parameters;
    SettingsStore& store;

    // The text of the edit bound to parameter n (empty without one).
    QString parameterText(int n) const;
    void setParameterText(int n, const QString& text) const;
    // Parameter n's value in the store under `key`. A value outside the
    // parameter's range is one the fields never store (a negative carbon
    // factor or efficiency, say, typed into the file by hand): it is repaired
    // with the default as an unreadable value is.
    double readParameterValue(const QString& key, int n) const;
    // Write a value a project carries, unless a project owns it now.
    void writeProjectText(const QString& key, const QString& text) const;
    void writeProjectBool(const QString& key, bool value) const;
};
