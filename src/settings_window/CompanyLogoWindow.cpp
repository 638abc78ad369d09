/*
 * Runs the Company Logo dialog over the model's logo file name. A show started by the program
 * records the current file in m_openedWith and loads it. Select File asks the picture dialog for a
 * file, writes it to the model at once and loads it. loadPicture sets m_loaded only when the image
 * reads. done puts m_openedWith back into the model for every result but Accepted, and OK asks for
 * Accepted only with a picture loaded, so OK without one undoes the choice as Cancel does.
 */
#include "settings_window/CompanyLogoWindow.h"

#include "engine/QlxMessages.h"
#include "settings/ProgramSetupModel.h"
#include "settings_window/PictureFileDialog.h"
#include "ui/DialogButton.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Qt reads no Windows metafiles, so the window offers PNG in their place.
struct PictureFormat {
    const char* caption;
    const char* pattern;
};

constexpr PictureFormat kPictureFormats[] = {
    {"JPEG Image File (*.jpg)", "*.jpg"}, {"JPEG Image File (*.jpeg)", "*.jpeg"},
    {"PNG Image File (*.png)", "*.png"},  {"Bitmaps (*.bmp)", "*.bmp"},
    {"Icons (*.ico)", "*.ico"},
};

const char* const kInvalidFormatText = "Invalid graphic format, company logo not loaded.";

} // namespace

CompanyLogoWindow::CompanyLogoWindow(ProgramSetupModel& model, PictureFileDialog& pictures,
                                     QlxMessageService& messages, QWidget* parent)
    : QDialog(parent), m_model(model), m_pictures(pictures), m_messages(messages) {
    setObjectName(QStringLiteral("CLg"));
    setWindowTitle(QStringLiteral("Company Logo"));

    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("Picture"));
    m_picture->setAccessibleName(QStringLiteral("Company logo"));
    m_picture->setAlignment(Qt::AlignCenter);
    // Full width from the start but no height until a file exists, so the dialog stays short
    // without a logo.
    m_picture->setFixedSize(kMaximumSize.width(), 0);
    auto* note = new QLabel(QStringLiteral("Maximum size 250 x 100 pixels"));
    note->setObjectName(QStringLiteral("MaximumSizeNote"));

    QPushButton* select =
        CreateDialogButton(QStringLiteral("&Select File"), QStringLiteral("SelectFile"),
                           QStringLiteral("Select graphics file"));
    QPushButton* ok = CreateDialogButton(QStringLiteral("&OK"), QStringLiteral("OkButton"),
                                         QStringLiteral("Accept"));
    QPushButton* cancel =
        CreateDialogButton(QStringLiteral("&Cancel"), QStringLiteral("CancelButton"),
                           QStringLiteral("Press here to cancel"));
    for (QPushButton* button : {select, ok, cancel})
        button->setAccessibleName(button->text().remove(u'&'));
    connect(select, &QPushButton::clicked, this, &CompanyLogoWindow::selectFile);
    connect(ok, &QPushButton::clicked, this, [this] { done(m_loaded ? Accepted : Rejected); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(select);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    layout->addWidget(note, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    // A fixed-size layout makes the dialog follow the picture area as loadPicture changes its
    // height.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CompanyLogoWindow::pictureFilter() {
    QStringList all;
    QStringList each;
    for (const PictureFormat& format : kPictureFormats) {
        all << QString::fromLatin1(format.pattern);
        each << QString::fromLatin1(format.caption);
    }
    // Gives "All (*.jpg *.jpeg *.png *.bmp *.ico);;JPEG Image File (*.jpg);;..." with one entry
    // per format after the combined one.
    return QStringLiteral("All (%1);;").arg(all.join(u' ')) + each.join(QStringLiteral(";;"));
}

void CompanyLogoWindow::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // reading the model then would record a choice already made as the file to put back.
    if (!event->spontaneous()) {
        m_openedWith = m_model.settings().LogoFileName;
        loadPicture(m_openedWith);
    }
    QDialog::showEvent(event);
}

void CompanyLogoWindow::done(int result) {
    // Cancel, Escape and the close box all give back the file the window
    // opened with.
    if (result != Accepted)
        m_model.setLogoFileName(m_openedWith);
    QDialog::done(result);
}

void CompanyLogoWindow::selectFile() {
    const QString current = m_model.settings().LogoFileName;
    // The picker starts in the current logo's folder; with no logo the folder is empty and the
    // picture dialog decides.
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const std::optional<QString> chosen = m_pictures.choosePicture(folder, pictureFilter());
    if (!chosen)
        return;
    m_model.setLogoFileName(*chosen);
    loadPicture(*chosen);
}

void CompanyLogoWindow::loadPicture(const QString& fileName) {
    m_loaded = false;
    m_picture->clear();
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) {
        m_picture->setFixedHeight(0);
        return;
    }
    // The area grows before the read, so a file that fails to load still leaves an empty 250 by
    // 100 space.
    m_picture->setFixedHeight(kMaximumSize.height());
    QImageReader reader(fileName);
    // Applies the orientation stored in the file, so a rotated photo shows upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        // m_loaded stays false here, so OK will reject.
        m_messages.Show(TQlxMessageKind::Warning, kInvalidFormatText);
        return;
    }
    // Only larger pictures shrink: 500 x 100 becomes 250 x 50, while 200 x 80 is shown as it is;
    // none is enlarged.
    const QImage shown =
        image.width() > kMaximumSize.width() || image.height() > kMaximumSize.height()
            ? image.scaled(kMaximumSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : image;
    m_picture->setPixmap(QPixmap::fromImage(shown));
    m_loaded = true;
}
