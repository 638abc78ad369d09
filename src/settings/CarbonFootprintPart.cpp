/*
 * Moves the four carbon dioxide factors, the electricity source selection and the user defined
 * title between the settings store, the project analysis, the program parameters and the Program
 * Setup fields. load reads the store into the analysis and the settings, but only when a project
 * is carried, and then calls show. show copies the analysis into the parameters and the settings
 * into the fields. save runs the other way: it parses the edit texts, sets the analysis and the
 * parameters, and writes project texts. Every operation walks the same kCarbonFactors table, so a
 * row added there is loaded, shown, saved and reset alike.
 */
#include "settings/CarbonFootprintPart.h"

#include "engine/QlxEnergyProjectAnalysis.h"
#include "engine/QlxProgramParameters.h"
#include "engine/QlxShared.h"
#include "settings/ProgramSettings.h"
#include "settings/ProgramSetupFields.h"
#include "settings/SettingsStore.h"

namespace {

using Analysis = TQlxEnergyProjectAnalysis;

// The four carbon dioxide factors: parameter, store key, project analysis.
struct CarbonFactor {
    int parameter;
    const char* key;
    double (Analysis::*get)() const;
    void (Analysis::*set)(double);
};

// Each row holds the analysis getter and setter as member function pointers, called as
// (analysis.*get)(), so one loop serves every factor.
constexpr CarbonFactor kCarbonFactors[] = {
    {PrmCarbonFactorUserDefined, "CARBONFP/CBFPCONV", &Analysis::Cfp_Lbs, &Analysis::SetCfp_Lbs},
    {PrmCarbonFactorCoal, "CARBONFP/CBFPCONV1", &Analysis::Cfp_Lbs1, &Analysis::SetCfp_Lbs1},
    {PrmCarbonFactorNaturalGas, "CARBONFP/CBFPCONV2", &Analysis::Cfp_Lbs2, &Analysis::SetCfp_Lbs2},
    {PrmCarbonFactorOil, "CARBONFP/CBFPCONV3", &Analysis::Cfp_Lbs3, &Analysis::SetCfp_Lbs3},
};

const QString CarbonSourceKey = QStringLiteral("CARBONFP/CFP");
const QString CarbonDescriptionKey = QStringLiteral("CARBONFP/CFPDES");

} // namespace

void CarbonFootprintPart::load(bool withProjectCarried) {
    if (!withProjectCarried)
        return;
    for (const CarbonFactor& factor : kCarbonFactors)
        (m_state.analysis.*
         factor.set)(m_state.readParameterValue(QString::fromLatin1(factor.key), factor.parameter));
    // The source selection is read bounded to 0..3, with 0 as the default.
    m_state.analysis.SetCarbon_Foot_Print_Selection(
        m_state.store.readBoundedInteger(CarbonSourceKey, 0, 3, 0));
    m_state.settings.CarbonDescription = m_state.store.readText(CarbonDescriptionKey, {});
    // Called last so the parameters and fields show the values just loaded.
    show();
}

void CarbonFootprintPart::show() {
    for (const CarbonFactor& factor : kCarbonFactors)
        m_state.parameters.PrmSetValue(factor.parameter,
                                       static_cast<float>((m_state.analysis.*factor.get)()), true);
    m_state.fields.carbonRadio = m_state.analysis.Carbon_Foot_Print_Selection();
    m_state.fields.carbonTitleEdit = m_state.settings.CarbonDescription;
}

void CarbonFootprintPart::save() {
    for (const CarbonFactor& factor : kCarbonFactors) {
        const std::string text = m_state.parameters.PrmControlText(factor.parameter, {});
        // The analysis's current factor is the third argument to ParseNumber here, where
        // takeEditsIntoParameters passes 0.
        const double value = ParseNumber(text, false, (m_state.analysis.*factor.get)());
        (m_state.analysis.*factor.set)(value);
        m_state.parameters.PrmSetValue(factor.parameter, static_cast<float>(value), false);
        // The project gets PlainNumberText of the edit text, not the parsed double.
        m_state.writeProjectText(QString::fromLatin1(factor.key),
                                 QString::fromStdString(PlainNumberText(text)));
    }
    // No button checked: coal.
    const int selection = m_state.fields.carbonRadio < 0 ? 0 : m_state.fields.carbonRadio;
    // A radio value of -1 becomes 0 here and is written as "0".
    m_state.analysis.SetCarbon_Foot_Print_Selection(selection);
    m_state.writeProjectText(CarbonSourceKey, QString::number(selection));
    m_state.settings.CarbonDescription = m_state.fields.carbonTitleEdit;
    m_state.writeProjectText(CarbonDescriptionKey, m_state.fields.carbonTitleEdit);
}

// Only the parameter edits change; neither the analysis nor the store is touched.
void CarbonFootprintPart::reset() {
    for (const CarbonFactor& factor : kCarbonFactors)
        m_state.parameters.PrmShowDefault(factor.parameter);
}

// Only the parameters change; the analysis keeps its factors until save.
void CarbonFootprintPart::takeEditsIntoParameters() {
    for (const CarbonFactor& factor : kCarbonFactors) {
        const std::string text = m_state.parameters.PrmControlText(factor.parameter, {});
        m_state.parameters.PrmSetValue(factor.parameter,
                                       static_cast<float>(ParseNumber(text, false, 0)), false);
    }
}
