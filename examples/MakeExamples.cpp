// make_examples OUTPUT_FOLDER: writes the sample projects of examples/ with
// the program's own project file writer, as the program would save them, and
// reads each back to check it.

#include "cli/StderrMessageService.h"
#include "engine/QlxEnergySystemDefaults.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "shell_model/ProgramContext.h"

#include <QDir>
#include <QTemporaryDir>
#include <array>
#include <iostream>

namespace {

// One system of a sample project, copied into a TQlxEnergySystem by Fill.
struct SystemData {
    const char* name;
    int applicationType; // 0 fan, 1 pump
    int flowControl; // 0 inlet vane / throttling valve, 1 outlet damper, 2 custom 1, 4 across the
                     // line
    float motorHp;
    float motorEfficiency;
    float drivePrice;
    float installationCost;
    int identicalSystems;
    float motorPowerRebate;
    // daysPerWeek and weeksPerYear of 0 are replaced in Fill by 7 and 52.
    int hoursPerDay, daysPerWeek, weeksPerYear; // hoursPerDay 0: hours per year instead
    int hoursPerYear;
    // Flow percent, flow time and peak hold ten entries each, and point p reads index p - 1. The
    // flow times of every system below sum to 100.
    std::array<int, 10> flowPercent;
    std::array<int, 10> flowTime;
    std::array<bool, 10> peak;
};

// One sample project file. Write turns it into a saved project.
struct ProjectData {
    const char* fileName;
    int projectType;
    const char* project;
    const char* contact;
    const char* company;
    const char* city;
    const char* utilityName;
    // The rates and the rebate are kept as typed text and passed to setRateText. They are read
    // under the separators main sets.
    const char* utilityRate;
    const char* alternateRate;
    const char* utilityRebate;
    // Only false is used here, which makes the incentive one-time.
    bool incentiveYearly;
    const char* custom1Title; // nullptr: the custom curves keep their defaults
    std::array<const char*, 10> custom1Curve;
    std::vector<SystemData> systems;
};

// A single fan with control 1, working around the clock, with no custom curve.
const ProjectData kFan = {"fan.QORBEProj",
                          0,
                          "AHU-1 supply fan retrofit",
                          "Dana Whitfield",
                          "Harbor View Medical Center",
                          "Portland",
                          "Cascade Power",
                          "0.118",
                          "0.072",
                          "750.0",
                          false,
                          nullptr,
                          {},
                          {{"AHU-1 supply fan",
                            0,
                            1,
                            40.0f,
                            93.6f,
                            6800,
                            2400,
                            1,
                            0,
                            24,
                            7,
                            52,
                            8760,
                            {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
                            {0, 5, 15, 25, 25, 15, 10, 5, 0, 0},
                            {true, true, true, true, false, false, false, false, false, false}}}};

// Five systems covering fans and pumps, several controls, counts of identical systems and both
// ways of giving hours. The custom curve gives ten values falling from 1.0000.
const ProjectData kPlant = {
    "plant.QORBEProj",
    1,
    "North plant energy study",
    "Lee Okafor",
    "Riverside Paper Mill",
    "Green Bay",
    "Lakeshore Electric",
    "0.094",
    "0.061",
    "5000.0",
    false,
    "Eddy current clutch",
    {"1.0000", "0.8600", "0.7200", "0.5800", "0.4600", "0.3500", "0.2600", "0.1800", "0.1200",
     "0.0800"},
    {
        {"Boiler FD fan",
         0,
         0,
         125.0f,
         95.4f,
         18500,
         6000,
         1,
         0,
         24,
         7,
         50,
         8400,
         {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
         {5, 10, 20, 25, 20, 10, 5, 5, 0, 0},
         {true, true, true, false, false, false, false, false, false, false}},
        {"Dryer exhaust fan",
         0,
         1,
         75.0f,
         94.5f,
         11200,
         3500,
         2,
         15.0f,
         16,
         6,
         50,
         4800,
         {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
         {10, 20, 30, 20, 10, 10, 0, 0, 0, 0},
         {false, false, false, false, false, false, false, false, false, false}},
        {"Process water pump",
         1,
         0,
         100.0f,
         95.0f,
         15800,
         5200,
         1,
         0,
         0,
         0,
         0,
         7200,
         {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
         {0, 10, 25, 30, 20, 10, 5, 0, 0, 0},
         {true, true, false, false, false, false, false, false, false, false}},
        {"Cooling water pump",
         1,
         4,
         60.0f,
         94.1f,
         9400,
         3000,
         3,
         10.0f,
         24,
         7,
         52,
         8760,
         {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
         {20, 20, 20, 20, 20, 0, 0, 0, 0, 0},
         {false, false, false, false, false, false, false, false, false, false}},
        {"Warehouse make-up air fan",
         0,
         2,
         20.0f,
         92.4f,
         3900,
         1500,
         4,
         0,
         10,
         5,
         48,
         2400,
         {100, 80, 60, 40, 0, 0, 0, 0, 0, 0},
         {20, 40, 30, 10, 0, 0, 0, 0, 0, 0},
         {true, false, false, false, false, false, false, false, false, false}},
    }};

// Starts from the program's defaults, so every field not set here keeps its default value.
void Fill(TQlxEnergySystem& system, const SystemData& data) {
    ResetSystemToDefaults(system);
    system.SetApplication_Description(data.name);
    system.SetApplication_Type(data.applicationType);
    system.SetFlow_Control(data.flowControl);
    // A system counts as across the line exactly when its control is FlowControlNone.
    system.SetFlow_IsAcrossTheLine(data.flowControl == FlowControlNone);
    system.SetMtr_Hp(data.motorHp);
    system.SetMtr_Eff(data.motorEfficiency);
    system.SetDrive_Sell_Price(data.drivePrice);
    system.SetInstallation_Cost(data.installationCost);
    system.SetSystems(static_cast<std::uint16_t>(data.identicalSystems));
    system.SetUtility_MotorPowerRebate(data.motorPowerRebate);
    // Every sample system uses rebate mode 1.
    system.SetUtility_MotorPowerRebatePer(1);
    // hoursPerDay 0 selects the hours-per-year mode. The schedule fields then get 24, 7 and 52, as
    // for the process water pump with its 7200 hours.
    system.SetHoursSelect(data.hoursPerDay == 0 ? 1 : 0);
    system.SetHours_PerDay(
        static_cast<std::uint16_t>(data.hoursPerDay == 0 ? 24 : data.hoursPerDay));
    system.SetDays_PerWeek(
        static_cast<std::uint16_t>(data.daysPerWeek == 0 ? 7 : data.daysPerWeek));
    system.SetWeeks_PerYear(
        static_cast<std::uint16_t>(data.weeksPerYear == 0 ? 52 : data.weeksPerYear));
    system.SetHours_PerYear(static_cast<std::uint16_t>(data.hoursPerYear));
    for (int p = 1; p <= 10; ++p) {
        system.SetFlow_Percent(
            p, static_cast<std::uint16_t>(data.flowPercent[static_cast<std::size_t>(p - 1)]));
        system.SetFlow_Time(
            p, static_cast<std::uint16_t>(data.flowTime[static_cast<std::size_t>(p - 1)]));
        system.SetPeak_Select(p, data.peak[static_cast<std::size_t>(p - 1)]);
    }
}

// Each project gets its own context, but all of them share one settings file. Returns false at the
// first step that fails, including a reopen that does not yield the expected number of systems.
bool Write(const ProjectData& data, const QDir& folder, const QString& settingsFile) {
    StderrMessageService messages;
    ProgramContext context(
        messages, std::make_unique<SettingsStore>(SettingsStore::openFile(settingsFile), true));
    if (!context.start() || !context.commands().newProject(data.projectType))
        return false;
    ProjectDocument& document = context.document();
    document.setCustomerText(&CustomerInfo::Project, data.project);
    document.setCustomerText(&CustomerInfo::Contact, data.contact);
    document.setCustomerText(&CustomerInfo::Company, data.company);
    document.setCustomerText(&CustomerInfo::City, data.city);
    // Only a project that names a custom curve changes Program Setup.
    if (data.custom1Title != nullptr) {
        // A curve set up in Program Setup travels with the project.
        ProgramSetupModel& setup = context.setup();
        setup.setField(&ProgramSetupFields::custom1TitleEdit, QString::fromUtf8(data.custom1Title));
        setup.setField(&ProgramSetupFields::custom1Check, true);
        for (int p = 0; p < 10; ++p)
            setup.setParameterText(PrmFirstCustom1 + p,
                                   data.custom1Curve[static_cast<std::size_t>(p)]);
        // The setup is saved before the utility data and the systems are entered and before the
        // file is written.
        setup.save();
    }
    EditorModel& editor = context.editor();
    UtilityInformationModel& utility = editor.utilityInformation();
    utility.setUtilityName(data.utilityName);
    utility.setIncentiveOneTime(!data.incentiveYearly);
    utility.setRateText(PrmUtilityRate, data.utilityRate);
    utility.setRateText(PrmAlternateRate, data.alternateRate);
    utility.setRateText(PrmUtilityRebate, data.utilityRebate);
    for (const SystemData& systemData : data.systems) {
        TQlxEnergySystem system;
        Fill(system, systemData);
        // The utility name is stored on each system as well as in the utility model.
        system.SetUtility_Name(data.utilityName);
        document.addSystem(system);
    }
    const QString path = folder.filePath(data.fileName);
    // The file is written from the editor's utility values and the context's file environment.
    if (!WriteProjectFile(path, editor.utilityValues(), context.fileEnvironment()))
        return false;
    // What was written must open as the program opens it.
    document.saved(path);
    // Reopening the written file must succeed and give one system per entry. For example, kPlant
    // must come back with five systems.
    return context.commands().openProject(path, false) &&
           document.SystemCount() == static_cast<int>(data.systems.size());
}

} // namespace

// Exactly one argument is accepted; any other count ends with status 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_examples OUTPUT_FOLDER\n";
        return 2;
    }
    // The separators are set before any rate or curve text is parsed.
    SetNumberSeparators(".", ",");
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // A temporary settings file shared by every project. kFan is written before kPlant saves its
    // custom curve into that file.
    QTemporaryDir settings;
    const QString settingsFile = settings.filePath(QStringLiteral("defaults.ini"));
    for (const ProjectData* project : {&kFan, &kPlant})
        if (!Write(*project, folder, settingsFile)) {
            std::cerr << "make_examples: " << project->fileName << " could not be written\n";
            return 1;
        }
    return 0;
}
