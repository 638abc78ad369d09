#pragma once

// Index ranges and array types shared by the system record, the system
// analysis and the project analysis.

#include "engine/QlxOneBasedArray.h"

#include <cstdint>
#include <string>

// Duty-cycle point (on efficiency curves 1 = 100 % flow down to 10 = 10 %).
inline constexpr int FlowPercentCount = 10;
// 1 the drive, 2 the motor at full speed all the time, 3 the present method,
// 4 to 7 unused by the program but computed.
inline constexpr int FlowControlCount = 7;
// 1 time zero, 2 to 6 years 1 to 5, 7 the five-year total.
inline constexpr int PaybackYearCount = 7;
// 1 fan, 2 pump, 3 cooling tower (the application type + 1).
inline constexpr int ApplicationCount = 3;

inline constexpr int FlowControlDrive = 1;
inline constexpr int FlowControlFullSpeed = 2;
inline constexpr int FlowControlPresentMethod = 3;
inline constexpr int FlowControlAcrossTheLine = 7; // column of "None (Across-the-Line)"

// The system record's application type (ApplicationIndex - 1).
inline constexpr int ApplicationTypeFan = 0;
inline constexpr int ApplicationTypePump = 1;
inline constexpr int ApplicationTypeCoolingTower = 2;

// The system record's hours selection: hours per day, days per week and weeks
// per year, or total yearly hours.
inline constexpr int HoursSelectDaysAndWeeks = 0;
inline constexpr int HoursSelectYearly = 1;

// The interval of the project's drive incentive and of a system's motor power
// rebate, and the basis of the motor power rebate.
inline constexpr int RebateIntervalYearly = 0;
inline constexpr int RebateIntervalOneTime = 1;
inline constexpr int RebatePerPowerUnit = 0;
inline constexpr int RebatePerSystem = 1;

inline constexpr int PaybackYearTimeZero = 1;
inline constexpr int PaybackYearFirst = 2;
inline constexpr int PaybackYearFifth = 6;
inline constexpr int PaybackYearFiveYearTotal = 7;

constexpr bool IsValidFlowPercentIndex(int i) {
    return i >= 1 && i <= FlowPercentCount;
}
constexpr bool IsValidFlowControlIndex(int i) {
    return i >= 1 && i <= FlowControlCount;
}
constexpr bool IsValidPaybackYearIndex(int i) {
    return i >= 1 && i <= PaybackYearCount;
}
constexpr bool IsValidApplicationIndex(int i) {
    return i >= 1 && i <= ApplicationCount;
}

using TFlowPercentArray_Boolean = QlxOneBasedArray<bool, FlowPercentCount>;
using TFlowPercentArray_Single = QlxOneBasedArray<float, FlowPercentCount>;
using TFlowPercentArray_String = QlxOneBasedArray<std::string, FlowPercentCount>;
using TFlowPercentArray_Word = QlxOneBasedArray<std::uint16_t, FlowPercentCount>;
using TPaybackYearArray_Single = QlxOneBasedArray<float, PaybackYearCount>;
