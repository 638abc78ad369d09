/*
 * Runs the formula command of solvane-cli through RunCli and checks its standard output, standard
 * error and exit status. Exit 0 means a result, 1 means the formula has no result, and 2 means the
 * command line is refused. Formula() lets each case be written as one shell-like string. Runs use
 * C.UTF-8 unless a test passes another locale.
 */
#include "CliRun.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The formula command, run as a user runs it.

namespace {

// QProcess::splitCommand keeps double-quoted text together, so "in wg" stays a single argument
// after --pressure-unit.
QStringList Formula(const char* arguments) {
    return QStringList{QStringLiteral("formula")} +
           QProcess::splitCommand(QString::fromUtf8(arguments));
}

struct ResultCase {
    const char* arguments;
    const char* out;
};

// A few results can be checked by hand. 100 N·m at 1500 RPM is 100 × 1500 × 2π / 60 ≈ 15,708 W =
// 15.71 kW. 1000 × 12.5 = 12,500 ft-lbs. 3 A × 12.5 Ω = 37.50 V.
TEST(FormulaCommandTest, PrintsTheResultAsTheWindowShowsIt) {
    const ResultCase cases[] = {
        {R"(fan --flow 10000 --pressure 2 --pressure-unit "in wg" --efficiency 0.65)", "4.84 HP\n"},
        {"fan", "1.59 HP\n"}, // the start values
        {R"(pump --flow 500 --pressure=43.3 --pressure-unit psi --efficiency .7)", "18.06 HP\n"},
        {"rotating --metric --torque 100 --speed 1500", "15.71 kW\n"},
        {"synchronous-speed", "1,800.00 RPM\n"},
        {"synchronous-speed --metric", "1,500.00 RPM\n"},
        {"slip", "2.78 %\n"},
        {"torque-from-force --force 1000 --radius 12.5", "12,500.00 ft-lbs\n"},
        {R"(three-phase --calculation "Power Factor")", "0.98\n"},
        {"three-phase --calculation Volt-Amperes --metric --voltage 400", "103.92 kVA\n"},
        {"voltage --current 3 --resistance 12.5", "37.50 Volt(s)\n"},
    };
    // The standard error must stay empty, which shows that none of these inputs was corrected.
    for (const ResultCase& c : cases) {
        const CliRun run = RunCli(Formula(c.arguments));
        EXPECT_EQ(run.exitCode, 0) << c.arguments << "\n" << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments;
        EXPECT_EQ(run.err, "") << c.arguments;
    }
}

// Under de_DE the roles of "." and "," swap in the output only.
TEST(FormulaCommandTest, WritesWithTheSeparatorsOfTheLocale) {
    CliRun run = RunCli(Formula("synchronous-speed"), QStringLiteral("de_DE.UTF-8"));
    EXPECT_EQ(run.out, "1.800,00 RPM\n");
    // Values on the command line keep "." whatever the locale.
    run = RunCli(Formula("torque-from-force --force 1000.5 --radius 2"),
                 QStringLiteral("de_DE.UTF-8"));
    // 1000.5 × 2 = 2001, written with German separators.
    EXPECT_EQ(run.out, "2.001,00 ft-lbs\n");
    EXPECT_EQ(run.exitCode, 0);
}

// At the corrected efficiency 1.00 the fan needs 4.84 × 0.65 ≈ 3.15 HP, the result at 0.65 scaled
// by 0.65 / 1.00.
TEST(FormulaCommandTest, CorrectsInputsAsTheWindowDoesAndSaysSo) {
    CliRun run =
        RunCli(Formula(R"(fan --flow 10000 --pressure 2 --pressure-unit "in wg" --efficiency 85)"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "3.15 HP\n");
    EXPECT_EQ(run.err, "solvane-cli: note: --efficiency 85 was corrected to 1.00, as the window "
                       "corrects it\n");

    // 120 × 60 / 98 ≈ 73.47 RPM: the result uses the corrected pole count.
    run = RunCli(Formula("synchronous-speed --frequency 60 --poles 99"));
    EXPECT_EQ(run.out, "73.47 RPM\n");
    EXPECT_NE(run.err.find("--poles 99 was corrected to 98"), std::string::npos) << run.err;

    run = RunCli(Formula("torque-from-power --speed 0"));
    EXPECT_EQ(run.out, "525,200.00 ft-lbs\n");
    EXPECT_NE(run.err.find("--speed 0 was corrected to 1.00"), std::string::npos) << run.err;
}

// Each formula here prints "Error!" and exits with 1. The cases are a synchronous speed below the
// full-load speed, a zero current for resistance, and a zero voltage for three-phase, which prints
// with a leading blank.
TEST(FormulaCommandTest, AFormulaWithoutResultExitsWithOne) {
    CliRun run = RunCli(Formula("slip --synchronous-speed 1750 --full-load-speed 1800"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Error!\n");
    EXPECT_NE(
        run.err.find("warning: Synchronous Speed must to be greater or equal to Full Load RPM."),
        std::string::npos)
        << run.err;

    run = RunCli(Formula("resistance --voltage 5 --current 0"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Error!\n");
    EXPECT_NE(run.err.find("no result"), std::string::npos);

    run = RunCli(Formula("three-phase --voltage 0"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, " Error!\n");

    // The fan's window keeps its last result; the tool prints none.
    const std::string huge(300, '9');
    // 300 nines still fit in a double, whose largest value has 309 digits, so the values are
    // accepted and the formula simply gives no result. The 400 nines of the next test are refused
    // as too large.
    run = RunCli(QStringList{"formula", "fan", "--flow", QString::fromStdString(huge), "--pressure",
                             QString::fromStdString(huge)});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("the fan formula has no result"), std::string::npos) << run.err;
}

struct UsageCase {
    const char* arguments;
    const char* error; // a part of the message on standard error
};

// Every refused command line exits with 2, writes nothing to standard output, and names the
// problem on standard error.
TEST(FormulaCommandTest, RefusesAWrongCommandLineWithTwo) {
    const std::string tooLarge = "fan --flow " + std::string(400, '9');
    const UsageCase cases[] = {
        {"", "the formula's name is missing"},
        {"blower", "unknown formula \"blower\""},
        {"fan --flow 1,5", "--flow \"1,5\" is no plain number"},
        {"fan --flow -3", "--flow \"-3\" is no plain number"},
        {"fan --flow 1e3", "--flow \"1e3\" is no plain number"},
        {"fan --flow 1.2.3", "is no plain number"},
        {"fan --flow", "--flow needs a value"},
        {"fan --flow 1 --flow 2", "--flow is given twice"},
        {"fan --radius 2", "the fan formula has no option --radius"},
        {"fan 12", "unexpected argument \"12\""},
        {R"(fan --metric --pressure-unit "in wg")", "no pressure unit of the metric fan formula"},
        {"slip --pressure-unit psi", "the slip formula has no option --pressure-unit"},
        {"three-phase --calculation Watts", "--calculation \"Watts\" is unknown"},
        {"three-phase --current 5", "--current is not used by the calculation \"Amperes\""},
        {tooLarge.c_str(), "is too large"},
    };
    for (const UsageCase& c : cases) {
        const CliRun run = RunCli(Formula(c.arguments));
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << c.arguments << "\n" << run.err;
    }
}

// The formula help must list each formula with its inputs, start values, pressure units and the
// calculation names of three-phase.
TEST(FormulaCommandTest, HelpListsTheCommandsTheFormulasAndTheirInputs) {
    CliRun run = RunCli({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("formula"), std::string::npos);

    run = RunCli({"formula", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* expected :
         {"fan: Fan and Blower Motor Applications, result in HP / kW",
          "--speed VALUE                   Speed in RPM, start value 1750 / 1500",
          "\"psf\", \"psi\", \"in wg\" / \"cm wg\", \"Pa\", \"kPa\", \"mBar\"",
          "three-phase: Three Phase AC Calculations", "\"Volt-Amperes\"", "4.84 HP"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected;

    // Without arguments, and with an unknown command, the tool exits with 2 and writes its usage
    // to standard error.
    run = RunCli({});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("Usage: solvane-cli COMMAND"), std::string::npos);
    run = RunCli({"frobnicate"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("unknown command \"frobnicate\""), std::string::npos);
}

} // namespace
