/*
 * Builds the Step 3 system editor: a left column of system, drive, motor and incentive inputs
 * beside the operating schedule and duty cycle panels. Number edits come from ParameterEdits,
 * which ties each edit to a parameter of the EditorModel. Text edits, lists, check boxes and radio
 * buttons push each user change into SystemEditorModel through set or a model method. showModel
 * runs once at construction and again on each changed signal of the system editor model or the
 * unit labels, and copies the model back into the widgets. Every caption built here goes into
 * m_captions, so AlignCaptions can line them all up once the last row exists.
 */
#include "editor_window/SystemEditorPanel.h"

#include "editor_model/EditorModel.h"
#include "editor_window/DutyCyclePanel.h"
#include "editor_window/EditorPageParts.h"
#include "editor_window/OperatingSchedulePanel.h"
#include "editor_window/ParameterEdits.h"
#include "ui/ProjectTextValidator.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/ShowModelValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <span>

using namespace EditorPageParts;
using Controls = SystemEditorModel::Controls;

// A number edit's row of the editor: its panel, its caption (the title of
// its parameter when `caption` is null), the edit, and its unit label (whose
// text Program Setup gives when `unit` is null).
struct EditorNumberRow {
    // Object name of the field row's panel that holds caption, edit and unit.
    const char* panel;
    const char* captionName;
    // Caption text; when null, addNumberRows asks the model for the parameter's caption.
    const char* caption;
    int parameter;
    // Maximum number of characters, passed to ParameterEdits::create.
    int maxLength;
    // Object name of the unit label; when null the row gets no unit label at all.
    const char* unitName;
    // Unit text; when null the label is created empty.
    const char* unit;
    // Initial visibility of the row's panel; neither addNumberRows nor showModel changes it later.
    bool shown;
};

namespace {

// Maximum length of the system name and catalog number edits.
constexpr int kTextLength = 45;
// "95.0", the longest static head typed.
constexpr int kStaticHeadLength = 4;

using namespace EditorCaptions;

// One hidden row, added after the flow control lists and before the static head.
constexpr EditorNumberRow kMinimumHeadRow[] = {
    {"pnlStp3_EditSyst_FlowMiniHead", "lblStp3_EditSyst_FlowMiniHead", MinimumHeadCaption.text,
     PrmMinimumHead, 6, "MinHeadExt", nullptr, false},
};

// Drive rows in display order: price, installation cost and number of systems are shown, the
// demand rebate and drive motor efficiency stay hidden; the number of systems has no unit label.
constexpr EditorNumberRow kDriveRows[] = {
    {"pnlStp3_EditSyst_DrivPric", "lblStp3_EditSyst_DrivPric", nullptr, PrmDrivePrice, 7, "Curr_05",
     nullptr, true},
    {"pnlStp3_EditSyst_UtilDmndChrgRebt", "lblStp3_EditSyst_UtilDmndChrgRebt", nullptr,
     PrmDemandRebate, 6, "Curr_07", nullptr, false},
    {"pnlStp3_EditSyst_DrivInstCost", "lblStp3_EditSyst_DrivInstCost", InstallCostCaption.text,
     PrmInstallationCost, 7, "Curr_06", nullptr, true},
    {"pnlStp3_EditSyst_NumbOfSyst", "lblStp3_EditSyst_NumbOfSyst", NumberOfSystemsCaption.text,
     PrmSystems, 6, nullptr, nullptr, true},
    {"pnlStp3_EditSyst_DrivMotrEffc", "lblStp3_EditSyst_DrivMotrEffc", nullptr,
     PrmDriveMotorEfficiency, 6, DriveMotorEfficiencyUnit.objectName, DriveMotorEfficiencyUnit.text,
     false},
};

// Motor rows in display order after the motor type list: only power and efficiency are shown.
constexpr EditorNumberRow kMotorRows[] = {
    {"pnlStp3_EditSyst_MotrPowr", "lblStp3_EditSyst_MotrPowr", MotorPowerCaption.text,
     PrmMotorPower, 6, "Power_Label_01", nullptr, true},
    {"pnlStp3_EditSyst_MotrEffc", "lblStp3_EditSyst_MotrEffc", nullptr, PrmMotorEfficiency, 6,
     MotorEfficiencyUnit.objectName, MotorEfficiencyUnit.text, true},
    {"pnlStp3_EditSyst_MotrPric", "lblStp3_EditSyst_MotrPric", nullptr, PrmRewindCost, 6,
     "lblStp3_EditSyst_MotrPric_Unit", nullptr, false},
    {"pnlStp3_EditSyst_MotrFla", "lblStp3_EditSyst_MotrFla", FlaCaption.text, PrmMotorFla, 6,
     MotorFlaUnit.objectName, MotorFlaUnit.text, false},
    {"pnlStp3_EditSyst_MotrNumbOfTimeRwnd", "lblStp3_EditSyst_MotrNumbOfTimeRwnd",
     TimesRewoundCaption.text, PrmTimesRewound, 6, nullptr, nullptr, false},
    {"pnlStp3_EditSyst_MotrRpm", "lblStp3_EditSyst_MotrRpm", RpmCaption.text, PrmMotorRpm, 6,
     nullptr, nullptr, false},
    {"pnlStp3_EditSyst_MotrEffcLostPerRwnd", "lblStp3_EditSyst_MotrEffcLostPerRwnd",
     EfficiencyLostCaption.text, PrmEfficiencyLostPerRewind, 6,
     EfficiencyLostPerRewindUnit.objectName, EfficiencyLostPerRewindUnit.text, false},
};

// A panel of widgets side by side, without a caption.
QWidget* CreatePlainRow(const char* panelName, std::initializer_list<QWidget*> widgets) {
    auto* panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(panelName));
    auto* row = new QHBoxLayout(panel);
    // Zero margins keep the row's widgets flush with the other rows of the column.
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    // The trailing stretch keeps the widgets packed to the left.
    row->addStretch();
    return panel;
}

} // namespace

