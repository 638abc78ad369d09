/*
 * Each test drives the editor pages through the fixture's helpers (`type`, `choose`, `find`,
 * `text`, `messages`). It then checks three things: the widgets, the editor model behind them, and
 * the recording message service. `kControls` lists the controls that have fixed names together
 * with their expected widget class and visibility. `IsOfKind` turns each `Kind` into the matching
 * class test. Most tests first open a new single- or multi-system project, so the visibility and
 * default values they expect are those of a fresh project. Message counts are cleared before each
 * checked action, so beeps and dialogs are counted per action.
 */
#include "EditorPagesFixture.h"
#include "charts/ResultChartBuilder.h"
#include "engine/QlxMotorEfficiency.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <qcustomplot.h>

// The pages of Steps 2 and 3 worked through their controls: every control by
// its name, the range check and the unit rules when an edit is left, the
// application and motor types, the duty cycle with its check, markings and
// chart, the hours groups, the keyboard and the text filters.

namespace {

using EditorPagesTest = EditorPagesFixture;

// The widget class each named control must have. `Panel` means exactly a plain `QWidget`, not a
// subclass of it.
enum class Kind { Edit, List, Check, Radio, Button, Label, Panel, Chart };

// One expected control: its object name, its class, and whether it is visible within the window
// after a new single-system project.
struct Control {
    const char* name;
    Kind kind;
    bool shown;
};

// Only the controls with fixed names. The ten numbered rows of the flow table are added in the
// test itself.
const Control kControls[] = {
    // Step 2
    {"UtilityName", Kind::Edit, true},
    {"A104", Kind::Edit, true},
    {"A105", Kind::Edit, true},
    {"A107", Kind::Edit, true},
    {"A106", Kind::Edit, false},
    {"KvaKw", Kind::List, false},
    {"Incentive01", Kind::Radio, false},
    {"Incentive02", Kind::Radio, false},
    {"btnStp2_Restore", Kind::Button, true},
    {"lblStp2_Disclaimer", Kind::Label, true},
    {"Curr_01", Kind::Label, true},
    {"pnlStp2_UtilDmndChrg", Kind::Panel, false},
    {"pnlStp2_KvaKw", Kind::Panel, false},
    // Step 3 system data, drive, motor, incentive
    {"SystemIndentification", Kind::Edit, true},
    {"AppType", Kind::List, true},
    {"FanFlowControl", Kind::List, true},
    {"PumpFlowControl", Kind::List, false},
    {"A136", Kind::Edit, false},
    {"A198", Kind::Edit, true},
    {"lblStp3_EditSyst_StatHead", Kind::Label, true},
    {"pnlStp3_EditSyst_StatHead", Kind::Panel, true},
    {"A112", Kind::Edit, true},
    {"A113", Kind::Edit, false},
    {"A114", Kind::Edit, true},
    {"A115", Kind::Edit, true},
    {"A195", Kind::Edit, false},
    {"A193", Kind::Edit, false},
    {"A108", Kind::Edit, true},
    {"A110", Kind::Edit, true},
    {"VoltageClass", Kind::List, false},
    {"A109", Kind::Edit, false},
    {"A194", Kind::Edit, false},
    {"A196", Kind::Edit, false},
    {"A197", Kind::Edit, false},
    {"A111", Kind::Edit, false},
    {"cbMotorType", Kind::List, true},
    {"A192", Kind::Edit, true},
    {"rdoStp3_EditSyst_UtilMotrPowrRebtIntr_OneTime", Kind::Radio, true},
    {"rdoStp3_EditSyst_UtilMotrPowrRebtIntr_Yrly", Kind::Radio, true},
    {"cboStp3_EditSyst_UtilMotrPowrRebt_Unit", Kind::List, true},
    {"CatNumber", Kind::Edit, false},
    {"AutoSearch", Kind::Check, false},
    {"Bypass_Option", Kind::Check, false},
    {"Power_Label_01", Kind::Label, true},
    {"MinHeadExt", Kind::Label, false},
    {"lblStp3_EditSyst_MotrPric_Unit", Kind::Label, false},
    {"pnlStp3_EditSyst_DrivSele", Kind::Panel, false},
    {"pnlStp3_EditSyst_DrivMotrEffc", Kind::Panel, false},
    {"pnlStp3_EditSyst_FlowMiniHead", Kind::Panel, false},
    {"pnlStp3_EditSyst_MotrPric", Kind::Panel, false},
    {"pnlStp3_EditSyst_MotrRpm", Kind::Panel, false},
    {"pnlStp3_EditSyst_MotrFla", Kind::Panel, false},
    {"pnlStp3_EditSyst_MotrVltg", Kind::Panel, false},
    {"pnlStp3_EditSyst_MotrNumbOfTimeRwnd", Kind::Panel, false},
    {"pnlStp3_EditSyst_MotrEffcLostPerRwnd", Kind::Panel, false},
    {"pnlStp3_EditSyst_UtilDmndChrgRebt", Kind::Panel, false},
    // Hours of operation and duty cycle
    {"YearSelect1", Kind::Radio, true},
    {"YearSelect2", Kind::Radio, true},
    {"Hrs1", Kind::Panel, true},
    {"Hrs2", Kind::Panel, false},
    {"A101", Kind::Edit, true},
    {"A102", Kind::Edit, true},
    {"A103", Kind::Edit, true},
    {"A137", Kind::Edit, false},
    {"TotalDutyCycle", Kind::Label, true},
    {"DuplicateLabel", Kind::Label, true},
    {"RestoreButton", Kind::Button, true},
    {"DutyCycleButton", Kind::Button, true},
    {"DutyChart", Kind::Chart, true},
    {"lblStp3_EditSyst_WetBulbTemp", Kind::Label, false},
};

// `qobject_cast` also accepts subclasses, so a subclass of `QLabel` passes as `Label`. `Panel`
// instead compares the meta-object exactly, so a `QFrame` or `QScrollArea` with a panel's name
// fails.
bool IsOfKind(QObject* object, Kind kind) {
    switch (kind) {
    case Kind::Edit:
        return qobject_cast<QLineEdit*>(object) != nullptr;
    case Kind::List:
        return qobject_cast<QComboBox*>(object) != nullptr;
    case Kind::Check:
        return qobject_cast<QCheckBox*>(object) != nullptr;
    case Kind::Radio:
        return qobject_cast<QRadioButton*>(object) != nullptr;
    case Kind::Button:
        return qobject_cast<QPushButton*>(object) != nullptr;
    case Kind::Label:
        return qobject_cast<QLabel*>(object) != nullptr;
    case Kind::Panel:
        return object->metaObject() == &QWidget::staticMetaObject;
    case Kind::Chart:
        return qobject_cast<QCustomPlot*>(object) != nullptr;
    }
    // Reached only for a value outside the enumerators, which matches no class.
    return false;
}

TEST_F(EditorPagesTest, EveryControlIsThereWithItsTypeAndItsCaptionForAScreenReader) {
    // The single-system layout is the one the `shown` flags in `kControls` describe.
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    struct Named {
        std::string name;
        Kind kind;
        bool shown;
    };
    std::vector<Named> controls;
    for (const Control& control : kControls)
        controls.push_back({control.name, control.kind, control.shown});
    // Row 1 maps to `PrmFirstFlowPercent`, `PrmFirstFlowTime` and `Peak100`; row 10 maps to the
    // last parameters and `Peak10`, because 110 - 10 × 10 = 10.
    for (int row = 1; row <= 10; ++row) {
        auto numbered = [row](const char* pattern) {
            // `%1` is replaced by the row, so row 3 gives "ccbStp3_EditSyst_FlowPercLabl3".
            return QString::fromLatin1(pattern).arg(row).toStdString();
        };
        controls.insert(controls.end(),
                        {{EditorControlName(PrmFirstFlowPercent + row - 1), Kind::Edit, true},
                         {EditorControlName(PrmFirstFlowTime + row - 1), Kind::Edit, true},
                         {"Peak" + std::to_string(110 - 10 * row), Kind::Check, true},
                         {numbered("ccbStp3_EditSyst_FlowPercLabl%1"), Kind::List, false},
                         {numbered("pnlStp3_EditSyst_FlowPercAndFlowTime%1"), Kind::Panel, true},
                         {numbered("lblStp3_EditSyst_WetBulbTemp%1"), Kind::Label, false}});
    }
    for (const Named& control : controls) {
        const QList<QObject*> found =
            window->findChildren<QObject*>(QString::fromStdString(control.name));
        // A name must match exactly one child, otherwise later lookups by name would be ambiguous.
        ASSERT_EQ(found.size(), 1) << control.name;
        EXPECT_TRUE(IsOfKind(found[0], control.kind)) << control.name;
        auto* widget = static_cast<QWidget*>(found[0]);
        // `isVisibleTo` judges visibility relative to the window, so the result does not depend on
        // whether the window itself is on screen.
        EXPECT_EQ(widget->isVisibleTo(window.get()), control.shown) << control.name;
        // Only input controls need a name a screen reader can speak; labels, panels and the chart
        // are left out.
        const bool input = control.kind != Kind::Label && control.kind != Kind::Panel &&
                           control.kind != Kind::Chart;
        // Hidden inputs are skipped, since they cannot be reached by a screen reader user.
        if (input && control.shown) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(accessible, nullptr) << control.name;
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << control.name;
        }
    }
    // The accessible name is the caption without its colon, for example the label "Cost per kWh:"
    // and the name "Cost per kWh".
    EXPECT_EQ(find<QLineEdit>("A108")->accessibleName(), "Power");
    EXPECT_EQ(find<QLineEdit>("A112")->accessibleName(), "Drive Cost");
    EXPECT_EQ(find<QLineEdit>("A104")->accessibleName(), "Cost per kWh");
    EXPECT_EQ(find<QLabel>("lblStp2_UtilRate")->text(), "Cost per kWh:");
}

