#pragma once

// The update dialog's operations without a window: the start-up check, the
// check the user asks for, the steps of an update (what's new, the files,
// the download, the install and restart), the start-up check flag, the
// first-start notice and the proxy settings. The model holds what the dialog
// shows and announces every change with changed(); the dialog only shows it
// and forwards the user's actions, so everything here runs without a screen.
//
// Checks and downloads run in the background: the calls return at once and
// the answer arrives through the event loop.

#include "update/InstallLocation.h"
#include "update/UpdateClient.h"
#include "update/UpdateDescription.h"
#include "update/UpdateInstaller.h"
#include "update/UpdateSettings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class PendingRestart;
class ProxyPasswordPrompt;
class QlxMessageService;
class QTemporaryDir;
class SecretStore;
class SettingsStore;

// The dialog's pages, in the order of its page control.
enum class UpdatePage {
    Notification,    // the first-start notice
    Check,           // "Would you like to check for updates now?"
    UpdateAvailable, // "Updates are available!"
    WhatsNew,
    Files,
    Download,
    Completed, // "Download completed."
    Proxy,
};
constexpr int kUpdatePageCount = 8;

// What the dialog's buttons do.
enum class UpdateAction {
    CloseNotice,   // "&Close" of the first-start notice: stores the choice
    ProxySettings, // "&Proxy Settings"
    CheckNow,
    UpdateNow,
    Next,
    Cancel, // every "&Cancel" but the proxy page's: stops what runs and closes
    AbortUpdate,
    RestartNow,
    AcceptProxy,
    CancelProxy,
};

// What the program gives the update once its settings are loaded.
struct UpdateStartValues {
    QString programName;    // "Solvane for VFDs"
    QString programVersion; // the running version, "1.1.0.0"
    QString startKey;       // what FirstTimeStartID holds once the notice was closed
    UpdateServerSettings server;
    InstallLocation location;
};

// The fields of the proxy page as the user edits them.
struct ProxyFields {
    bool use = false;
    QString address;
    QString port = QString::number(kDefaultProxyPort);
    QString userName;
    QString password;
};

struct UpdateFileEntry {
    QString name;
    bool checked = true;
};

namespace UpdateTexts {
inline const QString kNotInitialized = QStringLiteral("Automatic Update Not Initialized!");
inline const QString kNoUpdate = QStringLiteral(
    "No update available, you are currently using the most recent version of this software.");
inline const QString kAbortQuestion = QStringLiteral("Abort update process?");
inline const QString kStatusIdle = QStringLiteral("Updates might be available for this software.");
inline const QString kStatusChecking = QStringLiteral("Checking for updates...");
inline const QString kStatusAvailable = QStringLiteral("Update Available");
inline const QString kBadProxyPort =
    QStringLiteral("The proxy port must be a whole number from 1 to 65535.");
inline const QString kNoProxyAddress = QStringLiteral("Enter the address of the proxy server.");
inline const QString kPasswordNotKept = QStringLiteral(
    "No keychain service is running, so the proxy password cannot be kept. It is used until the "
    "program ends and asked for again when it is needed after the next start.");
} // namespace UpdateTexts

class AutoUpdateModel : public QObject {
    Q_OBJECT
public:
    AutoUpdateModel(SettingsStore& store, QlxMessageService& messages, SecretStore& secrets,
                    ProxyPasswordPrompt& passwordPrompt, PendingRestart& restart,
                    QObject* parent = nullptr);
    ~AutoUpdateModel() override;

    // --- What the program calls ------------------------------------------------
    // Takes the start values and loads the check settings. Without a program
    // name, start key or update address the update stays uninitialised.
    void initialize(const UpdateStartValues& values);
    bool isInitialized() const { return m_initialized; }
    bool isFirstStart() const { return m_firstTimeStart; }
    bool isStartUpCheckEnabled() const { return m_notificationEnabled; }
    // The last check found an update; kept until the program ends.
    bool isUpdateAvailable() const { return m_updateAvailable; }

    // The start-up check: shows the first-start notice (firstStartNoticeRequested)
    // and, when the start-up check is on or `force`, starts a silent check in
    // the background. True when a check was started; its answer comes with
    // updateAvailableChanged() and checkFinished(). Without an update address
    // nothing happens.
    bool checkAtStartUp(bool force);
    // A check that shows its errors and, when `showMessage`, that there is no
    // update. True when a check was started; the answer comes with checkFinished().
    bool checkForUpdate(bool showMessage);
    // Sets and stores the start-up check flag.
    void setStartUpCheck(bool value);

    // ShowUpdateDialog and ShowProxySettingDialog up to showing the window:
    // the page, the caption and the fields the dialog opens with.
    void prepareUpdateDialog(const QString& caption = {});
    void prepareProxySettingDialog();

