#pragma once

// The hours of operation of Step 3: hours per day, days per week and weeks
// per year (group Hrs1, YearSelect1) or the total yearly hours (group Hrs2,
// YearSelect2). The four values are edits of their parameters (A101, A102,
// A103, A137); only the chosen way is shown, and both are stored.

#include "engine/QlxEnergyTypes.h"

#include <QObject>

class OperatingScheduleModel final : public QObject {
    Q_OBJECT
public:
    // HoursSelectDaysAndWeeks or HoursSelectYearly.
    int hoursSelection() const { return m_hoursSelection; }
    void setHoursSelection(int hoursSelection);
    // Hrs1 is shown, else Hrs2.
    bool daysAndWeeksShown() const { return m_hoursSelection != HoursSelectYearly; }

signals:
    void changed();

private:
    int m_hoursSelection = HoursSelectDaysAndWeeks;
};
