#pragma once

// The "Defined Systems" block of Step 4 in a multi-system project
// (pnlStp4_Over_DefnSyst): the list of the systems in tree order
// (cboDefinedSystems, the node title as text and the system number as item
// data), "&Edit/View System", "&System Calculation" and "&Payback Graph
// Total Project". It shows SystemsOverviewModel's list and forwards the
// choices to the model.

#include <QGroupBox>

class QComboBox;
class SystemsOverviewModel;

class DefinedSystemsBlock final : public QGroupBox {
    Q_OBJECT
public:
    explicit DefinedSystemsBlock(SystemsOverviewModel& model, QWidget* parent = nullptr);

private:
    void showModel();

    SystemsOverviewModel& m_model;
    QComboBox* m_systems = nullptr;
};
