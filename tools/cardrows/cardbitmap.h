#pragma once

#include <span>
#include <string>
#include <vector>

// A card picture file of assets/: a Windows bitmap with the 40-byte
// information header, 150 x 180 pixels of 24 bits, no palette, no
// compression, the bottom row first; 81,414 bytes in all.
namespace CardBitmap {

inline constexpr int pixelOffset = 54;
// 150 pixels of blue, green and red, then 2 fill bytes to a multiple of 4.
inline constexpr int rowBytes = 452;

// Why file does not have that layout: the first field that differs, the value
// found and the value expected, as in "height is -180, expected 180". Empty
// when the file has the layout.
std::string layoutError(std::span<const unsigned char> file);

// The file's pixels in the layout the program embeds (window/cardrows.h):
// the top row first, each pixel's blue, green and red as stored, then 255;
// the fill bytes are left out. file must have the layout (layoutError(file)
// is empty).
std::vector<unsigned char> embeddedRows(std::span<const unsigned char> file);

} // namespace CardBitmap
