#include "ui/SelectAllOnFocus.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

// Lives as the edit's child and ends after it has selected once.
class FocusSelectsAll final : public QObject {
public:
    explicit FocusSelectsAll(QLineEdit* edit) : QObject(edit), m_edit(edit) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_edit && event->type() == QEvent::FocusIn) {
            // After the event: a click that gave the focus places the
            // cursor once it is handled, which would undo the selection.
            QTimer::singleShot(0, m_edit, [edit = QPointer<QLineEdit>(m_edit)] {
                if (edit != nullptr)
                    edit->selectAll();
            });
            deleteLater();
        }
        return false;
    }

private:
    QLineEdit* m_edit;
};

} // namespace

void SelectAllOnNextFocus(QLineEdit* edit) {
    edit->installEventFilter(new FocusSelectsAll(edit));
}
