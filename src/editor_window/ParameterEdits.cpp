/*
 * Gives each parameter edit two links with EditorModel: typing goes to setFieldText, and the
 * field's textChanged and readOnlyChanged signals come back to the edit. The event filter turns
 * the user's focus changes into enterField and leaveField. m_parameterOf maps each edit to its
 * parameter for both the filter and leaveFocusedEdit.
 */
#include "editor_window/ParameterEdits.h"

#include "editor_model/EditorModel.h"
#include "engine/QlxProgramParameters.h"
#include "ui/NumberKeyFilter.h"
#include "ui/ShowModelValue.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

ParameterEdits::ParameterEdits(EditorModel& model, QObject* parent)
    : QObject(parent), m_model(model) {}

QLineEdit* ParameterEdits::create(int n, int maxTypedLength, const QString& caption) {
    const std::string name = EditorControlName(n);
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromStdString(name));
    edit->setAccessibleName(caption);
    edit->setAlignment(Qt::AlignRight);
    // Room for the longest number typed, its digit grouping and a decimal point.
    const int characters = maxTypedLength + maxTypedLength / 3 + 1;
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(characters, u'0')) + 14);
    NumberKeyFilter::install(edit, maxTypedLength);
    edit->installEventFilter(this);
    m_parameterOf[edit] = n;

    // A parameter with no field in the model still gets an edit that forwards typing, but nothing
    // fills it or makes it read-only.
    if (ParameterField* field = m_model.parameterFields().find(name)) {
        edit->setText(field->text());
        edit->setReadOnly(field->IsReadOnly());
        connect(field, &ParameterField::textChanged, edit,
                [edit](const QString& text) { ShowModelText(edit, text); });
        connect(field, &ParameterField::readOnlyChanged, edit, &QLineEdit::setReadOnly);
    }
    connect(edit, &QLineEdit::textChanged, this,
            [this, n](const QString& text) { m_model.setFieldText(n, text); });
    return edit;
}

void ParameterEdits::leaveFocusedEdit() {
    // Does nothing when the focus is outside these edits or on no widget at all.
    const auto edit = m_parameterOf.find(QApplication::focusWidget());
    if (edit != m_parameterOf.end())
        m_model.leaveField(edit->second);
}

bool ParameterEdits::eventFilter(QObject* watched, QEvent* event) {
    const auto edit = m_parameterOf.find(watched);
    if (edit != m_parameterOf.end()) {
        // Switching to another window or opening a context menu leaves the
        // edit where it is.
        const auto reason = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut
                                ? static_cast<QFocusEvent*>(event)->reason()
                                : Qt::OtherFocusReason;
        const bool byTheUser =
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (event->type() == QEvent::FocusIn && byTheUser)
            m_model.enterField(edit->second);
        else if (event->type() == QEvent::FocusOut && byTheUser)
            m_model.leaveField(edit->second);
    }
    // Returns the base result, false, so no event is swallowed and the edit still handles its own
    // focus.
    return QObject::eventFilter(watched, event);
}
