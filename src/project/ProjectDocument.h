#pragma once

// The open project: whether there is one, its file, its modified state, its
// type, which of the project analysis's 250 slots it uses and in which order
// they are saved, the current and the working system, and the project
// information. The settings a project carries live in the program settings
// and the project analysis; while a project is open they belong to it.

#include "CustomerInfo_Rec.h"
#include "ProgramSetupListener.h"
#include "QlxEnergySystem.h"
#include "QlxSystemCountSource.h"

#include <QString>
#include <string>
#include <vector>

class TQlxEnergyProjectAnalysis;
class TQlxEnergySystemAnalysis;

// The title of system `index` in the systems tree, the result panels and the
// report: its description, or "<No Name>: " and the index in three digits.
std::string SystemTitle(const std::string& description, int index);

inline constexpr int ProjectTypeSingleSystem = 0;
inline constexpr int ProjectTypeMultiSystem = 1;

class ProjectDocument final : public QlxSystemCountSource, public ProjectModifiedSink {
public:
    // Becomes the analysis's system count source.
    explicit ProjectDocument(TQlxEnergyProjectAnalysis& analysis);
    ~ProjectDocument() override;
    ProjectDocument(const ProjectDocument&) = delete;
    ProjectDocument& operator=(const ProjectDocument&) = delete;

    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    void markProjectModified() override { m_modified = true; }

    // 0 single-system, 1 multi-system, -1 when a file gave none.
    int projectType() const { return m_projectType; }
    void setProjectType(int projectType) { m_projectType = projectType; }
    bool isMultiSystem() const { return m_projectType == ProjectTypeMultiSystem; }

    // Slots 1 to the count are the project's systems (0..250).
    int SystemCount() const override { return m_systemCount; }
    void setSystemCount(int count);
    // The system selected in the systems tree; 0 or -1 for none.
    int currentSystem() const { return m_currentSystem; }
    void setCurrentSystem(int index) { m_currentSystem = index; }

    // Slot 1..250 of the project analysis, or nullptr.
    TQlxEnergySystemAnalysis* system(int index) const;
    // The index 1..count of the project's system that is `system` itself, or -1.
    int indexOfSystem(const TQlxEnergySystem* system) const;
    // Scratch record of the editor and the file reader.
    TQlxEnergySystem& workingSystem() { return m_workingSystem; }

    CustomerInfo_Rec& customerInfo() { return m_customerInfo; }
    const CustomerInfo_Rec& customerInfo() const { return m_customerInfo; }

    // The order of the systems tree (slot indexes); new systems are appended,
    // the tree may reorder them.
    const std::vector<int>& systemOrder() const { return m_systemOrder; }
    void setSystemOrder(std::vector<int> order) { m_systemOrder = std::move(order); }
    // Multi-system: the systems in tree order; single-system: system 1.
    std::vector<int> systemsForSaving() const;

    // Every one of the 250 slots back to the defaults of a new system.
    void resetAllSystems();

private:
    TQlxEnergyProjectAnalysis& m_analysis;
    bool m_active = false;
    QString m_fileName;
    bool m_modified = false;
    int m_projectType = ProjectTypeSingleSystem;
    int m_systemCount = 0;
    int m_currentSystem = 0;
    std::vector<int> m_systemOrder;
    TQlxEnergySystem m_workingSystem;
    CustomerInfo_Rec m_customerInfo;
};
