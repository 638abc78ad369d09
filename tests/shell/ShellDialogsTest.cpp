/*
 * Drives the application selection dialog, the calculator, the about box and the splash screen the
 * way a user would, then checks what each shows or returns. The selection fixture holds one dialog
 * whose help callback records every topic asked. Its choose() helper queues the user's actions on
 * a zero-delay timer and then enters the dialog's own choose(), so the actions run while the
 * dialog waits and the result is the optional choice. Widgets are found by object name and type
 * through Find. The about box gets a URL opener that records requests instead of opening them.
 */
#include "RecordingMessageService.h"
#include "TestApplication.h"
#include "engine/QlxShared.h"
#include "shell_window/AboutBox.h"
#include "shell_window/ApplicationSelectionDialog.h"
#include "shell_window/CalculatorWindow.h"
#include "shell_window/SplashScreen.h"
#include "ui/UrlOpener.h"
#include "version/ProgramVersion.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The small windows of the shell, driven as a user drives them.

namespace {

// A missing child is recorded as a test failure naming the object, and nullptr is still returned
// to the caller.
template <typename Child> Child* Find(QWidget& window, const char* name) {
    auto* found = window.findChild<Child*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

class ApplicationSelectionDialogTest : public ::testing::Test {
protected:
    // Opens the selection, lets `act` work in it, and gives the choice.
    std::optional<ApplicationChoice> choose(const std::function<void()>& act) {
        // The action is queued, not called, so it runs only once choose() below has the dialog
        // waiting for input; called first, it would click before any choice is awaited.
        QTimer::singleShot(0, act);
        return selection.choose();
    }
    void click(const char* name) { Find<QPushButton>(selection, name)->click(); }

    // Members initialise in declaration order, so the application exists before the dialog below
    // is built, as any Qt widget requires.
    QApplication& application = TestApplication<QApplication>();
    QStringList helpTopics;
    // Each help request appends its topic, so a test can check both which topic was asked and how
    // often.
    ApplicationSelectionDialog selection{[this](const QString& topic) { helpTopics << topic; }};
};

TEST_F(ApplicationSelectionDialogTest, EachStartButtonMakesItsChoice) {
    EXPECT_EQ(selection.windowTitle(), QStringLiteral("Solvane"));
    auto* list = Find<QListWidget>(selection, "ApplicationList");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Fan"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Pump"));

    std::optional<ApplicationChoice> choice = choose([&] {
        EXPECT_EQ(list->currentRow(), 0); // preselected
        list->setCurrentRow(1);
        click("SingleStart");
    });
    // A single start gives project type 0 with the application set to the selected row, here 1.
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->projectType, 0);
    EXPECT_EQ(choice->application, 1);

    // Shown again: the first application is selected again.
    choice = choose([&] { click("SingleStart"); });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->application, 0);

    // The multi start gives project type 1 and leaves the application empty whatever row is
    // selected.
    choice = choose([&] { click("MultiStart"); });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->projectType, 1);
    EXPECT_FALSE(choice->application.has_value());
}

TEST_F(ApplicationSelectionDialogTest, EnterStartsTheSelectedApplicationOrPressesTheFocusedButton) {
    auto* list = Find<QListWidget>(selection, "ApplicationList");
    std::optional<ApplicationChoice> choice = choose([&] {
        list->setFocus();
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Return);
    });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->projectType, 0);
    EXPECT_EQ(choice->application, 1);

    choice = choose([&] {
        auto* multi = Find<QPushButton>(selection, "MultiStart");
        multi->setFocus();
        // Key_Enter with KeypadModifier is the keypad's Enter key, which is distinct from Return;
        // on a focused button it presses that button.
        QTest::keyClick(multi, Qt::Key_Enter, Qt::KeypadModifier);
    });
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->projectType, 1);

    choice = choose([&] {
        auto* cancel = Find<QPushButton>(selection, "CancelButton");
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
    });
    EXPECT_FALSE(choice);
}

