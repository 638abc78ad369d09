/*
 * Fills the table of the 42 keys of a system block; each row gives the item, its three-character
 * name in the file, its kind and range, the name its error message uses, the parameter whose
 * decimals a number is written with, and a read and write function. The reader calls read with a
 * value it has checked and a target made of the block's system and the project information. The
 * writer calls write with a source made of the system, the editor's utility values and the
 * system's number. A null read marks a key that is written and checked but not kept.
 */
#include "project/ProjectFileKeys.h"

#include "engine/QlxEnergySystem.h"
#include "engine/QlxEnergySystemDefaults.h"
#include "engine/QlxShared.h"
#include "engine/QlxStaticHead.h"
#include "project/CustomerInfo.h"
#include "project/EditorUtilityValues.h"

#include <type_traits>

namespace {

// Narrows the reader's double to float, so only about seven significant digits survive, e.g.
// 0.123456789 is kept as roughly 0.1234568.
float SingleOf(const ProjectItemValue& value) {
    return static_cast<float>(value.number);
}

// The range check of a whole number keeps it within every type it goes to.
std::uint16_t WordOf(const ProjectItemValue& value) {
    return static_cast<std::uint16_t>(value.number);
}

// Truncates toward zero, as a cast from double does: 3.7 would become 3 and -0.5 would become 0.
std::int32_t IntegerOf(const ProjectItemValue& value) {
    return static_cast<std::int32_t>(value.number);
}

// Sets only the number; points and texts stay empty and omitted stays false, so the value is
// written.
ProjectItemValue ItemNumber(double number) {
    ProjectItemValue value;
    value.number = number;
    return value;
}

// A rate field of the editor, in the user's number format.
ProjectItemValue EditorRate(const QString& text) {
    // The editor holds each rate as the text the user typed, so the written number is parsed from
    // that text at the moment of writing, not taken from the system.
    return ItemNumber(ParseNumber(text.toStdString(), false, 0));
}

QString OfSystemText(const ProjectItemSource& source) {
    // For system 3 this gives " of system 3", which ends a text name so a message can point at the
    // block.
    return QStringLiteral(" of system %1").arg(source.systemNumber);
}

ProjectItemValue ItemText(const QString& text, const QString& name) {
    ProjectItemValue value;
    value.text = text;
    value.textName = name;
    return value;
}

ProjectItemValue SystemText(const ProjectItemSource& source, const std::string& text,
                            const char* name) {
    // For example, the catalog number of the second system written is named "the catalog number of
    // system 2".
    return ItemText(QString::fromStdString(text), QString::fromLatin1(name) + OfSystemText(source));
}

// A number of the system, read and written through its accessors; the
// reader's number becomes the type the getter returns.
template <auto Get, auto Set>
constexpr ProjectItemAccess SystemNumber = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        using Type =
            std::remove_cvref_t<std::invoke_result_t<decltype(Get), const TQlxEnergySystem&>>;
        (target.system.*Set)(static_cast<Type>(value.number));
    },
    [](const ProjectItemSource& source) {
        // The getter's result is widened to double whatever its type; the read side casts it back
        // to that same type, so a whole-number getter round-trips unchanged.
        return ItemNumber(static_cast<double>((source.system.*Get)()));
    },
};

// A number of the system that the file keeps and the reader leaves out.
template <auto Get>
constexpr ProjectItemAccess WrittenSystemNumber = {
    nullptr,
    [](const ProjectItemSource& source) {
        // No read function: the key is written from the getter, and on reading its line is checked
        // and then dropped.
        return ItemNumber(static_cast<double>((source.system.*Get)()));
    },
};

// A number of each flow point of the system, as SystemNumber.
template <auto Get, auto Set>
constexpr ProjectItemAccess SystemPoints = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        using Type =
            std::remove_cvref_t<std::invoke_result_t<decltype(Get), const TQlxEnergySystem&, int>>;
        // The system's accessors number points from 1 to FlowPercentCount while the array starts
        // at 0, so point 1 uses index 0.
        for (int point = 1; point <= FlowPercentCount; ++point) {
            // Each point arrives as a 16-bit whole number, so the setter never receives a
            // fraction, even when it takes a floating type.
            const std::uint16_t number = value.points[static_cast<std::size_t>(point - 1)];
            (target.system.*Set)(point, static_cast<Type>(number));
        }
    },
    [](const ProjectItemSource& source) {
        ProjectItemValue value;
        // A floating getter's fraction is dropped by the cast to 16 bits, e.g. 37.8 is written as
        // 37.
        for (int point = 1; point <= FlowPercentCount; ++point)
            value.points[static_cast<std::size_t>(point - 1)] =
                static_cast<std::uint16_t>((source.system.*Get)(point));
        return value;
    },
};

