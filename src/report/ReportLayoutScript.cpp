#include "report/ReportLayoutScript.h"

#include <initializer_list>

namespace {

// A label and its value, moved and shown together.
class Row {
public:
    Row(ComposedReportPage& page, const QString& label, const QString& value)
        : m_label(page.find(label)), m_value(page.find(value)) {}
    // A title alone.
    Row(ComposedReportPage& page, const QString& title) : m_label(page.find(title)) {}

    // A row whose texts are blank (the days and weeks of a schedule given in
    // yearly hours) takes no room either.
    bool visible() const { return Shows(m_label) || Shows(m_value); }
    double top() const { return m_label->rect.top(); }
    double bottom() const {
        return std::max(m_label->rect.bottom(), m_value ? m_value->rect.bottom() : 0.0);
    }
    void moveTo(double top) {
        m_label->rect.moveTop(top);
        if (m_value)
            m_value->rect.moveTop(top);
    }
    void moveToPlaceOf(const Row& other) {
        m_label->rect.moveTopLeft(other.m_label->rect.topLeft());
        if (m_value && other.m_value)
            m_value->rect.moveTopLeft(other.m_value->rect.topLeft());
    }

private:
    static bool Shows(const ComposedReportObject* object) {
        return object != nullptr && object->visible &&
               (object->definition->kind != ReportObjectKind::Text ||
                !object->text.trimmed().isEmpty());
    }

