#pragma once

// The number edits of the estimation window's pages (A101 ... A197): each a
// QLineEdit that mirrors the parameter field of the same name in EditorModel
// and forwards what the user does to it: typing, entering (which remembers
// the value) and leaving (the range check and what follows it).

#include <QObject>
#include <QString>
#include <map>

class EditorModel;
class QLineEdit;

class ParameterEdits final : public QObject {
    Q_OBJECT
public:
    ParameterEdits(EditorModel& model, QObject* parent);

    // The edit of parameter n, named "A1" and the two-digit number, with the
    // key filter of number edits; typing stops at `maxTypedLength` characters.
    // `caption` is what a screen reader says for it.
    QLineEdit* create(int n, int maxTypedLength, const QString& caption);

    // An action reached without leaving the focused edit (a mnemonic, a menu)
    // first does what leaving it does, so the range check and the duty-cycle
    // check see the typed value.
    void leaveFocusedEdit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditorModel& m_model;
    std::map<QObject*, int> m_parameterOf;
};
