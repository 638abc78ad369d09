/*
 * Drives a real formula window the way a user would: each test finds edits, labels, lists and
 * buttons by object name, types or clicks into them, and checks the text shown and what the
 * recording message service caught. The fixture creates the application before any widget. SetUp
 * fixes the number separators so that expected texts such as "1,800.00" hold. Most tests call open
 * first so that key events reach an active window. The checks cover the opening state, the metric
 * variant, correction when leaving an edit, inputs enabled by the calculation list, page turning,
 * reopening and tab order.
 */
#include "formulas_window/FormulaWindow.h"

#include "RecordingMessageService.h"
#include "TestApplication.h"
#include "engine/QlxShared.h"
#include "formulas_window/MetricFormulaWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Drives a real window through its controls, found by name, as a user would.
class FormulaWindowTest : public ::testing::Test {
protected:
    // The expected texts, such as "1,800.00 RPM", depend on these separators: dot for decimals and
    // comma between thousands, whatever the machine's locale.
    void SetUp() override { SetNumberSeparators(".", ","); }

    void open(FormulaWindow& window) {
        window.show();
        QApplication::setActiveWindow(&window);
        // QTest key events go to the focused widget of the active window, so typing before
        // activation would be lost; a failure here is fatal for the helper.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <typename Control> Control* control(const char* name, FormulaWindow& in) {
        // A failed lookup is recorded with the control's name, but null is still returned, so the
        // helper can be used inside expressions.
        auto* found = in.findChild<Control*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* edit(const char* name) { return control<QLineEdit>(name, window); }
    QString result(const char* name) { return control<QLabel>(name, window)->text(); }
    QTabWidget* pages() { return control<QTabWidget>("pageControl", window); }

    // Clicks into the edit, replaces its text by typing, and leaves it with Tab.
    void typeAndLeave(const char* name, const char* text) {
        QLineEdit* target = edit(name);
        // The edit's grandparent is taken as its tab page and shown first, so the edit can take
        // focus even when it lies on another page.
        pages()->setCurrentWidget(target->parentWidget()->parentWidget());
        target->setFocus(Qt::MouseFocusReason);
        // Ctrl+A selects the whole text so the typed text replaces it. Tab then moves focus away,
        // and leaving the edit is what corrects and recalculates.
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Tab);
    }

    void click(const char* name) { control<QPushButton>(name, window)->click(); }

    // Members are built in declaration order, so the application exists before the message service
    // and the window that uses it.
    QApplication& application = TestApplication<QApplication>(); // before any widget
    RecordingMessageService messages;
    // The window reports its warnings and beeps to this service, which the tests read back.
    FormulaWindow window{messages};
};

