/*
 * Writes projects and reads them back, and feeds hand-made text of older layouts to the reader to
 * see where each value lands. Round-trip tests build a program through context(): new project,
 * setup fields, customer texts, the utility model and systems. They save it, call startProgram to
 * drop the in-memory state, reopen the file and compare systems with IsEqual and the customer
 * information field by field. Layout tests read the numbered [BRELLIX] lines, the positional
 * [INFO] section and files whose FILE TYPE names KVO, where rebates swap keys and flow tables run
 * backwards. The last tests cover the choice between Windows-1252 and UTF-8, texts that would
 * leave their line, and writes that fail partway and must leave the old file untouched.
 */
#include "FailDevice.h"
#include "ProjectFileTestSupport.h"
#include "engine/QlxEnergySystemDefaults.h"
#include "project/ProjectFileKeys.h"

#include <QFile>
#include <functional>

// Writing and reading back: every applied key of every system, the project
// information and the carried settings; the older layouts; the text codec.

namespace {

using ProjectFileLoadTest = ProjectFileFixture;
using Mode = TProjectFileReadMode;

// A system that uses every applied key with a value the file keeps exactly.
void MakeSystem(TQlxEnergySystem& s, int variant) {
    // Resetting first makes every field not set below hold its default, so written and reread
    // systems also compare equal on those fields.
    ResetSystemToDefaults(s);
    // Variant 2 has no description and, below, no catalog number, which
    // TheWriterFollowsTheFileLayout uses to check that empty texts write no key line.
    s.SetApplication_Description(variant == 2 ? "" : "Pump " + std::to_string(variant));
    // Variants 1 and 3 get type 1, variant 2 type 0.
    s.SetApplication_Type(variant % 2);
    s.SetAutoSearchChanged(variant == 1);
    s.SetAutoSearchDrive(variant != 1);
    s.SetCatalog_Number(variant == 1 ? "LX70-0750" : "");
    s.SetInstallation_Cost(1500.0f + variant);
    s.SetDrive_Sell_Price(8200.0f + variant);
    // Flow control 1, 2 and 4 for variants 1 to 3; only variant 3, with 4, is also across the
    // line.
    s.SetFlow_Control(variant == 3 ? 4 : variant);
    s.SetFlow_IsAcrossTheLine(variant == 3);
    s.SetKw_Kva(1);
    s.SetMtr_Eff(94.5f);
    // 12.5, 25 and 37.5 for variants 1 to 3, values a float and the one-decimal MHP line both hold
    // exactly.
    s.SetMtr_Hp(12.5f * static_cast<float>(variant));
    s.SetSystems(static_cast<std::uint16_t>(variant + 1));
    s.SetDays_PerWeek(5);
    s.SetHours_PerDay(static_cast<std::uint16_t>(8 + variant));
    s.SetHours_PerYear(4000);
    s.SetHoursSelect(variant == 2 ? 1 : 0);
    s.SetWeeks_PerYear(50);
    s.SetAlternate_Rate(0.125f);
    s.SetUtility_MotorPowerRebate(12.5f);
    s.SetUtility_MotorPowerRebateInterval(0);
    s.SetUtility_MotorPowerRebatePer(1);
    s.SetUtility_Name("Lakeshore Électric");
    s.SetUtility_Rate(0.25f);
    s.SetMotor_Type(variant == 1 ? 1 : 0);
    // Ten equal times of 10, adding to 100 for every variant.
    const int times[] = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    for (int p = 1; p <= 10; ++p) {
        // The percent falls by 10 per point and by the variant number: variant 2 gives 93 at point
        // 1 and 3 at point 10, the FTC line the layout test expects.
        s.SetFlow_Percent(p, static_cast<std::uint16_t>(105 - 10 * p - variant));
        s.SetFlow_Time(p, static_cast<std::uint16_t>(times[p - 1]));
        // Peaks fall on every third point, shifted by the variant, so the three systems differ in
        // their PRS flags.
        s.SetPeak_Select(p, (p + variant) % 3 == 0);
    }
}

TEST_F(ProjectFileLoadTest, AWrittenProjectReadsBackWhole) {
    ProgramContext& c = context();
    // A multi-system project, read back below through isMultiSystem and Project_Type 1.
    ASSERT_TRUE(c.commands().newProject(ProjectTypeMultiSystem));
    ProgramSetupModel& setup = c.setup();
    // fields() hands out a copy; the edits take effect through setFields and are kept by save.
    ProgramSetupFields f = setup.fields();
    f.Kw = true;
    f.Metric = true;
    f.currencyRadio = 3;
    f.customCurrencyEdit = QStringLiteral("CHF");
    f.carbonRadio = 3;
    f.carbonTitleEdit = QStringLiteral("Grid mix");
    f.custom1Check = true;
    f.custom2TitleEdit = QStringLiteral("Fluid coupling");
    setup.setFields(f);
    // Parameter texts by index; the checks after the reopen read them back through Cfp_Lbs,
    // Cfp_Lbs3, PrmValue(11) and GetEfficiency.
    setup.setParameterText(38, QStringLiteral("0.812"));
    setup.setParameterText(41, QStringLiteral("0.600"));
    setup.setParameterText(11, QStringLiteral("95.5"));
    setup.setParameterText(44, QStringLiteral("0.6000"));
    setup.setParameterText(83, QStringLiteral("0.9100"));
    setup.save();

    // Pointers to CustomerInfo members with a text each, so one loop sets every field; the blanks
    // around the project name test that the writer keeps them.
    const std::pair<QString CustomerInfo::*, const char*> customer[] = {
        {&CustomerInfo::Project, "  Plant 7  "},
        {&CustomerInfo::Contact, "Dana Whitfield"},
        {&CustomerInfo::Company, "Harbor View"},
        {&CustomerInfo::Address, "12 Quay St."},
        {&CustomerInfo::City, "Portland"},
        {&CustomerInfo::State, "OR"},
        {&CustomerInfo::Zip, "97201"},
        {&CustomerInfo::Country, "USA"},
        {&CustomerInfo::Tel_Area, "503"},
        {&CustomerInfo::Tel_Num, "555 0100"},
        {&CustomerInfo::Fax_Num, "555 0101"},
        {&CustomerInfo::E_Mail, "dana@example.org"},
        {&CustomerInfo::Title, "Energy manager"},
    };
    for (const auto& [field, text] : customer)
        c.document().setCustomerText(field, QString::fromLatin1(text));
    UtilityInformationModel& utility = c.editor().utilityInformation();
    // The name holds an accented letter, which must come back equal after the write and read.
    utility.setUtilityName(QStringLiteral("Lakeshore Électric"));
    utility.setKvaKwPosition(1);
    // Not one-time means yearly, which reads back below as interval 0.
    utility.setIncentiveOneTime(false);
    utility.setRateText(PrmUtilityRate, QStringLiteral("0.250"));
    utility.setRateText(PrmAlternateRate, QStringLiteral("0.125"));
    // The text carries a group separator and is read back as 2500.
    utility.setRateText(PrmUtilityRebate, QStringLiteral("2,500.0"));

    std::vector<std::unique_ptr<TQlxEnergySystem>> written;
    for (int i = 1; i <= 3; ++i) {
        written.push_back(std::make_unique<TQlxEnergySystem>());
        MakeSystem(*written.back(), i);
        // addSystem returns the new system's one-based number, 1 to 3 here.
        ASSERT_EQ(c.document().addSystem(*written.back()), i);
    }
    // After reordering, file position i holds written system order[i - 1], so the second written
    // system is saved first.
    ASSERT_TRUE(c.document().reorderSystems({2, 3, 1}));
    ASSERT_TRUE(saveAs(QStringLiteral("plant.QORBEProj"))) << lastMessage();

    // startProgram replaces the program state, so everything checked below must have come from the
    // file.
    startProgram();
    ASSERT_TRUE(context().commands().openProject(path(QStringLiteral("plant.QORBEProj")), false))
        << lastMessage();
    ProgramContext& r = context();
    ASSERT_EQ(r.document().SystemCount(), 3);
    EXPECT_TRUE(r.document().isMultiSystem());
    const int order[] = {2, 3, 1};
    // order maps each reread position to the system written there: position 1 is compared with
    // written[1], the variant 2 system.
    for (int i = 1; i <= 3; ++i) {
        bool success = false;
        EXPECT_TRUE(r.document().system(i)->IsEqual(
            written[static_cast<std::size_t>(order[i - 1] - 1)].get(), success))
            << "system " << i;
    }
    const CustomerInfo& read = r.document().customerInfo();
    EXPECT_EQ(read.Project, QStringLiteral("  Plant 7  "));
    EXPECT_EQ(read.Tel_Num, QStringLiteral("555 0100"));
    EXPECT_EQ(read.E_Mail, QStringLiteral("dana@example.org"));
    EXPECT_EQ(read.Title, QStringLiteral("Energy manager"));
    EXPECT_EQ(read.Utility_Name, QStringLiteral("Lakeshore Électric"));
    EXPECT_FLOAT_EQ(read.Utility_Rebate, 2500);
    EXPECT_EQ(read.Utility_IncentiveRebateInterval, 0); // yearly: the interval is applied
    EXPECT_EQ(read.Kw_Kva, 1);
    EXPECT_FLOAT_EQ(read.Utility_Rate, 0.25f);
    // 1 is the multi-system type chosen at newProject.
    EXPECT_EQ(read.Project_Type, 1);
    EXPECT_FALSE(r.editor().utilityInformation().incentiveOneTime());
    EXPECT_EQ(r.editor().utilityInformation().kvaKwPosition(), 1);

    // The program settings now come from the project rather than from the settings store.
    EXPECT_TRUE(r.settings().SettingsFromProject);
    EXPECT_TRUE(r.analysis().Power_Kw_Selected());
    EXPECT_TRUE(r.settings().MetricUnits);
    EXPECT_EQ(r.settings().CurrencySelection, 3);
    EXPECT_EQ(r.settings().CurrencySymbol, QStringLiteral("CHF"));
    EXPECT_EQ(r.analysis().Carbon_Foot_Print_Selection(), 3);
    EXPECT_EQ(r.settings().CarbonDescription, QStringLiteral("Grid mix"));
    EXPECT_DOUBLE_EQ(r.analysis().Cfp_Lbs(), 0.812);
    EXPECT_DOUBLE_EQ(r.analysis().Cfp_Lbs3(), 0.6);
    EXPECT_FLOAT_EQ(r.parameters().PrmValue(11), 95.5f);
    EXPECT_DOUBLE_EQ(r.analysis().GetEfficiency(2, 1, 10), 95.5);
    EXPECT_DOUBLE_EQ(r.analysis().GetEfficiency(1, 4, 3), 0.6);
    EXPECT_DOUBLE_EQ(r.analysis().GetEfficiency(2, 6, 2), 0.91);
    EXPECT_TRUE(r.settings().Custom1Selected);
    EXPECT_EQ(r.settings().Custom2Title, QStringLiteral("Fluid coupling"));
    // Nothing of the project reached the store.
    EXPECT_FALSE(rawSettings()->contains("PROGRAM/CS"));

    // After calculation the yearly incentive counts in every year.
    ASSERT_TRUE(r.editor().recalculateAllSystems());
    EXPECT_EQ(r.analysis().Utility_IncentiveRebateInterval(), 0);
    EXPECT_DOUBLE_EQ(r.analysis().GetPaybackPerYear_UtilityIncentiveTotal(3, 3), 2500);
}

// Every key of a block with a value of its own, none of them 0: a key written
// from another field, with other decimals or read into another field shows.
// The keys the program does not apply (the motor's FLA, rewinds, price and
// rpm, head, voltage, DME, the demand values, bypass and the flow labels) are
// written and accepted, and leave the defaults.
TEST_F(ProjectFileLoadTest, EveryKeyOfABlockRoundTripsWithAValueOfItsOwn) {
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeMultiSystem));
    UtilityInformationModel& utility = c.editor().utilityInformation();
    utility.setUtilityName(QStringLiteral("Lakeshore"));
    utility.setKvaKwPosition(1);
    utility.setIncentiveOneTime(false);
    utility.setRateText(PrmAlternateRate, QStringLiteral("0.125"));
    utility.setRateText(PrmDemandCharge, QStringLiteral("7.25"));
    utility.setRateText(PrmDemandRebate, QStringLiteral("1.50"));
    // This text reaches the file as URB=2500.0, without the group separator.
    utility.setRateText(PrmUtilityRebate, QStringLiteral("2,500.0"));
    utility.setRateText(PrmUtilityRate, QStringLiteral("0.250"));

    TQlxEnergySystem s;
    ResetSystemToDefaults(s);
    s.SetApplication_Description("Chiller pump");
    s.SetApplication_Type(ApplicationTypePump);
    s.SetAutoSearchChanged(true);
    s.SetAutoSearchDrive(true);
    // BYR, DME, MHR, MEL, MFL, MNR, MPR, MRM, MVL, DCH, DMR and the flow labels are set so the
    // file must write them, though the reread system keeps defaults for them (see expected below).
    s.SetBypass_Required(1);
    s.SetCatalog_Number("LX70-0750");
    s.SetInstallation_Cost(1500);
    s.SetDrive_MotorEfficiency(0.9f);
    s.SetDrive_Sell_Price(8200);
    s.SetHead(33.5f);
    s.SetFlow_Control(2);
    s.SetKw_Kva(1);
    s.SetMtr_Eff(94.5f);
    s.SetMotor_EfficiencyLostPerRewind(3);
    s.SetFla(12.5f);
    s.SetMotor_NumberOfTimesRewound(2);
    s.SetMtr_Hp(30);
    s.SetMotor_Price(1750);
    s.SetMotor_Rpm(1780);
    s.SetVoltage(2);
    s.SetSystems(3);
    s.SetDays_PerWeek(5);
    s.SetHours_PerDay(16);
    s.SetHours_PerYear(4000);
    s.SetHoursSelect(HoursSelectYearly);
    s.SetWeeks_PerYear(50);
    s.SetAlternate_Rate(0.125f);
    s.SetDemand_Charge(7.25f);
    s.SetDemand_Rebate(1.5f);
    s.SetUtility_MotorPowerRebate(12.5f);
    s.SetUtility_MotorPowerRebateInterval(0);
    s.SetUtility_MotorPowerRebatePer(1);
    s.SetUtility_Name("Lakeshore");
    s.SetUtility_Rate(0.25f);
    s.SetMotor_Type(1);
    s.SetStatic_Head(30.5f);
    for (int p = 1; p <= 10; ++p) {
        // 105 - 10p gives 95 down to 5, the FTC line below.
        s.SetFlow_Percent(p, static_cast<std::uint16_t>(105 - 10 * p));
        s.SetFlow_Time(p, 10);
        s.SetPeak_Select(p, p % 3 == 1);
        // Labels a to j, written as FPL=a,b,c,d,e,f,g,h,i,j;.
        s.SetFlow_PercentLabel(p, std::string(1, static_cast<char>('a' + p - 1)));
    }
    ASSERT_EQ(c.document().addSystem(s), 1);

    const QString text = writtenText();
    // Decimals differ by key: MHP=30.0 has one, DMR=1.50 two, URT=0.250 three, while INC=1500 and
    // SPR=8200 have none, so a key written with another key's format shows.
    const char* const lines[] = {"APP=Chiller pump",
                                 "ATP=1",
                                 "ASC=1",
                                 "ASD=1",
                                 "BYR=1",
                                 "CAT=LX70-0750",
                                 "INC=1500",
                                 "DME=0.9",
                                 "SPR=8200",
                                 "PRS=1,0,0,1,0,0,1,0,0,1;",
                                 "MHR=33.5",
                                 "FTC=95,85,75,65,55,45,35,25,15,5;",
                                 "FPL=a,b,c,d,e,f,g,h,i,j;",
                                 "DTC=10,10,10,10,10,10,10,10,10,10;",
                                 "FLW=2",
                                 "CHU=1",
                                 "MEF=94.5",
                                 "MEL=3",
                                 "MFL=12.5",
                                 "MNR=2",
                                 "MHP=30.0",
                                 "MPR=1750",
                                 "MRM=1780",
                                 "MVL=2",
                                 "NSY=3",
                                 "DPW=5",
                                 "HPD=16",
                                 "HPY=4000",
                                 "HSL=1",
                                 "WPY=50",
                                 "ART=0.125",
                                 "DCH=7.25",
                                 "DMR=1.50",
                                 "URB=2500.0",
                                 "URI=0",
                                 "UMR=12.5",
                                 "UMI=0",
                                 "URP=1",
                                 "UNM=Lakeshore",
                                 "URT=0.250",
                                 "MTO=1",
                                 "SHP=30.5"};
    // With one line per key in ProjectItemKeys, a key added there without a line here fails this
    // count.
    EXPECT_EQ(std::size(lines), ProjectItemKeys.size());
    for (const char* line : lines)
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n") + QString::fromLatin1(line) +
                                  QStringLiteral("\r\n")))
            << line;

    ASSERT_TRUE(saveAs(QStringLiteral("keys.QORBEProj"))) << lastMessage();
    startProgram();
    ASSERT_TRUE(context().commands().openProject(path(QStringLiteral("keys.QORBEProj")), false))
        << lastMessage();
    TQlxEnergySystem expected;
    // The expected system is the one written, with the unapplied fields at 0 and the labels empty,
    // which this test takes as their defaults.
    expected.Clone(&s);
    expected.SetBypass_Required(0);
    expected.SetDrive_MotorEfficiency(0);
    expected.SetHead(0);
    expected.SetMotor_EfficiencyLostPerRewind(0);
    expected.SetFla(0);
    expected.SetMotor_NumberOfTimesRewound(0);
    expected.SetMotor_Price(0);
    expected.SetMotor_Rpm(0);
    expected.SetVoltage(0);
    expected.SetDemand_Charge(0);
    expected.SetDemand_Rebate(0);
    for (int p = 1; p <= 10; ++p)
        expected.SetFlow_PercentLabel(p, "");
    bool comparable = false;
    EXPECT_TRUE(context().document().system(1)->IsEqual(&expected, comparable));
    const CustomerInfo& info = context().document().customerInfo();
    // The block's utility values also arrive in the project information.
    EXPECT_FLOAT_EQ(info.Utility_Rebate, 2500);
    EXPECT_EQ(info.Utility_IncentiveRebateInterval, 0);
    EXPECT_FLOAT_EQ(info.Utility_MotorPowerRebate, 12.5f);
    EXPECT_EQ(info.Utility_MotorPowerRebatePer, 1);
}

