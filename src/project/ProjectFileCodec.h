#pragma once

// The text encoding of project files. The files of the installations we must
// open are 8-bit Windows-1252 text; a project whose texts do not fit into it
// is written as UTF-8 (without a byte-order mark) so that no character is lost.

#include <QByteArray>
#include <QString>

// Windows-1252 when every character fits, else UTF-8.
QByteArray EncodeProjectFileText(const QString& text);
// Valid UTF-8 as UTF-8, anything else as Windows-1252.
QString DecodeProjectFileText(const QByteArray& bytes);
