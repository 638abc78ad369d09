#pragma once

// The systems tree of the estimation window as an item model: the project at
// the root, one node per application type the editor offers ("Fan Systems",
// "Pump Systems"), or "No Systems Defined" for a multi-system project without
// systems, and one node per system below its type's category.
//
// The document's system order is the only order there is: the tree shows it,
// and a drop is handed to SystemsTreeCommands, which writes the new order
// back as one command, so a reordering is undoable, marks the project
// modified and survives every rebuild. The model follows the document's signals (systems added,
// removed, stored, reordered, the project name) with row notifications of its own, so an undo shows
// in the tree as any other change does.
//
// Beside the rows it keeps which node is selected and announces it. It only
// shows: what the user does to the systems (add, remove, store, move) is
// SystemsTreeCommands' work.

#include <QAbstractItemModel>
#include <QString>
#include <vector>

class ProjectDocument;

class SystemsTreeModel final : public QAbstractItemModel {
    Q_OBJECT
public:
    // The image of a node, as the view maps it to an icon (Qt::DecorationRole
    // is left to the view, which owns the pictures).
    static constexpr int ImageIndexRole = Qt::UserRole + 1;
    // On a system node its index 1..250, elsewhere 0.
    static constexpr int SystemIndexRole = Qt::UserRole + 2;
    static constexpr int ImageProject = 0;
    static constexpr int ImageSystem = 4;
    // The MIME type of a dragged system node.
    static constexpr const char* SystemMimeType = "application/x-solvane-system";

    // What is selected in the tree.
    struct Selection {
        enum class Kind { Project, Category, NoSystems, System };
        Kind kind = Kind::Project;
        // Category: the application type of the category (0 fan, 1 pump, 2 cooling tower).
        int applicationType = -1;
        // System: its index 1..count.
        int systemIndex = 0;
        bool operator==(const Selection&) const = default;
    };

    // A system in tree order with its title (cboDefinedSystems).
    struct SystemEntry {
        int systemIndex = 0;
        QString title;
        bool operator==(const SystemEntry&) const = default;
    };

    explicit SystemsTreeModel(ProjectDocument& document, QObject* parent = nullptr);
    ~SystemsTreeModel() override;

    // --- The tree's shape ----------------------------------------------------------------
    // The project name, or "Project: <No Name>".
    QString projectTitle() const;
    // The category of an application type: its place among the offered types,
    // -1 for a type the editor does not offer. And back (-1 for none).
    static int GetSystemCategory(int applicationType);
    static int GetSystemApplicationType(int category);
    // The number of category nodes below the root (1 for "No Systems Defined").
    int categoryCount() const;
    bool showsNoSystems() const;

    QModelIndex projectNode() const;
    QModelIndex categoryNode(int category) const;
    // The node of system `systemIndex`; invalid for a system outside the project.
    QModelIndex systemNode(int systemIndex) const;

    // --- Selection -----------------------------------------------------------------------
    const Selection& selection() const { return m_selection; }
    // The user clicked `node` (or the view moved its current node there).
    void select(const QModelIndex& node);
    // Selects the node of system `systemIndex`; false when it has none.
    bool selectSystem(int systemIndex);
    void selectProject();
    // Selects what takes the place of the node at `row` of `category`: the
    // system there (the last one when there are fewer), the category when it
    // has none, the project when there is no such category. Announced even
    // when the selection stays: an operation ran.
    void selectAt(int category, int row);
    // The systems in tree order with their titles.
    std::vector<SystemEntry> systemsInTreeOrder() const;

    // --- Dragging a system within its category -------------------------------------------
    // Whether system `dragged` may be dropped on system `target`: both in one
    // category, and not the same.
    bool canDropOn(int dragged, int target) const;

    // --- QAbstractItemModel --------------------------------------------------------------
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& node, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& node) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& nodes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

signals:
    // The selected node changed (a click, an operation, or the node's system
    // went away).
    void selectionChanged(const SystemsTreeModel::Selection& selection);
    // The systems in tree order or their titles changed.
    void systemListChanged();
    // A view dropped system `dragged` on system `target` of its category;
    // SystemsTreeCommands moves it there.
    void systemDropped(int dragged, int target);

private:
    struct Layout;

    // The rows as the document gives them now.
    Layout currentLayout() const;
    // Brings the rows to the document's state with row notifications.
    void followDocument();
    void followSystemChanged(int systemIndex);
    // A project opened or saved under a name: everything may read differently.
    void followOpenedProject();
    // The titles of every system node may have changed.
    void announceSystemTitles();
    // Announces the selection when it changed, or always (an operation ran).
    void setSelection(const Selection& selection, bool announceAlways = false);
    // The system at `row` of `category` (the last one when there are fewer),
    // the category when it has none, the project without categories.
    Selection selectionAt(int category, int row) const;
    // The selection after the rows changed: the same node where it still
    // exists, else what selectionAt gives for where the selected system was.
    void keepSelectionValid(int category, int row);
    // Which category and row system `systemIndex` occupies; false for none.
    bool locate(int systemIndex, int& category, int& row) const;
    QString systemTitle(int systemIndex) const;
    // The system dropped on the node at `row` of `parent` by a view.
    int dropTarget(int row, const QModelIndex& parent) const;

    ProjectDocument& m_document;
    // The rows shown: per category the systems in tree order.
    std::vector<std::vector<int>> m_categories;
    bool m_noSystems = false;
    // The system count the rows were last brought to.
    int m_systemCount = 0;
    Selection m_selection;
};
