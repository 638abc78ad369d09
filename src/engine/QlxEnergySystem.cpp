/*
 * Implements the input record of one system. Each announcing setter routes through Change,
 * ChangeNonNegative or ChangeAt: the value is checked, stored only when it differs, and then
 * RaiseChange calls every registered listener with the record and the identifier of the changed
 * value. Clear and Clone both copy through CopyValues, which calls the public setters, so
 * listeners hear one event for each value that actually differs. Motor power is kept in both hp
 * and kW, and an optional power-unit source picks which of the two Motor_Power reads and writes.
 */
#include "engine/QlxEnergySystem.h"

#include "engine/QlxUnitConversion.h"

#include <algorithm>

TQlxEnergySystem::TQlxEnergySystem() {
    // Nothing here can fail, so the record is ready at once.
    m_bcsClassState = TQlxClassState::Initialized;
}

// No event is raised on destruction; the listener list is simply destroyed with the record.
TQlxEnergySystem::~TQlxEnergySystem() {
    m_bcsClassState = TQlxClassState::Uninitialized;
}

// Listeners are compared by both function and object, so a second registration of the same pair is
// ignored and the listener is still called only once per change; the call returns true in that
// case too.
bool TQlxEnergySystem::AddChangeEventHandler(TQlxEnergySystemChangeEvent handler) {
    if (handler.IsEmpty())
        return false;
    if (std::find(m_lstChangeEventHandlers.begin(), m_lstChangeEventHandlers.end(), handler) ==
        m_lstChangeEventHandlers.end())
        m_lstChangeEventHandlers.push_back(handler);
    return true;
}

// Only the first match is erased, which is enough because AddChangeEventHandler never stores a
// duplicate.
bool TQlxEnergySystem::RemoveChangeEventHandler(TQlxEnergySystemChangeEvent handler) {
    if (handler.IsEmpty())
        return false;
    const auto found =
        std::find(m_lstChangeEventHandlers.begin(), m_lstChangeEventHandlers.end(), handler);
    if (found != m_lstChangeEventHandlers.end())
        m_lstChangeEventHandlers.erase(found);
    return true;
}

void TQlxEnergySystem::RaiseChange(TQlxEnergySystemValue changed) {
    // By index: a listener may add or remove listeners while it is called.
    for (std::size_t i = 0; i < m_lstChangeEventHandlers.size(); ++i) {
        // The handler is copied rather than referenced, because a listener that adds a handler may
        // make the vector reallocate during the call. A handler added during the loop is also
        // called in this same pass, since the size is read again on each iteration.
        const TQlxEnergySystemChangeEvent handler = m_lstChangeEventHandlers[i];
        // The stored object pointer comes back as the first argument; a handler made by Bind casts
        // it back to its object.
        handler.code(handler.data, *this, changed);
    }
}

// Setting a value equal to the current one raises nothing. For example, calling SetDays_PerWeek(5)
// twice announces only the first call.
template <typename T>
void TQlxEnergySystem::Change(T& field, const T& value, TQlxEnergySystemValue changed) {
    if (field == value)
        return;
    field = value;
    RaiseChange(changed);
}

// A negative value is dropped silently: the field keeps its old value and no event is raised.
template <typename T>
void TQlxEnergySystem::ChangeNonNegative(T& field, const T& value, TQlxEnergySystemValue changed) {
    if (value < 0)
        return;
    Change(field, value, changed);
}

// An index outside the duty-cycle points 1..FlowPercentCount is dropped silently, as with the
// readers, which return 0, an empty text or false for such an index.
template <typename Array, typename T>
void TQlxEnergySystem::ChangeAt(Array& field, int i, const T& value,
                                TQlxEnergySystemValue changed) {
    if (!IsValidFlowPercentIndex(i))
        return;
    Change(field[i], value, changed);
}

bool TQlxEnergySystem::Clear() {
    // A default-constructed record, built once on the first call, serves as the source, so Clear
    // resets exactly to the constructor's defaults.
    static const TQlxEnergySystem empty;
    CopyValues(empty);
    return true;
}

bool TQlxEnergySystem::Clone(const TQlxEnergySystem* source) {
    // Without a source the record is left untouched.
    if (source == nullptr)
        return false;
    CopyValues(*source);
    return true;
}

