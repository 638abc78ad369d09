/*
 * Keeps the utility step's values in two places: the name, demand basis and incentive interval in
 * m_state, and the rate texts in the parameter edits reached through QlxProgramParameters. state()
 * joins both into one State. Each setter copies that state, changes one value and passes it to
 * edit(), which pushes a StateCommand onto the project document holding the before and after
 * states and a callback to apply(). apply() writes the rate texts back into the edits and hands
 * the rest to show(). show() emits changed() only when something differs and pushes nothing, so
 * values the program loads stay off the undo stack.
 */
#include "editor_model/UtilityInformationModel.h"

#include "engine/QlxProgramParameters.h"
#include "project/ProjectDocument.h"

#include <algorithm>

namespace {

// The command ids: one for each value, so that typing into one edit merges.
enum EditId : int { NameId, KvaKwId, IntervalId, FirstRateId };

// The names of the rate edits in the Edit menu, in UtilityParameters order.
constexpr const char* RateNames[] = {"Alternate Rate", "Demand Charge", "Demand Charge Rebate",
                                     "Utility Rebate", "Utility Rate"};
// Keeps RateNames and UtilityParameters the same length, so RateNames[index] in setRateText cannot
// run past its array when a parameter is added.
static_assert(std::size(RateNames) == UtilityParameters.size());

// Linear search: returns the position of n in UtilityParameters, for example 1 for
// PrmDemandCharge, or UtilityParameters.size() (5) when n is not listed, which callers read as
// "not found".
std::size_t RateIndex(int n) {
    return static_cast<std::size_t>(
        std::find(UtilityParameters.begin(), UtilityParameters.end(), n) -
        UtilityParameters.begin());
}

} // namespace

UtilityInformationModel::UtilityInformationModel(QlxProgramParameters& parameters,
                                                 ProjectDocument& document)
    : m_parameters(parameters), m_document(document) {}

bool UtilityInformationModel::isUtilityParameter(int n) {
    // Any index below 5 means n is one of the five Step 2 parameters.
    return RateIndex(n) < UtilityParameters.size();
}

QString UtilityInformationModel::rateText(int n) const {
    // The text comes from the parameter's edit, not from m_state, whose rateTexts stay empty.
    return QString::fromStdString(m_parameters.PrmControlText(n, {}));
}

UtilityInformationModel::State UtilityInformationModel::state() const {
    // Starts from m_state for the name, basis and interval, then fills the rate texts from the
    // edits, giving the full state that commands compare and store.
    State state = m_state;
    for (std::size_t i = 0; i < UtilityParameters.size(); ++i)
        state.rateTexts[i] = rateText(UtilityParameters[i]);
    return state;
}

void UtilityInformationModel::apply(const State& state) {
    // A parameter without an edit is skipped, so its stored text is not written anywhere.
    for (std::size_t i = 0; i < UtilityParameters.size(); ++i)
        if (QlxParameterControl* edit = m_parameters.Control(UtilityParameters[i]))
            edit->SetText(state.rateTexts[i].toStdString());
    // Called last; show() keeps only the three values and leaves m_state.rateTexts empty.
    show(state.utilityName, state.kvaKwPosition, state.incentiveOneTime);
}

void UtilityInformationModel::show(const QString& utilityName, int kvaKwPosition,
                                   bool incentiveOneTime) {
    // rateTexts is left empty so that the comparison below looks only at the name, basis and
    // interval.
    const State shown{utilityName, kvaKwPosition, incentiveOneTime, {}};
    // An undo step that only touched rates, or a repeat of the shown values, emits no changed().
    if (shown == m_state)
        return;
    m_state = shown;
    emit changed();
}

void UtilityInformationModel::edit(const QString& text, int id, const State& after) {
    // Setting a value to what it already holds pushes no command.
    if (after == state())
        return;
    // The before state is read now, before any change; the lambda captures this, so applying the
    // command relies on the model still existing.
    m_document.push(std::make_unique<StateCommand<State>>(
        text, id, state(), after, [this](const State& state) { apply(state); }));
}

void UtilityInformationModel::setUtilityName(const QString& name) {
    State after = state();
    after.utilityName = name;
    edit(QStringLiteral("Edit Utility Name"), NameId, after);
}

void UtilityInformationModel::setKvaKwPosition(int position) {
    State after = state();
    after.kvaKwPosition = position;
    edit(QStringLiteral("Change Demand Basis"), KvaKwId, after);
}

void UtilityInformationModel::setIncentiveOneTime(bool oneTime) {
    State after = state();
    after.incentiveOneTime = oneTime;
    edit(QStringLiteral("Change Incentive Interval"), IntervalId, after);
}

void UtilityInformationModel::setRateText(int n, const QString& text) {
    // A parameter outside UtilityParameters is ignored.
    const std::size_t index = RateIndex(n);
    if (index >= UtilityParameters.size())
        return;
    State after = state();
    after.rateTexts[index] = text;
    // For index 1 the command reads "Edit Demand Charge" with id FirstRateId + 1, that is 4, so
    // each rate has its own id from 3 to 7.
    edit(QStringLiteral("Edit ") + QString::fromLatin1(RateNames[index]),
         FirstRateId + static_cast<int>(index), after);
}

void UtilityInformationModel::restoreDefaults() {
    // A default State: empty name, basis 0 (kW) and a one-time incentive; only the rates are
    // filled from their defaults.
    State after;
    for (std::size_t i = 0; i < UtilityParameters.size(); ++i)
        after.rateTexts[i] =
            QString::fromStdString(m_parameters.PrmDefaultText(UtilityParameters[i]));
    // -1 is none of the EditId values 0 to 7.
    edit(QStringLiteral("Restore Utility Defaults"), -1, after);
}

// Rate texts come from the edits; the name, basis and interval come from m_state.
EditorUtilityValues UtilityInformationModel::values() const {
    EditorUtilityValues values;
    values.alternateRateText = rateText(PrmAlternateRate);
    values.demandChargeText = rateText(PrmDemandCharge);
    values.demandRebateText = rateText(PrmDemandRebate);
    values.incentiveRebateText = rateText(PrmUtilityRebate);
    values.utilityRateText = rateText(PrmUtilityRate);
    values.kwKvaPosition = m_state.kvaKwPosition;
    // The saved flag means yearly, so it is the inverse: a one-time incentive (true) saves false.
    values.incentiveYearly = !m_state.incentiveOneTime;
    values.utilityName = m_state.utilityName;
    return values;
}