TEST_F(ProjectFileLoadTest, TheWriterFollowsTheFileLayout) {
    ProgramContext& c = context();
    // A single-system project holding one system, so the file has exactly one block.
    ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
    c.document().setSystemCount(1);
    MakeSystem(*c.analysis().GetItems(1), 2); // no description, no catalog number
    // Control 4's text reaches the file as URT=0.100, written with three decimals.
    c.parameters().Control(4)->SetText("0.1");
    const QString text = writtenText();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // The first lines are fixed: the file info header, its type line and a date line whose value
    // is not compared.
    EXPECT_EQ(lines[0], QStringLiteral("[FILE INFO]"));
    EXPECT_EQ(lines[1], QStringLiteral("FILE TYPE  : SOLVANE FILE 1.1.0.0"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("DATE       : ")));
    EXPECT_EQ(lines[3], QStringLiteral("[PROJECT]"));
    EXPECT_EQ(lines[4], QStringLiteral("[POWER]")); // an empty name writes no value line
    // The value line directly after [CFP01] is 0.705.
    EXPECT_EQ(lines.indexOf(QStringLiteral("[CFP01]")) + 1, lines.indexOf(QStringLiteral("0.705")));
    EXPECT_FALSE(text.contains(QStringLiteral("\r\nAPP=")));
    EXPECT_FALSE(text.contains(QStringLiteral("\r\nCAT=")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nURT=0.100\r\n")));
    // Variant 2's percents, 105 - 10p - 2, from 93 down to 3.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nFTC=93,83,73,63,53,43,33,23,13,3;\r\n")));
    // MTO comes last in the block, and the file ends with the end marker and one blank line.
    EXPECT_TRUE(text.endsWith(QStringLiteral("MTO=0\r\n[SYSTEM ITEM END]\r\n\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("[SYSTEM ITEM START]")), 1);
    // 37 header lines of the table, the two fixed lines, the sections' values.
    EXPECT_TRUE(text.contains(
        QStringLiteral("[CUSTOM2 EFFICIENCY]\r\n1.0000,1.0000,1.0000,1.0000,1.0000,1.0000,"
                       "1.0000,1.0000,1.0000,1.0000\r\n[SYSTEM ITEM START]")));
}

TEST_F(ProjectFileLoadTest, AnyLocaleWritesPointsAndReadsThemBack) {
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
    c.document().setSystemCount(1);
    MakeSystem(*c.analysis().GetItems(1), 1);
    // Comma as decimal and point as group separator.
    SetNumberSeparators(",", ".");
    // Refills the edit texts from the parameters under the new separators before the texts below
    // are typed.
    c.editor().transferFields(FieldTransfer::ParameterToEdit);
    c.parameters().Control(4)->SetText("0,250");
    // Under these separators "1.234,5" is 1234.5, written back as URB=1234.5.
    c.parameters().Control(7)->SetText("1.234,5");
    const QString text = writtenText();
    // The file uses a point and no grouping, whatever the separators.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nURT=0.250\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nURB=1234.5\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nMEF=94.5\r\n")));
    // Reading under the same separators gets the point-decimal values back.
    ASSERT_TRUE(read(text, Mode::Load)) << lastMessage();
    EXPECT_FLOAT_EQ(c.document().system(1)->Mtr_Eff(), 94.5f);
    EXPECT_FLOAT_EQ(c.document().customerInfo().Utility_Rebate, 1234.5f);
    // Puts back point decimals and comma grouping.
    SetNumberSeparators(".", ",");
}

TEST_F(ProjectFileLoadTest, HeadersAreRecognisedInAnyCaseAndWithBlanks) {
    const QString text = QStringLiteral(
        "  [power]  \r\nkw\r\n[Currency Mode]\r\n2\r\n[dimension mode]\r\n1\r\n"
        "[system item start]\r\napp=Lower case\r\nmhp=7.5\r\n  [System Item End]\r\n");
    ASSERT_TRUE(read(text, Mode::Load)) << lastMessage();
    // The value "kw" in lower case still selects kW.
    EXPECT_TRUE(context().analysis().Power_Kw_Selected());
    // Currency mode 2 gives the pound sign.
    EXPECT_EQ(context().settings().CurrencySymbol, QStringLiteral("£"));
    EXPECT_EQ(context().document().system(1)->Application_Description(), "Lower case");
    EXPECT_FLOAT_EQ(context().document().system(1)->Mtr_Hp(), 7.5f);
}

TEST_F(ProjectFileLoadTest, TheOlderSingleSystemLayoutFillsSystemOne) {
    // Each line reads Pnnn=A1-nn=value; and the number picks the value it sets.
    const QString text = QStringLiteral(
        "[CURRENCY MODE]\r\n0\r\n[POWER]\r\nHP\r\n[BRELLIX]\r\n"
        "P001=A1-01=16;\r\nP002=A1-02=5;\r\nP003=A1-03=48;\r\nP004=A1-04=12.5;\r\nP005=A1-05=30;"
        "\r\n"
        "P006=A1-06=93.0;\r\nP007=A1-07=96.5;\r\nP008=A1-08=10;\r\nP009=A1-09=5500;\r\n"
        "P010=A1-10=5;\r\nP011=A1-11=10;\r\nP012=A1-12=20;\r\nP013=A1-13=30;\r\nP014=A1-14=20;\r\n"
        "P015=A1-15=10;\r\nP016=A1-16=5;\r\nP017=A1-17=0;\r\nP018=A1-18=0;\r\nP019=A1-19=0;\r\n"
        "P071=A1-71=1;\r\nP076=A1-76=0.9;\r\n");
    // Check mode first, then Load, so the same text passes both.
    ASSERT_TRUE(read(text, Mode::Check)) << lastMessage();
    ASSERT_TRUE(read(text, Mode::Load)) << lastMessage();
    ProgramContext& c = context();
    EXPECT_EQ(c.document().SystemCount(), 1);
    EXPECT_EQ(c.document().customerInfo().Project_Type, 0);
    const TQlxEnergySystem& s = *c.document().system(1);
    EXPECT_EQ(s.Hours_PerDay(), 16);
    EXPECT_EQ(s.Weeks_PerYear(), 48);
    // P004=12.5 reads as a rate of 0.125, a hundredth of the written number.
    EXPECT_FLOAT_EQ(s.Utility_Rate(), 0.125f);
    EXPECT_FLOAT_EQ(s.Mtr_Hp(), 30);
    EXPECT_FLOAT_EQ(s.Drive_Sell_Price(), 5500);
    // Times start at P010, so P012 is point 3 (20) and P016 point 7 (5).
    EXPECT_EQ(s.Flow_Time(3), 20);
    EXPECT_EQ(s.Flow_Time(7), 5);
    // P007 lands in parameter 11, P071=1 selects the custom 1 curve and P076 sets Cfp_Lbs1.
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(11), 96.5f);
    EXPECT_TRUE(c.settings().Custom1Selected);
    EXPECT_DOUBLE_EQ(c.analysis().Cfp_Lbs1(), 0.9);
    EXPECT_FALSE(c.settings().MetricUnits);
    EXPECT_EQ(c.settings().CurrencySelection, 0);

    // Each line breaks the form once: no semicolon, an unknown number, a flag of 2, a range as
    // value, a wrong letter in front.
    for (const char* bad :
         {"P001=A1-01=8", "P099=A1-99=1;", "P071=A1-71=2;", "P001=A1-01=1-2;", "X001=A1-01=10;"}) {
        messages().clear();
        const QString badText =
            QStringLiteral("[CURRENCY MODE]\r\n0\r\n[POWER]\r\nHP\r\n[BRELLIX]\r\n") +
            QString::fromLatin1(bad) + QStringLiteral("\r\n");
        EXPECT_FALSE(read(badText, Mode::Check)) << bad;
        EXPECT_EQ(lastMessage(), "Brellix Error: Line 6.") << bad;
    }
}

// Every numbered value of the older layout, each with a value of its own: a
// number that reached another value, another curve or another point shows.
TEST_F(ProjectFileLoadTest, EveryNumberOfTheOlderLayoutReachesItsValue) {
    QString text = QStringLiteral("[CURRENCY MODE]\r\n0\r\n[POWER]\r\nHP\r\n[BRELLIX]\r\n");
    // The number is written three digits wide after P and two after A1-: 7 gives
    // P007=A1-07=value;.
    const auto add = [&text](int number, const QString& value) {
        text += QStringLiteral("P%1=A1-%2=%3;\r\n")
                    .arg(number, 3, 10, QLatin1Char('0'))
                    .arg(number % 100, 2, 10, QLatin1Char('0'))
                    .arg(value);
    };
    // P001 to P009 in order; the checks below pair them with hours per day, days per week, weeks
    // per year, rate, motor power, motor efficiency, drive efficiency, motor power rebate and
    // drive price.
    const char* const singles[] = {"11", "6", "47", "13.5", "40", "91.5", "95.5", "17.5", "6100"};
    for (int number = 1; number <= 9; ++number)
        add(number, QString::fromLatin1(singles[number - 1]));
    const int times[] = {5, 10, 20, 25, 15, 10, 5, 5, 4, 1};
    // P010 to P019 hold the ten flow times, which add to 100.
    for (int point = 1; point <= 10; ++point)
        add(9 + point, QString::number(times[point - 1]));
    // Curve c (1..5) holds c/10 + point/1000 at each point.
    for (int curve = 1; curve <= 5; ++curve)
        for (int point = 1; point <= 10; ++point)
            add(10 + 10 * curve + point, QString::number(curve / 10.0 + point / 1000.0));
    // P071 to P078; the checks below pair 0 with custom 1 off, 1 with custom 2 on, 0 with the
    // rebate interval and 0.5, 0.8, 0.4 and 0.7 with the carbon factors, while 2.9 is not checked.
    const char* const rest[] = {"0", "1", "0", "0.5", "2.9", "0.8", "0.4", "0.7"};
    for (int number = 71; number <= 78; ++number)
        add(number, QString::fromLatin1(rest[number - 71]));
    ASSERT_TRUE(read(text, Mode::Load)) << lastMessage();

    ProgramContext& c = context();
    const TQlxEnergySystem& s = *c.document().system(1);
    EXPECT_EQ(s.Hours_PerDay(), 11);
    EXPECT_EQ(s.Days_PerWeek(), 6);
    EXPECT_EQ(s.Weeks_PerYear(), 47);
    EXPECT_FLOAT_EQ(s.Utility_Rate(), 0.135f);
    EXPECT_FLOAT_EQ(s.Mtr_Hp(), 40);
    EXPECT_FLOAT_EQ(s.Mtr_Eff(), 91.5f);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmDriveEfficiency), 95.5f);
    EXPECT_FLOAT_EQ(s.Utility_MotorPowerRebate(), 17.5f);
    EXPECT_FLOAT_EQ(s.Drive_Sell_Price(), 6100);
    for (int point = 1; point <= 10; ++point)
        EXPECT_EQ(s.Flow_Time(point), times[point - 1]) << point;
    // Point p of curve c lands at the curve's first parameter plus p - 1.
    const int firstOfCurve[] = {PrmFirstOutletDamper, PrmFirstInletVane, PrmFirstThrottlingValve,
                                PrmFirstCustom1, PrmFirstCustom2};
    for (int curve = 1; curve <= 5; ++curve)
        for (int point = 1; point <= 10; ++point)
            EXPECT_NEAR(c.parameters().PrmValue(firstOfCurve[curve - 1] + point - 1),
                        curve / 10.0 + point / 1000.0, 1e-6)
                << curve << ", " << point;
    EXPECT_FALSE(c.settings().Custom1Selected);
    EXPECT_TRUE(c.settings().Custom2Selected);
    EXPECT_EQ(s.Utility_MotorPowerRebateInterval(), 0);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmCarbonFactorUserDefined), 0.5f);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmCarbonFactorCoal), 0.8f);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmCarbonFactorNaturalGas), 0.4f);
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmCarbonFactorOil), 0.7f);
    const CustomerInfo& info = c.document().customerInfo();
    EXPECT_FLOAT_EQ(info.Utility_Rate, 0.135f);
    EXPECT_FLOAT_EQ(info.Utility_MotorPowerRebate, 17.5f);
    EXPECT_EQ(info.Utility_MotorPowerRebateInterval, 0);

    // The second number of the drive efficiency.
    messages().clear();
    // Only P020 is given, so 96.5 replacing the 95.5 read above shows that this line alone sets
    // the value.
    ASSERT_TRUE(read(QStringLiteral("[CURRENCY MODE]\r\n0\r\n[POWER]\r\nHP\r\n[BRELLIX]\r\n"
                                    "P020=A1-20=96.5;\r\n"),
                     Mode::Load))
        << lastMessage();
    EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmDriveEfficiency), 96.5f);
}

