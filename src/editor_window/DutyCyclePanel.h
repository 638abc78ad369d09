#pragma once

// The duty cycle on the system editor: ten rows of flow, time and
// alternate-rate box, the total (red while it is not 100 %), "Duplicate",
// "Restore", "Graph" (single-system projects) and the small duty chart, whose
// bars turn red with the total. It shows DutyCycleModel and the row edits of
// EditorModel; the check runs in the model when a row edit is left.

#include <QWidget>
#include <array>

class EditorModel;
class ParameterEdits;
class QCheckBox;
class QComboBox;
class QCustomPlot;
class QGridLayout;
class QLabel;
class QPushButton;

class DutyCyclePanel final : public QWidget {
    Q_OBJECT
public:
    DutyCyclePanel(EditorModel& model, ParameterEdits& edits, QWidget* parent = nullptr);

signals:
    // "Graph" and the duty cycle passed its check with messages: the window
    // recalculates the system and shows the large duty-cycle chart.
    void graphRequested();

private:
    QWidget* createHeader();
    QWidget* createRow(int row, ParameterEdits& edits);
    QWidget* createTotal();
    // The column titles and the total stand over and under their columns.
    void alignColumns();
    void showModel();
    void showChart();

    EditorModel& m_model;
    ParameterEdits& m_edits;
    std::array<QCheckBox*, 10> m_peaks{};
    std::array<QComboBox*, 10> m_flowLabels{};
    QLabel* m_flowTitle = nullptr;
    QLabel* m_timeTitle = nullptr;
    int m_unitWidth = 0;
    QGridLayout* m_totalColumns = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_duplicate = nullptr;
    QPushButton* m_graph = nullptr;
    QCustomPlot* m_chart = nullptr;
};
