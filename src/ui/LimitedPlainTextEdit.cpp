#include "ui/LimitedPlainTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

LimitedPlainTextEdit::LimitedPlainTextEdit(int maxLength, QWidget* parent)
    : QPlainTextEdit(parent), m_maxLength(maxLength) {}

qsizetype LimitedPlainTextEdit::room() const {
    const qsizetype kept = toPlainText().size() - textCursor().selectedText().size();
    return std::max<qsizetype>(0, m_maxLength - kept);
}

void LimitedPlainTextEdit::keyPressEvent(QKeyEvent* event) {
    // Return and Enter bring a line break, Tab a tab unless it moves the
    // focus; the other control keys and the shortcuts insert nothing.
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = lineBreak ? QStringLiteral("\n") : event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    const bool tab = text == QStringLiteral("\t") && !tabChangesFocus();
    const bool inserts =
        !shortcut && !text.isEmpty() && (lineBreak || tab || text.front().isPrint());
    if (inserts && room() < text.size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedPlainTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    const qsizetype fits = room();
    if (event->commitString().size() <= fits) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent shortened(event->preeditString(), event->attributes());
    shortened.setCommitString(event->commitString().left(fits), event->replacementStart(),
                              event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&shortened);
}

void LimitedPlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText())
        return;
    QString text = source->text();
    // The box keeps a CR LF pair as one line break, as it counts it.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMimeData fitting;
    fitting.setText(text.left(room()));
    QPlainTextEdit::insertFromMimeData(&fitting);
}