// The utility values of a block go to the project information too. A KVO
// file holds the incentive and the motor power rebate under each other's
// keys, both ways.
TEST_F(ProjectFileLoadTest, TheUtilityValuesOfABlockReachTheProjectInformation) {
    // The same block lines serve both cases; only the header differs.
    const QStringList lines = {QStringLiteral("ART=0.375"), QStringLiteral("CHU=1"),
                               QStringLiteral("DCH=7.5"),   QStringLiteral("DMR=2.5"),
                               QStringLiteral("URB=750"),   QStringLiteral("URI=0"),
                               QStringLiteral("UMR=42.5"),  QStringLiteral("UMI=1"),
                               QStringLiteral("URP=1"),     QStringLiteral("UNM=Northgate Power"),
                               QStringLiteral("URT=0.125")};
    // current starts from a default CustomerInfo, so every field not set here must read back as
    // its default for the whole-struct compare below.
    CustomerInfo current;
    current.Project_Type = 1;
    current.Alternate_Rate = 0.375f;
    current.Kw_Kva = 1;
    current.Utility_Rebate = 750;
    current.Utility_IncentiveRebateInterval = 0;
    current.Utility_MotorPowerRebate = 42.5f;
    current.Utility_MotorPowerRebateInterval = 1;
    current.Utility_MotorPowerRebatePer = 1;
    current.Utility_Name = QStringLiteral("Northgate Power");
    current.Utility_Rate = 0.125f;
    // The KVO expectation swaps the incentive (750, interval 0) with the motor power rebate (42.5,
    // interval 1).
    CustomerInfo kvo = current;
    kvo.Utility_Rebate = 42.5f;
    kvo.Utility_IncentiveRebateInterval = 1;
    kvo.Utility_MotorPowerRebate = 750;
    kvo.Utility_MotorPowerRebateInterval = 0;
    const struct {
        QStringList headerLines;
        CustomerInfo expected;
    } cases[] = {
        {{}, current},
        {{QStringLiteral("[FILE INFO]"), QStringLiteral("FILE TYPE : KVO ENERGY FILE 1.0")}, kvo},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(currentFile(lines, c.headerLines), Mode::Load)) << lastMessage();
        const CustomerInfo& info = context().document().customerInfo();
        // Compares the whole struct, so a utility value that missed the project information or
        // went to another field fails.
        EXPECT_EQ(info, c.expected) << c.headerLines.join(u' ').toStdString();
        const TQlxEnergySystem& s = *context().document().system(1);
        // The system gets the same values as the project information, swapped too in the KVO case.
        EXPECT_FLOAT_EQ(s.Utility_MotorPowerRebate(), c.expected.Utility_MotorPowerRebate);
        EXPECT_EQ(s.Utility_MotorPowerRebateInterval(),
                  c.expected.Utility_MotorPowerRebateInterval);
        EXPECT_FLOAT_EQ(s.Alternate_Rate(), 0.375f);
        EXPECT_EQ(s.Utility_Name(), "Northgate Power");
    }
}

