/*
 * These tests drive the estimation window's step 5 report page on the plant example, with
 * recording implementations of its services and checks on the files each action leaves behind.
 * SetUp installs the services once per window, and each test starts with openPlantOnStep5, clicks
 * controls by object name, and then reads what the probes recorded. PDF output is compared as text
 * pulled out by pdftotext through Poppler. Preview behaviour is checked inside PreviewProbe's
 * `look` callback, which runs while the modal dialog is open. The last two free-standing tests use
 * QtReportPreviewDialog and QtReportProgress directly, with no window.
 */
#include "CliRun.h"
#include "EstimationDialogFixture.h"
#include "ExampleProjects.h"
#include "PopplerTool.h"
#include "editor_window/QtReportPreviewDialog.h"
#include "editor_window/QtReportProgress.h"
#include "editor_window/ReportPageTexts.h"
#include "editor_window/ReportPageView.h"
#include "report/ReportExport.h"
#include "shell_model/ProjectFileDialogs.h"
#include "ui/UrlOpener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QWheelEvent>

// The final report step on the plant example (five systems; the full report
// is 20 pages): every action through the window's seams, checked against
// the files and against what `solvane-cli report` writes for the same file.

namespace {

// Used as the expected page count, as the number of page files an image export writes, and as
// kPlantPages - 1 for the last zero-based page index.
constexpr int kPlantPages = 20;

// Answers every save dialog with `fileName`, or with a cancel when it is empty, and keeps each
// request so tests can check its filter and proposed name; open dialogs are always cancelled.
class ChosenExportFile final : public ProjectFileDialogs {
public:
    std::optional<QString> chooseOpenFileName(const FileDialogRequest&) override { return {}; }
    std::optional<QString> chooseSaveFileName(const FileDialogRequest& request) override {
        requests.push_back(request);
        return fileName.isEmpty() ? std::nullopt : std::optional<QString>(fileName);
    }
    QString fileName;
    std::vector<FileDialogRequest> requests;
};

// Keeps every URL it is asked to open and reports success to the caller, so nothing is actually
// launched.
class RecordingOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

// The desktop's preview: `look` runs once it is open, then it is closed.
// Notes the pages composed for it.
class PreviewProbe final : public ReportPreviewDialog {
public:
    // Wraps pageImage so each requested page index is appended to `composed` before the real image
    // is made. It then queues the inspection with a zero-delay timer and hands the wrapped pages
    // to the real dialog. The queued lambda can only run once the event loop turns, which happens
    // while m_dialog.showPreview is showing the modal dialog. That is also why the lambdas may
    // refer to `counted` and `pages`, which live only for this call.
    void showPreview(QWidget* parent, const ReportPreviewPages& pages) override {
        ++opened;
        ReportPreviewPages counted = pages;
        counted.pageImage = [this, &pages](int index, int dpi) {
            composed.push_back(index);
            return pages.pageImage(index, dpi);
        };
        QTimer::singleShot(0, [this, &counted] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* view = dialog->findChild<ReportPageView*>();
            // Painting the view through grab makes it request the pages in view, so `composed`
            // already holds them when `look` reads it.
            view->grab(); // the first page on screen
            if (look)
                look(*dialog, *view, counted);
            // Rejecting ends the modal dialog, so m_dialog.showPreview returns and the test goes
            // on.
            dialog->reject();
        });
        m_dialog.showPreview(parent, counted);
    }
    std::function<void(QDialog&, ReportPageView&, const ReportPreviewPages&)> look;
    int opened = 0;
    std::vector<int> composed;

private:
    QtReportPreviewDialog m_dialog;
};

// Counts the pages and cancels before page `cancelAt` (never when negative).
class CountingProgress final : public ReportProgress {
public:
    CountingProgress(int& pages, int cancelAt) : m_pages(pages), m_cancelAt(cancelAt) {}
    bool pageDone(int pagesDone, int) override {
        m_pages = pagesDone;
        // With cancelAt 7, calls for pages 0 to 6 return true, and the call for page 7 returns
        // false, leaving m_pages at 7.
        return pagesDone != m_cancelAt;
    }

private:
    int& m_pages;
    int m_cancelAt;
};