TEST_F(EditorPagesTest, LeavingAnEditClampsItWithABeepByTheUnitRules) {
    struct Case {
        const char* edit;
        const char* typed;
        const char* shown;
        int beeps;
        bool kw;
        int rebateUnit; // item of the rebate unit list: 0 per power unit, 1 per system
    };
    // In kW mode, "5000" in A108 is clamped to 3,728.5 (5000 × 0.7457) with one beep. In hp mode
    // it is kept as 5,000.0. An empty power becomes the minimum 0.2. A192 is clamped to 250.0 per
    // power unit but accepts 300 per system.
    const Case cases[] = {
        {"A108", "5000", "3,728.5", 1, true, 0}, // the hp maximum in kW
        {"A108", "5000", "5,000.0", 0, false, 0},
        {"A108", "", "0.2", 1, false, 0},
        {"A115", "", "1", 1, false, 0},
        {"A192", "300", "250.0", 1, false, 0},
        {"A192", "300", "300.0", 0, false, 1},
        {"A112", "1,500", "1,500", 0, false, 0},
        {"A116", "9.6", "10", 0, false, 0},  // a time is a whole number
        {"A117", "12.6", "12", 0, false, 0}, // typing stops at three characters
        {"A104", "12", "10.000", 1, false, 0},
        {"A101", "30", "24", 1, false, 0},
        // A typed minus sign reaches the range check; what cannot be read is 0.
        {"A112", "-7", "0", 1, false, 0},
        {"A112", "7", "7", 0, false, 0},
        {"A112", "-", "0", 0, false, 0},
        {"A112", "--1", "0", 0, false, 0},
        {"A108", "-7", "0.2", 1, false, 0},
        {"A108", "--1", "0.2", 1, false, 0},
        {"A104", "-0.9", "0.000", 1, false, 0},
        {"A110", "-95", "50.0", 1, false, 0},
        {"A115", "-3", "1", 1, false, 0},
        // The static head: 0 to 95 % with one decimal.
        {"A198", "30.5", "30.5", 0, false, 0},
        {"A198", "30", "30.0", 0, false, 0},
        {"A198", "96", "95.0", 1, false, 0},
        {"A198", "-5", "0.0", 1, false, 0},
        {"A198", "", "0.0", 0, false, 0},
    };
    // The kW setting is saved and the rebate unit chosen before typing, because both decide the
    // range and format applied when the edit is left.
    for (const Case& k : cases) {
        context().setup().setField(&ProgramSetupFields::Kw, k.kw);
        context().setup().save();
        choose("cboStp3_EditSyst_UtilMotrPowrRebt_Unit", k.rebateUnit);
        // Cleared for every case, so `beeps()` counts only the beeps of this one edit.
        messages().clear();
        type(k.edit, QString::fromLatin1(k.typed));
        EXPECT_EQ(text(k.edit), QString::fromLatin1(k.shown)) << k.edit << " " << k.typed;
        EXPECT_EQ(messages().beeps(), k.beeps) << k.edit << " " << k.typed;
        // A clamp only beeps; it never shows a message.
        EXPECT_TRUE(messages().messages().empty());
    }
    // The last case ran with `kw` false, so the captions are back in horsepower.
    EXPECT_EQ(find<QLabel>("Power_Label_01")->text(), "HP");
    EXPECT_EQ(find<QComboBox>("cboStp3_EditSyst_UtilMotrPowrRebt_Unit")->itemText(0), "$/HP");
    EXPECT_EQ(find<QLabel>("Curr_05")->text(), "$");
}

