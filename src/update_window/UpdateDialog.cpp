/*
 * Builds the update window's pages from constant tables: each page stacks its items top to bottom
 * above a bar of buttons, and each button sends its UpdateAction to the model. createItem keeps
 * the widgets that show model state in members, and showModel copies the whole model into them
 * whenever the model reports a change. The user's edits reach the model through connections that
 * ignore the window's own updates, so showing the model never writes back. Pages sit in a stacked
 * widget in UpdatePage order, so the model's page number is the stack index.
 */
#include "update_window/UpdateDialog.h"

#include "ui/EnterPressesButton.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// What a page shows, from top to bottom.
enum class UpdateItemKind {
    Title,
    Heading,
    Text,
    Step, // a numbered step: `name` holds the number, `text` the step
    // R1 and R2 form one radio pair: showModel checks R1 when the model's R1() is true and R2
    // otherwise, and a click passes the clicked side to setR1.
    R1,
    R2,
    // A sunken panel holding the model's statusText; its table entry has no text, so its screen
    // reader name is fixed in createItem.
    Status,
    // May appear on more than one page; every such box is collected, and all of them show and set
    // the same model flag.
    StartupCheck,
    Versions, // the installed and the offered version
    WhatsNewBox,
    FileList,
    ActiveFile,
    Progress,
    FileCount,
    ProxyUse,
    ProxyEdits,
};

// One entry of a page table: `name` becomes the widget's object name and `text` its caption and
// screen reader name, except for Step, which gets no object name.
struct UpdatePageItem {
    UpdateItemKind kind;
    const char* name;
    const char* text;
};

// One button of a page: `caption` carries its & mnemonic, and `action` is both what a click sends
// to the model and what the model is asked about to enable the button.
struct UpdatePageButton {
    const char* name;
    const char* caption;
    UpdateAction action;
};

