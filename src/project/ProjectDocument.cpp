/*
 * Holds the open project's state around the analysis's system slots. Each setter changes one field
 * and signals only when the value differs. startNew, opened, saved and closed drive the life
 * cycle, and each ends by clearing or marking clean the undo stack. updateModified recomputes the
 * modified flag from the stack's clean state and the unrecorded-change flag, and runs on every
 * cleanChanged. setSystemCount keeps m_systemOrder a permutation of 1..count.
 */
#include "project/ProjectDocument.h"

#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxEnergySystemDefaults.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

// `%03d` pads the index, so 7 gives "<No Name>: 007"; 32 bytes hold it for any int.
std::string SystemTitle(const std::string& description, int index) {
    if (!description.empty())
        return description;
    char title[32];
    std::snprintf(title, sizeof title, "<No Name>: %03d", index);
    return title;
}

// Registers itself as the analysis's count source, which the destructor undoes. The scratch system
// takes its power unit from the analysis and starts at the defaults.
ProjectDocument::ProjectDocument(TQlxEnergyProjectAnalysis& analysis) : m_analysis(analysis) {
    m_analysis.SetSystemCountSource(this);
    m_workingSystem.SetPowerUnitSource(&m_analysis);
    ResetSystemToDefaults(m_workingSystem);
    connect(&m_undoStack, &ProjectUndoStack::cleanChanged, this, &ProjectDocument::updateModified);
}

ProjectDocument::~ProjectDocument() {
    m_analysis.SetSystemCountSource(nullptr);
}

void ProjectDocument::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged(active);
}

void ProjectDocument::setFileName(const QString& fileName) {
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    emit fileNameChanged(fileName);
}

void ProjectDocument::setProjectType(int projectType) {
    if (projectType == m_projectType)
        return;
    m_projectType = projectType;
    emit projectTypeChanged(projectType);
}

void ProjectDocument::setCurrentSystem(int index) {
    if (index == m_currentSystem)
        return;
    m_currentSystem = index;
    emit currentSystemChanged(index);
}

// For count 3 and order {3,5,1}, 5 is dropped and 2 appended, giving {3,1,2}. The count signal
// comes before the order signal.
void ProjectDocument::setSystemCount(int count) {
    count = std::clamp(count, 0, SystemSlotCount);
    std::vector<int> order = m_systemOrder;
    std::erase_if(order, [count](int index) { return index < 1 || index > count; });
    for (int index = 1; index <= count; ++index)
        if (std::find(order.begin(), order.end(), index) == order.end())
            order.push_back(index);
    const bool countChanged = count != m_systemCount;
    m_systemCount = count;
    if (countChanged)
        emit systemCountChanged(count);
    setSystemOrder(std::move(order));
}

void ProjectDocument::setSystemOrder(std::vector<int> order) {
    if (order == m_systemOrder)
        return;
    m_systemOrder = std::move(order);
    emit systemOrderChanged();
}

const TQlxEnergySystemAnalysis* ProjectDocument::system(int index) const {
    return m_analysis.GetItems(index);
}

TQlxEnergySystem* ProjectDocument::systemForReading(int index) {
    return writableSystem(index);
}

TQlxEnergySystem* ProjectDocument::writableSystem(int index) {
    return m_analysis.GetItems(index);
}

// Matches by pointer identity, and only within slots 1..count.
int ProjectDocument::indexOfSystem(const TQlxEnergySystem* system) const {
    for (int index = 1; index <= m_systemCount; ++index)
        if (m_analysis.GetItems(index) == system)
            return index;
    return -1;
}

// Dereferences GetItems for each ordered index, so every entry of m_systemOrder must be a valid
// slot. The stable sort keeps the tree order within each category.
std::vector<int> ProjectDocument::systemsInTreeOrder() const {
    auto category = [this](int index) {
        const int type = m_analysis.GetItems(index)->Application_Type();
        return type == ApplicationTypeFan ? 0 : type == ApplicationTypePump ? 1 : 2;
    };
    std::vector<int> order = m_systemOrder;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return category(a) < category(b); });
    return order;
}

// A single-system project saves slot 1 whatever m_systemCount is.
std::vector<int> ProjectDocument::systemsForSaving() const {
    if (!isMultiSystem())
        return {1};
    return systemsInTreeOrder();
}

// Resets all SystemSlotCount slots, not only those up to the count.
void ProjectDocument::resetAllSystems() {
    for (int index = 1; index <= SystemSlotCount; ++index)
        ResetSystemToDefaults(*writableSystem(index));
}

// --- Life cycle ----------------------------------------------------------------------

void ProjectDocument::forgetChanges() {
    m_undoStack.clear();
    m_unrecordedChange = false;
    updateModified();
}

void ProjectDocument::updateModified() {
    const bool modified = isModified();
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

// The slots are reset before the count drops to 0, and forgetChanges comes last, so the project
// starts unmodified.
void ProjectDocument::startNew(int projectType) {
    // Nothing of the project before may reach the new one's file.
    CustomerInfo cleared;
    cleared.Project_Type = projectType;
    applyCustomerInfo(cleared);
    resetAllSystems();
    setSystemCount(0);
    setCurrentSystem(0);
    setProjectType(projectType);
    setFileName({});
    setActive(true);
    forgetChanges();
}

void ProjectDocument::opened(const QString& fileName) {
    // The reader wrote m_customerInfo directly, bypassing applyCustomerInfo, so the signal is sent
    // unconditionally.
    emit customerInfoChanged(); // filled by the reader
    setProjectType(m_customerInfo.Project_Type);
    // A single-system file read with 3 systems keeps 1, while a multi-system file keeps its count.
    setSystemCount(std::min(m_systemCount, isMultiSystem() ? SystemSlotCount : 1));
    // The file's order, whatever the project before it had arranged.
    std::vector<int> fileOrder(static_cast<std::size_t>(m_systemCount));
    std::iota(fileOrder.begin(), fileOrder.end(), 1);
    setSystemOrder(std::move(fileOrder));
    setCurrentSystem(0);
    setFileName(fileName);
    setActive(true);
    forgetChanges();
}

void ProjectDocument::saved(const QString& fileName) {
    setFileName(fileName);
    // From this clean point, an undo or redo makes the project modified again.
    m_undoStack.setClean();
    m_unrecordedChange = false;
    updateModified();
}

// The customer information and the slots stay as they are; only the file, the active flag and the
// change record are dropped.
void ProjectDocument::closed() {
    setFileName({});
    setActive(false);
    forgetChanges();
}

void ProjectDocument::markUnrecordedChange() {
    // Ignored while no project is open, so a change made then marks nothing.
    if (!m_active)
        return;
    m_unrecordedChange = true;
    updateModified();
}
