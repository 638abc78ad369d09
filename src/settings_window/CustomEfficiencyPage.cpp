/*
 * Builds the Custom Efficiency page: one panel for each entry of CustomEfficiencyCurves, each with
 * a title edit bound to its field in kCustomTitles and a column of number edits, one per flow
 * point, named and bound by that curve's efficiency method. A reset button calls the model's
 * resetCustomEfficiency.
 */
#include "settings_window/CustomEfficiencyPage.h"

#include "engine/QlxEnergyTypes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kCustomTitleLimit = 25;

// The title edit of a custom control's panel.
struct CustomTitle {
    const char* name;
    const char* caption;
    QString ProgramSetupFields::*field;
};

// In the order of CustomEfficiencyCurves.
const CustomTitle kCustomTitles[] = {
    {"Custom1Title", "Custom Control 1 Title", &ProgramSetupFields::custom1TitleEdit},
    {"Custom2Title", "Custom Control 2 Title", &ProgramSetupFields::custom2TitleEdit},
};

} // namespace

CustomEfficiencyPage::CustomEfficiencyPage(ProgramSetupModel& model)
    : ProgramSetupPageWidget(model, "CustomEfficiencyPage") {
    // A line edit's height, so each flow label is as tall as the edit beside it.
    const int rowHeight = QLineEdit().sizeHint().height();

    auto* panels = new QHBoxLayout;
    // The same index reads kCustomTitles, which must have an entry for every custom curve.
    for (std::size_t i = 0; i < std::size(CustomEfficiencyCurves); ++i) {
        const TVarg5EfficiencyType type = CustomEfficiencyCurves[i];
        // Every custom curve type must have a method; the one found is dereferenced directly.
        const TQlxEfficiencyMethod& method = *FindEfficiencyMethod(type);
        const CustomTitle& custom = kCustomTitles[i];
        QGroupBox* panel = createPanel(curvePanelTitle(type), true);
        auto* grid = new QGridLayout(panel);
        grid->addWidget(new QLabel(QStringLiteral("Title:")), 0, 0);
        grid->addWidget(createTitleEdit(custom.name, custom.caption, kCustomTitleLimit,
                                        "Enter custom control title here", custom.field),
                        0, 1);
        grid->addWidget(new QLabel(QStringLiteral("<b>Flow</b>")), 1, 0, Qt::AlignRight);
        grid->addWidget(new QLabel(QStringLiteral("<b>Efficiency</b>")), 1, 1);
        // Row 0 holds the title and row 1 the headings, so flow point p goes in row p + 1, its
        // label left of its edit.
        for (int point = 1; point <= FlowPercentCount; ++point) {
            grid->addWidget(createRowLabel(flowText(point), rowHeight), point + 1, 0);
            // The accessible caption joins the panel title and the flow text.
            grid->addWidget(createParameterEdit(method.ParameterOfPoint(point),
                                                EfficiencyControlName(method, point),
                                                curvePanelTitle(type) + u' ' + flowText(point)),
                            point + 1, 1, Qt::AlignLeft);
        }
        panels->addWidget(panel);
    }

    layOutTitledPage("Efficiency Setup",
                     createResetButton("ResetCustomEfficiency",
                                       "Reset custom efficiency values to default.",
                                       &ProgramSetupModel::resetCustomEfficiency),
                     panels);
}
