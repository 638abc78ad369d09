#pragma once

// The program's help: one HTML page per topic ("NEW_PROJECT.htm", ...) in
// the help folder of the program's data. A topic without a page does nothing.

#include <QString>
#include <QUrl>

class HelpPages {
public:
    explicit HelpPages(const QString& helpFolder) : m_folder(helpFolder) {}

    // The page of `topic`, or an empty URL when there is none.
    QUrl pageOf(const QString& topic) const;
    const QString& folder() const { return m_folder; }

private:
    QString m_folder;
};

// The help topic of the main window's "Contents and Index".
inline constexpr const char* HelpContentsTopic = "HLP_CONTENTS";
// The help topic of the application selection.
inline constexpr const char* NewProjectHelpTopic = "NEW_PROJECT";
