/*
 * Turns images into the bytes of two Windows file formats, writing every header field through
 * LittleEndian so multi-byte values come out low byte first. bmp writes a 14-byte file header, the
 * 40-byte information header from informationHeader, then 24-bit pixel rows. ico writes a 6-byte
 * directory, one 16-byte entry, the same information header, a 16-colour palette, 4-bit pixel rows
 * and a 1-bit mask. Both write rows bottom first, which matches the positive heights in their
 * headers.
 */
#include "bitmapfile.h"

#include "iconimage.h"

#include <cstdint>

namespace {

// Appends to a QByteArray it does not own, so the array must outlive the writer. u32 splits into
// two u16 and each u16 into two bytes, so 0x11223344 goes out as 44 33 22 11.
class LittleEndian {
public:
    explicit LittleEndian(QByteArray& out)
        : out(out)
    {
    }
    void u8(std::uint8_t v) { out.append(char(v)); }
    void u16(std::uint16_t v)
    {
        u8(v & 0xff);
        u8(v >> 8);
    }
    void u32(std::uint32_t v)
    {
        u16(v & 0xffff);
        u16(v >> 16);
    }
    void i32(std::int32_t v) { u32(std::uint32_t(v)); }

private:
    QByteArray& out;
};

void informationHeader(LittleEndian& le, int width, int height, int bitsPerPixel,
    std::uint32_t pixelDataSize, int pixelsPerMetre, std::uint32_t colours)
{
    le.u32(40);
    le.i32(width);
    le.i32(height);
    le.u16(1); // colour planes
    le.u16(bitsPerPixel);
    le.u32(0); // no compression
    le.u32(pixelDataSize);
    le.i32(pixelsPerMetre);
    le.i32(pixelsPerMetre);
    le.u32(colours); // colours used
    le.u32(colours); // important colours
}

}

namespace BitmapFile {

QByteArray bmp(const QImage& image, int pixelsPerMetre)
{
    const int width = image.width();
    const int height = image.height();
    // Each row of 3-byte pixels is rounded up to a multiple of 4: a 150-pixel row needs 450 bytes
    // and is stored in 452.
    const int rowSize = (3 * width + 3) / 4 * 4;
    const std::uint32_t pixelDataSize = std::uint32_t(rowSize) * height;
    const std::uint32_t offset = 14 + 40;

    QByteArray out;
    out.reserve(int(offset + pixelDataSize));
    LittleEndian le(out);
    le.u8('B');
    le.u8('M');
    le.u32(offset + pixelDataSize);
    le.u16(0);
    le.u16(0);
    le.u32(offset);
    informationHeader(le, width, height, 24, pixelDataSize, pixelsPerMetre, 0);

    // Pixels are stored blue, green, red, and each row ends with the zero padding up to rowSize.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const QRgb p = image.pixel(x, y);
            le.u8(qBlue(p));
            le.u8(qGreen(p));
            le.u8(qRed(p));
        }
        for (int fill = 3 * width; fill < rowSize; ++fill)
            le.u8(0);
    }
    return out;
}

QByteArray ico(const IconImage& image)
{
    constexpr int size = IconImage::size;
    constexpr int colourRowSize = size / 2; // two pixels a byte
    constexpr int maskRowSize = size / 8; // one bit a pixel, already a multiple of 4
    constexpr std::uint32_t colourSize = colourRowSize * size;
    constexpr std::uint32_t maskSize = maskRowSize * size;
    constexpr std::uint32_t paletteSize = 16 * 4;
    // For a 32-pixel icon this is 40 + 64 + 512 + 128 = 744 bytes, the length the directory entry
    // announces.
    constexpr std::uint32_t imageSize = 40 + paletteSize + colourSize + maskSize;
    constexpr std::uint32_t imageOffset = 6 + 16;

    QByteArray out;
    LittleEndian le(out);
    le.u16(0);
    le.u16(1); // icon
    le.u16(1); // one image
    le.u8(size);
    le.u8(size);
    le.u8(16); // colours
    le.u8(0);
    le.u16(1); // colour planes
    le.u16(4); // bits per pixel
    le.u32(imageSize);
    le.u32(imageOffset);

    // The image's height counts the colour image and the mask together.
    informationHeader(le, size, 2 * size, 4, colourSize, 0, 16);
    for (const QRgb c : IconImage::palette) {
        le.u8(qBlue(c));
        le.u8(qGreen(c));
        le.u8(qRed(c));
        le.u8(0);
    }
    // Each byte holds two pixels, the left pixel's index in the high nibble: indexes 3 and 10 give
    // 0x3A.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; x += 2)
            le.u8(image.index(x, y) << 4 | image.index(x + 1, y));
    }
    // In the mask a set bit marks a transparent pixel, and the most significant bit is the
    // leftmost of each group of eight.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; x += 8) {
            std::uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (image.transparent(x + bit, y))
                    bits |= 0x80 >> bit;
            }
            le.u8(bits);
        }
    }
    return out;
}

}