TEST_F(ProjectFileLoadTest, TheOldestLayoutTakesDollarsEnglishUnitsAndHp) {
    // kW and currency 0 are saved first, so the switch to HP and currency 1 by Load becomes
    // visible.
    context().setup().setField(&ProgramSetupFields::Kw, true);
    context().setup().setField(&ProgramSetupFields::currencyRadio, 0);
    context().setup().save();
    const QString text = QStringLiteral(
        "[INFO]\r\nLee Okafor\r\nBuyer\r\nRiverside\r\n1 Mill Rd\r\n54301\r\nUSA\r\n"
        "555-1\r\n555-2\r\nlee@example.org\r\nOld project\r\nCoupling\r\n\r\nignored\r\n"
        "[SYSTEM ITEM START]\r\nMHP=15.0\r\n[SYSTEM ITEM END]\r\n");
    ASSERT_TRUE(read(text, Mode::Check));
    // Check mode leaves the program settings alone.
    EXPECT_TRUE(context().analysis().Power_Kw_Selected());
    EXPECT_EQ(context().settings().CurrencySelection, 0);
    ASSERT_TRUE(read(text, Mode::Load));
    EXPECT_FALSE(context().analysis().Power_Kw_Selected());
    EXPECT_EQ(context().settings().CurrencySelection, 1);
    EXPECT_FALSE(context().settings().MetricUnits);
    const CustomerInfo& info = context().document().customerInfo();
    EXPECT_EQ(info.Contact, QStringLiteral("Lee Okafor"));
    EXPECT_EQ(info.Zip, QStringLiteral("54301"));
    EXPECT_EQ(info.Project, QStringLiteral("Old project"));
    // This layout leaves Project_Type at -1.
    EXPECT_EQ(info.Project_Type, -1);
    EXPECT_EQ(context().settings().Custom1Title, QStringLiteral("Coupling"));
    EXPECT_EQ(context().settings().Custom2Title, QString()); // the 12th line is blank
}

