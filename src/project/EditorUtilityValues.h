#pragma once

// The values of the system editor that every system block of a project file
// carries, as the editor holds them.

#include <QString>

// The texts of the editor's rate fields (in the user's number format), the
// kW/kVA choice, the incentive interval and the utility name.
struct EditorUtilityValues {
    QString alternateRateText;    // parameter 5
    QString demandChargeText;     // parameter 6
    QString demandRebateText;     // parameter 13
    QString incentiveRebateText;  // parameter 7
    QString utilityRateText;      // parameter 4
    int kwKvaPosition = 0;        // 0 kW, 1 kVA
    bool incentiveYearly = false; // "Yearly" chosen, else one-time
    QString utilityName;
};
