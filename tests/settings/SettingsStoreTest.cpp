/*
 * Starts a program context on a temporary INI file and checks how the settings store reads each
 * value type. Unreadable or out-of-range decimals are replaced by their default and that default
 * text is written back. Integers and booleans fall back to their defaults without any write. A
 * read-only store writes nothing. The fixture's writeRawSettings, startProgram and rawSettings let
 * each test seed the file, start the program on it, and then inspect what was written. Tests
 * outside the fixture open SettingsStore directly on files in a QTemporaryDir to check file modes,
 * how an unreadable file is set aside, and where the file lives.
 */
#include "ProgramContextFixture.h"

#include <QFile>
#include <QTemporaryDir>

// The settings store against a temporary INI file: the read and repair rules
// of each value type, the defaults of an empty store, and the read-only mode.

namespace {

using SettingsStoreTest = ProgramContextFixture;

// Uses the store as SetUp leaves it, with no values written, so every read here comes from a
// default.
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
    // The same defaults appear again as the text Program Setup shows. The carbon factor reads back
    // as "0.705" and the drive efficiency as "97.0", each in its default text's own format.
    EXPECT_EQ(c.setup().parameterText(39), QStringLiteral("0.705"));
    EXPECT_EQ(c.setup().parameterText(11), QStringLiteral("97.0"));
}

// Each case seeds one raw key, restarts the program, and then checks both the value read and the
// text left in the file. A repaired value must show up in both places; a kept value stays exactly
// as it was stored.
TEST_F(SettingsStoreTest, UnreadableDecimalsAreRepairedWithTheDefaultText) {
    struct Case {
        const char* key;
        const char* stored;
        const char* defaultText; // written back when repaired, else nullptr
        double value;
    };
    // Values outside the range Program Setup allows (a negative efficiency or
    // carbon factor) would give negative energy or CO2: repaired too.
    const Case cases[] = {
        {"EFF/DE90", "abc", "0.7683", 0.7683},   {"EFF/DE90", "-1", "0.7683", 0.7683},
        {"EFF/DE90", "0.5", nullptr, 0.5},       {"EFF/DE90", "-0.5", "0.7683", 0.7683},
        {"EFF/DE90", "1.5", "0.7683", 0.7683},   {"EFF/VFDE50", "-5", "97.0", 97.0},
        {"EFF/VFDE50", "96.5", nullptr, 96.5},   {"CARBONFP/CBFPCONV1", "-0.2", "0.705", 0.705},
        {"CARBONFP/CBFPCONV1", "0", nullptr, 0},
    };
    // Each pass replaces the raw settings before startProgram, so no case depends on what an
    // earlier case repaired.
    for (const Case& c : cases) {
        writeRawSettings({{c.key, c.stored}});
        startProgram();
        const TQlxEnergyProjectAnalysis& analysis = context().analysis();
        const std::string key = c.key;
        // Picks the accessor that reads the seeded key, so one table can cover three keys.
        const double read = key == "EFF/DE90"     ? analysis.GetEfficiency(1, 4, 2)
                            : key == "EFF/VFDE50" ? analysis.GetEfficiency(1, 1, 6)
                                                  : analysis.Cfp_Lbs1();
        EXPECT_DOUBLE_EQ(read, c.value) << c.key << '=' << c.stored;
        // For a repaired case the file must now hold the default text; for a kept case
        // (defaultText nullptr) it must still hold the stored text byte for byte.
        EXPECT_EQ(rawSettings()->value(c.key).toString(),
                  QString::fromLatin1(c.defaultText != nullptr ? c.defaultText : c.stored))
            << c.key << '=' << c.stored;
    }
}

// The repaired value equals the one the comma meant, so the value check alone can't tell a repair
// from a successful read. Only the rewritten "0.7683" in the file shows that "0,7683" was
// rejected.
TEST_F(SettingsStoreTest, ADecimalWrittenWithACommaIsUnreadable) {
    // Written by hand the way a comma locale would write it.
    QFile file(settingsFile());
    // Written with QFile rather than QSettings so that the comma text reaches the file unquoted
    // and unchanged.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[EFF]\nDE90=0,7683\n");
    file.close();
    startProgram();
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.7683);
    EXPECT_EQ(rawSettings()->value("EFF/DE90").toString(), QStringLiteral("0.7683"));
}

