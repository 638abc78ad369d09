#pragma once

// tvwSystems: the systems tree of the project overview. It shows a
// SystemsTreeModel (read-only, no root lines, indented 27 pixels, the five
// node icons), keeps its current node on the model's selection and reports
// clicks to the model; a system node is dragged within its category and
// dropped through the model, whose commands (SystemsTreeCommands) move it.
// The pop-up menu and the double click are only announced: the overview
// connects them to its buttons' actions.

#include <QTreeView>

class QAction;
class SystemsTreeModel;

class SystemsTreeView final : public QTreeView {
    Q_OBJECT
public:
    explicit SystemsTreeView(SystemsTreeModel& model, QWidget* parent = nullptr);

    // The pop-up menu's commands, in menu order, for tests and the overview.
    QAction* addSystemAction() const { return m_addSystem; }
    QAction* editSystemAction() const { return m_editSystem; }
    QAction* systemCalculationAction() const { return m_systemCalculation; }
    QAction* removeSystemAction() const { return m_removeSystem; }

signals:
    void addSystemRequested();
    void editSystemRequested();
    void systemCalculationRequested();
    void removeSystemRequested();
    // A double click on a node (selected first): edits the system, shows no
    // message when the node is no system.
    void nodeDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The current node follows the model's selection.
    void showSelection();

    SystemsTreeModel& m_model;
    QAction* m_addSystem = nullptr;
    QAction* m_editSystem = nullptr;
    QAction* m_systemCalculation = nullptr;
    QAction* m_removeSystem = nullptr;
    bool m_showingSelection = false;
};
