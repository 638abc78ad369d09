/*
 * Builds the Step 3 project management panel: a system counter, a row of buttons, an optional tree
 * and a tab widget whose pages are navigation help, aggregates, main system data and a duty cycle
 * chart. Value labels are created empty and carry object names taken from result items or row
 * patterns; this file fills only the counter, the tabs and the duty cycle rows, and finds those
 * labels again by name with findChild. showModel follows SystemsOverviewModel, showFlowRows
 * follows ResultPanelModel, and draw rebuilds the chart from the data passed in. A click on a tab
 * goes to chooseTab on the model, and showModel sets the visible and current tabs under a signal
 * blocker.
 */
#include "editor_window/SystemsOverviewPanel.h"

#include "charts/ResultChartBuilder.h"
#include "editor_model/EditorModel.h"
#include "editor_window/EditorPageParts.h"
#include "editor_window/EstimationButton.h"
#include "editor_window/SystemsOverviewTexts.h"
#include "estimation_model/SystemsOverviewModel.h"
#include "results_model/ResultItems.h"
#include "results_model/ResultPanelModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <qcustomplot.h>

using namespace SystemsOverviewTexts;
using Tab = SystemsOverviewModel::Tab;

namespace {

// Number of duty cycle rows, used both when building the rows and when filling them.
constexpr int kFlowRows = 10;

// An empty label, selectable with the mouse, found later by its object name.
QLabel* CreateValue(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The overview's label of result item `item`: the item's last label name
// (an item shown on Step 4 as well names its Step 4 label first).
QString ItemLabelName(ResultItem item) {
    const ResultItemLabels& names = ResultItemLabelNames(item);
    // The names end at their first nullptr, or at the end of the array when none is null. For
    // example, with {"a", "b", nullptr} the result is "b"; when the first entry is null the name
    // is empty.
    const auto last = std::find(names.begin(), names.end(), nullptr);
    return QString::fromLatin1(last == names.begin() ? "" : *(last - 1));
}

QLabel* CreateItemValue(ResultItem item) {
    return CreateValue(ItemLabelName(item));
}

QLabel* CreateSectionTitle(const char* name, const char* text) {
    return EditorPageParts::CreateTitle(EditorCaption{name, text});
}

// The row's own caption, otherwise the editor's caption for the row's parameter.
QString CaptionOf(const SummaryRow& row, const EditorModel& editor) {
    return row.caption != nullptr ? QString::fromLatin1(row.caption)
                                  : editor.parameterCaption(row.parameter);
}

// The names of the duty cycle row `row` (1..10).
QString RowName(const char* pattern, int row) {
    // %1 becomes the row number, so the pattern "lblStp3_ProjMgmt_DutyCycl%1" and row 3 give
    // "lblStp3_ProjMgmt_DutyCycl3".
    return QString::fromLatin1(pattern).arg(row);
}

} // namespace

SystemsOverviewPanel::SystemsOverviewPanel(SystemsOverviewModel& model, const EditorModel& editor,
                                           const ResultPanelModel& results, QWidget* tree,
                                           QWidget* parent)
    : QWidget(parent), m_model(model), m_results(results) {
    setObjectName(QStringLiteral("pnlStp3_ProjMgmt"));

    auto* counter = new QHBoxLayout;
    counter->addWidget(new QLabel(QString::fromLatin1(CounterCaption)));
    m_counter = CreateValue(QStringLiteral("SystemCounterLabel"));
    counter->addWidget(m_counter);
    counter->addStretch();

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tpcSystems"));
    // The page order must match the order of Tabs and of the Tab enum, since a click's tab index
    // is cast to Tab.
    QWidget* pages[] = {createNavigation(), createAggregates(), createMainSystemData(editor),
                        nullptr};
    m_dutyChart = new QCustomPlot;
    m_dutyChart->setObjectName(QStringLiteral("chtDutyCycle"));
    pages[3] = m_dutyChart;
    // Each entry of Tabs wraps pages[t] in a page named and captioned from that entry.
    for (std::size_t t = 0; t < Tabs.size(); ++t) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(Tabs[t].objectName));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(pages[t], 1);
        m_tabs->addTab(page, QString::fromLatin1(Tabs[t].caption));
    }
    // Only clicks on the tab bar reach the model; the tab changes that showModel makes do not go
    // through here.
    connect(m_tabs->tabBar(), &QTabBar::tabBarClicked, this,
            [this](int index) { m_model.chooseTab(static_cast<Tab>(index)); });

    auto* body = new QHBoxLayout;
    // The tree is optional; when present it takes two parts of the width against the tabs' five.
    if (tree != nullptr)
        body->addWidget(tree, 2);
    body->addWidget(m_tabs, 5);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CreateSectionTitle("lblStp3_ProjMgmt_Titl", Title));
    layout->addLayout(counter);
    layout->addWidget(createButtons());
    layout->addLayout(body, 1);

    connect(&model, &SystemsOverviewModel::changed, this, &SystemsOverviewPanel::showModel);
    connect(&results, &ResultPanelModel::changed, this, &SystemsOverviewPanel::showFlowRows);
    // Both views are filled once now; the connections above only react to later changes.
    showModel();
    showFlowRows();
}