// CS=7 and CFP=-1 lie outside their choices, and L5="abc" is not a boolean, so each reads as its
// default. The file keeps "7" as proof that nothing was written back.
TEST_F(SettingsStoreTest, IntegersAndBooleansFallBackToTheirDefaultsWithoutRepair) {
    writeRawSettings(
        {{"PROGRAM/CS", "7"}, {"CARBONFP/CFP", "-1"}, {"PROGRAM/L4", "2"}, {"PROGRAM/L5", "abc"}});
    startProgram();
    EXPECT_EQ(context().settings().CurrencySelection, 1);
    EXPECT_EQ(context().analysis().Carbon_Foot_Print_Selection(), 0);
    // "2" counts as true for L4. The second start shows that "abc" gives false, which is L4's
    // default.
    EXPECT_TRUE(context().settings().AutoPowerUnit);
    EXPECT_TRUE(context().settings().ShowLogoOnReport); // "abc": the default
    EXPECT_EQ(rawSettings()->value("PROGRAM/CS").toString(), QStringLiteral("7"));
    writeRawSettings({{"PROGRAM/L4", "abc"}});
    startProgram();
    EXPECT_FALSE(context().settings().AutoPowerUnit);
}

// Each line is stored followed by CRLF, trailing pair included. On reading, the text splits back
// into exactly the two lines, with no empty third entry.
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

// Every field of Program Setup away from its default, then OK: each value is
// text under its own key, and nothing else is written.
TEST_F(SettingsStoreTest, EveryValueIsStoredAsTextUnderItsKey) {
    // Starts from the current fields and moves every one away from its default, so each key
    // written below differs from what an empty store would give.
    ProgramSetupFields f = context().setup().fields();
    f.showCustomerBlock = false;
    f.showIntroScreen = false;
    f.paybackCumulative = false;
    f.autoPowerUnit = true;
    f.showLogoOnReport = false;
    f.Kw = true;
    f.Metric = true;
    f.currencyRadio = 3;
    f.customCurrencyEdit = QStringLiteral("CHF");
    f.carbonRadio = 2;
    f.carbonTitleEdit = QStringLiteral("Hydro");
    f.custom1TitleEdit = QStringLiteral("Clutch");
    f.custom2TitleEdit = QStringLiteral("Coupling");
    f.custom1Check = true;
    f.custom2Check = true;
    f.damperCheck = false;
    f.inletVaneCheck = false;
    f.valveCheck = false;
    f.preparedBy = QStringList{QStringLiteral("J. Smith"), QStringLiteral("Sales")};
    f.companyInfo = QStringList{QStringLiteral("Drives Inc."), QStringLiteral("1 Main Street")};
    f.logoFileEdit = QStringLiteral("/home/jsmith/logo.png");
    context().setup().setFields(f);
    const std::pair<int, const char*> typed[] = {
        {PrmCarbonFactorUserDefined, "0.150"},
        {PrmCarbonFactorCoal, "0.800"},
        {PrmCarbonFactorNaturalGas, "0.500"},
        {PrmCarbonFactorOil, "0.600"},
        {PrmDriveEfficiency, "95.0"},
        {PrmFirstOutletDamper + 1, "0.7000"},    // 90 %
        {PrmFirstInletVane + 2, "0.6500"},       // 80 %
        {PrmFirstThrottlingValve + 9, "0.1500"}, // 10 %
        {PrmFirstCustom1 + 6, "0.2500"},         // 40 %
        {PrmFirstCustom2, "0.9000"},             // 100 %
    };
    // Parameters are set as typed text; the file must hold that text unchanged, e.g. "0.150" and
    // not "0.15".
    for (const auto& [parameter, text] : typed)
        context().setup().setParameterText(parameter, QString::fromLatin1(text));
    context().setup().save();

    // Also lists curve points that were not edited but are still written, such as DE100 "1.0000"
    // and IVE90 "0.8100". The drive's single edit fills all ten VFDE points.
    const std::pair<const char*, const char*> expected[] = {
        {"PROGRAM/L1", "0"},
        {"PROGRAM/L2", "0"},
        {"PROGRAM/L3", "0"},
        {"PROGRAM/L4", "1"},
        {"PROGRAM/L5", "0"},
        {"PROGRAM/PS", "1"},
        {"PROGRAM/DS", "1"},
        {"PROGRAM/CS", "3"},
        {"PROGRAM/CC", "CHF"},
        {"CARBONFP/CFP", "2"},
        {"CARBONFP/CFPDES", "Hydro"},
        {"CARBONFP/CBFPCONV", "0.150"},
        {"CARBONFP/CBFPCONV1", "0.800"},
        {"CARBONFP/CBFPCONV2", "0.500"},
        {"CARBONFP/CBFPCONV3", "0.600"},
        {"EFF/CUSTOM1", "1"},
        {"EFF/CUSTOM2", "1"},
        {"EFF/DAMPER", "0"},
        {"EFF/INLETVANE", "0"},
        {"EFF/VALVE", "0"},
        {"EFF/CUSTOM1TITLE", "Clutch"},
        {"EFF/CUSTOM2TITLE", "Coupling"},
        {"USER/PREP", "J. Smith\r\nSales\r\n"},
        {"USER/CPINFO", "Drives Inc.\r\n1 Main Street\r\n"},
        {"CUSTOMREP/LOGOFN", "/home/jsmith/logo.png"},
        {"EFF/VFDE100", "95.0"}, // the drive's one edit is every point of its curve
        {"EFF/VFDE10", "95.0"},
        {"EFF/DE100", "1.0000"},
        {"EFF/DE90", "0.7000"},
        {"EFF/IVE90", "0.8100"},
        {"EFF/IVE80", "0.6500"},
        {"EFF/VAE10", "0.1500"},
        {"EFF/C1E40", "0.2500"},
        {"EFF/C2E100", "0.9000"},
    };
    const auto raw = rawSettings();
    QStringList keys;
    for (const auto& [key, value] : expected) {
        keys.append(QString::fromLatin1(key));
        // The value must read back as a string type, not a number or boolean, so every value is
        // stored as text.
        EXPECT_EQ(raw->value(QString::fromLatin1(key)).typeId(), QMetaType::QString) << key;
        EXPECT_EQ(raw->value(QString::fromLatin1(key)).toString(), QString::fromLatin1(value))
            << key;
    }
    // Ten points for each of the six curves.
    for (const char* curve : {"C1E", "C2E", "IVE", "DE", "VAE", "VFDE"})
        for (int percent = 10; percent <= 100; percent += 10)
            keys.append(QStringLiteral("EFF/%1%2").arg(QLatin1String(curve)).arg(percent));
    // The curve loop adds keys that the expected table already named, such as EFF/DE90. Removing
    // duplicates and sorting gives the list that allKeys is compared against, so any key written
    // beyond these fails the test.
    keys.removeDuplicates();
    keys.sort();
    EXPECT_EQ(raw->allKeys(), keys);

    // Restarts on the saved file to show that what was written reads back as the same fields.
    startProgram();
    EXPECT_EQ(context().settings().CurrencySymbol, QStringLiteral("CHF"));
    EXPECT_TRUE(context().analysis().Power_Kw_Selected());
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.7);
    // The carbon unit label is not set directly; it follows Metric, so after the restart it reads
    // "kg" and the expected fields must say so before the whole-struct comparison.
    f.carbonUnitLabel = QStringLiteral("kg"); // metric since OK
    EXPECT_TRUE(context().setup().fields() == f);
}

