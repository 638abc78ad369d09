/*
 * Renders the program's SVG resources into pixmaps, icons and area-covering backgrounds.
 * ResourceOf maps each Artwork value to its resource path; ArtworkPixmap draws one size at a given
 * pixel ratio, and ProgramIcon and ArtworkIcon collect several such pixmaps into a QIcon.
 * PaintArtworkFilling instead draws straight into a painter, scaled to cover and clipped to the
 * target.
 */
#include "shell_window/ProgramArtwork.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

// A value outside the switch yields an empty path.
QString ResourceOf(Artwork artwork) {
    switch (artwork) {
    case Artwork::Icon:
        return QStringLiteral(":/artwork/solvane.svg");
    case Artwork::Splash:
        return QStringLiteral(":/artwork/splash.svg");
    case Artwork::Background:
        return QStringLiteral(":/artwork/background.svg");
    case Artwork::Literature:
        return QStringLiteral(":/artwork/literature.svg");
    case Artwork::NewProjectTool:
        return QStringLiteral(":/artwork/new-project.svg");
    case Artwork::OpenProjectTool:
        return QStringLiteral(":/artwork/open-project.svg");
    case Artwork::ActiveProjectTool:
        return QStringLiteral(":/artwork/active-project.svg");
    }
    return {};
}

} // namespace

QPixmap ArtworkPixmap(Artwork artwork, const QSize& size, qreal devicePixelRatio) {
    // The pixmap is sized in device pixels while drawing uses logical units; for example, 72x72 at
    // ratio 2 makes 144x144 pixels drawn as a 72x72 rect.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new QPixmap holds undefined pixels, so it is cleared to transparent before drawing.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(ResourceOf(artwork));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

void PaintArtworkFilling(QPainter& painter, Artwork artwork, const QRectF& target) {
    QSvgRenderer renderer(ResourceOf(artwork));
    const QSizeF natural = renderer.defaultSize();
    // The larger ratio makes the picture cover the target; for example, 800x600 into 1000x600
    // gives scale 1.25 and 1000x750, centred, with 75 cropped top and bottom.
    const double scale =
        std::max(target.width() / natural.width(), target.height() / natural.height());
    QRectF drawn(QPointF(0, 0), natural * scale);
    drawn.moveCenter(target.center());
    // Saving and restoring the painter keeps the clip from reaching the caller's later drawing.
    painter.save();
    painter.setClipRect(target);
    renderer.render(&painter, drawn);
    painter.restore();
}

QIcon ProgramIcon() {
    QIcon icon;
    // Seven square sizes let the icon pick the closest one for each place it appears.
    for (const int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(ArtworkPixmap(Artwork::Icon, QSize(side, side)));
    return icon;
}

QIcon ArtworkIcon(Artwork artwork, int side) {
    QIcon icon;
    // A 1x and a 2x pixmap serve both standard and high-density screens.
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(ArtworkPixmap(artwork, QSize(side, side), ratio));
    return icon;
}
