/*
 * Builds the final report step as a column of command links, each with a hidden wait label and an
 * export format box under the export link, next to a layout group and a save group. Every click on
 * a layout control writes into the shared ReportChoice and then calls showChoice, which reads each
 * control's checked and enabled state back from the choice, so the choice alone decides what is
 * shown. Link clicks go through runLink to ReportPageActions, and the actions call back into
 * showWait while they work. The constructor must create every widget before it calls showChoice,
 * because showChoice uses them all.
 */
#include "editor_window/ReportPage.h"

#include "editor_window/EstimationButton.h"
#include "editor_window/ReportPageTexts.h"
#include "shell_model/ProgramContext.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

namespace Texts = ReportPageTexts;

// The picture of a link: the desktop theme's icon, or one of the style's own.
QIcon LinkIcon(const Texts::Link& link) {
    // Indexed by a link's position in Texts::Links, so the order follows the links: preview,
    // print, export, e-mail, one picture for each of the four links.
    static constexpr QStyle::StandardPixmap Fallbacks[] = {
        QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogDetailedView,
        QStyle::SP_DialogSaveButton, QStyle::SP_ArrowRight};
    // The link must be an element of Texts::Links itself and not a copy, or this pointer
    // difference is meaningless; the export link, third in the table, gives 2 and
    // SP_DialogSaveButton.
    const auto index = static_cast<std::size_t>(&link - Texts::Links.data());
    // The theme's icon is used when the theme has one by that name; otherwise the style's icon is
    // the fallback.
    return QIcon::fromTheme(QString::fromLatin1(link.icon),
                            QApplication::style()->standardIcon(Fallbacks[index]));
}

// Box is a button class that takes its caption in its constructor; the accessible name repeats the
// caption.
template <typename Box> Box* CreateChoiceBox(const char* objectName, const char* caption) {
    auto* box = new Box(QString::fromLatin1(caption));
    box->setObjectName(QString::fromLatin1(objectName));
    box->setAccessibleName(box->text());
    return box;
}

// Wrapped so that a long description fits the narrow column of the save group.
QLabel* CreateDescription(const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text));
    label->setWordWrap(true);
    return label;
}

} // namespace

// The wait callback reaches showWait, which reads m_waitLabels; createLinks fills them below, and
// the actions call it only while one of them runs.
ReportPage::ReportPage(ProgramContext& context, ReportChoice& choice,
                       const EstimationWindowServices& services)
    : m_context(context), m_choice(choice),
      m_actions(context, choice, services, this,
                [this](ReportAction action, bool shown) { showWait(action, shown); }) {
    setObjectName(QStringLiteral("pnlStp5"));
    auto* right = new QVBoxLayout;
    right->addWidget(createLayoutPanel());
    right->addWidget(createSavePanel());
    right->addStretch();
    // The links take three parts of the width and the right column two.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(createLinks(), 3);
    layout->addLayout(right, 2);
    // Last, because showChoice uses every control created above.
    showChoice();
}

QWidget* ReportPage::createLinks() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlStp5_Links"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    // Counted apart from i because the export link adds a row for its format box: four links and
    // that box end with row 5.
    int row = 0;
    for (std::size_t i = 0; i < Texts::Links.size(); ++i) {
        const Texts::Link& link = Texts::Links[i];
        auto* button = new QCommandLinkButton(QString::fromLatin1(link.caption),
                                              QString::fromLatin1(link.description));
        button->setObjectName(QString::fromLatin1(link.objectName));
        button->setAccessibleName(button->text());
        button->setIcon(LinkIcon(link));
        // Each button captures its own action by value.
        connect(button, &QAbstractButton::clicked, this,
                [this, action = link.action] { runLink(action); });
        grid->addWidget(button, row, 0);

        auto* wait = new QLabel(QString::fromLatin1(Texts::WaitText));
        wait->setObjectName(QString::fromLatin1(link.waitLabel));
        // Its room is kept while hidden, so that nothing moves when it shows.
        QSizePolicy policy = wait->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        wait->setSizePolicy(policy);
        wait->hide();
        // Stored at the link's index in Texts::Links, which is how showWait finds it again.
        m_waitLabels[i] = wait;
        grid->addWidget(wait, row, 1);
        ++row;

        // Only the export link gets the format box, in the row below it.
        if (link.action == ReportAction::Export) {
            m_exportSelection = new QComboBox;
            m_exportSelection->setObjectName(QString::fromLatin1(Texts::ExportSelection));
            m_exportSelection->setToolTip(QString::fromLatin1(Texts::ExportSelectionHint));
            m_exportSelection->setAccessibleName(m_exportSelection->toolTip());
            // The items follow ReportExportFormats, and runLink maps the current index back into
            // that same list, so both must keep one order.
            for (const ReportExportFormatInfo& format : ReportExportFormats)
                m_exportSelection->addItem(QString::fromLatin1(format.itemText));
            m_exportSelection->setCurrentIndex(0);
            auto* indented = new QHBoxLayout;
            // Indented so that the box sits under the link's text rather than its icon.
            indented->setContentsMargins(48, 0, 0, 0);
            indented->addWidget(m_exportSelection);
            indented->addStretch();
            grid->addLayout(indented, row++, 0);
        }
    }
    // The stretch row after the last one keeps the links at the top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);
    return panel;
}

