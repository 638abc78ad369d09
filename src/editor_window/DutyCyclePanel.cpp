/*
 * Builds the duty cycle part of the system editor: a header, one row per flow step, the total
 * line, a bar chart of the rows, and Restore and Graph buttons. Each row has a flow edit, a time
 * edit and an alternate check box. The flow and time edits come from ParameterEdits, so their
 * texts go through the parameters, while the check boxes and the hidden flow labels write straight
 * into DutyCycleModel. showModel() copies the model's check boxes, labels, total and duplicate
 * mark to the widgets on each changed() or project type change. showChart() also redraws whenever
 * a row field's text changes, and alignColumns() lines the header and total up with the row
 * columns once the rows exist.
 */
#include "editor_window/DutyCyclePanel.h"

#include "charts/ResultChartBuilder.h"
#include "editor_model/EditorModel.h"
#include "editor_window/EditorPageParts.h"
#include "editor_window/ParameterEdits.h"
#include "engine/QlxProgramParameters.h"
#include "project/ProjectDocument.h"
#include "ui/ShowModelValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

using namespace EditorPageParts;

namespace {

// The length passed to ParameterEdits::create for every flow and time edit.
constexpr int kRowEditLength = 3;
// Between the columns of the rows, their titles and the total.
constexpr int kColumnSpacing = 6;
// The bars of the duty chart while the duty cycle passes its check.
constexpr QRgb kDutyBarColour = qRgb(21, 180, 255);
// Used for the total's text and for the bars while the total is not 100.
constexpr QRgb kFailedColour = qRgb(255, 0, 0);

QString Numbered(const char* pattern, int row) {
    return QString::fromLatin1(pattern).arg(row);
}

// Alt. boxes are named after their row's default flow: Peak100 ... Peak10.
QString PeakName(int row) {
    // 110 - 10 * row: row 1 gives Peak100, row 3 gives Peak80.
    return QStringLiteral("Peak%1").arg(110 - 10 * row);
}

} // namespace

