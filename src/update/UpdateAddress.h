#pragma once

// Where updates may come from. Descriptions and files are fetched over HTTPS,
// where the server's certificate is checked; plain HTTP only from the
// loopback address 127.0.0.1, for a server that tests start. A redirect
// leads only to an address of the same kind.

#include <QString>
#include <QUrl>

// Whether the update may fetch from `url` (also where a redirect leads).
bool IsAllowedUpdateAddress(const QUrl& url);
// Whether a redirect from `from` to `to` may be followed: HTTPS to HTTPS,
// plain HTTP from 127.0.0.1 to 127.0.0.1.
bool IsAllowedUpdateRedirect(const QUrl& from, const QUrl& to);

// The address of a file of the description at `descriptionUrl`: its name
// relative to the description's folder.
QUrl UpdateFileAddress(const QUrl& descriptionUrl, const QString& fileName);
