#pragma once

// What the estimation window does with the systems of a multi-system
// project, without the window: the Step 3 project overview (which tabs of
// tpcSystems the node selected in the systems tree shows, the aggregates of
// a category, the rows of "Main System Data", the system counter), the
// editor opened to add or update a system with its button bar, removing and
// calculating a system, and the Step 4 list of the defined systems. The
// screen itself (which step, which panel, which buttons) is the
// EstimationWindowModel's, the tree's selection is the SystemsTreeModel's,
// and the tree's commands and checks are the SystemsTreeCommands' it keeps;
// this model drives them all.

#include "editor_model/SystemsTreeCommands.h"
#include "editor_model/SystemsTreeModel.h"

#include <QObject>
#include <QString>
#include <array>
#include <vector>

class EstimationWindowModel;
class ProgramContext;

class SystemsOverviewModel final : public QObject {
    Q_OBJECT
public:
    // The tabs of tpcSystems, in their order.
    enum class Tab { Navigation, ApplTypeAggr, MainSystemData, DutyCycleData };
    static constexpr int TabCount = 4;

    using Node = SystemsTreeModel::Selection;

    // An entry of cboDefinedSystems: the system's title and number.
    struct DefinedSystem {
        QString title;
        int system = 0;
        bool operator==(const DefinedSystem&) const = default;
    };

    struct View {
        Tab activeTab = Tab::Navigation;
        std::array<bool, TabCount> visibleTabs{true, false, false, false};
        // ttsApplTypeAggr's caption: the category name.
        QString aggregateCaption;
        // The rows of "Main System Data" that depend on the system.
        bool flowControlVisible = true;
        bool daysAndWeeksVisible = true;
        // SystemCounterLabel.
        QString counterText;
        // cboDefinedSystems in tree order, with the entry it shows (-1: none).
        std::vector<DefinedSystem> definedSystems;
        int definedSystemShown = -1;
        bool operator==(const View&) const = default;
    };

    SystemsOverviewModel(ProgramContext& context, EstimationWindowModel& window,
                         SystemsTreeModel& tree);

    const View& view() const { return m_view; }
    // EDIT_SYSTEM: an existing system is open in the editor for updating.
    bool EDIT_SYSTEM() const;
    // The system was opened from the Step 4 overview: "Cancel" returns there.
    bool openedFromStep4() const { return m_fromStep4; }
    // The category titles by application type; empty for a type without a category.
    static QString categoryTitle(int applicationType);
    // The commands of the tree, which the buttons below run.
    SystemsTreeCommands& treeCommands() { return m_treeCommands; }

    // --- The systems tree -------------------------------------------------------------------
    // The user brought a visible tab to the front.
    void chooseTab(Tab tab);
    // A double click on the tree's selected node: a system opens in the
    // editor, anything else does nothing.
    void editSelectedNode();

    // --- The overview's buttons and the tree's pop-up menu ----------------------------------
    // "Add System": the editor defines a new system with what it shows.
    void addSystem();
    // "Edit System" (and "&Edit/View System" of Step 4 with `fromStep4`).
    void editSystem(bool fromStep4 = false);
    void removeSystem();
    // "System Calculation" (and Step 4's "&System Calculation" with `fromStep4`).
    void calculateSystem(bool fromStep4 = false);
    // Step 4's "&Payback Graph Total Project".
    void showProjectGraph();
    // The user chose the entry of system n in cboDefinedSystems.
    void chooseDefinedSystem(int system);

    // --- The button bar while the editor is open ----------------------------------------------
    // "&Add System" / "&Update System": stores the editor's system.
    void confirmEditor();
    // "&Go Back" / "&Cancel": the editor's system is not stored.
    void leaveEditor();

signals:
    void changed();

private:
    // The window was shown for a project: the last system is selected.
    void windowShown();
    // The tree selected `node`: the tabs for it, and the system's or category's figures.
    void selectNode(const Node& node);
    // System n's stored values changed: shown again when it is the selected one.
    void followSystemChanged(int system);
    void UpdateMainSystemData(int system);
    void UpdateSystemsAggregates(int applicationType);
    void openForUpdate(int system, bool fromStep4);
    // Back from the editor: to Step 4 when the system was opened there, else
    // to the Step 3 overview.
    void returnToOverview();
    int selectedApplicationType() const;
    void refresh();
    void setView(const View& view);

    ProgramContext& m_context;
    EstimationWindowModel& m_window;
    SystemsTreeModel& m_tree;
    SystemsTreeCommands m_treeCommands;
    View m_view;
    bool m_fromStep4 = false;
};
