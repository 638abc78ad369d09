/*
 * Base of the Program Setup pages. Each create function builds a control and connects the user's
 * edits to a ProgramSetupModel setter. Check boxes and title edits are also recorded with their
 * field member, so that showModel can write the fields back into them. showModel refreshes those
 * recorded controls, colours the titles of the project panels and then calls the page's showFields
 * for the rest. Parameter edits instead bind both ways to their ParameterField, and eventFilter
 * passes their focus losses to the model. checkRadio lets a page show a model value in a radio
 * group without the group reporting it back.
 */
#include "settings_window/ProgramSetupPageWidget.h"

#include "ui/DialogButton.h"
#include "ui/NumberKeyFilter.h"
#include "ui/ProjectTextValidator.h"
#include "ui/ShowModelValue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kNumberTypingLimit = 8;

// Bold, at 1.3 times the label's default point size: 9 pt becomes 11.7 pt.
QLabel* CreatePageTitle(const char* text) {
    auto* title = new QLabel(QString::fromUtf8(text));
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    title->setFont(font);
    return title;
}

} // namespace

ProgramSetupPageWidget::ProgramSetupPageWidget(ProgramSetupModel& model, const char* objectName)
    : m_model(model) {
    setObjectName(QString::fromLatin1(objectName));
}

// Reads the fields once and writes each recorded control through its member pointer; showFields
// comes last and gets the same fields.
void ProgramSetupPageWidget::showModel() {
    const ProgramSetupFields& fields = m_model.fields();
    for (const auto& [box, field] : m_checkBoxes)
        ShowModelChecked(box, fields.*field);
    for (const auto& [edit, field] : m_titleEdits)
        ShowModelText(edit, fields.*field);
    const bool projectOwned = m_model.activeProjectSettingsVisible();
    // Red titles mark these panels while the model shows active project settings; an empty style
    // sheet gives the default look back.
    for (QGroupBox* panel : m_projectPanels)
        panel->setStyleSheet(projectOwned ? QStringLiteral("QGroupBox::title { color: red; }")
                                          : QString());
    showFields(fields);
}

// Only edits listed in m_parameterEdits report a focus loss; the event is always passed on, so the
// focus still moves.
bool ProgramSetupPageWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a context menu leaves the
        // edit where it is.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            for (const auto& [parameter, edit] : m_parameterEdits)
                if (edit == watched)
                    m_model.leaveParameterEdit(parameter);
    }
    return QWidget::eventFilter(watched, event);
}

// --- Controls connected to the model -----------------------------------------------------

QGroupBox* ProgramSetupPageWidget::createPanel(const QString& title, bool projectCarried) {
    // Only panels a project carries are recorded, for the red titles in showModel.
    auto* panel = new QGroupBox(title);
    if (projectCarried)
        m_projectPanels.push_back(panel);
    return panel;
}

QLineEdit* ProgramSetupPageWidget::createParameterEdit(int parameter, const std::string& name,
                                                       const QString& caption) {
    // The name must match a field among the model's parameter fields; the edit starts with that
    // field's text.
    ParameterField* field = m_model.parameterFields().find(name);
    Q_ASSERT(field);
    auto* edit = new QLineEdit(field->text());
    edit->setObjectName(QString::fromStdString(name));
    edit->setAccessibleName(caption);
    edit->setAlignment(Qt::AlignRight);
    // Wide enough for "000.0000" in the edit's font, plus 14 pixels.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000.0000")) + 14);
    NumberKeyFilter::install(edit, kNumberTypingLimit);
    edit->installEventFilter(this);
    // Typing writes the field's text, and a change of the field's text is shown in the edit. With
    // the field and the edit as context objects, each connection ends when its receiver is
    // destroyed.
    connect(edit, &QLineEdit::textChanged, field,
            [field](const QString& text) { field->SetText(text.toStdString()); });
    connect(field, &ParameterField::textChanged, edit,
            [edit](const QString& text) { ShowModelText(edit, text); });
    // A second edit with the same parameter number replaces the first here, so only the later one
    // reports its focus loss.
    m_parameterEdits[parameter] = edit;
    return edit;
}

