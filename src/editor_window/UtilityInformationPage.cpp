/*
 * Builds the Step 2 utility page, whose fields read from and write to the editor model's
 * UtilityInformationModel. The numeric fields are made through ParameterEdits. The name edit, the
 * incentive radio buttons and the demand basis combo box are wired here by hand. Each of them
 * writes to the model when the user changes it. The model's changed signal, and that of the unit
 * labels, redraw the whole page through showModel. The demand rows and the incentive interval are
 * built and kept in sync, but stay hidden.
 */
#include "editor_window/UtilityInformationPage.h"

#include "editor_model/EditorModel.h"
#include "editor_window/EditorPageParts.h"
#include "editor_window/ParameterEdits.h"
#include "ui/ProjectTextValidator.h"
#include "ui/ShowModelValue.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace EditorPageParts;

namespace {

// This is the maximum length of the utility name edit.
constexpr int kUtilityNameLength = 45;
// This edit length is handed to ParameterEdits::create for each rate, rebate and charge field.
constexpr int kRateLength = 6;

// A field row with its description under the input.
QWidget* WithDescription(QWidget* row, const EditorCaption& description) {
    // The panel takes over the row's object name, and the row gets a "_Field" suffix. For example,
    // pnlStp2_UtilRate names the panel with its description, and pnlStp2_UtilRate_Field names the
    // row inside it.
    auto* panel = new QWidget;
    panel->setObjectName(row->objectName());
    row->setObjectName(row->objectName() + QStringLiteral("_Field"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(row);
    layout->addWidget(CreateDescription(description));
    return panel;
}

} // namespace

UtilityInformationPage::UtilityInformationPage(EditorModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_edits(new ParameterEdits(model, this)) {
    setObjectName(QStringLiteral("pnlStp2_UtilInfo"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createNameRow());

    QLabel* rateCaption = CreateLabel("lblStp2_UtilRate", model.parameterCaption(PrmUtilityRate));
    QLineEdit* rate = m_edits->create(PrmUtilityRate, kRateLength,
                                      AccessibleText(model.parameterCaption(PrmUtilityRate)));
    layout->addWidget(WithDescription(
        CreateFieldRow("pnlStp2_UtilRate", rateCaption, rate, CreateLabel("Curr_01", {})),
        EditorCaptions::UtilityRateDescription));

    QLabel* alternateCaption = CreateLabel(EditorCaptions::AlternateRateLabel);
    QLineEdit* alternate =
        m_edits->create(PrmAlternateRate, kRateLength, AccessibleText(alternateCaption->text()));
    layout->addWidget(WithDescription(CreateFieldRow("pnlStp2_UtilAltrRate", alternateCaption,
                                                     alternate, CreateLabel("Curr_02", {})),
                                      EditorCaptions::AlternateRateDescription));
    layout->addWidget(createRebateRow());
    createDemandRows(layout);

    QPushButton* restore = CreateButton(EditorCaptions::UtilityRestoreButton);
    // The focused edit is left first. Only then does the model restore its defaults, and the
    // model's changed signal then redraws the page through showModel.
    connect(restore, &QPushButton::clicked, this, [this] {
        leaveFocusedEdit();
        m_model.utilityInformation().restoreDefaults();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(restore);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    layout->addWidget(CreateDescription(EditorCaptions::Disclaimer));

    // Captions are found by object name; the list includes the demand charge caption, whose row is
    // hidden.
    AlignCaptions(this, {EditorCaptions::UtilityNameLabel.objectName, "lblStp2_UtilRate",
                         EditorCaptions::AlternateRateLabel.objectName,
                         EditorCaptions::ProjectRebateLabel.objectName,
                         EditorCaptions::DemandChargeLabel.objectName});
    ShowHints(this);

    connect(&model.utilityInformation(), &UtilityInformationModel::changed, this,
            &UtilityInformationPage::showModel);
    connect(&model.labels(), &EditorUnitLabels::changed, this, &UtilityInformationPage::showModel);
    // The page shows the model's current values once at construction, before any signal arrives.
    showModel();
}

QWidget* UtilityInformationPage::createNameRow() {
    m_utilityName = new QLineEdit;
    m_utilityName->setObjectName(QStringLiteral("UtilityName"));
    m_utilityName->setMaxLength(kUtilityNameLength);
    // The minimum width is set to fit about 32 average characters of the edit's font.
    m_utilityName->setMinimumWidth(m_utilityName->fontMetrics().averageCharWidth() * 32);
    ProjectTextValidator::install(m_utilityName, ProjectTextValidator::Filter::ProjectName);
    // Each change to the text is written to the model as it happens, not only when editing ends.
    connect(m_utilityName, &QLineEdit::textChanged, this,
            [this](const QString& name) { m_model.utilityInformation().setUtilityName(name); });
    return WithDescription(CreateFieldRow("pnlStp2_UtilName",
                                          CreateLabel(EditorCaptions::UtilityNameLabel),
                                          m_utilityName),
                           EditorCaptions::UtilityNameDescription);
}

QWidget* UtilityInformationPage::createRebateRow() {
    QLabel* caption = CreateLabel(EditorCaptions::ProjectRebateLabel);
    QLineEdit* rebate =
        m_edits->create(PrmUtilityRebate, kRateLength, AccessibleText(caption->text()));
    QWidget* row = CreateFieldRow("pnlStp2_UtilRebt", caption, rebate, CreateLabel("Curr_03", {}));

    // The interval of the project's incentive is not offered; a loaded
    // project keeps its own.
    auto* interval = new QWidget;
    interval->setObjectName(QStringLiteral("pnlStp2_UtilRebtIntr"));
    auto* radios = new QHBoxLayout(interval);
    radios->setContentsMargins(0, 0, 0, 0);
    m_oneTime = CreateChoice(EditorCaptions::ProjectOneTimeChoice);
    m_yearly = CreateChoice(EditorCaptions::ProjectYearlyChoice);
    // Only the button that becomes checked writes to the model. The button being unchecked sends
    // nothing, so one switch leads to one call to setIncentiveOneTime.
    connect(m_oneTime, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_model.utilityInformation().setIncentiveOneTime(true);
    });
    connect(m_yearly, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_model.utilityInformation().setIncentiveOneTime(false);
    });
    radios->addWidget(m_oneTime);
    radios->addWidget(m_yearly);
    radios->addStretch();
    interval->hide();

    QWidget* panel = WithDescription(row, EditorCaptions::ProjectRebateDescription);
    // Position 1 puts the interval between the field row, at position 0, and the description added
    // by WithDescription. This depends on WithDescription building a QVBoxLayout.
    static_cast<QVBoxLayout*>(panel->layout())->insertWidget(1, interval);
    return panel;
}

void UtilityInformationPage::createDemandRows(QVBoxLayout* layout) {
    // Demand charges are not offered; their values still travel with the project.
    QLabel* chargeCaption = CreateLabel(EditorCaptions::DemandChargeLabel);
    QLineEdit* charge =
        m_edits->create(PrmDemandCharge, kRateLength, AccessibleText(chargeCaption->text()));
    QWidget* chargeRow = WithDescription(
        CreateFieldRow("pnlStp2_UtilDmndChrg", chargeCaption, charge, CreateLabel("Curr_04", {})),
        EditorCaptions::DemandChargeDescription);
    // The hidden charge row still gets its ParameterEdits field, so the value stays in the model.
    chargeRow->hide();
    layout->addWidget(chargeRow);

    m_kvaKw = new QComboBox;
    m_kvaKw->setObjectName(QStringLiteral("KvaKw"));
    for (const char* basis : EditorCaptions::DemandBases)
        m_kvaKw->addItem(QString::fromLatin1(basis));
    // activated is sent only for a choice made by the user. The setCurrentIndex call in showModel
    // therefore does not write the position back to the model.
    connect(m_kvaKw, &QComboBox::activated, this,
            [this](int position) { m_model.utilityInformation().setKvaKwPosition(position); });
    QWidget* basisRow =
        CreateFieldRow("pnlStp2_KvaKw", CreateLabel(EditorCaptions::KvaKwLabel), m_kvaKw);
    basisRow->hide();
    layout->addWidget(basisRow);
}

void UtilityInformationPage::leaveFocusedEdit() {
    m_edits->leaveFocusedEdit();
}

void UtilityInformationPage::showModel() {
    const UtilityInformationModel& utility = m_model.utilityInformation();
    ShowModelText(m_utilityName, utility.utilityName());
    // The model's position is used directly as the combo box index, in the order of
    // EditorCaptions::DemandBases.
    m_kvaKw->setCurrentIndex(utility.kvaKwPosition());
    // Both radio buttons are set from the one incentiveOneTime flag, so exactly one of them shows
    // as checked.
    ShowModelChecked(m_oneTime, utility.incentiveOneTime());
    ShowModelChecked(m_yearly, !utility.incentiveOneTime());
    ShowUnitLabels(this, m_model.labels());
}
