#pragma once

// The system editor of Step 3 (pnlStp3_EditSyst): the inputs of one system
// (name, application type, flow control and static head, drive, motor,
// incentive), its hours of operation and its duty cycle. The inputs this
// program does not offer stay hidden with their panels, and the shown ones
// close up. It shows SystemEditorModel and the number edits of EditorModel
// and forwards what the user does: a change of AppType by the user restores
// the type's duty cycle, one made by the program (a loaded system) does not.

#include <QWidget>
#include <vector>

class DutyCyclePanel;
class EditorModel;
class ParameterEdits;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;
struct EditorNumberRow;

class SystemEditorPanel final : public QWidget {
    Q_OBJECT
public:
    explicit SystemEditorPanel(EditorModel& model, QWidget* parent = nullptr);

    // What leaving the focused edit does, for an action that does not take the focus.
    void leaveFocusedEdit();
    // A new project keeps the last system's inputs, its name too: the first
    // time the name gets the focus, typing replaces it.
    void selectNameOnNextFocus();

signals:
    // "Graph" with a duty cycle that passed its check: the window
    // recalculates the system and shows the large duty-cycle chart.
    void graphRequested();

private:
    QWidget* createInputColumn();
    void addSystemData(QVBoxLayout* column);
    void addNumberRows(QVBoxLayout* column, const EditorNumberRow* rows, std::size_t count);
    void addStaticHead(QVBoxLayout* column);
    void addDriveSelection(QVBoxLayout* column);
    void addMotorLists(QVBoxLayout* column);
    void addIncentive(QVBoxLayout* column);
    QComboBox* createList(const char* name);
    QLineEdit* createTextEdit(const char* name, int maxLength);
    void fillFlowControlList(QComboBox* list, int applicationType);
    void showModel();

    EditorModel& m_model;
    ParameterEdits* m_edits;
    std::vector<QLabel*> m_captions;
    QLineEdit* m_systemName = nullptr;
    QComboBox* m_applicationType = nullptr;
    QWidget* m_flowControlPanel = nullptr;
    QComboBox* m_fanFlowControl = nullptr;
    QComboBox* m_pumpFlowControl = nullptr;
    QWidget* m_staticHeadPanel = nullptr;
    QLabel* m_staticHeadCaption = nullptr;
    QLineEdit* m_staticHeadEdit = nullptr;
    QLineEdit* m_catalogNumber = nullptr;
    QCheckBox* m_autoSearch = nullptr;
    QCheckBox* m_bypass = nullptr;
    QComboBox* m_motorType = nullptr;
    QComboBox* m_voltage = nullptr;
    QComboBox* m_rebateUnit = nullptr;
    QRadioButton* m_rebateOneTime = nullptr;
    QRadioButton* m_rebateYearly = nullptr;
};
