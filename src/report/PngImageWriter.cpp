#include "report/PngImageWriter.h"

#include <QBuffer>
#include <QPainter>
#include <QSysInfo>
#include <csetjmp>
#include <png.h>
#include <vector>

namespace {

void WriteToDevice(png_structp png, png_bytep data, png_size_t size) {
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
        static_cast<qint64>(size))
        png_error(png, "write error");
}

void FlushNothing(png_structp) {}

// libpng reports errors by jumping back here; the image and the rows are
// prepared before, so nothing that owns memory is skipped by the jump.
bool Encode(png_structp png, png_infop info, const QImage& image,
            const std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_set_rows(png, info, const_cast<png_bytepp>(rows.data()));
    // The rows are 32-bit pixels in memory order blue, green, red, unused on
    // a little-endian machine and unused, red, green, blue on a big-endian
    // one: libpng takes the colours from them as they are.
    const int transforms = QSysInfo::ByteOrder == QSysInfo::LittleEndian
                               ? PNG_TRANSFORM_BGR | PNG_TRANSFORM_STRIP_FILLER_AFTER
                               : PNG_TRANSFORM_STRIP_FILLER_BEFORE;
    png_write_png(png, info, transforms, nullptr);
    return true;
}

} // namespace

bool WritePngImage(const QImage& image, QIODevice& device) {
    if (image.isNull())
        return false;
    // Opaque 32-bit pixels, as the report paints its pictures, need no
    // conversion; a picture with transparency (a logo) is laid on white.
    QImage rgb = image;
    if (rgb.format() != QImage::Format_RGB32) {
        rgb = QImage(image.size(), QImage::Format_RGB32);
        rgb.fill(Qt::white);
        QPainter(&rgb).drawImage(0, 0, image);
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(rgb.constScanLine(y));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    bool written = false;
    if (info != nullptr) {
        png_set_write_fn(png, &device, WriteToDevice, FlushNothing);
        written = Encode(png, info, rgb, rows);
    }
    png_destroy_write_struct(&png, &info);
    return written;
}

QByteArray PngImageBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return WritePngImage(image, buffer) ? bytes : QByteArray();
}