// One order for Clear and Clone, so that listeners hear the same sequence.
void TQlxEnergySystem::CopyValues(const TQlxEnergySystem& source) {
    SetAlternate_Rate(source.Alternate_Rate());
    // The description, auto-search flags, catalog number, FLA, head, utility name and voltage
    // setters store silently, so copying them raises no events.
    SetApplication_Description(source.Application_Description());
    SetApplication_Type(source.Application_Type());
    SetAutoSearchChanged(source.AutoSearchChanged());
    SetAutoSearchDrive(source.AutoSearchDrive());
    SetBypass_Required(source.Bypass_Required());
    SetCatalog_Number(source.Catalog_Number());
    SetDays_PerWeek(source.Days_PerWeek());
    SetDemand_Charge(source.Demand_Charge());
    SetDemand_Rebate(source.Demand_Rebate());
    SetDrive_MotorEfficiency(source.Drive_MotorEfficiency());
    SetDrive_Sell_Price(source.Drive_Sell_Price());
    SetFla(source.Fla());
    SetFlow_Control(source.Flow_Control());
    SetFlow_IsAcrossTheLine(source.Flow_IsAcrossTheLine());
    SetHead(source.Head());
    SetHours_PerDay(source.Hours_PerDay());
    SetHours_PerYear(source.Hours_PerYear());
    SetHoursSelect(source.HoursSelect());
    SetInstallation_Cost(source.Installation_Cost());
    SetKw_Kva(source.Kw_Kva());
    SetMotor_EfficiencyLostPerRewind(source.Motor_EfficiencyLostPerRewind());
    SetMotor_NumberOfTimesRewound(source.Motor_NumberOfTimesRewound());
    SetMotor_Price(source.Motor_Price());
    SetMotor_Rpm(source.Motor_Rpm());
    SetMtr_Eff(source.Mtr_Eff());
    // Hp is set first, which also derives kW. The kW setter then raises nothing when the source's
    // kW equals the value just derived; otherwise it stores the source's kW and recomputes hp from
    // it.
    SetMtr_Hp(source.Mtr_Hp());
    SetMtr_Kw(source.Mtr_Kw());
    SetSystems(source.Systems());
    SetUtility_MotorPowerRebate(source.Utility_MotorPowerRebate());
    SetUtility_MotorPowerRebateInterval(source.Utility_MotorPowerRebateInterval());
    SetUtility_MotorPowerRebatePer(source.Utility_MotorPowerRebatePer());
    SetUtility_Name(source.Utility_Name());
    SetUtility_Rate(source.Utility_Rate());
    SetVoltage(source.Voltage());
    SetWeeks_PerYear(source.Weeks_PerYear());
    SetMotor_Type(source.Motor_Type());
    SetStatic_Head(source.Static_Head());
    // Each point uses four setters, and each differing value is announced on its own, so copying
    // ten points that all differ can raise up to 40 events.
    for (int i = 1; i <= FlowPercentCount; ++i) {
        SetFlow_Percent(i, source.Flow_Percent(i));
        SetFlow_PercentLabel(i, source.Flow_PercentLabel(i));
        SetFlow_Time(i, source.Flow_Time(i));
        SetPeak_Select(i, source.Peak_Select(i));
    }
}

bool TQlxEnergySystem::IsEqual(const TQlxEnergySystem* source, bool& success) const {
    // Short-circuiting keeps a null source from being dereferenced. The comparison covers the
    // stored values only; listeners, the power-unit source and the class state take no part in it.
    success = source != nullptr;
    return success && Values() == source->Values();
}

float TQlxEnergySystem::Motor_Power() const {
    // With no source, or a source that reports hp, the hp value is read. Because the two setters
    // keep hp and kW in step, switching the unit shows the same motor in the other unit.
    const bool kw = m_powerUnitSource != nullptr && m_powerUnitSource->Power_Kw_Selected();
    return kw ? Mtr_Kw() : Mtr_Hp();
}

void TQlxEnergySystem::SetMotor_Power(float value) {
    // The write goes through the unit's own setter, so the other unit is derived from it and only
    // that unit's change is announced.
    if (m_powerUnitSource != nullptr && m_powerUnitSource->Power_Kw_Selected())
        SetMtr_Kw(value);
    else
        SetMtr_Hp(value);
}

std::uint16_t TQlxEnergySystem::Flow_Percent(int i) const {
    return IsValidFlowPercentIndex(i) ? m_wrdFlow_Percent[i] : 0;
}

void TQlxEnergySystem::SetFlow_Percent(int i, std::uint16_t value) {
    ChangeAt(m_wrdFlow_Percent, i, value, TQlxEnergySystemValue::esvFlow_Percent);
}

std::string TQlxEnergySystem::Flow_PercentLabel(int i) const {
    return IsValidFlowPercentIndex(i) ? m_strFlow_PercentLabel[i] : std::string();
}

