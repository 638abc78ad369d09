/*
 * Drives the automatic update with two clients. A background client runs the quiet start-up check;
 * a second client handles requested checks, dialog checks and downloads. The model keeps the
 * dialog's page, status, file list and proxy fields and announces every change through changed().
 * m_operation records what the second client is doing, and checked and failed read and reset it
 * once to choose the page, message or signal. Settings come from the settings store, the proxy
 * password from the secret store or a prompt, and a finished download is installed into the
 * program's root before a restart is scheduled.
 */
#include "update/AutoUpdateModel.h"

#include "engine/QlxMessages.h"
#include "settings/SettingsStore.h"
#include "update/PendingRestart.h"
#include "update/ProxyPasswordPrompt.h"
#include "update/SecretStore.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// Shows a message with the service's default buttons, after converting the text to std::string.
void Show(QlxMessageService& messages, TQlxMessageKind kind, const QString& text) {
    messages.Show(kind, text.toStdString());
}

} // namespace

AutoUpdateModel::AutoUpdateModel(SettingsStore& store, QlxMessageService& messages,
                                 SecretStore& secrets, ProxyPasswordPrompt& passwordPrompt,
                                 PendingRestart& restart, QObject* parent)
    : QObject(parent), m_store(store), m_messages(messages), m_secrets(secrets),
      m_passwordPrompt(passwordPrompt), m_restart(restart) {
    // The background client has its own slots, so a start-up check never touches m_operation or
    // the dialog's page. Its failures only end the check with false.
    connect(&m_backgroundClient, &UpdateClient::checked, this, &AutoUpdateModel::backgroundChecked);
    // A start-up check says nothing when it fails.
    connect(&m_backgroundClient, &UpdateClient::failed, this,
            [this] { emit checkFinished(false); });
    connect(&m_client, &UpdateClient::checked, this, &AutoUpdateModel::checked);
    connect(&m_client, &UpdateClient::progress, this, &AutoUpdateModel::progress);
    connect(&m_client, &UpdateClient::downloaded, this, &AutoUpdateModel::downloaded);
    connect(&m_client, &UpdateClient::failed, this, &AutoUpdateModel::failed);
}

AutoUpdateModel::~AutoUpdateModel() = default;

// --- Start values and settings ---------------------------------------------------------

void AutoUpdateModel::initialize(const UpdateStartValues& values) {
    m_values = values;
    // The model counts as set up only with a program name, a start key and an info file address;
    // otherwise every check refuses to start.
    m_initialized = !values.programName.isEmpty() && !values.startKey.isEmpty() &&
                    !values.server.infoFileUrl.isEmpty();
    // A non-negative return page means that leaving the proxy page goes back to a page instead of
    // closing the window.
    m_proxyReturnPage = 0;
    loadCheckSettings();
}

void AutoUpdateModel::loadCheckSettings() {
    // The start-up check defaults to on when nothing is stored.
    setStartUpCheck(m_store.readBool(UpdateKeys::kUpdateNotification, true));
    // Any start whose stored key differs from the current start key is a first start, so a new
    // start key brings the notice back.
    m_firstTimeStart = m_store.readText(UpdateKeys::kFirstTimeStartId, {}) != m_values.startKey;
}

void AutoUpdateModel::setStartUpCheck(bool value) {
    m_notificationEnabled = value;
    // The radio choice and the check box both follow the stored value. Each change is written and
    // synced at once.
    m_r1 = value;
    m_startupCheckBox = value;
    m_store.writeBool(UpdateKeys::kUpdateNotification, value);
    m_store.sync();
    emit changed();
}

void AutoUpdateModel::setTransferTimeout(std::chrono::milliseconds timeout) {
    m_backgroundClient.setTransferTimeout(timeout);
    m_client.setTransferTimeout(timeout);
}

// --- The checks ---------------------------------------------------------------------

