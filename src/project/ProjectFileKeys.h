#pragma once

// The keys of the project file: the header sections and the 42 keys of a
// system block, each with its check, the name its check message gives and
// where its value is read to and written from.

#include "engine/QlxEnergyTypes.h"
#include "engine/QlxProgramParameterTable.h"

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

class TQlxEnergySystem;
struct CustomerInfo;
struct EditorUtilityValues;

enum class ProjectSection {
    None,
    Address,
    Application,
    CarbonFootprintMode,
    CarbonFootprintTitle,
    CarbonFootprintWeight,
    Cfp01,
    Cfp02,
    Cfp03,
    Cfpc1,
    City,
    Company,
    Contact,
    Country,
    CurrencyMode,
    CustomCurrency,
    Custom1Efficiency,
    Custom1EfficiencySelected,
    Custom1Title,
    Custom2Efficiency,
    Custom2EfficiencySelected,
    Custom2Title,
    Brellix,
    DimensionMode,
    DriveEfficiency,
    Email,
    FaxNum,
    FileInfo,
    Incentive,
    Info,
    InletVaneEfficiency,
    OutletDamperEfficiency,
    Power,
    Project,
    ProjectType,
    State,
    SystemItemEnd,
    SystemItemStart,
    TelArea,
    TelNum,
    ThrottlingValveEfficiency,
    Title,
    Zip,
};

struct ProjectSectionName {
    ProjectSection section;
    std::string_view name;
};

inline constexpr std::array<ProjectSectionName, 42> ProjectSectionNames = {{
    {ProjectSection::Address, "ADDRESS"},
    {ProjectSection::Application, "APPLICATION"},
    {ProjectSection::CarbonFootprintMode, "CARBON FOOTPRINT MODE"},
    {ProjectSection::CarbonFootprintTitle, "CARBON FOOTPRINT TITLE"},
    {ProjectSection::CarbonFootprintWeight, "CARBON FOOTPRINT WEIGHT"},
    {ProjectSection::Cfp01, "CFP01"},
    {ProjectSection::Cfp02, "CFP02"},
    {ProjectSection::Cfp03, "CFP03"},
    {ProjectSection::Cfpc1, "CFPC1"},
    {ProjectSection::City, "CITY"},
    {ProjectSection::Company, "COMPANY"},
    {ProjectSection::Contact, "CONTACT"},
    {ProjectSection::Country, "COUNTRY"},
    {ProjectSection::CurrencyMode, "CURRENCY MODE"},
    {ProjectSection::CustomCurrency, "CUSTOM CURRENCY"},
    {ProjectSection::Custom1Efficiency, "CUSTOM1 EFFICIENCY"},
    {ProjectSection::Custom1EfficiencySelected, "CUSTOM1 EFFICIENCY SELECTED"},
    {ProjectSection::Custom1Title, "CUSTOM1 TITLE"},
    {ProjectSection::Custom2Efficiency, "CUSTOM2 EFFICIENCY"},
    {ProjectSection::Custom2EfficiencySelected, "CUSTOM2 EFFICIENCY SELECTED"},
    {ProjectSection::Custom2Title, "CUSTOM2 TITLE"},
    {ProjectSection::Brellix, "BRELLIX"},
    {ProjectSection::DimensionMode, "DIMENSION MODE"},
    {ProjectSection::DriveEfficiency, "DRIVE EFFICIENCY"},
    {ProjectSection::Email, "EMAIL"},
    {ProjectSection::FaxNum, "FAXNUM"},
    {ProjectSection::FileInfo, "FILE INFO"},
    {ProjectSection::Incentive, "INCENTIVE"},
    {ProjectSection::Info, "INFO"},
    {ProjectSection::InletVaneEfficiency, "INLET VANE EFFICIENCY"},
    {ProjectSection::OutletDamperEfficiency, "OUTLET DAMPER EFFICIENCY"},
    {ProjectSection::Power, "POWER"},
    {ProjectSection::Project, "PROJECT"},
    {ProjectSection::ProjectType, "PROJECT-TYPE"},
    {ProjectSection::State, "STATE"},
    {ProjectSection::SystemItemEnd, "SYSTEM ITEM END"},
    {ProjectSection::SystemItemStart, "SYSTEM ITEM START"},
    {ProjectSection::TelArea, "TEL-AREA"},
    {ProjectSection::TelNum, "TELNUM"},
    {ProjectSection::ThrottlingValveEfficiency, "THROTTLING VALVE EFFICIENCY"},
    {ProjectSection::Title, "TITLE"},
    {ProjectSection::Zip, "ZIP"},
}};

// A name of these tables as Qt text.
inline QLatin1StringView Latin1(std::string_view name) {
    return {name.data(), static_cast<qsizetype>(name.size())};
}

