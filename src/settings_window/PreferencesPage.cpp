/*
 * Builds the Preferences page: four check boxes bound to fields, the Use Proxy Server link, and
 * radio panels for the power unit, the measurement units and the currency, each writing its choice
 * to the model. showFields checks the buttons that match the fields, and shows the update box and
 * link only when the model offers an update check.
 */
#include "settings_window/PreferencesPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kCurrencyLimit = 3;

} // namespace

PreferencesPage::PreferencesPage(ProgramSetupModel& model)
    : ProgramSetupPageWidget(model, "PreferencesPage") {
    QCheckBox* introScreen =
        createCheckBox("L2", "Project introduction screen", &ProgramSetupFields::showIntroScreen);
    QCheckBox* paybackCumulative = createCheckBox(
        "L3", "Display payback values per year cumulative", &ProgramSetupFields::paybackCumulative);
    QCheckBox* autoPowerUnit = createCheckBox("L4", "Automatic power unit selection kW / MW",
                                              &ProgramSetupFields::autoPowerUnit);
    m_checkForUpdates =
        createCheckBox("L50", "Check for updates", &ProgramSetupFields::checkForUpdatesOnStartUp);
    m_proxyLink = new QLabel(QStringLiteral("<a href=\"proxy\">Use Proxy Server</a>"));
    m_proxyLink->setObjectName(QStringLiteral("UseProxyServer"));
    m_proxyLink->setAccessibleName(QStringLiteral("Use Proxy Server"));
    m_proxyLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                         Qt::LinksAccessibleByKeyboard);
    // Any activation of the link calls the model; the link's target is not read.
    connect(m_proxyLink, &QLabel::linkActivated, this, [this] { m_model.useProxyServer(); });
    auto* update = new QHBoxLayout;
    update->addWidget(m_checkForUpdates);
    update->addSpacing(16);
    update->addWidget(m_proxyLink);
    update->addStretch();

    QGroupBox* power = createPanel(QStringLiteral("Power Units"), true);
    // The handler stores id 1 as kW and any other id as HP.
    m_power = createRadioGroup({{"Hp", "HP"}, {"Kw", "kW"}}, [this](int id) {
        m_model.setField(&ProgramSetupFields::Kw, id == 1);
    });
    auto* powerLayout = new QHBoxLayout(power);
    // Button 1, the one stored as kW, is added first, so kW comes before HP.
    powerLayout->addWidget(m_power->button(1));
    powerLayout->addWidget(m_power->button(0));
    powerLayout->addStretch();

    QGroupBox* units = createPanel(QStringLiteral("Measurement / Weight / Pressure Units"), true);
    m_units = createRadioGroup(
        {{"English", "Imperial / English Units (inch, ft, lb, ton, in.wg)"},
         {"Metric", "Metric Units (cm, m, kg, ton, Pa)"}},
        [this](int id) { m_model.setField(&ProgramSetupFields::Metric, id == 1); });
    auto* unitsLayout = new QVBoxLayout(units);
    // Likewise button 1, the one stored as Metric, is listed first.
    unitsLayout->addWidget(m_units->button(1));
    unitsLayout->addWidget(m_units->button(0));

    QGroupBox* currency = createPanel(QStringLiteral("Currency"), true);
    m_currency = createRadioGroup(
        {{"Euro", "€, Euro"},
         {"Dollar", "$, Dollar"},
         {"PoundSterling", "£, Pound Sterling"},
         {"UserDefinedCurrency", "User defined currency:"}},
        [this](int id) { m_model.setField(&ProgramSetupFields::currencyRadio, id); });
    QLineEdit* customCurrency =
        createTitleEdit("CustomCurrency", "User defined currency", kCurrencyLimit, nullptr,
                        &ProgramSetupFields::customCurrencyEdit);
    // Room for three wide letters plus 14 pixels, matching the three-character limit: with a W 10
    // pixels wide, 44 pixels.
    customCurrency->setFixedWidth(customCurrency->fontMetrics().horizontalAdvance(u'W') * 3 + 14);
    auto* currencyLayout = new QGridLayout(currency);
    // Buttons 0 to 3 take rows 0 to 3; the custom currency edit and its note sit beside button 3.
    for (int id = 0; id < 4; ++id)
        currencyLayout->addWidget(m_currency->button(id), id, 0);
    currencyLayout->addWidget(customCurrency, 3, 1);
    currencyLayout->addWidget(new QLabel(QStringLiteral("(Max 3)")), 3, 2);
    // Column 3 takes the spare width, so the buttons, the edit and the note keep their natural
    // widths.
    currencyLayout->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* box : {introScreen, paybackCumulative, autoPowerUnit})
        layout->addWidget(box);
    layout->addLayout(update);
    layout->addSpacing(8);
    layout->addWidget(power);
    layout->addWidget(units);
    layout->addWidget(currency);
    layout->addStretch();
}

void PreferencesPage::showFields(const ProgramSetupFields& fields) {
    // Visibility is decided on each show, since the dialog can set the update options after the
    // page is built.
    m_checkForUpdates->setVisible(m_model.offersUpdateCheck());
    m_proxyLink->setVisible(m_model.offersUpdateCheck());
    // Kw true maps to button 1, the reverse of the power handler.
    checkRadio(m_power, fields.Kw ? 1 : 0);
    checkRadio(m_units, fields.Metric ? 1 : 0);
    checkRadio(m_currency, fields.currencyRadio);
}
