#include "update/UpdateAddress.h"

#include <QHostAddress>

bool IsAllowedUpdateAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    // A literal address only: a host name could be made to resolve elsewhere,
    // and any other loopback address may belong to another program.
    return url.scheme() == u"http" && QHostAddress(url.host()) == QHostAddress::LocalHost;
}

bool IsAllowedUpdateRedirect(const QUrl& from, const QUrl& to) {
    return IsAllowedUpdateAddress(from) && IsAllowedUpdateAddress(to) &&
           from.scheme() == to.scheme();
}

QUrl UpdateFileAddress(const QUrl& descriptionUrl, const QString& fileName) {
    // File names hold no characters that a URL would read specially.
    return descriptionUrl.resolved(QUrl(fileName));
}
