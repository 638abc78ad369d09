#pragma once

#include "formulas/FormulaModel.h"

#include <QDialog>
#include <array>
#include <span>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

// "Useful Formulas (English Units)": motor, fan, pump and electrical formulas
// on five pages. MetricFormulaWindow is the same window in metric units. The window owns its
// model and only shows it: every user action goes to the model, and every
// change of the model is shown. Create each window once and reuse it, so that
// the inputs survive closing it.
class FormulaWindow : public QDialog {
    Q_OBJECT
public:
    explicit FormulaWindow(QlxMessageService& messages, QWidget* parent = nullptr);

    FormulaModel& model() { return m_model; }

    // What the main window's Tools menu does: the first page, modal.
    int execOnFirstPage();

protected:
    FormulaWindow(FormulaUnits units, QlxMessageService& messages, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    // Leaving an input edit runs its formula.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createPage(const char* name, std::span<const Formula> formulas);
    QGroupBox* createFormulaGroup(Formula formula);
    QLineEdit* createInputEdit(const FormulaInputInfo& info);
    QComboBox* createPressureList(Formula formula);
    QComboBox* createSelac();
    QLayout* createButtonBar();
    void chainTabOrder();
    void turnPage(int step);
    void showModel();

    FormulaModel m_model;
    QTabWidget* m_pages = nullptr;
    std::array<QLineEdit*, kFormulaInputCount> m_edits{};
    std::array<QLabel*, kFormulaCount> m_results{};
    QComboBox* m_fanPressureList = nullptr;
    QComboBox* m_pumpPressureList = nullptr;
    QComboBox* m_selac = nullptr;
    std::vector<QWidget*> m_tabOrder; // the focusable controls, in the order they are built
};
