#pragma once

// Writes an image as a GIF file (256 colours) through giflib.

#include <QImage>
#include <QString>

// False with `error` set when the file could not be written.
bool WriteGifImage(const QImage& image, const QString& fileName, QString& error);