TEST_F(EditorPagesTest, TheStaticHeadIsCaptionedForTheApplicationWithItsHint) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeMultiSystem));
    // Item 1 of `AppType` is the pump and item 0 the fan. The caption, accessible name and tooltip
    // of A198 all follow the chosen item.
    choose("AppType", 1); // pump
    EXPECT_EQ(find<QLabel>("lblStp3_EditSyst_StatHead")->text(), "Static Head (% of design head):");
    EXPECT_EQ(find<QLineEdit>("A198")->accessibleName(), "Static Head (% of design head)");
    EXPECT_TRUE(find<QLineEdit>("A198")->toolTip().contains("0 to 95 %"));
    choose("AppType", 0); // fan
    EXPECT_EQ(find<QLabel>("lblStp3_EditSyst_StatHead")->text(),
              "Fixed Pressure (% of design pressure):");
    EXPECT_EQ(find<QLineEdit>("A198")->accessibleName(), "Fixed Pressure (% of design pressure)");
    EXPECT_TRUE(find<QLineEdit>("A198")->toolTip().contains("design pressure"));
    EXPECT_TRUE(find("pnlStp3_EditSyst_StatHead")->isVisibleTo(window.get()));
}

// `leaveFocusedEdit` applies the same clamp as a focus change: 300 in A192 becomes 250.0, and
// 123456 in A107 becomes the maximum 99,999.0. Step 2 has its own `leaveFocusedEdit`.
TEST_F(EditorPagesTest, AnActionWithoutAFocusChangeFirstLeavesTheEdit) {
    typeWithoutLeaving("A192", QStringLiteral("300"));
    editor->leaveFocusedEdit();
    EXPECT_EQ(text("A192"), "250.0");
    typeWithoutLeaving("A107", QStringLiteral("123456"));
    step2->leaveFocusedEdit();
    EXPECT_EQ(text("A107"), "99,999.0");
}

