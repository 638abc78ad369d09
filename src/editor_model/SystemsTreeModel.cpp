/*
 * Keeps its own copy of the document's systems as rows, one vector of system indexes per offered
 * category. It turns each document signal into the row notifications that bring that copy to the
 * document's current layout. A node's kind rides in the QModelIndex internal id: one value for the
 * root, one range for categories and one for systems, where a system node's row picks its index
 * from m_categories. The selection is held apart as kind, application type and system index,
 * mirrored into the document's current system and repaired after every row change. Drops are
 * validated here but only announced, and the new order comes back through followDocument.
 */
#include "editor_model/SystemsTreeModel.h"

#include "editor_model/SystemEditorModel.h"
#include "engine/QlxEnergyProjectAnalysis.h"
#include "project/ProjectDocument.h"

#include <QMimeData>
#include <algorithm>
#include <array>

namespace {

// The categories of the application types 0, 1 and 2, each with its image;
// a category is shown only for a type the editor offers.
struct CategoryDesign {
    const char* title;
    int image;
};
// Indexed by application type, not by category: data() turns a category back into its type before
// looking up the title or image.
constexpr std::array<CategoryDesign, 3> kCategories = {
    {{"Fan Systems", 1}, {"Pump Systems", 2}, {"Cooling Tower Systems", 3}}};
// The single category shown while a multi-system project has no systems.
constexpr CategoryDesign kNoSystems = {"No Systems Defined", 1};

// What a node is, kept in the index's internal id: the root, a category
// (with its number) or a system (with its category's number; the row says which).
constexpr quintptr kRootId = 1;
constexpr quintptr kCategoryId = 2;
// With three categories, category ids run 2..4 and system ids 10..12, so the ranges never meet and
// the root's 1 lies in neither.
constexpr quintptr kSystemId = 10;

bool IsCategoryId(quintptr id) {
    return id >= kCategoryId && id < kCategoryId + kCategories.size();
}
bool IsSystemId(quintptr id) {
    return id >= kSystemId && id < kSystemId + kCategories.size();
}

// The offered application types in category order.
std::vector<int> OfferedTypes() {
    // Categories are numbered by position in this list, so a left-out type shifts the later ones:
    // with only 0 and 1 offered, type 2 has category -1.
    std::vector<int> types;
    for (int type = 0; type < static_cast<int>(kCategories.size()); ++type)
        if (SystemEditorModel::offeredApplicationType(type) == type)
            types.push_back(type);
    return types;
}

} // namespace

struct SystemsTreeModel::Layout {
    bool noSystems = false;
    // One vector of system indexes per offered category, in document order; all empty when
    // noSystems.
    std::vector<std::vector<int>> categories;
};

SystemsTreeModel::SystemsTreeModel(ProjectDocument& document, QObject* parent)
    : QAbstractItemModel(parent), m_document(document) {
    // Set directly, without row notifications, since the model is still being constructed.
    const Layout layout = currentLayout();
    m_noSystems = layout.noSystems;
    m_categories = layout.categories;
    m_systemCount = m_document.SystemCount();
    // The document's current system stays selected when the tree is made.
    int category = -1;
    int row = 0;
    // Assigned without setSelection, so nothing is announced and the document's current system is
    // not rewritten; a current system without a node leaves the project selected.
    if (locate(m_document.currentSystem(), category, row))
        m_selection = selectionAt(category, row);
    // Count, order and project-type changes share one path, since each can add, remove or move
    // rows or switch the placeholder.
    connect(&m_document, &ProjectDocument::systemCountChanged, this,
            &SystemsTreeModel::followDocument);
    connect(&m_document, &ProjectDocument::systemOrderChanged, this,
            &SystemsTreeModel::followDocument);
    connect(&m_document, &ProjectDocument::projectTypeChanged, this,
            &SystemsTreeModel::followDocument);
    connect(&m_document, &ProjectDocument::fileNameChanged, this,
            &SystemsTreeModel::followOpenedProject);
    connect(&m_document, &ProjectDocument::systemChanged, this,
            &SystemsTreeModel::followSystemChanged);
    // Only the root's title depends on the customer info.
    connect(&m_document, &ProjectDocument::customerInfoChanged, this, [this] {
        const QModelIndex root = projectNode();
        emit dataChanged(root, root, {Qt::DisplayRole});
    });
    // setSelection assigns m_selection before writing the document's current system, so the echo
    // of its own write matches and is not selected again; 0 and -1 are ignored.
    connect(&m_document, &ProjectDocument::currentSystemChanged, this, [this](int index) {
        if (index > 0 && index != m_selection.systemIndex)
            selectSystem(index);
    });
}

