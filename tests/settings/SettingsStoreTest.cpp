#include "ProgramContextFixture.h"

// The settings store against a temporary INI file: the read and repair rules
// of each value type, the defaults of an empty store, and the read-only mode.

namespace {

using SettingsStoreTest = ProgramContextFixture;

TEST_F(SettingsStoreTest, AnEmptyStoreStartsWithTheDefaults) {
    ProgramContext& c = context();
    EXPECT_EQ(c.settings().CurrencySelection, 1);
    EXPECT_EQ(c.settings().CurrencySymbol, QStringLiteral("$"));
    EXPECT_FALSE(c.settings().MetricUnits);
    EXPECT_FALSE(c.analysis().Power_Kw_Selected());
    EXPECT_EQ(c.analysis().Carbon_Foot_Print_Selection(), 0);
    EXPECT_DOUBLE_EQ(c.analysis().Cfp_Lbs1(), 0.705);
    EXPECT_DOUBLE_EQ(c.analysis().GetEfficiency(1, 4, 2), 0.7683); // outlet damper at 90 %
    EXPECT_DOUBLE_EQ(c.analysis().GetEfficiency(2, 3, 2), 0.7683); // throttling valve
    EXPECT_DOUBLE_EQ(c.analysis().GetEfficiency(3, 1, 5), 97.0);   // the drive, every application
    EXPECT_EQ(c.setup().parameterText(39), QStringLiteral("0.705"));
    EXPECT_EQ(c.setup().parameterText(11), QStringLiteral("97.0"));
}

TEST_F(SettingsStoreTest, UnreadableDecimalsAreRepairedWithTheDefaultText) {
    struct Case {
        const char* stored;
        bool repaired;
        double value;
    };
    const Case cases[] = {
        {"abc", true, 0.7683},
        {"-1", true, 0.7683},
        {"0.5", false, 0.5},
        {"-0.5", false, -0.5},
    };
    for (const Case& c : cases) {
        writeRawSettings({{"EFF/DE90", c.stored}});
        startProgram();
        EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), c.value) << c.stored;
        EXPECT_EQ(rawSettings()->value("EFF/DE90").toString(),
                  c.repaired ? QStringLiteral("0.7683") : QString::fromLatin1(c.stored))
            << c.stored;
    }
}

TEST_F(SettingsStoreTest, ADecimalWrittenWithACommaIsUnreadable) {
    // Written by hand the way a comma locale would write it.
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[EFF]\nDE90=0,7683\n");
    file.close();
    startProgram();
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.7683);
    EXPECT_EQ(rawSettings()->value("EFF/DE90").toString(), QStringLiteral("0.7683"));
}

TEST_F(SettingsStoreTest, IntegersAndBooleansFallBackToTheirDefaultsWithoutRepair) {
    writeRawSettings(
        {{"PROGRAM/CS", "7"}, {"CARBONFP/CFP", "-1"}, {"PROGRAM/L4", "2"}, {"PROGRAM/L5", "abc"}});
    startProgram();
    EXPECT_EQ(context().settings().CurrencySelection, 1);
    EXPECT_EQ(context().analysis().Carbon_Foot_Print_Selection(), 0);
    EXPECT_TRUE(context().settings().AutoPowerUnit);
    EXPECT_TRUE(context().settings().ShowLogoOnReport); // "abc": the default
    EXPECT_EQ(rawSettings()->value("PROGRAM/CS").toString(), QStringLiteral("7"));
    writeRawSettings({{"PROGRAM/L4", "abc"}});
    startProgram();
    EXPECT_FALSE(context().settings().AutoPowerUnit);
}

TEST_F(SettingsStoreTest, MultiLineTextsKeepTheirLines) {
    context().setup().setField(&ProgramSetupFields::preparedBy,
                               {QStringLiteral("J. Smith"), QStringLiteral("Drives, Inc.")});
    context().setup().save();
    EXPECT_EQ(rawSettings()->value("USER/PREP").toString(),
              QStringLiteral("J. Smith\r\nDrives, Inc.\r\n"));
    startProgram();
    EXPECT_EQ(context().setup().fields().preparedBy,
              (QStringList{QStringLiteral("J. Smith"), QStringLiteral("Drives, Inc.")}));
}

TEST_F(SettingsStoreTest, EveryValueIsStoredAsTextUnderItsKey) {
    ProgramSetupFields f = context().setup().fields();
    f.currencyRadio = 3;
    f.customCurrencyEdit = QStringLiteral("CHF");
    f.Kw = true;
    f.Metric = true;
    f.carbonRadio = 2;
    f.L4 = true;
    context().setup().setFields(f);
    context().setup().setParameterText(43, QStringLiteral("0.7000"));
    context().setup().save();
    const auto raw = rawSettings();
    const std::pair<const char*, const char*> expected[] = {
        {"PROGRAM/CS", "3"},
        {"PROGRAM/CC", "CHF"},
        {"PROGRAM/PS", "1"},
        {"PROGRAM/DS", "1"},
        {"CARBONFP/CFP", "2"},
        {"PROGRAM/L4", "1"},
        {"EFF/DE90", "0.7000"},
        {"EFF/VFDE50", "97.0"},
        {"CARBONFP/CBFPCONV1", "0.705"},
        {"EFF/CUSTOM1TITLE", "Custom 1"},
    };
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(raw->value(QString::fromLatin1(key)).typeId(), QMetaType::QString) << key;
        EXPECT_EQ(raw->value(QString::fromLatin1(key)).toString(), QString::fromLatin1(value))
            << key;
    }
    startProgram();
    EXPECT_EQ(context().settings().CurrencySymbol, QStringLiteral("CHF"));
    EXPECT_TRUE(context().analysis().Power_Kw_Selected());
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.7);
}

TEST_F(SettingsStoreTest, AReadOnlyStoreWritesNothingNotEvenARepair) {
    startProgram(true); // the writable program of SetUp has flushed its store
    QFile::remove(settingsFile());
    writeRawSettings({{"EFF/DE90", "abc"}});
    startProgram(true);
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.7683);
    context().setup().setField(&ProgramSetupFields::currencyRadio, 0);
    context().setup().save();
    const auto raw = rawSettings();
    EXPECT_EQ(raw->value("EFF/DE90").toString(), QStringLiteral("abc"));
    EXPECT_FALSE(raw->contains("PROGRAM/CS"));
}

TEST(SettingsStoreLocationTest, SolvaneSettingsSelectsTheFile) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chosen.ini"));
    qputenv("SOLVANE_SETTINGS", file.toLocal8Bit());
    EXPECT_EQ(SettingsStore::openUserSettings()->fileName(), file);
    EXPECT_EQ(SettingsStore::userSettingsFileName(), file);
    qunsetenv("SOLVANE_SETTINGS");
    const QString user = SettingsStore::openUserSettings()->fileName();
    EXPECT_TRUE(user.endsWith(QStringLiteral("Tessarine/Energy.ini"))) << user.toStdString();
    // Named without opening, so that a file that is no file is never opened.
    EXPECT_EQ(SettingsStore::userSettingsFileName(), user);
}

} // namespace
