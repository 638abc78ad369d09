#include "ProjectDocument.h"

#include "QlxEnergyProjectAnalysis.h"
#include "QlxEnergySystemDefaults.h"

#include <algorithm>
#include <cstdio>

std::string SystemTitle(const std::string& description, int index) {
    if (!description.empty())
        return description;
    char title[32];
    std::snprintf(title, sizeof title, "<No Name>: %03d", index);
    return title;
}

ProjectDocument::ProjectDocument(TQlxEnergyProjectAnalysis& analysis) : m_analysis(analysis) {
    m_analysis.SetSystemCountSource(this);
    m_workingSystem.SetPowerUnitSource(&m_analysis);
    ResetSystemToDefaults(m_workingSystem);
}

ProjectDocument::~ProjectDocument() {
    m_analysis.SetSystemCountSource(nullptr);
}

void ProjectDocument::setSystemCount(int count) {
    m_systemCount = std::clamp(count, 0, SystemSlotCount);
    std::erase_if(m_systemOrder, [this](int index) { return index < 1 || index > m_systemCount; });
    for (int index = 1; index <= m_systemCount; ++index)
        if (std::find(m_systemOrder.begin(), m_systemOrder.end(), index) == m_systemOrder.end())
            m_systemOrder.push_back(index);
}

TQlxEnergySystemAnalysis* ProjectDocument::system(int index) const {
    return m_analysis.GetItems(index);
}

int ProjectDocument::indexOfSystem(const TQlxEnergySystem* system) const {
    for (int index = 1; index <= m_systemCount; ++index)
        if (m_analysis.GetItems(index) == system)
            return index;
    return -1;
}

std::vector<int> ProjectDocument::systemsForSaving() const {
    if (!isMultiSystem())
        return {1};
    return m_systemOrder;
}

void ProjectDocument::resetAllSystems() {
    for (int index = 1; index <= SystemSlotCount; ++index)
        ResetSystemToDefaults(*m_analysis.GetItems(index));
}