// m_edits is created in the initializer list because every number row built below asks it for its
// edit.
SystemEditorPanel::SystemEditorPanel(EditorModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_edits(new ParameterEdits(model, this)) {
    setObjectName(QStringLiteral("pnlStp3_EditSyst"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateTitle(SystemEditorTitle));

    auto* columns = new QHBoxLayout;
    // The input column keeps its natural width and sits at the top; the right side gets all extra
    // width.
    columns->addWidget(createInputColumn(), 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(new OperatingSchedulePanel(model, *m_edits));
    auto* duty = new DutyCyclePanel(model, *m_edits);
    // The duty cycle panel's request is passed on as this panel's own signal.
    connect(duty, &DutyCyclePanel::graphRequested, this, &SystemEditorPanel::graphRequested);
    // Stretch 1 gives the duty cycle panel the height left under the operating schedule.
    right->addWidget(duty, 1);
    columns->addSpacing(12);
    columns->addLayout(right, 1);
    layout->addLayout(columns);

    // Bound to no parameter and never shown.
    auto* unbound = new QLineEdit;
    unbound->setObjectName(QStringLiteral("A111"));
    unbound->hide();
    layout->addWidget(unbound);

    // Runs only after every row is built, since it needs the full set of captions in m_captions.
    AlignCaptions(m_captions);
    connect(&model.systemEditor(), &SystemEditorModel::changed, this,
            &SystemEditorPanel::showModel);
    connect(&model.labels(), &EditorUnitLabels::changed, this, &SystemEditorPanel::showModel);
    // Fills the widgets with the current state; the connections above only react to later changes.
    showModel();
}

// Lays out the sections in a fixed order, each number section fed from its row table, with 8-pixel
// gaps between the sections.
QWidget* SystemEditorPanel::createInputColumn() {
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("pnlStp3_EditSyst_Inputs"));
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    addSystemData(column);
    column->addSpacing(8);
    column->addWidget(CreateTitle(DriveDataTitle));
    addNumberRows(column, kDriveRows, std::size(kDriveRows));
    addDriveSelection(column);
    column->addSpacing(8);
    column->addWidget(CreateTitle(MotorDataTitle));
    addMotorLists(column);
    column->addSpacing(8);
    addIncentive(column);
    column->addStretch();
    return widget;
}

void SystemEditorPanel::addSystemData(QVBoxLayout* column) {
    column->addWidget(CreateTitle(SystemDataTitle));
    m_systemName = createTextEdit("SystemIndentification", kTextLength);
    // Each change of the text is stored at once in the controls of the system editor model.
    connect(m_systemName, &QLineEdit::textChanged, this, [this](const QString& name) {
        m_model.systemEditor().set(&Controls::systemIdentification, name);
    });
    QLabel* nameCaption = CreateLabel(SystemNameLabel);
    column->addWidget(CreateFieldRow("pnlStp3_EditSyst_SystIden", nameCaption, m_systemName));

    m_applicationType = createList("AppType");
    for (const ListItem& item : ApplicationTypes)
        m_applicationType->addItem(QString::fromLatin1(item.text), item.code);
    // Only a choice of the user restores the type's duty cycle.
    connect(m_applicationType, &QComboBox::activated, this, [this](int index) {
        // The list's item data holds the type code, so the model receives the code and not the
        // row.
        m_model.chooseApplicationType(m_applicationType->itemData(index).toInt());
    });
    QLabel* typeCaption = CreateLabel(ApplicationTypeLabel);
    column->addWidget(CreateFieldRow("pnlStp3_EditSyst_AppType", typeCaption, m_applicationType));

    m_fanFlowControl = createList("FanFlowControl");
    m_pumpFlowControl = createList("PumpFlowControl");
    // Both lists share one handler that stores the chosen code; showModel later shows only the
    // list that matches the application type.
    for (QComboBox* list : {m_fanFlowControl, m_pumpFlowControl})
        connect(list, &QComboBox::activated, this, [this, list](int index) {
            m_model.systemEditor().setFlowControlCode(list->itemData(index).toInt());
        });
    QLabel* flowCaption = CreateLabel(FlowControlLabel);
    auto* lists = new QWidget;
    auto* listRow = new QHBoxLayout(lists);
    listRow->setContentsMargins(0, 0, 0, 0);
    listRow->addWidget(m_fanFlowControl);
    listRow->addWidget(m_pumpFlowControl);
    // One field row holds both lists; the caption's buddy is the fan list.
    m_flowControlPanel = CreateFieldRow("pnlStp3_EditSyst_FlowCtrl", flowCaption, lists);
    flowCaption->setBuddy(m_fanFlowControl);
    for (QComboBox* list : {m_fanFlowControl, m_pumpFlowControl})
        list->setAccessibleName(AccessibleText(flowCaption->text()));
    column->addWidget(m_flowControlPanel);
    // The captions join m_captions in display order.
    m_captions.insert(m_captions.end(), {nameCaption, typeCaption, flowCaption});
    addNumberRows(column, kMinimumHeadRow, std::size(kMinimumHeadRow));
    addStaticHead(column);
}

void SystemEditorPanel::addStaticHead(QVBoxLayout* column) {
    // Its caption, longer than the others, keeps out of their column; showModel
    // words it for the application.
    m_staticHeadCaption = CreateLabel(StaticHeadPumpCaption);
    // The edit starts with the pump caption's accessible name; showModel renames caption and edit
    // together when the application type changes.
    m_staticHeadEdit = m_edits->create(PrmStaticHead, kStaticHeadLength,
                                       AccessibleText(m_staticHeadCaption->text()));
    m_staticHeadPanel =
        CreateFieldRow("pnlStp3_EditSyst_StatHead", m_staticHeadCaption, m_staticHeadEdit);
    column->addWidget(m_staticHeadPanel);
}

// For each row, the caption text is the row's own or the parameter's caption from the model, the
// edit comes from m_edits bound to the row's parameter, and a unit label is made only when
// unitName is set. For example, the number of systems row has no unitName, so CreateFieldRow gets
// nullptr for the unit.
void SystemEditorPanel::addNumberRows(QVBoxLayout* column, const EditorNumberRow* rows,
                                      std::size_t count) {
    for (const EditorNumberRow& row : std::span(rows, count)) {
        QLabel* caption = CreateLabel(
            row.captionName, row.caption != nullptr ? QString::fromUtf8(row.caption)
                                                    : m_model.parameterCaption(row.parameter));
        QLineEdit* edit =
            m_edits->create(row.parameter, row.maxLength, AccessibleText(caption->text()));
        QLabel* unit =
            row.unitName != nullptr
                ? CreateLabel(row.unitName, row.unit != nullptr ? QString::fromUtf8(row.unit) : "")
                : nullptr;
        QWidget* panel = CreateFieldRow(row.panel, caption, edit, unit);
        // Hidden rows are still built, and their edits stay bound to their parameters.
        panel->setVisible(row.shown);
        column->addWidget(panel);
        // Hidden rows' captions join m_captions too.
        m_captions.push_back(caption);
    }
}

void SystemEditorPanel::addDriveSelection(QVBoxLayout* column) {
    // The drive catalog is not offered; its values travel with the system.
    auto* selection = new QWidget;
    selection->setObjectName(QStringLiteral("pnlStp3_EditSyst_DrivSele"));
    auto* layout = new QVBoxLayout(selection);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CreateTitle(DriveSelectionTitle));
    m_catalogNumber = createTextEdit("CatNumber", kTextLength);
    connect(m_catalogNumber, &QLineEdit::textChanged, this, [this](const QString& number) {
        m_model.systemEditor().set(&Controls::catalogNumber, number);
    });
    QLabel* caption = CreateLabel("lblStp3_EditSyst_CataNumb", CatalogNumberCaption.text);
    layout->addWidget(CreateFieldRow("pnlStp3_EditSyst_CataNumb", caption, m_catalogNumber));
    m_captions.push_back(caption);
    // Both check boxes take caption text and object name from their caption entries.
    m_autoSearch = new QCheckBox(QString::fromUtf8(AutoSearchCaption.text));
    m_autoSearch->setObjectName(QString::fromLatin1(AutoSearchCaption.objectName));
    m_bypass = new QCheckBox(QString::fromUtf8(BypassCaption.text));
    m_bypass->setObjectName(QString::fromLatin1(BypassCaption.objectName));
    connect(m_autoSearch, &QCheckBox::toggled, this,
            [this](bool checked) { m_model.systemEditor().set(&Controls::autoSearch, checked); });
    connect(m_bypass, &QCheckBox::toggled, this,
            [this](bool checked) { m_model.systemEditor().set(&Controls::bypass, checked); });
    layout->addWidget(m_autoSearch);
    layout->addWidget(m_bypass);
    // The whole selection panel is hidden, yet its handlers still write the model and showModel
    // still fills its widgets.
    selection->hide();
    column->addWidget(selection);
}

void SystemEditorPanel::addMotorLists(QVBoxLayout* column) {
    // The motor types are plain text items without data, so the list's position is what the model
    // stores.
    m_motorType = createList("cbMotorType");
    for (const char* type : MotorTypes)
        m_motorType->addItem(QString::fromLatin1(type));
    m_motorType->setAccessibleName(QString::fromLatin1(MotorTypeAccessibleName));
    connect(m_motorType, &QComboBox::activated, this,
            [this](int position) { m_model.chooseMotorType(position); });
    // The caption is created with no text, yet it still joins m_captions.
    QLabel* typeCaption = CreateLabel("lblStp3_EditSyst_MotrType", {});
    column->addWidget(CreateFieldRow("pnlStp3_EditSyst_MotrType", typeCaption, m_motorType));
    m_captions.push_back(typeCaption);
    addNumberRows(column, kMotorRows, std::size(kMotorRows));

    m_voltage = createList("VoltageClass");
    for (const char* voltage : Voltages)
        m_voltage->addItem(QString::fromLatin1(voltage));
    // The voltage list, like the motor type list, is stored by position.
    connect(m_voltage, &QComboBox::activated, this, [this](int position) {
        m_model.systemEditor().set(&Controls::voltagePosition, position);
    });
    QLabel* voltageCaption = CreateLabel("lblStp3_EditSyst_MotrVltg", VoltageCaption.text);
    QWidget* voltage = CreateFieldRow("pnlStp3_EditSyst_MotrVltg", voltageCaption, m_voltage);
    // The voltage row is hidden but still kept in step with the model.
    voltage->hide();
    column->addWidget(voltage);
    m_captions.push_back(voltageCaption);
}

void SystemEditorPanel::addIncentive(QVBoxLayout* column) {
    column->addWidget(CreateTitle(IncentiveTitle));
    // The caption text is the model's caption for the motor power rebate parameter.
    QLabel* caption = CreateLabel("lblStp3_EditSyst_UtilMotrPowrRebt",
                                  m_model.parameterCaption(PrmMotorPowerRebate));
    QLineEdit* rebate = m_edits->create(PrmMotorPowerRebate, 6, AccessibleText(caption->text()));
    // The unit list starts empty; showModel adds its items from the unit label texts, each with
    // its index as data.
    m_rebateUnit = createList("cboStp3_EditSyst_UtilMotrPowrRebt_Unit");
    m_rebateUnit->setAccessibleName(QString::fromLatin1(MotorPowerRebateUnitAccessibleName));
    connect(m_rebateUnit, &QComboBox::activated, this, [this](int index) {
        // The item data, not the row, is stored as the rebate unit code.
        m_model.systemEditor().set(&Controls::motorPowerRebateUnit,
                                   m_rebateUnit->itemData(index).toInt());
    });
    column->addWidget(
        CreateFieldRow("pnlStp3_EditSyst_UtilMotrPowrRebt", caption, rebate, m_rebateUnit));
    m_captions.push_back(caption);

    m_rebateOneTime = CreateChoice(OneTimeChoice);
    m_rebateYearly = CreateChoice(YearlyChoice);
    // Only the button that becomes checked writes the model, so the other button's toggled(false)
    // cannot overwrite the choice.
    connect(m_rebateOneTime, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_model.systemEditor().set(&Controls::motorPowerRebateOneTime, true);
    });
    connect(m_rebateYearly, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_model.systemEditor().set(&Controls::motorPowerRebateOneTime, false);
    });
    // The choices stand under the incentive's edit.
    QLabel* indent = CreateLabel("lblStp3_EditSyst_UtilMotrPowrRebtIntr", {});
    // As a caption the empty label gets the captions' aligned width, which pushes the radio
    // buttons under the edit.
    m_captions.push_back(indent);
    column->addWidget(CreatePlainRow("pnlStp3_EditSyst_UtilMotrPowrRebtIntr",
                                     {indent, m_rebateOneTime, m_rebateYearly}));
}