bool AutoUpdateModel::checkAtStartUp(bool force) {
    // Not set up: the start-up check says nothing, and the notice would
    // promise a function that does not work.
    if (!m_initialized)
        return false;
    // The notice is requested before the enabled test, so a first start gets the notice even when
    // checking is off.
    if (m_firstTimeStart)
        emit firstStartNoticeRequested();
    if (!force && !m_notificationEnabled)
        return false;
    // A background check that is still running is left alone, and the call still returns true.
    if (!m_backgroundClient.isBusy()) {
        configure(m_backgroundClient, false);
        m_backgroundClient.check(m_values.programVersion);
    }
    return true;
}

bool AutoUpdateModel::checkForUpdate(bool showMessage) {
    if (!m_initialized) {
        Show(m_messages, TQlxMessageKind::Error,
             UpdateTexts::kNotInitialized +
                 QStringLiteral("\n\nNo update address is set up (%1 in the settings).")
                     .arg(UpdateKeys::kInfoFileUrl));
        return false;
    }
    // Kept for checked(), which reports "no update" only when this is true.
    m_showNoUpdateMessage = showMessage;
    return startCheck(Operation::RequestedCheck);
}

bool AutoUpdateModel::configure(UpdateClient& client, bool mayAsk) {
    client.setServer(m_values.server);
    const ProxySettings proxy = LoadProxySettings(m_store);
    if (!proxy.use) {
        client.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return true;
    }
    QString password;
    // A password is looked up only for a proxy with a user name. If proxyPassword gives no value,
    // configure returns false and the caller starts nothing.
    if (!proxy.userName.isEmpty()) {
        const std::optional<QString> known = proxyPassword(proxy, mayAsk);
        if (!known)
            return false;
        password = *known;
    }
    // The port is clamped before the cast, so a stored 70000 becomes 65535 instead of wrapping to
    // 4464.
    client.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.address,
                                  static_cast<quint16>(std::clamp(proxy.port, 0, 65535)),
                                  proxy.userName, password));
    return true;
}

bool AutoUpdateModel::startCheck(Operation operation) {
    // When configure fails, m_operation stays unchanged and no result will come.
    if (!configure(m_client, true))
        return false;
    m_operation = operation;
    m_client.check(m_values.programVersion);
    return true;
}

void AutoUpdateModel::backgroundChecked(bool newer, const UpdateDescription& description) {
    // The update itself reads the description again when the user starts it.
    const bool available = newer && !description.files.isEmpty();
    // A background result can set the flag but never clear it. Once true, it stays true until a
    // dialog result or an install changes it.
    setUpdateAvailable(available || m_updateAvailable);
    emit checkFinished(available);
}

void AutoUpdateModel::checked(bool newer, const UpdateDescription& description) {
    // std::exchange reads and resets the operation in one step. Each result is therefore handled
    // once, and the model is idle again before any message box runs.
    const Operation operation = std::exchange(m_operation, Operation::None);
    // A newer version that lists no files counts as no update.
    const bool available = newer && !description.files.isEmpty();
    // The description is kept so that checkedFiles can map entries of m_files to files.
    m_description = description;
    setUpdateAvailable(available);
    switch (operation) {
    case Operation::RequestedCheck:
        if (!available && m_showNoUpdateMessage)
            Show(m_messages, TQlxMessageKind::Information, UpdateTexts::kNoUpdate);
        emit checkFinished(available);
        return;
    case Operation::DialogCheck:
        if (available) {
            m_status = UpdateTexts::kStatusAvailable;
            m_page = UpdatePage::UpdateAvailable;
            emit changed();
        } else {
            m_status = UpdateTexts::kStatusIdle;
            emit changed();
            Show(m_messages, TQlxMessageKind::Information, UpdateTexts::kNoUpdate);
        }
        return;
    case Operation::Preparing:
        if (!available) {
            emit changed();
            Show(m_messages, TQlxMessageKind::Information, UpdateTexts::kNoUpdate);
            emit closeRequested();
            return;
        }
        // The file list is rebuilt from the fresh description, in the same order, with every file
        // checked.
        m_files.clear();
        for (const UpdateFile& file : std::as_const(m_description.files))
            m_files.append({file.name, true});
        // The what's-new page is skipped when the description has no such text.
        m_page = m_description.whatsNew.isEmpty() ? UpdatePage::Files : UpdatePage::WhatsNew;
        emit changed();
        return;
    // A result that arrives with no operation, such as one after a cancel, updates the description
    // and the flag but not the page.
    case Operation::None:
    case Operation::Downloading:
        return;
    }
}

