#pragma once

// Where updates may come from. Descriptions and files are fetched over HTTPS,
// where the server's certificate is checked; plain HTTP only from the
// machine's own loopback address, for a server that tests start.

#include <QString>
#include <QUrl>

// Whether the update may fetch from `url` (also where a redirect leads).
bool IsAllowedUpdateAddress(const QUrl& url);

// The address of a file of the description at `descriptionUrl`: its name
// relative to the description's folder.
QUrl UpdateFileAddress(const QUrl& descriptionUrl, const QString& fileName);