TEST_F(FormulaWindowTest, OpensWithEveryControlNamedAndEveryResultShown) {
    open(window);
    EXPECT_EQ(window.windowTitle(), "Useful Formulas (English Units)");
    const QStringList captions = {"Power (HP)", "Torque", "AC Motor", "Ohms Law", "Power AC"};
    ASSERT_EQ(pages()->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ(pages()->tabText(i), captions[i]);

    // Each input edit must show exactly the model's text for its input.
    for (const FormulaInputInfo& info : kFormulaInputs)
        EXPECT_EQ(edit(info.name)->text().toStdString(), window.model().InputText(info.input));
    for (const FormulaInfo& info : kFormulas) {
        EXPECT_FALSE(result(info.resultName).isEmpty()) << info.resultName;
        EXPECT_NE(control<QPushButton>((std::string("calculate") + info.resultName).c_str(), window)
                      ->toolTip(),
                  "");
    }
    // These match 120 x 60 Hz / 4 poles = 1,800 RPM and slip (1,800 - 1,750) / 1,800 = 2.78 %.
    EXPECT_EQ(result("SPD"), "1,800.00 RPM");
    EXPECT_EQ(result("SLIP"), "2.78 %");
    EXPECT_EQ(edit("POLES")->text(), "4");
    EXPECT_EQ(edit("SPEED1")->text(), "1,750.00");
    EXPECT_EQ(control<QComboBox>("PRESSURE1", window)->currentText(), "psf");
    EXPECT_EQ(control<QComboBox>("PRESSURE2", window)->currentText(), "Water Head in feet");
    EXPECT_EQ(control<QComboBox>("SELAC", window)->currentText(), "Amperes");
    // With "Amperes" chosen, the current is what gets calculated, so its edit starts disabled.
    EXPECT_FALSE(edit("CURR5")->isEnabled());
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(FormulaWindowTest, TheMetricWindowIsTheSameWindowInMetricUnits) {
    MetricFormulaWindow metric(messages);
    open(metric);
    EXPECT_EQ(metric.windowTitle(), "Useful Formulas (Metric Units)");
    EXPECT_EQ(control<QTabWidget>("pageControl", metric)->tabText(0), "Power (kW)");
    auto* pressure = control<QComboBox>("PRESSURE2", metric);
    ASSERT_EQ(pressure->count(), 4);
    EXPECT_EQ(pressure->itemText(3), "mBar");
    // The metric defaults give 120 x 50 Hz / 4 poles = 1,500 RPM.
    EXPECT_EQ(control<QLabel>("SPD", metric)->text(), "1,500.00 RPM");
    EXPECT_EQ(control<QLabel>("ROTHP", metric)->text().right(3), " kW");
    EXPECT_EQ(control<QLineEdit>("VOLT5", metric)->text(), "400.00");
}

TEST_F(FormulaWindowTest, TypingAndLeavingTheEditsShowsTheResult) {
    open(window);
    typeAndLeave("F1", "10000");
    typeAndLeave("FANPRESS", "2");
    auto* unit = control<QComboBox>("PRESSURE1", window);
    unit->setFocus(Qt::MouseFocusReason);
    // Two Down presses from "psf" select the list's third unit.
    QTest::keyClick(unit, Qt::Key_Down);
    QTest::keyClick(unit, Qt::Key_Down);
    EXPECT_EQ(unit->currentText(), "in wg");
    typeAndLeave("FANEFF1", ".65");
    // This is consistent with 10,000 cfm x 2 in wg / (6,356 x 0.65) = 4.84 HP.
    EXPECT_EQ(result("FANHP"), "4.84 HP");
    // Leaving an edit rewrites its value with two decimals and thousands separators.
    EXPECT_EQ(edit("F1")->text(), "10,000.00");
    EXPECT_EQ(edit("FANEFF1")->text(), "0.65");

    // Letters never reach the edit; Return presses no button of the window.
    QLineEdit* speed = edit("SPEED2");
    pages()->setCurrentIndex(1);
    speed->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(speed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(speed, "x3y600");
    // Only the digits were accepted; the letters were dropped as they were typed.
    EXPECT_EQ(speed->text(), "3600");
    QTest::keyClick(speed, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    // Return neither closes the window nor turns the page, so no default button was pressed.
    EXPECT_EQ(pages()->currentIndex(), 1);
}

TEST_F(FormulaWindowTest, LeavingAnEditCorrectsItWithABeep) {
    open(window);
    typeAndLeave("FANEFF1", "85");
    // 85 is above the efficiency's upper bound, so it becomes 1.00 and one beep is recorded.
    EXPECT_EQ(edit("FANEFF1")->text(), "1.00");
    EXPECT_EQ(messages.beeps(), 1);
    typeAndLeave("POLES", "3");
    // A pole count of 3 is not kept: the edit returns to 4 and the speed is unchanged. The beep
    // count shows that this correction is silent.
    EXPECT_EQ(edit("POLES")->text(), "4");
    EXPECT_EQ(result("SPD"), "1,800.00 RPM");
    EXPECT_EQ(messages.beeps(), 1);
}

TEST_F(FormulaWindowTest, ATypedMinusSignIsCorrectedOrKeptByTheInput) {
    open(window);
    typeAndLeave("SPEED2", "-5"); // a speed at or below 0 becomes 1
    EXPECT_EQ(edit("SPEED2")->text(), "1.00");
    typeAndLeave("FANEFF1", "-0.9");
    // -0.9 is raised to the efficiency's lower bound of 0.10, with the second beep.
    EXPECT_EQ(edit("FANEFF1")->text(), "0.10");
    EXPECT_EQ(messages.beeps(), 2);
    // A voltage may be negative, and so is the current it drives.
    typeAndLeave("VOLTS2", "-24");
    EXPECT_EQ(edit("VOLTS2")->text(), "-24.00");
    // No beep is added, because the negative voltage is accepted as typed.
    EXPECT_EQ(result("O2"), "-10.00 Amp(s)");
    EXPECT_EQ(messages.beeps(), 2);
}

TEST_F(FormulaWindowTest, AFullLoadSpeedAboveTheSynchronousSpeedWarns) {
    open(window);
    // 1,900 RPM is above the 1,800 RPM synchronous speed, so exactly one warning is raised and the
    // slip cannot be shown.
    typeAndLeave("FULLSPEED", "1900");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].kind, TQlxMessageKind::Warning);
    EXPECT_EQ(result("SLIP"), "Error!");

    typeAndLeave("AMPS", "0");
    // A current of 0 makes the O1 result show "Error!" as well.
    EXPECT_EQ(result("O1"), "Error!");
}

TEST_F(FormulaWindowTest, TheCalculationListEnablesTheInputsItUses) {
    open(window);
    // Page 4 is "Power AC", the page that holds the SELAC list.
    pages()->setCurrentIndex(4);
    auto* selac = control<QComboBox>("SELAC", window);
    selac->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(selac, Qt::Key_Down);
    EXPECT_EQ(selac->currentText(), "Efficiency");
    EXPECT_TRUE(edit("CURR5")->isEnabled());
    EXPECT_FALSE(edit("EFF5")->isEnabled());
    EXPECT_TRUE(edit("VOLT5")->isEnabled());
    EXPECT_EQ(result("ACC"), "184.58 A"); // until the formula runs again
    // Only the calculate button reruns the formula; the result is then a bare efficiency with no
    // unit.
    click("calculateACC");
    EXPECT_EQ(result("ACC"), "1.05");

    // End jumps to the list's last entry.
    QTest::keyClick(selac, Qt::Key_End);
    EXPECT_EQ(selac->currentText(), "Volt-Amperes");
    for (const char* name : {"HP5", "PF5", "EFF5"})
        EXPECT_FALSE(edit(name)->isEnabled()) << name;
    EXPECT_TRUE(edit("CURR5")->isEnabled());
}

TEST_F(FormulaWindowTest, TurnsThePagesAndOpensOnTheFirst) {
    open(window);
    // On the first page, going back leaves the index at 0.
    click("goBackButton");
    EXPECT_EQ(pages()->currentIndex(), 0);
    for (int page = 1; page <= 4; ++page) {
        click("nextPageButton");
        EXPECT_EQ(pages()->currentIndex(), page);
    }
    // On the last page, going forward leaves the index at 4.
    click("nextPageButton");
    EXPECT_EQ(pages()->currentIndex(), 4);
    click("goBackButton");
    EXPECT_EQ(pages()->currentIndex(), 3);
    window.hide();

    int pageShown = -1;
    // execOnFirstPage blocks in its own event loop, so this zero-delay timer runs inside it. It
    // records the page shown and then closes the window to end the loop.
    QTimer::singleShot(0, &window, [&] {
        pageShown = pages()->currentIndex();
        click("closeButton");
    });
    window.execOnFirstPage();
    // The window last showed page 3 but reopened on page 0.
    EXPECT_EQ(pageShown, 0);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FormulaWindowTest, InputsSurviveClosingAndReopening) {
    open(window);
    typeAndLeave("TRQ1", "300");
    typeAndLeave("SPEED1", "1200");
    window.close();
    open(window);
    EXPECT_EQ(edit("TRQ1")->text(), "300.00");
    // 300 lb-ft x 1,200 RPM / 5,252 = 68.55 HP, so both inputs were kept after closing.
    EXPECT_EQ(result("ROTHP"), "68.55 HP");
}

TEST_F(FormulaWindowTest, TabMovesThroughAPageInReadingOrder) {
    const QStringList expected = {"FANEFF1",
                                  "F1",
                                  "FANPRESS",
                                  "PRESSURE1",
                                  "calculateFANHP",
                                  "PUMPEFF1",
                                  "GPM",
                                  "PUMPPRES",
                                  "PRESSURE2",
                                  "GRAVITY1",
                                  "calculatePUMPHP",
                                  "TRQ1",
                                  "SPEED1",
                                  "calculateROTHP",
                                  "TRQ2",
                                  "VELO",
                                  "calculateLINEARHP"};
    QWidget* widget = edit("FANEFF1");
    QStringList order;
    for (int i = 0; i < expected.size(); ++i, widget = widget->nextInFocusChain()) {
        // Labels and other widgets that do not accept Tab focus are skipped, so only the stops a
        // user would reach with Tab are recorded.
        while (!(widget->focusPolicy() & Qt::TabFocus))
            widget = widget->nextInFocusChain();
        order << widget->objectName();
    }
    EXPECT_EQ(order, expected);
}

} // namespace