namespace {

using Kind = UpdateItemKind;

constexpr const char* kStartupCheckText =
    "Check for updates on startup of this program (recommended).";

constexpr UpdatePageItem kNotificationItems[] = {
    {Kind::Title, "notificationTitle", "Automatic Update Notification"},
    {Kind::Text, "notificationText",
     "This software has a built-in automatic update function that can automatically notify you "
     "when a new update becomes available for download."},
    {Kind::R1, "R1",
     "Yes, I would like to enable the automatic update notification (recommended)."},
    {Kind::R2, "R2", "No, I would like to check for updates manually (See info below)."},
    {Kind::Heading, "manualHeading", "How to check for automatic updates manually:"},
    {Kind::Text, "manualText",
     "Select \"Check for updates\" located under the help menu in the main window."},
    {Kind::Heading, "noteHeading", "Important Note:"},
    {Kind::Text, "noteText",
     "In order for the automatic update notification to work properly you must grant this "
     "software access to the internet when using any type of firewall or internet security "
     "software."},
};
constexpr UpdatePageButton kNotificationButtons[] = {
    {"closeButton", "&Close", UpdateAction::CloseNotice},
    {"notificationProxyButton", "&Proxy Settings", UpdateAction::ProxySettings},
};

constexpr UpdatePageItem kCheckItems[] = {
    {Kind::Title, "checkTitle", "Would you like to check for updates now?"},
    {Kind::Status, "statusLabel", ""},
    {Kind::StartupCheck, "checkStartupBox", kStartupCheckText},
};
constexpr UpdatePageButton kCheckButtons[] = {
    {"checkNowButton", "&Check Now", UpdateAction::CheckNow},
    {"checkCancelButton", "&Cancel", UpdateAction::Cancel},
    {"checkProxyButton", "&Proxy Settings", UpdateAction::ProxySettings},
};

constexpr UpdatePageItem kUpdateAvailableItems[] = {
    {Kind::Title, "updateAvailableTitle", "Updates are available!"},
    {Kind::Versions, "versionsText", "Versions"},
    {Kind::Text, "updateNowText", "Click 'Update Now' button to start the update process"},
    {Kind::Text, "stepsText", "The update process will display the following steps:"},
    {Kind::Step, "1:", "What's new in this update"},
    {Kind::Step, "2:", "Files available for update"},
    {Kind::Step, "3:", "Download files"},
    {Kind::Step, "4:", "Finalize Update"},
};
constexpr UpdatePageButton kUpdateAvailableButtons[] = {
    {"updateNowButton", "&Update Now", UpdateAction::UpdateNow},
    {"updateCancelButton", "&Cancel", UpdateAction::Cancel},
};

constexpr UpdatePageItem kWhatsNewItems[] = {
    {Kind::Title, "whatsNewTitle", "What's new in this update"},
    {Kind::WhatsNewBox, "whatsNewText", "What's new"},
};
constexpr UpdatePageButton kWhatsNewButtons[] = {
    {"whatsNewNextButton", "&Next", UpdateAction::Next},
    {"whatsNewCancelButton", "&Cancel", UpdateAction::Cancel},
};

constexpr UpdatePageItem kFilesItems[] = {
    {Kind::Title, "filesTitle", "Files available for update"},
    {Kind::Text, "filesText", "Select files to update then press Next to start update process"},
    {Kind::FileList, "fileList", "Files available for update"},
};
constexpr UpdatePageButton kFilesButtons[] = {
    {"filesNextButton", "&Next", UpdateAction::Next},
    {"filesCancelButton", "&Cancel", UpdateAction::Cancel},
};

// For ActiveFile, Progress and FileCount the text only gives the screen reader name; showModel
// writes the visible text itself, repeating the label prefixes.
constexpr UpdatePageItem kDownloadItems[] = {
    {Kind::Title, "downloadTitle", "Downloading files from update server..."},
    {Kind::ActiveFile, "activeFileLabel", "Active file: "},
    {Kind::Progress, "progressBar", "Download progress"},
    {Kind::FileCount, "fileCountLabel", "Number of files: "},
    {Kind::Text, "timeOutText",
     "The automatic update will abort if the connection is lost for more than 20 sec."},
};
constexpr UpdatePageButton kDownloadButtons[] = {
    {"abortUpdateButton", "&Abort Update", UpdateAction::AbortUpdate},
};

constexpr UpdatePageItem kCompletedItems[] = {
    {Kind::Title, "completedTitle", "Download completed."},
    {Kind::Text, "restartText",
     "Click the 'Restart Now' button to install the update and restart your program."},
};
constexpr UpdatePageButton kCompletedButtons[] = {
    {"restartNowButton", "&Restart Now", UpdateAction::RestartNow},
    {"completedCancelButton", "&Cancel", UpdateAction::Cancel},
};

// ProxyEdits takes no text: createProxyEdits builds its four edits from a table of its own.
constexpr UpdatePageItem kProxyItems[] = {
    {Kind::ProxyUse, "useProxyBox", "Use Proxy Server"},
    {Kind::ProxyEdits, "proxyEdits", ""},
    {Kind::StartupCheck, "proxyStartupBox", kStartupCheckText},
};
constexpr UpdatePageButton kProxyButtons[] = {
    {"acceptButton", "&Accept", UpdateAction::AcceptProxy},
    {"proxyCancelButton", "&Cancel", UpdateAction::CancelProxy},
};

struct PageLayout {
    UpdatePage page;
    const char* name;
    std::span<const UpdatePageItem> items;
    std::span<const UpdatePageButton> buttons;
};

// In the order of UpdatePage.
constexpr PageLayout kPages[] = {
    {UpdatePage::Notification, "notificationPage", kNotificationItems, kNotificationButtons},
    {UpdatePage::Check, "checkPage", kCheckItems, kCheckButtons},
    {UpdatePage::UpdateAvailable, "updateAvailablePage", kUpdateAvailableItems,
     kUpdateAvailableButtons},
    {UpdatePage::WhatsNew, "whatsNewPage", kWhatsNewItems, kWhatsNewButtons},
    {UpdatePage::Files, "filesPage", kFilesItems, kFilesButtons},
    {UpdatePage::Download, "downloadPage", kDownloadItems, kDownloadButtons},
    {UpdatePage::Completed, "completedPage", kCompletedItems, kCompletedButtons},
    {UpdatePage::Proxy, "proxyPage", kProxyItems, kProxyButtons},
};
static_assert(std::size(kPages) == kUpdatePageCount);
// Checks that entry i holds page i, because showModel uses the page's numeric value as the stack
// index and the constructor adds pages in this order.
constexpr bool PagesInOrder() {
    for (std::size_t i = 0; i < std::size(kPages); ++i)
        if (static_cast<std::size_t>(kPages[i].page) != i)
            return false;
    return true;
}
static_assert(PagesInOrder(), "kPages follows the order of UpdatePage");

// "Installed version: 1.1.0.0" and, once a check has read it, the version offered.
QString VersionsText(const AutoUpdateModel& model) {
    QString text = QStringLiteral("Installed version: ") + model.installedVersion();
    // The offered version stays empty until a check has read it, so only the installed line shows
    // before that.
    if (!model.offeredVersion().isEmpty())
        text += QStringLiteral("\nOffered version: ") + model.offeredVersion();
    return text;
}

// The caption without its mnemonic and colon, for screen readers.
QString AccessibleName(const char* caption) {
    // "&Check Now" becomes "Check Now" and "Address:" becomes "Address"; the trim runs first so a
    // trailing blank, as in "Active file: ", does not hide the colon.
    QString name = QString::fromUtf8(caption).remove(u'&').trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name;
}

template <typename Control>
Control* Named(Control* control, const char* name, const char* caption) {
    control->setObjectName(QString::fromUtf8(name));
    control->setAccessibleName(AccessibleName(caption));
    return control;
}

QLabel* CreateLabel(const UpdatePageItem& item) {
    auto* label = Named(new QLabel(QString::fromUtf8(item.text)), item.name, item.text);
    label->setWordWrap(true);
    // Titles and headings are bold; titles are also a quarter larger, so a 10 pt font becomes 12.5
    // pt.
    if (item.kind == Kind::Title || item.kind == Kind::Heading) {
        QFont font = label->font();
        font.setBold(true);
        if (item.kind == Kind::Title)
            font.setPointSizeF(font.pointSizeF() * 1.25);
        label->setFont(font);
    }
    return label;
}

// Room for the longest texts without making the window wide.
constexpr int kPageTextWidth = 480;

} // namespace