constexpr std::string_view SectionName(ProjectSection section) {
    for (const ProjectSectionName& entry : ProjectSectionNames)
        if (entry.section == section)
            return entry.name;
    return {};
}

// The sections of the four carbon dioxide factors, in the order they are
// written, with the parameter each one holds.
struct CarbonFactorSection {
    ProjectSection section;
    int parameter;
};
inline constexpr CarbonFactorSection CarbonFactorSections[] = {
    {ProjectSection::Cfp01, PrmCarbonFactorCoal},
    {ProjectSection::Cfp02, PrmCarbonFactorNaturalGas},
    {ProjectSection::Cfp03, PrmCarbonFactorOil},
    {ProjectSection::Cfpc1, PrmCarbonFactorUserDefined},
};

// The values of a system block, in the order they are written.
enum class ProjectItem {
    ApplicationDescription,
    ApplicationType,
    AutoSearchChanged,
    AutoSearchDrive,
    BypassRequired,
    CatalogNumber,
    InstallationCost,
    DriveMotorEfficiency,
    DrivePrice,
    PeakPoints,
    MinimumHead,
    FlowPercents,
    FlowPercentLabels,
    FlowTimes,
    FlowControl,
    KwKva,
    MotorEfficiency,
    EfficiencyLostPerRewind,
    MotorFla,
    TimesRewound,
    MotorPower,
    MotorPrice,
    MotorRpm,
    MotorVoltage,
    NumberOfSystems,
    DaysPerWeek,
    HoursPerDay,
    HoursPerYear,
    HoursSelection,
    WeeksPerYear,
    AlternateRate,
    DemandCharge,
    DemandRebate,
    IncentiveRebate,
    IncentiveRebateInterval,
    MotorPowerRebate,
    MotorPowerRebateInterval,
    MotorPowerRebatePer,
    UtilityName,
    UtilityRate,
    MotorType,
    StaticHead,
};

enum class ProjectItemKind {
    Text,        // any text, the empty one too
    Whole,       // a whole number within minimum..maximum
    Decimal,     // a decimal number at most maximum
    Bounded,     // a decimal number within minimum..maximum
    FlagList,    // ten values, each 0 or 1
    PercentList, // ten whole numbers, each 0..maximum
    TimeList,    // ten whole numbers, each 0..maximum, running total at most 100
    TextList,    // ten texts
};

constexpr bool IsList(ProjectItemKind kind) {
    return kind != ProjectItemKind::Text && kind != ProjectItemKind::Whole &&
           kind != ProjectItemKind::Decimal && kind != ProjectItemKind::Bounded;
}

using FlowPointNumbers = std::array<std::uint16_t, FlowPercentCount>;

// The value of a block line, as the reader has checked it or as the writer
// writes it; which member counts follows from the item's kind.
struct ProjectItemValue {
    double number = 0;                                // Whole, Decimal, Bounded
    FlowPointNumbers points{};                        // FlagList, PercentList, TimeList
    QString text;                                     // Text
    std::array<QString, FlowPercentCount> pointTexts; // TextList, written only
    // What a written text is, as the message about a text that cannot stand in
    // the file names it; in a list, "%1" stands for the flow point.
    QString textName;
    // A value the writer leaves out, as a file without it means it: a static
    // head of 0, so that a project without static head is saved as before.
    bool omitted = false;
};

// Where the reader puts a value: the system of the block and the project
// information, which keeps the utility values of the project.
struct ProjectItemTarget {
    TQlxEnergySystem& system;
    CustomerInfo& info;
};

// Where the writer takes a value from: the system of the block (the
// systemNumber-th written) and the system editor, whose utility values every
// block carries.
struct ProjectItemSource {
    const TQlxEnergySystem& system;
    const EditorUtilityValues& editor;
    int systemNumber;
};

struct ProjectItemAccess {
    // nullptr for a value the reader checks and then leaves out.
    void (*read)(const ProjectItemValue& value, const ProjectItemTarget& target);
    ProjectItemValue (*write)(const ProjectItemSource& source);
};

struct ProjectItemKey {
    ProjectItem item;
    std::string_view name; // in the file, before the "="
    ProjectItemKind kind;
    double minimum; // whole and bounded numbers only
    double maximum;
    std::string_view errorName; // "<errorName> Error: Line <n>."; texts are never refused
    // A number is written with the decimals of this parameter; 0 writes a whole number.
    int parameter;
    ProjectItemAccess access;
};

// Every key of a system block, in the order of ProjectItem.
extern const std::array<ProjectItemKey, 42> ProjectItemKeys;

inline const ProjectItemKey& KeyOf(ProjectItem item) {
    return ProjectItemKeys[static_cast<std::size_t>(item)];
}