TEST_F(EditorPagesTest, APowerOrMotorTypeChangeProposesTheDefaultEfficiency) {
    // Formatted through `PrmValueText`, so the expected text has the same rounding as the edit.
    auto efficiency = [&](int motorType, double hp) {
        return QString::fromStdString(context().parameters().PrmValueText(
            PrmMotorEfficiency, DefaultMotorEfficiency(motorType, hp)));
    };
    type("A110", QStringLiteral("88"));
    // Retyping the same power is no change, so the typed efficiency of 88 is not replaced.
    type("A108", find<QLineEdit>("A108")->text()); // left unchanged: the typed efficiency stays
    EXPECT_EQ(text("A110"), "88.0");
    // A changed power replaces 88 with the default for motor type 0 at 150.
    type("A108", QStringLiteral("150"));
    EXPECT_EQ(text("A110"), efficiency(0, 150));
    choose("cbMotorType", 1);
    EXPECT_EQ(text("A110"), efficiency(1, 150));
}

// The system is added with flow percent 95 in row 1. Loading it must keep that 95, while the
// user's choice of a type resets the duty cycle.
TEST_F(EditorPagesTest, TheUsersChoiceOfTypeRestoresTheDutyCycleLoadingASystemDoesNot) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeMultiSystem));
    TQlxEnergySystem pump;
    ResetSystemToDefaults(pump);
    pump.SetApplication_Type(ApplicationTypePump);
    pump.SetFlow_Control(0);
    pump.SetFlow_Percent(1, 95);
    context().document().addSystem(pump);

    EditorModel& model = context().editor();
    // This is the loading path: the system is moved into the editor and its parameters are copied
    // into the edits, with no user choice involved.
    model.loadSystemIntoEditor(1);
    model.transferFields(FieldTransfer::ParameterToEdit);
    EXPECT_EQ(find<QComboBox>("AppType")->currentText(), "Pump");
    EXPECT_TRUE(find("PumpFlowControl")->isVisible());
    EXPECT_FALSE(find("FanFlowControl")->isVisible());
    // Flow control 0 of a pump shows as "Throttling Valve".
    EXPECT_EQ(find<QComboBox>("PumpFlowControl")->currentText(), "Throttling Valve");
    EXPECT_EQ(text("A126"), "95");

    choose("AppType", 0);
    EXPECT_TRUE(find("FanFlowControl")->isVisible());
    EXPECT_FALSE(find("PumpFlowControl")->isVisible());
    // Choosing the fan restored the default row 1 flow percent of 100 in place of the loaded 95.
    EXPECT_EQ(text("A126"), "100");
    choose("FanFlowControl", 2);
    // Item 2 of the fan list is "Outlet Damper", and the model reports the same text.
    EXPECT_EQ(model.systemEditor().flowControlText(), "Outlet Damper");
}

