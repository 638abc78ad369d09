/*
 * Opens projects through the fixture and walks the estimation window by clicks and model calls. At
 * each screen it calls `save`, which first processes pending events so layouts settle. It then
 * checks every visible label and button against its size hint and grabs the window into a PNG.
 * Files are named `FanForm-<screen>-dpr<ratio>.png`, so runs at both pixel ratios can share one
 * folder. Three tests cover the fan and static-head screens, the multi-system overview, and each
 * step at the minimum and an enlarged size.
 */
#include "EstimationDialogFixture.h"
#include "editor_window/EstimationWindowTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <qcustomplot.h>

// Renders every screen of the estimation window off screen, for a project
// with results: the introduction, each step and each graph tab. Each picture
// goes to $SOLVANE_RENDER_DIR when it is set (to look at them), else to a
// temporary folder; the test checks what a person would look for: every text
// whole and the window within a small screen. CTest runs it at a device pixel
// ratio of 1 and of 1.5 (QT_SCALE_FACTOR).

namespace {

// A word-wrapped label can wrap instead of being cut, so it is skipped. Every other visible label
// and button must be at least as wide as its size hint.
void ExpectTextsFit(QWidget* screen, const QString& where) {
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(screen) || label->wordWrap())
            continue;
        EXPECT_GE(label->width(), label->sizeHint().width())
            << where.toStdString() << ": " << label->objectName().toStdString() << " "
            << label->text().toStdString();
    }
    for (QPushButton* button : screen->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(screen))
            continue;
        EXPECT_GE(button->width(), button->sizeHint().width())
            << where.toStdString() << ": " << button->text().toStdString();
    }
}

class EstimationDialogRenderTest : public EstimationDialogFixture {
protected:
    void SetUp() override {
        EstimationDialogFixture::SetUp();
        // An unset or empty variable falls back to the temporary folder.
        const QString chosen = qEnvironmentVariable("SOLVANE_RENDER_DIR");
        folder = chosen.isEmpty() ? temporary.path() : chosen;
    }
    void save(const QString& screen) {
        QApplication::processEvents();
        ExpectTextsFit(window.get(), screen);
        // For example, screen "step1" at a ratio of 1.5 writes `FanForm-step1-dpr1.5.png`.
        const QString file = QStringLiteral("%1/FanForm-%2-dpr%3.png")
                                 .arg(folder, screen)
                                 .arg(window->devicePixelRatioF());
        EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
    }

    QTemporaryDir temporary;
    QString folder;
};

TEST_F(EstimationDialogRenderTest, EveryScreenShowsWholeTexts) {
    openNewProject(true);
    EXPECT_LE(window->width(), 1024);
    EXPECT_LE(window->height(), 740);
    save(QStringLiteral("introduction"));

    click(EstimationButtons::StartProject.objectName);
    const std::pair<int, const char*> fields[] = {{0, "Cascade Paper Mill"},
                                                  {1, "Ann Example-Smith"},
                                                  {5, "Portland"},
                                                  {6, "OR"},
                                                  {7, "97201"}};
    for (const auto& [index, text] : fields) {
        auto* edit = find<QLineEdit>(CustomerFieldTexts[index].objectName);
        edit->setText(QString::fromLatin1(text));
        // `setText` does not emit `textEdited`, so it is emitted by hand for the window to take
        // the typed value.
        edit->textEdited(edit->text());
    }
    save(QStringLiteral("step1"));
    // Four clicks on Continue lead from Step 1 to Steps 2, 3, 4 and 5.
    for (int step = 2; step <= 5; ++step) {
        click("Continue");
        save(QStringLiteral("step%1").arg(step));
    }
    // The report being prepared: its wait label beside its link.
    find<QLabel>("WaitLabel01")->show();
    save(QStringLiteral("step5-waiting"));
    find<QLabel>("WaitLabel01")->hide();
    click("GoBack"); // Step 4 with results
    for (const char* button :
         {"btnStp4_Over_DutyCycl", "btnStp4_Over_Payb", "btnStp4_Over_PowrReqd",
          "btnStp4_Over_EnrgUsag", "btnStp4_Over_EnrgSavn", "btnStp4_Over_Co2Emis",
          "btnStp4_Over_SystCurv"}) {
        click(button);
        // `section(u'_', 2)` keeps the text after the second underscore, so
        // "btnStp4_Over_DutyCycl" saves as "graph-DutyCycl".
        save(QStringLiteral("graph-%1").arg(QString::fromLatin1(button).section(u'_', 2)));
        click(EstimationButtons::GraphBack.objectName);
    }
    window->model().showProjectGraph(); // a multi-system project's button
    save(QStringLiteral("graph-project-payback"));
    click(EstimationButtons::GraphBack.objectName);
    window->model().showSystemCalculation();
    save(QStringLiteral("step4-system-calculation"));
}

} // namespace

