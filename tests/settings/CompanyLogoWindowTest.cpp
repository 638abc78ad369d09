/*
 * Tests the company logo window and the path of its file name from Program Setup into the settings
 * and the command-line report. The fixture's SetUp writes three files: a 500×100 PNG, a 120×60
 * JPEG and a file that is not a decodable picture. runLogoWindow queues the test's steps with a
 * zero-delay timer so they run inside the modal exec loop, and fails the test if they leave the
 * window open. Files are chosen by pushing paths into pictures.answers before clicking SelectFile,
 * and messages() collects the warnings shown.
 */
#include "CliRun.h"
#include "ProgramSetupWindowFixture.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QRegularExpression>

// The company logo window: which pictures it shows, what it says about a
// file it cannot read, and which file name it leaves behind.

namespace {

class CompanyLogoWindowTest : public ProgramSetupWindowFixture {
protected:
    void SetUp() override {
        ProgramSetupWindowFixture::SetUp();
        // The 500×100 picture is shown scaled down to 250×50, keeping its 5:1 ratio, while the
        // 120×60 one is shown at its own size.
        QImage wide(500, 100, QImage::Format_RGB32);
        wide.fill(Qt::darkBlue);
        ASSERT_TRUE(wide.save(png));
        QImage small(120, 60, QImage::Format_RGB32);
        small.fill(Qt::darkRed);
        ASSERT_TRUE(small.save(jpeg, "JPEG"));
        QFile bad(corrupt);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        // The content is not a picture any reader can decode, so loading it gives a format warning
        // rather than the silent missing-file case.
        bad.write("\x89PNG not really a picture");
    }

    // Runs the logo window modally with `steps`, which end by closing it.
    int runLogoWindow(const std::function<void(CompanyLogoWindow&)>& steps) {
        CompanyLogoWindow& logo = dialog().logoWindow();
        // A zero-delay timer fires only once exec has started its event loop; the steps are
        // captured by copy, and a window they leave open is rejected so exec returns and the test
        // does not hang.
        QTimer::singleShot(0, &logo, [&logo, steps] {
            steps(logo);
            if (logo.isVisible()) {
                ADD_FAILURE() << "the steps left the logo window open";
                logo.reject();
            }
        });
        return logo.exec();
    }
    QLabel* picture(CompanyLogoWindow& logo) {
        return logo.findChild<QLabel*>(QStringLiteral("Picture"));
    }
    using ProgramSetupWindowFixture::click;
    void click(CompanyLogoWindow& logo, const char* name) {
        logo.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }

