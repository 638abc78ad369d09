/*
 * Writes the loaded project and each of its systems as one JSON object through a streaming
 * JsonWriter, so keys and values come out in call order and every begin call must meet its end.
 * WriteAnalysisJson writes a header, then the project analysis, customer information and settings
 * objects, then one object per system slot holding that system's inputs and results. Most results
 * come from the tables of named member-function pointers below. Each table entry becomes one key
 * whose value is an array over flow-control cases, or a matrix of cases by flow points or by
 * payback years. Key order follows the tables and the fixed calls, so reordering either changes
 * the output text.
 */
#include "cli/AnalysisJson.h"

#include "cli/JsonWriter.h"
#include "shell_model/ProgramContext.h"

#include <cstdio>

namespace {

using System = TQlxEnergySystemAnalysis;
using Project = TQlxEnergyProjectAnalysis;

// A getter and its name. Loops over these tables keep the entry whole rather
// than bind its members: clang 14 does not let a lambda capture a binding.
template <typename Getter> struct Named {
    // The JSON key under which the getter's values are written.
    const char* name;
    // A pointer to a const member function of the analysis class. Its parameter list decides which
    // helper below walks it and how many index levels the output gets.
    Getter getter;
};

// clang-format off
constexpr Named<double (System::*)(int, int) const> kSystemPointGetters[] = {
    {"FlowPercent_FlowTime", &System::GetFlowPercent_FlowTime},
    {"FlowPercent_FlowPercent", &System::GetFlowPercent_FlowPercent},
    {"FlowPercent_Efficiency", &System::GetFlowPercent_Efficiency},
    {"FlowPercent_ShaftPower", &System::GetFlowPercent_ShaftPower},
    {"FlowPercent_OperatingPowerRequired", &System::GetFlowPercent_OperatingPowerRequired},
    {"FlowPercent_OperatingPowerRequiredTotal", &System::GetFlowPercent_OperatingPowerRequiredTotal},
    {"FlowPercent_OperatingTimePerYear", &System::GetFlowPercent_OperatingTimePerYear},
    {"FlowPercent_OperatingCostPerHour", &System::GetFlowPercent_OperatingCostPerHour},
    {"FlowPercent_OperatingCostPerYear", &System::GetFlowPercent_OperatingCostPerYear},
    {"FlowPercent_OperatingPowerPerYear", &System::GetFlowPercent_OperatingPowerPerYear},
    {"FlowPercent_OperatingPowerPerYearTotal", &System::GetFlowPercent_OperatingPowerPerYearTotal},
    {"FlowPercent_SavedOperatingPowerPerYear", &System::GetFlowPercent_SavedOperatingPowerPerYear},
    {"FlowPercent_SavedOperatingPowerPerYearTotal", &System::GetFlowPercent_SavedOperatingPowerPerYearTotal},
    {"FlowPercent_Co2WeightPerYear", &System::GetFlowPercent_Co2WeightPerYear},
    {"FlowPercent_Co2WeightPerYearTotal", &System::GetFlowPercent_Co2WeightPerYearTotal},
};

// Getters that take only a flow-control case number. Each is written as a one-level array over
// cases by CaseArray.
constexpr Named<double (System::*)(int) const> kSystemCaseGetters[] = {
    {"FlowControl_OperatingCostPerYear", &System::GetFlowControl_OperatingCostPerYear},
    {"FlowControl_OperatingPowerPerYear", &System::GetFlowControl_OperatingPowerPerYear},
    {"FlowControl_OperatingPowerPerYearTotal", &System::GetFlowControl_OperatingPowerPerYearTotal},
    {"FlowControl_SavedOperatingCostPerYear", &System::GetFlowControl_SavedOperatingCostPerYear},
    {"FlowControl_SavedOperatingCostPerYearTotal", &System::GetFlowControl_SavedOperatingCostPerYearTotal},
    {"FlowControl_SavedOperatingPowerPerYear", &System::GetFlowControl_SavedOperatingPowerPerYear},
    {"FlowControl_SavedOperatingPowerPerYearTotal", &System::GetFlowControl_SavedOperatingPowerPerYearTotal},
    {"FlowControl_SavedPowerRequiredMinimum", &System::GetFlowControl_SavedPowerRequiredMinimum},
    {"FlowControl_SavedUtilityDemandChargePerYear", &System::GetFlowControl_SavedUtilityDemandChargePerYear},
    {"FlowControl_SavedUtilityDemandChargePerYearTotal", &System::GetFlowControl_SavedUtilityDemandChargePerYearTotal},
    {"FlowControl_EarnedUtilityDemandChargeRebate", &System::GetFlowControl_EarnedUtilityDemandChargeRebate},
    {"FlowControl_SavedCostPerYear", &System::GetFlowControl_SavedCostPerYear},
    {"FlowControl_SavedCostPerYearTotal", &System::GetFlowControl_SavedCostPerYearTotal},
    {"FlowControl_PaybackTime", &System::GetFlowControl_PaybackTime},
    {"FlowControl_Co2WeightPerYear", &System::GetFlowControl_Co2WeightPerYear},
    {"FlowControl_Co2WeightPerYearTotal", &System::GetFlowControl_Co2WeightPerYearTotal},
    {"FlowControl_SavedCo2WeightPerYear", &System::GetFlowControl_SavedCo2WeightPerYear},
    {"FlowControl_SavedCo2WeightPerYearTotal", &System::GetFlowControl_SavedCo2WeightPerYearTotal},
};

// Same signature as kSystemPointGetters, but here the second index is a payback year and not a
// flow point. That is why these sit in their own table and go through CaseMatrix with
// PaybackYearCount instead of FlowPercentCount.
constexpr Named<double (System::*)(int, int) const> kSystemYearGetters[] = {
    {"PaybackPerYear_EquipmentCost", &System::GetPaybackPerYear_EquipmentCost},
    {"PaybackPerYear_EquipmentCostTotal", &System::GetPaybackPerYear_EquipmentCostTotal},
    {"PaybackPerYear_InstallationCost", &System::GetPaybackPerYear_InstallationCost},
    {"PaybackPerYear_InstallationCostTotal", &System::GetPaybackPerYear_InstallationCostTotal},
    {"PaybackPerYear_Expenses", &System::GetPaybackPerYear_Expenses},
    {"PaybackPerYear_ExpensesTotal", &System::GetPaybackPerYear_ExpensesTotal},
    {"PaybackPerYear_SavedOperatingCost", &System::GetPaybackPerYear_SavedOperatingCost},
    {"PaybackPerYear_SavedOperatingCostTotal", &System::GetPaybackPerYear_SavedOperatingCostTotal},
    {"PaybackPerYear_SavedUtilityDemandCharge", &System::GetPaybackPerYear_SavedUtilityDemandCharge},
    {"PaybackPerYear_SavedUtilityDemandChargeTotal", &System::GetPaybackPerYear_SavedUtilityDemandChargeTotal},
    {"PaybackPerYear_SavedCost", &System::GetPaybackPerYear_SavedCost},
    {"PaybackPerYear_SavedCostTotal", &System::GetPaybackPerYear_SavedCostTotal},
    {"PaybackPerYear_UtilityRebate", &System::GetPaybackPerYear_UtilityRebate},
    {"PaybackPerYear_UtilityRebateTotal", &System::GetPaybackPerYear_UtilityRebateTotal},
    {"PaybackPerYear_Savings", &System::GetPaybackPerYear_Savings},
    {"PaybackPerYear_Payback", &System::GetPaybackPerYear_Payback},
    {"PaybackPerYear_PaybackTotal", &System::GetPaybackPerYear_PaybackTotal},
    {"PaybackPerYear_CumulativePayback", &System::GetPaybackPerYear_CumulativePayback},
    {"PaybackPerYear_CumulativePaybackTotal", &System::GetPaybackPerYear_CumulativePaybackTotal},
};

// Getters with no index. Each is written as a plain number at the head of a system's results.
constexpr Named<double (System::*)() const> kSystemNumbers[] = {
    {"OperatingTimePerYear", &System::OperatingTimePerYear},
    {"OperatingTimePerYearTotal", &System::OperatingTimePerYearTotal},
    {"Co2WeightPerPower", &System::Co2WeightPerPower},
    {"EquipmentCost", &System::EquipmentCost},
    {"InstallationCost", &System::InstallationCost},
    {"UtilityMotorPowerRebate", &System::UtilityMotorPowerRebate},
};

// Project-wide getters by case. Every key here also appears in kSystemCaseGetters, so a reader
// finds the project total under the same name as the per-system value.
constexpr Named<double (Project::*)(int) const> kProjectCaseGetters[] = {
    {"FlowControl_OperatingPowerPerYearTotal", &Project::GetFlowControl_OperatingPowerPerYearTotal},
    {"FlowControl_SavedOperatingPowerPerYearTotal", &Project::GetFlowControl_SavedOperatingPowerPerYearTotal},
    {"FlowControl_SavedOperatingCostPerYearTotal", &Project::GetFlowControl_SavedOperatingCostPerYearTotal},
    {"FlowControl_SavedCostPerYearTotal", &Project::GetFlowControl_SavedCostPerYearTotal},
    {"FlowControl_Co2WeightPerYearTotal", &Project::GetFlowControl_Co2WeightPerYearTotal},
    {"FlowControl_SavedCo2WeightPerYearTotal", &Project::GetFlowControl_SavedCo2WeightPerYearTotal},
    {"FlowControl_PaybackTime", &Project::GetFlowControl_PaybackTime},
};

// Project-wide getters by case and payback year. Each becomes a matrix of FlowControlCount rows of
// PaybackYearCount values.
constexpr Named<double (Project::*)(int, int) const> kProjectYearGetters[] = {
    {"PaybackPerYear_EquipmentCostTotal", &Project::GetPaybackPerYear_EquipmentCostTotal},
    {"PaybackPerYear_InstallationCostTotal", &Project::GetPaybackPerYear_InstallationCostTotal},
    {"PaybackPerYear_ExpensesTotal", &Project::GetPaybackPerYear_ExpensesTotal},
    {"PaybackPerYear_SavedOperatingCostTotal", &Project::GetPaybackPerYear_SavedOperatingCostTotal},
    {"PaybackPerYear_SavedUtilityDemandChargeTotal", &Project::GetPaybackPerYear_SavedUtilityDemandChargeTotal},
    {"PaybackPerYear_SavedCostTotal", &Project::GetPaybackPerYear_SavedCostTotal},
    {"PaybackPerYear_UtilityIncentiveTotal", &Project::GetPaybackPerYear_UtilityIncentiveTotal},
    {"PaybackPerYear_UtilityRebateTotal", &Project::GetPaybackPerYear_UtilityRebateTotal},
    {"PaybackPerYear_PaybackTotal", &Project::GetPaybackPerYear_PaybackTotal},
    {"PaybackPerYear_CumulativePaybackTotal", &Project::GetPaybackPerYear_CumulativePaybackTotal},
};
// clang-format on

// A [7] array of `value(c)` or a [7][count] matrix of `value(c, i)`.
template <typename Value> void CaseArray(JsonWriter& json, Value value) {
    // Indices are 1-based: c runs from 1 to FlowControlCount inclusive, which gives exactly
    // FlowControlCount elements.
    json.beginArray();
    for (int c = 1; c <= FlowControlCount; ++c)
        json.value(value(c));
    json.endArray();
}

// One inner array per case, each holding count values with i from 1 to count. For count 3, the row
// for case c is [value(c,1), value(c,2), value(c,3)], and there are FlowControlCount such rows.
template <typename Value> void CaseMatrix(JsonWriter& json, int count, Value value) {
    json.beginArray();
    for (int c = 1; c <= FlowControlCount; ++c) {
        json.beginArray();
        for (int i = 1; i <= count; ++i)
            json.value(value(c, i));
        json.endArray();
    }
    json.endArray();
}

// One value per flow point, with p from 1 to FlowPercentCount. Unlike the case helpers, value is
// given no case index.
template <typename Value> void PointArray(JsonWriter& json, Value value) {
    json.beginArray();
    for (int p = 1; p <= FlowPercentCount; ++p)
        json.value(value(p));
    json.endArray();
}

// Writes a key followed by the QString converted to a std::string with toStdString.
void Text(JsonWriter& json, const char* name, const QString& text) {
    json.key(name);
    json.value(text.toStdString());
}

// Writes the project-wide analysis as one object: scalars first, then the Efficiency array, then
// one key per entry of the two project tables. The key L3s carries PaybackPerYearCumulative, so a
// key name here does not always match the getter that is called.
void ProjectObject(JsonWriter& json, const TQlxEnergyProjectAnalysis& project) {
    json.beginObject();
    json.key("Power_Kw_Selected");
    json.value(project.Power_Kw_Selected());
    json.key("L3s");
    json.value(project.PaybackPerYearCumulative());
    json.key("Kva_Conversion");
    json.value(project.Kva_Conversion());
    json.key("Carbon_Foot_Print_Selection");
    json.value(project.Carbon_Foot_Print_Selection());
    json.key("Cfp_Lbs");
    json.value(project.Cfp_Lbs());
    json.key("Cfp_Lbs1");
    json.value(project.Cfp_Lbs1());
    json.key("Cfp_Lbs2");
    json.value(project.Cfp_Lbs2());
    json.key("Cfp_Lbs3");
    json.value(project.Cfp_Lbs3());
    json.key("Utility_Rebate");
    // Casting to double or int picks the matching JsonWriter::value overload, whatever type the
    // getter itself returns.
    json.value(static_cast<double>(project.Utility_Rebate()));
    json.key("Utility_IncentiveRebateInterval");
    json.value(static_cast<int>(project.Utility_IncentiveRebateInterval()));
    json.key("Efficiency");
    json.beginArray();
    // Efficiency has three levels. The outer array, opened above, holds one CaseMatrix per
    // application a from 1 to ApplicationCount, and each of those is cases by flow points.
    for (int a = 1; a <= ApplicationCount; ++a)
        CaseMatrix(json, FlowPercentCount,
                   [&](int c, int p) { return project.GetEfficiency(a, c, p); });
    json.endArray();
    // The lambda runs at once inside CaseArray, so capturing the loop entry by reference lasts
    // long enough.
    for (const auto& named : kProjectCaseGetters) {
        json.key(named.name);
        CaseArray(json, [&](int c) { return (project.*named.getter)(c); });
    }
    for (const auto& named : kProjectYearGetters) {
        json.key(named.name);
        CaseMatrix(json, PaybackYearCount,
                   [&](int c, int y) { return (project.*named.getter)(c, y); });
    }
    json.endObject();
}

// Writes the customer information block in a fixed key order. Text fields go through Text, and
// most numeric fields are cast to double or int first.
void CustomerInfoObject(JsonWriter& json, const CustomerInfo& info) {
    json.beginObject();
    Text(json, "Address", info.Address);
    json.key("Alternate_Rate");
    json.value(static_cast<double>(info.Alternate_Rate));
    Text(json, "City", info.City);
    Text(json, "Company", info.Company);
    Text(json, "Contact", info.Contact);
    Text(json, "Country", info.Country);
    json.key("Demand_Charge");
    json.value(static_cast<double>(info.Demand_Charge));
    json.key("Demand_Rebate");
    json.value(static_cast<double>(info.Demand_Rebate));
    Text(json, "E_Mail", info.E_Mail);
    Text(json, "Fax_Num", info.Fax_Num);
    json.key("Kw_Kva");
    json.value(info.Kw_Kva);
    Text(json, "Project", info.Project);
    json.key("Project_Type");
    json.value(info.Project_Type);
    Text(json, "State", info.State);
    Text(json, "Tel_Area", info.Tel_Area);
    Text(json, "Tel_Num", info.Tel_Num);
    Text(json, "Title", info.Title);
    json.key("Utility_IncentiveRebateInterval");
    json.value(static_cast<int>(info.Utility_IncentiveRebateInterval));
    json.key("Utility_MotorPowerRebate");
    json.value(static_cast<double>(info.Utility_MotorPowerRebate));
    json.key("Utility_MotorPowerRebateInterval");
    json.value(static_cast<int>(info.Utility_MotorPowerRebateInterval));
    json.key("Utility_MotorPowerRebatePer");
    json.value(info.Utility_MotorPowerRebatePer);
    Text(json, "Utility_Name", info.Utility_Name);
    json.key("Utility_Rate");
    json.value(static_cast<double>(info.Utility_Rate));
    json.key("Utility_Rebate");
    json.value(static_cast<double>(info.Utility_Rebate));
    Text(json, "Zip", info.Zip);
    json.endObject();
}

// The drive efficiency is passed in separately because the caller reads it from the parameter
// table, not from ProgramSettings. It is written last in the object.
void ProgramSettingsObject(JsonWriter& json, const ProgramSettings& s, double driveEfficiency) {
    auto flag = [&json](const char* name, bool value) {
        json.key(name);
        json.value(value);
    };
    json.beginObject();
    json.key("CurrencySelection");
    json.value(s.CurrencySelection);
    Text(json, "CustomCurrencyText", s.CustomCurrencyText);
    Text(json, "CurrencySymbol", s.CurrencySymbol);
    Text(json, "CurrencySubunitName", s.CurrencySubunitName);
    flag("MetricUnits", s.MetricUnits);
    flag("ShowCustomerBlock", s.ShowCustomerBlock);
    flag("ShowIntroScreen", s.ShowIntroScreen);
    flag("AutoPowerUnit", s.AutoPowerUnit);
    flag("ShowLogoOnReport", s.ShowLogoOnReport);
    flag("Custom1Selected", s.Custom1Selected);
    flag("Custom2Selected", s.Custom2Selected);
    flag("DamperSelected", s.DamperSelected);
    flag("InletVaneSelected", s.InletVaneSelected);
    flag("ValveSelected", s.ValveSelected);
    Text(json, "Custom1Title", s.Custom1Title);
    Text(json, "Custom2Title", s.Custom2Title);
    Text(json, "CarbonDescription", s.CarbonDescription);
    Text(json, "LogoFileName", s.LogoFileName);
    flag("SettingsFromProject", s.SettingsFromProject);
    json.key("DriveEfficiency");
    json.value(driveEfficiency);
    json.endObject();
}

// A system's inputs. The three lambdas fix the writer overload for each key: number as double,
// whole as long long, flag as bool, so every getter's result is converted on its way in. The rate,
// charge, rebate and Kw_Kva keys take the Applied_ getters, not the raw ones.
void Inputs(JsonWriter& json, const TQlxEnergySystemAnalysis& s) {
    auto number = [&json](const char* name, double value) {
        json.key(name);
        json.value(value);
    };
    auto whole = [&json](const char* name, long long value) {
        json.key(name);
        json.value(value);
    };
    auto flag = [&json](const char* name, bool value) {
        json.key(name);
        json.value(value);
    };
    json.beginObject();
    number("Alternate_Rate", s.Applied_Alternate_Rate());
    whole("Application_Type", s.Application_Type());
    whole("Bypass_Required", s.Bypass_Required());
    whole("Days_PerWeek", s.Days_PerWeek());
    number("Demand_Charge", s.Applied_Demand_Charge());
    number("Demand_Rebate", s.Applied_Demand_Rebate());
    number("Drive_MotorEfficiency", s.Drive_MotorEfficiency());
    number("Drive_Sell_Price", s.Drive_Sell_Price());
    whole("Flow_Control", s.Flow_Control());
    flag("Flow_IsAcrossTheLine", s.Flow_IsAcrossTheLine());
    whole("Hours_PerDay", s.Hours_PerDay());
    whole("Hours_PerYear", s.Hours_PerYear());
    whole("HoursSelect", s.HoursSelect());
    number("Installation_Cost", s.Installation_Cost());
    whole("Kw_Kva", s.Applied_Kw_Kva());
    number("Motor_EfficiencyLostPerRewind", s.Motor_EfficiencyLostPerRewind());
    number("Motor_NumberOfTimesRewound", s.Motor_NumberOfTimesRewound());
    number("Motor_Power", s.Motor_Power());
    number("Motor_Price", s.Motor_Price());
    whole("Motor_Rpm", s.Motor_Rpm());
    whole("Motor_Type", s.Motor_Type());
    number("Mtr_Eff", s.Mtr_Eff());
    number("Mtr_Hp", s.Mtr_Hp());
    number("Mtr_Kw", s.Mtr_Kw());
    whole("Systems", s.Systems());
    number("Utility_MotorPowerRebate", s.Utility_MotorPowerRebate());
    whole("Utility_MotorPowerRebateInterval", s.Utility_MotorPowerRebateInterval());
    whole("Utility_MotorPowerRebatePer", s.Utility_MotorPowerRebatePer());
    number("Utility_Rate", s.Applied_Utility_Rate());
    whole("Weeks_PerYear", s.Weeks_PerYear());
    json.key("Application_Description");
    json.value(s.Application_Description());
    flag("AutoSearchChanged", s.AutoSearchChanged());
    flag("AutoSearchDrive", s.AutoSearchDrive());
    json.key("Catalog_Number");
    json.value(s.Catalog_Number());
    number("Fla", s.Fla());
    number("Head", s.Head());
    json.key("Utility_Name");
    json.value(s.Utility_Name());
    whole("Voltage", s.Voltage());
    json.key("Flow_Percent");
    // Flow percentages and times are cast to whole numbers for output. Labels and peak selections
    // below are written as their getters return them.
    PointArray(json, [&s](int p) { return static_cast<long long>(s.Flow_Percent(p)); });
    json.key("Flow_Time");
    PointArray(json, [&s](int p) { return static_cast<long long>(s.Flow_Time(p)); });
    json.key("Flow_PercentLabel");
    PointArray(json, [&s](int p) { return s.Flow_PercentLabel(p); });
    json.key("Peak_Select");
    PointArray(json, [&s](int p) { return s.Peak_Select(p); });
    // Added after the inputs every version has, so that their text stays as it was.
    number("Static_Head_Percent", s.Static_Head());
    // Static_Head_Percent, added just above, is the last key of the inputs object.
    json.endObject();
}

// A system's results, in this order: the index-free numbers, the across-the-line flag per case,
// then the case, point and year tables, each key taken from its table entry.
void Results(JsonWriter& json, const System& s) {
    json.beginObject();
    // No lambda runs in this loop, so the entry can be unpacked into name and getter directly.
    for (const auto& [name, getter] : kSystemNumbers) {
        json.key(name);
        json.value((s.*getter)());
    }
    // Gets a loop of its own because the case table holds only getters that return double; this
    // one writes a bool per case.
    json.key("FlowControl_IsAcrossTheLine");
    json.beginArray();
    for (int c = 1; c <= FlowControlCount; ++c)
        json.value(s.GetFlowControl_IsAcrossTheLine(c));
    json.endArray();
    for (const auto& named : kSystemCaseGetters) {
        json.key(named.name);
        CaseArray(json, [&](int c) { return (s.*named.getter)(c); });
    }
    // Each of these becomes a cases-by-flow-points matrix.
    for (const auto& named : kSystemPointGetters) {
        json.key(named.name);
        CaseMatrix(json, FlowPercentCount, [&](int c, int p) { return (s.*named.getter)(c, p); });
    }
    // Each of these becomes a cases-by-payback-years matrix.
    for (const auto& named : kSystemYearGetters) {
        json.key(named.name);
        CaseMatrix(json, PaybackYearCount, [&](int c, int y) { return (s.*named.getter)(c, y); });
    }
    // What the drive would save by the cube law alone (the same as
    // FlowControl_SavedOperatingPowerPerYear without static head); last, as
    // Static_Head_Percent of the inputs.
    json.key("CubeLaw_SavedOperatingPowerPerYear");
    CaseArray(json, [&](int c) { return s.GetFlowControl_CubeLawSavedOperatingPowerPerYear(c); });
    json.endObject();
}

} // namespace