QComboBox* SystemEditorPanel::createList(const char* name) {
    auto* list = new QComboBox;
    list->setObjectName(QString::fromLatin1(name));
    // AdjustToContents sizes each list to its longest item, which matters for lists whose items
    // showModel replaces.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

QLineEdit* SystemEditorPanel::createTextEdit(const char* name, int maxLength) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    // At most kTextLength characters can be typed.
    edit->setMaxLength(maxLength);
    // Most names of the 45 characters allowed show whole.
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 36);
    // The validator filters the typed text as a project name.
    ProjectTextValidator::install(edit, ProjectTextValidator::Filter::ProjectName);
    return edit;
}

void SystemEditorPanel::leaveFocusedEdit() {
    m_edits->leaveFocusedEdit();
}

void SystemEditorPanel::selectNameOnNextFocus() {
    SelectAllOnNextFocus(m_systemName);
}

// Compares only the item texts: with the same count and every text equal it returns without
// touching the list, so the current selection survives. For example, three items against the same
// three texts leave the list as it is, while two items against three texts rebuild it. The item
// codes are not compared.
void SystemEditorPanel::fillFlowControlList(QComboBox* list, int applicationType) {
    const auto items = m_model.systemEditor().flowControlItems(applicationType);
    bool same = list->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->itemText(i) == items[static_cast<std::size_t>(i)].second;
    if (same)
        return;
    list->clear();
    for (const auto& [code, text] : items)
        list->addItem(text, code);
}