// Seeds an unreadable DE90 and checks that a read-only program repairs it only in memory, and that
// a save in read-only mode adds nothing to the file.
TEST_F(SettingsStoreTest, AReadOnlyStoreWritesNothingNotEvenARepair) {
    startProgram(true); // the writable program of SetUp has flushed its store
    // Removed so the file holds only the one key written next, with nothing left over from SetUp's
    // start.
    QFile::remove(settingsFile());
    writeRawSettings({{"EFF/DE90", "abc"}});
    startProgram(true);
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.7683);
    context().setup().setField(&ProgramSetupFields::currencyRadio, 0);
    context().setup().save();
    const auto raw = rawSettings();
    // Still "abc": the in-memory repair at start was not written back.
    EXPECT_EQ(raw->value("EFF/DE90").toString(), QStringLiteral("abc"));
    EXPECT_FALSE(raw->contains("PROGRAM/CS"));
}

// The permission bits of a file as a mode (0600): owner, group, others.
int ModeOf(const QString& fileName) {
    // Qt keeps the owner, user, group and other bits as separate nibbles. This takes the owner
    // nibble (bits 12–14), the group nibble (4–6) and the other nibble (0–2), skipping the user
    // nibble, and packs them as octal digits. ReadOwner|WriteOwner is 0x6000, which gives 6<<6,
    // i.e. 0600.
    const int permissions = QFile::permissions(fileName).toInt();
    return ((permissions >> 12) & 7) << 6 | ((permissions >> 4) & 7) << 3 | (permissions & 7);
}