void TQlxEnergySystem::SetFlow_PercentLabel(int i, const std::string& value) {
    ChangeAt(m_strFlow_PercentLabel, i, value, TQlxEnergySystemValue::esvFlow_PercentLabel);
}

std::uint16_t TQlxEnergySystem::Flow_Time(int i) const {
    return IsValidFlowPercentIndex(i) ? m_wrdFlow_Time[i] : 0;
}

void TQlxEnergySystem::SetFlow_Time(int i, std::uint16_t value) {
    ChangeAt(m_wrdFlow_Time, i, value, TQlxEnergySystemValue::esvFlow_Time);
}

bool TQlxEnergySystem::Peak_Select(int i) const {
    // The && keeps an out-of-range index from reaching the array.
    return IsValidFlowPercentIndex(i) && m_blnFlow_IsPeak[i];
}

void TQlxEnergySystem::SetPeak_Select(int i, bool value) {
    ChangeAt(m_blnFlow_IsPeak, i, value, TQlxEnergySystemValue::esvFlow_IsPeak);
}

// Copies all points with no index check, converting each stored word to the element type of the
// target array.
void TQlxEnergySystem::Flow_Percent_AsArray(TFlowPercentArray_Single& values) const {
    for (int i = 1; i <= FlowPercentCount; ++i)
        values[i] = m_wrdFlow_Percent[i];
}

void TQlxEnergySystem::Flow_Time_AsArray(TFlowPercentArray_Single& values) const {
    for (int i = 1; i <= FlowPercentCount; ++i)
        values[i] = m_wrdFlow_Time[i];
}

// Setters built on ChangeNonNegative refuse only negative input; those built on Change accept any
// value.
void TQlxEnergySystem::SetAlternate_Rate(float value) {
    ChangeNonNegative(m_sngUtility_AlternateRate, value,
                      TQlxEnergySystemValue::esvUtility_AlternateRate);
}

// Any code is accepted here; the project analysis checks application type and flow control only
// when it initialises the system.
void TQlxEnergySystem::SetApplication_Type(std::int32_t value) {
    Change(m_intApplication_Type, value, TQlxEnergySystemValue::esvApplication_Type);
}

void TQlxEnergySystem::SetBypass_Required(std::uint16_t value) {
    Change(m_wrdBypassRequired, value, TQlxEnergySystemValue::esvBypassRequired);
}

void TQlxEnergySystem::SetDays_PerWeek(std::uint16_t value) {
    Change(m_wrdOperation_DaysPerWeek, value, TQlxEnergySystemValue::esvOperation_DaysPerWeek);
}

void TQlxEnergySystem::SetDemand_Charge(float value) {
    ChangeNonNegative(m_sngUtility_DemandCharge, value,
                      TQlxEnergySystemValue::esvUtility_DemandCharge);
}

void TQlxEnergySystem::SetDemand_Rebate(float value) {
    ChangeNonNegative(m_sngUtility_DemandChargeRebate, value,
                      TQlxEnergySystemValue::esvUtility_DemandChargeRebate);
}

void TQlxEnergySystem::SetDrive_MotorEfficiency(float value) {
    ChangeNonNegative(m_sngDrive_MotorEfficiency, value,
                      TQlxEnergySystemValue::esvDrive_MotorEfficiency);
}

void TQlxEnergySystem::SetDrive_Sell_Price(float value) {
    ChangeNonNegative(m_sngDrive_Price, value, TQlxEnergySystemValue::esvDrive_Price);
}

void TQlxEnergySystem::SetFlow_Control(std::int32_t value) {
    Change(m_intFlow_Type, value, TQlxEnergySystemValue::esvFlow_Type);
}

void TQlxEnergySystem::SetFlow_IsAcrossTheLine(bool value) {
    Change(m_blnFlow_IsAcrossTheLine, value, TQlxEnergySystemValue::esvFlow_IsAcrossTheLine);
}

void TQlxEnergySystem::SetHours_PerDay(std::uint16_t value) {
    Change(m_wrdOperation_HoursPerDay, value, TQlxEnergySystemValue::esvOperation_HoursPerDay);
}

void TQlxEnergySystem::SetHours_PerYear(std::uint16_t value) {
    Change(m_wrdOperation_HoursPerYear, value, TQlxEnergySystemValue::esvOperation_HoursPerYear);
}

void TQlxEnergySystem::SetHoursSelect(std::uint16_t value) {
    Change(m_wrdOperation_HoursSelection, value,
           TQlxEnergySystemValue::esvOperation_HoursSelection);
}

