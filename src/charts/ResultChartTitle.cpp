#include "charts/ResultChartTitle.h"

namespace {

constexpr double ShrinkFactor = 0.75; // a title keeps at least this share of its size
constexpr int PixelStep = 1;

} // namespace

ResultChartTitle::ResultChartTitle(QCustomPlot* plot, const QString& text, const QFont& font)
    : QCPTextElement(plot, text, font) {}

QSize ResultChartTitle::minimumOuterSizeHint() const {
    return QSize(0, QCPTextElement::minimumOuterSizeHint().height());
}

void ResultChartTitle::draw(QCPPainter* painter) {
    QFont font = mainFont();
    const double width = mRect.width();
    const int fullSize = font.pixelSize();
    const int smallest = qMax(1, qRound(fullSize * ShrinkFactor));
    QString shown = mText;
    // Measured on the device drawn on: its hinting decides the room a text takes.
    QPaintDevice* device = painter->device();
    for (int size = fullSize; size >= smallest; size -= PixelStep) {
        font.setPixelSize(size);
        if (QFontMetricsF(font, device).horizontalAdvance(mText) <= width)
            break;
    }
    const QFontMetricsF metrics(font, device);
    if (metrics.horizontalAdvance(mText) > width)
        shown = metrics.elidedText(mText, Qt::ElideRight, width);
    m_shownText = shown;
    m_shownFont = font;
    painter->setFont(font);
    painter->setPen(QPen(mainTextColor()));
    painter->drawText(mRect, mTextFlags, shown, &mTextBoundingRect);
}
