#pragma once

#include <bit>

// The card pictures as the program carries them: the pixels of the 45 files
// of assets/, turned top row first and widened to 32 bits at build time by
// tools/cardrows, so that a picture is shown straight from the program's
// read-only bytes. The bytes are generated; this header states their layout.
namespace CardRows {

inline constexpr int pictureCount = 45;
// Picture 0 is the card back, picture 1 + k the face with picture index k.
inline constexpr int back = 0;
constexpr int face(int k)
{
    return 1 + k;
}

// Each picture is height rows, the top row first; a row is width pixels of
// blue, green, red and 255. That is QImage::Format_RGB32 in a little-endian
// memory, which Qt paints as a plain copy, where a 24-bit picture is
// converted pixel by pixel on every paint.
static_assert(std::endian::native == std::endian::little);
inline constexpr int width = 150;
inline constexpr int height = 180;
inline constexpr int pixelBytes = 4;
inline constexpr int rowBytes = width * pixelBytes;
inline constexpr int pictureBytes = height * rowBytes;

// All pictures one after the other, 0 first (and the terminating zero of the
// string literal they are written as). A cache line start keeps every pixel
// on the 4-byte boundary that QImage needs.
alignas(64) extern const char bytes[];

// The first byte of picture p's top row, 0 <= p < pictureCount.
inline const unsigned char* picture(int p)
{
    return reinterpret_cast<const unsigned char*>(bytes) + p * pictureBytes;
}

} // namespace CardRows
