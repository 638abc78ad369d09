/*
 * Converts the image to 8-bit indexed colours and copies its palette into a giflib colour map
 * padded to a power of two. It then writes a single-frame GIF line by line through a callback onto
 * the QIODevice. The deleter closes the handle on early returns, and it is closed explicitly on
 * success so that a close error can be reported.
 */
#include "report/GifImageWriter.h"

#include <gif_lib.h>
#include <memory>
#include <vector>

namespace {

// The deleter drops its close error, since the error reported is the one from the failed step.
struct GifFileCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

// giflib's output callback. The device given to EGifOpen comes back as UserData, and the count
// actually written goes back to giflib.
int WriteToDevice(GifFileType* gif, const GifByteType* data, int size) {
    auto* device = static_cast<QIODevice*>(gif->UserData);
    return static_cast<int>(device->write(reinterpret_cast<const char*>(data), size));
}

} // namespace

bool WriteGifImage(const QImage& image, QIODevice& device, QString& error) {
    // A report page has few colours: Qt's palette conversion keeps them exact
    // where it can and dithers only the anti-aliased edges.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QList<QRgb> table = indexed.colorTable();
    // GIF colour maps have a power of two entries.
    int mapSize = 2;
    // For example, 5 table entries give 8, and the unused entries stay black. The size is at least
    // 2 even for a single colour.
    while (mapSize < table.size())
        mapSize *= 2;
    std::vector<GifColorType> colours(static_cast<std::size_t>(mapSize), GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < table.size(); ++i)
        colours[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(qRed(table[i])),
                                                static_cast<GifByteType>(qGreen(table[i])),
                                                static_cast<GifByteType>(qBlue(table[i]))};

    int status = 0;
    std::unique_ptr<GifFileType, GifFileCloser> gif(EGifOpen(&device, WriteToDevice, &status));
    if (!gif) {
        error = QString::fromLatin1(GifErrorString(status));
        return false;
    }
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    const bool written =
        EGifPutScreenDesc(gif.get(), indexed.width(), indexed.height(), 8, 0, map) == GIF_OK &&
        EGifPutImageDesc(gif.get(), 0, 0, indexed.width(), indexed.height(), false, nullptr) ==
            GIF_OK &&
        [&] {
            for (int y = 0; y < indexed.height(); ++y)
                if (EGifPutLine(gif.get(), const_cast<GifPixelType*>(indexed.constScanLine(y)),
                                indexed.width()) != GIF_OK)
                    return false;
            return true;
        }();
    // The map is freed whether or not writing succeeded.
    GifFreeMapObject(map);
    if (!written) {
        error = QString::fromLatin1(GifErrorString(gif->Error));
        return false;
    }
    int closeError = 0;
    // release() hands the handle to EGifCloseFile, so the deleter does not close it a second time.
    if (EGifCloseFile(gif.release(), &closeError) != GIF_OK) {
        error = QString::fromLatin1(GifErrorString(closeError));
        return false;
    }
    return true;
}