    ComposedReportObject* m_label;
    ComposedReportObject* m_value = nullptr;
};

// Each row below the previous one, or in its place when the previous one is hidden.
void StackRows(std::initializer_list<Row*> rows) {
    const Row* previous = nullptr;
    for (Row* row : rows) {
        if (previous != nullptr)
            row->moveTo(previous->visible() ? previous->bottom() + LayoutRowSpacing
                                            : previous->top());
        previous = row;
    }
}

// A group title below the last row of the group above it.
void PlaceTitleBelow(Row& title, const Row& last) {
    title.moveTo(last.visible() ? last.bottom() + LayoutGroupSpacing
                                : last.top() + LayoutHiddenRowStep);
}

// The utility values of the summary page: each pair takes the place of a
// hidden pair before it.
void CloseUtilityGaps(ComposedReportPage& page) {
    Row demandCharge(page, QStringLiteral("fmvPge1_UtilDmndChrg"),
                     QStringLiteral("fmvPge1_UtilDmndChrg_Valu"));
    Row incentive(page, QStringLiteral("fmvPge1_UtilInctRebt"),
                  QStringLiteral("fmvPge1_UtilInctRebt_Value"));
    Row alternateRate(page, QStringLiteral("fmvPge1_UtilAltrRate"),
                      QStringLiteral("fmvPge1_UtilAltrRate_Valu"));
    Row rate(page, QStringLiteral("fmvPge1_UtilRate"), QStringLiteral("fmvPge1_UtilRate_Valu"));
    if (!demandCharge.visible())
        incentive.moveToPlaceOf(demandCharge);
    if (!incentive.visible())
        alternateRate.moveToPlaceOf(incentive);
    if (!alternateRate.visible())
        rate.moveToPlaceOf(alternateRate);
}

// The caption and value of an input, named after its dataset variables.
Row Pair(ComposedReportPage& page, const QString& variable) {
    return Row(page, QStringLiteral("fmvLabel_") + variable,
               QStringLiteral("fmvField_") + variable);
}

void CloseSystemDataGaps(ComposedReportPage& page) {
    Row motorEfficiency = Pair(page, QStringLiteral("MotrEffc"));
    Row newMotorEfficiency = Pair(page, QStringLiteral("DrivMotrEffc"));
    Row power = Pair(page, QStringLiteral("MotrPowr"));
    Row voltage = Pair(page, QStringLiteral("MotrVltg"));
    Row fla = Pair(page, QStringLiteral("MotrFla"));
    Row rpm = Pair(page, QStringLiteral("MotrRpm"));
    Row timesRewound = Pair(page, QStringLiteral("MotrNumbOfTimeRwnd"));
    Row lostPerRewind = Pair(page, QStringLiteral("MotrEffcLostPerRwnd"));
    StackRows({&motorEfficiency, &newMotorEfficiency, &power, &voltage, &fla, &rpm, &timesRewound,
               &lostPerRewind});

    Row hoursTitle(page, QStringLiteral("Memo_HoursOfOperation"));
    Row hours1(page, QStringLiteral("fmvField_OPR_LABEL1"), QStringLiteral("fmvField_Operation01"));
    Row hours2(page, QStringLiteral("fmvField_OPR_LABEL2"), QStringLiteral("fmvField_Operation02"));
    Row hours3(page, QStringLiteral("fmvField_OPR_LABEL3"), QStringLiteral("fmvField_Operation03"));
    Row totalHours(page, QStringLiteral("fmvField_TOTHOURS_LABEL"),
                   QStringLiteral("fmvField_TotalHours"));
    PlaceTitleBelow(hoursTitle, lostPerRewind);
    StackRows({&hoursTitle, &hours1, &hours2, &hours3, &totalHours});

    Row drivePrice = Pair(page, QStringLiteral("DrivPric"));
    Row installCost = Pair(page, QStringLiteral("DrivInstCost"));
    Row demandRebate = Pair(page, QStringLiteral("UtilDmndChrgRebt"));
    Row systems = Pair(page, QStringLiteral("NumbOfSyst"));
    Row rewindCost = Pair(page, QStringLiteral("MotrPric"));
    StackRows({&drivePrice, &installCost, &demandRebate, &systems, &rewindCost});
    Row incentiveTitle(page, QStringLiteral("Memo_Incentive"));
    Row incentive = Pair(page, QStringLiteral("UtilMotrPowrRebt"));
    PlaceTitleBelow(incentiveTitle, rewindCost);
    StackRows({&incentiveTitle, &incentive});
    Row selectionTitle(page, QStringLiteral("fmvLabel_DrivSele"));
    Row catalog = Pair(page, QStringLiteral("CataNumb"));
    selectionTitle.moveTo(incentive.visible() ? incentive.bottom() + LayoutGroupSpacing
                                              : incentive.top());
    StackRows({&selectionTitle, &catalog});
}

// The duty-cycle table gives the width of its hidden columns to the main
// system data frame, whose drive column moves right by as much.
void WidenMainDataOverHiddenDutyColumns(ComposedReportPage& page) {
    ComposedReportObject* dutyFrame = page.find(QStringLiteral("Shape_DutyCycle"));
    ComposedReportObject* dutyTitle = page.find(QStringLiteral("Memo_DutyCycle"));
    ComposedReportObject* mainFrame = page.find(QStringLiteral("Shape_MainData"));
    if (dutyFrame == nullptr || dutyTitle == nullptr || mainFrame == nullptr)
        return;
    double freed = 0;
    if (dutyFrame->visible) {
        for (const char* column : {"fmvFlowPercentLabel", "Memo_RateHead"}) {
            const ComposedReportObject* head = page.find(QLatin1String(column));
            if (head != nullptr && !head->visible)
                freed += head->rect.width();
        }
        for (ComposedReportObject* object : {dutyFrame, dutyTitle})
            object->rect.setLeft(object->rect.left() + freed);
    } else {
        freed = dutyFrame->rect.width();
    }
    // The second column of the main frame (from the drive data title to the
    // frame's right edge) moves right by the room it gains.
    const QRectF mainArea = mainFrame->rect;
    const double driveColumnLeft = page.find(QStringLiteral("fmvLabel_DrivData"))->rect.left();
    mainFrame->rect.setWidth(mainFrame->rect.width() + freed);
    for (ComposedReportObject& object : page.objects) {
        const QRectF& r = object.rect;
        if (r.left() >= driveColumnLeft && r.left() < mainArea.right() &&
            r.top() > mainArea.top() && r.bottom() <= mainArea.bottom())
            object.rect.translate(freed, 0);
    }
}

} // namespace

void ApplyReportLayoutScript(ComposedReportPage& page) {
    switch (page.templatePage) {
    case SummaryPage:
        CloseUtilityGaps(page);
        return;
    case SystemDataPage:
        CloseSystemDataGaps(page);
        WidenMainDataOverHiddenDutyColumns(page);
        return;
    default:
        return;
    }
}
