#pragma once

// The result panels of the estimation window without the window: the result
// items with their texts and colours, the yearly rebate strip and
// the summary rows of the ten flow points, filled from a calculated system
// and the project. The window shows these texts in its labels; the report
// prints them. Each operation that changes them announces `changed` once.

#include "results_model/ResultChartTexts.h"
#include "results_model/ResultItems.h"
#include "results_model/ResultNumberFormat.h"

#include <QObject>
#include <array>

class EditorUnitLabels;
class ProgramSetupModel;
class StoredSystemTexts;
class ProjectDocument;
class TQlxEnergyProjectAnalysis;
class TQlxEnergySystemAnalysis;
struct ProgramSettings;

// The text of items never filled since the window was shown.
inline constexpr const char* NotAvailableText = "N/A";

// The captions the result texts take from Program Setup besides its settings.
inline constexpr const char* TonsCaption = "Tons";

// Beside the results of a system with static head: what the cube law alone
// would have claimed ("%1" the energy, "%2" the percent it claims more), and
// the caution of a static head above 70 %.
inline constexpr const char* CubeLawEnergySavedText = "Energy saved without static head: %1";
inline constexpr const char* CubeLawMoreText = " (%1 % more)";
inline constexpr const char* StaticHeadCautionText =
    "With this much static head a drive saves little. Check that the pump reaches the static "
    "head at its lowest speed.";

class ResultPanelModel final : public QObject {
    Q_OBJECT
public:
    // A system's texts come from the stored system, whether or not it is
    // loaded into the editor.
    ResultPanelModel(TQlxEnergyProjectAnalysis& analysis, const ProjectDocument& document,
                     const ProgramSettings& settings, const ProgramSetupModel& setup,
                     const StoredSystemTexts& systemTexts, const EditorUnitLabels& labels);

    // The item's text and colour (an empty text for a number out of range).
    const ResultText& item(ResultItem resultItem) const;
    QString text(ResultItem resultItem) const { return item(resultItem).text; }

    // pnlStp4_SystCalc_UtilRebt, the strip of the yearly rebates of years 2 to 5.
    bool yearlyRebateStripVisible() const { return m_panels.yearlyRebateStripVisible; }

    // The summary rows of flow point 1..10 (empty for another row):
    // m_lblStp3_ProjMgmt_FlowPerc_Valu, _FlowPercLabl_Valu, _FlowTime_Valu, _UtilRateType_Valu.
    QString flowPercentText(int row) const;
    QString flowPointLabelText(int row) const;
    QString flowTimeText(int row) const;
    QString rateTypeText(int row) const;

    // When on, Show system results writes the system's and the project's
    // analysis to the diagnostic value log.
    void setDebugLogEnabled(bool on) { m_debugLog = on; }
    bool debugLogEnabled() const { return m_debugLog; }

    // Every item to "N/A" without colour.
    void Reset();
    // Fills the items from system `systemIndex` and the project for the flow
    // control `flowControlIndex` (2..6). The project analysis is initialised
    // for the system first. False, with nothing changed, when the index is
    // invalid or the analysis cannot be initialised.
    bool ShowSystemResults(int systemIndex, int flowControlIndex, int mode);
    // The aggregates: the number of the project's systems of `applicationType`
    // and the sum of their motor powers with the power unit.
    void ShowAggregates(int applicationType);

    // The texts around the charts of the system shown last.
    ResultChartTexts chartTexts() const;

signals:
    void changed();

private:
    struct Panels {
        std::array<ResultText, ResultItemCount> items;
        bool yearlyRebateStripVisible = false;
        std::array<QString, 10> flowPercent;
        std::array<QString, 10> flowPointLabel;
        std::array<QString, 10> flowTime;
        std::array<QString, 10> rateType;
        bool operator==(const Panels&) const = default;
    };
    void announceChanges(const Panels& before);

    void set(ResultItem item, const QString& text,
             ResultTextColor color = ResultTextColor::Default);
    void set(ResultItem item, const ResultText& text) { set(item, text.text, text.color); }
    void showIdentification(const TQlxEnergySystemAnalysis& s);
    void showInputs(const TQlxEnergySystemAnalysis& s);
    void showFlowPoints(const TQlxEnergySystemAnalysis& s);
    void showHours(const TQlxEnergySystemAnalysis& s);
    void showEnergy(const TQlxEnergySystemAnalysis& s, int fc);
    void showWeight(const TQlxEnergySystemAnalysis& s, int fc);
    void showMoney(const TQlxEnergySystemAnalysis& s, int fc);
    void showPayback(const TQlxEnergySystemAnalysis& s, int fc);
    void showStaticHead(const TQlxEnergySystemAnalysis& s, int fc);
    void showProject(int fc);
    QString money(double value, bool rate = false) const;
    QString carbonSourceName() const;
    QString weightCaption() const;

    TQlxEnergyProjectAnalysis& m_analysis;
    const ProjectDocument& m_document;
    const ProgramSettings& m_settings;
    const ProgramSetupModel& m_setup;
    const StoredSystemTexts& m_systemTexts;
    const EditorUnitLabels& m_labels;

    Panels m_panels;
    bool m_debugLog = false;
};