UpdateDialog::UpdateDialog(AutoUpdateModel& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setObjectName(QStringLiteral("UpdateAvailableDialog"));
    setWindowTitle(QStringLiteral("Automatic Update"));
    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("pageControl"));
    for (const PageLayout& page : kPages)
        m_pages->addWidget(createPage(page.name, page.items, page.buttons));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    // The user cannot resize the window; the layout sets its size from its contents' size hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&m_model, &AutoUpdateModel::changed, this, &UpdateDialog::showModel);
    connect(&m_model, &AutoUpdateModel::closeRequested, this, &UpdateDialog::closeForModel);
    // showModel dereferences the widget members without checks, so it runs only after every page
    // is built, and every item kind it uses must appear in some table.
    showModel();
}

int UpdateDialog::showUpdateDialog(const QString& caption) {
    // The model sets up its page and caption first; exec then blocks in a modal loop until the
    // window closes, returning the dialog's result.
    m_model.prepareUpdateDialog(caption);
    return exec();
}

int UpdateDialog::showProxySettingDialog() {
    m_model.prepareProxySettingDialog();
    return exec();
}

void UpdateDialog::reject() {
    // The user closed the window: whatever runs for it stops.
    if (!m_closingForModel)
        m_model.windowClosed();
    QDialog::reject();
}

// Closes for the model's closeRequested. The flag makes reject skip windowClosed, so the model is
// not told the user closed a window it closed itself; it is reset at once because the dialog is
// reused.
void UpdateDialog::closeForModel() {
    m_closingForModel = true;
    reject();
    m_closingForModel = false;
}

QWidget* UpdateDialog::createPage(const char* name, std::span<const UpdatePageItem> items,
                                  std::span<const UpdatePageButton> buttons) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromUtf8(name));
    auto* layout = new QVBoxLayout(page);
    for (const UpdatePageItem& item : items)
        layout->addWidget(createItem(item));
    layout->addStretch();

    auto* bar = new QHBoxLayout;
    bar->addStretch();
    for (const UpdatePageButton& button : buttons) {
        auto* control =
            Named(new QPushButton(QString::fromUtf8(button.caption)), button.name, button.caption);
        control->setAutoDefault(false);
        PressOnEnter(control);
        const UpdateAction action = button.action;
        connect(control, &QPushButton::clicked, this, [this, action] { m_model.perform(action); });
        // Kept with its action so showModel can enable the button by the model's
        // isEnabled(action).
        m_buttons.emplace_back(control, action);
        bar->addWidget(control);
    }
    layout->addLayout(bar);
    return page;
}

