/*
 * Puts a system record back to the program's starting values: it clears the record, then sets the
 * flags, counts, rebate terms and default ten-point duty cycle.
 */
#include "engine/QlxEnergySystemDefaults.h"

#include "engine/QlxProgramParameterTable.h"

void ResetSystemToDefaults(TQlxEnergySystem& system) {
    system.Clear();
    system.SetAutoSearchDrive(false);
    system.SetBypass_Required(0);
    system.SetMotor_Type(0);
    system.SetFlow_Control(0);
    // The flag is derived from the value just set, so this call must stay after SetFlow_Control.
    system.SetFlow_IsAcrossTheLine(system.Flow_Control() == FlowControlNone);
    system.SetSystems(1);
    system.SetUtility_MotorPowerRebateInterval(1);
    system.SetUtility_MotorPowerRebatePer(0);
    for (int i = 1; i <= FlowPercentCount; ++i) {
        system.SetFlow_Percent(i, static_cast<std::uint16_t>(DefaultFlowPercent(i)));
        system.SetFlow_Time(i, static_cast<std::uint16_t>(DefaultFlowTime(i)));
    }
}
