#include "ResultChartRenderer.h"

#include <QPicture>

void PaintResultChart(QCustomPlot& plot, QPainter& painter, const QRectF& target,
                      QSize layoutSize) {
    if (layoutSize.isEmpty() || target.isEmpty())
        return;
    // The chart component paints through a painter of its own, and a device
    // takes one painter at a time: record the chart as vector commands first,
    // then play them into the page.
    QPicture picture;
    {
        QCPPainter recorder(&picture);
        recorder.setMode(QCPPainter::pmVectorized);
        recorder.setMode(QCPPainter::pmNoCaching);
        plot.toPainter(&recorder, layoutSize.width(), layoutSize.height());
    }
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / layoutSize.width(), target.height() / layoutSize.height());
    painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(layoutSize)));
    picture.play(&painter);
    painter.restore();
}

QImage ResultChartImage(QCustomPlot& plot, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QCPPainter painter(&image);
    painter.setMode(QCPPainter::pmNoCaching);
    plot.toPainter(&painter, size.width(), size.height());
    return image;
}
