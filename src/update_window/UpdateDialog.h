#pragma once

#include "update/AutoUpdateModel.h"

#include <QDialog>
#include <span>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
struct UpdatePageItem;
struct UpdatePageButton;

// "Automatic Update": the nine pages of the update, one at a time. The
// window only shows its model and forwards the user's actions to it; closing
// the window stops what runs for it. Created once and reused.
class UpdateDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateDialog(AutoUpdateModel& model, QWidget* parent = nullptr);

    // ShowUpdateDialog: the page the model chooses, modal.
    int showUpdateDialog(const QString& caption = {});
    // ShowProxySettingDialog: the proxy page alone, modal.
    int showProxySettingDialog();

public slots:
    void reject() override;

private:
    QWidget* createPage(const char* name, std::span<const UpdatePageItem> items,
                        std::span<const UpdatePageButton> buttons);
    QWidget* createItem(const UpdatePageItem& item);
    QWidget* createProxyEdits();
    QWidget* createStartupCheckBox(const UpdatePageItem& item);
    void showModel();
    void showFiles();
    void closeForModel();

    AutoUpdateModel& m_model;
    bool m_closingForModel = false;
    QStackedWidget* m_pages = nullptr;
    std::vector<std::pair<QPushButton*, UpdateAction>> m_buttons;
    std::vector<QCheckBox*> m_startupBoxes;
    QRadioButton* m_r1 = nullptr;
    QRadioButton* m_r2 = nullptr;
    QLabel* m_status = nullptr;
    QPlainTextEdit* m_whatsNew = nullptr;
    QLabel* m_versions = nullptr;
    QListWidget* m_fileList = nullptr;
    QLabel* m_activeFile = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_fileCount = nullptr;
    QCheckBox* m_useProxy = nullptr;
    QLineEdit* m_proxyAddress = nullptr;
    QLineEdit* m_proxyPort = nullptr;
    QLineEdit* m_proxyUserName = nullptr;
    QLineEdit* m_proxyPassword = nullptr;
};
