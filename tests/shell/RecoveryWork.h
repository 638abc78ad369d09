#pragma once

// What the recovery tests compare of a project: the texts typed, its type and
// every system's description and days per week (a new system's 0, which no
// saved file may hold, included), as one line of text.

#include "engine/QlxEnergySystemAnalysis.h"
#include "project/ProjectDocument.h"

#include <QString>
#include <QStringList>
#include <vector>

struct RecoveryWork {
    QString project;
    QString contact;
    int projectType = 0;
    struct System {
        QString description;
        int daysPerWeek = 0;
    };
    std::vector<System> systems; // as they are saved

    QString line() const {
        QStringList parts{project, contact, QString::number(projectType)};
        for (const System& system : systems)
            parts << system.description + QLatin1Char('/') + QString::number(system.daysPerWeek);
        return parts.join(QLatin1Char('|'));
    }
};

inline RecoveryWork RecoveryWorkOf(const ProjectDocument& document) {
    RecoveryWork work{document.customerInfo().Project,
                      document.customerInfo().Contact,
                      document.projectType(),
                      {}};
    for (int index : document.systemsForSaving())
        if (const TQlxEnergySystem* system = document.system(index))
            work.systems.push_back({QString::fromStdString(system->Application_Description()),
                                    system->Days_PerWeek()});
    return work;
}
