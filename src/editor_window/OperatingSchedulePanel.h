#pragma once

// "Hours of Operation" on the system editor: the choice between hours per
// day, days per week and weeks per year (group Hrs1) and the total yearly
// hours (group Hrs2). Only the chosen group is shown; the other keeps its
// values, which are stored too.

#include <QWidget>

class EditorModel;
class ParameterEdits;
class QRadioButton;
class QStackedWidget;

class OperatingSchedulePanel final : public QWidget {
    Q_OBJECT
public:
    OperatingSchedulePanel(EditorModel& model, ParameterEdits& edits, QWidget* parent = nullptr);

private:
    QWidget* createGroup(const char* name, int firstRow, int endRow, ParameterEdits& edits);
    void showModel();

    EditorModel& m_model;
    QRadioButton* m_daysAndWeeks;
    QRadioButton* m_yearly;
    QWidget* m_hrs1;
    QWidget* m_hrs2;
    QStackedWidget* m_hours;
};
