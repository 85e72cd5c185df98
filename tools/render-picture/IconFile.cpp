#include "IconFile.h"

#include <QBuffer>
#include <QtEndian>

namespace {

constexpr int largestSide = 256;
constexpr int directorySize = 6;
constexpr int entrySize = 16;
constexpr int bitmapHeaderSize = 40;
constexpr quint16 iconType = 1;
constexpr quint16 bitsPerPixel = 32;

void put16(QByteArray& bytes, quint16 value) {
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

void put32(QByteArray& bytes, quint32 value) {
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

QByteArray png(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return {};
    return bytes;
}

// A bitmap entry: the header (twice the height, for the colour rows and the mask rows), the
// colour rows bottom up in BGRA, then the AND mask, one bit a pixel, set where it is clear.
QByteArray bitmap(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int side = argb.width();
    const int maskStride = ((side + 31) / 32) * 4;
    QByteArray bytes;
    put32(bytes, bitmapHeaderSize);
    put32(bytes, quint32(side));
    put32(bytes, quint32(side * 2));
    put16(bytes, 1); // planes
    put16(bytes, bitsPerPixel);
    put32(bytes, 0); // uncompressed
    put32(bytes, quint32(side * side * 4 + maskStride * side));
    for (int unused = 0; unused < 4; ++unused)
        put32(bytes, 0); // resolution and palette
    for (int y = side - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < side; ++x)
            put32(bytes, row[x]); // 0xAARRGGBB is B, G, R, A in little-endian bytes
    }
    for (int y = side - 1; y >= 0; --y) {
        QByteArray mask(maskStride, '\0');
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < side; ++x)
            if (qAlpha(row[x]) == 0) mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
        bytes.append(mask);
    }
    return bytes;
}

} // namespace

QByteArray iconFile(const QList<QImage>& pictures) {
    QList<QByteArray> images;
    for (const QImage& picture : pictures) {
        const int side = picture.width();
        if (picture.isNull() || side != picture.height() || side > largestSide) return {};
        images.append(side == largestSide ? png(picture) : bitmap(picture));
        if (images.last().isEmpty()) return {};
    }
    QByteArray file;
    put16(file, 0);
    put16(file, iconType);
    put16(file, quint16(images.size()));
    quint32 offset = quint32(directorySize + entrySize * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int side = pictures[i].width();
        file.append(char(side == largestSide ? 0 : side)); // 0 stands for 256
        file.append(char(side == largestSide ? 0 : side));
        file.append('\0'); // no palette
        file.append('\0');
        put16(file, 1); // planes
        put16(file, bitsPerPixel);
        put32(file, quint32(images[i].size()));
        put32(file, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images)
        file.append(image);
    return file;
}
