/*
 * Builds the About dialog entirely in its constructor: the icon on the left, a column of labels on
 * the right (name, version, purpose, web link), and an OK button below. The link opens through the
 * given UrlOpener, not through the label itself. The dialog is held to the size of its layout.
 */
#include "shell_window/AboutBox.h"

#include "shell_model/ProgramLinks.h"
#include "shell_window/ProgramArtwork.h"
#include "ui/UrlOpener.h"
#include "version/ProgramVersion.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(UrlOpener& urls, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Solvane for VFDs"));

    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    // Passing the window's device pixel ratio lets the 96 by 96 icon be drawn for the density of
    // the screen.
    picture->setPixmap(ArtworkPixmap(Artwork::Icon, QSize(96, 96), devicePixelRatioF()));

    auto* name = new QLabel(QStringLiteral("Solvane for VFDs"));
    name->setObjectName(QStringLiteral("ProductName"));
    QFont bold = name->font();
    // The product name is half again the default point size, so a 10-point font becomes 15 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    bold.setBold(true);
    name->setFont(bold);
    auto* version = new QLabel(QStringLiteral("Version ") + QString::fromLatin1(ProgramVersion));
    version->setObjectName(QStringLiteral("Version"));
    auto* purpose = new QLabel(QStringLiteral("Energy, cost and CO2 savings of fans and pumps\n"
                                              "run by variable frequency drives."));
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(MakerWebAddress()));
    link->setObjectName(QStringLiteral("WebLink"));
    link->setAccessibleName(MakerWebAddress());
    // The lambda holds `urls` by reference, so the opener must outlive the dialog.
    connect(link, &QLabel::linkActivated, this,
            [&urls](const QString& url) { urls.openUrl(QUrl(url)); });

    auto* texts = new QVBoxLayout;
    for (QLabel* label : {name, version, purpose, link})
        texts->addWidget(label);
    texts->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // A fixed size constraint keeps the dialog at its layout's size hint, so the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