TEST_F(ProjectFileLoadTest, TheKvoLayoutSwapsRebatesAndReversesTheDutyCycle) {
    // A FILE TYPE line in mixed case with another version number still marks the file as KVO.
    const QString text = QStringLiteral("[FILE INFO]\r\nFile Type : KVO Energy File 2.0\r\n[SYSTEM "
                                        "ITEM START]\r\nURB=5\r\nUMI=0\r\nMEF=0.9\r\n"
                                        "FTC=10,20,30,40,50,60,70,80,90,100;\r\nDTC=0,0,0,0,10,20,"
                                        "30,20,10,10;\r\n[SYSTEM ITEM END]\r\n");
    ASSERT_TRUE(read(text, Mode::Load)) << lastMessage();
    const TQlxEnergySystem& s = *context().document().system(1);
    // URB=5 reaches the motor power rebate and UMI=0 the incentive interval, the swap of this
    // layout.
    EXPECT_FLOAT_EQ(s.Utility_MotorPowerRebate(), 5);
    EXPECT_EQ(context().document().customerInfo().Utility_IncentiveRebateInterval, 0);
    // MEF=0.9 reads as 90, a hundredfold.
    EXPECT_FLOAT_EQ(s.Mtr_Eff(), 90);
    // FTC runs backwards: its first value 10 becomes point 10 and its last 100 point 1; DTC turns
    // the same way, so its last 10 is point 1's time.
    EXPECT_EQ(s.Flow_Percent(1), 100);
    EXPECT_EQ(s.Flow_Percent(10), 10);
    EXPECT_EQ(s.Flow_Time(1), 10);
}

