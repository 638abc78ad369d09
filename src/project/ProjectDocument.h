#pragma once

// The open project: whether there is one, its file, its modified state, its
// type, which of the project analysis's 250 slots it uses and in which order
// they are saved, the current and the working system, and the project
// information. The settings a project carries live in the program settings
// and the project analysis; while a project is open they belong to it.
//
// Every change of the project's content is a named command on the undo stack
// (setCustomerText, addSystem, removeSystem, storeSystem, reorderSystems, and
// the commands of the models above pushed with push); "modified" follows from
// the stack. Every change of the document is announced by a signal.

#include "engine/QlxEnergySystem.h"
#include "engine/QlxSystemCountSource.h"
#include "project/CustomerInfo.h"
#include "project/ProjectUndoStack.h"

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class TQlxEnergyProjectAnalysis;
class TQlxEnergySystemAnalysis;

// The title of system `index` in the systems tree, the result panels and the
// report: its description, or "<No Name>: " and the index in three digits.
std::string SystemTitle(const std::string& description, int index);

inline constexpr int ProjectTypeSingleSystem = 0;
inline constexpr int ProjectTypeMultiSystem = 1;

class ProjectDocument final : public QObject, public QlxSystemCountSource {
    Q_OBJECT
public:
    // Becomes the analysis's system count source.
    explicit ProjectDocument(TQlxEnergyProjectAnalysis& analysis);
    ~ProjectDocument() override;

    bool isActive() const { return m_active; }
    const QString& fileName() const { return m_fileName; }
    // Unsaved changes: the undo stack is not where the project was opened or
    // saved, or a change the stack cannot undo (a Program Setup value the
    // project carries) happened since.
    bool isModified() const { return !m_undoStack.isClean() || m_unrecordedChange; }

    // 0 single-system, 1 multi-system, -1 when a file gave none.
    int projectType() const { return m_projectType; }
    bool isMultiSystem() const { return m_projectType == ProjectTypeMultiSystem; }

    // Slots 1 to the count are the project's systems (0..250).
    int SystemCount() const override { return m_systemCount; }
    // The system selected in the systems tree; 0 or -1 for none.
    int currentSystem() const { return m_currentSystem; }
    void setCurrentSystem(int index);

    // Slot 1..250 of the project analysis, or nullptr. Read only: a stored
    // system changes by a command (storeSystem and the others below).
    const TQlxEnergySystemAnalysis* system(int index) const;
    // The index 1..count of the project's system that is `system` itself, or -1.
    int indexOfSystem(const TQlxEnergySystem* system) const;
    // Scratch record of the file reader.
    TQlxEnergySystem& workingSystem() { return m_workingSystem; }

    const CustomerInfo& customerInfo() const { return m_customerInfo; }

    // The order of the systems tree (slot indexes); new systems are appended,
    // the tree may reorder them.
    const std::vector<int>& systemOrder() const { return m_systemOrder; }
    // The systems as the tree shows them, category by category: the fans,
    // then the pumps, each in systemOrder; a type without a category comes
    // last, so that every system is listed.
    std::vector<int> systemsInTreeOrder() const;
    // Multi-system: systemsInTreeOrder, so that a file's system N is the
    // tree's and the report's Nth; single-system: system 1.
    std::vector<int> systemsForSaving() const;

    // --- Life cycle: each one forgets the undo stack; the project is then unmodified --
    // A new project: empty project information, every slot at the defaults of
    // a new system, no systems.
    void startNew(int projectType);
    // The file reader has loaded the project: its type comes from the project
    // information, a single-system project keeps one system.
    void opened(const QString& fileName);
    void saved(const QString& fileName);
    void closed();

    // --- What the file reader fills (an open starts from nothing to undo) -----------
    CustomerInfo& customerInfoForReading() { return m_customerInfo; }
    // Slot 1..250 as the file reader fills it, or nullptr.
    TQlxEnergySystem* systemForReading(int index);
    void setSystemCount(int count);
    // Every one of the 250 slots back to the defaults of a new system.
    void resetAllSystems();

    // --- Edits: each one a command on the undo stack; one that changes nothing
    // pushes nothing ------------------------------------------------------------------
    // A text of the project information (CustomerTextFields).
    void setCustomerText(QString CustomerInfo::*field, const QString& text);
    // The whole project information at once, as one command named `commandText`.
    void setCustomerInfo(const CustomerInfo& info, const QString& commandText);
    // Appends a system with `values`; it becomes the current system. Its index,
    // or 0 when the project has 250 systems already.
    int addSystem(const TQlxEnergySystem& values);
    // Removes system `index`; the later systems move down one place and the
    // freed last slot returns to the defaults. False for an index outside the project.
    bool removeSystem(int index);
    // System `index` takes `values`. False when nothing changed or the index
    // is outside the project.
    bool storeSystem(int index, const TQlxEnergySystem& values);
    // The systems tree's new order of the project's systems (every index once).
    bool reorderSystems(const std::vector<int>& order);
    // A command of a model above the document (the utility values of the editor).
    void push(std::unique_ptr<ProjectCommand> command);
    ProjectUndoStack& undoStack() { return m_undoStack; }
    // A change of the project's content that cannot be undone (a Program
    // Setup value the project carries). Nothing while no project is open.
    void markUnrecordedChange();

signals:
    void activeChanged(bool active);
    void fileNameChanged(const QString& fileName);
    void modifiedChanged(bool modified);
    void projectTypeChanged(int projectType);
    void systemCountChanged(int count);
    void systemOrderChanged();
    // The values of system `index` changed (stored, or a store undone).
    void systemChanged(int index);
    void currentSystemChanged(int index);
    void customerInfoChanged();

private:
    class SystemAddition;
    class SystemRemoval;
    class SystemStore;
    class SystemReorder;

    // Slot `index`, as the commands above change it.
    TQlxEnergySystem* writableSystem(int index);
    void setActive(bool active);
    void setFileName(const QString& fileName);
    void setProjectType(int projectType);
    void setSystemOrder(std::vector<int> order);
    void applyCustomerInfo(const CustomerInfo& info);
    // An edit of the project information as a command of id `id` (-1: none).
    void pushCustomerInfo(const QString& text, int id, const CustomerInfo& after);
    // Forgets the undo stack and any unrecorded change.
    void forgetChanges();
    void updateModified();

    TQlxEnergyProjectAnalysis& m_analysis;
    bool m_active = false;
    QString m_fileName;
    bool m_unrecordedChange = false;
    bool m_modified = false; // what modifiedChanged announced last
    int m_projectType = ProjectTypeSingleSystem;
    int m_systemCount = 0;
    int m_currentSystem = 0;
    std::vector<int> m_systemOrder;
    TQlxEnergySystem m_workingSystem;
    CustomerInfo m_customerInfo;
    ProjectUndoStack m_undoStack;
};
