#include "MainWindowFixture.h"
#include "editor_window/DesktopEstimationWindow.h"
#include "settings/SettingsStore.h"
#include "shell_model/FileHandOff.h"
#include "shell_window/QtProjectFileDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QStatusBar>
#include <QTimer>
#include <functional>
#include <vector>

// The main window with the real estimation window and the real file dialog,
// driven by key and mouse events as a user drives them: a file handed over
// by a second copy while a dialog is open over the estimation window waits
// for that dialog, says so in the status bar, and opens in the estimation
// window once the dialog is closed with Escape.

namespace {

// Steps that run from whichever event loop is running (the windows are
// modal, each in a loop of its own): each waits for its condition, then acts.
// A step whose condition does not come closes every dialog, so that the test
// ends and says which step it was.
class UserSteps {
public:
    struct Step {
        const char* name;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    explicit UserSteps(std::vector<Step> steps) : m_steps(std::move(steps)) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { next(); });
        m_clock.start();
        m_timer.start();
    }
    bool done() const { return m_next == m_steps.size(); }
    QString failedStep() const { return m_failed; }

private:
    void next() {
        if (done())
            return;
        Step& step = m_steps[m_next];
        if (step.ready()) {
            ++m_next;
            m_clock.restart();
            step.act();
        } else if (m_clock.elapsed() > 5000) {
            m_failed = QString::fromLatin1(step.name);
            m_next = m_steps.size();
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    QString m_failed;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

bool WaitUntil(const std::function<bool()>& condition, int ms = 20000) {
    for (int waited = 0; waited < ms && !condition(); waited += 20)
        QTest::qWait(20);
    return condition();
}

class HandOffBehindDialogTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        realEstimation = std::make_unique<DesktopEstimationWindow>(context(), window.get());
        window->setWindows({*realEstimation, programSetup, *update});
        fileDialogs.setParent(window.get()); // as the program parents them
        show();
    }
    void TearDown() override {
        // The estimation window is the main window's child, as in the program,
        // but owned here: it goes first.
        window->setWindows({estimation, programSetup, *update});
        realEstimation.reset();
        MainWindowFixture::TearDown();
    }

    QWidget* estimationWindow() const { return &realEstimation->form(); }
    bool estimationWindowIsUp() const {
        return estimationWindow()->isVisible() &&
               QApplication::activeModalWidget() == estimationWindow();
    }
    QString statusText() const { return window->statusBar()->currentMessage(); }
    void requestFromSecondCopy(const QString& fileName) const {
        SettingsStore other(SettingsStore::openFile(settingsFile()), false);
        FileHandOff(other).request(fileName);
    }

    QtProjectFileDialogs fileDialogs;
    std::unique_ptr<DesktopEstimationWindow> realEstimation;
};

TEST_F(HandOffBehindDialogTest, AFileHandedOverBehindADialogOpensInTheWindowAfterEscape) {
    const QString first = copyOfExample("fan.QORBEProj", QStringLiteral("first.QORBEProj"));
    const QString plant = copyOfExample("plant.QORBEProj", QStringLiteral("plant.QORBEProj"));
    QString statusWhileWaiting;
    QString projectWhileWaiting;
    bool dialogAnswered = false;
    const auto pressEscape = [] {
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    };

    requestFromSecondCopy(first);
    UserSteps steps({
        // Over the estimation window of the first file, the export's file
        // dialog, opened from inside the estimation window as Step 5 opens it.
        {"the first file in the estimation window", [&] { return estimationWindowIsUp(); },
         [&] {
             QTimer::singleShot(0, [&] {
                 fileDialogs.chooseSaveFileName({QStringLiteral("Export"),
                                                 QStringLiteral("PDF (*.pdf)"), path(QString()),
                                                 QStringLiteral("plant.pdf")});
                 dialogAnswered = true;
             });
         }},
        {"the file dialog",
         [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
         [&] { requestFromSecondCopy(plant); }},
        {"the status text", [&] { return !statusText().isEmpty(); },
         [&] {
             statusWhileWaiting = statusText();
             projectWhileWaiting = context().document().fileName();
             pressEscape();
         }},
        {"the handed-over file in the estimation window",
         [&] { return context().document().fileName() == plant && estimationWindowIsUp(); },
         pressEscape},
    });
    ASSERT_TRUE(WaitUntil([&] { return steps.done(); }));
    EXPECT_EQ(steps.failedStep(), "");
    EXPECT_EQ(statusWhileWaiting, "plant.QORBEProj opens when this dialog is closed");
    EXPECT_EQ(projectWhileWaiting, first);
    EXPECT_TRUE(dialogAnswered);
    EXPECT_EQ(statusText(), "");

    // The main window takes clicks again: the activity panel shows the
    // project once more.
    ASSERT_TRUE(WaitUntil([&] { return !estimationWindow()->isVisible(); }));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    UserSteps closeAgain(
        {{"the window shown again", [&] { return estimationWindowIsUp(); }, pressEscape}});
    auto* activity = find<QLabel>("ActivityPanel");
    QTest::mouseClick(activity, Qt::LeftButton, {}, activity->rect().center());
    ASSERT_TRUE(WaitUntil([&] { return closeAgain.done(); }));
    EXPECT_EQ(closeAgain.failedStep(), "");
}

} // namespace