TEST_F(EditorPagesTest, TheDutyCycleCheckMarksSilentlyAndSpeaksOnGraph) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    context().editor().showNewProjectDefaults(ApplicationTypeFan);
    QSignalSpy graph(editor, &SystemEditorPanel::graphRequested);
    auto* total = find<QLabel>("TotalDutyCycle");
    auto* chart = find<QCustomPlot>("DutyChart");
    auto barColour = [&] {
        return static_cast<QCPBars*>(FindChartSeries(*chart, QStringLiteral("brsDutyCycle")))
            ->brush()
            .color();
    };
    // The total is marked by a red window-text colour in its palette.
    auto totalIsRed = [&] { return total->palette().color(QPalette::WindowText) == Qt::red; };
    const QString duplicateMessage =
        QStringLiteral("Duplicate Flow Percentage entered.\n"
                       "Please re-enter Flow Percentages or click Restore button.");
    // A new fan project starts at a total of 100 % with light-blue bars.
    EXPECT_EQ(total->text(), "100%");
    EXPECT_EQ(barColour(), QColor(21, 180, 255));

    // A duplicate flow and a total of 99: marked when the edit is left, no message.
    type("A127", QStringLiteral("100"));
    // A127 (row 2) now repeats row 1's flow of 100. Setting row 1's time A116 to 0 drops the total
    // from 100 to 99, so that time was 1.
    type("A116", QStringLiteral("0"));
    EXPECT_EQ(find<QLabel>("DuplicateLabel")->text(), "Duplicate");
    EXPECT_EQ(total->text(), "99%");
    EXPECT_TRUE(totalIsRed());
    EXPECT_EQ(barColour(), QColor(Qt::red));
    EXPECT_TRUE(messages().messages().empty());

    // "Graph": only the duplicate's message, and no graph.
    QTest::mouseClick(find<QPushButton>("DutyCycleButton"), Qt::LeftButton);
    // When a duplicate exists, only the duplicate's message is shown; the total is not reported.
    ASSERT_EQ(messages().messages().size(), 1u);
    EXPECT_EQ(messages().messages()[0].text, duplicateMessage.toStdString());
    EXPECT_EQ(graph.count(), 0);

    // The same flow at the alternate rate is no duplicate; the total speaks now.
    QTest::mouseClick(find<QCheckBox>("Peak90"), Qt::LeftButton);
    messages().clear();
    QTest::mouseClick(find<QPushButton>("DutyCycleButton"), Qt::LeftButton);
    ASSERT_EQ(messages().messages().size(), 1u);
    EXPECT_EQ(messages().messages()[0].text, "Total Duty Cycle Percentages should equal 100%.\n"
                                             "Percentages entered currently equal: 99%");
    EXPECT_EQ(find<QLabel>("DuplicateLabel")->text(), "");
    // The total is still 99 %, so no graph is requested.
    EXPECT_EQ(graph.count(), 0);

    // "Restore": the defaults, black, light blue; the alternate-rate box stays.
    QTest::mouseClick(find<QPushButton>("RestoreButton"), Qt::LeftButton);
    EXPECT_EQ(total->text(), "100%");
    EXPECT_FALSE(totalIsRed());
    EXPECT_EQ(barColour(), QColor(21, 180, 255));
    // Restore brings back row 2's default flow of 90 but keeps the checked `Peak90` box.
    EXPECT_EQ(text("A127"), "90");
    EXPECT_TRUE(find<QCheckBox>("Peak90")->isChecked());
    // Ten rows give nine bars, because the 10 % row has a time of 0.
    EXPECT_EQ(chart->plottable(0)->interface1D()->dataCount(), 9); // 10 % runs 0 % of the time
    messages().clear();
    QTest::mouseClick(find<QPushButton>("DutyCycleButton"), Qt::LeftButton);
    EXPECT_TRUE(messages().messages().empty());
    // With a total of 100 % and no duplicate, the click emits `graphRequested` exactly once.
    EXPECT_EQ(graph.count(), 1);

    // A multi-system project has no "Graph" here.
    ASSERT_TRUE(context().commands().newProject(ProjectTypeMultiSystem));
    // After a new multi-system project the same page hides the button.
    EXPECT_FALSE(find("DutyCycleButton")->isVisible());
}