// The file may hold the update server's password: whatever the umask, a new
// file is the user's alone, and an existing one is narrowed to that once the
// program writes it. Reading alone changes nothing.
TEST(SettingsFileModeTest, TheProgramWritesTheFileForTheUserAlone) {
    QTemporaryDir folder;
    // The "new" subfolder doesn't exist yet, so the write must create both the folder and the
    // file.
    const QString made = folder.filePath(QStringLiteral("new/Energy.ini"));
    const QString existing = folder.filePath(QStringLiteral("Energy.ini"));
    const QString onlyRead = folder.filePath(QStringLiteral("read.ini"));
    for (const QString& file : {existing, onlyRead}) {
        QFile open(file);
        ASSERT_TRUE(open.open(QIODevice::WriteOnly));
        open.write("[PROGRAM]\nPS=1\n");
        open.close();
        // Both prepared files start at 0644, so a later 0600 can only come from the store
        // narrowing it.
        ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ReadGroup | QFile::ReadOther));
    }
    for (const QString& file : {made, existing}) {
        SettingsStore store(SettingsStore::openFile(file), false);
        store.writeText(QStringLiteral("AutomaticUpdate/Server/HttpPassword"),
                        QStringLiteral("secret"));
        ASSERT_TRUE(store.sync());
        EXPECT_EQ(ModeOf(file), 0600) << file.toStdString();
        // The existing file keeps its earlier key after the write; the new file has none.
        EXPECT_EQ(store.readText(QStringLiteral("PROGRAM/PS"), {}),
                  file == existing ? QStringLiteral("1") : QString());
    }
    SettingsStore reader(SettingsStore::openFile(onlyRead), false);
    EXPECT_EQ(reader.readText(QStringLiteral("PROGRAM/PS"), {}), QStringLiteral("1"));
    // A sync without any write must leave the mode at 0644.
    reader.sync();
    EXPECT_EQ(ModeOf(onlyRead), 0644);
}

// Bytes that are no INI text: QSettings cannot read them.
QByteArray BinaryBytes() {
    // All 256 byte values in order, 0 to 255.
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return bytes;
}

TEST(UnreadableSettingsTest, AFileThatIsNoSettingsIsKeptAsideBeforeNewSettingsReplaceIt) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Energy.ini"));
    // ASSERT inside a lambda returning void only leaves the lambda, so a failed open goes on to
    // write nothing.
    const auto writeFile = [](const QString& name, const QByteArray& bytes) {
        QFile out(name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    };
    const auto readFile = [](const QString& name) {
        QFile in(name);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    writeFile(file, BinaryBytes());

    // Read-only (the command-line tool): nothing is written, so nothing is kept.
    EXPECT_EQ(SettingsStore(SettingsStore::openFile(file), true).setAsideUnreadableFile(),
              std::nullopt);

    // Run twice on the same name: the second set-aside must not overwrite the first copy, so it
    // gets a ".2" suffix.
    for (const char* copy : {"Energy.ini.unreadable", "Energy.ini.unreadable.2"}) {
        writeFile(file, BinaryBytes());
        SettingsStore store(SettingsStore::openFile(file), false);
        EXPECT_EQ(store.setAsideUnreadableFile(), folder.filePath(QString::fromLatin1(copy)));
        EXPECT_EQ(readFile(folder.filePath(QString::fromLatin1(copy))), BinaryBytes());
        // Writing after the set-aside replaces the unreadable file with a readable one.
        store.writeText(QStringLiteral("PROGRAM/PS"), QStringLiteral("2"));
        ASSERT_TRUE(store.sync());
        // The new file holds the new setting and nothing of the old bytes.
        SettingsStore reread(SettingsStore::openFile(file), false);
        // The rewritten file is readable, so a fresh store has nothing to set aside.
        EXPECT_EQ(reread.setAsideUnreadableFile(), std::nullopt);
        EXPECT_EQ(SettingsStore::openFile(file)->allKeys(), QStringList{"PROGRAM/PS"});
    }
}

TEST(UnreadableSettingsTest, TheProgramSaysSoWhenItStarts) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Energy.ini"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(BinaryBytes());
    out.close();
    RecordingMessageService messages;
    ProgramContext program(messages,
                           std::make_unique<SettingsStore>(SettingsStore::openFile(file), false));
    // Starting still succeeds; the unreadable file only produces a warning, which must be the
    // first message and must name the copy it kept.
    ASSERT_TRUE(program.start());
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_EQ(messages.messages()[0].kind, TQlxMessageKind::Warning);
    EXPECT_EQ(messages.messages()[0].text,
              "The settings file " + file.toStdString() +
                  " is not readable. The program starts with its default settings; the file is "
                  "kept as " +
                  file.toStdString() + ".unreadable.");
}

TEST(SettingsStoreLocationTest, SolvaneSettingsSelectsTheFile) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chosen.ini"));
    // The variable is unset again before the default path is checked, so later tests see no
    // override.
    qputenv("SOLVANE_SETTINGS", file.toLocal8Bit());
    EXPECT_EQ(SettingsStore::openUserSettings()->fileName(), file);
    EXPECT_EQ(SettingsStore::userSettingsFileName(), file);
    qunsetenv("SOLVANE_SETTINGS");
    const QString user = SettingsStore::openUserSettings()->fileName();
    // Without the variable, the path ends in the per-user folder "Tessarine" and the name
    // Energy.ini.
    EXPECT_TRUE(user.endsWith(QStringLiteral("Tessarine/Energy.ini"))) << user.toStdString();
    // Named without opening, so that a file that is no file is never opened.
    EXPECT_EQ(SettingsStore::userSettingsFileName(), user);
}

} // namespace