SystemsTreeModel::~SystemsTreeModel() = default;

// --- The tree's shape ------------------------------------------------------------------------

QString SystemsTreeModel::projectTitle() const {
    const QString& name = m_document.customerInfo().Project;
    return name.isEmpty() ? QStringLiteral("Project: <No Name>") : name;
}

int SystemsTreeModel::GetSystemCategory(int applicationType) {
    const std::vector<int> types = OfferedTypes();
    const auto found = std::find(types.begin(), types.end(), applicationType);
    return found == types.end() ? -1 : static_cast<int>(found - types.begin());
}

int SystemsTreeModel::GetSystemApplicationType(int category) {
    const std::vector<int> types = OfferedTypes();
    return category >= 0 && category < static_cast<int>(types.size())
               ? types[static_cast<std::size_t>(category)]
               : -1;
}

int SystemsTreeModel::categoryCount() const {
    // The placeholder counts as one category even though m_categories still holds one empty vector
    // per offered type.
    return m_noSystems ? 1 : static_cast<int>(m_categories.size());
}

bool SystemsTreeModel::showsNoSystems() const {
    return m_noSystems;
}

SystemsTreeModel::Layout SystemsTreeModel::currentLayout() const {
    Layout layout;
    // A single-system project never shows the placeholder.
    layout.noSystems = m_document.isMultiSystem() && m_document.SystemCount() == 0;
    // Sized before the early return, so followDocument can index layout.categories for every
    // category in either state.
    layout.categories.resize(OfferedTypes().size());
    if (layout.noSystems)
        return layout;
    for (int index : m_document.systemOrder()) {
        const TQlxEnergySystem* system = m_document.system(index);
        // A missing system or a type without a category is skipped, so the rows can hold fewer
        // systems than SystemCount.
        const int category = system ? GetSystemCategory(system->Application_Type()) : -1;
        if (category >= 0) // a type the editor does not offer has no node
            layout.categories[static_cast<std::size_t>(category)].push_back(index);
    }
    return layout;
}

QModelIndex SystemsTreeModel::projectNode() const {
    return createIndex(0, 0, kRootId);
}

QModelIndex SystemsTreeModel::categoryNode(int category) const {
    if (category < 0 || category >= categoryCount())
        return {};
    return createIndex(category, 0, kCategoryId + static_cast<quintptr>(category));
}

// Returns the first match; on failure category and row are left as the caller preset them.
bool SystemsTreeModel::locate(int systemIndex, int& category, int& row) const {
    if (m_noSystems)
        return false;
    for (std::size_t c = 0; c < m_categories.size(); ++c) {
        const std::vector<int>& systems = m_categories[c];
        const auto found = std::find(systems.begin(), systems.end(), systemIndex);
        if (found != systems.end()) {
            category = static_cast<int>(c);
            row = static_cast<int>(found - systems.begin());
            return true;
        }
    }
    return false;
}

QModelIndex SystemsTreeModel::systemNode(int systemIndex) const {
    int category = 0;
    int row = 0;
    if (!locate(systemIndex, category, row))
        return {};
    // System nodes share their category's id; the row alone names the system, which is why data()
    // and select() index m_categories with node.row().
    return createIndex(row, 0, kSystemId + static_cast<quintptr>(category));
}

// --- Following the document --------------------------------------------------------------------