QWidget* SystemsOverviewPanel::createButtons() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("pnlStp3_ProjMgmt_Btns"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adds a button and connects its click to the given action; Print, after the stretch, sits at
    // the right end.
    auto add = [&](const EstimationButtonText& text, auto action) {
        QPushButton* button = CreateEstimationButton(text);
        connect(button, &QPushButton::clicked, this, action);
        layout->addWidget(button);
    };
    add(EditSystem, [this] { m_model.editSystem(); });
    add(RemoveSystem, [this] { m_model.removeSystem(); });
    add(AddSystem, [this] { m_model.addSystem(); });
    add(SystemCalculation, [this] { m_model.calculateSystem(); });
    layout->addStretch();
    add(Print, [this] { emit printRequested(); });
    return bar;
}

// Each help paragraph gets an italic title and one bulleted, wrapped and indented label per line.
QWidget* SystemsOverviewPanel::createNavigation() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(CreateSectionTitle("lblStp3_ProjMgmt_NaviHelp", NavigationHelpTitle));
    for (const HelpParagraph& paragraph : NavigationHelp) {
        auto* title = new QLabel(QString::fromLatin1(paragraph.title));
        QFont font = title->font();
        font.setItalic(true);
        title->setFont(font);
        layout->addSpacing(4);
        layout->addWidget(title);
        for (const char* line : paragraph.lines) {
            // Null entries among a paragraph's lines are skipped.
            if (line == nullptr)
                continue;
            auto* text = new QLabel(QStringLiteral("\u2022 ") + QString::fromLatin1(line));
            text->setWordWrap(true);
            text->setContentsMargins(12, 0, 0, 0);
            layout->addWidget(text);
        }
    }
    layout->addStretch();
    QPushButton* customer = CreateEstimationButton(CustomerInformation);
    // The button is passed on as this panel's signal.
    connect(customer, &QPushButton::clicked, this,
            &SystemsOverviewPanel::customerInformationRequested);
    layout->addWidget(customer, 0, Qt::AlignLeft);
    return page;
}