    // How long a transfer may receive nothing (20 s).
    void setTransferTimeout(std::chrono::milliseconds timeout);

    // --- What the dialog shows --------------------------------------------------
    UpdatePage page() const { return m_page; }
    const QString& windowCaption() const { return m_caption; }
    const QString& statusText() const { return m_status; }
    bool R1() const { return m_r1; } // R2 shows the opposite
    // Both "Check for updates on startup of this program" boxes.
    bool startupCheckBox() const { return m_startupCheckBox; }
    QString whatsNewText() const { return m_description.whatsNew; }
    const QList<UpdateFileEntry>& files() const { return m_files; }
    int checkedFileCount() const;
    const QString& activeFileText() const { return m_activeFile; }
    qint64 progressPosition() const { return m_progressPosition; }
    qint64 progressSize() const { return m_progressSize; }
    // The version running and the one the server offers ("1.1.0.0"; the
    // offered one is empty until a check has read it).
    const QString& installedVersion() const { return m_values.programVersion; }
    const QString& offeredVersion() const { return m_description.version; }
    // The proxy page's fields; the dialog writes the user's edits straight in.
    ProxyFields& proxyFields() { return m_proxyFields; }
    const ProxyFields& proxyFields() const { return m_proxyFields; }
    bool isEnabled(UpdateAction action) const;

    // --- What the user does ----------------------------------------------------
    void perform(UpdateAction action);
    void setR1(bool checked);
    void setStartupCheckBox(bool checked);
    void setFileChecked(int index, bool checked);
    // The dialog's window was closed: stops what runs for it.
    void windowClosed();

signals:
    void changed();
    // The dialog closes.
    void closeRequested();
    // The first-start notice is to be shown now, modally (the update dialog on
    // its first page); checkAtStartUp goes on when the handler returns.
    void firstStartNoticeRequested();
    void updateAvailableChanged(bool available);
    // The answer of a check started by checkAtStartUp or checkForUpdate.
    void checkFinished(bool available);
    // The update is installed and the restart scheduled: the program closes
    // its windows as when the user quits, and starts the scheduled restart
    // as its last step.
    void restartRequested();

private:
    enum class Operation { None, RequestedCheck, DialogCheck, Preparing, Downloading };

    void loadCheckSettings();
    void loadProxyFields();
    void openProxyPage(int returnPage);
    void leaveProxyPage();
    void acceptProxy();
    // The proxy password known for this session, from the keychain, or asked
    // for when `mayAsk` and no keychain runs; nothing when the user cancels.
    std::optional<QString> proxyPassword(const ProxySettings& proxy, bool mayAsk);
    void keepProxyPassword(const QString& password);
    // Gives the client the server and the proxy; false when the user cancels
    // the proxy password.
    bool configure(UpdateClient& client, bool mayAsk);
    bool startCheck(Operation operation);
    void closeNotice();
    void checkNow();
    void updateNow();
    void next();
    void startDownload();
    void restartNow();
    void abortUpdate();
    void cancelAndClose();
    void stopDialogWork();

    void backgroundChecked(bool newer, const UpdateDescription& description);
    void checked(bool newer, const UpdateDescription& description);
    void progress(const QString& fileName, qint64 size, qint64 position);
    void downloaded();
    void failed(UpdateStatusCode code, const QString& detail);
    // Shows the update's error and closes the dialog.
    void reportError(UpdateStatusCode code, const QString& detail);
    void setUpdateAvailable(bool available);
    QList<UpdateFile> checkedFiles() const;

    SettingsStore& m_store;
    QlxMessageService& m_messages;
    SecretStore& m_secrets;
    ProxyPasswordPrompt& m_passwordPrompt;
    PendingRestart& m_restart;
    UpdateInstaller m_installer;
    UpdateClient m_backgroundClient; // the start-up check, apart from the dialog's work
    UpdateClient m_client;

    UpdateStartValues m_values;
    bool m_initialized = false;
    bool m_firstTimeStart = false;
    bool m_notificationEnabled = true;
    bool m_updateAvailable = false;
    bool m_showNoUpdateMessage = false;
    int m_proxyReturnPage = 0; // intProxyReturnPage: -1 when the proxy page was opened alone
    std::optional<QString> m_sessionProxyPassword;
    Operation m_operation = Operation::None;
    UpdateDescription m_description;
    std::unique_ptr<QTemporaryDir> m_downloadFolder;

    UpdatePage m_page = UpdatePage::Check;
    QString m_caption = QStringLiteral("Automatic Update");
    QString m_status = UpdateTexts::kStatusIdle;
    bool m_r1 = true;
    bool m_startupCheckBox = true;
    QList<UpdateFileEntry> m_files;
    QString m_activeFile;
    qint64 m_progressPosition = 0;
    qint64 m_progressSize = 0;
    ProxyFields m_proxyFields;
};