QWidget* ReportPage::createLayoutPanel() {
    auto* panel = new QGroupBox(QString::fromLatin1(Texts::LayoutPanel));
    panel->setObjectName(QStringLiteral("pnlStp5_RprtLayt"));
    // Both radio buttons end up in the same group box, so Qt keeps them mutually exclusive.
    m_summaryPage = CreateChoiceBox<QRadioButton>("Page_R1", Texts::SummaryPage);
    m_fullReport = CreateChoiceBox<QRadioButton>("Page_R2", Texts::FullReport);
    m_systemData = CreateChoiceBox<QCheckBox>("Page_R2b", Texts::SystemData);
    m_chartPages = CreateChoiceBox<QCheckBox>("Page_R2c", Texts::ChartPages);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(m_summaryPage);
    layout->addWidget(m_fullReport);
    auto* sections = new QVBoxLayout;
    sections->setContentsMargins(24, 0, 0, 0);
    sections->addWidget(m_systemData);
    sections->addWidget(m_chartPages);
    auto* charts = new QGridLayout;
    charts->setContentsMargins(24, 0, 0, 0);
    // Box numbers run from 1, as the choice's chart methods take them, and the array index is box
    // - 1; two to a row, so box 3 goes to row 1, column 0, and box 6 to row 2, column 1.
    for (int box = 1; box <= ReportChartBoxCount; ++box) {
        const QByteArray name = "G" + QByteArray::number(box);
        QCheckBox* check =
            CreateChoiceBox<QCheckBox>(name.constData(), Texts::Charts[std::size_t(box - 1)]);
        m_charts[std::size_t(box - 1)] = check;
        charts->addWidget(check, (box - 1) / 2, (box - 1) % 2);
        // Only user clicks emit clicked; setChecked in showChoice does not, so showing the choice
        // never feeds back into it.
        connect(check, &QAbstractButton::clicked, this, [this, box](bool on) {
            m_choice.setChartChecked(box, on);
            showChoice();
        });
    }
    sections->addLayout(charts);
    layout->addLayout(sections);

    connect(m_summaryPage, &QAbstractButton::clicked, this, [this] {
        m_choice.setSummaryPageOnly(true);
        showChoice();
    });
    connect(m_fullReport, &QAbstractButton::clicked, this, [this] {
        m_choice.setFullReport(true);
        showChoice();
    });
    // The choice gets the program's messages; showChoice afterwards shows whatever value the
    // choice kept, so a box it did not accept goes back to its stored state.
    connect(m_systemData, &QAbstractButton::clicked, this, [this](bool on) {
        m_choice.setSystemData(on, m_context.messages());
        showChoice();
    });
    connect(m_chartPages, &QAbstractButton::clicked, this, [this](bool on) {
        m_choice.setChartPages(on, m_context.messages());
        showChoice();
    });
    return panel;
}

QWidget* ReportPage::createSavePanel() {
    auto* panel = new QGroupBox(QString::fromLatin1(Texts::SavePanel));
    panel->setObjectName(QStringLiteral("pnlStp5_SaveProj"));
    QPushButton* save = CreateEstimationButton(Texts::Save);
    QPushButton* saveAs = CreateEstimationButton(Texts::SaveAs);
    QPushButton* editReport = CreateEstimationButton(Texts::EditReport);
    // The main window's own save commands, with its dialogs and questions.
    connect(save, &QAbstractButton::clicked, this, [this] { m_context.commands().save(); });
    connect(saveAs, &QAbstractButton::clicked, this, [this] { m_context.commands().saveAs(); });
    // Signal to signal: the click is forwarded as editReportRequested.
    connect(editReport, &QAbstractButton::clicked, this, &ReportPage::editReportRequested);
    auto* grid = new QGridLayout(panel);
    auto* saveButtons = new QHBoxLayout;
    saveButtons->addWidget(save);
    saveButtons->addWidget(saveAs);
    saveButtons->addStretch();
    grid->addLayout(saveButtons, 0, 0);
    grid->addWidget(CreateDescription(Texts::SaveDescription), 1, 0);
    grid->addWidget(editReport, 2, 0, Qt::AlignLeft);
    grid->addWidget(CreateDescription(Texts::EditReportDescription), 3, 0);
    return panel;
}

// Reads every control from the choice; when sectionsEnabled is false, for example with only the
// summary page chosen, the section and chart boxes stay as stored but cannot be changed.
void ReportPage::showChoice() {
    m_summaryPage->setChecked(m_choice.summaryPageOnly());
    m_fullReport->setChecked(m_choice.fullReport());
    m_systemData->setChecked(m_choice.systemData());
    m_chartPages->setChecked(m_choice.chartPages());
    const bool sections = m_choice.sectionsEnabled();
    m_systemData->setEnabled(sections);
    m_chartPages->setEnabled(sections);
    for (int box = 1; box <= ReportChartBoxCount; ++box) {
        m_charts[std::size_t(box - 1)]->setChecked(m_choice.chartChecked(box));
        m_charts[std::size_t(box - 1)]->setEnabled(sections);
    }
}

void ReportPage::runLink(ReportAction action) {
    switch (action) {
    case ReportAction::Preview:
        m_actions.preview();
        break;
    case ReportAction::Print:
        m_actions.print();
        break;
    case ReportAction::Export:
        // No format chosen: nothing to do.
        if (m_exportSelection->currentIndex() >= 0)
            m_actions.exportReport(ReportExportFormats[m_exportSelection->currentIndex()].format);
        break;
    case ReportAction::EMail:
        m_actions.mail();
        break;
    }
}

void ReportPage::showWait(ReportAction action, bool shown) {
    // The export shows its own progress, never its wait label.
    if (action == ReportAction::Export)
        return;
    // A linear search for the link with this action; its index is also its wait label's index.
    for (std::size_t i = 0; i < Texts::Links.size(); ++i)
        if (Texts::Links[i].action == action)
            m_waitLabels[i]->setVisible(shown);
}
