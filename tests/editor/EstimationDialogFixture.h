/*
 * Builds an `EstimationDialog` on the program context and answers its services with callbacks.
 * These record help topics, calculator openings and closings, and setup pages, and supply a
 * printer dialog that returns a PDF printer or nothing. Tests call `openNewProject` or
 * `openExample` before touching widgets. Each of these writes the `PROGRAM/L2` setting, reloads
 * the setup, opens a project, shows the window, waits until it is exposed, and clears the
 * messages. `find`, `click` and `currentPage` look widgets up by object name inside the window.
 */
#pragma once

// The estimation window on a program context with a recording message
// service, shown without a modal loop, with its services answered by the test.

#include "ProgramContextFixture.h"
#include "QStringPrinter.h"
#include "TestApplication.h"
#include "editor_window/EstimationDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPrinter>
#include <QTabWidget>
#include <QTest>
#include <memory>

// The printer dialog answered with a PDF file, or cancelled.
class PdfPrinterDialog final : public LandscapePrinterDialog {
public:
    // Every print goes to `fileName` as a PDF, so printing needs no real printer.
    explicit PdfPrinterDialog(const QString& fileName) {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(fileName);
    }
    // `asked` counts each request. With `cancel` set, the request returns null, as a cancelled
    // dialog would.
    QPrinter* choosePrinter(QWidget*) override {
        ++asked;
        return cancel ? nullptr : &m_printer;
    }
    int asked = 0;
    bool cancel = false;

private:
    QPrinter m_printer{QPrinter::HighResolution};
};

class EstimationDialogFixture : public ProgramContextFixture {
protected:
    void SetUp() override {
        ProgramContextFixture::SetUp();
        window = std::make_unique<EstimationDialog>(context());
        EstimationWindowServices services;
        services.showHelpTopic = [this](const QString& topic) { helpTopics.append(topic); };
        services.showCalculator = [this] { ++calculatorShown; };
        services.closeCalculator = [this] { ++calculatorClosed; };
        services.showProgramSetup = [this](ProgramSetupPage page) { setupPages.push_back(page); };
        services.printerDialog = &printer;
        window->setServices(services);
    }
    void TearDown() override { window.reset(); }

    // A new single-system project for a fan, the window shown on it.
    void openNewProject(bool introduction = false, int type = ProjectTypeSingleSystem) {
        // "1" shows the introduction and "0" skips it; `loadAll` makes the new value take effect.
        writeRawSettings({{"PROGRAM/L2", introduction ? "1" : "0"}});
        context().setup().loadAll();
        ASSERT_TRUE(context().commands().newProject(type));
        // A single-system project is opened for a fan; a multi-system project gets no application.
        window->takeApplication(type == ProjectTypeSingleSystem
                                    ? std::optional<int>(ApplicationTypeFan)
                                    : std::nullopt);
        window->clearAllData();
        window->showForProject(true, false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        messages().clear();
    }

    // The example project `fileName` opened, the window shown on it without the introduction.
    void openExample(const char* fileName) {
        writeRawSettings({{"PROGRAM/L2", "0"}});
        context().setup().loadAll();
        ASSERT_TRUE(context().commands().openProject(
            QStringLiteral(SOLVANE_EXAMPLES_DIR "/") + QString::fromLatin1(fileName), false));
        window->showForProject(false, false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        messages().clear();
    }

    // The failure is non-fatal, so a missing widget still returns null to the caller.
    template <typename T = QWidget> T* find(const char* name) const {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    int currentPage() const {
        return window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex();
    }

    QApplication& application = TestApplication<QApplication>(); // before any widget or printer
    std::unique_ptr<EstimationDialog> window;
    PdfPrinterDialog printer{path(QStringLiteral("graph.pdf"))};
    QStringList helpTopics;
    std::vector<ProgramSetupPage> setupPages;
    int calculatorShown = 0;
    int calculatorClosed = 0;
};
