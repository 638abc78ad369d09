#pragma once

// The program settings held in memory for the whole process, loaded from the
// settings store. The power unit, the payback display, the carbon factors and
// the efficiency table live in the project analysis instead. Program Setup
// (ProgramSetupModel) is their only writer and announces their changes;
// everybody else reads them.

#include <QString>
#include <QStringList>

struct ProgramSettings {
    int CurrencySelection = 1; // 0 Euro, 1 Dollar, 2 Pound Sterling, 3 user defined
    QString CustomCurrencyText;
    QString CurrencySymbol = QStringLiteral("$");
    QString CurrencySubunitName = QStringLiteral("Cents");
    bool MetricUnits = false;
    bool ShowCustomerBlock = true;
    bool ShowIntroScreen = true;
    bool AutoPowerUnit = false;
    bool ShowLogoOnReport = true;
    bool Custom1Selected = false;
    bool Custom2Selected = false;
    bool DamperSelected = true;
    bool InletVaneSelected = true;
    bool ValveSelected = true;
    QString Custom1Title = QStringLiteral("Custom 1");
    QString Custom2Title = QStringLiteral("Custom 2");
    QString CarbonDescription;
    // The report's "Prepared By" and company address blocks, one text a line.
    QStringList PreparedBy;
    QStringList CompanyInfo;
    QString LogoFileName;
    // Set while a project is open: the project-owned settings then belong to
    // the project and are neither read from nor written to the store.
    bool SettingsFromProject = false;

    // Derives CurrencySymbol and CurrencySubunitName from the selection.
    void updateCurrencyDerived();

    bool operator==(const ProgramSettings&) const = default;
};
