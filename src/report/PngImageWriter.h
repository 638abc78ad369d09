#pragma once

// Writes an image as a PNG through libpng, tuned for the pictures of a report
// (charts and illustrations on white): opaque RGB, no row filters and the
// fastest compression, which together cost a fraction of the general
// settings and make files barely larger.

#include <QIODevice>
#include <QImage>

// Writes `image` onto `device`, which is open for writing; false when the
// image could not be encoded or the device not written.
bool WritePngImage(const QImage& image, QIODevice& device);

// The PNG bytes of `image` (empty when it could not be encoded).
QByteArray PngImageBytes(const QImage& image);
