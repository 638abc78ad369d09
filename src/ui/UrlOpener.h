#pragma once

// Hands a web address, a mail link or a document to the user's own program
// for it (browser, mail program, PDF viewer).

#include <QUrl>

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool openUrl(const QUrl& url) = 0;
};
