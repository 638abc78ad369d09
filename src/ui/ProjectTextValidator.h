#pragma once

#include <QValidator>

class QLineEdit;

// Keeps out of a text edit what one line of a project file cannot hold: line
// breaks and the other control characters always, and for the names and
// addresses also "=", "[" and "]", which the file reads as a key or a section
// header. Typed and pasted text alike: the characters are dropped and the rest
// of the text is kept; a line break or tab becomes a blank, so a pasted
// address keeps its words apart. The zip code takes digits only.
// Texts the program sets itself are not filtered.
class ProjectTextValidator final : public QValidator {
    Q_OBJECT
public:
    enum class Filter {
        LineBreaks,  // telephone, fax and the other fields without a key filter
        ProjectName, // names, contact, addresses, system identification, catalog number
        Digits,      // the zip code: a pasted "97201-1234" keeps "972011234"
    };

    // Filters `edit` for as long as it lives.
    static void install(QLineEdit* edit, Filter filter);

    ProjectTextValidator(Filter filter, QObject* parent);
    State validate(QString& input, int& pos) const override;

    // Whether `c` may stand in a text of the filter.
    static bool isAllowed(QChar c, Filter filter);

private:
    Filter m_filter;
};
