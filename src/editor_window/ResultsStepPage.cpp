/*
 * Builds the two Step 4 panels as pages of the stack, 0 the overview and 1 the system calculation,
 * from Step4Layout's groups and item lists. Result labels are found again by name: on each change
 * of the model showResults walks every child QLabel and lets ShowResultLabel fill those named
 * after items. showScreen picks the page and which overview parts show; the static head notes
 * depend on that choice and on the label texts, so showScreen and showResults both end with
 * showStaticHeadNotes. The overview graph draws the chart chosen by showGraph from the data kept
 * by draw.
 */
#include "editor_window/ResultsStepPage.h"

#include "charts/ResultChartBuilder.h"
#include "editor_window/EstimationButton.h"
#include "editor_window/EstimationWindowTexts.h"
#include "editor_window/ResultLabel.h"
#include "editor_window/Step4PanelLayout.h"
#include "results_model/ResultPanelModel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace {

using Model = EstimationWindowModel;

// The graph buttons of a single-system project's overview, in the order of
// the system graph panel's tabs.
constexpr EstimationButtonText kOverviewGraphButtons[] = {
    {"btnStp4_Over_DutyCycl", "&Duty Cycle", "Show the duty cycle graph"},
    {"btnStp4_Over_Payb", "&Payback", "Show the payback graph"},
    {"btnStp4_Over_PowrReqd", "Power &Required", "Show the power required graph"},
    {"btnStp4_Over_EnrgUsag", "Energy &Usage", "Show the energy usage graph"},
    {"btnStp4_Over_EnrgSavn", "Energy &Savings", "Show the energy savings graph"},
    {"btnStp4_Over_Co2Emis", "&CO2 Emissions", "Show the CO2 emissions graph"},
    {"btnStp4_Over_SystCurv", "S&ystem Curve",
     "Show the system curve: the drive's power with static head against the cube law"},
};

// Column 0 holds the caption, 1 the sign, the items columns 2 onward; headers, when there are any,
// take row 0 and move the rows down one, so payback items fall in columns 2 to 7 under Year 1 to
// Total.
QGroupBox* CreateResultGroup(const Step4Group& group) {
    auto* box = new QGroupBox(QString::fromLatin1(group.title));
    box->setObjectName(QString::fromLatin1(group.objectName));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(14);
    const int firstRow = group.columns.empty() ? 0 : 1;
    for (std::size_t c = 0; c < group.columns.size(); ++c) {
        auto* header = new QLabel(QString::fromLatin1(group.columns[c]));
        QFont font = header->font();
        font.setBold(true);
        header->setFont(font);
        grid->addWidget(header, 0, static_cast<int>(c) + 2, Qt::AlignRight);
    }
    for (std::size_t r = 0; r < group.rows.size(); ++r) {
        const Step4Row& row = group.rows[r];
        const int gridRow = firstRow + static_cast<int>(r);
        // A row with no caption takes a result label as caption, so that caption follows the
        // results.
        grid->addWidget(row.caption != nullptr
                            ? new QLabel(QString::fromLatin1(row.caption))
                            : CreateResultLabel(Step4Layout::FlowControlCaptionItem),
                        gridRow, 0);
        if (row.sign != nullptr)
            grid->addWidget(new QLabel(QString::fromLatin1(row.sign)), gridRow, 1);
        for (std::size_t c = 0; c < row.items.size(); ++c) {
            // An empty cell adds nothing: equipment cost shows only under Year 1 and Total.
            if (!row.items[c])
                continue;
            // Items line up right under headers and left in a group without them.
            const Qt::Alignment align = group.columns.empty() ? Qt::AlignLeft : Qt::AlignRight;
            grid->addWidget(CreateResultLabel(*row.items[c]), gridRow, static_cast<int>(c) + 2,
                            align);
        }
    }
    // Rows keep their natural height when a neighbouring group is taller.
    grid->setRowStretch(grid->rowCount(), 1);
    // Likewise the empty column after the last takes the spare width, so items stay beside their
    // captions.
    grid->setColumnStretch(grid->columnCount(), 1);
    return box;
}

} // namespace

