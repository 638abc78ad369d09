#pragma once

#include "ui/UrlOpener.h"

// Opens web addresses, mail links and documents with the user's programs.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
};