TEST_F(ProjectFileLoadTest, TextsThatFitWindows1252AreWrittenInItOthersInUtf8) {
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
    c.document().setSystemCount(1);
    MakeSystem(*c.analysis().GetItems(1), 1);
    // é, the en dash and the curly quotes each have a single byte in Windows-1252.
    c.document().setCustomerText(&CustomerInfo::Project, QStringLiteral("Café – “Nord”"));
    const QString file = path(QStringLiteral("codec.QORBEProj"));
    ASSERT_TRUE(WriteProjectFile(file, c.editor().utilityValues(), c.fileEnvironment()));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // E9, 96, 93 and 94 are those characters' Windows-1252 bytes, so this text was not written as
    // UTF-8.
    EXPECT_TRUE(bytes.contains("Caf\xE9 \x96 \x93Nord\x94\r\n"));
    ASSERT_TRUE(ReadProjectFile(file, Mode::Load, c.fileEnvironment())) << lastMessage();
    // Read back, the bytes decode to the same text.
    EXPECT_EQ(c.document().customerInfo().Project, QStringLiteral("Café – “Nord”"));

    // Cyrillic letters and the numero sign have no Windows-1252 byte, so this text is expected in
    // UTF-8.
    c.document().setCustomerText(&CustomerInfo::Project, QStringLiteral("Завод №5"));
    ASSERT_TRUE(WriteProjectFile(file, c.editor().utilityValues(), c.fileEnvironment()));
    // Closed and reopened so readAll sees the rewritten file from its start.
    written.close();
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains(QStringLiteral("Завод №5").toUtf8()));
    ASSERT_TRUE(ReadProjectFile(file, Mode::Load, c.fileEnvironment()));
    EXPECT_EQ(c.document().customerInfo().Project, QStringLiteral("Завод №5"));
}

