/*
 * Builds the Defined Systems group: a combo box listing the model's defined systems and three
 * buttons, each of which calls one SystemsOverviewModel action. showModel() rebuilds the list from
 * the model's view at construction and on every changed() signal.
 */
#include "editor_window/DefinedSystemsBlock.h"

#include "editor_window/EstimationButton.h"
#include "editor_window/SystemsOverviewTexts.h"
#include "estimation_model/SystemsOverviewModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

using namespace SystemsOverviewTexts;

DefinedSystemsBlock::DefinedSystemsBlock(SystemsOverviewModel& model, QWidget* parent)
    : QGroupBox(QString::fromLatin1(DefinedSystemsTitle), parent), m_model(model) {
    setObjectName(QStringLiteral("pnlStp4_Over_DefnSyst"));
    m_systems = new QComboBox;
    m_systems->setObjectName(QStringLiteral("cboDefinedSystems"));
    m_systems->setToolTip(QString::fromLatin1(DefinedSystemsHint));
    m_systems->setAccessibleName(QString::fromLatin1(DefinedSystemsTitle));
    m_systems->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_systems->setMinimumContentsLength(24);
    // activated fires only for the user's choice, not for setCurrentIndex; the slot passes the
    // row's item data, the system number, rather than the row index.
    connect(m_systems, &QComboBox::activated, this,
            [this](int index) { m_model.chooseDefinedSystem(m_systems->itemData(index).toInt()); });

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_systems);
    // Creates a button, connects it to its action and adds it to the row, so the buttons appear in
    // call order.
    auto add = [&](const EstimationButtonText& text, auto action) {
        QPushButton* button = CreateEstimationButton(text);
        connect(button, &QPushButton::clicked, this, action);
        layout->addWidget(button);
    };
    add(EditViewSystem, [this] { m_model.editSystem(true); });
    add(Step4SystemCalculation, [this] { m_model.calculateSystem(true); });
    add(EstimationButtons::ProjectPaybackGraph, [this] { m_model.showProjectGraph(); });
    layout->addStretch();

    connect(&model, &SystemsOverviewModel::changed, this, &DefinedSystemsBlock::showModel);
    showModel();
}

void DefinedSystemsBlock::showModel() {
    const SystemsOverviewModel::View& view = m_model.view();
    // The clear and refill below send no signals to listeners while the list is rebuilt.
    const QSignalBlocker blocker(m_systems);
    m_systems->clear();
    for (const SystemsOverviewModel::DefinedSystem& entry : view.definedSystems)
        m_systems->addItem(entry.title, entry.system);
    // definedSystemShown is a row index into definedSystems; -1 leaves no row selected.
    m_systems->setCurrentIndex(view.definedSystemShown);
}
