/*
 * Builds the Efficiency Setup page: a Flow column of labels, then one panel for each entry of
 * EfficiencySetupCurves. A curve whose method has one parameter for all points gets a single edit
 * with a "%" sign; every other curve gets one edit per flow point. All curve panels are then given
 * one common width, and a reset button calls resetEfficiencySetup.
 */
#include "settings_window/EfficiencySetupPage.h"

#include "engine/QlxEnergyTypes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

EfficiencySetupPage::EfficiencySetupPage(ProgramSetupModel& model)
    : ProgramSetupPageWidget(model, "EfficiencySetupPage") {
    const int rowHeight = QLineEdit().sizeHint().height();

    auto* panels = new QHBoxLayout;
    QGroupBox* flow = createPanel(QStringLiteral("Flow"), false);
    auto* flowLayout = new QVBoxLayout(flow);
    // Each label is a line edit tall, so it lines up with the edits of the per-point panels.
    for (int point = 1; point <= FlowPercentCount; ++point)
        flowLayout->addWidget(createRowLabel(flowText(point), rowHeight));
    panels->addWidget(flow);

    std::vector<QGroupBox*> curvePanels;
    for (TVarg5EfficiencyType type : EfficiencySetupCurves) {
        const TQlxEfficiencyMethod& method = *FindEfficiencyMethod(type);
        QGroupBox* panel = createPanel(curvePanelTitle(type), true);
        curvePanels.push_back(panel);
        auto* grid = new QGridLayout(panel);
        if (method.OneParameterForAllPoints) {
            grid->addWidget(createParameterEdit(method.FirstParameter,
                                                EfficiencyControlName(method, 1),
                                                curvePanelTitle(type)),
                            0, 0);
            grid->addWidget(new QLabel(QStringLiteral("%")), 0, 1);
            // The stretch row under the single edit keeps it at the top of its panel.
            grid->setRowStretch(1, 1);
        } else {
            // Point p goes in row p - 1, the row of its flow label.
            for (int point = 1; point <= FlowPercentCount; ++point)
                grid->addWidget(createParameterEdit(method.ParameterOfPoint(point),
                                                    EfficiencyControlName(method, point),
                                                    curvePanelTitle(type) + u' ' + flowText(point)),
                                point - 1, 0);
        }
        panels->addWidget(panel, 0);
    }
    // The curves side by side in columns of one width, whatever their titles.
    int widest = 0;
    for (QGroupBox* panel : curvePanels) {
        panel->ensurePolished(); // measured in the style's fonts, as it is shown
        widest = std::max(widest, panel->minimumSizeHint().width());
    }
    // With panels 80 and 120 pixels wide at least, both become 120 wide.
    for (QGroupBox* panel : curvePanels)
        panel->setFixedWidth(widest);
    // The stretch keeps the panels at the left when the page is wider than they are.
    panels->addStretch();

    layOutTitledPage("Efficiency Setup",
                     createResetButton("ResetEfficiency", "Reset efficiency values to default.",
                                       &ProgramSetupModel::resetEfficiencySetup),
                     panels);
}
