#include "ExampleProjects.h"
#include "ProgramContextFixture.h"
#include "TestApplication.h"
#include "report/ReportComposer.h"
#include "report/ReportExport.h"
#include "report_values/ProjectReportValueSource.h"

#include <QApplication>
#include <QDir>

// The report of the multi-system example with the longest texts the editor,
// Program Setup and the project file allow, asked through the composer's
// named objects: no text prints over another, and none leaves its box, its
// frame or the page.

namespace {

// `length` characters of the widest letter, in words of nine letters: the
// most room a text of that length can take.
QString Wide(int length) {
    QString text;
    while (text.size() < length)
        text += text.size() % 10 == 9 ? u' ' : u'W';
    return text;
}

// The same length without a blank: it cannot be broken into lines.
QString Unbroken(int length) {
    return QString(length, u'W');
}

// Lines of `lineLength` characters that add up to `total` characters.
QStringList Block(int total, int lineLength) {
    QStringList lines;
    for (int used = 0; used < total; used += lineLength + 1)
        lines.append(Wide(std::min(lineLength, total - used)));
    return lines;
}

struct LongTexts {
    const char* what;
    bool nameStaysWhole; // the system data print the whole system name
    QString systemName, projectName, customerField, title, utilityName, customTitle;
    QStringList companyBlock, preparedBy;
};

const LongTexts kCases[] = {
    // What the editor and Program Setup let a user type.
    {"editor maxima", true, Wide(45), Wide(45), Wide(45), Wide(25), Wide(45), Wide(25),
     Block(240, 40), Block(240, 240)},
    {"many short lines", true, Wide(45), Wide(45), Wide(45), Wide(25), Wide(45), Wide(25),
     Block(240, 5), Block(240, 9)},
    {"words without blanks",
     false,
     Unbroken(45),
     Unbroken(45),
     Unbroken(45),
     Unbroken(25),
     Unbroken(45),
     Unbroken(25),
     {Unbroken(240)},
     {Unbroken(240)}},
    // A project file holds texts of any length.
    {"file", false, Wide(400), Wide(400), Wide(400), Wide(400), Wide(400), Wide(400),
     Block(2000, 60), Block(2000, 2000)},
};

bool Inside(const QRectF& inner, const QRectF& outer) {
    constexpr double Tolerance = 1e-6;
    return outer.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(inner);
}

// Whether two rectangles share more than an edge.
bool Overlap(const QRectF& a, const QRectF& b) {
    constexpr double Tolerance = 1e-6;
    return a.adjusted(Tolerance, Tolerance, -Tolerance, -Tolerance).intersects(b);
}

QString Name(const ComposedReportObject& object) {
    return QString::fromLatin1(object.definition->name);
}

void ExpectEveryTextInItsRoom(const ComposedReportPage& page) {
    SCOPED_TRACE("page " + std::to_string(page.pageNumber));
    const QRectF printable(0, 0, ReportPageWidthMm - 2 * ReportMarginMm,
                           ReportPageHeightMm - 2 * ReportMarginMm);
    std::vector<const ComposedReportObject*> texts, frames;
    for (const ComposedReportObject& object : page.objects) {
        if (!object.visible)
            continue;
        if (object.definition->kind == ReportObjectKind::Frame)
            frames.push_back(&object);
        if (object.definition->kind == ReportObjectKind::Text && !object.fitted.lines.isEmpty())
            texts.push_back(&object);
    }
    for (const ComposedReportObject* text : texts) {
        const QRectF printed = text->textRect();
        EXPECT_TRUE(Inside(text->rect, printable)) << Name(*text).toStdString();
        EXPECT_TRUE(Inside(printed, text->rect))
            << Name(*text).toStdString() << " prints " << printed.width() << " x "
            << printed.height() << " mm in a box of " << text->rect.width() << " x "
            << text->rect.height() << " mm";
        EXPECT_GE(text->fitted.pointSize, MinimumReportPointSize(text->definition->fontPointSize));
        for (const ComposedReportObject* frame : frames)
            EXPECT_TRUE(Inside(printed, frame->rect) || !Overlap(printed, frame->rect))
                << Name(*text).toStdString() << " crosses the frame " << Name(*frame).toStdString();
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(Overlap(texts[i]->textRect(), texts[j]->textRect()))
                << Name(*texts[i]).toStdString() << " prints over "
                << Name(*texts[j]).toStdString();
}

class ReportTextRoomTest : public ProgramContextFixture,
                           public ::testing::WithParamInterface<LongTexts> {
protected:
    QApplication& application = TestApplication<QApplication>(); // the charts are widgets

    void SetUp() override {
        ProgramContextFixture::SetUp();
        ASSERT_TRUE(context().commands().openProject(kPlant, false));
        const LongTexts& texts = GetParam();
        ProjectDocument& document = context().document();
        for (int slot = 1; slot <= document.SystemCount(); ++slot)
            context().analysis().GetItems(slot)->SetApplication_Description(
                texts.systemName.toStdString());
        for (QString CustomerInfo::*field : {&CustomerInfo::Contact, &CustomerInfo::Company,
                                             &CustomerInfo::Address, &CustomerInfo::City})
            document.setCustomerText(field, texts.customerField);
        document.setCustomerText(&CustomerInfo::Project, texts.projectName);
        document.setCustomerText(&CustomerInfo::Title, texts.title);
        document.setCustomerText(&CustomerInfo::State, QStringLiteral("WW"));
        document.setCustomerText(&CustomerInfo::Zip, QStringLiteral("99999"));
        context().editor().utilityInformation().setUtilityName(texts.utilityName);
        // Program Setup, as the user fills it in and confirms it.
        ProgramSetupFields fields = context().setup().fields();
        fields.custom1TitleEdit = texts.customTitle;
        fields.currencyRadio = 3;
        fields.customCurrencyEdit = QStringLiteral("WWW");
        fields.companyInfo = texts.companyBlock;
        fields.preparedBy = texts.preparedBy;
        context().setup().setFields(fields);
        context().setup().save();
        ASSERT_TRUE(context().editor().recalculateAllSystems());
    }

    // With SOLVANE_RENDER_DIR set, the report is written there to be looked at.
    void render(ProjectReportValueSource& source, const char* name) {
        const QString folder = qEnvironmentVariable("SOLVANE_RENDER_DIR");
        if (folder.isEmpty())
            return;
        const QString file =
            QDir(folder).filePath(QStringLiteral("long-texts-%1-%2.pdf")
                                      .arg(QString::fromLatin1(GetParam().what).replace(u' ', u'-'),
                                           QLatin1String(name)));
        EXPECT_TRUE(ExportReport(source, ReportExportFormat::Pdf, file).ok);
    }
};

TEST_P(ReportTextRoomTest, NoTextPrintsOverAnotherOrOutOfItsRoom) {
    ReportChoice full;
    ProjectReportValueSource source(context(), full);
    ReportComposer composer(source);
    ASSERT_GT(composer.pageCount(), 0);
    for (int index = 0; index < composer.pageCount(); ++index) {
        const ComposedReportPage page = composer.composePage(index);
        ExpectEveryTextInItsRoom(page);
        if (page.templatePage == SystemDataPage && GetParam().nameStaysWhole) {
            const ComposedReportObject* name = page.find(QStringLiteral("fmvSystem_ID01"));
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->fitted.lines.join(u' '), GetParam().systemName);
        }
    }
    render(source, "full");

    ReportChoice summary;
    summary.setSummaryPageOnly(true);
    ProjectReportValueSource summarySource(context(), summary);
    ReportComposer summaryComposer(summarySource);
    ASSERT_EQ(summaryComposer.pageCount(), 1);
    ExpectEveryTextInItsRoom(summaryComposer.composePage(0));
    render(summarySource, "summary");
}

INSTANTIATE_TEST_SUITE_P(
    LongestTexts, ReportTextRoomTest, ::testing::ValuesIn(kCases), [](const auto& info) {
        return QString::fromLatin1(info.param.what).replace(u' ', u'_').toStdString();
    });

class ReportTextFitTest : public ::testing::Test {
protected:
    QApplication& application = TestApplication<QApplication>(); // fonts need the application
};

TEST_F(ReportTextFitTest, ShrinksThenCutsAndBreaksOnlyAtBlanks) {
    // A short text keeps its size.
    FittedReportText fitted = FitReportText(QStringLiteral("Drive Cost:"), 8, false, {30, 4});
    EXPECT_EQ(fitted.lines, QStringList{QStringLiteral("Drive Cost:")});
    EXPECT_EQ(fitted.pointSize, 8);
    EXPECT_FALSE(fitted.cut);

    // Two lines broken at the blank, never after the hyphen.
    fitted = FitReportText(QStringLiteral("$ 100 per HP; One-time"), 8, false, {28, 8});
    EXPECT_EQ(fitted.lines, (QStringList{QStringLiteral("$ 100 per HP;"), "One-time"}));

    // A system name of the editor's 45 characters stays whole in the two
    // lines of its row, at a smaller size.
    fitted = FitReportText(Wide(45), 8, false, {82, 5});
    EXPECT_FALSE(fitted.cut);
    EXPECT_EQ(fitted.lines.join(u' '), Wide(45));
    EXPECT_LT(fitted.pointSize, 8);
    EXPECT_GE(fitted.pointSize, MinimumReportPointSize(8));

    // Too long at the smallest size: cut with "…" at the end of the last line.
    fitted = FitReportText(Wide(400), 8, false, {82, 5});
    EXPECT_TRUE(fitted.cut);
    EXPECT_EQ(fitted.pointSize, MinimumReportPointSize(8));
    EXPECT_TRUE(fitted.lines.last().endsWith(QStringLiteral("\u2026")));
    EXPECT_LE(fitted.sizeMm.width(), 82);
    EXPECT_LE(fitted.sizeMm.height(), 5);

    // A word wider than the box is cut, not broken.
    fitted = FitReportText(Unbroken(60), 12, true, {130, 6});
    ASSERT_EQ(fitted.lines.size(), 1);
    EXPECT_TRUE(fitted.lines[0].endsWith(QStringLiteral("\u2026")));
    EXPECT_TRUE(fitted.lines[0].startsWith(QStringLiteral("WWW")));
}

} // namespace
