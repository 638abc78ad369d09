/*
 * Moves the report layout between the store, the program settings and the dialog fields. load
 * reads the store into the settings and then shows them. save copies the fields into the settings
 * and writes them straight to the store, because no project carries them. clearLogo and
 * setLogoFileName change the settings at once, before OK.
 */
#include "settings/ReportLayoutPart.h"

#include "settings/ProgramSettings.h"
#include "settings/ProgramSetupFields.h"
#include "settings/SettingsStore.h"

namespace {

// Where the store keeps the report layout.
const QString PreparedByKey = QStringLiteral("USER/PREP");
const QString CompanyInfoKey = QStringLiteral("USER/CPINFO");
const QString LogoFileNameKey = QStringLiteral("CUSTOMREP/LOGOFN");
const QString ShowLogoOnReportKey = QStringLiteral("PROGRAM/L5");

} // namespace

// No project carries any of it: it is read whatever the caller asks.
void ReportLayoutPart::load(bool /*withProjectCarried*/) {
    ProgramSettings& settings = m_state.settings;
    // Each block is stored as one text and comes back split into lines.
    settings.PreparedBy = m_state.store.readMultiLine(PreparedByKey);
    settings.CompanyInfo = m_state.store.readMultiLine(CompanyInfoKey);
    settings.LogoFileName = m_state.store.readText(LogoFileNameKey, {});
    settings.ShowLogoOnReport = m_state.store.readBool(ShowLogoOnReportKey, true);
    show();
}

void ReportLayoutPart::show() {
    m_state.fields.preparedBy = m_state.settings.PreparedBy;
    m_state.fields.companyInfo = m_state.settings.CompanyInfo;
    m_state.fields.logoFileEdit = m_state.settings.LogoFileName;
    m_state.fields.showLogoOnReport = m_state.settings.ShowLogoOnReport;
}

void ReportLayoutPart::save() {
    ProgramSettings& settings = m_state.settings;
    const ProgramSetupFields& fields = m_state.fields;
    settings.PreparedBy = fields.preparedBy;
    settings.CompanyInfo = fields.companyInfo;
    settings.LogoFileName = fields.logoFileEdit;
    settings.ShowLogoOnReport = fields.showLogoOnReport;
    // These are written with the store directly rather than writeProjectText, so they reach the
    // store even while a project is open.
    m_state.store.writeMultiLine(PreparedByKey, fields.preparedBy);
    m_state.store.writeMultiLine(CompanyInfoKey, fields.companyInfo);
    m_state.store.writeText(LogoFileNameKey, fields.logoFileEdit);
    m_state.store.writeBool(ShowLogoOnReportKey, fields.showLogoOnReport);
}

void ReportLayoutPart::clearLogo() {
    m_state.settings.LogoFileName.clear();
    m_state.fields.logoFileEdit.clear();
}

void ReportLayoutPart::setLogoFileName(const QString& fileName) {
    // Only the settings take the name; the logo edit keeps its text until show runs.
    m_state.settings.LogoFileName = fileName;
}
