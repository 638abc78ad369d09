#pragma once

// The payback line. Its point markers at the ends of the years axis (time
// zero and the last year shown) are drawn whole: the line is clipped to the
// axis rectangle as every series is, but where a data point sits at an end
// of the axis the clip reaches past it by a marker's size.

#include <qcustomplot.h>

class PaybackLineGraph : public QCPGraph {
    Q_OBJECT
public:
    PaybackLineGraph(QCPAxis* keyAxis, QCPAxis* valueAxis);

protected:
    QRect clipRect() const override;
};
