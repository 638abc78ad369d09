#pragma once

// Writes images as the pages of one TIFF file through libtiff.

#include <QImage>
#include <QString>

typedef struct tiff TIFF;

class TiffPageWriter {
public:
    explicit TiffPageWriter(const QString& fileName);
    ~TiffPageWriter();
    TiffPageWriter(const TiffPageWriter&) = delete;
    TiffPageWriter& operator=(const TiffPageWriter&) = delete;

    bool isOpen() const { return m_tiff != nullptr; }
    // Adds `image` as the next page (RGB, compressed without loss), at `dpi`.
    bool addPage(const QImage& image, int dpi);
    // Finishes the file; false when it could not be completed.
    bool close();

private:
    TIFF* m_tiff = nullptr;
};