// A101 lies in `Hrs1` and A137 in `Hrs2`. The radio buttons only swap which panel is shown, so
// each panel keeps its typed value. The model's selection follows the last radio button clicked.
TEST_F(EditorPagesTest, EachHoursGroupKeepsItsValuesWhileTheOtherIsShown) {
    type("A101", QStringLiteral("8"));
    QTest::mouseClick(find<QRadioButton>("YearSelect2"), Qt::LeftButton);
    EXPECT_FALSE(find("Hrs1")->isVisible());
    EXPECT_TRUE(find("Hrs2")->isVisible());
    type("A137", QStringLiteral("2000"));
    QTest::mouseClick(find<QRadioButton>("YearSelect1"), Qt::LeftButton);
    EXPECT_TRUE(find("Hrs1")->isVisible());
    EXPECT_FALSE(find("Hrs2")->isVisible());
    EXPECT_EQ(text("A101"), "8");
    EXPECT_EQ(text("A137"), "2,000");
    EXPECT_EQ(context().editor().schedule().hoursSelection(), HoursSelectDaysAndWeeks);
}

// One undo restores both the name and the cost, so Restore is recorded as a single undo step.
TEST_F(EditorPagesTest, Step2ShowsItsModelAndRestoresItsDefaults) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    auto* name = find<QLineEdit>("UtilityName");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("City Power"));
    type("A104", QStringLiteral("0.15"));
    EXPECT_EQ(context().editor().utilityInformation().utilityName(), "City Power");
    EXPECT_EQ(text("A104"), "0.150");
    EXPECT_TRUE(context().document().isModified());

    QTest::mouseClick(find<QPushButton>("btnStp2_Restore"), Qt::LeftButton);
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(text("A104"), "0.100");
    context().document().undoStack().undo();
    EXPECT_EQ(name->text(), "City Power");
    EXPECT_EQ(text("A104"), "0.150");
}

