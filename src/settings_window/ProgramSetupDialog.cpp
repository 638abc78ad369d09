/*
 * Runs Program Setup: a tab for each page, an Active Project Settings label, and Back, Next,
 * Cancel and OK. execPage selects a tab, has the model load for the dialog and shows it modally;
 * done then saves the model on OK and cancels it for any other result. Every fieldsChanged or
 * settingsChanged signal of the model redraws all pages through showModel. The logo window is a
 * child of this dialog and is handed to the Report Layout page.
 */
#include "settings_window/ProgramSetupDialog.h"

#include "settings/ProgramSetupModel.h"
#include "settings_window/CarbonFootprintPage.h"
#include "settings_window/CompanyLogoWindow.h"
#include "settings_window/CustomEfficiencyPage.h"
#include "settings_window/EfficiencySetupPage.h"
#include "settings_window/PreferencesPage.h"
#include "settings_window/ReportLayoutPage.h"
#include "ui/DialogButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Indexed by page number, so the order must match m_pages and ProgramSetupPage.
const char* const kPageCaptions[ProgramSetupPageCount] = {
    "Preferences", "Efficiency Setup", "Custom Efficiency", "Carbon Footprint", "Report Layout",
};

} // namespace

ProgramSetupDialog::ProgramSetupDialog(ProgramSetupModel& model, PictureFileDialog& pictures,
                                       QlxMessageService& messages, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setObjectName(QStringLiteral("Multip"));
    setWindowTitle(QStringLiteral("Program Setup"));
    // Made before the pages, since ReportLayoutPage takes it.
    m_logoWindow = new CompanyLogoWindow(model, pictures, messages, this);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("pageControl"));
    // Fixed tabs, all of them in sight.
    m_tabs->tabBar()->setUsesScrollButtons(false);
    m_pages = {
        new PreferencesPage(model),
        new EfficiencySetupPage(model),
        new CustomEfficiencyPage(model),
        new CarbonFootprintPage(model),
        new ReportLayoutPage(model, *m_logoWindow),
    };
    // The tab index equals the page's number, which selectPage and currentPage rely on when they
    // cast between the two.
    for (int i = 0; i < ProgramSetupPageCount; ++i)
        m_tabs->addTab(m_pages[static_cast<std::size_t>(i)], QString::fromLatin1(kPageCaptions[i]));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(createBottomBar());

    connect(&m_model, &ProgramSetupModel::fieldsChanged, this, &ProgramSetupDialog::showModel);
    connect(&m_model, &ProgramSetupModel::settingsChanged, this, &ProgramSetupDialog::showModel);
    showModel();
}

int ProgramSetupDialog::execPage(ProgramSetupPage page) {
    selectPage(page);
    m_model.loadForDialog();
    showModel(); // a project opened or closed meanwhile changes the titles
    return exec();
}

void ProgramSetupDialog::selectPage(ProgramSetupPage page) {
    m_tabs->setCurrentIndex(static_cast<int>(page));
}

ProgramSetupPage ProgramSetupDialog::currentPage() const {
    return static_cast<ProgramSetupPage>(m_tabs->currentIndex());
}

void ProgramSetupDialog::setUpdateCheckOptions(UpdateCheckOptions* update) {
    m_model.setUpdateCheckOptions(update);
    showModel();
}

// Escape and the close box arrive as rejected results, so they cancel the model too.
void ProgramSetupDialog::done(int result) {
    if (result == Accepted)
        m_model.save();
    else
        m_model.cancel();
    QDialog::done(result);
}

bool ProgramSetupDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate)
        m_model.deactivate();
    return QDialog::event(event);
}

QLayout* ProgramSetupDialog::createBottomBar() {
    QPushButton* next =
        CreateDialogButton(QStringLiteral("&Next Page"), QStringLiteral("NextPage"));
    QPushButton* back = CreateDialogButton(QStringLiteral("&Go Back"), QStringLiteral("GoBack"));
    QPushButton* cancel =
        CreateDialogButton(QStringLiteral("&Cancel"), QStringLiteral("CancelButton"));
    QPushButton* ok = CreateDialogButton(QStringLiteral("&OK"), QStringLiteral("OkButton"));
    connect(next, &QPushButton::clicked, this, [this] { turnPage(+1); });
    connect(back, &QPushButton::clicked, this, [this] { turnPage(-1); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Enter accepts the dialog.
    ok->setDefault(true);

    m_activeProjectSettings = new QLabel(QStringLiteral("Active Project Settings"));
    m_activeProjectSettings->setObjectName(QStringLiteral("ActiveProjectSettings"));
    m_activeProjectSettings->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_activeProjectSettings);
    bar->addStretch();
    for (QPushButton* button : {back, next, cancel, ok})
        bar->addWidget(button);
    return bar;
}

void ProgramSetupDialog::turnPage(int step) {
    const int page = m_tabs->currentIndex() + step;
    // Steps past either end are ignored: Back on the first page does nothing.
    if (page >= 0 && page < m_tabs->count())
        m_tabs->setCurrentIndex(page);
}

void ProgramSetupDialog::showModel() {
    for (ProgramSetupPageWidget* page : m_pages)
        page->showModel();
    m_activeProjectSettings->setVisible(m_model.activeProjectSettingsVisible());
}