// The trailing "-" makes pdftotext write to standard output. It ends every page with a form feed,
// so a 20-page PDF splits into 21 strings, the last one empty.
QStringList PdfPageTexts(const QString& pdf) {
    return Poppler("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\f');
}

class ReportPageTest : public EstimationDialogFixture {
protected:
    void SetUp() override {
        EstimationDialogFixture::SetUp();
        // Kept apart from SetUp so the restart test can install the same services on a freshly
        // built window.
        setServices();
    }
    void setServices() {
        EstimationWindowServices services;
        services.showProgramSetup = [this](ProgramSetupPage page) { setupPages.push_back(page); };
        services.printerDialog = &printer;
        services.previewDialog = &preview;
        services.fileDialogs = &exportFile;
        services.documentOpener = &opener;
        // A new CountingProgress is made for each report. It copies cancelAt at that moment, so
        // changing cancelAt between actions only affects later reports.
        services.reportProgress = [this](QWidget*) {
            return std::make_unique<CountingProgress>(pagesDone, cancelAt);
        };
        services.mailProgram = mailProgram();
        services.mailFolder = path(QStringLiteral("mail"));
        // The mail folder must exist before the mail action writes its attachment there.
        QDir().mkpath(services.mailFolder);
        window->setServices(services);
    }
    void openPlantOnStep5() {
        // The window must already show the open project before changing page. Page index 4 is the
        // zero-based fifth step.
        ASSERT_TRUE(context().commands().openProject(kPlant, false));
        window->showForProject(false, false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->model().changePage(EstimationStep::Step5);
        ASSERT_EQ(currentPage(), 4);
        // Cleared so later message counts only see what the test's own actions cause.
        messages().clear();
    }
    // Picks the format by its position in the combo box and sets the name the save dialog will
    // return (an empty name acts as a cancel), then clicks Link2 to run the export.
    void exportAs(int position, const QString& fileName) {
        find<QComboBox>("ExportSelection")->setCurrentIndex(position);
        exportFile.fileName = fileName;
        click("Link2");
    }
    // A mail program that notes its arguments.
    QString mailProgram() {
        const QString script = path(QStringLiteral("mail-program"));
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n")
                       .arg(path(QStringLiteral("mail.args")))
                       .toUtf8());
        file.close();
        // The owner-execute bit lets the window run the script as a program.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }

    PreviewProbe preview;
    ChosenExportFile exportFile;
    RecordingOpener opener;
    // -1 means no page has been reported yet. A cancelAt of -1 never matches a page count, so no
    // report is stopped.
    int pagesDone = -1;
    int cancelAt = -1;
};

TEST_F(ReportPageTest, ThePdfExportedThroughTheWindowIsTheCommandLineReport) {
    openPlantOnStep5();
    EXPECT_EQ(find<QComboBox>("ExportSelection")->currentIndex(), 0);
    const QString window = path(QStringLiteral("window.pdf"));
    exportAs(0, window);
    EXPECT_TRUE(messages().messages().empty());
    ASSERT_EQ(exportFile.requests.size(), 1u);
    // The proposed name is the project file's base name with the PDF extension.
    EXPECT_EQ(exportFile.requests[0].filter, "PDF File (Adobe Acrobat Reader) (*.pdf)");
    EXPECT_EQ(exportFile.requests[0].proposedName, "plant.pdf");

    const QString tool = path(QStringLiteral("tool.pdf"));
    // Runs the command-line report with --full and the same settings file, so both PDFs should
    // hold the same full report.
    const CliRun run =
        RunCli({QStringLiteral("report"), kPlant, QStringLiteral("--full"), QStringLiteral("-o"),
                tool, QStringLiteral("--settings"), settingsFile()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QStringList shown = PdfPageTexts(window);
    const QStringList written = PdfPageTexts(tool);
    ASSERT_EQ(shown.size(), written.size());
    EXPECT_EQ(shown.size(), kPlantPages + 1); // the text ends with a form feed
    // Compared page by page, so a failure names the first page whose text differs.
    for (qsizetype page = 0; page < shown.size(); ++page)
        EXPECT_EQ(shown[page], written[page]) << "page " << page + 1;
}

TEST_F(ReportPageTest, EveryFormatIsWrittenAndTheRtfOpened) {
    openPlantOnStep5();
    // Each pair is a combo position and the number of files it writes. Positions 3 to 5 write one
    // file per page (20 for the plant), and the others write a single file.
    const std::pair<int, int> formats[] = {
        {0, 1}, {1, 1}, {2, 1}, {3, kPlantPages}, {4, kPlantPages}, {5, kPlantPages}, {6, 1}};
    for (const auto& [position, files] : formats) {
        const ReportExportFormatInfo& info = ReportExportFormats[position];
        SCOPED_TRACE(info.name);
        // Given without extension: the format's is added.
        const QString chosen = path(QStringLiteral("out-%1").arg(position));
        exportAs(position, chosen);
        const QString written = chosen + QLatin1Char('.') + QLatin1String(info.name);
        EXPECT_TRUE(QFileInfo(written).size() > 0);
        // The file for the last expected page exists and the next one does not, so the export
        // stopped at the expected count; for single-file formats both checks go through
        // ReportPageFileName with 1 and 2.
        EXPECT_TRUE(QFileInfo::exists(ReportPageFileName(written, files)));
        EXPECT_FALSE(QFileInfo::exists(ReportPageFileName(written, files + 1)));
    }
    EXPECT_TRUE(messages().messages().empty());
    // Only the RTF export, position 1, hands its result to the document opener.
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0].toLocalFile(), path(QStringLiteral("out-1.rtf")));
}

TEST_F(ReportPageTest, OneQuestionCoversEveryPageFileOfAnImageExport) {
    openPlantOnStep5();
    const QString jpeg = path(QStringLiteral("report.jpg"));
    // The first export writes all 20 page files without a question, because none exist yet.
    exportAs(5, jpeg);
    const QString page3 = ReportPageFileName(jpeg, 3);
    // Page 3 is overwritten with four bytes, so its size later shows whether the export replaced
    // it.
    QFile mark(page3);
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    mark.write("kept");
    mark.close();

    messages().setNextAnswer(TQlxMessageAnswer::No);
    // Answering No must leave every page file alone. The one question counts the main file plus
    // the other 19 page files.
    exportAs(5, jpeg);
    ASSERT_EQ(messages().messages().size(), 1u);
    EXPECT_EQ(messages().messages()[0].text,
              "report.jpg and 19 more page files of this report already exist.\rDo you want to "
              "replace them?");
    EXPECT_EQ(QFileInfo(page3).size(), 4);

    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    exportAs(5, jpeg);
    // The question is asked again for the third export, giving two messages in all.
    EXPECT_EQ(messages().messages().size(), 2u);
    EXPECT_GT(QFileInfo(page3).size(), 4);
}

TEST_F(ReportPageTest, CancellingLeavesNoFileAndAnOldFileWhole) {
    openPlantOnStep5();
    // Each export is stopped when page 7 is reported, as the pagesDone check shows.
    cancelAt = 7;
    // Neither the pages an image export finished nor HTML's pictures stay.
    for (const int position : {5, 2}) {
        exportAs(position, path(QStringLiteral("cancelled")));
        EXPECT_EQ(pagesDone, 7);
        // Any file name starting with "cancelled", such as page files or HTML pictures, counts as
        // a leftover.
        EXPECT_TRUE(QDir(path({})).entryList({QStringLiteral("cancelled*")}).isEmpty())
            << ReportExportFormats[position].name;
    }

    const QString pdf = path(QStringLiteral("old.pdf"));
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old report");
    old.close();
    // Yes answers the replace question for the existing old.pdf, so the cancelled export has
    // permission to overwrite but must still keep the old content.
    messages().setNextAnswer(TQlxMessageAnswer::Yes);
    exportAs(0, pdf);
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old report");
    // Only old.pdf matches, so no partial or temporary file is left beside it either.
    EXPECT_EQ(QDir(path({})).entryList({QStringLiteral("old*")}), QStringList{"old.pdf"});
    // The question was the only message: a cancel is no failure.
    EXPECT_EQ(messages().messages().size(), 1u);
}

TEST_F(ReportPageTest, ThePreviewComposesOnlyThePagesItShowsAsTheExportDoes) {
    openPlantOnStep5();
    std::vector<int> composedAtFirst;
    QString firstNumber, lastNumber;
    QImage first, last;
    std::size_t held = 0;
    // Everything is read inside `look`, while the dialog is still open. composedAtFirst snapshots
    // the pages requested for the first screen, before the jump to the last page adds more.
    preview.look = [&](QDialog& dialog, ReportPageView& view, const ReportPreviewPages& pages) {
        EXPECT_EQ(dialog.windowTitle(), "Energy Savings Estimation Report");
        EXPECT_EQ(pages.pageCount, kPlantPages);
        composedAtFirst = preview.composed;
        firstNumber = dialog.findChild<QSpinBox*>(QStringLiteral("PageNumber"))->text();
        view.showPage(kPlantPages - 1);
        view.grab();
        lastNumber = dialog.findChild<QSpinBox*>(QStringLiteral("PageNumber"))->text();
        // Read after moving from the first page to the last, so it shows how many composed pages
        // the view keeps across a jump.
        held = view.heldPages().size();
        // Taken at ReportImageDpi so they can be compared with the BMP export's page files.
        first = pages.pageImage(0, ReportImageDpi);
        last = pages.pageImage(kPlantPages - 1, ReportImageDpi);
    };
    click("Url");
    EXPECT_EQ(preview.opened, 1);
    ASSERT_FALSE(composedAtFirst.empty());
    EXPECT_EQ(composedAtFirst.front(), 0);
    EXPECT_LE(composedAtFirst.size(), 2u) << "only the pages in view";
    EXPECT_EQ(firstNumber, "1 of 20");
    EXPECT_EQ(preview.composed.back(), kPlantPages - 1);
    EXPECT_EQ(lastNumber, "20 of 20");
    // Two pages may be in view, plus at most KeptPages composed pages that the view keeps.
    EXPECT_LE(held, 2u + ReportPageView::KeptPages);
    // The wait label is hidden again once the preview has closed.
    EXPECT_FALSE(find<QLabel>("WaitLabel01")->isVisible());
    EXPECT_TRUE(messages().messages().empty());

    // The pages shown are the exported pages, pixel for pixel.
    exportAs(4, path(QStringLiteral("page.bmp")));
    ASSERT_TRUE(messages().messages().empty());
    // The exported image is converted to the preview image's pixel format, so only the pixels are
    // compared.
    EXPECT_EQ(first, QImage(ReportPageFileName(path(QStringLiteral("page.bmp")), 1))
                         .convertToFormat(first.format()));
    EXPECT_EQ(last, QImage(ReportPageFileName(path(QStringLiteral("page.bmp")), kPlantPages))
                        .convertToFormat(last.format()));
}

TEST_F(ReportPageTest, PrintFromThePreviewPrintsEveryPageAndThePreviewGoesOn) {
    openPlantOnStep5();
    // After printing, the composed list is cleared and page index 5 is shown. Anything composed
    // afterwards shows the preview still works once the print is done.
    preview.look = [&](QDialog& dialog, ReportPageView& view, const ReportPreviewPages&) {
        dialog.findChild<QPushButton*>(QStringLiteral("PrintReport"))->click();
        preview.composed.clear();
        view.showPage(5);
        view.grab();
    };
    click("Url");
    EXPECT_EQ(printer.asked, 1);
    // graph.pdf is where the fixture's printer writes, and pdfinfo's "Pages:" line must report all
    // 20 pages.
    const QString info = Poppler("pdfinfo", {path(QStringLiteral("graph.pdf"))});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+20\\b"))))
        << info.toStdString();
    EXPECT_FALSE(preview.composed.empty());
    EXPECT_TRUE(messages().messages().empty());
}

TEST_F(ReportPageTest, ThePreviewGoesToAnyPageByButtonsKeysPageFieldAndOutline) {
    openPlantOnStep5();
    std::vector<int> seen;
    QStringList outlineTitles;
    std::vector<int> outlinePages;
    double zoomBefore = 0, zoomAfter = 0;
    // Each step records the current zero-based page, so the expected list traces the moves:
    // LastPage 19, FirstPage 0, End 19, PageUp 18, Home 0, PageDown 1, typing 13 gives 12, and
    // outline row 1 gives 4.
    preview.look = [&](QDialog& dialog, ReportPageView& view, const ReportPreviewPages& pages) {
        for (const ReportOutlineEntry& entry : pages.outline) {
            outlineTitles << entry.title;
            outlinePages.push_back(entry.firstPage);
        }
        auto press = [&](const char* button) {
            dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            seen.push_back(view.currentPage());
        };
        auto key = [&](Qt::Key pressed) {
            QTest::keyClick(&view, pressed);
            seen.push_back(view.currentPage());
        };
        press("LastPage");
        press("FirstPage");
        key(Qt::Key_End);
        key(Qt::Key_PageUp);
        key(Qt::Key_Home);
        key(Qt::Key_PageDown);
        auto* field = dialog.findChild<QSpinBox*>(QStringLiteral("PageNumber"));
        field->setFocus();
        // Selecting all first makes the typed "13" replace the current value instead of adding to
        // it.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("13"));
        QTest::keyClick(field, Qt::Key_Return);
        seen.push_back(view.currentPage());
        auto* outline = dialog.findChild<QListWidget*>(QStringLiteral("Outline"));
        EXPECT_TRUE(outline->isVisible());
        // The outline's first pages are 0, 4, 8, 12 and 16, so page index 12 falls in row 3.
        EXPECT_EQ(outline->currentRow(), 3); // page 13 is the fourth system's first
        outline->setCurrentRow(1);
        seen.push_back(view.currentPage());
        EXPECT_EQ(field->text(), "5 of 20");

        zoomBefore = view.zoom();
        // One wheel step (DefaultDeltasPerStep) with Control held must zoom by exactly one
        // ZoomStep, as the last check shows.
        QWheelEvent wheel(QPointF(50, 50), view.mapToGlobal(QPoint(50, 50)), QPoint(),
                          QPoint(0, QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
        zoomAfter = view.zoom();
    };
    click("Url");
    ASSERT_EQ(preview.opened, 1);
    EXPECT_EQ(seen, (std::vector<int>{19, 0, 19, 18, 0, 1, 12, 4}));
    // The systems in report order (fans, then pumps), four pages each.
    EXPECT_EQ(outlineTitles,
              (QStringList{"Boiler FD fan", "Dryer exhaust fan", "Warehouse make-up air fan",
                           "Process water pump", "Cooling water pump"}));
    EXPECT_EQ(outlinePages, (std::vector<int>{0, 4, 8, 12, 16}));
    EXPECT_DOUBLE_EQ(zoomAfter, zoomBefore * ReportPageView::ZoomStep);
}

// The preview window as the user sees it, to look at: the first page fit to
// the width, then zoomed out. Written to $SOLVANE_RENDER_DIR when it is set.
TEST_F(ReportPageTest, ThePreviewWindowRenders) {
    openPlantOnStep5();
    const QString chosen = qEnvironmentVariable("SOLVANE_RENDER_DIR");
    // Without the variable set, the images go to the test's own folder.
    const QString folder = chosen.isEmpty() ? path({}) : chosen;
    preview.look = [&](QDialog& dialog, ReportPageView&, const ReportPreviewPages&) {
        for (auto* button : dialog.findChildren<QPushButton*>())
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        // Lets pending layout and paint events run, so the grab shows the finished window.
        QApplication::processEvents();
        EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/ReportPreview-first.png")));
        dialog.findChild<QPushButton*>(QStringLiteral("ZoomOut"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("ZoomOut"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("NextPage"))->click();
        QApplication::processEvents();
        EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/ReportPreview-zoomed-out.png")));
    };
    click("Url");
    EXPECT_EQ(preview.opened, 1);
}

// A page that cannot be composed closes the preview; no later page is asked
// for, and the action has said why.
TEST(QtReportPreviewDialogTest, APageThatFailsClosesThePreview) {
    // Ensures a QApplication exists, since this test uses no fixture.
    TestApplication<QApplication>();
    std::vector<int> asked;
    ReportPreviewPages pages;
    pages.pageCount = 50;
    pages.pageSizeMm = QSizeF(215.9, 279.4);
    pages.pageImage = [&](int index, int dpi) {
        asked.push_back(index);
        // A null image stands for a page that fails to compose.
        if (index == 3)
            return QImage();
        QImage image(qRound(215.9 / 25.4 * dpi), qRound(279.4 / 25.4 * dpi), QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    };
    bool closedByItself = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* view = dialog->findChild<ReportPageView*>();
        // Showing the failing page 3 should close the dialog. The move to page 10 afterwards must
        // then request nothing, which the later checks on `asked` prove.
        view->showPage(3);
        view->grab();
        view->showPage(10);
        view->grab();
        // Gives the dialog time to close itself before its visibility is read.
        QTest::qWait(50);
        closedByItself = !dialog->isVisible();
        dialog->reject();
    });
    QtReportPreviewDialog().showPreview(nullptr, pages);
    EXPECT_TRUE(closedByItself);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 3), 1);
    EXPECT_LT(*std::max_element(asked.begin(), asked.end()), 10);
}

TEST_F(ReportPageTest, PrintFromTheOverviewGoesToStep5AndThePrinter) {
    openPlantOnStep5();
    // The print button is reached from step 3, and the checks expect it to switch to step 5 (index
    // 4) as well as print.
    window->model().changePage(EstimationStep::Step3);
    click("btnStp3_ProjMgmt_Prnt");
    EXPECT_EQ(currentPage(), 4);
    EXPECT_EQ(printer.asked, 1);
    const QString info = Poppler("pdfinfo", {path(QStringLiteral("graph.pdf"))});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+20\\b"))))
        << info.toStdString();
    // 612 by 792 points is US letter.
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts (letter)"))) << info.toStdString();

    // Stopped on the way, a print to a file leaves no file.
    cancelAt = 5;
    // This is the second printer request; stopped at page 5, it must remove graph.pdf, which the
    // first print had written.
    click("Link1");
    EXPECT_EQ(pagesDone, 5);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("graph.pdf"))));

    // With the printer dialog cancelled, the third request ends quietly: it is counted in asked,
    // and no message appears.
    printer.cancel = true;
    click("Link1");
    EXPECT_EQ(printer.asked, 3);
    EXPECT_TRUE(messages().messages().empty());
}

