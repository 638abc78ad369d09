/*
 * Builds the Carbon Footprint page: a radio group of electricity sources, each with its factor
 * edit beside it, the user defined title, a line with the weight unit, two notes and a reset
 * button. Picking a source stores its id in the model's carbonRadio field. showFields then checks
 * the matching button and sets the unit text from the fields.
 */
#include "settings_window/CarbonFootprintPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCarbonTitleLimit = 12;

} // namespace

CarbonFootprintPage::CarbonFootprintPage(ProgramSetupModel& model)
    : ProgramSetupPageWidget(model, "CarbonFootprintPage") {
    QGroupBox* emissions = createPanel(QStringLiteral("Carbon Emissions"), true);
    m_source = createRadioGroup(
        {{"Coal", "Coal"},
         {"NaturalGas", "Natural Gas"},
         {"Oil", "Oil"},
         {"UserDefined", "User Defined"}},
        [this](int id) { m_model.setField(&ProgramSetupFields::carbonRadio, id); });
    auto* grid = new QGridLayout(emissions);
    // Each factor's Selection is both the id of its button in m_source and its grid row; the
    // factor edit sits in column 1 of that row, and its caption is the button's text.
    for (const TQlxCarbonFactor& factor : CarbonFactors) {
        grid->addWidget(m_source->button(factor.Selection), factor.Selection, 0);
        grid->addWidget(createParameterEdit(factor.Parameter, std::string(factor.ControlName),
                                            m_source->button(factor.Selection)->text()),
                        factor.Selection, 1);
    }
    // The title edit and the unit line take the fixed rows 4 and 5, whatever rows the factors use.
    grid->addWidget(createTitleEdit("CarbonTitle", "User Defined title", kCarbonTitleLimit, nullptr,
                                    &ProgramSetupFields::carbonTitleEdit),
                    4, 0);
    // The unit and the words after it read as one line, a single blank apart.
    m_unit = new QLabel;
    m_unit->setObjectName(QStringLiteral("CarbonUnit"));
    auto* unitLine = new QHBoxLayout;
    unitLine->setSpacing(m_unit->fontMetrics().horizontalAdvance(u' '));
    unitLine->addWidget(m_unit);
    unitLine->addWidget(new QLabel(QStringLiteral("of CO2 produced per kWh")));
    unitLine->addStretch();
    // The unit line spans three columns, and its stretch keeps the unit and its words at the left.
    grid->addLayout(unitLine, 5, 0, 1, 3);
    // Column 2 takes all the spare width, so the buttons and edits keep their natural widths.
    grid->setColumnStretch(2, 1);

    auto* content = new QVBoxLayout;
    content->addWidget(new QLabel(QStringLiteral(
        "Calculate Carbon Dioxide (CO2) savings based on electricity produced from:")));
    content->addWidget(emissions);
    content->addWidget(new QLabel(QStringLiteral("<b>Important Notes:</b>")));
    for (const char* note : {"Carbon emissions default conversion data is based on fuel type in "
                             "Lbs of CO2 for USA.",
                             "Weight unit based on selection in preferences."})
        content->addWidget(new QLabel(QString::fromUtf8(note)));
    layOutTitledPage("Carbon Footprint Calculation",
                     createResetButton("ResetCarbonFootprint",
                                       "Reset carbon footprint values to default.",
                                       &ProgramSetupModel::resetCarbonFootprint),
                     content);
}

void CarbonFootprintPage::showFields(const ProgramSetupFields& fields) {
    checkRadio(m_source, fields.carbonRadio);
    // The unit is a field value, so it is set on each show rather than once in the constructor.
    m_unit->setText(fields.carbonUnitLabel);
}