    const QString png = path(QStringLiteral("logo.png"));
    const QString jpeg = path(QStringLiteral("logo.jpg"));
    const QString corrupt = path(QStringLiteral("broken.png"));
};

TEST_F(CompanyLogoWindowTest, ShowsAPngAndAJpegWithinTheMaximumSize) {
    context().setup().setLogoFileName(png);
    const int result = runLogoWindow([&](CompanyLogoWindow& logo) {
        EXPECT_EQ(logo.windowTitle(), QStringLiteral("Company Logo"));
        EXPECT_EQ(picture(logo)->height(), 100);
        EXPECT_EQ(picture(logo)->pixmap().size(), QSize(250, 50)); // scaled down
        pictures.answers.push_back(jpeg);
        click(logo, "SelectFile");
        EXPECT_EQ(picture(logo)->pixmap().size(), QSize(120, 60));
        // Choosing a file writes LogoFileName at once, before OK is pressed.
        EXPECT_EQ(context().settings().LogoFileName, jpeg); // at once
        click(logo, "OkButton");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(context().settings().LogoFileName, jpeg);
    EXPECT_TRUE(messages().messages().empty());
}

TEST_F(CompanyLogoWindowTest, ACorruptFileIsReportedAndNotAccepted) {
    context().setup().setLogoFileName(corrupt);
    const int result = runLogoWindow([&](CompanyLogoWindow& logo) {
        // The warning is already there when the steps run, since the window reports the corrupt
        // file on opening; OK then closes it as Rejected because no picture is loaded.
        ASSERT_EQ(messages().messages().size(), 1u);
        EXPECT_EQ(messages().messages()[0].kind, TQlxMessageKind::Warning);
        EXPECT_EQ(messages().messages()[0].text,
                  "Invalid graphic format, company logo not loaded.");
        EXPECT_FALSE(logo.pictureLoaded());
        click(logo, "OkButton");
    });
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST_F(CompanyLogoWindowTest, AMissingFileShowsNoPictureAndNoMessage) {
    context().setup().setLogoFileName(path(QStringLiteral("gone.png")));
    runLogoWindow([&](CompanyLogoWindow& logo) {
        // A missing file leaves the picture empty with no warning, unlike the corrupt one.
        EXPECT_EQ(picture(logo)->height(), 0);
        click(logo, "CancelButton");
    });
    EXPECT_TRUE(messages().messages().empty());
}

TEST_F(CompanyLogoWindowTest, CancelPutsBackTheFileTheWindowOpenedWith) {
    context().setup().setLogoFileName(png);
    const int result = runLogoWindow([&](CompanyLogoWindow& logo) {
        pictures.answers.push_back(corrupt);
        click(logo, "SelectFile");
        EXPECT_EQ(messages().messages().size(), 1u);
        EXPECT_EQ(context().settings().LogoFileName, corrupt);
        click(logo, "CancelButton");
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // Cancel puts back the file name the window opened with, undoing the immediate write of the
    // chosen file.
    EXPECT_EQ(context().settings().LogoFileName, png);
}

TEST_F(CompanyLogoWindowTest, OffersOnlyFormatsThatLoad) {
    const QString filter = CompanyLogoWindow::pictureFilter();
    EXPECT_TRUE(filter.startsWith(QStringLiteral("All (")));
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    // Every "*.ext" pattern in the filter must be a format QImageReader supports; at least 6 must
    // be present and none for emf.
    const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    int patterns = 0;
    for (auto match = pattern.globalMatch(filter); match.hasNext(); ++patterns) {
        const QString suffix = match.next().captured(1);
        EXPECT_TRUE(readable.contains(suffix.toLatin1())) << suffix.toStdString();
    }
    EXPECT_GE(patterns, 6);
    EXPECT_FALSE(filter.contains(QStringLiteral("emf")));
}

// Through Program Setup: the chosen file goes into the edit, and OK stores it.
TEST_F(CompanyLogoWindowTest, AnAcceptedLogoGoesIntoTheEditAndOkStoresIt) {
    openAndRun(ProgramSetupPage::ReportLayout, [&] {
        CompanyLogoWindow& logo = dialog().logoWindow();
        // The queued steps run once the ViewLogo click below opens the modal logo window.
        QTimer::singleShot(0, &logo, [&] {
            EXPECT_EQ(picture(logo)->height(), 0); // no logo yet
            pictures.answers.push_back(png);
            click(logo, "SelectFile");
            click(logo, "OkButton");
        });
        click("ViewLogo");
        EXPECT_EQ(edit("LogoFileName")->text(), png);
        EXPECT_EQ(edit("LogoFileName")->toolTip(), png);
        // The settings key is written only by Program Setup's OK, not by the logo window.
        EXPECT_FALSE(rawSettings()->contains("CUSTOMREP/LOGOFN")); // only OK writes it
        click("OkButton");
    });
    EXPECT_EQ(rawSettings()->value("CUSTOMREP/LOGOFN").toString(), png);

    openAndRun(ProgramSetupPage::ReportLayout, [&] {
        // Clear empties the setting in memory at once, but Cancel leaves the stored key holding
        // the earlier file.
        click("ClearLogo");
        EXPECT_TRUE(edit("LogoFileName")->text().isEmpty());
        EXPECT_TRUE(context().settings().LogoFileName.isEmpty()); // at once, even if cancelled
        click("CancelButton");
    });
    EXPECT_EQ(rawSettings()->value("CUSTOMREP/LOGOFN").toString(), png);
}

// The report of the command-line tool, on the same settings file, prints the
// logo the user chose: its colour fills part of the summary page.
TEST_F(CompanyLogoWindowTest, TheReportShowsTheChosenLogo) {
    QImage magenta(200, 80, QImage::Format_RGB32);
    magenta.fill(QColor(255, 0, 255));
    const QString logoFile = path(QStringLiteral("magenta.png"));
    ASSERT_TRUE(magenta.save(logoFile));
    // Counts pixels close to pure magenta; the thresholds leave room for scaling and colour
    // changes in the page image.
    const auto magentaPixels = [&](const QString& page) {
        const QImage image(page);
        EXPECT_FALSE(image.isNull()) << page.toStdString();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 230 && c.green() < 30 && c.blue() > 230;
            }
        return count;
    };
    const auto report = [&](const QString& name) {
        const QString page = path(name);
        // Runs the report on an example project with the same settings file the setup window
        // writes.
        const CliRun result =
            RunCli({QStringLiteral("report"), QStringLiteral(SOLVANE_EXAMPLES_DIR "/fan.QORBEProj"),
                    QStringLiteral("--summary"), QStringLiteral("-o"), page,
                    QStringLiteral("--settings"), settingsFile()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return magentaPixels(page);
    };
    // Before any logo is chosen the page has no magenta, and after choosing one it must have more
    // than 2000 such pixels.
    EXPECT_EQ(report(QStringLiteral("before.bmp")), 0);

    openAndRun(ProgramSetupPage::ReportLayout, [&] {
        CompanyLogoWindow& logo = dialog().logoWindow();
        QTimer::singleShot(0, &logo, [&] {
            pictures.answers.push_back(logoFile);
            click(logo, "SelectFile");
            click(logo, "OkButton");
        });
        click("ViewLogo");
        click("OkButton");
    });
    EXPECT_GT(report(QStringLiteral("after.bmp")), 2000);
}

} // namespace
