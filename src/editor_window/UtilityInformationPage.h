#pragma once

// The contents of Step 2, "Utility Information": the utility's name, rate,
// alternate rate and rebate with their descriptions, the demand charge and
// its basis (kept hidden, their values still travel with the project), the
// rebate's interval (hidden too), "Restore" and the disclaimer. It shows
// UtilityInformationModel and the rate edits of EditorModel, and forwards
// what the user does to them.

#include <QWidget>

class EditorModel;
class ParameterEdits;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

class UtilityInformationPage final : public QWidget {
    Q_OBJECT
public:
    explicit UtilityInformationPage(EditorModel& model, QWidget* parent = nullptr);

    // What leaving the focused edit does, for an action that does not take the focus.
    void leaveFocusedEdit();

private:
    QWidget* createNameRow();
    QWidget* createRebateRow();
    void createDemandRows(QVBoxLayout* layout);
    void showModel();

    EditorModel& m_model;
    ParameterEdits* m_edits;
    QLineEdit* m_utilityName = nullptr;
    QComboBox* m_kvaKw = nullptr;
    QRadioButton* m_oneTime = nullptr;
    QRadioButton* m_yearly = nullptr;
};
