/*
 * Builds one tab per ResultGraphTab entry, each a QCustomPlot with an optional values list, years
 * list and mode label below it, and puts the back and print buttons under the tabs. m_tabs holds a
 * Tab for each entry in the order of the tab widget, so activeChart can index it by the current
 * tab. draw rebuilds every chart from one ResultChartData and refills its values list; a years
 * choice goes out as paybackYearsChosen, and setPaybackYears sets the years on every payback tab.
 */
#include "editor_window/ResultGraphPanel.h"

#include "editor_window/EstimationButton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace {

// The hint is both tooltip and accessible name; AdjustToContents widens the box to its longest
// item.
QComboBox* CreateList(const char* name, const char* hint, const QStringList& items) {
    auto* list = new QComboBox;
    list->setObjectName(QString::fromLatin1(name));
    list->setToolTip(QString::fromLatin1(hint));
    list->setAccessibleName(QString::fromLatin1(hint));
    list->addItems(items);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

} // namespace

ResultGraphPanel::ResultGraphPanel(const QString& objectName, std::span<const ResultGraphTab> tabs,
                                   QWidget* parent)
    : QWidget(parent) {
    setObjectName(objectName);
    m_tabWidget = new QTabWidget;
    m_tabWidget->setObjectName(objectName + QStringLiteral("_Tabs"));
    // createTab fills the pointers of m_tabs.back(); its lambdas capture the plot pointer and
    // chart rather than the Tab, so they do not depend on where the Tab sits in the vector.
    for (const ResultGraphTab& text : tabs) {
        m_tabs.push_back(Tab{text});
        m_tabWidget->addTab(createTab(m_tabs.back()), QString::fromLatin1(text.caption));
    }
    // tabBarClicked comes from a click on the tab bar, even on the tab already current;
    // setActiveTab does not cause it.
    connect(m_tabWidget, &QTabWidget::tabBarClicked, this, &ResultGraphPanel::tabChosen);

    m_back = CreateEstimationButton(EstimationButtons::GraphBack);
    m_print = CreateEstimationButton(EstimationButtons::PrintGraph);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_back);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabWidget, 1);
    layout->addLayout(buttons);
}

QWidget* ResultGraphPanel::createTab(Tab& tab) {
    auto* page = new QWidget;
    page->setObjectName(ResultChartName(tab.text.chart) + QStringLiteral("_Page"));
    tab.plot = new QCustomPlot;
    tab.plot->setObjectName(ResultChartName(tab.text.chart));
    tab.plot->setMinimumSize(560, 340);

    auto* choices = new QHBoxLayout;
    if (tab.text.valuesList != nullptr) {
        // Starts empty; draw fills it from the chart data.
        tab.values = CreateList(tab.text.valuesList, ShowValuesHint, {});
        auto* caption = new QLabel(QString::fromLatin1(ShowValuesCaption));
        caption->setBuddy(tab.values);
        choices->addWidget(caption);
        choices->addWidget(tab.values);
        const ResultChart chart = tab.text.chart;
        QCustomPlot* plot = tab.plot;
        // activated fires only on a user's choice, so draw's setCurrentIndex(0) does not come
        // through here.
        connect(tab.values, &QComboBox::activated, this, [plot, chart](int item) {
            ShowChartValues(*plot, chart, item);
            plot->replot();
        });
    }
    if (tab.text.yearsList != nullptr) {
        tab.years = CreateList(tab.text.yearsList, YearsHint, PaybackYearsItems());
        choices->addSpacing(16);
        choices->addWidget(tab.years);
        // Positions 0 to 4 are years 1 to 5; the chart changes in setPaybackYears, not here.
        connect(tab.years, &QComboBox::activated, this,
                [this](int position) { emit paybackYearsChosen(position + 1); });
    }
    choices->addStretch();
    if (tab.text.modeLabel != nullptr) {
        auto* mode = new QLabel;
        mode->setObjectName(QString::fromLatin1(tab.text.modeLabel));
        choices->addWidget(mode);
    }

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tab.plot, 1);
    layout->addLayout(choices);
    return page;
}

void ResultGraphPanel::draw(const ResultChartData& data) {
    for (Tab& tab : m_tabs) {
        BuildResultChart(*tab.plot, tab.text.chart, data);
        if (tab.values != nullptr) {
            tab.values->clear();
            tab.values->addItems(ShowValuesItems(tab.text.chart, data));
            // Each rebuild puts the list back on its first item without calling ShowChartValues.
            tab.values->setCurrentIndex(0);
        }
        if (tab.years != nullptr)
            SetPaybackYears(*tab.plot, tab.years->currentIndex() + 1);
        tab.plot->replot();
    }
}

void ResultGraphPanel::setActiveTab(int index) {
    m_tabWidget->setCurrentIndex(index);
}

int ResultGraphPanel::activeTab() const {
    return m_tabWidget->currentIndex();
}

void ResultGraphPanel::setPaybackYears(int years) {
    for (Tab& tab : m_tabs) {
        // Tabs with no years list, or already at that range, are skipped and not replotted; years
        // 3 is list position 2.
        if (tab.years == nullptr || tab.years->currentIndex() == years - 1)
            continue;
        tab.years->setCurrentIndex(years - 1);
        SetPaybackYears(*tab.plot, years);
        tab.plot->replot();
    }
}

QCustomPlot& ResultGraphPanel::activeChart() const {
    // Tab index and m_tabs index agree because the constructor adds both in the same order.
    return *m_tabs[static_cast<std::size_t>(activeTab())].plot;
}