void SystemEditorPanel::showModel() {
    const SystemEditorModel& editor = m_model.systemEditor();
    const Controls& controls = editor.controls();
    ShowModelText(m_systemName, controls.systemIdentification);
    ShowModelText(m_catalogNumber, controls.catalogNumber);
    // findData gives -1 for a code not in the list, which leaves the list with no selection.
    m_applicationType->setCurrentIndex(m_applicationType->findData(controls.applicationType));

    fillFlowControlList(m_fanFlowControl, ApplicationTypeFan);
    fillFlowControlList(m_pumpFlowControl, ApplicationTypePump);
    // Each list shows its own stored code, since flowControlCodes keeps one code per application
    // type.
    m_fanFlowControl->setCurrentIndex(
        m_fanFlowControl->findData(controls.flowControlCodes[ApplicationTypeFan]));
    m_pumpFlowControl->setCurrentIndex(
        m_pumpFlowControl->findData(controls.flowControlCodes[ApplicationTypePump]));
    const bool fan = controls.applicationType == ApplicationTypeFan;
    const bool pump = controls.applicationType == ApplicationTypePump;
    m_fanFlowControl->setVisible(fan);
    m_pumpFlowControl->setVisible(pump);
    m_flowControlPanel->setVisible(fan || pump);
    // The static head caption is worded for the current application type.
    const QString staticHeadCaption =
        QString::fromUtf8(StaticHeadCaption(controls.applicationType).text);
    // The caption and accessible name are set only when the text changes.
    if (m_staticHeadCaption->text() != staticHeadCaption) {
        m_staticHeadCaption->setText(staticHeadCaption);
        m_staticHeadEdit->setAccessibleName(AccessibleText(staticHeadCaption));
    }
    m_staticHeadEdit->setToolTip(QString::fromUtf8(StaticHeadHint(controls.applicationType).text));
    // The static head and flow control rows show only for fan or pump.
    m_staticHeadPanel->setVisible(fan || pump);

    ShowModelChecked(m_autoSearch, controls.autoSearch);
    ShowModelChecked(m_bypass, controls.bypass);
    // The motor type and voltage lists are selected by stored position, as their handlers store
    // it.
    m_motorType->setCurrentIndex(controls.motorTypePosition);
    m_voltage->setCurrentIndex(controls.voltagePosition);
    ShowModelChecked(m_rebateOneTime, controls.motorPowerRebateOneTime);
    // Both radio buttons are set, so exactly one shows checked for the stored flag.
    ShowModelChecked(m_rebateYearly, !controls.motorPowerRebateOneTime);

    const auto& unitTexts = m_model.labels().motorPowerRebateUnitTexts();
    // The list grows to the number of unit texts and retitles existing items in place, so the
    // current index survives a change of the labels. For example, two texts and an empty list add
    // items with data 0 and 1, and a later change only sets their texts. Items past the number of
    // texts are kept.
    for (std::size_t code = 0; code < unitTexts.size(); ++code) {
        const int index = static_cast<int>(code);
        if (m_rebateUnit->count() <= index)
            m_rebateUnit->addItem(unitTexts[code], index);
        else
            m_rebateUnit->setItemText(index, unitTexts[code]);
    }
    // The unit is selected by its code.
    m_rebateUnit->setCurrentIndex(m_rebateUnit->findData(controls.motorPowerRebateUnit));
    // The unit labels are filled last from the model's labels.
    ShowUnitLabels(this, m_model.labels());
}
