/*
 * Builds the systems tree's node icons in code rather than from image files. SystemsTreeIcon wraps
 * an image index in a TreeIconEngine. Qt asks that engine to paint or to make a pixmap at whatever
 * size it needs. The engine maps the requested rectangle onto a 16 by 16 grid and picks one of the
 * Draw functions by the index. Each Draw function fills its shape with its own colour over the
 * shared outline pen.
 */
#include "editor_window/SystemsTreeIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace {

const QColor kOutline(0x3a, 0x4a, 0x5c);
const QColor kProject(0xf2, 0xc2, 0x4f);
const QColor kFan(0x4f, 0x8f, 0xd6);
const QColor kPump(0x3f, 0xa7, 0x7a);
const QColor kTower(0x9a, 0x8c, 0x7a);
const QColor kSystem(0xd9, 0xe2, 0xec);

// Each picture is drawn on a 16 by 16 grid.
void DrawProject(QPainter& p) {
    QPainterPath folder;
    folder.moveTo(1.5, 3.5);
    folder.lineTo(6, 3.5);
    folder.lineTo(7.5, 5);
    folder.lineTo(14.5, 5);
    folder.lineTo(14.5, 13.5);
    folder.lineTo(1.5, 13.5);
    folder.closeSubpath();
    p.setBrush(kProject);
    p.drawPath(folder);
    p.drawLine(QPointF(1.5, 7), QPointF(14.5, 7));
}

void DrawFan(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setBrush(kFan);
    // Three identical blades are drawn about the centre (8, 8), each turned a further 120 degrees.
    // The painter state is saved and restored around each blade, so the rotations do not add up.
    for (int blade = 0; blade < 3; ++blade) {
        p.save();
        p.translate(8, 8);
        p.rotate(blade * 120.0);
        QPainterPath path;
        path.moveTo(0, 0);
        path.cubicTo(1, -3, 4, -5, 1.5, -5.8);
        path.cubicTo(-1, -6, -1.5, -3, 0, 0);
        p.drawPath(path);
        p.restore();
    }
    p.drawEllipse(QPointF(8, 8), 1.3, 1.3);
}

void DrawPump(QPainter& p) {
    p.setBrush(kPump);
    p.drawRect(QRectF(9, 2.5, 5.5, 3.5)); // the outlet
    p.drawEllipse(QPointF(7, 9), 5.5, 5.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(7, 9), 2, 2);
}

void DrawTower(QPainter& p) {
    QPainterPath tower;
    tower.moveTo(4, 1.5);
    tower.lineTo(12, 1.5);
    tower.quadTo(9.5, 8, 13.5, 14.5);
    tower.lineTo(2.5, 14.5);
    tower.quadTo(6.5, 8, 4, 1.5);
    p.setBrush(kTower);
    p.drawPath(tower);
}

void DrawSystem(QPainter& p) {
    p.setBrush(kSystem);
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 1.5, 1.5);
    p.setBrush(kFan);
    p.drawRect(QRectF(5, 5.5, 6, 1.5));
    p.drawRect(QRectF(5, 9, 6, 1.5));
}

class TreeIconEngine final : public QIconEngine {
public:
    explicit TreeIconEngine(int imageIndex) : m_imageIndex(imageIndex) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // Translating then scaling maps the 16-unit grid onto the rectangle; for a 32 by 32
        // rectangle each grid unit becomes 2 pixels, so (8, 8) lands at the rectangle's centre.
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        painter->setPen(QPen(kOutline, 1));
        // A disabled icon is the same picture drawn at half opacity.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.5);
        switch (m_imageIndex) {
        case 0:
            DrawProject(*painter);
            break;
        case 1:
            DrawFan(*painter);
            break;
        case 2:
            DrawPump(*painter);
            break;
        case 3:
            DrawTower(*painter);
            break;
        // Index 4, and any index outside 0 to 3, draws the system picture.
        default:
            DrawSystem(*painter);
            break;
        }
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        // The pixmap starts transparent, so only the drawn shape covers what lies beneath the
        // icon.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }
    // Qt copies icons through clone, so the copy must carry the same image index.
    QIconEngine* clone() const override { return new TreeIconEngine(m_imageIndex); }

private:
    int m_imageIndex;
};

} // namespace

// The new QIcon takes ownership of the engine it is given.
QIcon SystemsTreeIcon(int imageIndex) {
    return QIcon(new TreeIconEngine(imageIndex));
}
