/*
 * Draws a built plot without a screen: scaled into a rectangle of a painter, or over the whole of
 * an image filled with white.
 */
#include "charts/ResultChartRenderer.h"

void PaintResultChart(QCustomPlot& plot, QCPPainter& painter, const QRectF& target,
                      QSize layoutSize) {
    // An empty layout size would divide by zero in the scale below, so nothing is drawn.
    if (layoutSize.isEmpty() || target.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    // An 800 x 600 layout in a 400 x 300 target scales by 0.5.
    painter.scale(target.width() / layoutSize.width(), target.height() / layoutSize.height());
    painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(layoutSize)));
    painter.setMode(QCPPainter::pmVectorized);
    plot.toPainter(&painter, layoutSize.width(), layoutSize.height());
    painter.restore();
}

QImage ResultChartImage(QCustomPlot& plot, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    PaintResultChartImage(plot, image);
    return image;
}

void PaintResultChartImage(QCustomPlot& plot, QImage& image) {
    image.fill(Qt::white);
    QCPPainter painter(&image);
    plot.toPainter(&painter, image.width(), image.height());
}