ResultsStepPage::ResultsStepPage(const ResultPanelModel& results, QWidget* definedSystems,
                                 QWidget* parent)
    : QStackedWidget(parent), m_results(results) {
    setObjectName(QStringLiteral("Step4Content"));
    // The order matters: showScreen selects 1 for the calculation and 0 otherwise.
    addWidget(createOverview(definedSystems));
    addWidget(createCalculation());
    connect(&results, &ResultPanelModel::changed, this, &ResultsStepPage::showResults);
    // Run once now, as changed reports only later changes.
    showResults();
}

QWidget* ResultsStepPage::createOverview(QWidget* definedSystems) {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlStp4_Over"));
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(QString::fromLatin1(ProjectIdentificationCaption)));
    m_projectNameLabel = new QLabel;
    m_projectNameLabel->setObjectName(QStringLiteral("ProjectNameLabel"));
    name->addWidget(m_projectNameLabel, 1);

    auto* groups = new QGridLayout;
    int column = 0;
    // The overview groups sit side by side, one column each.
    for (const Step4Group& group : Step4Layout::Overview)
        groups->addWidget(CreateResultGroup(group), 0, column++);

    m_overviewSystemsBlock = definedSystems;
    m_overviewGraphButtons = new QWidget;
    m_overviewGraphButtons->setObjectName(QStringLiteral("pnlStp4_Over_Grph"));
    auto* graphButtons = new QHBoxLayout(m_overviewGraphButtons);
    graphButtons->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < std::size(kOverviewGraphButtons); ++i) {
        QPushButton* button = CreateEstimationButton(kOverviewGraphButtons[i]);
        graphButtons->addWidget(button);
        // Button i becomes SystemGraph i, so the button list must keep the order of that
        // enumeration.
        const auto graph = static_cast<Model::SystemGraph>(i);
        connect(button, &QPushButton::clicked, this,
                [this, graph] { emit systemGraphRequested(graph); });
    }
    graphButtons->addStretch();
    m_graph = new QCustomPlot;
    m_graph->setMinimumHeight(150);

    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(name);
    layout->addLayout(groups);
    for (ResultItem item : Step4Layout::OverviewNotes) {
        QLabel* note = CreateResultLabel(item);
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    // A single system's static head notes, under its results.
    for (ResultItem item : Step4Layout::StaticHeadNotes) {
        // Place 1 gives these labels names apart from the calculation panel's labels of the same
        // items.
        QLabel* note = CreateResultLabel(item, Step4Layout::OverviewNotePlace);
        note->setWordWrap(true);
        layout->addWidget(note);
        m_overviewStaticHeadNotes.push_back(note);
    }
    for (ResultItem item : Step4Layout::HiddenStores) {
        // Parented without a layout, they stay hidden but findChildren reaches them, so
        // showResults keeps their text current.
        QLabel* store = CreateResultLabel(item);
        store->setParent(panel);
        store->hide();
    }
    layout->addStretch();
    // The graph takes the room to spare; the results keep their size.
    layout->addWidget(m_graph, 1);
    // Both are added; showScreen shows at most one of them.
    layout->addWidget(m_overviewSystemsBlock);
    layout->addWidget(m_overviewGraphButtons);
    return panel;
}

