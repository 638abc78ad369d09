/*
 * Copies each efficiency method's ten curve values from the program parameters into the project
 * analysis. Every method in EfficiencyMethods is handled in turn: its first application's column
 * is written point by point, then that column is cloned to the method's other applications.
 */
#include "engine/QlxEfficiencyTable.h"

#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxProgramParameters.h"

void FillEfficiencyCurve(TQlxEnergyProjectAnalysis& project, const TQlxEfficiencyMethod& method,
                         const QlxProgramParameters& parameters) {
    const int firstApplication = method.Applications[0];
    // For the drive, ParameterOfPoint returns the same parameter at every point, so all ten points
    // get one value.
    for (int point = 1; point <= FlowPercentCount; ++point)
        project.SetEfficiency(firstApplication, method.FlowControlIndex, point,
                              parameters.PrmValue(method.ParameterOfPoint(point)));
    // Entries of 0 mark unused application slots and are skipped. Cloning runs after all points
    // are written, so the copies get the new values.
    for (std::size_t i = 1; i < method.Applications.size(); ++i)
        if (method.Applications[i] != 0)
            project.CloneEfficiency(method.Applications[i], firstApplication,
                                    method.FlowControlIndex);
}

void FillEfficiencyTable(TQlxEnergyProjectAnalysis& project,
                         const QlxProgramParameters& parameters) {
    for (const TQlxEfficiencyMethod& method : EfficiencyMethods)
        FillEfficiencyCurve(project, method, parameters);
}
