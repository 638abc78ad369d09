#pragma once

// Draws a built chart without a screen: as vectors through any painter (PDF
// and printer pages stay sharp at every zoom) or as an image of a given size
// (image, HTML and RTF exports).

#include <QImage>
#include <QRectF>
#include <QSize>
#include <qcustomplot.h>

// Lays the chart out at `layoutSize` (pixels at 96 dpi: it fixes the room
// the texts take) and draws it scaled into `target`. The chart component
// draws through a painter of its own kind, so the page is painted with one.
void PaintResultChart(QCustomPlot& plot, QCPPainter& painter, const QRectF& target,
                      QSize layoutSize);

// The chart drawn on white at `size` pixels, 32 bits per pixel, opaque:
// painting onto it is fastest, and the picture files need no alpha.
QImage ResultChartImage(QCustomPlot& plot, QSize size);

// The chart drawn on white over the whole of `image`, which keeps its
// size and format (ResultChartImage's, or any other).
void PaintResultChartImage(QCustomPlot& plot, QImage& image);