constexpr ProjectItemAccess kApplicationDescription = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        // The text is stored through toStdString, which encodes it as UTF-8.
        target.system.SetApplication_Description(value.text.toStdString());
    },
    [](const ProjectItemSource& source) {
        return SystemText(source, source.system.Application_Description(), "the description");
    },
};

constexpr ProjectItemAccess kCatalogNumber = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        target.system.SetCatalog_Number(value.text.toStdString());
    },
    [](const ProjectItemSource& source) {
        return SystemText(source, source.system.Catalog_Number(), "the catalog number");
    },
};

// The labels are written; the reader checks them and leaves them out.
constexpr ProjectItemAccess kFlowPercentLabels = {
    nullptr,
    [](const ProjectItemSource& source) {
        // Only pointTexts is filled and points stay zero; with read null, the labels never reach
        // the system on reading.
        ProjectItemValue value;
        for (int point = 1; point <= FlowPercentCount; ++point)
            value.pointTexts[static_cast<std::size_t>(point - 1)] =
                QString::fromStdString(source.system.Flow_PercentLabel(point));
        // The "%1" is left in for the flow point while the system number is appended at once, e.g.
        // "the label of flow point %1 of system 2".
        value.textName = QStringLiteral("the label of flow point %1") + OfSystemText(source);
        return value;
    },
};

// Without a flow control the motor runs across the line.
constexpr ProjectItemAccess kFlowControl = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        // Both values come from the one number: a value equal to FlowControlNone sets the
        // across-the-line flag, and any other value clears it.
        target.system.SetFlow_Control(IntegerOf(value));
        target.system.SetFlow_IsAcrossTheLine(IntegerOf(value) == FlowControlNone);
    },
    [](const ProjectItemSource& source) { return ItemNumber(source.system.Flow_Control()); },
};

// The utility values are the project's: each block carries them, the reader
// keeps them in the project information as well, and the writer takes those
// the editor holds from the editor.

constexpr ProjectItemAccess kKwKva = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        // The reader keeps the value both in the system and in the project information, but the
        // writer takes it from the editor's kW/kVA position rather than from the system.
        target.system.SetKw_Kva(IntegerOf(value));
        target.info.Kw_Kva = IntegerOf(value);
    },
    [](const ProjectItemSource& source) { return ItemNumber(source.editor.kwKvaPosition); },
};

constexpr ProjectItemAccess kAlternateRate = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        // Stored twice as float, in the system and in the project information; the written value
        // is instead parsed from the editor's text.
        target.system.SetAlternate_Rate(SingleOf(value));
        target.info.Alternate_Rate = SingleOf(value);
    },
    [](const ProjectItemSource& source) { return EditorRate(source.editor.alternateRateText); },
};

// Written from the editor's text only; with no read function the reader checks the line and keeps
// it nowhere, neither in the system nor in the project information.
constexpr ProjectItemAccess kDemandCharge = {
    nullptr,
    [](const ProjectItemSource& source) { return EditorRate(source.editor.demandChargeText); },
};

// As with the demand charge: written from the editor, checked and dropped on reading.
constexpr ProjectItemAccess kDemandRebate = {
    nullptr,
    [](const ProjectItemSource& source) { return EditorRate(source.editor.demandRebateText); },
};

constexpr ProjectItemAccess kIncentiveRebate = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        // Unlike the other rates, this one goes only into the project information; the system is
        // left untouched.
        target.info.Utility_Rebate = SingleOf(value);
    },
    [](const ProjectItemSource& source) { return EditorRate(source.editor.incentiveRebateText); },
};

// 1 one-time, 0 yearly.
constexpr ProjectItemAccess kIncentiveRebateInterval = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        // Kept only in the project information, narrowed to 16 bits by WordOf.
        target.info.Utility_IncentiveRebateInterval = WordOf(value);
    },
    [](const ProjectItemSource& source) {
        // The editor's yearly flag is inverted into the file's coding: yearly writes 0, otherwise
        // 1.
        return ItemNumber(source.editor.incentiveYearly ? 0 : 1);
    },
};

constexpr ProjectItemAccess kMotorPowerRebate = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        target.system.SetUtility_MotorPowerRebate(SingleOf(value));
        target.info.Utility_MotorPowerRebate = SingleOf(value);
    },
    [](const ProjectItemSource& source) {
        // Unlike the rates, this is written from the system rather than the editor, so the value
        // the reader stored there is the one written back.
        return ItemNumber(source.system.Utility_MotorPowerRebate());
    },
};

constexpr ProjectItemAccess kMotorPowerRebateInterval = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        target.system.SetUtility_MotorPowerRebateInterval(WordOf(value));
        target.info.Utility_MotorPowerRebateInterval = WordOf(value);
    },
    [](const ProjectItemSource& source) {
        return ItemNumber(source.system.Utility_MotorPowerRebateInterval());
    },
};