TEST_F(EditorPagesTest, PastedTextCannotBreakTheProjectFile) {
    // Brackets and '=' are dropped and the line break becomes a space, so the paste arrives as
    // "SYSTEM ITEM START NameFan".
    const QString pasted = QStringLiteral("[SYSTEM ITEM START]\nName=Fan");
    for (const char* name : {"UtilityName", "SystemIndentification"}) {
        auto* edit = find<QLineEdit>(name);
        edit->setFocus();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // The same filter holds for both edits, and the model receives the filtered text.
        EXPECT_EQ(edit->text(), "SYSTEM ITEM START NameFan") << name;
    }
    EditorModel& model = context().editor();
    EXPECT_EQ(model.utilityInformation().utilityName(), "SYSTEM ITEM START NameFan");
    EXPECT_EQ(model.systemEditor().controls().systemIdentification, "SYSTEM ITEM START NameFan");
}

TEST_F(EditorPagesTest, TabVisitsTheShownInputsColumnByColumn) {
    ASSERT_TRUE(context().commands().newProject(ProjectTypeSingleSystem));
    find("SystemIndentification")->setFocus(Qt::TabFocusReason);
    std::vector<QString> visited;
    // Tab is pressed until focus returns to the first control. The 150-step limit ends the loop if
    // focus never comes back.
    do {
        visited.push_back(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (QApplication::focusWidget()->objectName() != visited.front() && visited.size() < 150);
    // A name that was never visited gets `visited.size()`, which is larger than any visited
    // position. A missing name therefore fails the order check.
    auto position = [&](const char* name) {
        return std::find(visited.begin(), visited.end(), QString::fromLatin1(name)) -
               visited.begin();
    };
    const char* order[] = {"SystemIndentification",
                           "AppType",
                           "FanFlowControl",
                           "A198",
                           "A112",
                           "A114",
                           "A115",
                           "cbMotorType",
                           "A108",
                           "A110",
                           "A192",
                           "cboStp3_EditSyst_UtilMotrPowrRebt_Unit",
                           "rdoStp3_EditSyst_UtilMotrPowrRebtIntr_OneTime",
                           "YearSelect1",
                           "A101",
                           "A102",
                           "A103",
                           "A126",
                           "A116",
                           "Peak100",
                           "A135",
                           "A125",
                           "Peak10",
                           "RestoreButton",
                           "DutyCycleButton"};
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(position(order[i - 1]), position(order[i])) << order[i];
    // Only the last name needs an explicit check, because a missing earlier name already breaks
    // the chain of comparisons.
    EXPECT_LT(position("DutyCycleButton"), static_cast<long>(visited.size()));
}

} // namespace
