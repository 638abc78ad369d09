#pragma once

// Writes the open project, the settings it carries and its systems to a
// project file. The file is replaced atomically: a failed save leaves the old
// file whole.

#include "ProjectFileEnvironment.h"

#include <QByteArray>
#include <QString>

// The values of the system editor that every system block carries, as the
// editor holds them: the texts of its rate fields (in the user's number
// format), the kW/kVA choice, the incentive interval and the utility name.
struct EditorUtilityValues {
    QString alternateRateText;    // parameter 5
    QString demandChargeText;     // parameter 6
    QString incentiveRebateText;  // parameter 7
    QString utilityRateText;      // parameter 4
    int kwKvaPosition = 0;        // 0 kW, 1 kVA
    bool incentiveYearly = false; // "Yearly" chosen, else one-time
    QString utilityName;
};

// The file's text, lines ending with CR LF.
QString ProjectFileText(const EditorUtilityValues& editor,
                        const ProjectFileEnvironment& environment);
// The file's bytes, in the file's text encoding.
QByteArray ProjectFileBytes(const EditorUtilityValues& editor,
                            const ProjectFileEnvironment& environment);
// Shows "File Error." and returns false when the file cannot be written.
bool WriteProjectFile(const QString& fileName, const EditorUtilityValues& editor,
                      const ProjectFileEnvironment& environment);
// Replaces the file with `bytes` atomically; "File Error." as above.
bool WriteProjectBytes(const QString& fileName, const QByteArray& bytes,
                       const ProjectFileEnvironment& environment);