void TQlxEnergySystem::SetInstallation_Cost(float value) {
    ChangeNonNegative(m_sngDrive_InstallationCost, value,
                      TQlxEnergySystemValue::esvDrive_InstallationCost);
}

void TQlxEnergySystem::SetKw_Kva(std::int32_t value) {
    Change(m_intKwKva, value, TQlxEnergySystemValue::esvKwKva);
}

void TQlxEnergySystem::SetMotor_EfficiencyLostPerRewind(float value) {
    ChangeNonNegative(m_sngMotor_EfficiencyLostPerRewind, value,
                      TQlxEnergySystemValue::esvMotor_EfficiencyLostPerRewind);
}

void TQlxEnergySystem::SetMotor_NumberOfTimesRewound(float value) {
    ChangeNonNegative(m_sngMotor_NumberOfTimesRewound, value,
                      TQlxEnergySystemValue::esvMotor_NumberOfTimesRewound);
}

void TQlxEnergySystem::SetMotor_Price(float value) {
    ChangeNonNegative(m_sngMotor_Price, value, TQlxEnergySystemValue::esvMotor_Price);
}

// The signed rpm is the only integer value that refuses negatives; the word-sized values cannot be
// negative.
void TQlxEnergySystem::SetMotor_Rpm(std::int32_t value) {
    ChangeNonNegative(m_intMotor_Rpm, value, TQlxEnergySystemValue::esvMotor_Rpm);
}

void TQlxEnergySystem::SetMotor_Type(std::uint16_t value) {
    Change(m_wrdMotor_Type, value, TQlxEnergySystemValue::esvMotor_Type);
}

void TQlxEnergySystem::SetMtr_Eff(float value) {
    ChangeNonNegative(m_sngMotor_Efficiency, value, TQlxEnergySystemValue::esvMotor_Efficiency);
}

void TQlxEnergySystem::SetMtr_Hp(float value) {
    // Equality is checked against hp alone. kW is rewritten from HpToKw and narrowed to float, and
    // only esvMotor_PowerHp is raised, so a listener that tracks kW must also react to the hp
    // event.
    if (value < 0 || value == m_sngMotor_PowerHp)
        return;
    m_sngMotor_PowerHp = value;
    m_sngMotor_PowerKw = static_cast<float>(QlxUnitConversion::HpToKw(value));
    RaiseChange(TQlxEnergySystemValue::esvMotor_PowerHp);
}

void TQlxEnergySystem::SetMtr_Kw(float value) {
    // This mirrors SetMtr_Hp: hp is derived from KwToHp, and only esvMotor_PowerKw is raised.
    if (value < 0 || value == m_sngMotor_PowerKw)
        return;
    m_sngMotor_PowerKw = value;
    m_sngMotor_PowerHp = static_cast<float>(QlxUnitConversion::KwToHp(value));
    RaiseChange(TQlxEnergySystemValue::esvMotor_PowerKw);
}

// Holds the count of identical units the record stands for; any value, including 0, is accepted
// and announced.
void TQlxEnergySystem::SetSystems(std::uint16_t value) {
    Change(m_wrdNumberOfSystems, value, TQlxEnergySystemValue::esvNumberOfSystems);
}

void TQlxEnergySystem::SetUtility_MotorPowerRebate(float value) {
    ChangeNonNegative(m_sngUtility_MotorPowerRebate, value,
                      TQlxEnergySystemValue::esvUtility_MotorPowerRebate);
}

void TQlxEnergySystem::SetUtility_MotorPowerRebateInterval(std::uint16_t value) {
    Change(m_wrdUtility_MotorPowerRebateInterval, value,
           TQlxEnergySystemValue::esvUtility_MotorPowerRebateInterval);
}

void TQlxEnergySystem::SetUtility_MotorPowerRebatePer(std::int32_t value) {
    Change(m_intUtility_MotorPowerRebatePer, value,
           TQlxEnergySystemValue::esvUtility_MotorPowerRebatePer);
}

void TQlxEnergySystem::SetUtility_Rate(float value) {
    ChangeNonNegative(m_sngUtility_Rate, value, TQlxEnergySystemValue::esvUtility_Rate);
}

void TQlxEnergySystem::SetStatic_Head(float value) {
    ChangeNonNegative(m_sngFlow_StaticHead, value, TQlxEnergySystemValue::esvFlow_StaticHead);
}

void TQlxEnergySystem::SetWeeks_PerYear(std::uint16_t value) {
    Change(m_wrdOperation_WeeksPerYear, value, TQlxEnergySystemValue::esvOperation_WeeksPerYear);
}