TEST_F(ReportPageTest, MailHandsTheReportToTheMailProgram) {
    openPlantOnStep5();
    click("Link3");
    EXPECT_TRUE(messages().messages().empty());
    QFile args(path(QStringLiteral("mail.args")));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // The script wrote one argument per line, so splitting on newlines and skipping the empty tail
    // gives the arguments.
    const QStringList given = QString::fromUtf8(args.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(given.size(), 2);
    EXPECT_EQ(given[0], "--attach");
    EXPECT_EQ(QFileInfo(given[1]).fileName(), "plant.pdf");
    EXPECT_TRUE(given[1].startsWith(path(QStringLiteral("mail/"))));
    // Poppler's pdfinfo printing anything means the attachment is a readable PDF.
    EXPECT_FALSE(Poppler("pdfinfo", {given[1]}).isEmpty());
}

TEST_F(ReportPageTest, TheChoiceKeepsItsRulesAndSurvivesARestart) {
    openPlantOnStep5();
    find<QAbstractButton>("G3")->click();
    find<QAbstractButton>("Page_R2c")->click();
    EXPECT_TRUE(messages().messages().empty());
    // The warning appears, and Page_R2c ends up checked again while Page_R2b stays unchecked.
    find<QAbstractButton>("Page_R2b")->click(); // the last section: the other comes back
    ASSERT_EQ(messages().messages().size(), 1u);
    EXPECT_EQ(messages().messages()[0].text, "At least one report section has to be selected.");
    EXPECT_TRUE(find<QCheckBox>("Page_R2c")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("Page_R2b")->isChecked());
    // After Page_R1 is chosen, Page_R2b and G1 become disabled.
    find<QAbstractButton>("Page_R1")->click();
    EXPECT_FALSE(find<QCheckBox>("Page_R2b")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("G1")->isEnabled());
    window->close();

    // The window is destroyed and the program started again, so the checks below can only pass if
    // the choices were stored. setServices is needed again because services belong to the old
    // window.
    window.reset();
    startProgram();
    window = std::make_unique<EstimationDialog>(context());
    setServices();
    openPlantOnStep5();
    EXPECT_TRUE(find<QRadioButton>("Page_R1")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("Page_R2")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("Page_R2b")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("Page_R2c")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("G3")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("G4")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("G4")->isEnabled());

    // The summary page alone is what the actions now write.
    exportAs(0, path(QStringLiteral("summary.pdf")));
    // Two strings mean a single page plus the empty tail after its form feed.
    EXPECT_EQ(PdfPageTexts(path(QStringLiteral("summary.pdf"))).size(), 2);
}

TEST_F(ReportPageTest, TheLinksAndProjectButtonsCarryTheirTextsAndActions) {
    openPlantOnStep5();
    // Each link's caption, description and wait label come from the ReportPageTexts table, and
    // every wait label is hidden while idle.
    for (const ReportPageTexts::Link& link : ReportPageTexts::Links) {
        auto* button = find<QCommandLinkButton>(link.objectName);
        EXPECT_EQ(button->text(), QLatin1String(link.caption));
        EXPECT_EQ(button->description(), QLatin1String(link.description));
        EXPECT_EQ(find<QLabel>(link.waitLabel)->text(), "Please wait preparing report....");
        EXPECT_FALSE(find<QLabel>(link.waitLabel)->isVisible());
    }
    click("EditReportButton");
    ASSERT_EQ(setupPages.size(), 1u);
    EXPECT_EQ(setupPages[0], ProgramSetupPage::ReportLayout);

    // Save as... through the project commands' own save dialog.
    class Chooser final : public SaveFileNameChooser {
    public:
        std::optional<QString> chooseSaveFileName(const QString&) override { return name; }
        QString name;
    } chooser;
    chooser.name = path(QStringLiteral("saved.QORBEProj"));
    context().commands().setSaveFileNameChooser(&chooser);
    click("SaveButton");
    EXPECT_TRUE(QFileInfo::exists(chooser.name));
    // Unset again so the commands keep no pointer to the local chooser after this test ends.
    context().commands().setSaveFileNameChooser(nullptr);
}

TEST_F(ReportPageTest, NoProjectOrNoSystemsIsSaidAndNothingRuns) {
    // A new multi-system project has no systems yet.
    ASSERT_TRUE(context().commands().newProject(ProjectTypeMultiSystem));
    window->showForProject(true, false);
    messages().clear();
    window->model().changePage(EstimationStep::Step5);
    // The preview link must only show the message; the probe's open count stays at 0.
    click("Url");
    ASSERT_EQ(messages().messages().size(), 1u);
    EXPECT_EQ(messages().messages()[0].text, "Project does not contain any systems.");
    EXPECT_EQ(preview.opened, 0);
}

// The desktop's progress dialog: nothing for a short report, then the pages
// done, and Cancel stops the report.
TEST(QtReportProgressTest, AppearsAfterHalfASecondAndCancels) {
    TestApplication<QApplication>();
    QtReportProgress progress(nullptr);
    // Called before ShowAfterMs has passed, so no dialog may show yet. It returns true, so the
    // report goes on.
    EXPECT_TRUE(progress.pageDone(0, 100));
    // Looks the progress dialog up among top-level widgets, because QtReportProgress does not
    // expose it. Returns null while none exists.
    auto dialog = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<QProgressDialog*>(widget))
                return found;
        return static_cast<QProgressDialog*>(nullptr);
    };
    EXPECT_TRUE(dialog() == nullptr || !dialog()->isVisible());
    QTest::qWait(QtReportProgress::ShowAfterMs + 100);
    EXPECT_TRUE(progress.pageDone(1, 100));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    // The label counts from one: after pageDone(1, 100) it names page 2.
    EXPECT_EQ(dialog()->labelText(), "Preparing page 2 of 100...");
    dialog()->cancel();
    // Once the dialog is cancelled, the next call returns false, which tells the report to stop.
    EXPECT_FALSE(progress.pageDone(2, 100));
}

} // namespace