DutyCyclePanel::DutyCyclePanel(EditorModel& model, ParameterEdits& edits, QWidget* parent)
    : QWidget(parent), m_model(model), m_edits(edits) {
    setObjectName(QStringLiteral("pnlStp3_EditSyst_DutyCycl"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CreateTitle(EditorCaptions::DutyCycleTitle));

    auto* rows = new QVBoxLayout;
    rows->setSpacing(2);
    rows->addWidget(createHeader());
    // Rows are numbered from 1; the arrays of labels and peaks are indexed by row - 1.
    for (int row = 1; row <= FlowPercentCount; ++row)
        rows->addWidget(createRow(row, edits));
    rows->addWidget(createTotal());
    rows->addStretch();

    m_chart = new QCustomPlot;
    // Room for the flow axis' eleven tick labels side by side.
    m_chart->setMinimumSize(
        m_chart->fontMetrics().horizontalAdvance(QStringLiteral("100 ")) * 11 + 80, 240);
    auto* table = new QHBoxLayout;
    table->addLayout(rows);
    table->addWidget(m_chart, 1);
    layout->addLayout(table, 1); // the chart takes the room the window has to spare
    // Runs once the table is in this panel's layout, because it finds the first row and its edits
    // as children of this panel by object name.
    alignColumns();

    QPushButton* restore = CreateButton(EditorCaptions::DutyCycleRestoreButton);
    connect(restore, &QPushButton::clicked, this, [this] {
        m_edits.leaveFocusedEdit();
        // The defaults depend on the system's application type.
        m_model.dutyCycle().restoreDefaults(m_model.systemEditor().controls().applicationType);
    });
    m_graph = CreateButton(EditorCaptions::DutyCycleGraphButton);
    connect(m_graph, &QPushButton::clicked, this, [this] {
        m_edits.leaveFocusedEdit();
        // graphRequested is emitted only when the model's check passes.
        if (m_model.dutyCycle().Check(true))
            emit graphRequested();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(restore);
    buttons->addWidget(m_graph);
    buttons->addStretch();
    layout->addLayout(buttons);
    ShowHints(this);

    connect(&model.dutyCycle(), &DutyCycleModel::changed, this, &DutyCyclePanel::showModel);
    // The project type decides whether the Graph button is shown, so a type change redraws as
    // well.
    connect(&model.document(), &ProjectDocument::projectTypeChanged, this,
            &DutyCyclePanel::showModel);
    // The chart follows the row edits as the model sets them (a restore, a
    // loaded system), not only the check.
    for (int n = PrmFirstFlowTime; n < PrmFirstFlowPercent + FlowPercentCount; ++n)
        if (ParameterField* field = model.parameterFields().find(EditorControlName(n)))
            connect(field, &ParameterField::textChanged, this, &DutyCyclePanel::showChart);
    showModel();
}

QWidget* DutyCyclePanel::createHeader() {
    // Each title stands over its column: the same widths as the rows below.
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("pnlStp3_EditSyst_DutyCyclHead"));
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kColumnSpacing);
    QLabel* wetBulb = CreateLabel(EditorCaptions::WetBulbTitle);
    wetBulb->hide(); // only for cooling towers, which the editor does not offer
    layout->addWidget(wetBulb);
    m_flowTitle = CreateLabel(EditorCaptions::FlowColumnTitle);
    m_timeTitle = CreateLabel(EditorCaptions::TimeColumnTitle);
    layout->addWidget(m_flowTitle);
    layout->addWidget(m_timeTitle);
    layout->addWidget(CreateLabel(EditorCaptions::AlternateColumnTitle));
    layout->addStretch();
    return header;
}

QWidget* DutyCyclePanel::createRow(int row, ParameterEdits& edits) {
    auto* panel = new QWidget;
    panel->setObjectName(Numbered("pnlStp3_EditSyst_FlowPercAndFlowTime%1", row));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kColumnSpacing);

    QLabel* wetBulb = CreateLabel("", QString::fromLatin1(EditorCaptions::WetBulbRows[row - 1]));
    wetBulb->setObjectName(Numbered("lblStp3_EditSyst_WetBulbTemp%1", row));
    wetBulb->hide();
    layout->addWidget(wetBulb);

    // The flow labels travel with the system but are not offered.
    QComboBox* label = new QComboBox;
    label->setObjectName(Numbered("ccbStp3_EditSyst_FlowPercLabl%1", row));
    label->setEditable(true);
    label->setAccessibleName(
        Numbered("%1 %2", row).arg(EditorCaptions::FlowPercentLabelAccessibleName));
    label->hide();
    // This also fires when showModel() sets the text, which is why showModel() sets it only when
    // it differs.
    connect(label, &QComboBox::editTextChanged, this, [this, row](const QString& text) {
        m_model.dutyCycle().setFlowPercentLabel(row, text);
    });
    m_flowLabels[static_cast<std::size_t>(row - 1)] = label;
    layout->addWidget(label);

    const QString number = QString::number(row);
    QLineEdit* flow =
        edits.create(PrmFirstFlowPercent + row - 1, kRowEditLength,
                     QString::fromLatin1(EditorCaptions::FlowRowAccessibleName) + u' ' + number);
    flow->setToolTip(QString::fromLatin1(EditorCaptions::FlowRowHint));
    QLineEdit* time =
        edits.create(PrmFirstFlowTime + row - 1, kRowEditLength,
                     QString::fromLatin1(EditorCaptions::TimeRowAccessibleName) + u' ' + number);
    time->setToolTip(QString::fromLatin1(EditorCaptions::TimeRowHint));
    auto* peak = new QCheckBox;
    peak->setObjectName(PeakName(row));
    peak->setAccessibleName(QString::fromLatin1(EditorCaptions::AlternateRowAccessibleName) + u' ' +
                            number);
    peak->setToolTip(QString::fromLatin1(EditorCaptions::AlternateRowHint));
    connect(peak, &QCheckBox::toggled, this,
            [this, row](bool checked) { m_model.dutyCycle().setPeak(row, checked); });
    m_peaks[static_cast<std::size_t>(row - 1)] = peak;

    const QString unit = QString::fromUtf8(EditorCaptions::DutyCycleRowUnit.text);
    layout->addWidget(flow);
    // Both edits get a unit label with the same text; m_unitWidth is overwritten each time, so its
    // final value stands for all of them.
    for (QLineEdit* edit : {flow, time}) {
        QLabel* unitLabel = CreateLabel("", unit);
        m_unitWidth = unitLabel->sizeHint().width();
        unitLabel->setFixedWidth(m_unitWidth);
        layout->addWidget(edit);
        layout->addWidget(unitLabel);
    }
    layout->addWidget(peak);
    layout->addStretch();
    return panel;
}

