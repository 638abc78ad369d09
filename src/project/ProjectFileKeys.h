#pragma once

// The keys of the project file: the header sections and the 41 keys of a
// system block, each with its check and the name its check message gives.

#include "engine/QlxProgramParameterTable.h"

#include <array>
#include <string_view>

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

// The keys of a system block, in the order they are written.
enum class ProjectItemKey {
    APP,
    ATP,
    ASC,
    ASD,
    BYR,
    CAT,
    INC,
    DME,
    SPR,
    PRS,
    MHR,
    FTC,
    FPL,
    DTC,
    FLW,
    CHU,
    MEF,
    MEL,
    MFL,
    MNR,
    MHP,
    MPR,
    MRM,
    MVL,
    NSY,
    DPW,
    HPD,
    HPY,
    HSL,
    WPY,
    ART,
    DCH,
    DMR,
    URB,
    URI,
    UMR,
    UMI,
    URP,
    UNM,
    URT,
    MTO,
};

enum class ProjectItemKind {
    Text,        // any text, the empty one too
    Whole,       // a whole number within minimum..maximum
    Decimal,     // a decimal number at most maximum
    FlagList,    // ten values, each 0 or 1
    PercentList, // ten whole numbers, each 0..maximum
    TimeList,    // ten whole numbers, each 0..maximum, running total at most 100
    TextList,    // ten texts
};

struct ProjectItemKeyInfo {
    ProjectItemKey key;
    std::string_view name;
    std::string_view errorName;
    ProjectItemKind kind;
    double minimum; // whole numbers only
    double maximum;
    bool applied;
    int parameter; // decimals of a written decimal number come from this parameter; 0 for none
};