TEST_F(ApplicationSelectionDialogTest, NoSelectionCancelAndHelpMakeNoChoice) {
    auto* list = Find<QListWidget>(selection, "ApplicationList");
    const std::optional<ApplicationChoice> choice = choose([&] {
        // With no row selected the single start is ignored, and help leaves the dialog open. Only
        // Cancel ends it, so the choice is empty and exactly one help topic is recorded.
        list->clearSelection();
        click("SingleStart"); // nothing happens
        EXPECT_TRUE(selection.isVisible());
        click("HelpButton");
        click("CancelButton");
    });
    EXPECT_FALSE(choice);
    EXPECT_EQ(helpTopics, QStringList{QStringLiteral("NEW_PROJECT")});
    EXPECT_EQ(Find<QPushButton>(selection, "CancelButton")->toolTip(),
              QStringLiteral("Go Back to the main menu"));
}

TEST(CalculatorWindowTest, TheKeyboardAndTheButtonsDriveTheCalculator) {
    TestApplication<QApplication>();
    // With these separators, 50 - 8,5 below gives 41.5, so the comma key also enters a decimal
    // point.
    SetNumberSeparators(".", ",");
    CalculatorWindow calculator;
    calculator.show();
    // Key clicks are sent only after the window is exposed, so they reach a shown window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calculator));
    auto* display = Find<QLineEdit>(calculator, "Display");
    QTest::keyClicks(&calculator, "12.5*4");
    QTest::keyClick(&calculator, Qt::Key_Return);
    EXPECT_EQ(display->text(), QStringLiteral("50"));
    QTest::keyClicks(&calculator, "-8,5=");
    EXPECT_EQ(display->text(), QStringLiteral("41.5"));
    // F9 changes the sign: 41.5 becomes -41.5. Escape then clears to 0 without closing the window.
    QTest::keyClick(&calculator, Qt::Key_F9);
    EXPECT_EQ(display->text(), QStringLiteral("-41.5"));
    QTest::keyClick(&calculator, Qt::Key_Escape);
    EXPECT_EQ(display->text(), QStringLiteral("0"));
    EXPECT_TRUE(calculator.isVisible());

    // 7 ÷ 0 = shows "Error".
    for (const char* name : {"Digit7", "DivideButton", "Digit0", "EqualsButton"})
        Find<QPushButton>(calculator, name)->click();
    EXPECT_EQ(display->text(), QStringLiteral("Error"));
    // A digit after the error starts a new entry, and Backspace on that single digit leaves 0.
    QTest::keyClick(&calculator, Qt::Key_3);
    QTest::keyClick(&calculator, Qt::Key_Backspace);
    EXPECT_EQ(display->text(), QStringLiteral("0"));
}

// Records every URL it is asked to open and reports success, so nothing is launched during the
// test.
class NoUrls final : public UrlOpener {
public:
    std::vector<QUrl> opened;
    bool openUrl(const QUrl& url) override {
        opened.push_back(url);
        return true;
    }
};

TEST(AboutBoxTest, ShowsTheVersionAndTheWebLink) {
    TestApplication<QApplication>();
    NoUrls urls;
    AboutBox about(urls);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Solvane for VFDs"));
    EXPECT_EQ(Find<QLabel>(about, "Version")->text(),
              QStringLiteral("Version ") + QString::fromLatin1(ProgramVersion));
    // Emitting the label's linkActivated signal stands in for a click on the link. The opener must
    // then receive exactly that URL, once.
    QMetaObject::invokeMethod(Find<QLabel>(about, "WebLink"), "linkActivated",
                              Q_ARG(QString, QStringLiteral("https://www.tessarine.example")));
    ASSERT_EQ(urls.opened.size(), 1U);
    EXPECT_EQ(urls.opened[0], QUrl(QStringLiteral("https://www.tessarine.example")));
}

TEST(SplashScreenTest, TheSplashIsBorderlessOnTopAndAClickHidesIt) {
    TestApplication<QApplication>();
    SplashScreen splash;
    splash.showNow();
    EXPECT_TRUE(splash.isVisible());
    // The splash keeps a fixed 626×338 size, has no frame and stays on top. Any left click hides
    // it.
    EXPECT_EQ(splash.size(), QSize(626, 338));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    QTest::mouseClick(&splash, Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
}

} // namespace