QWidget* UpdateDialog::createItem(const UpdatePageItem& item) {
    switch (item.kind) {
    case Kind::Title:
    case Kind::Heading:
    case Kind::Text: {
        QLabel* label = CreateLabel(item);
        // A page control sizes its pages by their size hints, which do not
        // follow the height a wrapped text needs at its width.
        label->setFixedWidth(kPageTextWidth);
        label->setMinimumHeight(label->heightForWidth(kPageTextWidth));
        return label;
    }
    case Kind::Step: {
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(20, 0, 0, 0);
        auto* number = new QLabel(QString::fromUtf8(item.name));
        // The number column is as wide as "00:", so the step texts line up whether the number has
        // one or two digits.
        number->setFixedWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("00:")));
        layout->addWidget(number);
        layout->addWidget(new QLabel(QString::fromUtf8(item.text)), 1);
        return row;
    }
    case Kind::R1:
    case Kind::R2: {
        auto* radio = Named(new QRadioButton(QString::fromUtf8(item.text)), item.name, item.text);
        (item.kind == Kind::R1 ? m_r1 : m_r2) = radio;
        // clicked fires only on the user's click, not on showModel's setChecked, so showing the
        // model never writes back to it.
        connect(radio, &QRadioButton::clicked, this,
                [this, r1 = item.kind == Kind::R1] { m_model.setR1(r1); });
        return radio;
    }
    case Kind::Status:
        m_status = Named(new QLabel, item.name, "Status");
        m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return m_status;
    case Kind::StartupCheck:
        return createStartupCheckBox(item);
    case Kind::Versions:
        m_versions = Named(new QLabel, item.name, item.text);
        m_versions->setContentsMargins(20, 0, 0, 0);
        return m_versions;
    case Kind::WhatsNewBox:
        m_whatsNew = Named(new QPlainTextEdit, item.name, item.text);
        m_whatsNew->setReadOnly(true);
        m_whatsNew->setMinimumWidth(kPageTextWidth);
        m_whatsNew->setFixedHeight(180);
        return m_whatsNew;
    case Kind::FileList:
        m_fileList = Named(new QListWidget, item.name, item.text);
        m_fileList->setMinimumWidth(kPageTextWidth);
        m_fileList->setFixedHeight(160);
        // itemChanged also fires when the code sets a check state; showFiles blocks it while
        // filling the list, so only the user's checks reach setFileChecked.
        connect(m_fileList, &QListWidget::itemChanged, this, [this](QListWidgetItem* file) {
            m_model.setFileChecked(m_fileList->row(file), file->checkState() == Qt::Checked);
        });
        return m_fileList;
    case Kind::ActiveFile:
        m_activeFile = Named(new QLabel, item.name, item.text);
        return m_activeFile;
    case Kind::Progress:
        m_progress = Named(new QProgressBar, item.name, item.text);
        m_progress->setRange(0, 100);
        return m_progress;
    case Kind::FileCount:
        m_fileCount = Named(new QLabel, item.name, item.text);
        return m_fileCount;
    case Kind::ProxyUse:
        m_useProxy = Named(new QCheckBox(QString::fromUtf8(item.text)), item.name, item.text);
        connect(m_useProxy, &QCheckBox::clicked, this,
                [this](bool checked) { m_model.proxyFields().use = checked; });
        return m_useProxy;
    case Kind::ProxyEdits:
        return createProxyEdits();
    }
    return nullptr;
}

QWidget* UpdateDialog::createStartupCheckBox(const UpdatePageItem& item) {
    auto* box = Named(new QCheckBox(QString::fromUtf8(item.text)), item.name, item.text);
    // showModel sets every start-up box from the same model value, so boxes on different pages
    // agree.
    connect(box, &QCheckBox::clicked, &m_model, &AutoUpdateModel::setStartupCheckBox);
    m_startupBoxes.push_back(box);
    return box;
}

