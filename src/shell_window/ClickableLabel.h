#pragma once

#include <QLabel>
#include <QMouseEvent>

// A label that acts when clicked: the status bar panels and the literature
// picture of the main window.
class ClickableLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked(const QPoint& globalPosition);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit clicked(event->globalPosition().toPoint());
        QLabel::mouseReleaseEvent(event);
    }
};