void AutoUpdateModel::setUpdateAvailable(bool available) {
    // The signal goes out only when the value really changes.
    if (available == m_updateAvailable)
        return;
    m_updateAvailable = available;
    emit updateAvailableChanged(available);
}

void AutoUpdateModel::failed(UpdateStatusCode code, const QString& detail) {
    // Only a requested check reports checkFinished on failure. Every failure still shows an error
    // and asks to close the window.
    const Operation operation = std::exchange(m_operation, Operation::None);
    if (operation == Operation::RequestedCheck)
        emit checkFinished(false);
    reportError(code, detail);
}

void AutoUpdateModel::reportError(UpdateStatusCode code, const QString& detail) {
    // Dropping the download folder discards whatever had been downloaded.
    m_downloadFolder.reset();
    m_status = UpdateTexts::kStatusIdle;
    emit changed();
    Show(m_messages, TQlxMessageKind::Error, UpdateAbortedText(code, detail));
    emit closeRequested();
}

// --- The dialog ---------------------------------------------------------------------

void AutoUpdateModel::prepareUpdateDialog(const QString& caption) {
    // A first start opens on the notice, a known update opens on its own page, and anything else
    // opens on the check page.
    m_page = m_firstTimeStart    ? UpdatePage::Notification
             : m_updateAvailable ? UpdatePage::UpdateAvailable
                                 : UpdatePage::Check;
    m_status = UpdateTexts::kStatusIdle;
    // An empty caption gives "Check for Update"; a caption "X" gives "X - Check for Update".
    m_caption = caption.isEmpty() ? QStringLiteral("Check for Update")
                                  : caption + QStringLiteral(" - Check for Update");
    // The radio choice and check box are reset from the stored setting, which drops any unsaved
    // choice from the notice.
    m_r1 = m_notificationEnabled;
    m_startupCheckBox = m_notificationEnabled;
    emit changed();
}

void AutoUpdateModel::prepareProxySettingDialog() {
    m_caption = QStringLiteral("Automatic Update");
    m_startupCheckBox = m_notificationEnabled;
    // A return page of -1 makes leaving the proxy page close the window, since the window was
    // opened on that page.
    openProxyPage(-1);
}

int AutoUpdateModel::checkedFileCount() const {
    return static_cast<int>(std::count_if(
        m_files.begin(), m_files.end(), [](const UpdateFileEntry& file) { return file.checked; }));
}