QCheckBox* ProgramSetupPageWidget::createCheckBox(const char* name, const char* caption,
                                                  bool ProgramSetupFields::*field) {
    auto* box = new QCheckBox(QString::fromUtf8(caption));
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(box->text());
    connect(box, &QCheckBox::toggled, this,
            [this, field](bool checked) { m_model.setField(field, checked); });
    m_checkBoxes.emplace_back(box, field);
    return box;
}

QButtonGroup* ProgramSetupPageWidget::createRadioGroup(
    std::initializer_list<std::pair<const char*, const char*>> choices,
    std::function<void(int)> chosen) {
    auto* group = new QButtonGroup(this);
    int id = 0;
    for (const auto& [name, caption] : choices) {
        auto* button = new QRadioButton(QString::fromUtf8(caption));
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(button->text());
        group->addButton(button, id++);
    }
    // idToggled comes once for the button that is unchecked and once for the one that is checked.
    // Only the checked one calls `chosen`, so a switch from button 0 to button 1 gives chosen(1)
    // once.
    connect(group, &QButtonGroup::idToggled, this,
            [chosen = std::move(chosen)](int id, bool checked) {
                if (checked)
                    chosen(id);
            });
    return group;
}

QLineEdit* ProgramSetupPageWidget::createTitleEdit(const char* name, const char* caption,
                                                   int maxLength, const char* hint,
                                                   QString ProgramSetupFields::*field) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(QString::fromUtf8(caption));
    edit->setMaxLength(maxLength);
    // The hint becomes the tooltip only when one is given; null leaves none.
    if (hint)
        edit->setToolTip(QString::fromUtf8(hint));
    ProjectTextValidator::install(edit, ProjectTextValidator::Filter::ProjectName);
    connect(edit, &QLineEdit::textChanged, this,
            [this, field](const QString& text) { m_model.setField(field, text); });
    m_titleEdits.emplace_back(edit, field);
    return edit;
}

QPushButton* ProgramSetupPageWidget::createResetButton(const char* name, const char* hint,
                                                       void (ProgramSetupModel::*reset)()) {
    QPushButton* button = CreateDialogButton(QStringLiteral("&Reset"), QString::fromLatin1(name),
                                             QString::fromUtf8(hint));
    connect(button, &QPushButton::clicked, &m_model, reset);
    return button;
}

// --- Layout --------------------------------------------------------------------------------

void ProgramSetupPageWidget::layOutTitledPage(const char* title, QPushButton* reset,
                                              QLayout* content) {
    auto* top = new QHBoxLayout;
    top->addWidget(CreatePageTitle(title));
    // The stretch pushes the reset button to the right edge.
    top->addStretch();
    top->addWidget(reset);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(content);
    // Keeps the content at the top when the page is taller than it.
    layout->addStretch();
}

QLabel* ProgramSetupPageWidget::createRowLabel(const QString& text, int height) {
    auto* label = new QLabel(text);
    label->setFixedHeight(height);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QString ProgramSetupPageWidget::curvePanelTitle(TVarg5EfficiencyType type) {
    // Three efficiency types have their own panel titles; every other type takes the name that
    // EfficiencyTypeName gives with 1.
    switch (type) {
    case TVarg5EfficiencyType::vetVariableSpeedDrive:
        return QStringLiteral("VFD / Inverter");
    case TVarg5EfficiencyType::vetCustom1:
        return QStringLiteral("Custom Control 1");
    case TVarg5EfficiencyType::vetCustom2:
        return QStringLiteral("Custom Control 2");
    default:
        return QString::fromStdString(EfficiencyTypeName(type, 1));
    }
}

QString ProgramSetupPageWidget::flowText(int point) {
    return QStringLiteral("%1%").arg(CurvePointPercent(point));
}

// --- Showing -------------------------------------------------------------------------------

void ProgramSetupPageWidget::checkRadio(QButtonGroup* group, int id) {
    // Nothing to do when `id` is already checked, which includes -1 when no button is checked.
    if (group->checkedId() == id)
        return;
    const QSignalBlocker quiet(group); // the group follows the model
    // An id that has a button checks it; any other id, such as -1, unchecks all of them.
    if (QAbstractButton* button = group->button(id)) {
        button->setChecked(true);
        return;
    }
    // None checked: an exclusive group would keep one.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}