// Every text is one line of the file. A line break (a title typed into the
// settings file by hand) or a line that reads as a header would change what
// the file says: a carbon footprint title "Coal\r\n[POWER]\r\nKW" turned an
// HP project into kW. The save is refused, naming the text, and leaves the
// old file; the recovery copy takes a safe form that reads back unchanged.
TEST_F(ProjectFileLoadTest, ATextThatWouldNotStayOnItsLineStopsTheSave) {
    // One unsafe text: a raw setting written before start, or an edit to the program or to the
    // editor values handed to the writer; reason is the clause the refusal message must hold.
    struct Case {
        const char* settingKey; // a hand-edited setting, or nullptr
        const char* settingText;
        std::function<void(ProgramContext&, EditorUtilityValues&)> edit;
        const char* reason;
    };
    const Case cases[] = {
        {"CARBONFP/CFPDES",
         "Coal\r\n[POWER]\r\nKW",
         {},
         "the carbon footprint title holds a line break"},
        {"EFF/CUSTOM2TITLE",
         "[custom1 title]",
         {},
         "the custom 2 title \"[custom1 title]\" would read as a section heading of the file"},
        {nullptr, nullptr,
         [](ProgramContext& c, EditorUtilityValues&) {
             c.document().setCustomerText(&CustomerInfo::Tel_Num, QStringLiteral(" [Zip] "));
         },
         "the telephone number \" [Zip] \" would read as a section heading of the file"},
        {nullptr, nullptr,
         [](ProgramContext& c, EditorUtilityValues&) {
             c.analysis().GetItems(1)->SetApplication_Description("Fan\n[SYSTEM ITEM END]");
         },
         "the description of system 1 holds a line break"},
        {nullptr, nullptr,
         [](ProgramContext&, EditorUtilityValues& editor) {
             editor.utilityName = QStringLiteral("City\rPower");
         },
         "the utility name holds a line break"},
    };
    for (const Case& c : cases) {
        // Each case starts from a settings file that holds at most its own setting.
        QFile::remove(settingsFile());
        if (c.settingKey != nullptr)
            writeRawSettings({{c.settingKey, c.settingText}});
        // startProgram reads the raw setting, so a hand-edited title reaches the program as typed.
        startProgram();
        ProgramContext& program = context();
        ASSERT_TRUE(program.commands().newProject(ProjectTypeSingleSystem));
        program.document().setSystemCount(1);
        MakeSystem(*program.analysis().GetItems(1), 1);
        // A copy of the utility values; the utility-name case edits only this copy, the one handed
        // to the writer.
        EditorUtilityValues editor = program.editor().utilityValues();
        if (c.edit)
            c.edit(program, editor);

        const QString file = path(QStringLiteral("kept.QORBEProj"));
        // "old bytes" go in first, so the refused save can be seen to leave the file as it was.
        ASSERT_TRUE(WriteProjectBytes(file, "old bytes", program.fileEnvironment()));
        messages().clear();
        EXPECT_FALSE(WriteProjectFile(file, editor, program.fileEnvironment())) << c.reason;
        EXPECT_EQ(lastMessage(),
                  std::string("The project was not saved, because ") + c.reason + ".");
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("old bytes")) << c.reason;

        QStringList unsafeTexts;
        // The same content built as text, with each unsafe text's reason added to the list; each
        // case gives exactly one.
        const QString safe = ProjectFileText(editor, program.fileEnvironment(), &unsafeTexts);
        EXPECT_EQ(unsafeTexts, QStringList{QString::fromLatin1(c.reason)});
        // The recovery text must read in Check mode; the first case would otherwise select kW and
        // the fourth would close the block early.
        ASSERT_TRUE(read(safe, Mode::Check)) << lastMessage();
        EXPECT_FALSE(program.analysis().Power_Kw_Selected()) << c.reason;
        // One end marker: the description's embedded marker did not become a line of its own.
        EXPECT_EQ(safe.count(QStringLiteral("\r\n[SYSTEM ITEM END]\r\n")), 1) << c.reason;
    }
}

