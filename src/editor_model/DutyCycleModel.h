#pragma once

// The duty cycle of Step 3: ten rows of a flow edit (A126 ... A135), a time
// edit (A116 ... A125), an alternate-rate box (Peak100 ... Peak10) and a flow
// label, the check that the flows are distinct and the times add up to 100 %
// (with its messages or silently), its markings, the default duty cycle of an
// application type and the bars of the small duty chart. The edits are the
// parameters' (EditorModel); the rest is kept here and `changed` announces it
// once for each operation that changed it.

#include <QObject>
#include <QString>
#include <array>
#include <vector>

class QlxMessageService;
class QlxProgramParameters;

class DutyCycleModel final : public QObject {
    Q_OBJECT
public:
    struct Rows {
        std::array<bool, 10> peak{};                // Peak100 ... Peak10
        std::array<QString, 10> flowPercentLabel{}; // ccbStp3_EditSyst_FlowPercLabl1 ... 10
        bool operator==(const Rows&) const = default;
    };
    // A bar of the duty chart: a row whose flow and time are both above 0.
    struct Bar {
        int flowPercent;
        int timePercent;
        bool operator==(const Bar&) const = default;
    };

    DutyCycleModel(QlxProgramParameters& parameters, QlxMessageService& messages);

    // Row 1..10 (false and empty for another row).
    bool peak(int row) const;
    QString flowPercentLabel(int row) const;
    void setPeak(int row, bool peak);
    void setFlowPercentLabel(int row, const QString& label);
    const Rows& rows() const { return m_rows; }
    // Every row at once (loading a system): one announcement.
    void setRows(const Rows& rows);

    // --- The markings of the last check ------------------------------------------------
    QString totalText() const { return m_marks.totalText; } // TotalDutyCycle, "100%"
    // The total label and the chart's bars are red while the total is not 100 %.
    bool totalIsHundred() const { return m_marks.totalIsHundred; }
    QString duplicateText() const { return m_marks.duplicateText; } // DuplicateLabel
    // The duplicate text while two rows have the same flow.
    static inline const QString DuplicateMark = QStringLiteral("Duplicate");
    std::vector<Bar> bars() const;

    // The flows of rows with a flow above 0 must differ where their
    // alternate-rate boxes agree, and the times must add up to 100. With
    // messages, the first fault found is shown. False on a fault.
    bool Check(bool withMessages);
    // While a project a second copy handed over is being opened, a wrong
    // total is marked but not shown.
    void setTotalMessageSuppressed(bool suppressed) { m_totalMessageSuppressed = suppressed; }
    // The default duty cycle of application type 0..2 into the edits (the
    // alternate-rate boxes stay), the labels cleared, then a silent check.
    // Nothing for another type.
    void restoreDefaults(int applicationType);

signals:
    void changed();

private:
    struct Marks {
        QString totalText = QStringLiteral("100%");
        bool totalIsHundred = true;
        QString duplicateText;
        std::vector<Bar> bars;
        bool operator==(const Marks&) const = default;
    };
    int flow(int row) const;
    int time(int row) const;
    // The check without announcing; sets the markings.
    bool check(bool withMessages);
    void announceChanges(const Rows& rowsBefore, const Marks& marksBefore);

    QlxProgramParameters& m_parameters;
    QlxMessageService& m_messages;
    Rows m_rows;
    Marks m_marks;
    bool m_totalMessageSuppressed = false;
};
