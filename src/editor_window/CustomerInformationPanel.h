#pragma once

// Step 1 of the estimation window: the project name and the customer's
// contact, address and telephone, with "Clear" and "Edit contact
// information". Each edit shows its field of the project information and
// forwards what the user types; the texts are filtered as the project file
// needs them, typed or pasted.

#include <QWidget>
#include <vector>

class CustomerInformationModel;
class QLineEdit;
class QPushButton;

class CustomerInformationPanel final : public QWidget {
    Q_OBJECT
public:
    explicit CustomerInformationPanel(CustomerInformationModel& model, QWidget* parent = nullptr);

    QLineEdit* projectNameEdit() const { return m_edits.front(); }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* editContactButton() const { return m_editContact; }

private:
    void showModel();

    CustomerInformationModel& m_model;
    std::vector<QLineEdit*> m_edits; // in the order of CustomerFieldTexts
    QPushButton* m_clear = nullptr;
    QPushButton* m_editContact = nullptr;
};
