#pragma once

// Writes images as the pages of one baseline TIFF file (RGB, 8 bits a
// sample, PackBits compression, which every TIFF reader knows). The file is
// written front to back without seeking or reading, so any device serves,
// and only one page is held in memory: a page is written once the next one
// comes or the file is closed, when the offset of the following page is known.

#include <QByteArray>
#include <QIODevice>
#include <QImage>

class TiffPageWriter {
public:
    // `device` is open for writing and outlives the writer.
    explicit TiffPageWriter(QIODevice& device);

    // Adds `image` as the next page, at `dpi`; false when the device could not
    // be written.
    bool addPage(const QImage& image, int dpi);
    // Writes the last page; false when the device could not be written.
    bool close();

private:
    bool writePending(bool morePagesFollow);

    QIODevice& m_device;
    qint64 m_offset = 0;  // where the next byte goes
    QByteArray m_pending; // the last page added, its next-page offset still open
};