QWidget* SystemsOverviewPanel::createAggregates() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // The title spans both columns; the stretch in column 2 and row 3 keeps the rows at the top
    // left.
    grid->addWidget(CreateSectionTitle("lblApplTypeAggr_Info", AggregatesTitle), 0, 0, 1, 2);
    grid->addWidget(new QLabel(QString::fromLatin1(AggregatesCountCaption)), 1, 0);
    grid->addWidget(CreateItemValue(ResultItem::AggregateSystemCount), 1, 1);
    grid->addWidget(new QLabel(QString::fromLatin1(AggregatesPowerCaption)), 2, 0);
    grid->addWidget(CreateItemValue(ResultItem::AggregateMotorPower), 2, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* SystemsOverviewPanel::createMainSystemData(const EditorModel& editor) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pnlStp3_ProjMgmt_MainSystData"));
    auto* columns = new QHBoxLayout(page);
    // The sections in two columns, the duty cycle below the right one.
    QGridLayout* grids[] = {new QGridLayout, new QGridLayout};
    int rows[] = {0, 0};
    for (const SummarySection& s : SummarySections) {
        const auto column = static_cast<std::size_t>(s.column);
        QGridLayout* grid = grids[column];
        int& row = rows[column];
        if (row > 0)
            grid->setRowMinimumHeight(row++, 6);
        grid->addWidget(CreateSectionTitle(s.titleName, s.title), row++, 0, 1, 2);
        for (const SummaryRow& r : s.rows) {
            // A row with a caption item gets a result item label as its caption, which carries a
            // result item's name like the value label; otherwise it gets a static label.
            QLabel* caption =
                r.captionItem ? CreateItemValue(*r.captionItem)
                              : EditorPageParts::CreateLabel(r.captionName, CaptionOf(r, editor));
            grid->addWidget(caption, row, 0);
            grid->addWidget(CreateItemValue(r.item), row++, 1);
        }
    }
    auto* right = new QVBoxLayout;
    right->addLayout(grids[1]);
    right->addSpacing(6);
    right->addWidget(createDutyCycleRows());
    for (QGridLayout* grid : grids) {
        grid->setHorizontalSpacing(10);
        grid->setColumnStretch(2, 1); // captions and values stay together
    }
    // A stretch row after the last row keeps the left column at the top.
    grids[0]->setRowStretch(grids[0]->rowCount(), 1);
    columns->addLayout(grids[0]);
    columns->addSpacing(16);
    columns->addLayout(right);
    columns->addStretch();
    // Beside the tree the sections may need more room than the tab has.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    return scroll;
}

// Adds a title row and kFlowRows panels, each with its own grid. Every grid gets the same minimum
// column widths taken from the font, so the columns line up across the separate grids.
QWidget* SystemsOverviewPanel::createDutyCycleRows() {
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(
        CreateSectionTitle("lblStp3_ProjMgmt_DutyCycl", SystemsOverviewTexts::DutyCycleTitle));
    const char* const names[] = {
        "lblStp3_ProjMgmt_FlowPerc%1_Valu", "lblStp3_ProjMgmt_FlowPercLabl%1_Valu",
        "lblStp3_ProjMgmt_FlowTime%1_Valu", "lblStp3_ProjMgmt_UtilRateType%1_Valu"};
    // Flow and time right-aligned under their titles; every row a panel of
    // its own, with the columns of the title row.
    const Qt::Alignment aligns[] = {Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft};
    const QFontMetrics metrics = fontMetrics();
    // Five widths: the row number column and the four value columns; the column after them takes
    // the stretch.
    const int widths[] = {metrics.horizontalAdvance(QStringLiteral("10.")) + 6,
                          metrics.horizontalAdvance(QStringLiteral("Flow")) + 8,
                          metrics.horizontalAdvance(QStringLiteral("Label")) * 2,
                          metrics.horizontalAdvance(QStringLiteral("Time")) + 8,
                          metrics.horizontalAdvance(QStringLiteral("Off-Peak/Alternate")) + 8};
    auto createRow = [&](QWidget* number, const std::array<QLabel*, 4>& cells) {
        auto* grid = new QGridLayout;
        grid->setContentsMargins(0, 1, 0, 1);
        grid->setHorizontalSpacing(8);
        grid->addWidget(number, 0, 0);
        for (std::size_t c = 0; c < cells.size(); ++c)
            grid->addWidget(cells[c], 0, static_cast<int>(c) + 1, aligns[c]);
        for (std::size_t c = 0; c < std::size(widths); ++c)
            grid->setColumnMinimumWidth(static_cast<int>(c), widths[c]);
        grid->setColumnStretch(static_cast<int>(std::size(widths)), 1);
        return grid;
    };
    std::array<QLabel*, 4> titles{};
    for (std::size_t c = 0; c < titles.size(); ++c)
        titles[c] = new QLabel(QString::fromLatin1(DutyCycleColumns[c]));
    // The title row has an empty number label, so its titles fall over the value columns.
    layout->addLayout(createRow(new QLabel, titles));
    for (int row = 1; row <= kFlowRows; ++row) {
        auto* panel = new QWidget;
        panel->setObjectName(RowName("pnlStp3_ProjMgmt_FlowPercAndFlowTime%1", row));
        auto* number = new QLabel(QString::number(row) + u'.');
        number->setObjectName(RowName("lblStp3_ProjMgmt_DutyCycl%1", row));
        std::array<QLabel*, 4> cells{};
        for (std::size_t c = 0; c < cells.size(); ++c)
            cells[c] = CreateValue(RowName(names[c], row));
        panel->setLayout(createRow(number, cells));
        layout->addWidget(panel);
    }
    layout->addStretch();
    return section;
}

