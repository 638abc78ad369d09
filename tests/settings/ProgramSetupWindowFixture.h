#pragma once

// Program Setup and the logo window on a program context with a temporary
// settings file, driven through their controls, found by name, as a user
// would.

#include "ProgramContextFixture.h"
#include "TestApplication.h"
#include "settings/UpdateCheckOptions.h"
#include "settings_window/CompanyLogoWindow.h"
#include "settings_window/PictureFileDialog.h"
#include "settings_window/ProgramSetupDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

// Answers "&Select File" with the queued file names; none queued: cancelled.
class ScriptedPictureFileDialog final : public PictureFileDialog {
public:
    std::optional<QString> choosePicture(const QString&, const QString& filter) override {
        lastFilter = filter;
        if (answers.empty())
            return std::nullopt;
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<QString> answers;
    QString lastFilter;
};

// The update as Program Setup sees it; its proxy page ticks the start-up check.
class RecordingUpdateCheck final : public UpdateCheckOptions {
public:
    void initialize() override { check = stored; }
    bool checkOnStartUp() const override { return check; }
    void setCheckOnStartUp(bool value) override { stored = check = value; }
    void showProxySettingDialog() override {
        ++proxyShown;
        stored = check = true; // its own box was ticked there
    }
    bool stored = false;
    bool check = false;
    int proxyShown = 0;
};

class ProgramSetupWindowFixture : public ProgramContextFixture {
protected:
    void TearDown() override { window.reset(); }

    ProgramSetupDialog& dialog() {
        if (!window)
            window = std::make_unique<ProgramSetupDialog>(context().setup(), pictures, messages());
        return *window;
    }

    // Opens the dialog modally on `page` and runs `steps` in it; the steps
    // end by closing it.
    int openAndRun(ProgramSetupPage page, const std::function<void()>& steps) {
        ProgramSetupDialog& d = dialog();
        QTimer::singleShot(0, &d, [&d, steps] {
            QApplication::setActiveWindow(&d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            steps();
            if (d.isVisible()) {
                ADD_FAILURE() << "the steps left the dialog open";
                d.reject();
            }
        });
        return d.execPage(page);
    }

    template <typename Control> Control* control(const char* name) {
        auto* found = dialog().findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* edit(const char* name) { return control<QLineEdit>(name); }
    void click(const char* name) { control<QAbstractButton>(name)->click(); }

    void showPageOf(QWidget* widget) {
        auto* pages = control<QTabWidget>("pageControl");
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(widget))
                pages->setCurrentIndex(i);
    }

    // Clicks into the edit, replaces its text by typing, and leaves it with Tab.
    void typeAndLeave(const char* name, const QString& text) {
        QLineEdit* target = edit(name);
        showPageOf(target);
        target->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Delete);
        else
            QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Tab);
    }

    QApplication& application = TestApplication<QApplication>(); // before any widget
    ScriptedPictureFileDialog pictures;
    std::unique_ptr<ProgramSetupDialog> window;
};
