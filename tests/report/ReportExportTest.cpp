/*
 * Checks report export end to end: each format is found by name or extension, ExportReport writes
 * the files for a fake value source, and the tests read them back with Poppler's tools, Qt's image
 * reader, libtiff, or byte and regex scans. The fixture supplies the value source, a temporary
 * folder and the widget application that chart painting needs. A derived fixture trims the source
 * to two systems with one chart page each, so its tests expect four pages. The TIFF and RTF tests
 * compose pages again with ReportComposer and compare them with what was written, and the last
 * tests cover failed exports, leftover pictures and file permissions.
 */
#include "report/ReportExport.h"

#include "FakeReportValueSource.h"
#include "PopplerTool.h"
#include "RecordingMessageService.h"
#include "TestApplication.h"
#include "report/ReportExportWriters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <tiffio.h>

namespace {

// Reads at most size bytes from the start of the file. A file that cannot be opened gives an empty
// array, so a signature comparison against it fails instead of throwing.
QByteArray Head(const QString& fileName, int size) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

class ReportExportTest : public ::testing::Test {
protected:
    // Declared first, so the application is set up before the other members are initialised.
    QApplication& application = TestApplication<QApplication>(); // the charts are widgets
    // Three systems; the full-report PDF test counts three System Data headings from it.
    FakeReportValueSource source{3};
    // Removed with the fixture, so exports that are not sent elsewhere leave nothing behind.
    QTemporaryDir temporary;