QWidget* UpdateDialog::createProxyEdits() {
    // Member pointers let one loop create each edit, store it in its UpdateDialog member and tie
    // it to its string in ProxyFields.
    struct ProxyEdit {
        const char* name;
        const char* caption;
        int maxLength;
        QLineEdit* UpdateDialog::*edit;
        QString ProxyFields::*field;
    };
    static constexpr ProxyEdit kEdits[] = {
        {"proxyAddressEdit", "Address:", 60, &UpdateDialog::m_proxyAddress, &ProxyFields::address},
        {"proxyPortEdit", "Port:", 5, &UpdateDialog::m_proxyPort, &ProxyFields::port},
        {"proxyUserNameEdit", "User name:", 60, &UpdateDialog::m_proxyUserName,
         &ProxyFields::userName},
        {"proxyPasswordEdit", "Password:", 60, &UpdateDialog::m_proxyPassword,
         &ProxyFields::password},
    };
    auto* fields = new QWidget;
    auto* form = new QFormLayout(fields);
    form->setContentsMargins(20, 0, 0, 0);
    for (const ProxyEdit& entry : kEdits) {
        auto* edit = Named(new QLineEdit, entry.name, entry.caption);
        edit->setMaxLength(entry.maxLength);
        // The port edit, the only one limited to 5 characters, is 80 pixels wide; the others are
        // 300.
        edit->setFixedWidth(entry.maxLength == 5 ? 80 : 300);
        const auto field = entry.field;
        // textEdited fires only for the user's typing, not for showModel's setText, so showing the
        // model does not write back.
        connect(edit, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { m_model.proxyFields().*field = text; });
        this->*entry.edit = edit;
        form->addRow(QString::fromUtf8(entry.caption), edit);
    }
    // The loop has set m_proxyPassword through its member pointer; here the password is switched
    // to masked display.
    m_proxyPassword->setEchoMode(QLineEdit::Password);
    return fields;
}

void UpdateDialog::showModel() {
    setWindowTitle(m_model.windowCaption());
    // Relies on kPages matching the UpdatePage order, which the static checks above ensure.
    m_pages->setCurrentIndex(static_cast<int>(m_model.page()));
    for (const auto& [button, action] : m_buttons)
        button->setEnabled(m_model.isEnabled(action));
    m_r1->setChecked(m_model.R1());
    // R2 shows the opposite of R1, so exactly one of the pair is checked.
    m_r2->setChecked(!m_model.R1());
    for (QCheckBox* box : m_startupBoxes)
        box->setChecked(m_model.startupCheckBox());
    m_status->setText(m_model.statusText());
    // Rewritten only when it differs, since setPlainText resets the view to the top and would undo
    // the user's scrolling on every change.
    if (m_whatsNew->toPlainText() != m_model.whatsNewText())
        m_whatsNew->setPlainText(m_model.whatsNewText());
    m_versions->setText(VersionsText(m_model));
    showFiles();
    m_activeFile->setText(QStringLiteral("Active file: ") + m_model.activeFileText());
    const qint64 size = m_model.progressSize();
    // Percent of the size, multiplying before dividing: 3,000 of 12,000 gives 25. A size of 0 or
    // less shows 0 and avoids dividing by zero.
    m_progress->setValue(size > 0 ? static_cast<int>(m_model.progressPosition() * 100 / size) : 0);
    m_fileCount->setText(QStringLiteral("Number of files: ") +
                         QString::number(m_model.checkedFileCount()));

    const ProxyFields& proxy = m_model.proxyFields();
    m_useProxy->setChecked(proxy.use);
    const std::pair<QLineEdit*, const QString*> edits[] = {{m_proxyAddress, &proxy.address},
                                                           {m_proxyPort, &proxy.port},
                                                           {m_proxyUserName, &proxy.userName},
                                                           {m_proxyPassword, &proxy.password}};
    // Only changed texts are set, since setText moves the cursor to the end and would disturb the
    // user's typing in the edit.
    for (const auto& [edit, text] : edits)
        if (edit->text() != *text)
            edit->setText(*text);
}

// Rebuilds the rows only when their count differs from the model's files, say 3 rows for 5 files;
// otherwise names and checks are updated in place.
void UpdateDialog::showFiles() {
    const QList<UpdateFileEntry>& files = m_model.files();
    // Blocks itemChanged while filling, so these programmatic check states are not sent back to
    // setFileChecked.
    const QSignalBlocker blocker(m_fileList);
    if (m_fileList->count() != files.size()) {
        m_fileList->clear();
        for (const UpdateFileEntry& file : files) {
            auto* item = new QListWidgetItem(file.name, m_fileList);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        }
    }
    for (int i = 0; i < files.size(); ++i) {
        QListWidgetItem* item = m_fileList->item(i);
        item->setText(files[i].name);
        item->setCheckState(files[i].checked ? Qt::Checked : Qt::Unchecked);
    }
}