void SystemsOverviewPanel::draw(const ResultChartData& data) {
    BuildResultChart(*m_dutyChart, ResultChart::DutyCycleInput, data);
    // The replot is queued rather than drawn at once.
    m_dutyChart->replot(QCustomPlot::rpQueuedReplot);
}

void SystemsOverviewPanel::showModel() {
    const SystemsOverviewModel::View& view = m_model.view();
    m_counter->setText(view.counterText);
    // The aggregates tab's caption comes from the view.
    m_tabs->setTabText(static_cast<int>(Tab::ApplTypeAggr), view.aggregateCaption);
    {
        // The blocker keeps the tab widget's own signals quiet while tabs are hidden and the
        // current tab is set.
        const QSignalBlocker blocker(m_tabs);
        for (int t = 0; t < SystemsOverviewModel::TabCount; ++t)
            m_tabs->setTabVisible(t, view.visibleTabs[static_cast<std::size_t>(t)]);
        m_tabs->setCurrentIndex(static_cast<int>(view.activeTab));
    }
    auto setRowVisible = [this](const char* captionName, ResultItem item, bool visible) {
        // These labels must exist under the given names, as built by createMainSystemData.
        findChild<QLabel*>(QString::fromLatin1(captionName))->setVisible(visible);
        findChild<QLabel*>(ItemLabelName(item))->setVisible(visible);
    };
    setRowVisible(FlowControlRow, ResultItem::FlowControl, view.flowControlVisible);
    setRowVisible(DaysAndWeeksRows[0], ResultItem::DaysPerWeek, view.daysAndWeeksVisible);
    setRowVisible(DaysAndWeeksRows[1], ResultItem::WeeksPerYear, view.daysAndWeeksVisible);
}

void SystemsOverviewPanel::showFlowRows() {
    // For rows 1 to kFlowRows, the four texts from the results model go to the labels named by the
    // same patterns as in createDutyCycleRows.
    for (int row = 1; row <= kFlowRows; ++row) {
        const std::pair<const char*, QString> values[] = {
            {"lblStp3_ProjMgmt_FlowPerc%1_Valu", m_results.flowPercentText(row)},
            {"lblStp3_ProjMgmt_FlowPercLabl%1_Valu", m_results.flowPointLabelText(row)},
            {"lblStp3_ProjMgmt_FlowTime%1_Valu", m_results.flowTimeText(row)},
            {"lblStp3_ProjMgmt_UtilRateType%1_Valu", m_results.rateTypeText(row)},
        };
        for (const auto& [pattern, text] : values)
            findChild<QLabel*>(RowName(pattern, row))->setText(text);
    }
}