    // With SOLVANE_RENDER_DIR set, the files stay there to be looked at.
    QString OutputPath(const QString& name) {
        // An unset or empty variable falls back to the temporary folder, so the name report.pdf
        // gives <temporary path>/report.pdf.
        const QByteArray look = qgetenv("SOLVANE_RENDER_DIR");
        return (look.isEmpty() ? temporary.path() : QString::fromLocal8Bit(look)) +
               QLatin1Char('/') + name;
    }
};

// Lookup ignores the case of the extension (.PDF) and accepts alternate spellings (htm, jpeg,
// tif). An unknown extension gives nullopt rather than a default format.
TEST_F(ReportExportTest, FormatsAreKnownByNameAndExtension) {
    EXPECT_EQ(ReportExportFormatOfFile(QStringLiteral("/tmp/a.PDF")), ReportExportFormat::Pdf);
    EXPECT_EQ(ReportExportFormatOfFile(QStringLiteral("a.htm")), ReportExportFormat::Html);
    EXPECT_EQ(ReportExportFormatNamed(QStringLiteral("jpeg")), ReportExportFormat::Jpeg);
    EXPECT_EQ(ReportExportFormatNamed(QStringLiteral("tif")), ReportExportFormat::Tiff);
    EXPECT_EQ(ReportExportFormatOfFile(QStringLiteral("report.docx")), std::nullopt);
    EXPECT_STREQ(ReportExportFormatDetails(ReportExportFormat::Rtf).itemText, "RTF (MS-Word)");
}

TEST_F(ReportExportTest, PdfHasEveryPageItsTextsAndABlankAuthorAndSubject) {
    // With three systems the full report has twelve Letter pages. The Author and Subject entries
    // must be present in pdfinfo's output but carry no value.
    const QString file = OutputPath(QStringLiteral("full-report.pdf"));
    const ReportExportResult result = ExportReport(source, ReportExportFormat::Pdf, file);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const QString info = Poppler("pdfinfo", {file});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+12\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Author:\\s*\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Subject:\\s*\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+612 x 792 pts")));
    const QString text =
        Poppler("pdftotext", {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Chilled Water Pump P-2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 12 of 12")));
    // One System Data heading per system, so three for the three-system source.
    EXPECT_EQ(text.count(QStringLiteral("System Data")), 3);
    // Charts are vectors: their texts are text in the PDF.
    EXPECT_TRUE(text.contains(QStringLiteral("Annual Energy Savings: Cooling Tower Fan")));

    // The same source switched to the summary page alone must give a one-page PDF that still holds
    // the text checked below.
    source.choice.setSummaryPageOnly(true);
    const QString summary = OutputPath(QStringLiteral("summary.pdf"));
    ASSERT_TRUE(ExportReport(source, ReportExportFormat::Pdf, summary).ok);
    EXPECT_TRUE(Poppler("pdfinfo", {summary}).contains(QRegularExpression("Pages:\\s+1\\n")));
    EXPECT_TRUE(Poppler("pdftotext", {summary, QStringLiteral("-")})
                    .contains(QStringLiteral("Riverside Pump Station Retrofit")));
}

// Two systems, each with its system data and one chart page: four pages.
class ReportFourPageExportTest : public ReportExportTest {
protected:
    void SetUp() override {
        // Replaces the three-system source that the base fixture built, before any test body runs.
        source = FakeReportValueSource(2);
        // Unchecking chart boxes 3 to 6 leaves one chart page per system.
        for (int box = 3; box <= 6; ++box)
            source.choice.setChartChecked(box, false);
    }
};

TEST_F(ReportFourPageExportTest, ImageFormatsWriteOneImagePerPage) {
    // Each case pairs a format with the leading bytes that every written page must start with.
    const struct {
        ReportExportFormat format;
        const char* fileName;
        QByteArray header;
    } cases[] = {
        {ReportExportFormat::Jpeg, "report.jpg", QByteArray("\xFF\xD8\xFF", 3)},
        {ReportExportFormat::Bmp, "report.bmp", "BM"},
        {ReportExportFormat::Gif, "report.gif", "GIF8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        const ReportExportResult result =
            ExportReport(source, c.format, OutputPath(QLatin1String(c.fileName)));
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        // Formats that store one image per file give four files. The second file has .2 before the
        // extension, so report.jpg gives report.2.jpg.
        ASSERT_EQ(result.files.size(), 4);
        EXPECT_TRUE(result.files[1].endsWith(QStringLiteral("report.2.") +
                                             QFileInfo(QLatin1String(c.fileName)).suffix()));
        for (const QString& file : result.files) {
            EXPECT_EQ(Head(file, c.header.size()), c.header) << file.toStdString();
            QImageReader reader(file);
            EXPECT_EQ(reader.size(), QSize(816, 1056)); // Letter at 96 dpi
        }
        // Samples every third pixel of the first page in both directions: 816 x 1056 gives 272 x
        // 352, about 95,700 samples. More than 500 of them darker than mid grey means something
        // was drawn.
        const QImage page = QImage(result.files[0]);
        int dark = 0;
        for (int y = 0; y < page.height(); y += 3)
            for (int x = 0; x < page.width(); x += 3)
                dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_GT(dark, 500); // text and frames, not a blank page
    }
}

TEST_F(ReportFourPageExportTest, TiffIsOneFileWithAPagePerReportPage) {
    const QString file = OutputPath(QStringLiteral("report.tif"));
    // All four pages go into one file as TIFF directories, so result.files names only the path
    // that was asked for.
    const ReportExportResult result = ExportReport(source, ReportExportFormat::Tiff, file);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.files, QStringList{file});
    TIFF* tiff = TIFFOpen(QFile::encodeName(file).constData(), "r");
    ASSERT_NE(tiff, nullptr);
    EXPECT_EQ(TIFFNumberOfDirectories(tiff), 4);
    // Every page holds exactly the pixels of the page as painted: nothing is lost.
    ReportComposer composer(source);
    // Pages are painted again at the export's dpi so that the decoded pixels can be compared
    // exactly with the ones written.
    ReportPageRaster raster(ReportImageDpi);
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        // Directories are numbered from zero in page order.
        ASSERT_TRUE(TIFFSetDirectory(tiff, static_cast<tdir_t>(page)));
        std::uint32_t width = 0, height = 0;
        float dpi = 0;
        TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
        TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &dpi);
        ASSERT_EQ(width, 816u);
        ASSERT_EQ(height, 1056u);
        EXPECT_EQ(dpi, 96);
        // Reading with top-left orientation into an RGBA8888 image lets the decoded page be
        // compared with the repainted page after it is converted to the same format.
        QImage read(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGBA8888);
        ASSERT_TRUE(TIFFReadRGBAImageOriented(tiff, width, height,
                                              reinterpret_cast<std::uint32_t*>(read.bits()),
                                              ORIENTATION_TOPLEFT, 0));
        const QImage painted = raster.paint(composer, composer.composePage(page))
                                   .convertToFormat(QImage::Format_RGBA8888);
        // Exact equality: any lossy compression or colour change in the TIFF would fail here.
        EXPECT_TRUE(read == painted);
    }
    TIFFClose(tiff);
}

TEST_F(ReportFourPageExportTest, RtfHoldsTextsTablesAndPngPicturesPageByPage) {
    const QString file = OutputPath(QStringLiteral("report.rtf"));
    const ReportExportResult result = ExportReport(source, ReportExportFormat::Rtf, file);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    QFile rtf(file);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray content = rtf.readAll();
    EXPECT_TRUE(content.startsWith("{\\rtf1"));
    // Three breaks join four pages; a break after the last page would make four.
    EXPECT_EQ(content.count("\\page\n"), 3);
    EXPECT_GT(content.count("\\row"), 20);
    EXPECT_EQ(content.count("\\pngblip"),
              2 * 2 + 2 * 1); // two charts and one illustration a system
    EXPECT_TRUE(content.contains("Chilled Water Pump P-2"));
    EXPECT_TRUE(content.contains("Estimated Carbon Dioxide Emissions"));
    // Counts group braces across the whole file. A backslash skips the byte after it, so escaped
    // braces do not count. The depth must never go below zero and must end at zero, so every group
    // is closed.
    int depth = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (content[i] == '\\') {
            ++i; // an escaped character
            continue;
        }
        depth += content[i] == '{' ? 1 : content[i] == '}' ? -1 : 0;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
}

// A frame (RTF shape type 1) or rule (20) and its place from the margins, in twips.
using RtfShape = std::array<int, 5>;

// Matches each shape's four corner control words together with the shapeType value that follows on
// the same line. Each match is stored as type, left, top, right, bottom, and sorting makes the
// list comparable with ExpectedShapes whatever order the shapes were drawn in.
std::vector<RtfShape> RtfShapes(const QByteArray& rtf) {
    static const QRegularExpression shape(
        QStringLiteral("\\\\shpleft(\\d+)\\\\shptop(\\d+)\\\\shpright(\\d+)\\\\shpbottom(\\d+)"
                       "[^\\n]*?shapeType\\}\\{\\\\sv (\\d+)"));
    std::vector<RtfShape> shapes;
    for (auto it = shape.globalMatch(QString::fromLatin1(rtf)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        shapes.push_back({match.captured(5).toInt(), match.captured(1).toInt(),
                          match.captured(2).toInt(), match.captured(3).toInt(),
                          match.captured(4).toInt()});
    }
    std::sort(shapes.begin(), shapes.end());
    return shapes;
}

// The frames and rules of a composed page, as the RTF should draw them.
std::vector<RtfShape> ExpectedShapes(const ComposedReportPage& page) {
    // There are 1440 twips and 25.4 mm to the inch, so 10 mm gives qRound(566.93) = 567.
    auto twips = [](double mm) { return qRound(mm * 1440 / 25.4); };
    std::vector<RtfShape> shapes;
    for (const ComposedReportObject& object : page.objects) {
        const bool frame = object.definition->kind == ReportObjectKind::Frame;
        // Hidden objects, and every kind other than a frame or a line, are skipped.
        if (!object.visible || (!frame && object.definition->kind != ReportObjectKind::Line))
            continue;
        const QRectF& r = object.rect;
        // A line's bottom is taken from its top, so a rule is expected to be drawn flat at its top
        // edge.
        shapes.push_back({frame ? 1 : 20, twips(r.left()), twips(r.top()), twips(r.right()),
                          twips(frame ? r.bottom() : r.top())});
    }
    std::sort(shapes.begin(), shapes.end());
    return shapes;
}

TEST_F(ReportFourPageExportTest, RtfDrawsTheFramesAndRulesOfEveryPage) {
    const QString file = OutputPath(QStringLiteral("report.rtf"));
    ASSERT_TRUE(ExportReport(source, ReportExportFormat::Rtf, file).ok);
    QFile rtf(file);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray content = rtf.readAll();
    ReportComposerOptions options;
    // The layout is composed with the RTF option set, so the expected positions come from the same
    // composition choice the RTF export is checked against.
    options.rtfExport = true;
    ReportComposer composer(source, options);
    qsizetype start = 0;
    for (int page = 0; page < composer.pageCount(); ++page) {
        SCOPED_TRACE(page);
        // Each page's slice ends at the next break. The last page has no break, so indexOf gives
        // -1 and mid takes the rest of the file.
        const qsizetype end = content.indexOf("\\page\n", start);
        const QByteArray pageRtf = content.mid(start, end < 0 ? -1 : end - start);
        const std::vector<RtfShape> expected = ExpectedShapes(composer.composePage(page));
        EXPECT_GT(expected.size(), 1u); // at least the footer rule and another
        EXPECT_EQ(RtfShapes(pageRtf), expected);
        // Moves past the break's backslash; the remaining "page" text holds no shape words, so it
        // does not disturb the next slice.
        start = end + 1;
    }

    // The summary page leaves out its payback frame, FRAME1, and keeps the others.
    source.choice.setSummaryPageOnly(true);
    const QString summary = OutputPath(QStringLiteral("summary.rtf"));
    ASSERT_TRUE(ExportReport(source, ReportExportFormat::Rtf, summary).ok);
    QFile summaryRtf(summary);
    ASSERT_TRUE(summaryRtf.open(QIODevice::ReadOnly));
    const std::vector<RtfShape> shapes = RtfShapes(summaryRtf.readAll());
    ReportComposer summaryComposer(source, options);
    const ComposedReportPage summaryPage = summaryComposer.composePage(0);
    EXPECT_EQ(shapes, ExpectedShapes(summaryPage));
    // Four frames remain on the summary page once the hidden one is dropped.
    EXPECT_EQ(std::count_if(shapes.begin(), shapes.end(), [](auto& s) { return s[0] == 1; }), 4);
    const QRectF frame1 = summaryPage.find(QStringLiteral("FRAME1"))->rect;
    EXPECT_FALSE(summaryPage.find(QStringLiteral("FRAME1"))->visible);
    // No written shape starts at FRAME1's left edge in twips, so the hidden frame was not drawn at
    // all.
    EXPECT_TRUE(std::none_of(shapes.begin(), shapes.end(),
                             [&](auto& s) { return s[1] == qRound(frame1.left() * 1440 / 25.4); }));
}

TEST_F(ReportFourPageExportTest, HtmlHasFixedWidthPagesAndPngPicturesBesideIt) {
    // The picture links work as a browser follows them, whatever the name.
    for (const QString& name : {QStringLiteral("report.html"), QStringLiteral("a b#?%ä.html")}) {
        const QString file = OutputPath(name);
        const ReportExportResult result = ExportReport(source, ReportExportFormat::Html, file);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        QFile html(file);
        ASSERT_TRUE(html.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(html.readAll());
        EXPECT_EQ(content.count(QStringLiteral("<div class=\"page\"")), 4);
        EXPECT_TRUE(content.contains(QStringLiteral(".page{position:relative;width:740.4px")));
        EXPECT_TRUE(content.contains(QStringLiteral("Chilled Water Pump P-2")));
        const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
        // Each src is resolved against the page's file URL, as a browser would do it. A name with
        // blanks, #, ? or % reaches the PNG only if the link escapes it.
        const QUrl page = QUrl::fromLocalFile(file);
        int pictures = 0;
        for (auto it = image.globalMatch(content); it.hasNext(); ++pictures) {
            const QString picture = page.resolved(QUrl(it.next().captured(1))).toLocalFile();
            EXPECT_EQ(Head(picture, 8), QByteArray("\x89PNG\r\n\x1A\n", 8))
                << picture.toStdString();
        }
        EXPECT_EQ(pictures, 6);
        // The six pictures plus the HTML page itself make seven files.
        EXPECT_EQ(result.files.size(), 7);
    }
}

TEST_F(ReportFourPageExportTest, AnHtmlPageThatFailsTakesItsNewPicturesWithIt) {
    // Uses the temporary folder rather than OutputPath, because the test checks the folder's full
    // listing afterwards.
    const QString folder = temporary.filePath(QStringLiteral("html"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString page = folder + QStringLiteral("/report.html");
    // A picture of an earlier export, which this one does not write.
    const QString older = folder + QStringLiteral("/report.9.LOGO.png");
    QFile olderFile(older);
    ASSERT_TRUE(olderFile.open(QIODevice::WriteOnly));
    olderFile.close();
    // Once the export is under way, a folder takes the page's name: the page
    // cannot take it at the end, after every picture was written.
    const ReportExportResult result =
        ExportReport(source, ReportExportFormat::Html, page, [&](int pagesDone, int) {
            if (pagesDone == 2) {
                EXPECT_TRUE(QDir().mkdir(page));
            }
            return true;
        });
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(
        result.error.startsWith(QStringLiteral("The file %1 could not be written: ").arg(page)))
        << result.error.toStdString();
    // On failure no files are reported. The listing shows that the pictures this export wrote are
    // gone, while the older picture and the blocking directory remain.
    EXPECT_TRUE(result.files.isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("report.9.LOGO.png"), QStringLiteral("report.html")}));
}

TEST_F(ReportFourPageExportTest, EveryFormatWritesFilesAsTheUsersOtherFilesAre) {
    // A file the usual way, under the user's umask.
    QFile reference(temporary.filePath(QStringLiteral("reference")));
    ASSERT_TRUE(reference.open(QIODevice::WriteOnly));
    reference.close();
    // Every file of every format must get the same permissions as a plain file created here under
    // the process umask.
    const QFile::Permissions expected = QFileInfo(reference).permissions();
    for (const auto& info : ReportExportFormats) {
        SCOPED_TRACE(info.name);
        const QString folder = temporary.filePath(QLatin1String(info.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        const ReportExportResult result = ExportReport(
            source, info.format, folder + QStringLiteral("/report.") + QLatin1String(info.name));
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        for (const QString& file : result.files)
            EXPECT_EQ(QFileInfo(file).permissions(), expected) << file.toStdString();
    }
}

// Exporting into a folder that does not exist must fail for each format with one message that
// names the file and gives the system's reason.
TEST_F(ReportExportTest, FailuresAreReportedNotHidden) {
    const QString missingFolder = temporary.filePath(QStringLiteral("no/such/folder/report"));
    for (const auto& info : ReportExportFormats) {
        SCOPED_TRACE(info.name);
        const ReportExportResult result =
            ExportReport(source, info.format, missingFolder + QLatin1Char('.') + info.name);
        EXPECT_FALSE(result.ok);
        // Which file and why, for every format.
        EXPECT_EQ(result.error, QStringLiteral("The file %1.%2 could not be created: No such file "
                                               "or directory")
                                    .arg(missingFolder, QLatin1String(info.name)));
    }

    // Charts only, and no chart checked: nothing to print.
    RecordingMessageService messages;
    // With system data off and all six chart boxes unchecked there is nothing left to print. The
    // export must fail with its own message and create no file.
    source.choice.setSystemData(false, messages);
    for (int box = 1; box <= 6; ++box)
        source.choice.setChartChecked(box, false);
    const ReportExportResult empty =
        ExportReport(source, ReportExportFormat::Pdf, temporary.filePath(QStringLiteral("e.pdf")));
    EXPECT_FALSE(empty.ok);
    EXPECT_EQ(empty.error, "At least one report section has to be selected.");
    EXPECT_FALSE(QFile::exists(temporary.filePath(QStringLiteral("e.pdf"))));
}

} // namespace
