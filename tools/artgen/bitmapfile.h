#pragma once

#include <QByteArray>
#include <QImage>

class IconImage;

// The two file formats of assets/, written field by field, little-endian.
namespace BitmapFile {

inline constexpr int cardPixelsPerMetre = 5905; // 150 dots per inch
inline constexpr int turnedPixelsPerMetre = 3780; // 96 dots per inch

// A Windows bitmap with the 40-byte information header, 24 bits per pixel,
// no palette, the bottom row first, each row filled with zero bytes to a
// multiple of four. The image's alpha is ignored.
QByteArray bmp(const QImage& image, int pixelsPerMetre);

// A Windows icon file with the one 32 x 32 image in the 16 standard colours
// and its transparency mask.
QByteArray ico(const IconImage& image);

}
