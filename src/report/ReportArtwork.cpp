/*
 * Paints the product logo and the CO2 illustration from paths, lines and text on fixed design
 * grids. Each grid is scaled to the largest rectangle of its aspect ratio centred in the target.
 * Each paint function saves and restores the painter, so the caller's pen, brush, font and hints
 * come back unchanged.
 */
#include "report/ReportArtwork.h"

#include "charts/ResultChartStyle.h"

#include <QPainterPath>
#include <cmath>

namespace {

const QColor LogoBlue(0, 84, 147);
const QColor LogoGreen(61, 155, 53);

// The largest rectangle of `aspect` (width / height) centred in `target`.
QRectF Fit(const QRectF& target, double aspect) {
    // For example, a 100 x 20 target with aspect 47/19: width 100 needs height 40.4, which is too
    // tall, so the size becomes about 49.5 x 20.
    QSizeF size(target.width(), target.width() / aspect);
    if (size.height() > target.height())
        size = QSizeF(target.height() * aspect, target.height());
    QRectF fitted(QPointF(0, 0), size);
    fitted.moveCenter(target.center());
    return fitted;
}

// A font whose cap height fills about `height` device units.
QFont FontOfHeight(const QPainter& painter, double height, bool bold) {
    QFont font = PrintFont(10, bold);
    const double dpi = painter.device()->logicalDpiY();
    // Device units are turned into points through the vertical DPI, then divided by 0.72 as the
    // cap height's share of the point size. For example, 30 units at 300 dpi give 7.2 pt, so 10
    // pt. The size never drops below 1 pt.
    font.setPointSizeF(std::max(1.0, height * 72.0 / dpi / 0.72));
    return font;
}

} // namespace

void PaintProductLogo(QPainter& painter, const QRectF& target) {
    const QRectF area = Fit(target, 47.0 / 19.0);
    const double unit = area.height() / 19.0; // the logo is drawn on a 47 x 19 grid
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The mark: a fan wheel of three blades inside a ring, with a sine wave
    // for the drive's variable frequency.
    const QPointF centre = area.topLeft() + QPointF(9.5 * unit, 9.5 * unit);
    painter.setPen(QPen(LogoBlue, 1.2 * unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 8 * unit, 8 * unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(LogoGreen);
    // Three blades sit 120 degrees apart, the first pointing up, each drawn in coordinates moved
    // to the centre and rotated.
    for (int blade = 0; blade < 3; ++blade) {
        painter.save();
        painter.translate(centre);
        painter.rotate(blade * 120.0 - 90.0);
        QPainterPath path;
        path.moveTo(0, 0);
        path.cubicTo(2.5 * unit, -1.5 * unit, 6.5 * unit, -1.0 * unit, 6.5 * unit, 1.2 * unit);
        path.cubicTo(4.5 * unit, 2.2 * unit, 1.5 * unit, 1.8 * unit, 0, 0);
        painter.drawPath(path);
        painter.restore();
    }
    painter.setBrush(LogoBlue);
    // A small hub covers the blades' common root.
    painter.drawEllipse(centre, 1.3 * unit, 1.3 * unit);

    // The name.
    painter.setPen(LogoBlue);
    painter.setFont(FontOfHeight(painter, 4.6 * unit, true));
    // The name sits on the upper part of the grid and the tag line below it, both 27 units wide
    // from x = 20.
    const QRectF nameArea(area.left() + 20 * unit, area.top() + 1 * unit, 27 * unit, 10 * unit);
    painter.drawText(nameArea, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Solvane"));
    painter.setPen(LogoGreen);
    painter.setFont(FontOfHeight(painter, 3.0 * unit, true));
    const QRectF tagArea(area.left() + 20 * unit, area.top() + 11 * unit, 27 * unit, 6 * unit);
    painter.drawText(tagArea, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("for VFDs"));

    QPainterPath wave;
    const double waveTop = area.top() + 17.2 * unit;
    wave.moveTo(area.left() + 20 * unit, waveTop);
    // Forty straight segments span 26 units. x * 4π gives two full sine periods, and the amplitude
    // grows from 0.3 to the full 0.9 units.
    for (int step = 1; step <= 40; ++step) {
        const double x = step / 40.0;
        wave.lineTo(area.left() + (20 + 26 * x) * unit,
                    waveTop - 0.9 * unit * std::sin(x * 4 * M_PI) * (0.3 + 0.7 * x));
    }
    painter.setPen(QPen(LogoBlue, 0.5 * unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wave);
    painter.restore();
}

void PaintCo2Illustration(QPainter& painter, const QRectF& target) {
    const QRectF area = Fit(target, 20.0 / 26.0);
    // Fit keeps the 20:26 ratio, so width / 20 equals height / 26.
    const double unit = area.width() / 20.0; // drawn on a 20 x 26 grid
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // A leaf on a stem, and "CO2" beneath it.
    QPainterPath leaf;
    const QPointF base = area.topLeft() + QPointF(10 * unit, 17 * unit);
    const QPointF tip = area.topLeft() + QPointF(10 * unit, 1 * unit);
    leaf.moveTo(base);
    leaf.cubicTo(base + QPointF(-9 * unit, -4 * unit), tip + QPointF(-7 * unit, 3 * unit), tip);
    leaf.cubicTo(tip + QPointF(7 * unit, 3 * unit), base + QPointF(9 * unit, -4 * unit), base);
    painter.setPen(QPen(LogoGreen.darker(130), 0.5 * unit));
    painter.setBrush(LogoGreen);
    painter.drawPath(leaf);
    painter.setPen(QPen(Qt::white, 0.6 * unit));
    // The midrib stops 3 units short of the tip.
    painter.drawLine(base, tip + QPointF(0, 3 * unit));
    for (int vein = 0; vein < 3; ++vein) {
        // Vein pairs start 3.5, 7 and 10.5 units above the base.
        const QPointF start = base + QPointF(0, -(3.5 + 3.5 * vein) * unit);
        painter.drawLine(start, start + QPointF(-3.5 * unit, -2.5 * unit));
        painter.drawLine(start, start + QPointF(3.5 * unit, -2.5 * unit));
    }

    painter.setPen(LogoBlue);
    painter.setFont(FontOfHeight(painter, 5 * unit, true));
    painter.drawText(QRectF(area.left(), area.top() + 18.5 * unit, area.width(), 7.5 * unit),
                     Qt::AlignCenter, QStringLiteral("CO2"));
    painter.restore();
}
