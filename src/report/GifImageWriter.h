#pragma once

// Writes an image as a GIF (256 colours) through giflib.

#include <QIODevice>
#include <QImage>
#include <QString>

// Writes `image` onto `device`, which is open for writing; false with
// `error` set when it could not be written.
bool WriteGifImage(const QImage& image, QIODevice& device, QString& error);