constexpr ProjectItemAccess kMotorPowerRebatePer = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        target.system.SetUtility_MotorPowerRebatePer(IntegerOf(value));
        target.info.Utility_MotorPowerRebatePer = IntegerOf(value);
    },
    [](const ProjectItemSource& source) {
        return ItemNumber(source.system.Utility_MotorPowerRebatePer());
    },
};

constexpr ProjectItemAccess kUtilityName = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        // The system keeps a std::string made by toStdString, while the project information keeps
        // the QString as it is.
        target.system.SetUtility_Name(value.text.toStdString());
        target.info.Utility_Name = value.text;
    },
    [](const ProjectItemSource& source) {
        // The written name is the editor's, not the one the reader stored in the system.
        return ItemText(source.editor.utilityName, QStringLiteral("the utility name"));
    },
};

constexpr ProjectItemAccess kUtilityRate = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        target.system.SetUtility_Rate(SingleOf(value));
        target.info.Utility_Rate = SingleOf(value);
    },
    [](const ProjectItemSource& source) { return EditorRate(source.editor.utilityRateText); },
};

// Written only when the system has static head: a file without the key, as
// every file before it, reads as a system without.
constexpr ProjectItemAccess kStaticHead = {
    [](const ProjectItemValue& value, const ProjectItemTarget& target) {
        // Only the system receives static head; the project information is untouched.
        target.system.SetStatic_Head(SingleOf(value));
    },
    [](const ProjectItemSource& source) {
        ProjectItemValue value = ItemNumber(source.system.Static_Head());
        // omitted is true for 0, for any negative value and for NaN, since !(x > 0) holds in each
        // case; e.g. 12.5 is written, while 0 leaves the key out.
        value.omitted = !(source.system.Static_Head() > 0);
        return value;
    },
};

} // namespace

