#pragma once

// A multi-system project whose payback analysis can be worked out by hand,
// with a different value for every input the analysis reads, shown as the
// window shows system 1 (its present flow control against the drive).
//
// Both systems run across the line 1000 hours a year, 60 % of the time at
// full flow at 1.00 per kWh and 40 % at 90 % flow at the alternate 0.50, on
// a perfect motor; the drive's curve is zero, so the drive draws nothing and
// saves all the motor draws: kW x 1000 h x (0.6 x 1.00 + 0.4 x 0.50) a year,
// a demand reduction of kW (10 per kW and month, a rebate of 20 per kW, once
// in year 1).
//
// System 1, two units of 1.5 kW: a drive of 3000 installed for 1000, a
// yearly drive rebate of 400 per unit. Per unit: 1200 of energy and 180 of
// demand charges saved a year, 430 of rebates in year 1 (30 + 400) and 400 in
// years 2 to 5. The net cash flow of a unit is -4000 at time zero,
// 1810 - 4000 = -2190 in year 1, then 1780 more each year.
//
// System 2, three units of 1.2 kW: a drive of 2500 installed for 500, a
// one-time drive rebate of 100 per unit. Per unit: 960 of energy and 144 of
// demand charges saved a year, rebates of 100 at time zero and 24 + 100 in
// year 1; the net cash flow of a unit is -2900 at time zero, 1228 - 3000 =
// -1772 in year 1, then 1104 more each year, 2644 after year 5.
//
// The project adds a yearly utility rebate of 700.

#include "ProgramContextFixture.h"
#include "engine/QlxEnergySystemDefaults.h"

#include <QString>

class PaybackProjectFixture : public ProgramContextFixture {
protected:
    void SetUp() override {
        ProgramContextFixture::SetUp();
        ProgramContext& c = context();
        ASSERT_TRUE(c.commands().newProject(ProjectTypeMultiSystem));
        c.document().setSystemCount(2);
        struct System {
            float kw;
            std::uint16_t units;
            float drivePrice;
            float installationCost;
            float driveRebate;
            std::uint16_t driveRebateInterval;
        };
        const System systems[] = {
            {1.5f, 2, 3000, 1000, 400, RebateIntervalYearly},
            {1.2f, 3, 2500, 500, 100, RebateIntervalOneTime},
        };
        for (int index : {1, 2}) {
            const System& values = systems[index - 1];
            TQlxEnergySystem& s = *c.analysis().GetItems(index);
            ResetSystemToDefaults(s);
            s.SetFlow_IsAcrossTheLine(true);
            s.SetMtr_Kw(values.kw);
            s.SetMtr_Eff(100);
            s.SetSystems(values.units);
            s.SetHoursSelect(HoursSelectYearly);
            s.SetHours_PerYear(1000);
            for (int point = 1; point <= FlowPercentCount; ++point)
                s.SetFlow_Time(point, 0);
            s.SetFlow_Time(1, 60);
            s.SetFlow_Time(2, 40);
            s.SetPeak_Select(2, true);
            s.SetUtility_Rate(1);
            s.SetAlternate_Rate(0.5f);
            s.SetDemand_Charge(10);
            s.SetDemand_Rebate(20);
            s.SetDrive_Sell_Price(values.drivePrice);
            s.SetInstallation_Cost(values.installationCost);
            s.SetUtility_MotorPowerRebatePer(RebatePerSystem);
            s.SetUtility_MotorPowerRebate(values.driveRebate);
            s.SetUtility_MotorPowerRebateInterval(values.driveRebateInterval);
        }
        TQlxEnergyProjectAnalysis& analysis = c.analysis();
        for (int point = 1; point <= FlowPercentCount; ++point)
            analysis.SetEfficiency(ApplicationTypeFan + 1, FlowControlDrive, point, 0);
        analysis.SetPaybackPerYearCumulative(true);
        analysis.SetUtility_Rebate(700);
        analysis.SetUtility_IncentiveRebateInterval(RebateIntervalYearly);
        ASSERT_TRUE(c.results().ShowSystemResults(1, FlowControlPresentMethod, 0));
    }
};

// What the window shows for it, worked out from the inputs above.
namespace PaybackAmounts {
// System 1, both units.
inline const QString EquipmentCost = QStringLiteral("$ 6,000");          // 2 x 3000, paid once
inline const QString InstallationCost = QStringLiteral("$ 2,000");       // 2 x 1000, paid once
inline const QString ExpensesOfAUnit = QStringLiteral("$ 4,000");        // 3000 + 1000
inline const QString Expenses = QStringLiteral("$ 8,000");               // 2 x 4000, paid once
inline const QString RebatesYear1 = QStringLiteral("$ 860");             // 2 x (30 + 400)
inline const QString RebatesLaterYear = QStringLiteral("$ 800");         // 2 x 400
inline const QString RebatesFiveYears = QStringLiteral("$ 4,060");       // 860 + 4 x 800
inline const QString DemandSavings = QStringLiteral("$ 360");            // 2 x 180 a year
inline const QString DemandSavingsFiveYears = QStringLiteral("$ 1,800"); // 5 x 360
inline const QString EnergySaved = QStringLiteral("$ 2,400");            // 2 x 1200 a year
inline const QString EnergySavedFiveYears = QStringLiteral("$ 12,000");  // 5 x 2400
// The cumulative net cash flow: 2 x -2190, then 2 x 1780 more each year;
// the five-year sum of the balances is the fifth year's.
inline const QString NetCashFlow[] = {QStringLiteral("$ -4,380"), QStringLiteral("$ -820"),
                                      QStringLiteral("$ 2,740"), QStringLiteral("$ 6,300"),
                                      QStringLiteral("$ 9,860")};
inline const QString NetCashFlowFiveYears = QStringLiteral("$ 9,860");
// 8000 at time zero over the average yearly gain, (9860 + 8000) / 5.
inline const QString PaybackTime = QStringLiteral("2.240 Years");

// The project: system 1's two units, system 2's three and the project's rebate.
inline const QString ProjectEquipmentCost = QStringLiteral("$ 13,500");   // 6000 + 3 x 2500
inline const QString ProjectInstallationCost = QStringLiteral("$ 3,500"); // 2000 + 3 x 500
inline const QString ProjectExpenses = QStringLiteral("$ 17,000");        // 8000 + 3 x 3000
// In year 1: 2400 + 3 x 960 of energy, 360 + 3 x 144 of demand charges.
inline const QString ProjectEnergySaved = QStringLiteral("$ 5,280");
inline const QString ProjectDemandSavings = QStringLiteral("$ 792");
// Five years: 1800 + 5 x 3 x 144 of demand charges, rebates of 4060 + 3 x 124 + 5 x 700.
inline const QString ProjectDemandSavingsFiveYears = QStringLiteral("$ 3,960");
inline const QString ProjectRebates = QStringLiteral("$ 7,932");
// A year: 2 x (1200 + 180) + 3 x (960 + 144).
inline const QString ProjectYearlySavings = QStringLiteral("$ 6,072");
// -8000 - 3 x 2900 at time zero; 9860 + 3 x 2644 + 5 x 700 after year 5:
// 16700 over (21292 + 16700) / 5.
inline const QString ProjectPaybackTime = QStringLiteral("2.198 Years");
} // namespace PaybackAmounts
