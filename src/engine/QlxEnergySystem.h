#pragma once

// All inputs of one system (a fan, pump or cooling tower, or a group of
// identical ones): operating schedule, duty cycle, present flow control,
// motor, drive and the utility prices that apply to it. The record computes
// nothing; it validates each value when it is set, tells its listeners which
// value changed, and can be cleared, copied and compared.

#include "engine/QlxEnergySystemValue.h"
#include "engine/QlxEnergyTypes.h"
#include "engine/QlxPowerUnitSource.h"
#include "engine/QlxShared.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

class TQlxEnergySystem;

// A change listener: a function plus the object it belongs to. Two handlers
// are the same listener when both the function and the object are the same;
// a handler without a function is empty.
struct TQlxEnergySystemChangeEvent {
    using Code = void (*)(void* data, TQlxEnergySystem& sender, TQlxEnergySystemValue valueChanged);

    Code code = nullptr;
    void* data = nullptr;

    bool IsEmpty() const { return code == nullptr; }
    friend bool operator==(const TQlxEnergySystemChangeEvent&,
                           const TQlxEnergySystemChangeEvent&) = default;

    // The handler that calls `(object.*Method)(sender, valueChanged)`.
    template <auto Method, typename Object>
    static TQlxEnergySystemChangeEvent Bind(Object& object) {
        return {[](void* data, TQlxEnergySystem& sender, TQlxEnergySystemValue valueChanged) {
                    (static_cast<Object*>(data)->*Method)(sender, valueChanged);
                },
                &object};
    }
};

class TQlxEnergySystem {
public:
    TQlxEnergySystem();
    virtual ~TQlxEnergySystem();
    // Listeners hold the record's address: a record is never copied or moved
    // (use Clone to copy the values).
    TQlxEnergySystem(const TQlxEnergySystem&) = delete;
    TQlxEnergySystem& operator=(const TQlxEnergySystem&) = delete;

    TQlxClassState ClassState() const { return m_bcsClassState; }

    // --- Change listeners --------------------------------------------------
    // False only for an empty handler; a handler already registered stays
    // registered once.
    bool AddChangeEventHandler(TQlxEnergySystemChangeEvent handler);
    // False only for an empty handler; removing an unknown handler succeeds.
    bool RemoveChangeEventHandler(TQlxEnergySystemChangeEvent handler);

    // --- Whole-record operations --------------------------------------------
    // Every value to zero, False or empty, through the setters (so listeners
    // hear each value that was not zero already).
    bool Clear();
    // Copies every value of `source` through the setters, in the order of
    // Clear; false when there is no source.
    bool Clone(const TQlxEnergySystem* source);
    // True when every value equals the source's (exact numbers, case-sensitive
    // texts). `success` is false when there is no source.
    bool IsEqual(const TQlxEnergySystem* source, bool& success) const;

    // --- Motor power in the project's unit ------------------------------------
    // Without a source the power is in hp.
    void SetPowerUnitSource(const QlxPowerUnitSource* source) { m_powerUnitSource = source; }
    float Motor_Power() const;
    void SetMotor_Power(float value);

    // --- Duty cycle (points 1..10; other indexes read 0 and are not written) ---
    std::uint16_t Flow_Percent(int i) const;
    void SetFlow_Percent(int i, std::uint16_t value);
    std::string Flow_PercentLabel(int i) const;
    void SetFlow_PercentLabel(int i, const std::string& value);
    std::uint16_t Flow_Time(int i) const;
    void SetFlow_Time(int i, std::uint16_t value);
    bool Peak_Select(int i) const;
    void SetPeak_Select(int i, bool value);
    void Flow_Percent_AsArray(TFlowPercentArray_Single& values) const;
    void Flow_Time_AsArray(TFlowPercentArray_Single& values) const;

