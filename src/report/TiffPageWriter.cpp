#include "TiffPageWriter.h"

#include <QFile>
#include <tiffio.h>

TiffPageWriter::TiffPageWriter(const QString& fileName)
    : m_tiff(TIFFOpen(QFile::encodeName(fileName).constData(), "w")) {}

TiffPageWriter::~TiffPageWriter() {
    if (m_tiff != nullptr)
        TIFFClose(m_tiff);
}

bool TiffPageWriter::addPage(const QImage& image, int dpi) {
    if (m_tiff == nullptr)
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const auto width = static_cast<std::uint32_t>(rgb.width());
    const auto height = static_cast<std::uint32_t>(rgb.height());
    TIFFSetField(m_tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(m_tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(m_tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(m_tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(m_tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(m_tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(m_tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(m_tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(m_tiff, 0));
    TIFFSetField(m_tiff, TIFFTAG_XRESOLUTION, static_cast<float>(dpi));
    TIFFSetField(m_tiff, TIFFTAG_YRESOLUTION, static_cast<float>(dpi));
    TIFFSetField(m_tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(m_tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    for (std::uint32_t row = 0; row < height; ++row)
        if (TIFFWriteScanline(m_tiff, const_cast<uchar*>(rgb.constScanLine(static_cast<int>(row))),
                              row, 0) < 0)
            return false;
    return TIFFWriteDirectory(m_tiff) != 0;
}

bool TiffPageWriter::close() {
    if (m_tiff == nullptr)
        return false;
    TIFFClose(m_tiff);
    m_tiff = nullptr;
    return true;
}
