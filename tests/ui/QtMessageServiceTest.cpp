/*
 * Checks that QtMessageService shows each message kind with a QMessageBox icon and title and each
 * button set as standard buttons, returns the pressed button as an answer, gives the cautious
 * answer when a question is closed without a button, and shows a reason given to Explain under the
 * next message only. ShowAndPress drives every check: a zero-delay timer finds the open modal box,
 * copies what it shows into Shown, then presses a button.
 */
#include "ui/QtMessageService.h"

#include "TestApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What the box showed, read before the button is pressed; reason is its informative text.
struct Shown {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QString reason;
};

// Shows one message and, once the box is up, notes what it shows and presses
// `press` (or closes the box with Escape when `press` is NoButton).
TQlxMessageAnswer ShowAndPress(TQlxMessageKind kind, TQlxMessageButtons buttons,
                               QMessageBox::StandardButton press, Shown& shown,
                               QtMessageService* service = nullptr) {
    // Show returns the pressed button, so it does not return until the box is closed. The box can
    // therefore only be found and pressed from a timer that fires inside the box's event loop, and
    // the lambda runs before ShowAndPress returns, so the references it captured are still valid.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no message box is shown";
            return;
        }
        shown = {box->icon(), box->windowTitle(), box->text(), box->standardButtons(),
                 box->informativeText()};
        // reject() closes the box as Escape does, with no button clicked.
        if (press == QMessageBox::NoButton)
            box->reject();
        else
            box->button(press)->click();
    });
    // A fresh service for each call unless one is passed in; the reason test passes its own so
    // that its Explain reaches this Show.
    QtMessageService ownService;
    return (service != nullptr ? *service : ownService).Show(kind, "Text of the message.", buttons);
}

TEST(QtMessageServiceTest, ShowsTheKindAndButtonsAndReturnsTheChoice) {
    TestApplication<QApplication>();
    Shown shown;
    EXPECT_EQ(
        ShowAndPress(TQlxMessageKind::Warning, TQlxMessageButtons::Ok, QMessageBox::Ok, shown),
        TQlxMessageAnswer::Ok);
    EXPECT_EQ(shown.icon, QMessageBox::Warning);
    EXPECT_EQ(shown.title, "Warning");
    EXPECT_EQ(shown.text, "Text of the message.");
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);

    // Confirmation is shown with the question icon, and YesNoCancel as three standard buttons.
    EXPECT_EQ(ShowAndPress(TQlxMessageKind::Confirmation, TQlxMessageButtons::YesNoCancel,
                           QMessageBox::No, shown),
              TQlxMessageAnswer::No);
    EXPECT_EQ(shown.icon, QMessageBox::Question);
    EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

    EXPECT_EQ(ShowAndPress(TQlxMessageKind::Error, TQlxMessageButtons::OkCancel,
                           QMessageBox::Cancel, shown),
              TQlxMessageAnswer::Cancel);
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.title, "Error");

    EXPECT_EQ(ShowAndPress(TQlxMessageKind::Confirmation, TQlxMessageButtons::YesCancel,
                           QMessageBox::Yes, shown),
              TQlxMessageAnswer::Yes);
    EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::Cancel);

    EXPECT_EQ(ShowAndPress(TQlxMessageKind::Confirmation, TQlxMessageButtons::YesNoAbort,
                           QMessageBox::Abort, shown),
              TQlxMessageAnswer::Abort);
    EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Abort);
}

TEST(QtMessageServiceTest, ClosingAQuestionWithoutAButtonIsTheCautiousAnswer) {
    TestApplication<QApplication>();
    Shown shown;
    // The cautious answer is No for a plain Yes/No question, and Cancel or Abort wherever that
    // button is offered.
    EXPECT_EQ(ShowAndPress(TQlxMessageKind::Confirmation, TQlxMessageButtons::YesNo,
                           QMessageBox::NoButton, shown),
              TQlxMessageAnswer::No);
    EXPECT_EQ(ShowAndPress(TQlxMessageKind::Confirmation, TQlxMessageButtons::YesNoCancel,
                           QMessageBox::NoButton, shown),
              TQlxMessageAnswer::Cancel);
    EXPECT_EQ(ShowAndPress(TQlxMessageKind::Confirmation, TQlxMessageButtons::YesCancel,
                           QMessageBox::NoButton, shown),
              TQlxMessageAnswer::Cancel);
    EXPECT_EQ(shown.icon, QMessageBox::Question);
    EXPECT_EQ(ShowAndPress(TQlxMessageKind::Confirmation, TQlxMessageButtons::YesNoAbort,
                           QMessageBox::NoButton, shown),
              TQlxMessageAnswer::Abort);
}

// "File Error." keeps its text; the reason stands under it, for that message
// alone.
TEST(QtMessageServiceTest, ShowsTheExplainedReasonUnderTheNextMessageOnly) {
    TestApplication<QApplication>();
    QtMessageService service;
    service.Explain("The file /tmp/plant.QORBEProj cannot be read: it is a folder");
    Shown shown;
    ShowAndPress(TQlxMessageKind::Warning, TQlxMessageButtons::Ok, QMessageBox::Ok, shown,
                 &service);
    EXPECT_EQ(shown.text, "Text of the message.");
    EXPECT_EQ(shown.reason, "The file /tmp/plant.QORBEProj cannot be read: it is a folder");

    // No Explain comes before this message: the reason was used up by the message before, so the
    // informative text is empty.
    ShowAndPress(TQlxMessageKind::Warning, TQlxMessageButtons::Ok, QMessageBox::Ok, shown,
                 &service);
    EXPECT_EQ(shown.reason, "");
}

} // namespace
