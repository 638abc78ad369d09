#pragma once

#include <QPlainTextEdit>

// A multi-line text box that holds at most a given number of characters (a
// line break counts as one), whether they are typed, pasted, dropped or
// composed by an input method: what does not fit is left out. Texts the
// program sets itself are not cut.
class LimitedPlainTextEdit final : public QPlainTextEdit {
    Q_OBJECT
public:
    LimitedPlainTextEdit(int maxLength, QWidget* parent = nullptr);

    int maxLength() const { return m_maxLength; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters may still go in place of the selection.
    qsizetype room() const;

    int m_maxLength;
};
