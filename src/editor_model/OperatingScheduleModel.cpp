/*
 * Stores the hours selection and announces changed only on a real change.
 */
#include "editor_model/OperatingScheduleModel.h"

void OperatingScheduleModel::setHoursSelection(int hoursSelection) {
    if (hoursSelection == m_hoursSelection)
        return;
    m_hoursSelection = hoursSelection;
    emit changed();
}
