#pragma once

// A full-size graph panel of the estimation window: GraphPanel with the
// system's charts on six tabs, or GraphPanel2 with the project's payback.
// Each tab shows one result chart, with its "Show values:" list and, on a
// payback tab, the "Select maximum range" list and the payback mode text.
// Below the tabs: "&Go Back" and "&Print Page".

#include "charts/ResultChartBuilder.h"

#include <QWidget>
#include <span>
#include <vector>

class QComboBox;
class QPushButton;
class QTabWidget;

struct ResultGraphTab {
    const char* caption;
    ResultChart chart;
    const char* valuesList; // "Show values:" list, or null
    const char* yearsList;  // "Select maximum range" list, or null
    const char* modeLabel;  // the payback mode note (ResultItem::PaybackModeNote), or null
};

class ResultGraphPanel final : public QWidget {
    Q_OBJECT
public:
    ResultGraphPanel(const QString& objectName, std::span<const ResultGraphTab> tabs,
                     QWidget* parent = nullptr);

    // Builds every chart from `data` and sets each "Show values:" list to "None".
    void draw(const ResultChartData& data);
    void setActiveTab(int index);
    int activeTab() const;
    // The payback tab's years list and chart axis, 1 to 5.
    void setPaybackYears(int years);
    QCustomPlot& activeChart() const;

    QPushButton* backButton() const { return m_back; }
    QPushButton* printButton() const { return m_print; }

signals:
    void tabChosen(int index);
    void paybackYearsChosen(int years);

private:
    struct Tab {
        ResultGraphTab text;
        QCustomPlot* plot = nullptr;
        QComboBox* values = nullptr;
        QComboBox* years = nullptr;
    };
    QWidget* createTab(Tab& tab);

    std::vector<Tab> m_tabs;
    QTabWidget* m_tabWidget = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_print = nullptr;
};