// Built by a function, so that the items, the kinds and the system's
// accessors go by their short names in the table alone: the files of a unity
// build share their file-level names.
constexpr std::array<ProjectItemKey, 42> ProjectItemKeys = [] {
    using enum ProjectItem;
    using enum ProjectItemKind;
    using System = TQlxEnergySystem;
    // clang-format off
    return std::array<ProjectItemKey, 42>{{
        {ApplicationDescription, "APP", Text, 0, 0, "", 0, kApplicationDescription},
        {ApplicationType, "ATP", Whole, 0, 1, "Application Type", 0, SystemNumber<&System::Application_Type, &System::SetApplication_Type>},
        {AutoSearchChanged, "ASC", Whole, 0, 1, "Auto Search Changed", 0, SystemNumber<&System::AutoSearchChanged, &System::SetAutoSearchChanged>},
        {AutoSearchDrive, "ASD", Whole, 0, 1, "Auto Search Drive", 0, SystemNumber<&System::AutoSearchDrive, &System::SetAutoSearchDrive>},
        {BypassRequired, "BYR", Whole, 0, 1, "Bypass Required", 0, WrittenSystemNumber<&System::Bypass_Required>},
        {CatalogNumber, "CAT", Text, 0, 0, "", 0, kCatalogNumber},
        {InstallationCost, "INC", Decimal, 0, 1000000, "Drive Installation Cost", PrmInstallationCost, SystemNumber<&System::Installation_Cost, &System::SetInstallation_Cost>},
        {DriveMotorEfficiency, "DME", Decimal, 0, 1.0, "Drive: Motor Efficiency", PrmDriveMotorEfficiency, WrittenSystemNumber<&System::Drive_MotorEfficiency>},
        {DrivePrice, "SPR", Decimal, 0, 1000000, "Drive: Price", PrmDrivePrice, SystemNumber<&System::Drive_Sell_Price, &System::SetDrive_Sell_Price>},
        {PeakPoints, "PRS", FlagList, 0, 1, "Is Peak", 0, SystemPoints<&System::Peak_Select, &System::SetPeak_Select>},
        {MinimumHead, "MHR", Decimal, 0, 1000, "Minimum Head", PrmMinimumHead, WrittenSystemNumber<&System::Head>},
        {FlowPercents, "FTC", PercentList, 0, 100, "Flow Percent", 0, SystemPoints<&System::Flow_Percent, &System::SetFlow_Percent>},
        {FlowPercentLabels, "FPL", TextList, 0, 0, "Flow Percent Label", 0, kFlowPercentLabels},
        {FlowTimes, "DTC", TimeList, 0, 100, "Flow Time", 0, SystemPoints<&System::Flow_Time, &System::SetFlow_Time>},
        {FlowControl, "FLW", Whole, 0, 4, "Flow Type", 0, kFlowControl},
        {KwKva, "CHU", Whole, 0, 1, "kW/kVA", 0, kKwKva},
        {MotorEfficiency, "MEF", Decimal, 0, 100, "Motor Efficiency", PrmMotorEfficiency, SystemNumber<&System::Mtr_Eff, &System::SetMtr_Eff>},
        {EfficiencyLostPerRewind, "MEL", Decimal, 0, 5, "Motor Efficiency Lost Per Rewind", PrmEfficiencyLostPerRewind, WrittenSystemNumber<&System::Motor_EfficiencyLostPerRewind>},
        {MotorFla, "MFL", Decimal, 0, 2000, "Motor: FLA", PrmMotorFla, WrittenSystemNumber<&System::Fla>},
        {TimesRewound, "MNR", Decimal, 0, 10, "Number of Times Rewound", PrmTimesRewound, WrittenSystemNumber<&System::Motor_NumberOfTimesRewound>},
        {MotorPower, "MHP", Decimal, 0, 5000, "Motor: Power", PrmMotorPower, SystemNumber<&System::Mtr_Hp, &System::SetMtr_Hp>},
        {MotorPrice, "MPR", Decimal, 0, 1000000, "Motor Price", PrmRewindCost, WrittenSystemNumber<&System::Motor_Price>},
        {MotorRpm, "MRM", Whole, 0, 3600, "Motor: RPM", PrmMotorRpm, WrittenSystemNumber<&System::Motor_Rpm>},
        {MotorVoltage, "MVL", Whole, 0, 2, "Motor: Voltage", 0, WrittenSystemNumber<&System::Voltage>},
        {NumberOfSystems, "NSY", Whole, 0, 250, "Number of Systems", 0, SystemNumber<&System::Systems, &System::SetSystems>},
        {DaysPerWeek, "DPW", Whole, 1, 7, "Days per Week", 0, SystemNumber<&System::Days_PerWeek, &System::SetDays_PerWeek>},
        {HoursPerDay, "HPD", Whole, 1, 24, "Hours per Day", 0, SystemNumber<&System::Hours_PerDay, &System::SetHours_PerDay>},
        {HoursPerYear, "HPY", Whole, 0, 8760, "Hours per Year", 0, SystemNumber<&System::Hours_PerYear, &System::SetHours_PerYear>},
        {HoursSelection, "HSL", Whole, 0, 1, "Hours Selection", 0, SystemNumber<&System::HoursSelect, &System::SetHoursSelect>},
        {WeeksPerYear, "WPY", Whole, 1, 52, "Weeks per Year", 0, SystemNumber<&System::Weeks_PerYear, &System::SetWeeks_PerYear>},
        {AlternateRate, "ART", Decimal, 0, 10, "Utility Alternate Rate", PrmAlternateRate, kAlternateRate},
        {DemandCharge, "DCH", Decimal, 0, 100, "Demand Charge", PrmDemandCharge, kDemandCharge},
        {DemandRebate, "DMR", Decimal, 0, 100, "Demand Charge Rebate", PrmDemandRebate, kDemandRebate},
        {IncentiveRebate, "URB", Decimal, 0, 99999, "Incentive Rebate", PrmUtilityRebate, kIncentiveRebate},
        {IncentiveRebateInterval, "URI", Whole, 0, 1, "Incentive Rebate Interval", 0, kIncentiveRebateInterval},
        {MotorPowerRebate, "UMR", Decimal, 0, 99999, "Motor Power Rebate", PrmMotorPowerRebate, kMotorPowerRebate},
        {MotorPowerRebateInterval, "UMI", Whole, 0, 1, "Motor Power Rebate Interval", 0, kMotorPowerRebateInterval},
        {MotorPowerRebatePer, "URP", Whole, 0, 1, "Motor Power Rebate Per", 0, kMotorPowerRebatePer},
        {UtilityName, "UNM", Text, 0, 0, "", 0, kUtilityName},
        {UtilityRate, "URT", Decimal, 0, 10, "Utility Rate", PrmUtilityRate, kUtilityRate},
        {MotorType, "MTO", Whole, 0, 1, "Motor Type", 0, SystemNumber<&System::Motor_Type, &System::SetMotor_Type>},
        {StaticHead, "SHP", Bounded, StaticHeadMinimumPercent, StaticHeadMaximumPercent, "Static Head", PrmStaticHead, kStaticHead},
    }};
    // clang-format on
}();

// KeyOf finds a key by its place in the table, and the reader compares the
// three characters of a key in place.
static_assert([] {
    // Checked at compile time: row i must hold ProjectItem i and a name of exactly three
    // characters, so reordering rows or mistyping a key fails the build instead of misreading
    // files.
    for (std::size_t i = 0; i < ProjectItemKeys.size(); ++i)
        if (ProjectItemKeys[i].item != static_cast<ProjectItem>(i) ||
            ProjectItemKeys[i].name.size() != 3)
            return false;
    return true;
}());
