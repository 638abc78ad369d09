#pragma once

#include <QDialog>
#include <QString>

class PictureFileDialog;
class ProgramSetupModel;
class QLabel;
class QlxMessageService;

// "Company Logo": shows the logo file of the program settings and lets the
// user choose another. The choice becomes the settings' logo file at once;
// Cancel puts back the one the window opened with. Accepted only with a
// picture loaded.
class CompanyLogoWindow final : public QDialog {
    Q_OBJECT
public:
    CompanyLogoWindow(ProgramSetupModel& model, PictureFileDialog& pictures,
                      QlxMessageService& messages, QWidget* parent = nullptr);

    bool pictureLoaded() const { return m_loaded; }
    void done(int result) override;

    // The picture formats "&Select File" offers: the ones that load here.
    static QString pictureFilter();
    // The largest picture shown; a larger one is scaled down to fit.
    static constexpr QSize kMaximumSize{250, 100};

protected:
    void showEvent(QShowEvent* event) override;

private:
    void selectFile();
    // Shows the file, or nothing when it does not exist; a file that does
    // not load is reported.
    void loadPicture(const QString& fileName);

    ProgramSetupModel& m_model;
    PictureFileDialog& m_pictures;
    QlxMessageService& m_messages;
    QLabel* m_picture = nullptr;
    QString m_openedWith;
    bool m_loaded = false;
};
