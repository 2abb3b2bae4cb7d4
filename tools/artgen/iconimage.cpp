/*
 * Keeps each pixel's colour index and transparency flag in two parallel row-major arrays, indexed
 * y * 32 + x. The setters always write both arrays together, so a transparent pixel holds index 0.
 * toImage expands the pair into an ARGB image for viewing.
 */
#include "iconimage.h"

#include <algorithm>

const std::array<QRgb, 16> IconImage::palette = {
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
    qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xc0, 0xc0, 0xc0),
    qRgb(0x80, 0x80, 0x80), qRgb(0xff, 0x00, 0x00), qRgb(0x00, 0xff, 0x00), qRgb(0xff, 0xff, 0x00),
    qRgb(0x00, 0x00, 0xff), qRgb(0xff, 0x00, 0xff), qRgb(0x00, 0xff, 0xff), qRgb(0xff, 0xff, 0xff),
};

void IconImage::setOpaque(int x, int y, int index)
{
    pixels[at(x, y)] = std::uint8_t(index);
    mask[at(x, y)] = false;
}

void IconImage::setTransparent(int x, int y)
{
    pixels[at(x, y)] = 0;
    mask[at(x, y)] = true;
}

int IconImage::transparentCount() const
{
    return int(std::count(mask.begin(), mask.end(), true));
}

QImage IconImage::toImage() const
{
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, transparent(x, y) ? qRgba(0, 0, 0, 0) : palette[index(x, y)]);
    }
    return image;
}