QWidget* ResultsStepPage::createCalculation() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlStp4_SystCalc"));
    // The title's placeholder takes the drive system caption.
    auto* title = new QLabel(
        QString::fromLatin1(CalculationPanelTitle).arg(QString::fromLatin1(VfdSystemCaption)));
    title->setObjectName(QStringLiteral("lblStp4_SystCalc_Titl"));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);

    auto* layout = new QGridLayout(panel);
    layout->addWidget(title, 0, 0, 1, 2);
    const auto& groups = Step4Layout::Calculation;
    // Two columns of small groups, the payback analysis across the bottom.
    layout->addWidget(CreateResultGroup(groups[0]), 1, 0);
    layout->addWidget(CreateResultGroup(groups[1]), 1, 1);
    layout->addWidget(CreateResultGroup(groups[2]), 2, 0);
    layout->addWidget(CreateResultGroup(groups[3]), 2, 1);
    // Kept to find the rebate strip labels by name inside the payback group.
    QGroupBox* payback = CreateResultGroup(groups[4]);
    layout->addWidget(payback, 3, 0, 1, 2);
    // The yearly rebates of years 2 to 5 show only for a yearly rebate.
    for (ResultItem item : Step4Layout::YearlyRebateStrip)
        m_yearlyRebates.push_back(
            payback->findChild<QLabel*>(QString::fromLatin1(ResultItemLabelNames(item)[0])));
    // Under the payback analysis, a system with static head says what the
    // cube law alone would have claimed, and above 70 % cautions.
    int row = 4;
    // The notes take rows 4 onward across both columns, and the stretch row after them keeps the
    // grid at the top.
    for (ResultItem item : Step4Layout::StaticHeadNotes) {
        QLabel* note = CreateResultLabel(item);
        note->setWordWrap(true);
        layout->addWidget(note, row++, 0, 1, 2);
        m_staticHeadNotes.push_back(note);
    }
    layout->setRowStretch(row, 1);
    return panel;
}

void ResultsStepPage::showScreen(const EstimationWindowModel::Screen& screen) {
    setCurrentIndex(screen.step4 == Model::Step4Content::SystemCalculation ? 1 : 0);
    // The systems block shows only on a multi-system overview, the graph buttons only on a
    // single-system one, the graph on either overview.
    m_overviewSystemsBlock->setVisible(screen.step4 == Model::Step4Content::MultiSystemOverview);
    m_overviewGraphButtons->setVisible(screen.step4 == Model::Step4Content::SingleSystemOverview);
    m_graph->setVisible(screen.step4 != Model::Step4Content::SystemCalculation);
    m_projectNameLabel->setText(screen.projectNameLabel);
    // Kept for showResults, which reruns showStaticHeadNotes without a screen.
    m_singleSystemOverview = screen.step4 == Model::Step4Content::SingleSystemOverview;
    showStaticHeadNotes();
}

void ResultsStepPage::showStaticHeadNotes() {
    // An empty note takes no room; the overview of a multi-system project
    // shows the project, whose systems each have their own static head.
    for (QLabel* note : m_staticHeadNotes)
        note->setVisible(!note->text().isEmpty());
    // On a multi-system overview these stay hidden even with text.
    for (QLabel* note : m_overviewStaticHeadNotes)
        note->setVisible(m_singleSystemOverview && !note->text().isEmpty());
}

void ResultsStepPage::showResults() {
    // Captions and headers are passed too; ShowResultLabel leaves labels of other names alone.
    for (QLabel* label : findChildren<QLabel*>())
        ShowResultLabel(*label, m_results);
    // The strip follows the model's flag after every change, once the texts are set.
    for (QLabel* label : m_yearlyRebates)
        label->setVisible(m_results.yearlyRebateStripVisible());
    showStaticHeadNotes();
}

void ResultsStepPage::draw(const ResultChartData& data) {
    m_chartData = data;
    // draw always redraws; showGraph redraws only for a chart other than the one shown.
    drawGraph();
}

void ResultsStepPage::showGraph(ResultChart chart) {
    if (chart == m_shownChart)
        return;
    m_shownChart = chart;
    drawGraph();
}

void ResultsStepPage::drawGraph() {
    BuildResultChart(*m_graph, m_shownChart, m_chartData);
    // Set after every build, so this plot keeps its own name whatever the build sets.
    m_graph->setObjectName(QStringLiteral("Step4Graph")); // not the name of the chart's page
    // A queued replot is merged into one at the next pass of the event loop, so several draws in a
    // row plot once.
    m_graph->replot(QCustomPlot::rpQueuedReplot);
}
