/*
 * Builds the Hours of Operation panel: two radio choices over a stacked widget of two edit groups,
 * whose edits come from the shared ParameterEdits. A checked choice writes the hours selection to
 * the schedule model. The model's changed signal runs showModel, which sets the choices and the
 * visible group from daysAndWeeksShown, so the model alone decides what shows.
 */
#include "editor_window/OperatingSchedulePanel.h"

#include "editor_model/EditorModel.h"
#include "editor_window/EditorPageParts.h"
#include "editor_window/ParameterEdits.h"
#include "ui/ShowModelValue.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace EditorPageParts;

namespace {

// One row of the panel: the field row's object name, its caption, the parameter number its edit
// mirrors, and the unit after it.
struct HoursRow {
    const char* panel;
    const EditorCaption& caption;
    int parameter;
    const EditorCaption& unit;
};

// The most characters typed in an hours edit; ParameterEdits sizes the edit for 6 + 6/3 + 1 = 9
// characters, for grouping separators and a point.
constexpr int kHoursLength = 6;

// Hrs1 holds rows 0 to 2, Hrs2 row 3.
const HoursRow kHoursRows[] = {
    {"pnlStp3_EditSyst_HorsPerDay", EditorCaptions::HoursPerDayLabel, PrmHoursPerDay,
     EditorCaptions::HoursPerDayUnit},
    {"pnlStp3_EditSyst_DaysPerWeek", EditorCaptions::DaysPerWeekLabel, PrmDaysPerWeek,
     EditorCaptions::DaysPerWeekUnit},
    {"pnlStp3_EditSyst_WeekPerYear", EditorCaptions::WeeksPerYearLabel, PrmWeeksPerYear,
     EditorCaptions::WeeksPerYearUnit},
    {"pnlStp3_EditSyst_HorsPerYear", EditorCaptions::HoursPerYearLabel, PrmHoursPerYear,
     EditorCaptions::HoursPerYearUnit},
};

// The captions "1" and "2" say little to a screen reader; their hints say more.
QRadioButton* CreateDescribedChoice(const EditorCaption& caption, const EditorCaption& hint) {
    QRadioButton* choice = CreateChoice(caption);
    choice->setAccessibleDescription(QString::fromUtf8(hint.text));
    return choice;
}

} // namespace

OperatingSchedulePanel::OperatingSchedulePanel(EditorModel& model, ParameterEdits& edits,
                                               QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("pnlStp3_EditSyst_HorsOfOper"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CreateTitle(EditorCaptions::HoursOfOperationTitle));

    m_daysAndWeeks =
        CreateDescribedChoice(EditorCaptions::DaysAndWeeksChoice, EditorCaptions::DaysAndWeeksHint);
    m_yearly =
        CreateDescribedChoice(EditorCaptions::YearlyHoursChoice, EditorCaptions::YearlyHoursHint);
    // Only the button being checked writes; the other's toggled(false) from the same switch is
    // ignored, so each click sets the selection once.
    connect(m_daysAndWeeks, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_model.schedule().setHoursSelection(HoursSelectDaysAndWeeks);
    });
    connect(m_yearly, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_model.schedule().setHoursSelection(HoursSelectYearly);
    });
    auto* choices = new QHBoxLayout;
    choices->addWidget(m_daysAndWeeks);
    choices->addWidget(m_yearly);
    choices->addStretch();
    layout->addLayout(choices);

    // endRow is exclusive: createGroup loops while firstRow <= i < endRow.
    m_hrs1 = createGroup("Hrs1", 0, 3, edits);
    m_hrs2 = createGroup("Hrs2", 3, 4, edits);
    // One group at a time, in the room of the larger: switching between them
    // leaves the duty cycle below where it is.
    m_hours = new QStackedWidget;
    m_hours->addWidget(m_hrs1);
    m_hours->addWidget(m_hrs2);
    layout->addWidget(m_hours);
    // The four captions are found by their object names in both groups, the hidden one included,
    // and handed to AlignCaptions together.
    std::vector<QLabel*> captions;
    for (const HoursRow& row : kHoursRows)
        captions.push_back(findChild<QLabel*>(QString::fromLatin1(row.caption.objectName)));
    AlignCaptions(captions);
    ShowHints(this);

    connect(&model.schedule(), &OperatingScheduleModel::changed, this,
            &OperatingSchedulePanel::showModel);
    // Run once here so the choices and the group match the model before any change signal arrives.
    showModel();
}

QWidget* OperatingSchedulePanel::createGroup(const char* name, int firstRow, int endRow,
                                             ParameterEdits& edits) {
    auto* group = new QWidget;
    group->setObjectName(QString::fromLatin1(name));
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(0, 0, 0, 0);
    for (int i = firstRow; i < endRow; ++i) {
        const HoursRow& row = kHoursRows[i];
        QLabel* caption = CreateLabel(row.caption);
        rows->addWidget(CreateFieldRow(
            row.panel, caption,
            edits.create(row.parameter, kHoursLength, AccessibleText(caption->text())),
            CreateLabel(row.unit)));
    }
    rows->addStretch();
    return group;
}

void OperatingSchedulePanel::showModel() {
    const bool daysAndWeeks = m_model.schedule().daysAndWeeksShown();
    // Both buttons are set from the one flag, so one shows checked and the other not, whichever
    // the model says.
    ShowModelChecked(m_daysAndWeeks, daysAndWeeks);
    ShowModelChecked(m_yearly, !daysAndWeeks);
    m_hours->setCurrentWidget(daysAndWeeks ? m_hrs1 : m_hrs2);
}