TEST_F(ProjectFileLoadTest, AWriteThatFailsOnTheWayLeavesTheOldFileWhole) {
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
    const QByteArray bytes = ProjectFileBytes(c.editor().utilityValues(), c.fileEnvironment());
    // For each of these limits, from nothing written to one byte short, the write is expected to
    // fail.
    for (const qint64 failAfter : {qint64{0}, qint64{1}, bytes.size() / 2, bytes.size() - 1}) {
        FailDevice device(failAfter);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        EXPECT_FALSE(WriteProjectFile(device, c.editor().utilityValues(), c.fileEnvironment()))
            << failAfter;
    }
    // A limit of the full size lets the write through, and taken() returns exactly the bytes
    // ProjectFileBytes built.
    FailDevice roomy(bytes.size());
    ASSERT_TRUE(roomy.open(QIODevice::WriteOnly));
    ASSERT_TRUE(WriteProjectFile(roomy, c.editor().utilityValues(), c.fileEnvironment()));
    EXPECT_EQ(roomy.taken(), bytes);

    // In front of a real file: the file keeps its old bytes.
    const QString file = path(QStringLiteral("old.QORBEProj"));
    ASSERT_TRUE(WriteProjectBytes(file, "old bytes", c.fileEnvironment()));
    // Wraps the real target so the write fails halfway through the bytes.
    const auto failHalfway = [&](QIODevice& target) {
        return std::make_unique<FailDevice>(bytes.size() / 2, &target);
    };
    // WriteProjectBytes takes the wrapper as its last argument; the failure shows as "File
    // Error.".
    EXPECT_FALSE(WriteProjectBytes(file, bytes, c.fileEnvironment(), failHalfway));
    EXPECT_EQ(lastMessage(), "File Error.");
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old bytes"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(path({})).entryList({QStringLiteral("old*")}, QDir::Files),
              QStringList{QStringLiteral("old.QORBEProj")});
}

TEST_F(ProjectFileLoadTest, AFailedSaveKeepsTheOldFileAndSaysFileError) {
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
    // A folder stands where the file should go: the write fails with a File Error warning and the
    // folder remains.
    const QString folder = path(QStringLiteral("a-folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(WriteProjectFile(folder, c.editor().utilityValues(), c.fileEnvironment()));
    EXPECT_EQ(lastMessage(), "File Error.");
    EXPECT_EQ(messages().messages().back().kind, TQlxMessageKind::Warning);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // A file in a folder that does not exist cannot be written.
    EXPECT_FALSE(WriteProjectFile(path(QStringLiteral("missing/x.QORBEProj")),
                                  c.editor().utilityValues(), c.fileEnvironment()));
    // Reading a file that does not exist also ends in File Error.
    EXPECT_FALSE(ReadProjectFile(path(QStringLiteral("missing.QORBEProj")), Mode::Check,
                                 c.fileEnvironment()));
    EXPECT_EQ(lastMessage(), "File Error.");
}

} // namespace
