#pragma once

// Small fixtures shared by the engine tests: a typical fan system, the
// settings the project would hand it, a change-event recorder and a fixed
// system count.

#include "engine/QlxEnergySystemAnalysis.h"
#include "engine/QlxEnergySystemDefaults.h"
#include "engine/QlxSystemCountSource.h"

#include <array>
#include <vector>

namespace EngineTest {

// Outlet damper curve, 100 % .. 10 % flow.
inline constexpr std::array<double, 10> DamperCurve = {1.0,    0.7683, 0.5725, 0.4098, 0.2789,
                                                       0.1767, 0.1012, 0.049,  0.0179, 0.0033};

// Drive at 97 % at every point, the damper as present method.
inline TQlxEnergySystemAnalysisSettings FanSettings() {
    TQlxEnergySystemAnalysisSettings settings;
    settings.Cfp_Lbs = 1.0;
    settings.Cfp_Lbs1 = 0.705;
    settings.Cfp_Lbs2 = 0.419;
    settings.Cfp_Lbs3 = 0.55;
    settings.Kva_Conversion = 0.98;
    settings.PaybackPerYearCumulative = true;
    for (int p = 1; p <= FlowPercentCount; ++p) {
        settings.Efficiency[FlowControlDrive][p] = 97;
        settings.Efficiency[FlowControlPresentMethod][p] =
            DamperCurve[static_cast<std::size_t>(p - 1)];
    }
    return settings;
}

// A 20 hp fan at 91.2 %, all year round, the default duty cycle, 0.10 per kWh.
inline void MakeFan(TQlxEnergySystem& system) {
    ResetSystemToDefaults(system);
    system.SetMtr_Hp(20);
    system.SetMtr_Eff(91.2f);
    system.SetHours_PerDay(24);
    system.SetDays_PerWeek(7);
    system.SetWeeks_PerYear(52);
    system.SetUtility_Rate(0.1f);
    system.SetAlternate_Rate(0.05f);
    system.SetDrive_Sell_Price(3000);
}

struct EventRecorder {
    std::vector<TQlxEnergySystemValue> events;
    void OnChange(TQlxEnergySystem&, TQlxEnergySystemValue value) { events.push_back(value); }
    TQlxEnergySystemChangeEvent Handler() {
        return TQlxEnergySystemChangeEvent::Bind<&EventRecorder::OnChange>(*this);
    }
};

struct FixedSystemCount : QlxSystemCountSource {
    int count = 0;
    int SystemCount() const override { return count; }
};

} // namespace EngineTest
