#pragma once

// Step 2 of the estimation window, "Utility Information": the values entered
// once per project that every system takes (utility name, rates, incentive,
// demand charge and its basis). The rates are the edits of their parameters;
// the name, the demand basis (KvaKw) and the incentive interval (Incentive01,
// Incentive02) are kept here. What the user changes is a command on the
// project's undo stack (typing into one edit is one command); what the
// program shows (an opened project, a system loaded into the window) is not.

#include "engine/QlxProgramParameterTable.h"
#include "project/ProjectFileWriter.h"

#include <QObject>
#include <QString>
#include <array>

class ProjectDocument;
class QlxProgramParameters;

// The parameters of Step 2: alternate rate, demand charge, demand charge
// rebate, utility rebate (the project's incentive) and rate.
inline constexpr std::array<int, 5> UtilityParameters = {
    PrmAlternateRate, PrmDemandCharge, PrmDemandRebate, PrmUtilityRebate, PrmUtilityRate};

class UtilityInformationModel final : public QObject {
    Q_OBJECT
public:
    UtilityInformationModel(QlxProgramParameters& parameters, ProjectDocument& document);

    static bool isUtilityParameter(int n);

    QString utilityName() const { return m_state.utilityName; }        // UtilityName
    int kvaKwPosition() const { return m_state.kvaKwPosition; }        // 0 "kW", 1 "kVA"
    bool incentiveOneTime() const { return m_state.incentiveOneTime; } // else "Yearly"
    QString rateText(int n) const;                                     // a UtilityParameters edit

    // --- What the user does: each a command -----------------------------------------
    void setUtilityName(const QString& name);
    void setKvaKwPosition(int position);
    void setIncentiveOneTime(bool oneTime);
    // Typing into the edit of a Step 2 parameter.
    void setRateText(int n, const QString& text);
    // "Restore": one-time incentive, kW, no utility name, the rates' defaults.
    void restoreDefaults();

    // --- What the program shows: no command -------------------------------------------
    void show(const QString& utilityName, int kvaKwPosition, bool incentiveOneTime);

    // What every block of a saved project carries from this step.
    EditorUtilityValues values() const;

signals:
    // The name, the demand basis or the incentive interval changed; the rate
    // edits announce their own texts.
    void changed();

private:
    struct State {
        QString utilityName;
        int kvaKwPosition = 0;
        bool incentiveOneTime = true;
        std::array<QString, UtilityParameters.size()> rateTexts;
        bool operator==(const State&) const = default;
    };
    State state() const;
    void apply(const State& state);
    // Pushes the change from the current state to `after` as a command.
    void edit(const QString& text, int id, const State& after);

    QlxProgramParameters& m_parameters;
    ProjectDocument& m_document;
    // The name, basis and interval; the rate texts live in the edits, so
    // m_state.rateTexts stays empty.
    State m_state;
};