void SystemsTreeModel::followDocument() {
    int selectedCategory = -1;
    int selectedRow = 0;
    if (m_selection.kind == Selection::Kind::System)
        locate(m_selection.systemIndex, selectedCategory, selectedRow);
    Layout layout = currentLayout();
    const int countBefore = m_systemCount;
    m_systemCount = m_document.SystemCount();
    // Switching between the placeholder and real categories replaces the root's children entirely,
    // so a reset is used instead of row notifications.
    if (layout.noSystems != m_noSystems) {
        // The first system added or the last removed: the tree is built anew.
        beginResetModel();
        m_noSystems = layout.noSystems;
        m_categories = std::move(layout.categories);
        endResetModel();
    } else {
        // Rows that went away first, everywhere, so that a system never shows twice.
        for (std::size_t c = 0; c < m_categories.size(); ++c) {
            std::vector<int>& rows = m_categories[c];
            const std::vector<int>& wanted = layout.categories[c];
            const QModelIndex parent = categoryNode(static_cast<int>(c));
            // Bottom up, so the lower row numbers still to be visited keep their meaning after
            // each erase.
            for (int row = static_cast<int>(rows.size()) - 1; row >= 0; --row) {
                if (std::find(wanted.begin(), wanted.end(), rows[static_cast<std::size_t>(row)]) !=
                    wanted.end())
                    continue;
                beginRemoveRows(parent, row, row);
                rows.erase(rows.begin() + row);
                endRemoveRows();
            }
        }
        // Then every row moved or inserted to its place.
        for (std::size_t c = 0; c < m_categories.size(); ++c) {
            std::vector<int>& rows = m_categories[c];
            const std::vector<int>& wanted = layout.categories[c];
            const QModelIndex parent = categoryNode(static_cast<int>(c));
            for (std::size_t target = 0; target < wanted.size(); ++target) {
                if (target < rows.size() && rows[target] == wanted[target])
                    continue;
                const int to = static_cast<int>(target);
                // Rows before `to` already match, so the search starts there; since equality at
                // `to` was skipped, any match lies below it and the move is always upwards, the
                // direction in which beginMoveRows takes `to` as it is. Example: rows [5,3],
                // wanted [3,7,5]: 3 moves from row 1 to 0, 7 is inserted at 1, and 5 then already
                // stands at 2.
                const auto found = std::find(rows.begin() + to, rows.end(), wanted[target]);
                if (found == rows.end()) {
                    beginInsertRows(parent, to, to);
                    rows.insert(rows.begin() + to, wanted[target]);
                    endInsertRows();
                } else {
                    const int from = static_cast<int>(found - rows.begin());
                    beginMoveRows(parent, from, from, parent, to);
                    const int moved = *found;
                    rows.erase(found);
                    rows.insert(rows.begin() + to, moved);
                    endMoveRows();
                }
            }
        }
        // The later systems of a removal or an undone one took other
        // indexes: their titles may read differently.
        if (countBefore != m_systemCount)
            announceSystemTitles();
    }
    // Runs after either branch; the signal below is emitted even when no row changed.
    keepSelectionValid(selectedCategory, selectedRow);
    emit systemListChanged();
}

void SystemsTreeModel::followOpenedProject() {
    // The reader filled the slots: the same count and order may hold other systems.
    followDocument();
    // Announced unconditionally, because followDocument skips titles when the count is unchanged.
    announceSystemTitles();
    const QModelIndex root = projectNode();
    emit dataChanged(root, root, {Qt::DisplayRole});
}

void SystemsTreeModel::announceSystemTitles() {
    for (std::size_t c = 0; c < m_categories.size(); ++c)
        if (!m_noSystems && !m_categories[c].empty()) {
            const QModelIndex parent = categoryNode(static_cast<int>(c));
            emit dataChanged(index(0, 0, parent),
                             index(static_cast<int>(m_categories[c].size()) - 1, 0, parent),
                             {Qt::DisplayRole, SystemIndexRole});
        }
}

void SystemsTreeModel::followSystemChanged(int systemIndex) {
    int category = 0;
    int row = 0;
    const TQlxEnergySystem* system = m_document.system(systemIndex);
    const bool shown = locate(systemIndex, category, row);
    // -1 for a missing system or a type without a category; it never equals a shown category, so
    // such a system also goes through followDocument.
    const int wanted = system ? GetSystemCategory(system->Application_Type()) : -1;
    // Same category: only the title can have changed, and systemListChanged still fires because
    // systemsInTreeOrder carries titles.
    if (shown && wanted == category) {
        const QModelIndex node = systemNode(systemIndex);
        emit dataChanged(node, node, {Qt::DisplayRole});
        emit systemListChanged();
        return;
    }
    followDocument(); // the system moves to the category of its new type
}

// --- Selection -------------------------------------------------------------------------------

void SystemsTreeModel::setSelection(const Selection& selection, bool announceAlways) {
    // The document's current system is written before the signal, so listeners find both in
    // agreement.
    if (selection == m_selection && !announceAlways)
        return;
    m_selection = selection;
    // Any selection other than a system clears the document's current system with -1.
    m_document.setCurrentSystem(selection.kind == Selection::Kind::System ? selection.systemIndex
                                                                          : -1);
    emit selectionChanged(m_selection);
}

SystemsTreeModel::Selection SystemsTreeModel::selectionAt(int category, int row) const {
    // Without categories, or for an out-of-range category, the default Selection, which is the
    // project.
    if (m_noSystems || category < 0 || category >= categoryCount())
        return {};
    const std::vector<int>& rows = m_categories[static_cast<std::size_t>(category)];
    const int applicationType = GetSystemApplicationType(category);
    if (rows.empty())
        return {Selection::Kind::Category, applicationType, 0};
    // Example: row 3 of a category now holding 2 systems is clamped to 1, its last system.
    const auto shown =
        static_cast<std::size_t>(std::clamp(row, 0, static_cast<int>(rows.size()) - 1));
    return {Selection::Kind::System, applicationType, rows[shown]};
}

