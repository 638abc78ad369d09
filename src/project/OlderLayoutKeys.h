#pragma once

// The numbered keys of the older single-system layout. Its section
// (ProjectSection::Brellix) holds one line "Pnnn=A1-nn=value;" for each value
// of the one system and of the settings the file carries; each number stands
// for a block key or a header section of the current layout.

#include "project/ProjectFileKeys.h"

#include <variant>

// The name the check message of every refused line gives.
inline constexpr std::string_view OlderLayoutErrorName = "Brellix";

// How a value is written.
enum class OlderLayoutNumber {
    Whole,   // a whole number, kept as the 16-bit word it becomes
    Decimal, // a decimal number
    Cents,   // a decimal number in hundredths of the unit of its target
};

struct OlderLayoutKey {
    int first; // nnn of the value, or of the first of its ten flow points
    int last;  // nnn of the tenth flow point; first for a single value
    OlderLayoutNumber number;
    // Where the value goes: as the block key or header section of the
    // current layout, unchecked; ProjectSection::None for a value left out.
    std::variant<ProjectItem, ProjectSection> target;
};

// clang-format off
inline constexpr OlderLayoutKey OlderLayoutKeys[] = {
    {1, 1, OlderLayoutNumber::Whole, ProjectItem::HoursPerDay},
    {2, 2, OlderLayoutNumber::Whole, ProjectItem::DaysPerWeek},
    {3, 3, OlderLayoutNumber::Whole, ProjectItem::WeeksPerYear},
    {4, 4, OlderLayoutNumber::Cents, ProjectItem::UtilityRate},
    {5, 5, OlderLayoutNumber::Decimal, ProjectItem::MotorPower},
    {6, 6, OlderLayoutNumber::Decimal, ProjectItem::MotorEfficiency},
    {7, 7, OlderLayoutNumber::Decimal, ProjectSection::DriveEfficiency},
    {8, 8, OlderLayoutNumber::Decimal, ProjectItem::MotorPowerRebate},
    {9, 9, OlderLayoutNumber::Decimal, ProjectItem::DrivePrice},
    {10, 19, OlderLayoutNumber::Whole, ProjectItem::FlowTimes},
    {20, 20, OlderLayoutNumber::Decimal, ProjectSection::DriveEfficiency},
    {21, 30, OlderLayoutNumber::Decimal, ProjectSection::OutletDamperEfficiency},
    {31, 40, OlderLayoutNumber::Decimal, ProjectSection::InletVaneEfficiency},
    {41, 50, OlderLayoutNumber::Decimal, ProjectSection::ThrottlingValveEfficiency},
    {51, 60, OlderLayoutNumber::Decimal, ProjectSection::Custom1Efficiency},
    {61, 70, OlderLayoutNumber::Decimal, ProjectSection::Custom2Efficiency},
    {71, 71, OlderLayoutNumber::Decimal, ProjectSection::Custom1EfficiencySelected},
    {72, 72, OlderLayoutNumber::Decimal, ProjectSection::Custom2EfficiencySelected},
    {73, 73, OlderLayoutNumber::Whole, ProjectItem::MotorPowerRebateInterval},
    {74, 74, OlderLayoutNumber::Decimal, ProjectSection::Cfpc1},
    {75, 75, OlderLayoutNumber::Decimal, ProjectSection::None},
    {76, 76, OlderLayoutNumber::Decimal, ProjectSection::Cfp01},
    {77, 77, OlderLayoutNumber::Decimal, ProjectSection::Cfp02},
    {78, 78, OlderLayoutNumber::Decimal, ProjectSection::Cfp03},
};
// clang-format on

// The key whose numbers hold `number`, or nullptr.
constexpr const OlderLayoutKey* FindOlderLayoutKey(int number) {
    for (const OlderLayoutKey& key : OlderLayoutKeys)
        if (number >= key.first && number <= key.last)
            return &key;
    return nullptr;
}
