/*
 * Shows the systems tree and keeps the tree's current node and the model's selection in step, in
 * both directions. An IconProxy sits between the model and the view and turns each node's image
 * index into a drawn icon. Clicks go from the view to SystemsTreeModel::select. Model changes come
 * back through showSelection, and the m_showingSelection flag stops the two from echoing each
 * other. The pop-up menu's four actions, and the double click, only emit signals.
 */
#include "editor_window/SystemsTreeView.h"

#include "editor_model/SystemsTreeModel.h"
#include "editor_window/SystemsTreeIcons.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIdentityProxyModel>
#include <QMenu>

namespace {

// The model's image index as the icon of each node.
class IconProxy final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Only the decoration role is changed. A node whose ImageIndexRole is invalid gets no icon,
    // and every other role passes through unchanged.
    QVariant data(const QModelIndex& node, int role) const override {
        if (role == Qt::DecorationRole) {
            const QVariant image =
                QIdentityProxyModel::data(node, SystemsTreeModel::ImageIndexRole);
            return image.isValid() ? QVariant(SystemsTreeIcon(image.toInt())) : QVariant();
        }
        return QIdentityProxyModel::data(node, role);
    }
};

struct MenuCommand {
    const char* name;
    const char* caption;
};
constexpr MenuCommand kAddSystem = {"mnuSystems_AddSystem", "Add System"};
constexpr MenuCommand kEditSystem = {"mnuSystems_EditSystem", "Edit System"};
constexpr MenuCommand kSystemCalculation = {"mnuSystems_SystemCalculation", "System Calculation"};
constexpr MenuCommand kRemoveSystem = {"mnuSystems_RemoveSystem", "Remove System"};

// The indentation is in pixels per level of the tree.
constexpr int kIndentation = 27;

} // namespace

SystemsTreeView::SystemsTreeView(SystemsTreeModel& model, QWidget* parent)
    : QTreeView(parent), m_model(model) {
    setObjectName(QStringLiteral("tvwSystems"));
    setAccessibleName(QStringLiteral("Systems"));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(kIndentation);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setIconSize(QSize(16, 16));
    setExpandsOnDoubleClick(false); // a double click edits the system
    setDragDropMode(DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    // In overwrite mode a drop lands on a node rather than between two rows.
    setDragDropOverwriteMode(true); // a system is dropped on another, not between two
    setDropIndicatorShown(true);

    // The proxy is parented to the view. Every index the view hands out is therefore a proxy index
    // and must be mapped to the source before the model sees it.
    auto* proxy = new IconProxy(this);
    proxy->setSourceModel(&m_model);
    setModel(proxy);

    // Each action is owned by the view, and its triggered signal is re-emitted as the given signal
    // of the view.
    auto addCommand = [this](const MenuCommand& command, void (SystemsTreeView::*signal)()) {
        auto* action = new QAction(QString::fromLatin1(command.caption), this);
        action->setObjectName(QString::fromLatin1(command.name));
        connect(action, &QAction::triggered, this, signal);
        return action;
    };
    m_addSystem = addCommand(kAddSystem, &SystemsTreeView::addSystemRequested);
    m_editSystem = addCommand(kEditSystem, &SystemsTreeView::editSystemRequested);
    m_systemCalculation =
        addCommand(kSystemCalculation, &SystemsTreeView::systemCalculationRequested);
    m_removeSystem = addCommand(kRemoveSystem, &SystemsTreeView::removeSystemRequested);

    // Every node is always shown: the tree is two levels below the project.
    connect(proxy, &QAbstractItemModel::modelReset, this, &QTreeView::expandAll);
    connect(proxy, &QAbstractItemModel::rowsInserted, this, &QTreeView::expandAll);
    // After a move or a reset, the current node is placed again on the model's selection, because
    // the proxy indexes may now point at other rows.
    connect(proxy, &QAbstractItemModel::rowsMoved, this, &SystemsTreeView::showSelection);
    connect(proxy, &QAbstractItemModel::modelReset, this, &SystemsTreeView::showSelection);
    connect(&m_model, &SystemsTreeModel::selectionChanged, this, &SystemsTreeView::showSelection);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, proxy](const QModelIndex& current) {
                // Changes made by showSelection itself are skipped, so the model is not told again
                // of a selection it has just set.
                if (!m_showingSelection && current.isValid())
                    m_model.select(proxy->mapToSource(current));
            });
    // A category may be folded, the project never.
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& node) {
        // Only a node with no parent, the top level, is expanded again; nodes below it may stay
        // folded.
        if (!node.parent().isValid())
            expand(node);
    });
    connect(this, &QAbstractItemView::doubleClicked, this, &SystemsTreeView::nodeDoubleClicked);
    // The model may already hold rows and a selection when the view is built, so both are applied
    // once here.
    expandAll();
    showSelection();
}

void SystemsTreeView::showSelection() {
    const SystemsTreeModel::Selection& selection = m_model.selection();
    QModelIndex node;
    // The selection's kind picks the source node. With NoSystems the first category, category 0,
    // becomes current; a Category selection finds its node through the category of its application
    // type.
    switch (selection.kind) {
    case SystemsTreeModel::Selection::Kind::System:
        node = m_model.systemNode(selection.systemIndex);
        break;
    case SystemsTreeModel::Selection::Kind::Category:
        node = m_model.categoryNode(SystemsTreeModel::GetSystemCategory(selection.applicationType));
        break;
    case SystemsTreeModel::Selection::Kind::NoSystems:
        node = m_model.categoryNode(0);
        break;
    case SystemsTreeModel::Selection::Kind::Project:
        node = m_model.projectNode();
        break;
    }
    const auto* proxy = static_cast<const QIdentityProxyModel*>(model());
    const QModelIndex shown = proxy->mapFromSource(node);
    // When the node is already current, nothing is set, so no currentChanged is emitted.
    if (shown == currentIndex())
        return;
    // The flag is raised only around setCurrentIndex; the currentChanged handler checks it and
    // does not call m_model.select.
    m_showingSelection = true;
    selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect);
    m_showingSelection = false;
}

// Every node gets the same four actions; this menu does not enable or disable them.
void SystemsTreeView::contextMenuEvent(QContextMenuEvent* event) {
    // The node under the mouse is selected first, as a click would.
    const QModelIndex node = indexAt(event->pos());
    if (node.isValid())
        setCurrentIndex(node);
    QMenu menu(this);
    menu.addAction(m_addSystem);
    menu.addAction(m_editSystem);
    menu.addAction(m_systemCalculation);
    menu.addSeparator();
    menu.addAction(m_removeSystem);
    // exec blocks until the menu closes. A chosen action has emitted its signal by the time it
    // returns.
    menu.exec(event->globalPos());
}