void SystemsTreeModel::keepSelectionValid(int category, int row) {
    Selection selection = m_selection;
    switch (selection.kind) {
    case Selection::Kind::System:
        // A system still shown anywhere stays selected, even in another category after a type
        // change.
        if (!systemNode(selection.systemIndex).isValid())
            selection = selectionAt(category, row);
        break;
    case Selection::Kind::Category:
        // Category and placeholder selections survive only while the tree still shows that kind of
        // node.
        if (m_noSystems)
            selection = {};
        break;
    case Selection::Kind::NoSystems:
        if (!m_noSystems)
            selection = {};
        break;
    case Selection::Kind::Project:
        break;
    }
    // Announced only if the repair changed it.
    setSelection(selection);
}

void SystemsTreeModel::select(const QModelIndex& node) {
    Selection selection;
    // An invalid node counts as the root, so selecting nothing selects the project.
    const quintptr id = node.isValid() ? node.internalId() : kRootId;
    if (IsCategoryId(id)) {
        const int category = static_cast<int>(id - kCategoryId);
        // Under the placeholder the single category node is the NoSystems node and carries no
        // application type.
        selection.kind = m_noSystems ? Selection::Kind::NoSystems : Selection::Kind::Category;
        selection.applicationType = m_noSystems ? -1 : GetSystemApplicationType(category);
    } else if (IsSystemId(id)) {
        const int category = static_cast<int>(id - kSystemId);
        selection.kind = Selection::Kind::System;
        selection.applicationType = GetSystemApplicationType(category);
        selection.systemIndex =
            m_categories[static_cast<std::size_t>(category)][static_cast<std::size_t>(node.row())];
    }
    // Always announced, so a click on the already selected node is still reported.
    setSelection(selection, true);
}

bool SystemsTreeModel::selectSystem(int systemIndex) {
    const QModelIndex node = systemNode(systemIndex);
    if (!node.isValid())
        return false;
    select(node);
    return true;
}

void SystemsTreeModel::selectProject() {
    select(projectNode());
}

void SystemsTreeModel::selectAt(int category, int row) {
    setSelection(selectionAt(category, row), true);
}

std::vector<SystemsTreeModel::SystemEntry> SystemsTreeModel::systemsInTreeOrder() const {
    std::vector<SystemEntry> entries;
    if (m_noSystems)
        return entries;
    // Tree order is category order first, then document order within each category, which can
    // differ from the document's order overall.
    for (const std::vector<int>& systems : m_categories)
        for (int index : systems)
            entries.push_back({index, systemTitle(index)});
    return entries;
}

QString SystemsTreeModel::systemTitle(int systemIndex) const {
    const TQlxEnergySystem* system = m_document.system(systemIndex);
    // Empty for an index the document has no system for.
    return system
               ? QString::fromStdString(SystemTitle(system->Application_Description(), systemIndex))
               : QString();
}

// --- Dragging ------------------------------------------------------------------------------------

bool SystemsTreeModel::canDropOn(int dragged, int target) const {
    int draggedCategory = 0;
    int targetCategory = 0;
    int row = 0;
    // The same locate that places nodes decides the categories; an index that is in no row, such
    // as the 0 returned for an unreadable drag or target, refuses the drop.
    return dragged != target && locate(dragged, draggedCategory, row) &&
           locate(target, targetCategory, row) && draggedCategory == targetCategory;
}

int SystemsTreeModel::dropTarget(int row, const QModelIndex& parent) const {
    // Dropped on a node; a drop between two nodes counts as one on the node below.
    if (parent.isValid() && IsSystemId(parent.internalId()))
        return parent.data(SystemIndexRole).toInt();
    if (row >= 0 && parent.isValid() && IsCategoryId(parent.internalId()))
        return index(row, 0, parent).data(SystemIndexRole).toInt();
    return 0;
}

namespace {

int DraggedSystem(const QMimeData* data) {
    // Data without the system MIME type, or not a number, gives 0.
    if (data == nullptr || !data->hasFormat(SystemsTreeModel::SystemMimeType))
        return 0;
    bool ok = false;
    const int index = data->data(SystemsTreeModel::SystemMimeType).toInt(&ok);
    return ok ? index : 0;
}

} // namespace

