/*
 * Installs an event filter on a button. An unmodified, non-repeated Return or keypad Enter press
 * becomes an animated click and is consumed; every other event passes on.
 */
#include "ui/EnterPressesButton.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

// Lives as the button's child, so it ends with the button.
class EnterKeyFilter final : public QObject {
public:
    explicit EnterKeyFilter(QAbstractButton* button) : QObject(button), m_button(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_button || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad flag is masked out so that keypad Enter counts as an unmodified key.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Ctrl+Return and similar combinations pass through to other handlers. Auto-repeat is
        // ignored, so holding the key clicks only once.
        if (!enter || modifiers != Qt::NoModifier || key->isAutoRepeat())
            return false;
        m_button->animateClick();
        return true;
    }

private:
    QAbstractButton* m_button;
};

} // namespace

void PressOnEnter(QAbstractButton* button) {
    button->installEventFilter(new EnterKeyFilter(button));
}
