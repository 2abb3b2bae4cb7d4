#pragma once

#include <span>
#include <string>
#include <vector>

// A card picture file of assets/: a Windows bitmap with the 40-byte
// information header, 150 x 180 pixels of 24 bits, no palette, no
// compression, the bottom row first; 81,414 bytes in all.
namespace CardBitmap {

inline constexpr int pixelOffset = 54;
// 150 pixels of blue, green and red, then 2 fill bytes of 0 to a multiple of 4.
inline constexpr int rowBytes = 452;

// Which way up the picture is: the card back and the upright faces say 5905
// pixels a metre (150 dots per inch) in both resolution fields, the reversed
// faces 3780 (96 dots per inch).
enum class Orientation { Upright, Reversed };

// Why file does not have that layout for a picture of orientation: the first
// field that differs, the value found and the value expected, as in "height
// is -180, expected 180". Empty when the file has the layout.
std::string layoutError(std::span<const unsigned char> file, Orientation orientation);

// The file's pixels in the layout the program embeds (window/cardrows.h):
// the top row first, each pixel's blue, green and red as stored, then 255;
// the fill bytes are left out. file must have the layout (layoutError is
// empty).
std::vector<unsigned char> embeddedRows(std::span<const unsigned char> file);

} // namespace CardBitmap
