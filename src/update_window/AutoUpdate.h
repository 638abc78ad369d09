#pragma once

// The update check as the desktop program uses it. The program creates one
// after the settings are loaded and keeps it until it ends:
//
//   AutoUpdate update(store, messages, "1.1.0.0", &mainWindow);
//   update.initialize();           // again whenever the settings are reloaded
//   connect(&update, &AutoUpdate::updateAvailableChanged, statusBarNotice, &QWidget::setVisible);
//   connect(&update, &AutoUpdate::restartRequested, &mainWindow, &QWidget::close);
//   update.startUpCheck();         // the main window's first show; returns at once
//   ...
//   Help > "Check for Update", the status bar notice: update.showUpdateDialog();
//   Program Setup ("Check for updates", "Use Proxy Server"):
//   programSetup.setUpdateCheckOptions(&update);
//   ...
//   return update.startPendingRestart() ... as the last step of main, after
//   the windows have closed and the single-instance lock is released.

#include "settings/UpdateCheckOptions.h"
#include "update/AutoUpdateModel.h"
#include "update/KeychainSecretStore.h"
#include "update/PendingRestart.h"
#include "update_window/QtProxyPasswordPrompt.h"
#include "update_window/UpdateDialog.h"

#include <QObject>
#include <QPointer>

class QWidget;

class AutoUpdate : public QObject, public UpdateCheckOptions {
    Q_OBJECT
public:
    // The program's name, the start key the first-start notice leaves behind,
    // and the name of the proxy password's keychain entry.
    static inline const QString kProgramName = QStringLiteral("Solvane for VFDs");
    static inline const QString kStartKey = QStringLiteral("QORBSLV_32_1");

    // `programVersion` is the running program's version, "1.1.0.0".
    AutoUpdate(SettingsStore& store, QlxMessageService& messages, const QString& programVersion,
               QWidget* mainWindow);
    ~AutoUpdate() override;

    // Reads the update settings: the server's address and log-in, the
    // start-up check flag and the first-start marker.
    void initialize() override;
    // The first-start notice (modal, on the first start), then, when the
    // start-up check is on, a check in the background.
    void startUpCheck();
    bool isUpdateAvailable() const { return m_model.isUpdateAvailable(); }
    // The update dialog, modal; `caption` goes before " - Check for Update".
    void showUpdateDialog(const QString& caption = {});
    // The proxy settings alone, modal.
    void showProxySettingDialog() override;
    bool checkOnStartUp() const override { return m_model.isStartUpCheckEnabled(); }
    void setCheckOnStartUp(bool check) override { m_model.setStartUpCheck(check); }
    // Starts the updated program when an update has asked for it. True when
    // it was started.
    bool startPendingRestart() { return m_restart.start(); }

    AutoUpdateModel& model() { return m_model; }
    UpdateDialog& dialog() { return *m_dialog; }

signals:
    // The status bar's "Update Available" shows while this is true.
    void updateAvailableChanged(bool available);
    // An update has been installed: the program closes as when the user
    // quits (asking to save the project), then starts the new version.
    void restartRequested();

private:
    SettingsStore& m_store;
    QString m_programVersion;
    KeychainSecretStore m_secrets{kProgramName};
    QtProxyPasswordPrompt m_passwordPrompt;
    PendingRestart m_restart;
    AutoUpdateModel m_model;
    // A child of the main window, which may delete it first.
    QPointer<UpdateDialog> m_dialog;
};
