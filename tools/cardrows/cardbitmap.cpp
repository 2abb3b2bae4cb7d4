/*
 * Checks a bitmap file against the one layout a card picture may have and turns its pixels into
 * the rows the program embeds. layoutError checks the byte count first, then the signature, then
 * each header field in stored order, then the fill bytes of every row, and reports only the first
 * difference. embeddedRows does no checking of its own and relies on layoutError having come back
 * empty for the same file.
 */
#include "cardbitmap.h"

#include "window/cardrows.h"

#include <array>
#include <cstdint>

namespace CardBitmap {

namespace {

// 450, the first byte after a row's last pixel, where its fill begins.
constexpr int fillOffset = 3 * CardRows::width;
static_assert(rowBytes == (fillOffset + 3) / 4 * 4 && rowBytes - fillOffset == 2);
// 180 rows of 452 bytes make 81,360, and with the 54-byte header 81,414 in all.
constexpr std::int64_t pixelDataSize = std::int64_t { CardRows::height } * rowBytes;
constexpr std::int64_t fileSize = pixelOffset + pixelDataSize;

// A little-endian number in the header and the one value it must hold.
struct Field {
    const char* name;
    int offset;
    int size;
    bool isSigned;
    std::int64_t expected;
};

// The header's numbers after the signature, in the order they are stored.
std::array<Field, 15> fields(Orientation orientation)
{
    const std::int64_t pixelsPerMetre = orientation == Orientation::Upright ? 5905 : 3780;
    // clang-format off
    return { {
        // name                      offset size signed expected
        { "header's file size",          2,  4, false, fileSize },
        { "first reserved field",        6,  2, false, 0 },
        { "second reserved field",       8,  2, false, 0 },
        { "pixel data offset",          10,  4, false, pixelOffset },
        { "information header size",    14,  4, false, 40 },
        { "width",                      18,  4, true,  CardRows::width },
        // Positive: the bottom row stored first, the order the rows are turned from.
        { "height",                     22,  4, true,  CardRows::height },
        { "colour planes",              26,  2, false, 1 },
        { "bits per pixel",             28,  2, false, 24 },
        { "compression",                30,  4, false, 0 },
        { "pixel data size",            34,  4, false, pixelDataSize },
        { "horizontal resolution",      38,  4, true,  pixelsPerMetre },
        { "vertical resolution",        42,  4, true,  pixelsPerMetre },
        { "colours used",               46,  4, false, 0 },
        { "important colours",          50,  4, false, 0 },
    } };
    // clang-format on
}

// Bytes are taken from the highest offset down, so the last-stored byte ends up highest:
// little-endian. The height bytes b4 ff ff ff read as 0xffffff4c, and as a signed field that is
// -180.
std::int64_t valueOf(std::span<const unsigned char> file, const Field& field)
{
    std::uint32_t value = 0;
    for (int k = field.size - 1; k >= 0; --k)
        value = value << 8 | file[static_cast<std::size_t>(field.offset + k)];
    // Only four-byte fields are read as signed; a two-byte value stays as read.
    if (field.isSigned && field.size == 4)
        return static_cast<std::int32_t>(value);
    return value;
}

std::string fieldError(
    const std::string& field, const std::string& found, const std::string& expected)
{
    return field + " is " + found + ", expected " + expected;
}

std::string hexDigits(unsigned char c)
{
    static constexpr char digits[] = "0123456789abcdef";
    // Two lowercase digits, high four bits first: 0x0a gives "0a".
    return { digits[c >> 4], digits[c & 0xf] };
}

// The signature's two bytes as a reader would quote them.
std::string quoted(unsigned char first, unsigned char second)
{
    std::string text = "\"";
    for (const unsigned char c : { first, second }) {
        // Printable ASCII is quoted as it is and any other byte as \x and two hex digits, so
        // "B\x00" for a zero second byte.
        if (c >= 0x20 && c < 0x7f)
            text += static_cast<char>(c);
        else
            text += "\\x" + hexDigits(c);
    }
    return text + "\"";
}

} // namespace

std::string layoutError(std::span<const unsigned char> file, Orientation orientation)
{
    // Checked before any byte is read, so every later offset lies inside file.
    if (static_cast<std::int64_t>(file.size()) != fileSize)
        return fieldError(
            "file size", std::to_string(file.size()) + " bytes", std::to_string(fileSize));
    if (file[0] != 'B' || file[1] != 'M')
        return fieldError("signature", quoted(file[0], file[1]), "\"BM\"");
    for (const Field& field : fields(orientation)) {
        const std::int64_t value = valueOf(file, field);
        if (value != field.expected)
            return fieldError(field.name, std::to_string(value), std::to_string(field.expected));
    }
    // Counted in the order the rows are stored, the bottom row first.
    for (int row = 0; row < CardRows::height; ++row) {
        // Stored row 0's fill starts at 54 + 450 = 504.
        const auto fill = static_cast<std::size_t>(pixelOffset + row * rowBytes + fillOffset);
        if (file[fill] != 0 || file[fill + 1] != 0)
            return fieldError("fill of stored row " + std::to_string(row),
                "0x" + hexDigits(file[fill]) + " 0x" + hexDigits(file[fill + 1]), "0x00 0x00");
    }
    return {};
}

std::vector<unsigned char> embeddedRows(std::span<const unsigned char> file)
{
    std::vector<unsigned char> rows;
    rows.reserve(CardRows::pictureBytes);
    for (int y = 0; y < CardRows::height; ++y) {
        // The top row y = 0 is stored last, at stored row 179.
        const int storedRow = CardRows::height - 1 - y;
        const auto stored
            = file.subspan(static_cast<std::size_t>(pixelOffset + storedRow * rowBytes), rowBytes);
        for (int x = 0; x < CardRows::width; ++x) {
            const auto pixel = stored.subspan(static_cast<std::size_t>(3 * x), 3);
            rows.insert(rows.end(), pixel.begin(), pixel.end());
            // Each 3-byte pixel becomes 4 bytes, so the result is 180 × 600 = 108,000 bytes, the
            // size reserved above.
            rows.push_back(255);
        }
    }
    return rows;
}

} // namespace CardBitmap
