#pragma once

// The fields of the Program Setup dialog that are not number edits (those
// are the parameter fields of ProgramSetupModel), grouped by the page that
// shows them. A radio group is the index of its checked button, -1 when
// none is checked.

#include <QString>
#include <QStringList>

struct ProgramSetupFields {
    // "Preferences": the check boxes (the customer block's is never shown)...
    bool showCustomerBlock = true;
    bool showIntroScreen = true;
    bool paybackCumulative = true; // payback values per year shown cumulative
    bool autoPowerUnit = false;    // kW or MW, whichever fits the value
    bool checkForUpdatesOnStartUp = true;
    // ... and the units and the currency.
    bool Kw = false;       // "Power Units": Kw checked, else Hp
    bool Metric = false;   // "Measurement / Weight / Pressure Units": Metric, else English
    int currencyRadio = 1; // 0 Euro, 1 Dollar, 2 Pound Sterling, 3 user defined
    QString customCurrencyEdit;
    // "Carbon Footprint"
    int carbonRadio = 0; // 0 Coal, 1 Natural Gas, 2 Oil, 3 User Defined
    QString carbonTitleEdit;
    QString carbonUnitLabel = QStringLiteral("lbs");
    // "Custom Efficiency": the title edits and the hidden selection check boxes.
    QString custom1TitleEdit = QStringLiteral("Custom 1");
    QString custom2TitleEdit = QStringLiteral("Custom 2");
    bool custom1Check = false;
    bool custom2Check = false;
    bool damperCheck = true;
    bool inletVaneCheck = true;
    bool valveCheck = true;
    // "Report Layout"
    QStringList preparedBy;
    QStringList companyInfo;
    QString logoFileEdit;
    bool showLogoOnReport = true;

    bool operator==(const ProgramSetupFields&) const = default;
};