    // --- Values that announce their changes ------------------------------------
    float Alternate_Rate() const { return m_sngUtility_AlternateRate; }
    void SetAlternate_Rate(float value);
    std::int32_t Application_Type() const { return m_intApplication_Type; }
    void SetApplication_Type(std::int32_t value);
    std::uint16_t Bypass_Required() const { return m_wrdBypassRequired; }
    void SetBypass_Required(std::uint16_t value);
    std::uint16_t Days_PerWeek() const { return m_wrdOperation_DaysPerWeek; }
    void SetDays_PerWeek(std::uint16_t value);
    float Demand_Charge() const { return m_sngUtility_DemandCharge; }
    void SetDemand_Charge(float value);
    float Demand_Rebate() const { return m_sngUtility_DemandChargeRebate; }
    void SetDemand_Rebate(float value);
    float Drive_MotorEfficiency() const { return m_sngDrive_MotorEfficiency; }
    void SetDrive_MotorEfficiency(float value);
    float Drive_Sell_Price() const { return m_sngDrive_Price; }
    void SetDrive_Sell_Price(float value);
    std::int32_t Flow_Control() const { return m_intFlow_Type; }
    void SetFlow_Control(std::int32_t value);
    bool Flow_IsAcrossTheLine() const { return m_blnFlow_IsAcrossTheLine; }
    void SetFlow_IsAcrossTheLine(bool value);
    std::uint16_t Hours_PerDay() const { return m_wrdOperation_HoursPerDay; }
    void SetHours_PerDay(std::uint16_t value);
    std::uint16_t Hours_PerYear() const { return m_wrdOperation_HoursPerYear; }
    void SetHours_PerYear(std::uint16_t value);
    std::uint16_t HoursSelect() const { return m_wrdOperation_HoursSelection; }
    void SetHoursSelect(std::uint16_t value);
    float Installation_Cost() const { return m_sngDrive_InstallationCost; }
    void SetInstallation_Cost(float value);
    std::int32_t Kw_Kva() const { return m_intKwKva; }
    void SetKw_Kva(std::int32_t value);
    float Motor_EfficiencyLostPerRewind() const { return m_sngMotor_EfficiencyLostPerRewind; }
    void SetMotor_EfficiencyLostPerRewind(float value);
    float Motor_NumberOfTimesRewound() const { return m_sngMotor_NumberOfTimesRewound; }
    void SetMotor_NumberOfTimesRewound(float value);
    float Motor_Price() const { return m_sngMotor_Price; }
    void SetMotor_Price(float value);
    std::int32_t Motor_Rpm() const { return m_intMotor_Rpm; }
    void SetMotor_Rpm(std::int32_t value);
    std::uint16_t Motor_Type() const { return m_wrdMotor_Type; }
    void SetMotor_Type(std::uint16_t value);
    float Mtr_Eff() const { return m_sngMotor_Efficiency; }
    void SetMtr_Eff(float value);
    // Mtr_Hp and Mtr_Kw keep each other consistent; only the one set is announced.
    float Mtr_Hp() const { return m_sngMotor_PowerHp; }
    void SetMtr_Hp(float value);
    float Mtr_Kw() const { return m_sngMotor_PowerKw; }
    void SetMtr_Kw(float value);
    std::uint16_t Systems() const { return m_wrdNumberOfSystems; }
    void SetSystems(std::uint16_t value);
    float Utility_MotorPowerRebate() const { return m_sngUtility_MotorPowerRebate; }
    void SetUtility_MotorPowerRebate(float value);
    std::uint16_t Utility_MotorPowerRebateInterval() const {
        return m_wrdUtility_MotorPowerRebateInterval;
    }
    void SetUtility_MotorPowerRebateInterval(std::uint16_t value);
    std::int32_t Utility_MotorPowerRebatePer() const { return m_intUtility_MotorPowerRebatePer; }
    void SetUtility_MotorPowerRebatePer(std::int32_t value);
    float Utility_Rate() const { return m_sngUtility_Rate; }
    void SetUtility_Rate(float value);
    std::uint16_t Weeks_PerYear() const { return m_wrdOperation_WeeksPerYear; }
    void SetWeeks_PerYear(std::uint16_t value);
    // The static head share: the part of the design head (of a fan, the
    // design pressure) that stays at every flow, in percent (0 to 95; 0, a
    // system of friction alone, is today's cube law).
    float Static_Head() const { return m_sngFlow_StaticHead; }
    void SetStatic_Head(float value);

    // --- Values stored and reported only: no change is announced ---------------
    const std::string& Application_Description() const { return m_strApplication_Description; }
    void SetApplication_Description(const std::string& value) {
        m_strApplication_Description = value;
    }
    bool AutoSearchChanged() const { return m_blnAutoSearch_Changed; }
    void SetAutoSearchChanged(bool value) { m_blnAutoSearch_Changed = value; }
    bool AutoSearchDrive() const { return m_blnAutoSearch_Drive; }
    void SetAutoSearchDrive(bool value) { m_blnAutoSearch_Drive = value; }
    const std::string& Catalog_Number() const { return m_strCatalogNumber; }
    void SetCatalog_Number(const std::string& value) { m_strCatalogNumber = value; }
    float Fla() const { return m_sngMotor_Fla; }
    void SetFla(float value) { m_sngMotor_Fla = value; }
    float Head() const { return m_sngFlow_MinimumHead; }
    void SetHead(float value) { m_sngFlow_MinimumHead = value; }
    const std::string& Utility_Name() const { return m_strUtility_Name; }
    void SetUtility_Name(const std::string& value) { m_strUtility_Name = value; }
    std::int32_t Voltage() const { return m_intMotor_Voltage; }
    void SetVoltage(std::int32_t value) { m_intMotor_Voltage = value; }

private:
    void CopyValues(const TQlxEnergySystem& source);
    template <typename T> void Change(T& field, const T& value, TQlxEnergySystemValue changed);
    template <typename T>
    void ChangeNonNegative(T& field, const T& value, TQlxEnergySystemValue changed);
    template <typename Array, typename T>
    void ChangeAt(Array& field, int i, const T& value, TQlxEnergySystemValue changed);
    void RaiseChange(TQlxEnergySystemValue changed);

