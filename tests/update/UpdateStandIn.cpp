// A stand-in for the desktop program in the update tests, built once as
// version 1.1.0.0 and once as 1.2.0.0. It notes "<version> started" in the
// file named by SOLVANE_STANDIN_REPORT; with --update it updates itself the
// way the program does: the program's update object, its dialog's buttons
// pressed page by page, and the restart as the last step of main.

#include "StandardErrorMessageService.h"
#include "settings/SettingsStore.h"
#include "update_window/AutoUpdate.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

namespace {

void Report(const QByteArray& line) {
    QFile report(qEnvironmentVariable("SOLVANE_STANDIN_REPORT"));
    if (report.open(QIODevice::Append))
        report.write(line + '\n');
}

// The button a user presses on each page of the update.
void PressOn(AutoUpdateModel& model) {
    switch (model.page()) {
    case UpdatePage::UpdateAvailable:
        model.perform(UpdateAction::UpdateNow);
        return;
    case UpdatePage::WhatsNew:
    case UpdatePage::Files:
        model.perform(UpdateAction::Next);
        return;
    case UpdatePage::Completed:
        model.perform(UpdateAction::RestartNow);
        return;
    default:
        return;
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Report(SOLVANE_STANDIN_VERSION " started");
    if (!application.arguments().contains(QStringLiteral("--update")))
        return 0;

    SettingsStore store(SettingsStore::openUserSettings(), false);
    StandardErrorMessageService messages;
    AutoUpdate update(store, messages, QStringLiteral(SOLVANE_STANDIN_VERSION), nullptr);
    update.initialize();
    AutoUpdateModel& model = update.model();
    QObject::connect(&model, &AutoUpdateModel::changed, &model,
                     [&model] { QTimer::singleShot(0, &model, [&model] { PressOn(model); }); });
    // The program's main window closes on a restart; anything else closing
    // the dialog ends the update without one.
    bool restarting = false;
    QObject::connect(&update, &AutoUpdate::restartRequested, &application, [&] {
        restarting = true;
        application.quit();
    });
    QObject::connect(&model, &AutoUpdateModel::closeRequested, &application, [&] {
        QTimer::singleShot(0, &application, [&] {
            if (!restarting)
                application.exit(1);
        });
    });

    model.prepareUpdateDialog();
    model.perform(UpdateAction::CheckNow);
    const int status = application.exec();
    if (status != 0)
        return status;
    return update.startPendingRestart() ? 0 : 2;
}