Qt::DropActions SystemsTreeModel::supportedDropActions() const {
    return Qt::MoveAction;
}

Qt::DropActions SystemsTreeModel::supportedDragActions() const {
    return Qt::MoveAction;
}

QStringList SystemsTreeModel::mimeTypes() const {
    return {QString::fromLatin1(SystemMimeType)};
}

// Only the first system node of the list is carried, as its index in decimal text; the caller
// takes ownership of the QMimeData, as for any QAbstractItemModel::mimeData.
QMimeData* SystemsTreeModel::mimeData(const QModelIndexList& nodes) const {
    for (const QModelIndex& node : nodes)
        if (node.isValid() && IsSystemId(node.internalId())) {
            auto* data = new QMimeData;
            data->setData(SystemMimeType, QByteArray::number(node.data(SystemIndexRole).toInt()));
            return data;
        }
    return nullptr;
}

bool SystemsTreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                       int column, const QModelIndex& parent) const {
    (void)column;
    // Moves only, and only between two different systems of one category; the column plays no
    // part.
    return action == Qt::MoveAction && canDropOn(DraggedSystem(data), dropTarget(row, parent));
}

bool SystemsTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                    int column, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // The commands give the document the new order and the rows follow it;
    // nothing is left for the view to remove (removeRows refuses).
    emit systemDropped(DraggedSystem(data), dropTarget(row, parent));
    return true;
}

// --- QAbstractItemModel
// ----------------------------------------------------------------------------

QModelIndex SystemsTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // Only column 0 exists.
    if (column != 0 || row < 0)
        return {};
    // The invisible root has a single child, the project node.
    if (!parent.isValid())
        return row == 0 ? projectNode() : QModelIndex();
    const quintptr id = parent.internalId();
    if (id == kRootId)
        return categoryNode(row);
    // The placeholder category has no children.
    if (IsCategoryId(id) && !m_noSystems) {
        const auto category = static_cast<std::size_t>(id - kCategoryId);
        if (row < static_cast<int>(m_categories[category].size()))
            return createIndex(row, 0, kSystemId + category);
    }
    return {};
}

QModelIndex SystemsTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return {};
    const quintptr id = child.internalId();
    if (IsCategoryId(id))
        return projectNode();
    // A system id minus the system base is its category: id 11 belongs to category 1.
    if (IsSystemId(id))
        return categoryNode(static_cast<int>(id - kSystemId));
    return {};
}

int SystemsTreeModel::rowCount(const QModelIndex& parent) const {
    // One top-level row, the project.
    if (!parent.isValid())
        return 1;
    const quintptr id = parent.internalId();
    if (id == kRootId)
        return categoryCount();
    if (IsCategoryId(id) && !m_noSystems)
        return static_cast<int>(m_categories[static_cast<std::size_t>(id - kCategoryId)].size());
    return 0;
}

int SystemsTreeModel::columnCount(const QModelIndex& parent) const {
    (void)parent;
    return 1;
}

QVariant SystemsTreeModel::data(const QModelIndex& node, int role) const {
    if (!node.isValid())
        return {};
    const quintptr id = node.internalId();
    // Stays 0 on the root and category nodes, which is what SystemIndexRole reports there.
    int systemIndex = 0;
    if (IsSystemId(id))
        systemIndex = m_categories[static_cast<std::size_t>(id - kSystemId)]
                                  [static_cast<std::size_t>(node.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (id == kRootId)
            return projectTitle();
        // The category number is turned back into its type, because kCategories is indexed by
        // type.
        if (IsCategoryId(id))
            return QString::fromLatin1(
                m_noSystems ? kNoSystems.title
                            : kCategories[static_cast<std::size_t>(GetSystemApplicationType(
                                              static_cast<int>(id - kCategoryId)))]
                                  .title);
        return systemTitle(systemIndex);
    case ImageIndexRole:
        if (id == kRootId)
            return ImageProject;
        if (IsCategoryId(id))
            return m_noSystems ? kNoSystems.image
                               : kCategories[static_cast<std::size_t>(GetSystemApplicationType(
                                                 static_cast<int>(id - kCategoryId)))]
                                     .image;
        return ImageSystem;
    case SystemIndexRole:
        return systemIndex;
    default:
        return {};
    }
}

Qt::ItemFlags SystemsTreeModel::flags(const QModelIndex& node) const {
    if (!node.isValid())
        return Qt::NoItemFlags;
    // Only system nodes can be dragged or take drops.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (IsSystemId(node.internalId()))
        flags |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return flags;
}