// Builds the whole document in one pass. The system loop takes slots 1 to SystemCount and
// dereferences each system it gets, so every slot in that range must hold a system.
void WriteAnalysisJson(ProgramContext& context, std::FILE* out) {
    JsonWriter json(out);
    const ProjectDocument& document = context.document();
    json.beginObject();
    json.key("format");
    // The format name and version come first, so a reader can check what kind of document it has
    // before parsing the rest.
    json.value("solvane-analysis");
    json.key("version");
    json.value(1);
    json.key("projectType");
    json.value(document.projectType());
    json.key("systemCount");
    // The same SystemCount also bounds the systems array below, so the array's length always
    // equals this value.
    json.value(document.SystemCount());
    json.key("project");
    // The project object comes from the context's project-wide analysis, while each system's
    // inputs and results come from the document's own systems.
    ProjectObject(json, context.analysis());
    json.key("customerInfo");
    CustomerInfoObject(json, document.customerInfo());
    json.key("programSettings");
    ProgramSettingsObject(json, context.settings(),
                          context.parameters().PrmValue(PrmDriveEfficiency));
    json.key("systems");
    json.beginArray();
    for (int slot = 1; slot <= document.SystemCount(); ++slot) {
        const System& system = *document.system(slot);
        json.beginObject();
        json.key("slot");
        // slot is the 1-based position of the system, the same number used to fetch it above.
        json.value(slot);
        json.key("title");
        // The title is built by SystemTitle from the application description and the slot number.
        json.value(SystemTitle(system.Application_Description(), slot));
        json.key("inputs");
        Inputs(json, system);
        json.key("results");
        Results(json, system);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    // The writer is flushed first and the newline is then written to out directly, so it comes
    // after the closing brace.
    json.flush();
    std::fputc('\n', out);
}