    // Every value in declared order, for IsEqual.
    auto Values() const {
        return std::tie(m_blnFlow_IsAcrossTheLine, m_blnFlow_IsPeak, m_blnAutoSearch_Changed,
                        m_blnAutoSearch_Drive, m_intApplication_Type, m_intFlow_Type, m_intKwKva,
                        m_intMotor_Rpm, m_intMotor_Voltage, m_intUtility_MotorPowerRebatePer,
                        m_sngDrive_InstallationCost, m_sngDrive_MotorEfficiency, m_sngDrive_Price,
                        m_sngFlow_MinimumHead, m_sngFlow_StaticHead, m_sngMotor_Efficiency,
                        m_sngMotor_EfficiencyLostPerRewind, m_sngMotor_Fla,
                        m_sngMotor_NumberOfTimesRewound, m_sngMotor_PowerHp, m_sngMotor_PowerKw,
                        m_sngMotor_Price, m_sngUtility_AlternateRate, m_sngUtility_DemandCharge,
                        m_sngUtility_DemandChargeRebate, m_sngUtility_MotorPowerRebate,
                        m_sngUtility_Rate, m_strApplication_Description, m_strCatalogNumber,
                        m_strFlow_PercentLabel, m_strUtility_Name, m_wrdBypassRequired,
                        m_wrdMotor_Type, m_wrdFlow_Percent, m_wrdFlow_Time, m_wrdNumberOfSystems,
                        m_wrdUtility_MotorPowerRebateInterval, m_wrdOperation_DaysPerWeek,
                        m_wrdOperation_HoursPerDay, m_wrdOperation_HoursPerYear,
                        m_wrdOperation_HoursSelection, m_wrdOperation_WeeksPerYear);
    }

    TQlxClassState m_bcsClassState = TQlxClassState::Uninitialized;
    bool m_blnFlow_IsAcrossTheLine = false;
    TFlowPercentArray_Boolean m_blnFlow_IsPeak{};
    bool m_blnAutoSearch_Changed = false;
    bool m_blnAutoSearch_Drive = false;
    std::int32_t m_intApplication_Type = 0;
    std::int32_t m_intFlow_Type = 0;
    std::int32_t m_intKwKva = 0;
    std::int32_t m_intMotor_Rpm = 0;
    std::int32_t m_intMotor_Voltage = 0;
    std::int32_t m_intUtility_MotorPowerRebatePer = 0;
    std::vector<TQlxEnergySystemChangeEvent> m_lstChangeEventHandlers;
    float m_sngDrive_InstallationCost = 0;
    float m_sngDrive_MotorEfficiency = 0;
    float m_sngDrive_Price = 0;
    float m_sngFlow_MinimumHead = 0;
    float m_sngFlow_StaticHead = 0;
    float m_sngMotor_Efficiency = 0;
    float m_sngMotor_EfficiencyLostPerRewind = 0;
    float m_sngMotor_Fla = 0;
    float m_sngMotor_NumberOfTimesRewound = 0;
    float m_sngMotor_PowerHp = 0;
    float m_sngMotor_PowerKw = 0;
    float m_sngMotor_Price = 0;
    float m_sngUtility_AlternateRate = 0;
    float m_sngUtility_DemandCharge = 0;
    float m_sngUtility_DemandChargeRebate = 0;
    float m_sngUtility_MotorPowerRebate = 0;
    float m_sngUtility_Rate = 0;
    std::string m_strApplication_Description;
    std::string m_strCatalogNumber;
    TFlowPercentArray_String m_strFlow_PercentLabel{};
    std::string m_strUtility_Name;
    std::uint16_t m_wrdBypassRequired = 0;
    std::uint16_t m_wrdMotor_Type = 0;
    TFlowPercentArray_Word m_wrdFlow_Percent{};
    TFlowPercentArray_Word m_wrdFlow_Time{};
    std::uint16_t m_wrdNumberOfSystems = 0;
    std::uint16_t m_wrdUtility_MotorPowerRebateInterval = 0;
    std::uint16_t m_wrdOperation_DaysPerWeek = 0;
    std::uint16_t m_wrdOperation_HoursPerDay = 0;
    std::uint16_t m_wrdOperation_HoursPerYear = 0;
    std::uint16_t m_wrdOperation_HoursSelection = 0;
    std::uint16_t m_wrdOperation_WeeksPerYear = 0;

    const QlxPowerUnitSource* m_powerUnitSource = nullptr;
};
