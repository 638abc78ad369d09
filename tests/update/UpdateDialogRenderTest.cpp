/*
 * Drives one update from the notice to completion. At each page, render checks that the expected
 * page is shown, that the dialog stays within 1024 by 700, and that no label or button is smaller
 * than it asks to be; it then saves a screenshot. The library download stalls part way the first
 * time, so the download page can be drawn mid-progress. A second attempt serves the whole file to
 * reach the completed page.
 */
#include "AutoUpdateFixture.h"
#include "update_window/UpdateDialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>

// Walks through a real update and draws every page of the dialog on the way,
// checking what a person would look for: every text shows whole and the
// window fits a small screen. The pictures go to $SOLVANE_RENDER_DIR when it
// is set (to look at them), else to a temporary folder.

namespace {

class UpdateDialogRenderTest : public AutoUpdateFixture {
protected:
    void SetUp() override {
        AutoUpdateFixture::SetUp();
        const QString chosen = qEnvironmentVariable("SOLVANE_RENDER_DIR");
        // Screenshots go to the folder named in the environment when one is given, else to the
        // fixture's m_folder.
        folder = chosen.isEmpty() ? m_folder.path() : chosen;
    }

    void render(const char* expectedPage) {
        // Pending layout and paint events are handled first, so sizes are measured after the page
        // change has taken effect.
        QApplication::processEvents();
        auto* pages = dialog.findChild<QStackedWidget*>(QStringLiteral("pageControl"));
        QWidget* page = pages->currentWidget();
        ASSERT_EQ(page->objectName(), expectedPage);
        EXPECT_LE(dialog.width(), 1024);
        EXPECT_LE(dialog.height(), 700);
        for (QLabel* label : page->findChildren<QLabel*>()) {
            // A wrapped label needs the height its text takes at its current width. A single-line
            // label needs its size hint in both directions; the width is checked next.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            EXPECT_GE(label->height(), needed)
                << expectedPage << ": " << label->text().toStdString();
            if (!label->wordWrap()) {
                EXPECT_GE(label->width(), label->sizeHint().width())
                    << expectedPage << ": " << label->text().toStdString();
            }
        }
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
            EXPECT_GE(button->width(), button->sizeHint().width())
                << expectedPage << ": " << button->text().toStdString();
        // Named from the page's stack index and object name, for example update-1-checkPage.png
        // for the check page, which is second in the stack.
        const QString file = QStringLiteral("%1/update-%2-%3.png")
                                 .arg(folder)
                                 .arg(pages->currentIndex())
                                 .arg(page->objectName());
        EXPECT_TRUE(dialog.grab().save(file)) << file.toStdString();
    }

    UpdateDialog dialog{model};
    QString folder;
};

TEST_F(UpdateDialogRenderTest, EveryPageShowsWholeTexts) {
    // The last file arrives only half the first time.
    const QString library = QStringLiteral("lib/libsolvane-report.so.1");
    // 200000 bytes, of which the server sends only 120000, so the download page waits for progress
    // to reach exactly that count.
    LoopbackHttpServer::Response stalled;
    stalled.body = QByteArray(200000, 'x');
    stalled.stallAfter = 120000;
    start(Publish(server, QStringLiteral("1.2.0.0"),
                  QStringLiteral("Version 1.2\n\n- Reports print faster.\n- The formula windows "
                                 "remember their last inputs."),
                  {{QStringLiteral("bin/solvane"), "new program", true},
                   {QStringLiteral("share/doc/solvane/readme.txt"), "readme"},
                   {library, stalled.body}}));
    // After publishing, replaces what the server answers for the library with the stalled
    // response.
    server.serve(QStringLiteral("/update/") + library, stalled);

    // Given a product name, the dialog opens on the notice page; without one, it opens on the
    // check page.
    model.prepareUpdateDialog(QStringLiteral("Solvane for VFDs"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    render("notificationPage");
    model.perform(UpdateAction::CloseNotice);

    model.prepareUpdateDialog();
    dialog.show();
    render("checkPage");
    model.perform(UpdateAction::ProxySettings);
    // The fields are filled directly and changed is emitted, so the proxy page shows them before
    // it is drawn.
    model.proxyFields() = {true, QStringLiteral("proxy.example.com"), QStringLiteral("3128"),
                           QStringLiteral("alice"), QStringLiteral("secret")};
    emit model.changed();
    render("proxyPage");
    model.perform(UpdateAction::CancelProxy);

    model.perform(UpdateAction::CheckNow);
    ASSERT_TRUE(WaitFor([&] { return model.page() == UpdatePage::UpdateAvailable; }));
    render("updateAvailablePage");
    model.perform(UpdateAction::UpdateNow);
    ASSERT_TRUE(WaitFor([&] { return model.page() == UpdatePage::WhatsNew; }));
    render("whatsNewPage");
    model.perform(UpdateAction::Next);
    render("filesPage");
    model.perform(UpdateAction::Next);
    ASSERT_TRUE(WaitFor([&] { return model.progressPosition() == 120000; }));
    render("downloadPage");

    // Again, with the whole file this time.
    model.windowClosed();
    server.serve(QStringLiteral("/update/") + library, stalled.body);
    model.perform(UpdateAction::UpdateNow);
    ASSERT_TRUE(WaitFor([&] { return model.page() == UpdatePage::WhatsNew; }));
    model.perform(UpdateAction::Next);
    model.perform(UpdateAction::Next);
    ASSERT_TRUE(WaitFor([&] { return model.page() == UpdatePage::Completed; }));
    render("completedPage");
}

} // namespace