// clang-format off
inline constexpr std::array<ProjectItemKeyInfo, 41> ProjectItemKeys = {{
    {ProjectItemKey::APP, "APP", "", ProjectItemKind::Text, 0, 0, true, 0},
    {ProjectItemKey::ATP, "ATP", "Application Type", ProjectItemKind::Whole, 0, 1, true, 0},
    {ProjectItemKey::ASC, "ASC", "Auto Search Changed", ProjectItemKind::Whole, 0, 1, true, 0},
    {ProjectItemKey::ASD, "ASD", "Auto Search Drive", ProjectItemKind::Whole, 0, 1, true, 0},
    {ProjectItemKey::BYR, "BYR", "Bypass Required", ProjectItemKind::Whole, 0, 1, false, 0},
    {ProjectItemKey::CAT, "CAT", "", ProjectItemKind::Text, 0, 0, true, 0},
    {ProjectItemKey::INC, "INC", "Drive Installation Cost", ProjectItemKind::Decimal, 0, 1000000, true, PrmInstallationCost},
    {ProjectItemKey::DME, "DME", "Drive: Motor Efficiency", ProjectItemKind::Decimal, 0, 1.0, false, PrmDriveMotorEfficiency},
    {ProjectItemKey::SPR, "SPR", "Drive: Price", ProjectItemKind::Decimal, 0, 1000000, true, PrmDrivePrice},
    {ProjectItemKey::PRS, "PRS", "Is Peak", ProjectItemKind::FlagList, 0, 1, true, 0},
    {ProjectItemKey::MHR, "MHR", "Minimum Head", ProjectItemKind::Decimal, 0, 1000, false, PrmMinimumHead},
    {ProjectItemKey::FTC, "FTC", "Flow Percent", ProjectItemKind::PercentList, 0, 100, true, 0},
    {ProjectItemKey::FPL, "FPL", "Flow Percent Label", ProjectItemKind::TextList, 0, 0, false, 0},
    {ProjectItemKey::DTC, "DTC", "Flow Time", ProjectItemKind::TimeList, 0, 100, true, 0},
    {ProjectItemKey::FLW, "FLW", "Flow Type", ProjectItemKind::Whole, 0, 4, true, 0},
    {ProjectItemKey::CHU, "CHU", "kW/kVA", ProjectItemKind::Whole, 0, 1, true, 0},
    {ProjectItemKey::MEF, "MEF", "Motor Efficiency", ProjectItemKind::Decimal, 0, 100, true, PrmMotorEfficiency},
    {ProjectItemKey::MEL, "MEL", "Motor Efficiency Lost Per Rewind", ProjectItemKind::Decimal, 0, 5, false, PrmEfficiencyLostPerRewind},
    {ProjectItemKey::MFL, "MFL", "Motor: FLA", ProjectItemKind::Decimal, 0, 2000, false, PrmMotorFla},
    {ProjectItemKey::MNR, "MNR", "Number of Times Rewound", ProjectItemKind::Decimal, 0, 10, false, PrmTimesRewound},
    {ProjectItemKey::MHP, "MHP", "Motor: Power", ProjectItemKind::Decimal, 0, 5000, true, PrmMotorPower},
    {ProjectItemKey::MPR, "MPR", "Motor Price", ProjectItemKind::Decimal, 0, 1000000, false, PrmRewindCost},
    {ProjectItemKey::MRM, "MRM", "Motor: RPM", ProjectItemKind::Whole, 0, 3600, false, PrmMotorRpm},
    {ProjectItemKey::MVL, "MVL", "Motor: Voltage", ProjectItemKind::Whole, 0, 2, false, 0},
    {ProjectItemKey::NSY, "NSY", "Number of Systems", ProjectItemKind::Whole, 0, 250, true, 0},
    {ProjectItemKey::DPW, "DPW", "Days per Week", ProjectItemKind::Whole, 1, 7, true, 0},
    {ProjectItemKey::HPD, "HPD", "Hours per Day", ProjectItemKind::Whole, 1, 24, true, 0},
    {ProjectItemKey::HPY, "HPY", "Hours per Year", ProjectItemKind::Whole, 0, 8760, true, 0},
    {ProjectItemKey::HSL, "HSL", "Hours Selection", ProjectItemKind::Whole, 0, 1, true, 0},
    {ProjectItemKey::WPY, "WPY", "Weeks per Year", ProjectItemKind::Whole, 1, 52, true, 0},
    {ProjectItemKey::ART, "ART", "Utility Alternate Rate", ProjectItemKind::Decimal, 0, 10, true, PrmAlternateRate},
    {ProjectItemKey::DCH, "DCH", "Demand Charge", ProjectItemKind::Decimal, 0, 100, false, PrmDemandCharge},
    {ProjectItemKey::DMR, "DMR", "Demand Charge Rebate", ProjectItemKind::Decimal, 0, 100, false, PrmDemandRebate},
    {ProjectItemKey::URB, "URB", "Incentive Rebate", ProjectItemKind::Decimal, 0, 99999, true, PrmUtilityRebate},
    {ProjectItemKey::URI, "URI", "Incentive Rebate Interval", ProjectItemKind::Whole, 0, 1, true, 0},
    {ProjectItemKey::UMR, "UMR", "Motor Power Rebate", ProjectItemKind::Decimal, 0, 99999, true, PrmMotorPowerRebate},
    {ProjectItemKey::UMI, "UMI", "Motor Power Rebate Interval", ProjectItemKind::Whole, 0, 1, true, 0},
    {ProjectItemKey::URP, "URP", "Motor Power Rebate Per", ProjectItemKind::Whole, 0, 1, true, 0},
    {ProjectItemKey::UNM, "UNM", "", ProjectItemKind::Text, 0, 0, true, 0},
    {ProjectItemKey::URT, "URT", "Utility Rate", ProjectItemKind::Decimal, 0, 10, true, PrmUtilityRate},
    {ProjectItemKey::MTO, "MTO", "Motor Type", ProjectItemKind::Whole, 0, 1, true, 0},
}};
// clang-format on

constexpr const ProjectItemKeyInfo& ItemKeyInfo(ProjectItemKey key) {
    return ProjectItemKeys[static_cast<std::size_t>(key)];
}
