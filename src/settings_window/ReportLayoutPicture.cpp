/*
 * Draws a miniature report page: a white pixmap scaled to kScale pixels a millimetre, with a gray
 * page frame. Each block of kBlocks is drawn as a filled rectangle with its text centred. Blocks
 * with text are blue, and those without text are gray and unlabelled.
 */
#include "settings_window/ReportLayoutPicture.h"

#include <QPainter>

namespace {

// The blocks in millimetres of the page, as the report template places them.
struct Block {
    QRectF millimetres;
    const char* text;
};

constexpr double kPageWidth = 210;
constexpr double kShownHeight = 90; // the top of the page is enough
constexpr double kScale = 1.2;      // pixels a millimetre

const Block kBlocks[] = {
    {{2, 1, 66, 26.5}, "Logo"}, {{2, 28.7, 66, 26}, "#1"}, {{90, 59, 102, 24}, "#2"},
    {{1, 57, 88, 26.5}, "#3"},  {{147, 1, 47, 19}, ""},    {{92, 30, 100, 22}, ""},
};

} // namespace

QPixmap ReportLayoutPicture() {
    // 210 × 1.2 = 252 and 90 × 1.2 = 108, giving 253 × 109 pixels: one more than the frame's far
    // edges, so those edges stay inside the pixmap.
    QPixmap picture(qRound(kPageWidth * kScale) + 1, qRound(kShownHeight * kScale) + 1);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    painter.setPen(QPen(Qt::gray, 0));
    painter.drawRect(QRectF(0, 0, kPageWidth, kShownHeight));
    QFont font = painter.font();
    font.setPixelSize(6);
    font.setBold(true);
    painter.setFont(font);
    for (const Block& block : kBlocks) {
        const bool named = *block.text != '\0';
        painter.setPen(QPen(named ? QColor(0, 70, 140) : Qt::lightGray, 0));
        painter.setBrush(named ? QColor(220, 232, 245) : QColor(242, 242, 242));
        painter.drawRect(block.millimetres);
        painter.drawText(block.millimetres, Qt::AlignCenter, QString::fromLatin1(block.text));
    }
    return picture;
}
