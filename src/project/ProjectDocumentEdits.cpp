// The edits of the project document, each a command on its undo stack.

#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxEnergySystemDefaults.h"
#include "project/ProjectDocument.h"

#include <algorithm>
#include <numeric>

namespace {

// A copy of a system's values that lives as long as the command holding it.
std::unique_ptr<TQlxEnergySystem> Snapshot(const TQlxEnergySystem& values) {
    // Clone copies the values of `values` into the new record, which the command then owns.
    auto copy = std::make_unique<TQlxEnergySystem>();
    copy->Clone(&values);
    return copy;
}

// The command id of an edit of customer text field `field`; -1 for other edits.
int CustomerFieldId(QString CustomerInfo::*field) {
    // The id is the field's index in CustomerTextFields, so the same field always gives the same
    // id. A pointer that is not in the table gives -1.
    for (std::size_t i = 0; i < std::size(CustomerTextFields); ++i)
        if (CustomerTextFields[i].field == field)
            return static_cast<int>(i);
    return -1;
}

} // namespace

// --- The project information ----------------------------------------------------------

void ProjectDocument::applyCustomerInfo(const CustomerInfo& info) {
    // Used by startNew and by the customer-information commands; no signal is sent when nothing
    // differs.
    if (info == m_customerInfo)
        return;
    m_customerInfo = info;
    emit customerInfoChanged();
}

// An unchanged text pushes nothing. For &CustomerInfo::City the id is 5 and the command is named
// "Edit City".
void ProjectDocument::setCustomerText(QString CustomerInfo::*field, const QString& text) {
    if (m_customerInfo.*field == text)
        return;
    CustomerInfo after = m_customerInfo;
    after.*field = text;
    const int id = CustomerFieldId(field);
    const QString name =
        id >= 0 ? QString::fromLatin1(CustomerTextFields[static_cast<std::size_t>(id)].name)
                : QStringLiteral("Customer Information");
    pushCustomerInfo(QStringLiteral("Edit ") + name, id, after);
}

void ProjectDocument::setCustomerInfo(const CustomerInfo& info, const QString& commandText) {
    if (info == m_customerInfo)
        return;
    pushCustomerInfo(commandText, -1, info);
}

void ProjectDocument::pushCustomerInfo(const QString& text, int id, const CustomerInfo& after) {
    // The command keeps copies of the current and the new information and applies either through
    // applyCustomerInfo. It captures `this`, and the undo stack holding it is a member of the
    // document.
    push(std::make_unique<StateCommand<CustomerInfo>>(
        text, id, m_customerInfo, after,
        [this](const CustomerInfo& info) { applyCustomerInfo(info); }));
}

// --- Systems added, removed, stored and reordered ----------------------------------------

class ProjectDocument::SystemAddition final : public ProjectCommand {
public:
    // The slot is fixed at construction as count + 1, and addSystem has checked it is free. In
    // redo, setSystemCount appends the index to the order; in undo, it drops it again.
    SystemAddition(ProjectDocument& document, const TQlxEnergySystem& values)
        : ProjectCommand(QStringLiteral("Add System")), m_document(document),
          m_index(document.m_systemCount + 1), m_values(Snapshot(values)) {}

    void redo() override {
        m_document.writableSystem(m_index)->Clone(m_values.get());
        m_document.setSystemCount(m_index);
        m_document.setCurrentSystem(m_index);
    }
    void undo() override {
        ResetSystemToDefaults(*m_document.writableSystem(m_index));
        m_document.setSystemCount(m_index - 1);
        // If the added system was current, the selection moves to the one before it.
        m_document.setCurrentSystem(std::min(m_document.m_currentSystem, m_index - 1));
    }

private:
    ProjectDocument& m_document;
    int m_index;
    std::unique_ptr<TQlxEnergySystem> m_values;
};

class ProjectDocument::SystemRemoval final : public ProjectCommand {
public:
    // The removed values, the order and the current system are captured at construction, so undo
    // restores them exactly.
    SystemRemoval(ProjectDocument& document, int index)
        : ProjectCommand(QStringLiteral("Remove System")), m_document(document), m_index(index),
          m_removed(Snapshot(*document.system(index))), m_orderBefore(document.m_systemOrder),
          m_currentBefore(document.m_currentSystem) {}