bool AutoUpdateModel::isEnabled(UpdateAction action) const {
    switch (action) {
    case UpdateAction::CheckNow:
        // Check now is disabled only while a dialog check runs, and Update now only while the
        // update is being prepared.
        return m_operation != Operation::DialogCheck;
    case UpdateAction::UpdateNow:
        return m_operation != Operation::Preparing;
    case UpdateAction::Cancel:
        // While the update gets ready, its page can only be left by closing the window.
        return !(m_page == UpdatePage::UpdateAvailable && m_operation == Operation::Preparing);
    case UpdateAction::Next:
        // On the files page, Next needs at least one checked file.
        return m_page != UpdatePage::Files || checkedFileCount() > 0;
    case UpdateAction::RestartNow:
        // Restart now needs a finished download.
        return m_downloadFolder != nullptr;
    case UpdateAction::CloseNotice:
    case UpdateAction::ProxySettings:
    case UpdateAction::AbortUpdate:
    case UpdateAction::AcceptProxy:
    case UpdateAction::CancelProxy:
        return true;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

void AutoUpdateModel::perform(UpdateAction action) {
    // Every action passes through isEnabled, so an action that is currently disabled does nothing
    // even if it is triggered.
    if (!isEnabled(action))
        return;
    switch (action) {
    case UpdateAction::CloseNotice:
        closeNotice();
        return;
    case UpdateAction::ProxySettings:
        // The current page is stored as its integer value so that leaveProxyPage can return to it.
        openProxyPage(static_cast<int>(m_page));
        return;
    case UpdateAction::CheckNow:
        checkNow();
        return;
    case UpdateAction::UpdateNow:
        updateNow();
        return;
    case UpdateAction::Next:
        next();
        return;
    case UpdateAction::Cancel:
        cancelAndClose();
        return;
    case UpdateAction::AbortUpdate:
        abortUpdate();
        return;
    case UpdateAction::RestartNow:
        restartNow();
        return;
    case UpdateAction::AcceptProxy:
        acceptProxy();
        return;
    case UpdateAction::CancelProxy:
        // Cancel reloads the stored settings, which throws away the edited fields.
        loadProxyFields();
        leaveProxyPage();
        return;
    }
}

// Unlike setStartupCheckBox, this writes nothing to the store.
void AutoUpdateModel::setR1(bool checked) {
    // The choice is stored when the notice is closed.
    m_r1 = checked;
    m_startupCheckBox = checked;
    emit changed();
}

void AutoUpdateModel::setStartupCheckBox(bool checked) {
    setStartUpCheck(checked);
}

void AutoUpdateModel::setFileChecked(int index, bool checked) {
    // Out-of-range indices and unchanged values are ignored, so changed() fires only on a real
    // change.
    if (index < 0 || index >= m_files.size() || m_files[index].checked == checked)
        return;
    m_files[index].checked = checked;
    emit changed();
}

void AutoUpdateModel::closeNotice() {
    setStartUpCheck(m_r1);
    // Storing the current start key ends first-start mode; the notice returns only when the start
    // key changes.
    m_store.writeText(UpdateKeys::kFirstTimeStartId, m_values.startKey);
    m_store.sync();
    m_firstTimeStart = false;
    emit closeRequested();
}

void AutoUpdateModel::checkNow() {
    if (!m_initialized) {
        // With no update address, this shows the not-set-up error and starts nothing.
        checkForUpdate(false); // says why
        return;
    }
    m_status = UpdateTexts::kStatusChecking;
    // If configure fails, for example because no proxy password was given, the status returns to
    // idle.
    if (!startCheck(Operation::DialogCheck))
        m_status = UpdateTexts::kStatusIdle;
    emit changed();
}

void AutoUpdateModel::updateNow() {
    // The description is read again: the files on the server may have changed
    // since the check.
    startCheck(Operation::Preparing);
    // Emitted even when the check could not start, so the view refreshes in either case.
    emit changed();
}

void AutoUpdateModel::next() {
    // On the files page Next starts the download; on any other page it moves to the file list.
    if (m_page == UpdatePage::Files) {
        startDownload();
        return;
    }
    m_page = UpdatePage::Files;
    emit changed();
}

QList<UpdateFile> AutoUpdateModel::checkedFiles() const {
    QList<UpdateFile> files;
    // m_files was built from m_description.files in the same order, so index i names the same file
    // in both lists.
    for (int i = 0; i < m_files.size(); ++i)
        if (m_files[i].checked)
            files.append(m_description.files.at(i));
    return files;
}

void AutoUpdateModel::startDownload() {
    if (!configure(m_client, true))
        return;
    m_operation = Operation::Downloading;
    m_page = UpdatePage::Download;
    m_activeFile.clear();
    // The progress fields are reset so the download page does not show the previous run's figures.
    m_progressPosition = 0;
    m_progressSize = 0;
    m_client.download(checkedFiles());
    emit changed();
}

void AutoUpdateModel::progress(const QString& fileName, qint64 size, qint64 position) {
    // Only the file name is shown: "/tmp/x/app.bin" becomes "Downloading app.bin".
    m_activeFile = QStringLiteral("Downloading ") + QFileInfo(fileName).fileName();
    m_progressSize = size;
    m_progressPosition = position;
    emit changed();
}

void AutoUpdateModel::downloaded() {
    m_operation = Operation::None;
    // The model now owns the temporary folder, and having it is what enables Restart now.
    m_downloadFolder = m_client.takeDownloadFolder();
    m_page = UpdatePage::Completed;
    emit changed();
}

void AutoUpdateModel::restartNow() {
    const InstallLocation& location = m_values.location;
    // Only a per-user installation is replaced in place. Otherwise the download is kept and its
    // location reported to the user.
    if (!location.perUser) {
        // Another user's files, the system's or a build: not ours to replace.
        m_downloadFolder->setAutoRemove(false);
        const QString folder = QDir::toNativeSeparators(m_downloadFolder->path());
        m_downloadFolder.reset();
        const QString where =
            location.installed
                ? QStringLiteral("%1 is installed for all users in %2 and is not changed here: "
                                 "install the update with the system's package manager, or ask "
                                 "whoever looks after this computer.")
                : QStringLiteral("%1 runs from %2, which is not an installed program (a build "
                                 "folder, for example), and is not changed here: copy the "
                                 "downloaded files there yourself, or build the new version.");
        Show(m_messages, TQlxMessageKind::Information,
             QStringLiteral("The update has been downloaded and checked. It is in\n%1\n\n")
                     .arg(folder) +
                 where.arg(m_values.programName, QDir::toNativeSeparators(location.root)));
        emit closeRequested();
        return;
    }
    const std::optional<UpdateInstallError> error =
        m_installer.install(location.root, m_downloadFolder->path(), checkedFiles());
    // The folder is dropped right after the install, whether or not it succeeded.
    m_downloadFolder.reset();
    if (error) {
        reportError(error->code, error->detail);
        return;
    }
    // Once the files are installed, no update is pending any more, even if the restart below
    // cannot happen.
    setUpdateAvailable(false);
    // If the installed program cannot be executed, this is reported as a spawning error and
    // nothing is scheduled.
    if (!QFileInfo(location.program).isExecutable()) {
        reportError(UpdateStatusCode::SpawningError,
                    QStringLiteral("%1 cannot be started.")
                        .arg(QDir::toNativeSeparators(location.program)));
        return;
    }
    // The restart is scheduled before either signal is emitted.
    m_restart.schedule(location.program);
    emit closeRequested();
    emit restartRequested();
}

void AutoUpdateModel::abortUpdate() {
    // Only Yes stops the work; Cancel or closing the question leaves the update running.
    if (m_messages.Show(TQlxMessageKind::Confirmation, UpdateTexts::kAbortQuestion.toStdString(),
                        TQlxMessageButtons::YesCancel) == TQlxMessageAnswer::Yes)
        cancelAndClose();
}

void AutoUpdateModel::cancelAndClose() {
    stopDialogWork();
    emit closeRequested();
}

void AutoUpdateModel::windowClosed() {
    stopDialogWork();
}

// A requested check also runs on m_client, but it is neither cancelled nor forgotten here, so its
// result still reaches the caller of checkForUpdate.
void AutoUpdateModel::stopDialogWork() {
    // A running check or download is cancelled, and what it downloaded removed.
    if (m_operation != Operation::None && m_operation != Operation::RequestedCheck)
        m_client.cancel();
    if (m_operation != Operation::RequestedCheck)
        m_operation = Operation::None;
    m_downloadFolder.reset();
    m_status = UpdateTexts::kStatusIdle;
    emit changed();
}

// --- The proxy page -----------------------------------------------------------------

void AutoUpdateModel::loadProxyFields() {
    const ProxySettings proxy = LoadProxySettings(m_store);
    m_proxyFields.use = proxy.use;
    m_proxyFields.address = proxy.address;
    // The port is shown as text so it can be edited; acceptProxy checks it.
    m_proxyFields.port = QString::number(proxy.port);
    m_proxyFields.userName = proxy.userName;
    // This never prompts. Without a keychain, the field shows the session password or stays empty.
    m_proxyFields.password = proxyPassword(proxy, false).value_or(QString());
}

void AutoUpdateModel::openProxyPage(int returnPage) {
    m_proxyReturnPage = returnPage;
    loadProxyFields();
    m_page = UpdatePage::Proxy;
    emit changed();
}

void AutoUpdateModel::leaveProxyPage() {
    // A negative return page means the window was opened for the proxy page alone.
    if (m_proxyReturnPage < 0) {
        emit closeRequested();
        return;
    }
    m_page = static_cast<UpdatePage>(m_proxyReturnPage);
    emit changed();
}

void AutoUpdateModel::acceptProxy() {
    bool isNumber = false;
    // Trimmed and read in base 10, so " 8080 " gives 8080 and "0x1F90" is refused.
    const int port = m_proxyFields.port.trimmed().toInt(&isNumber, 10);
    // The port is checked even when the proxy is off, so a stored 0 must be corrected before
    // anything can be saved.
    if (!isNumber || port < 1 || port > 65535) {
        Show(m_messages, TQlxMessageKind::Error, UpdateTexts::kBadProxyPort);
        return;
    }
    if (m_proxyFields.use && m_proxyFields.address.trimmed().isEmpty()) {
        Show(m_messages, TQlxMessageKind::Error, UpdateTexts::kNoProxyAddress);
        return;
    }
    // The fields are written back in normalised form: an entered "08080" shows as "8080".
    m_proxyFields.address = m_proxyFields.address.trimmed();
    m_proxyFields.port = QString::number(port);
    SaveProxySettings(m_store,
                      {m_proxyFields.use, m_proxyFields.address, port, m_proxyFields.userName});
    // The password goes to the secret store separately and is never part of the saved proxy
    // settings.
    keepProxyPassword(m_proxyFields.password);
    leaveProxyPage();
}

std::optional<QString> AutoUpdateModel::proxyPassword(const ProxySettings& proxy, bool mayAsk) {
    // Once known, the password is reused for the rest of the session without reading the store or
    // asking again.
    if (m_sessionProxyPassword)
        return m_sessionProxyPassword;
    QString stored;
    switch (m_secrets.read(UpdateKeys::kProxyPassword, stored)) {
    case SecretStore::ReadResult::Found:
        m_sessionProxyPassword = stored;
        return stored;
    case SecretStore::ReadResult::NotFound:
        // A password missing from the store is cached as empty, so the user is not asked for one.
        m_sessionProxyPassword = QString();
        return QString();
    case SecretStore::ReadResult::Unavailable:
        break;
    }
    // No keychain: the password lives only as long as the program runs.
    if (!mayAsk || proxy.userName.isEmpty())
        return QString();
    // The prompt's answer is cached. A value lasts until the program ends; no value means the user
    // is asked again next time.
    m_sessionProxyPassword = m_passwordPrompt.askProxyPassword(proxy.address, proxy.userName);
    return m_sessionProxyPassword;
}

void AutoUpdateModel::keepProxyPassword(const QString& password) {
    m_sessionProxyPassword = password;
    // An empty password removes the stored one instead of storing an empty secret.
    const bool kept = password.isEmpty() ? m_secrets.remove(UpdateKeys::kProxyPassword)
                                         : m_secrets.write(UpdateKeys::kProxyPassword, password);
    // A failed removal is not reported. A failed write shows the not-kept notice, while the
    // session still keeps the password.
    if (!kept && !password.isEmpty())
        Show(m_messages, TQlxMessageKind::Information, UpdateTexts::kPasswordNotKept);
}
