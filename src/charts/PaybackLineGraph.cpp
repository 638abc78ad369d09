#include "charts/PaybackLineGraph.h"

#include <cmath>

PaybackLineGraph::PaybackLineGraph(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPGraph(keyAxis, valueAxis) {}

QRect PaybackLineGraph::clipRect() const {
    QRect clip = QCPGraph::clipRect();
    bool found = false;
    const QCPRange keys = getKeyRange(found);
    if (!found || keyAxis() == nullptr)
        return clip;
    const int room = static_cast<int>(std::ceil(scatterStyle().size() / 2 + pen().widthF()));
    const QCPRange shown = keyAxis()->range();
    constexpr double Tolerance = 1e-9;
    // A point beyond the end of the axis is not shown, and neither is the
    // line towards it: only an end the data reach gets the room.
    if (keys.lower >= shown.lower - Tolerance)
        clip.setLeft(clip.left() - room);
    if (keys.upper <= shown.upper + Tolerance)
        clip.setRight(clip.right() + room);
    return clip;
}