QWidget* DutyCyclePanel::createTotal() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlStp3_EditSyst_TotlDutyCycl"));
    m_totalColumns = new QGridLayout(panel);
    m_totalColumns->setContentsMargins(0, 0, 0, 0);
    m_totalColumns->setVerticalSpacing(0);
    // Left empty here; showModel() gives it the model's total.
    m_total = CreateLabel("TotalDutyCycle", {});
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_duplicate = CreateLabel("DuplicateLabel", {});
    // The mark comes and goes; its room stays, so the chart beside never moves.
    m_duplicate->setText(DutyCycleModel::DuplicateMark);
    // Width is measured while the mark is shown, then the text is cleared, keeping that minimum.
    m_duplicate->setMinimumWidth(m_duplicate->sizeHint().width());
    m_duplicate->clear();
    m_totalColumns->addWidget(CreateLabel(EditorCaptions::TotalSeparator), 0, 1, Qt::AlignRight);
    m_totalColumns->addWidget(m_total, 1, 1);
    m_totalColumns->addWidget(m_duplicate, 1, 2);
    // Column 3 takes the spare width, so columns 0 to 2 keep their minimum widths.
    m_totalColumns->setColumnStretch(3, 1);
    return panel;
}

void DutyCyclePanel::alignColumns() {
    // A column is an edit and its unit label, as the first row lays them out.
    const auto* first =
        findChild<QWidget*>(QStringLiteral("pnlStp3_EditSyst_FlowPercAndFlowTime1"));
    // The row layout's spacing, kColumnSpacing, is also used between the total's columns.
    const int spacing = first->layout()->spacing();
    auto columnWidth = [&](int n) {
        const auto* edit = findChild<QWidget*>(QString::fromStdString(EditorControlName(n)));
        // With an edit 40 pixels wide, spacing 6 and a unit label 20 wide, a column is 40 + 6 + 20
        // = 66 pixels.
        return edit->width() + spacing + m_unitWidth;
    };
    const int flowWidth = columnWidth(PrmFirstFlowPercent);
    const int timeWidth = columnWidth(PrmFirstFlowTime);
    m_flowTitle->setFixedWidth(flowWidth);
    m_timeTitle->setFixedWidth(timeWidth);
    m_totalColumns->setHorizontalSpacing(spacing);
    m_totalColumns->setColumnMinimumWidth(0, flowWidth);
    // The total's digits stand under the time edits' digits.
    m_totalColumns->setColumnMinimumWidth(1, timeWidth - spacing - m_unitWidth);
    m_total->setContentsMargins(0, 0, 4, 0);
}

void DutyCyclePanel::showModel() {
    const DutyCycleModel& duty = m_model.dutyCycle();
    for (int row = 1; row <= FlowPercentCount; ++row) {
        const auto slot = static_cast<std::size_t>(row - 1);
        ShowModelChecked(m_peaks[slot], duty.peak(row));
        // Comparing first keeps a redraw from feeding editTextChanged back into the model.
        if (m_flowLabels[slot]->currentText() != duty.flowPercentLabel(row))
            m_flowLabels[slot]->setEditText(duty.flowPercentLabel(row));
    }
    m_total->setText(duty.totalText());
    QPalette palette = m_total->palette();
    // Black only when the total is exactly 100; red otherwise.
    palette.setColor(QPalette::WindowText,
                     duty.totalIsHundred() ? QColor(Qt::black) : QColor(kFailedColour));
    m_total->setPalette(palette);
    m_duplicate->setText(duty.duplicateText());
    // The Graph button is hidden in multi-system projects.
    m_graph->setVisible(!m_model.document().isMultiSystem());
    showChart();
}

void DutyCyclePanel::showChart() {
    ResultChartData data;
    data.texts.dutyCycleCaption = QString::fromUtf8(EditorCaptions::DutyCycleTitle.text);
    // Counts the bars as they are copied; bars() must not hold more bars than the chart data's
    // arrays.
    std::size_t point = 0;
    for (const DutyCycleModel::Bar& bar : m_model.dutyCycle().bars()) {
        data.flowPercent[point] = bar.flowPercent;
        data.timePercent[point++] = bar.timePercent;
    }
    BuildResultChart(*m_chart, ResultChart::DutyCycleInput, data);
    m_chart->setObjectName(QStringLiteral("DutyChart"));
    // If the chart has no duty cycle series, the colours are left as they are.
    if (auto* bars =
            qobject_cast<QCPBars*>(FindChartSeries(*m_chart, ResultChartSeries::DutyCycleInput))) {
        const QColor colour(m_model.dutyCycle().totalIsHundred() ? kDutyBarColour : kFailedColour);
        bars->setBrush(colour);
        // darker(130) divides the brightness by 1.3, giving each bar a slightly darker outline
        // than its fill.
        bars->setPen(colour.darker(130));
    }
    // A restore or a loaded system sets twenty edits: one drawing for all.
    m_chart->replot(QCustomPlot::rpQueuedReplot);
}
