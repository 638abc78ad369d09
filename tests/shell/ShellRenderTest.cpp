/*
 * Each window is shown and the test waits until it is exposed. Its labels, buttons and group boxes
 * are checked against their size hints, and a grab is saved as a PNG named after the window. The
 * fixture builds on MainWindowFixture and uses its window, dialog answers, actions and update
 * notifier. SetUp picks the picture folder once per test.
 */
#include "MainWindowFixture.h"
#include "shell_window/AboutBox.h"
#include "shell_window/ApplicationSelectionDialog.h"
#include "shell_window/CalculatorWindow.h"
#include "shell_window/SplashScreen.h"

#include <QGroupBox>
#include <QPushButton>
#include <QStatusBar>

// Renders the shell's windows off screen and checks what a person would look
// for: texts whole, nothing outside its window. The pictures go to
// $SOLVANE_RENDER_DIR when it is set (to look at them), else to a temporary
// folder.

namespace {

// Hidden labels are skipped. Word-wrapped labels are skipped too, since a wrapped label may be
// narrower than its one-line size hint. Each other label must be as wide as its hint and lie
// wholly inside the window, with its position mapped to window coordinates.
void ExpectTextsFit(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap())
            continue;
        EXPECT_GE(label->width(), label->sizeHint().width())
            << window.objectName().toStdString() << ": " << label->text().toStdString();
        EXPECT_TRUE(
            window.rect().contains(QRect(label->mapTo(&window, QPoint(0, 0)), label->size())))
            << label->objectName().toStdString();
    }
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }
    // Group boxes are checked whether or not they are visible: each must be at least as tall as
    // its minimum size hint.
    for (QGroupBox* group : window.findChildren<QGroupBox*>())
        EXPECT_GE(group->height(), group->minimumSizeHint().height())
            << group->title().toStdString();
}

class ShellRenderTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        const QString chosen = qEnvironmentVariable("SOLVANE_RENDER_DIR");
        // An unset or empty variable falls back to the fixture's own folder, given by path() with
        // an empty name.
        folder = chosen.isEmpty() ? path(QString()) : chosen;
    }
    void render(QWidget& widget, const char* name) {
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        // Events still queued after exposure, such as layout requests, are handled before any size
        // is read.
        QApplication::processEvents();
        ExpectTextsFit(widget);
        // For example, folder /tmp/r and name "about" give /tmp/r/about.png. A failed save is
        // reported with that file name.
        const QString file = QStringLiteral("%1/%2.png").arg(folder, QString::fromUtf8(name));
        EXPECT_TRUE(widget.grab().save(file)) << file.toStdString();
    }
    QString folder;
};

TEST_F(ShellRenderTest, TheMainWindowWithAndWithoutAProject) {
    render(*window, "main-window");
    // The plant example is opened through the prepared answer of the open dialog. The update
    // signal then fills the right-hand panel, so all four panels have text.
    dialogs.openAnswer = example("plant.QORBEProj");
    action("OpenProject")->trigger();
    // With the notice of a found update at the right.
    emit update->updateAvailableChanged(true);
    render(*window, "main-window-plant");
    // The status bar must be at least as wide as its four panels together, so none of them is cut
    // off.
    EXPECT_GE(window->statusBar()->width(), find<QLabel>("ProjectNamePanel")->width() +
                                                find<QLabel>("ProjectTypePanel")->width() +
                                                find<QLabel>("ActivityPanel")->width() +
                                                find<QLabel>("UpdatePanel")->width());
}

TEST_F(ShellRenderTest, TheSmallWindows) {
    ApplicationSelectionDialog selection([](const QString&) {});
    render(selection, "application-selection");
    EXPECT_LE(selection.width(), 1024);
    AboutBox about(urls);
    render(about, "about");
    CalculatorWindow calculator;
    render(calculator, "calculator");
    SplashScreen splash;
    render(splash, "splash");
}

} // namespace
