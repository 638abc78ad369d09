#include "ui/NumberKeyFilter.h"

#include "engine/QlxShared.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace {

bool IsNumberText(const QString& text) {
    // The minus sign is taken wherever it is typed: the range check of the
    // edit decides what a negative (or unreadable) number becomes.
    if (text == u"-" || text == QString::fromStdString(DecimalSeparator()) ||
        text == QString::fromStdString(ThousandSeparator()))
        return true;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Backspace, Tab, Return, Escape and Delete arrive as one control character.
bool IsControlText(const QString& text) {
    return text.size() == 1 && (text.front().unicode() < 0x20 || text.front().unicode() == 0x7f);
}

} // namespace

void NumberKeyFilter::install(QLineEdit* edit, int maxTypedLength) {
    // Input methods would hand over composed text without key events.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->installEventFilter(new NumberKeyFilter(edit, maxTypedLength));
}

NumberKeyFilter::NumberKeyFilter(QLineEdit* edit, int maxTypedLength)
    : QObject(edit), m_edit(edit), m_maxTypedLength(maxTypedLength) {}

bool NumberKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_edit || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.isEmpty() || IsControlText(text) ||
        key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (!IsNumberText(text))
        return true;
    const qsizetype lengthAfter =
        m_edit->text().size() - m_edit->selectedText().size() + text.size();
    return m_maxTypedLength > 0 && lengthAfter > m_maxTypedLength;
}