namespace {

// A system with static head: its field on Step 3, what the cube law alone
// would claim and the caution on Step 4, and the System Curve page.
TEST_F(EstimationDialogRenderTest, AStaticHeadShowsInEachStepAndOnItsSystemCurve) {
    openExample("fan.QORBEProj");
    window->model().changePage(EstimationStep::Step3);
    EditorModel& editor = context().editor();
    // Enter, set and leave, in the order an edit goes through, so the value is formatted when the
    // field is left: "75" shows as "75.0".
    editor.enterField(PrmStaticHead);
    editor.setFieldText(PrmStaticHead, QStringLiteral("75"));
    editor.leaveField(PrmStaticHead);
    EXPECT_EQ(find<QLineEdit>("A198")->text(), "75.0");
    EXPECT_EQ(find<QLabel>("lblStp3_EditSyst_StatHead")->text(),
              "Fixed Pressure (% of design pressure):");
    save(QStringLiteral("static-head-step3"));

    window->model().changePage(EstimationStep::Step4);
    // Changing the page wrote the edited value into the document's system 1.
    EXPECT_EQ(context().document().system(1)->Static_Head(), 75);
    auto* note = find<QLabel>("lblStp4_Over_CubeLawKwSaved");
    EXPECT_TRUE(note->isVisibleTo(window.get()));
    EXPECT_TRUE(note->text().startsWith("Energy saved without static head: "))
        << note->text().toStdString();
    EXPECT_TRUE(note->text().endsWith(" % more)")) << note->text().toStdString();
    auto* caution = find<QLabel>("lblStp4_Over_StatHeadCaution");
    EXPECT_TRUE(caution->isVisibleTo(window.get()));
    EXPECT_EQ(caution->text(), "With this much static head a drive saves little. Check that the "
                               "pump reaches the static head at its lowest speed.");
    save(QStringLiteral("static-head-step4"));

    click("btnStp4_Over_SystCurv");
    auto* graphs = find<QWidget>("GraphPanel");
    ASSERT_NE(graphs, nullptr);
    EXPECT_NE(graphs->findChild<QCustomPlot*>(QStringLiteral("SystemCurveChart")), nullptr);
    save(QStringLiteral("graph-SystCurv-static-head"));
    click(EstimationButtons::GraphBack.objectName);

    window->model().showSystemCalculation();
    EXPECT_TRUE(find<QLabel>("lblStp4_SystCalc_CubeLawKwSaved")->isVisibleTo(window.get()));
    EXPECT_TRUE(find<QLabel>("lblStp4_SystCalc_StatHeadCaution")->isVisibleTo(window.get()));
    save(QStringLiteral("static-head-step4-system-calculation"));

    // Without static head the notes take no room.
    window->model().changePage(EstimationStep::Step3);
    editor.enterField(PrmStaticHead);
    editor.setFieldText(PrmStaticHead, QStringLiteral("0"));
    editor.leaveField(PrmStaticHead);
    window->model().changePage(EstimationStep::Step4);
    EXPECT_FALSE(find<QLabel>("lblStp4_Over_CubeLawKwSaved")->isVisibleTo(window.get()));
    EXPECT_FALSE(find<QLabel>("lblStp4_Over_StatHeadCaution")->isVisibleTo(window.get()));
}

TEST_F(EstimationDialogRenderTest, TheProjectOverviewShowsEachTabAndStep4ItsSystems) {
    openExample("plant.QORBEProj");
    EXPECT_LE(window->width(), 1024);
    EXPECT_LE(window->height(), 740);
    SystemsOverviewModel& systems = window->systems();
    window->model().changePage(EstimationStep::Step3);
    save(QStringLiteral("overview-main-system-data"));
    // The duty cycle's widest rate shows whole beside the tree.
    const auto* rate = find<QLabel>("lblStp3_ProjMgmt_UtilRateType1_Valu");
    ASSERT_EQ(rate->text(), "Off-Peak/Alternate");
    const QScrollArea* scroll = nullptr;
    // Climbs from the label to the nearest enclosing scroll area.
    for (QWidget* parent = rate->parentWidget(); parent && !scroll; parent = parent->parentWidget())
        scroll = qobject_cast<QScrollArea*>(parent);
    ASSERT_NE(scroll, nullptr);
    // The label's size hint placed at its position in the viewport. If it lies inside the
    // viewport, the text is not cut.
    const QRect shown(rate->mapTo(scroll->viewport(), QPoint()), rate->sizeHint());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown));
    systems.chooseTab(SystemsOverviewModel::Tab::DutyCycleData);
    save(QStringLiteral("overview-duty-cycle-data"));
    window->systemsTree().select(window->systemsTree().categoryNode(0));
    save(QStringLiteral("overview-aggregates"));
    window->systemsTree().selectProject();
    save(QStringLiteral("overview-navigation"));
    window->systemsTree().selectSystem(2);
    window->model().changePage(EstimationStep::Step4);
    save(QStringLiteral("step4-multi-system"));
}

} // namespace

namespace {

// The window at its minimum size and enlarged: nothing cut at the smallest,
// and the steps use the room of the largest.
TEST_F(EstimationDialogRenderTest, EveryStepAtTheMinimumSizeAndEnlarged) {
    // Each example is opened in turn, and the window is closed before the next one opens.
    for (const char* example : {"fan.QORBEProj", "plant.QORBEProj"}) {
        openExample(example);
        // "fan.QORBEProj" becomes "fan" in the file names.
        const QString project = QString::fromLatin1(example).section(u'.', 0, 0);
        const QSize minimum = window->minimumSize();
        EXPECT_GT(minimum.width(), 0);
        EXPECT_LE(minimum.width(), 1024) << example;
        EXPECT_LE(minimum.height(), 740) << example;
        for (const QSize size : {minimum, QSize(1400, 1000)}) {
            window->resize(size);
            const QString kind =
                size == minimum ? QStringLiteral("minimum") : QStringLiteral("enlarged");
            // Steps 0 to 4 of `EstimationStep` are saved as "step1" to "step5".
            for (int step = 0; step < 5; ++step) {
                window->model().changePage(static_cast<EstimationStep>(step));
                save(QStringLiteral("%1-%2-step%3").arg(project, kind).arg(step + 1));
            }
        }
        window->closeWithoutVeto();
    }
}

} // namespace
