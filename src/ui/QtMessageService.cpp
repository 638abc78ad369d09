/*
 * Maps the engine's message kinds and button sets onto a modal QMessageBox, and maps the clicked
 * standard button back to the engine's answer. The reason stored by Explain becomes the box's
 * informative text. The next Show clears it, so it appears under one message only.
 */
#include "ui/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon IconOf(TQlxMessageKind kind) {
    switch (kind) {
    case TQlxMessageKind::Error:
        return QMessageBox::Critical;
    case TQlxMessageKind::Warning:
        return QMessageBox::Warning;
    case TQlxMessageKind::Information:
        return QMessageBox::Information;
    case TQlxMessageKind::Confirmation:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the enumerators; such a kind gets no icon.
    return QMessageBox::NoIcon;
}

QString TitleOf(TQlxMessageKind kind) {
    switch (kind) {
    case TQlxMessageKind::Error:
        return QStringLiteral("Error");
    case TQlxMessageKind::Warning:
        return QStringLiteral("Warning");
    case TQlxMessageKind::Information:
        return QStringLiteral("Information");
    case TQlxMessageKind::Confirmation:
        return QStringLiteral("Confirm");
    }
    // An unknown kind gets an empty title.
    return {};
}

QMessageBox::StandardButtons ButtonsOf(TQlxMessageButtons buttons) {
    switch (buttons) {
    case TQlxMessageButtons::Ok:
        return QMessageBox::Ok;
    case TQlxMessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case TQlxMessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case TQlxMessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case TQlxMessageButtons::YesCancel:
        return QMessageBox::Yes | QMessageBox::Cancel;
    case TQlxMessageButtons::YesNoAbort:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Abort;
    }
    // An unknown button set falls back to Ok alone.
    return QMessageBox::Ok;
}

// exec returns the standard button that was clicked, as an int.
TQlxMessageAnswer AnswerOf(int button, TQlxMessageButtons buttons) {
    switch (button) {
    case QMessageBox::Ok:
        return TQlxMessageAnswer::Ok;
    case QMessageBox::Yes:
        return TQlxMessageAnswer::Yes;
    case QMessageBox::No:
        return TQlxMessageAnswer::No;
    case QMessageBox::Cancel:
        return TQlxMessageAnswer::Cancel;
    case QMessageBox::Abort:
        return TQlxMessageAnswer::Abort;
    }
    // Any other result, such as Escape on a box without Cancel, gets the answer CautiousAnswer
    // picks for the asked buttons.
    return CautiousAnswer(buttons); // closed without a button
}

} // namespace

TQlxMessageAnswer QtMessageService::Show(TQlxMessageKind kind, const std::string& text,
                                         TQlxMessageButtons buttons) {
    QMessageBox box(IconOf(kind), TitleOf(kind), QString::fromStdString(text), ButtonsOf(buttons),
                    QApplication::activeWindow());
    box.setInformativeText(QString::fromStdString(m_reason));
    // The reason is cleared before the box runs, so a later message shows no stale reason. An
    // empty reason gives an empty informative text.
    m_reason.clear();
    return AnswerOf(box.exec(), buttons);
}

void QtMessageService::Beep() {
    QApplication::beep();
}
