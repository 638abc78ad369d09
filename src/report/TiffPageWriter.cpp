#include "report/TiffPageWriter.h"

#include <QtEndian>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int RowsPerStrip = 16;
constexpr int SamplesPerPixel = 3;
constexpr qint64 HeaderSize = 8;

// TIFF field types and the tags this writer uses, in ascending order.
enum FieldType : quint16 { Short = 3, Long = 4, Rational = 5 };
enum Tag : quint16 {
    NewSubfileType = 254,
    ImageWidth = 256,
    ImageLength = 257,
    BitsPerSample = 258,
    Compression = 259,
    Photometric = 262,
    StripOffsets = 273,
    SamplesPerPixelTag = 277,
    RowsPerStripTag = 278,
    StripByteCounts = 279,
    XResolution = 282,
    YResolution = 283,
    PlanarConfiguration = 284,
    ResolutionUnit = 296,
};
constexpr int EntryCount = 14;
constexpr quint16 PackBitsCompression = 32773;
constexpr quint32 PageSubfile = 2;
constexpr quint16 RgbPhotometric = 2;
constexpr quint16 ChunkyPlanes = 1;
constexpr quint16 Inch = 2;

void Append16(QByteArray& out, quint16 value) {
    const quint16 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void Append32(QByteArray& out, quint32 value) {
    const quint32 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void Put32(QByteArray& out, qsizetype at, quint32 value) {
    const quint32 little = qToLittleEndian(value);
    std::memcpy(out.data() + at, &little, sizeof little);
}

// One directory entry: a value that fits in four bytes, or the offset of its values.
void AppendEntry(QByteArray& out, Tag tag, FieldType type, quint32 count, quint32 valueOrOffset) {
    Append16(out, tag);
    Append16(out, type);
    Append32(out, count);
    if (type == Short && count == 1) {
        Append16(out, static_cast<quint16>(valueOrOffset));
        Append16(out, 0);
    } else {
        Append32(out, valueOrOffset);
    }
}

// The literal bytes [begin, end) as PackBits packets of at most 128 bytes.
uchar* PackLiterals(const uchar* begin, const uchar* end, uchar* out) {
    while (begin < end) {
        const auto count = static_cast<int>(std::min<std::ptrdiff_t>(end - begin, 128));
        *out++ = static_cast<uchar>(count - 1);
        std::memcpy(out, begin, static_cast<std::size_t>(count));
        out += count;
        begin += count;
    }
    return out;
}

// Eight bytes at `p`, in any alignment.
std::uint64_t Load8(const uchar* p) {
    std::uint64_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

constexpr std::uint64_t EveryByte = 0x0101010101010101;

bool HasZeroByte(std::uint64_t value) {
    return ((value - EveryByte) & ~value & (EveryByte << 7)) != 0;
}

// PackBits of one row: runs of three or more equal bytes as a repeat packet,
// the bytes between them as literals. Writes at most size + size / 128 + 1
// bytes at `out` and returns their end. Most of a row is either literals
// (coloured and anti-aliased pixels) or long runs (white): both are scanned
// eight bytes at a time.
uchar* PackBits(const uchar* row, int size, uchar* out) {
    const uchar* const end = row + size;
    const uchar* literals = row;
    const uchar* p = row;
    while (p + 2 < end) {
        // Skip eight places at once where none of them starts three equal bytes.
        while (p + 10 <= end &&
               !HasZeroByte((Load8(p) ^ Load8(p + 1)) | (Load8(p + 1) ^ Load8(p + 2))))
            p += 8;
        if (p + 2 >= end)
            break;
        if (p[0] != p[1] || p[1] != p[2]) {
            ++p;
            continue;
        }
        out = PackLiterals(literals, p, out);
        const uchar* const limit = std::min(end, p + 128);
        const std::uint64_t repeated = EveryByte * *p;
        const uchar* runEnd = p + 3;
        while (runEnd + 8 <= limit && Load8(runEnd) == repeated)
            runEnd += 8;
        while (runEnd < limit && *runEnd == *p)
            ++runEnd;
        *out++ = static_cast<uchar>(257 - (runEnd - p)); // -(count - 1)
        *out++ = *p;
        p = runEnd;
        literals = p;
    }
    return PackLiterals(literals, end, out);
}

// True when every pixel of the row is white.
bool IsWhiteRow(const QRgb* pixels, int width) {
    QRgb all = 0xFFFFFFFF;
    for (int x = 0; x < width; ++x)
        all &= pixels[x];
    return (all & 0xFFFFFF) == 0xFFFFFF;
}

// The red, green and blue samples of a row of pixels.
void ToSamples(const QRgb* pixels, int width, uchar* samples) {
    for (int x = 0; x < width; ++x, samples += 3) {
        samples[0] = static_cast<uchar>(qRed(pixels[x]));
        samples[1] = static_cast<uchar>(qGreen(pixels[x]));
        samples[2] = static_cast<uchar>(qBlue(pixels[x]));
    }
}

} // namespace

TiffPageWriter::TiffPageWriter(QIODevice& device) : m_device(device) {}

bool TiffPageWriter::addPage(const QImage& image, int dpi) {
    if (!writePending(true))
        return false;
    if (m_offset == 0) {
        QByteArray header("II");
        Append16(header, 42);
        Append32(header, static_cast<quint32>(HeaderSize)); // the first page follows
        if (m_device.write(header) != header.size())
            return false;
        m_offset = HeaderSize;
    }

    const int width = image.width();
    const int height = image.height();
    const int stripCount = (height + RowsPerStrip - 1) / RowsPerStrip;
    // The directory, then its values that do not fit into an entry, then the strips.
    const qint64 directory = m_offset;
    const qint64 bitsPerSample = directory + 2 + EntryCount * 12 + 4;
    const qint64 xResolution = bitsPerSample + 8;
    const qint64 yResolution = xResolution + 8;
    const qint64 stripOffsets = yResolution + 8;
    const qint64 stripByteCounts = stripOffsets + 4 * stripCount;
    const qint64 firstStrip = stripByteCounts + 4 * stripCount;
    auto at = [directory](qint64 offset) { return static_cast<quint32>(offset - directory); };
    auto offset = [](qint64 value) { return static_cast<quint32>(value); };

    QByteArray& page = m_pending;
    page.resize(0);
    Append16(page, EntryCount);
    AppendEntry(page, NewSubfileType, Long, 1, PageSubfile);
    AppendEntry(page, ImageWidth, Long, 1, static_cast<quint32>(width));
    AppendEntry(page, ImageLength, Long, 1, static_cast<quint32>(height));
    AppendEntry(page, BitsPerSample, Short, SamplesPerPixel, offset(bitsPerSample));
    AppendEntry(page, Compression, Short, 1, PackBitsCompression);
    AppendEntry(page, Photometric, Short, 1, RgbPhotometric);
    AppendEntry(page, StripOffsets, Long, static_cast<quint32>(stripCount),
                stripCount == 1 ? offset(firstStrip) : offset(stripOffsets));
    AppendEntry(page, SamplesPerPixelTag, Short, 1, SamplesPerPixel);
    AppendEntry(page, RowsPerStripTag, Long, 1, RowsPerStrip);
    AppendEntry(page, StripByteCounts, Long, static_cast<quint32>(stripCount),
                offset(stripByteCounts)); // a single count is put in place below
    AppendEntry(page, XResolution, Rational, 1, offset(xResolution));
    AppendEntry(page, YResolution, Rational, 1, offset(yResolution));
    AppendEntry(page, PlanarConfiguration, Short, 1, ChunkyPlanes);
    AppendEntry(page, ResolutionUnit, Short, 1, Inch);
    Append32(page, 0); // the next page's directory, set when it is known
    for (int sample = 0; sample < SamplesPerPixel; ++sample)
        Append16(page, 8);
    Append16(page, 0);
    for (int resolution = 0; resolution < 2; ++resolution) {
        Append32(page, static_cast<quint32>(dpi));
        Append32(page, 1);
    }
    page.append(QByteArray(8 * stripCount, '\0'));

    // Rows are packed straight into the page; a row of white, the most
    // common row of a report page, is packed once.
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    const int rowBytes = width * SamplesPerPixel;
    const int packedRowRoom = rowBytes + rowBytes / 128 + 1;
    std::vector<uchar> samples(static_cast<std::size_t>(rowBytes), 0xFF);
    std::vector<uchar> whiteRow(static_cast<std::size_t>(packedRowRoom));
    const auto whiteRowSize = static_cast<qsizetype>(
        PackBits(samples.data(), rowBytes, whiteRow.data()) - whiteRow.data());
    const qsizetype stripsStart = page.size();
    page.resize(stripsStart + static_cast<qsizetype>(height) * packedRowRoom);
    auto* const pageStart = reinterpret_cast<uchar*>(page.data());
    uchar* out = pageStart + stripsStart;
    for (int strip = 0; strip < stripCount; ++strip) {
        uchar* const stripStart = out;
        for (int y = strip * RowsPerStrip; y < std::min(height, (strip + 1) * RowsPerStrip); ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            if (IsWhiteRow(pixels, width)) {
                std::memcpy(out, whiteRow.data(), static_cast<std::size_t>(whiteRowSize));
                out += whiteRowSize;
            } else {
                ToSamples(pixels, width, samples.data());
                out = PackBits(samples.data(), rowBytes, out);
            }
        }
        const auto size = static_cast<quint32>(out - stripStart);
        if (stripCount == 1) {
            // A single strip's offset and count sit in their entries.
            Put32(page, 2 + 9 * 12 + 8, size);
        } else {
            Put32(page, at(stripOffsets) + 4 * strip, offset(directory + (stripStart - pageStart)));
            Put32(page, at(stripByteCounts) + 4 * strip, size);
        }
    }
    page.resize(out - pageStart);
    if (page.size() % 2 != 0)
        page.append('\0'); // the next directory starts on a word boundary
    return true;
}

bool TiffPageWriter::writePending(bool morePagesFollow) {
    if (m_pending.isEmpty())
        return true;
    const qint64 next = m_offset + m_pending.size();
    Put32(m_pending, 2 + EntryCount * 12, morePagesFollow ? static_cast<quint32>(next) : 0);
    if (m_device.write(m_pending) != m_pending.size())
        return false;
    m_offset = next;
    m_pending.resize(0); // keeps its room for the next page
    return true;
}

bool TiffPageWriter::close() {
    return writePending(false);
}
