#pragma once

// The report's own pictures, drawn as vectors: the product logo and the
// carbon-dioxide illustration beside the CO2 figures.

#include <QPainter>
#include <QRectF>

void PaintProductLogo(QPainter& painter, const QRectF& target);
void PaintCo2Illustration(QPainter& painter, const QRectF& target);
