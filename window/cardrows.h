#pragma once

// The card pictures as the program carries them: the pixel rows of the 45
// files of assets/, turned top row first at build time by tools/cardrows, so
// that a picture can be shown straight from the program's read-only bytes.
// The bytes are generated; this header states their layout.
namespace CardRows {

inline constexpr int pictureCount = 45;
// Picture 0 is the card back, picture 1 + k the face with picture index k.
inline constexpr int back = 0;
constexpr int face(int k)
{
    return 1 + k;
}

// Each picture is height rows, the top row first; a row is width pixels of
// blue, green and red, then the 2 fill bytes that keep every row on a 4-byte
// boundary, as in the files.
inline constexpr int width = 150;
inline constexpr int height = 180;
inline constexpr int rowBytes = 452;
inline constexpr int pictureBytes = height * rowBytes;

// All pictures one after the other, 0 first (and the terminating zero of the
// string literal they are written as). A cache line start keeps every row on
// the 4-byte boundary that QImage needs.
alignas(64) extern const char bytes[];

// The first byte of picture p's top row, 0 <= p < pictureCount.
inline const unsigned char* picture(int p)
{
    return reinterpret_cast<const unsigned char*>(bytes) + p * pictureBytes;
}

} // namespace CardRows
