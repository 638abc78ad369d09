/*
 * Makes result labels named after an item's label names and fills them by reading the item back
 * from the object name. The colour goes in the label's own palette, the application's text colour
 * when the item has none.
 */
#include "editor_window/ResultLabel.h"

#include "results_model/ResultPanelModel.h"

#include <QApplication>
#include <QLabel>

namespace {

QColor ColorOf(ResultTextColor color) {
    switch (color) {
    case ResultTextColor::Red:
        return Qt::red;
    case ResultTextColor::Blue:
        return Qt::blue;
    case ResultTextColor::Default:
        break;
    }
    // Default gives an invalid QColor, which ShowResultLabel takes as no colour of its own.
    return {};
}

} // namespace

QLabel* CreateResultLabel(ResultItem item, std::size_t place) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(ResultItemLabelNames(item)[place]));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void ShowResultLabel(QLabel& label, const ResultPanelModel& results) {
    // The object name is the only link to the item, so a renamed label is no longer filled.
    const std::optional<ResultItem> item = ResultItemOfLabel(label.objectName().toStdString());
    if (!item)
        return;
    const ResultText& text = results.item(*item);
    label.setText(text.text);
    QPalette palette = label.palette();
    const QColor color = ColorOf(text.color);
    palette.setColor(QPalette::WindowText,
                     color.isValid() ? color : QApplication::palette().color(QPalette::WindowText));
    label.setPalette(palette);
}
