#pragma once

// The program's pictures (icon, splash, background, literature), drawn from
// the vector drawings compiled into the program.

#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

enum class Artwork {
    Icon,
    Splash,
    Background,
    Literature,
    NewProjectTool,
    OpenProjectTool,
    ActiveProjectTool,
};

// The picture at `size` device-independent pixels for `devicePixelRatio`.
QPixmap ArtworkPixmap(Artwork artwork, const QSize& size, qreal devicePixelRatio = 1.0);
// Draws the picture over `target`, cut to fill it without distortion.
void PaintArtworkFilling(QPainter& painter, Artwork artwork, const QRectF& target);
QIcon ProgramIcon();
QIcon ArtworkIcon(Artwork artwork, int side);
