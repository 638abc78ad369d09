#pragma once

// What Program Setup tells the windows above it without knowing them: the
// system editor relabels its currency, power, units and custom curve entries,
// and the open project is marked modified.

#include <QString>

class ProgramSetupListener {
public:
    virtual ~ProgramSetupListener() = default;
    // The currency labels show `currencySymbol`.
    virtual void currencyUpdate(const QString& currencySymbol) = 0;
    // The power unit (the project analysis's) or the currency changed.
    virtual void powerUpdate(const QString& currencySymbol) = 0;
    virtual void unitsUpdate(bool metricUnits) = 0;
    // The custom curve entries of the flow-control lists take these names.
    virtual void customCurveNamesUpdate(const QString& custom1Name, const QString& custom2Name) = 0;
};

class ProjectModifiedSink {
public:
    virtual ~ProjectModifiedSink() = default;
    virtual void markProjectModified() = 0;
};
