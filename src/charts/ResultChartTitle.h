#pragma once

// The title row of a result chart. A title holds the system's or the
// project's name, which may be long; it is fitted into the chart's width
// rather than cut at both ends: it shrinks down to three quarters of its
// size and what still does not fit is cut with "…" at its end.

#include <qcustomplot.h>

class ResultChartTitle : public QCPTextElement {
    Q_OBJECT
public:
    ResultChartTitle(QCustomPlot* plot, const QString& text, const QFont& font);

    // What the last drawing showed, and in which font.
    const QString& shownText() const { return m_shownText; }
    const QFont& shownFont() const { return m_shownFont; }

protected:
    void draw(QCPPainter* painter) override;
    // As narrow as the chart wants: the text is fitted when it is drawn.
    QSize minimumOuterSizeHint() const override;

private:
    QString m_shownText;
    QFont m_shownFont;
};
