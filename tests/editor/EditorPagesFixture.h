#pragma once

// The Step 2 page and the Step 3 editor on a program context, shown in one
// window, with helpers that work them as a user does: focus an edit, type,
// leave it with Tab, choose from a list by keyboard.

#include "ProgramContextFixture.h"
#include "QStringPrinter.h"
#include "TestApplication.h"
#include "editor_window/SystemEditorPanel.h"
#include "editor_window/UtilityInformationPage.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <memory>

// Failures show the texts.
class EditorPagesFixture : public ProgramContextFixture {
protected:
    void SetUp() override {
        ProgramContextFixture::SetUp();
        window = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(window.get());
        step2 = new UtilityInformationPage(context().editor());
        editor = new SystemEditorPanel(context().editor());
        layout->addWidget(step2);
        layout->addWidget(editor);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    template <typename T = QWidget> T* find(const char* name) {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Focuses the edit, replaces its text by typing, and leaves it with Tab.
    void type(const char* name, const QString& text) {
        typeWithoutLeaving(name, text);
        QTest::keyClick(find<QLineEdit>(name), Qt::Key_Tab);
    }
    void typeWithoutLeaving(const char* name, const QString& text) {
        auto* edit = find<QLineEdit>(name);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }
    // Chooses the item at `index` as the user does: the list emits activated.
    void choose(const char* name, int index) {
        auto* list = find<QComboBox>(name);
        list->setFocus(Qt::MouseFocusReason);
        while (list->currentIndex() != index)
            QTest::keyClick(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }

    QApplication& application = TestApplication<QApplication>(); // before any widget
    std::unique_ptr<QWidget> window;
    UtilityInformationPage* step2 = nullptr;
    SystemEditorPanel* editor = nullptr;
};
