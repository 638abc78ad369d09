/*
 * Works the real Program Setup dialog through its widgets, which are found by object name. Each
 * test checks both what the controls show and what the settings, analysis, raw store and project
 * hold afterwards. Every scenario runs inside openAndRun's modal loop and ends with OK or Cancel,
 * or with Enter acting as OK, so that the loop returns. Checks made after openAndRun read the
 * model or the controls of the same dialog object, which still exists hidden. Tests that open a
 * project answer No before closeProject, so the close discards the project.
 */
#include "ProgramSetupWindowFixture.h"
#include "project/ProjectFileWriter.h"
#include "ui/LimitedPlainTextEdit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QRadioButton>

// Program Setup through its controls: the corrections of the number edits,
// OK and Cancel with and without an open project, the resets, the limits of
// the text fields, the pages other windows open and the update's box and link.

namespace {

using ProgramSetupDialogTest = ProgramSetupWindowFixture;

// Each case names an edit, the text typed into it, the text it shows after focus leaves, and the
// number of beeps expected.
TEST_F(ProgramSetupDialogTest, LeavingANumberEditCorrectsItWithABeep) {
    struct Case {
        const char* edit;
        const char* typed;
        const char* shown;
        int beeps;
    };
    // Examples: 120 in VfdE100 is above the range and shows 100.0 with one beep, while 10 is below
    // it and shows 50.0. An emptied CfpLbs1 shows 0.705 with no beep.
    const Case cases[] = {
        {"DE90", "1.5", "1.0000", 1},
        {"VfdE100", "120", "100.0", 1},
        {"VfdE100", "10", "50.0", 1},
        {"CfpLbs1", "", "0.705", 0},
        {"C2E40", "0.25", "0.2500", 0},
        // A typed minus sign reaches the check: below the minimum of 0.
        {"CfpLbs2", "-0.9", "0.000", 1},
        {"DE90", "-0.5", "0.0000", 1},
        {"CfpLbs", "0.9", "0.900", 0},
    };
    openAndRun(ProgramSetupPage::Preferences, [&] {
        for (const Case& c : cases) {
            // The message recorder is cleared for each case, so the beep count belongs to that
            // case alone.
            messages().clear();
            // The correction runs when focus leaves, so each case types and then leaves before the
            // text is read.
            typeAndLeave(c.edit, QString::fromLatin1(c.typed));
            EXPECT_EQ(edit(c.edit)->text(), QString::fromLatin1(c.shown)) << c.edit << c.typed;
            EXPECT_EQ(messages().beeps(), c.beeps) << c.edit << c.typed;
        }
        click("CancelButton");
    });
}

TEST_F(ProgramSetupDialogTest, EnterPressesAFocusedButtonElseOk) {
    const int result = openAndRun(ProgramSetupPage::Preferences, [&] {
        auto* next = control<QPushButton>("NextPage");
        next->setFocus();
        // Return on a focused push button animates a click, and the click reaches the button only
        // after a delay, hence the wait.
        QTest::keyClick(next, Qt::Key_Return);
        QTest::qWait(250); // pressed the way a click does, a moment later
        EXPECT_EQ(dialog().currentPage(), ProgramSetupPage::EfficiencySetup);
        EXPECT_TRUE(dialog().isVisible());

        // In an edit, Enter takes the typed value and presses OK.
        QLineEdit* efficiency = edit("VfdE100");
        // The edit's page is shown first; a widget on a hidden tab cannot take focus.
        showPageOf(efficiency);
        efficiency->setFocus();
        // Selecting all makes the typed text replace the old value instead of adding to it.
        efficiency->selectAll();
        QTest::keyClicks(efficiency, QStringLiteral("96.5"));
        // Return in a line edit goes to the default button, OK, so openAndRun returns Accepted.
        QTest::keyClick(efficiency, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // A fresh dialog built from the model shows the value only if OK saved it, not just left it in
    // the old widget.
    ProgramSetupDialog reopened(context().setup(), pictures, messages());
    EXPECT_EQ(reopened.findChild<QLineEdit*>(QStringLiteral("VfdE100"))->text(), "96.5");
}

TEST_F(ProgramSetupDialogTest, MetricChangesTheCarbonUnitOnlyAfterOk) {
    openAndRun(ProgramSetupPage::Preferences, [&] {
        click("Metric");
        // Before OK the unit label still follows the settings in use, not the radio button just
        // clicked.
        EXPECT_EQ(control<QLabel>("CarbonUnit")->text(), QStringLiteral("lbs"));
        click("OkButton");
    });
    // After OK the same, still existing dialog shows the new unit.
    EXPECT_EQ(control<QLabel>("CarbonUnit")->text(), QStringLiteral("kg"));
    EXPECT_TRUE(context().settings().MetricUnits);
    EXPECT_EQ(edit("CfpLbs1")->text(), QStringLiteral("0.705")); // not converted
}

// A screen reader toggles a box or chooses a radio button through its
// accessible action, with no click: OK keeps what the controls show.
TEST_F(ProgramSetupDialogTest, ChoicesMadeByAssistiveTechnologyAreSaved) {
    // The accessible toggle action changes the button without any mouse or keyboard event, like a
    // screen reader does. A failed ASSERT leaves only the lambda.
    auto toggle = [&](const char* name) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(control<QAbstractButton>(name));
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->actionInterface(), nullptr);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    // The starting value is recorded so the test holds whatever the stored default is.
    const bool cumulative = context().analysis().PaybackPerYearCumulative();
    openAndRun(ProgramSetupPage::Preferences, [&] {
        toggle("L3");
        toggle("Metric");
        // Toggling a radio button this way checks it, as the next line confirms for Metric.
        toggle("Kw");
        EXPECT_TRUE(control<QRadioButton>("Metric")->isChecked());
        click("OkButton");
    });
    EXPECT_EQ(context().analysis().PaybackPerYearCumulative(), !cumulative);
    EXPECT_TRUE(context().settings().MetricUnits);
    EXPECT_TRUE(context().analysis().Power_Kw_Selected());
    EXPECT_EQ(control<QLabel>("CarbonUnit")->text(), QStringLiteral("kg"));
    // The flag is stored as the text "0" or "1", the opposite of its starting state after one
    // toggle.
    EXPECT_EQ(rawSettings()->value("PROGRAM/L3").toString(),
              cumulative ? QStringLiteral("0") : QStringLiteral("1"));
}

TEST_F(ProgramSetupDialogTest, WithAProjectOpenOkChangesTheProjectAndNotTheStore) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    openAndRun(ProgramSetupPage::Preferences, [&] {
        EXPECT_TRUE(control<QLabel>("ActiveProjectSettings")->isVisible());
        // While a project is open, every titled panel except Flow carries a style sheet containing
        // red, and panels without a title carry none.
        for (QGroupBox* panel : dialog().findChildren<QGroupBox*>())
            EXPECT_EQ(panel->styleSheet().contains(QStringLiteral("red")),
                      panel->title() != QStringLiteral("Flow") && !panel->title().isEmpty())
                << panel->title().toStdString();
        click("PoundSterling");
        click("OkButton");
    });
    EXPECT_TRUE(context().document().isModified());
    // The new currency is in use and the project is modified, but the store has no currency key,
    // so OK wrote to the project only.
    EXPECT_EQ(context().settings().CurrencySymbol, QStringLiteral("£"));
    EXPECT_FALSE(rawSettings()->contains("PROGRAM/CS"));

    // Answering No to the save prompt lets closeProject discard the project.
    messages().setNextAnswer(TQlxMessageAnswer::No);
    ASSERT_TRUE(context().commands().closeProject());
    openAndRun(ProgramSetupPage::Preferences, [&] {
        EXPECT_FALSE(control<QLabel>("ActiveProjectSettings")->isVisible());
        EXPECT_TRUE(control<QRadioButton>("Dollar")->isChecked()); // the store's again
        // With no project, no panel keeps the style sheet.
        for (QGroupBox* panel : dialog().findChildren<QGroupBox*>())
            EXPECT_TRUE(panel->styleSheet().isEmpty()) << panel->title().toStdString();
        click("CancelButton");
    });
}

TEST_F(ProgramSetupDialogTest, OkWithNoRadioButtonCheckedSavesDollarAndCoal) {
    openAndRun(ProgramSetupPage::Preferences, [&] {
        ProgramSetupFields f = context().setup().fields();
        // A radio value of −1 means that no button of the group is checked.
        f.currencyRadio = -1;
        f.carbonRadio = -1;
        context().setup().setFields(f);
        for (const char* name : {"Euro", "Dollar", "PoundSterling", "UserDefinedCurrency", "Coal",
                                 "NaturalGas", "Oil", "UserDefined"})
            EXPECT_FALSE(control<QRadioButton>(name)->isChecked()) << name;
        click("OkButton");
    });
    // OK falls back to selection 1 for currency and 0 for carbon, and writes both to the store as
    // text.
    EXPECT_EQ(context().settings().CurrencySelection, 1);
    EXPECT_EQ(context().analysis().Carbon_Foot_Print_Selection(), 0);
    EXPECT_EQ(rawSettings()->value("PROGRAM/CS").toString(), QStringLiteral("1"));
    EXPECT_EQ(rawSettings()->value("CARBONFP/CFP").toString(), QStringLiteral("0"));
}

TEST_F(ProgramSetupDialogTest, AnEmptiedCustomTitleIsSavedEmptyAndListedByItsDefaultName) {
    openAndRun(ProgramSetupPage::CustomEfficiency, [&] {
        // Emptying the title and leaving the edit keeps it empty; unlike the number edits, no
        // default is filled in.
        typeAndLeave("Custom1Title", QString());
        click("OkButton");
    });
    EXPECT_EQ(context().settings().Custom1Title, QString());
    EXPECT_EQ(rawSettings()->value("EFF/CUSTOM1TITLE").toString(), QString());
    // Only the listed name falls back to the default, while the stored title stays empty.
    EXPECT_EQ(context().editor().labels().customCurveNames()[0], QStringLiteral("Custom 1"));
}

TEST_F(ProgramSetupDialogTest, ResetOfEfficiencySetupActsAtOnceResetOfCarbonFootprintOnlyOnOk) {
    // Parameter 43 is the one shown by the DE90 edit; a changed value saved first makes the reset
    // visible.
    context().setup().setParameterText(43, QStringLiteral("0.5000"));
    context().setup().setParameterText(PrmCarbonFactorCoal, QStringLiteral("1.200"));
    context().setup().save();
    openAndRun(ProgramSetupPage::EfficiencySetup, [&] {
        click("ResetEfficiency");
        // The efficiency reset puts the default into the edit at once.
        EXPECT_EQ(edit("DE90")->text(), QStringLiteral("0.7683"));
        click("ResetCarbonFootprint");
        EXPECT_EQ(edit("CfpLbs1")->text(), QStringLiteral("0.705"));
        click("CancelButton");
    });
    // After Cancel the efficiency reset still holds because it acted at once, while the carbon
    // reset and its 0.705 were dropped.
    EXPECT_DOUBLE_EQ(context().analysis().GetEfficiency(1, 4, 2), 0.7683);
    EXPECT_DOUBLE_EQ(context().analysis().Cfp_Lbs1(), 1.2);
    EXPECT_EQ(edit("CfpLbs1")->text(), QStringLiteral("1.200")); // cancelled
    openAndRun(ProgramSetupPage::CarbonFootprint, [&] {
        click("ResetCarbonFootprint");
        // On the carbon page the reset changes only the edits; the analysis keeps 1.2 until OK.
        EXPECT_DOUBLE_EQ(context().analysis().Cfp_Lbs1(), 1.2);
        click("OkButton");
    });
    EXPECT_DOUBLE_EQ(context().analysis().Cfp_Lbs1(), 0.705);
}

// Leaving the dialog for another window takes the carbon factors into their
// parameters; Cancel must give the project back the values it had.
TEST_F(ProgramSetupDialogTest, CancelAfterSwitchingWindowsKeepsTheProjectsCarbonFactor) {
    ProgramContext& c = context();
    ASSERT_TRUE(c.commands().newProject(ProjectTypeSingleSystem));
    QWidget other;
    openAndRun(ProgramSetupPage::CarbonFootprint, [&] {
        // Leaving the emptied edit restores 0.705. Ctrl+A and Delete then empty it again while it
        // keeps focus, so the window switch is what leaves it this time.
        typeAndLeave("CfpLbs1", QString());
        edit("CfpLbs1")->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit("CfpLbs1"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit("CfpLbs1"), Qt::Key_Delete);
        other.show();
        // Making another window active deactivates the dialog, which writes the empty factor into
        // the parameter as 0.
        QApplication::setActiveWindow(&other);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_FLOAT_EQ(c.parameters().PrmValue(PrmCarbonFactorCoal), 0); // the deactivation
        // The dialog is made active again before Cancel, as a user returning to it would.
        QApplication::setActiveWindow(&dialog());
        click("CancelButton");
    });
    // After Cancel the edit, the modified flag and the written project text all hold the coal
    // default again. The file text uses CRLF line ends, hence the \r\n in the expected section.
    EXPECT_EQ(edit("CfpLbs1")->text(), QStringLiteral("0.705"));
    EXPECT_FALSE(c.document().isModified());
    const QString text = ProjectFileText(c.editor().utilityValues(), c.fileEnvironment());
    EXPECT_TRUE(text.contains(QStringLiteral("[CFP01]\r\n0.705\r\n")));
}

TEST_F(ProgramSetupDialogTest, OpensOnThePageAskedForAndTurnsPagesUpToTheEnds) {
    auto* pages = control<QTabWidget>("pageControl");
    const QStringList captions = {"Preferences", "Efficiency Setup", "Custom Efficiency",
                                  "Carbon Footprint", "Report Layout"};
    // Five tabs in a fixed order; the page enum used below follows the same order.
    ASSERT_EQ(pages->count(), captions.size());
    for (int i = 0; i < pages->count(); ++i)
        EXPECT_EQ(pages->tabText(i), captions[i]);
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Program Setup"));
    // Every input control needs an object name, which tests use to find it, and an accessible
    // name, which assistive technology reads.
    for (QWidget* widget : pages->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QPlainTextEdit*>(widget)) {
            EXPECT_FALSE(widget->objectName().isEmpty()) << widget->accessibleName().toStdString();
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        }
    }
    openAndRun(ProgramSetupPage::ReportLayout, [&] {
        EXPECT_EQ(dialog().currentPage(), ProgramSetupPage::ReportLayout);
        // Next on the last page stays there, and five Back clicks, one more than needed, stop at
        // the first page, so paging clamps at both ends.
        click("NextPage");
        EXPECT_EQ(dialog().currentPage(), ProgramSetupPage::ReportLayout);
        for (int i = 0; i < 5; ++i)
            click("GoBack");
        EXPECT_EQ(dialog().currentPage(), ProgramSetupPage::Preferences);
        click("NextPage");
        EXPECT_EQ(dialog().currentPage(), ProgramSetupPage::EfficiencySetup);
        click("CancelButton");
    });
    openAndRun(ProgramSetupPage::CarbonFootprint, [&] {
        EXPECT_EQ(dialog().currentPage(), ProgramSetupPage::CarbonFootprint);
        click("CancelButton");
    });
}

TEST_F(ProgramSetupDialogTest, TextFieldsKeepTheirLimitsTypedAndPasted) {
    openAndRun(ProgramSetupPage::ReportLayout, [&] {
        struct Case {
            const char* edit;
            int limit;
        };
        for (const Case& c :
             {Case{"CustomCurrency", 3}, Case{"CarbonTitle", 12}, Case{"Custom1Title", 25}}) {
            // Brackets and '=' are dropped but spaces kept. For CarbonTitle, "[Long]=title…"
            // becomes "Longtitle that…", which is cut to 12 characters, giving the value checked
            // below.
            typeAndLeave(c.edit, QStringLiteral("[Long]=title that goes on and on"));
            EXPECT_EQ(edit(c.edit)->text().size(), c.limit) << c.edit;
            EXPECT_FALSE(edit(c.edit)->text().contains(u'[')) << c.edit;
        }
        EXPECT_EQ(context().setup().fields().carbonTitleEdit, QStringLiteral("Longtitle th"));

        auto* box = control<LimitedPlainTextEdit>("PreparedBy");
        showPageOf(box);
        box->setFocus(Qt::MouseFocusReason);
        // 230 characters fill the first line, and Return starts a second.
        QTest::keyClicks(box, QString(230, u'a'));
        QTest::keyClick(box, Qt::Key_Return);
        // The clipboard holds two lines separated by CRLF, to test how a paste is cut.
        QApplication::clipboard()->setText(QStringLiteral("Drives, Inc.\r\nMain Street"));
        box->paste();
        QTest::keyClicks(box, QStringLiteral("xyz"));
        // Only nine pasted characters were taken, and the CRLF and its second line and the later
        // "xyz" were refused. The box ends at 230 + 1 + 9 = 240 characters, the newline included.
        EXPECT_EQ(box->toPlainText(), QString(230, u'a') + QStringLiteral("\nDrives, I"));
        click("OkButton");
    });
    // Saved, the box's text becomes one list entry per line.
    EXPECT_EQ(context().settings().PreparedBy,
              (QStringList{QString(230, u'a'), QStringLiteral("Drives, I")}));
}

// What a user typed and then cancelled is not shown again, and a project
// opened meanwhile shows its own settings when the dialog opens next.
TEST_F(ProgramSetupDialogTest, ReopeningShowsTheModelNotWhatWasTypedBefore) {
    openAndRun(ProgramSetupPage::Preferences, [&] {
        // Changes are made to a box, a radio button and a number edit, all three then cancelled.
        click("L2");
        click("Euro");
        typeAndLeave("DE90", QStringLiteral("0.5"));
        click("CancelButton");
    });
    // The store is changed between the two openings, so the second opening must read the store
    // again rather than reuse the old controls.
    writeRawSettings({{"PROGRAM/L2", "0"}});
    openAndRun(ProgramSetupPage::Preferences, [&] {
        EXPECT_FALSE(control<QCheckBox>("L2")->isChecked()); // reloaded from the store
        EXPECT_TRUE(control<QRadioButton>("Dollar")->isChecked());
        EXPECT_EQ(edit("DE90")->text(), QStringLiteral("0.7683"));
        click("OkButton");
    });
    // OK writes the reloaded default, not the cancelled 0.5.
    EXPECT_EQ(rawSettings()->value("EFF/DE90").toString(), QStringLiteral("0.7683"));
}

TEST_F(ProgramSetupDialogTest, TheUpdateBoxAndProxyLinkShowOnlyWithTheUpdate) {
    openAndRun(ProgramSetupPage::Preferences, [&] {
        // Without update options the start-up box and proxy link stay hidden.
        EXPECT_FALSE(control<QCheckBox>("L50")->isVisible());
        EXPECT_FALSE(control<QLabel>("UseProxyServer")->isVisible());
        click("CancelButton");
    });
    RecordingUpdateCheck update;
    dialog().setUpdateCheckOptions(&update);
    openAndRun(ProgramSetupPage::Preferences, [&] {
        auto* box = control<QCheckBox>("L50");
        EXPECT_TRUE(box->isVisible());
        // The box starts from the flag read from the update options, here unchecked.
        EXPECT_FALSE(box->isChecked());
        auto* link = control<QLabel>("UseProxyServer");
        EXPECT_TRUE(link->isVisible());
        // Emitting linkActivated stands for clicking the link; the model opens the proxy dialog
        // once.
        emit link->linkActivated(QStringLiteral("proxy"));
        EXPECT_EQ(update.proxyShown, 1);
        // The box is checked after the proxy dialog, so the model read the flag back from the
        // update options after showing it.
        EXPECT_TRUE(box->isChecked());
        // Unchecking the box and pressing OK passes false to the update options.
        click("L50");
        click("OkButton");
    });
    EXPECT_FALSE(update.check);
    // The options object is local, so it is detached before it is destroyed.
    dialog().setUpdateCheckOptions(nullptr);
}

} // namespace