    // With count 4, removing 2 copies slot 3 into 2 and 4 into 3, then resets slot 4. An order
    // {4,2,1,3} becomes {3,1,2}.
    void redo() override {
        const int count = m_document.m_systemCount;
        for (int index = m_index; index < count; ++index)
            m_document.writableSystem(index)->Clone(m_document.writableSystem(index + 1));
        ResetSystemToDefaults(*m_document.writableSystem(count));
        // The tree keeps its order; the later systems take the index before theirs.
        std::vector<int> order;
        for (int index : m_orderBefore)
            if (index != m_index)
                order.push_back(index > m_index ? index - 1 : index);
        // The count is set directly rather than through setSystemCount, which would filter the old
        // indexes instead of keeping the renumbered order. The count signal follows only once
        // count and order agree.
        m_document.m_systemCount = count - 1;
        m_document.setSystemOrder(std::move(order));
        emit m_document.systemCountChanged(count - 1);
        m_document.setCurrentSystem(std::min(m_document.m_currentSystem, count - 1));
    }
    void undo() override {
        const int count = m_document.m_systemCount + 1;
        // Copies from the top down so that each slot is read before it is overwritten, then puts
        // the removed values back at m_index.
        for (int index = count; index > m_index; --index)
            m_document.writableSystem(index)->Clone(m_document.writableSystem(index - 1));
        m_document.writableSystem(m_index)->Clone(m_removed.get());
        m_document.m_systemCount = count;
        m_document.setSystemOrder(m_orderBefore);
        emit m_document.systemCountChanged(count);
        m_document.setCurrentSystem(m_currentBefore);
    }

private:
    ProjectDocument& m_document;
    int m_index;
    std::unique_ptr<TQlxEnergySystem> m_removed;
    std::vector<int> m_orderBefore;
    int m_currentBefore;
};

class ProjectDocument::SystemStore final : public ProjectCommand {
public:
    // The before snapshot is taken when the command is built. Both redo and undo emit
    // systemChanged for the slot.
    SystemStore(ProjectDocument& document, int index, const TQlxEnergySystem& values)
        : ProjectCommand(QStringLiteral("Update System")), m_document(document), m_index(index),
          m_before(Snapshot(*document.system(index))), m_after(Snapshot(values)) {}

    void redo() override { apply(*m_after); }
    void undo() override { apply(*m_before); }

private:
    void apply(const TQlxEnergySystem& values) {
        m_document.writableSystem(m_index)->Clone(&values);
        emit m_document.systemChanged(m_index);
    }

    ProjectDocument& m_document;
    int m_index;
    std::unique_ptr<TQlxEnergySystem> m_before;
    std::unique_ptr<TQlxEnergySystem> m_after;
};

class ProjectDocument::SystemReorder final : public ProjectCommand {
public:
    // setSystemOrder signals only when the order differs.
    SystemReorder(ProjectDocument& document, std::vector<int> after)
        : ProjectCommand(QStringLiteral("Reorder Systems")), m_document(document),
          m_before(document.m_systemOrder), m_after(std::move(after)) {}

    void redo() override { m_document.setSystemOrder(m_after); }
    void undo() override { m_document.setSystemOrder(m_before); }

private:
    ProjectDocument& m_document;
    std::vector<int> m_before;
    std::vector<int> m_after;
};

int ProjectDocument::addSystem(const TQlxEnergySystem& values) {
    if (m_systemCount >= SystemSlotCount)
        return 0;
    push(std::make_unique<SystemAddition>(*this, values));
    // Reads the count after the push, so this is the new index only once pushing has run the
    // command's redo.
    return m_systemCount;
}

bool ProjectDocument::removeSystem(int index) {
    if (index < 1 || index > m_systemCount)
        return false;
    push(std::make_unique<SystemRemoval>(*this, index));
    return true;
}

bool ProjectDocument::storeSystem(int index, const TQlxEnergySystem& values) {
    if (index < 1 || index > m_systemCount)
        return false;
    bool comparable = false;
    // The `comparable` out-value is not used. Equal values push no command and return false.
    if (system(index)->IsEqual(&values, comparable))
        return false;
    push(std::make_unique<SystemStore>(*this, index, values));
    return true;
}

// The order must be a permutation of 1..count. For count 3, {2,3,1} passes and {1,1,3} fails; an
// order equal to the current one is refused too.
bool ProjectDocument::reorderSystems(const std::vector<int>& order) {
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(static_cast<std::size_t>(m_systemCount));
    std::iota(expected.begin(), expected.end(), 1);
    if (sorted != expected || order == m_systemOrder)
        return false;
    push(std::make_unique<SystemReorder>(*this, order));
    return true;
}

// Every edit, including those of the models above the document, reaches the stack through here.
void ProjectDocument::push(std::unique_ptr<ProjectCommand> command) {
    m_undoStack.push(std::move(command));
}
