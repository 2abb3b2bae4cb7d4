#pragma once

#include <QImage>

#include <array>
#include <cstdint>

// A 32 x 32 picture in the 16 standard Windows colours with a transparency
// mask. Every pixel starts transparent.
class IconImage {
public:
    static constexpr int size = 32;
    // Black, dark red, dark green, dark yellow, dark blue, dark magenta,
    // dark cyan, light grey, dark grey, red, green, yellow, blue, magenta,
    // cyan, white: the order every 16-colour icon uses.
    static const std::array<QRgb, 16> palette;

    // 0 <= x, y < size for all of these.
    int index(int x, int y) const { return pixels[at(x, y)]; }
    bool transparent(int x, int y) const { return mask[at(x, y)]; }
    void setOpaque(int x, int y, int index);
    // A transparent pixel carries colour index 0.
    void setTransparent(int x, int y);

    int transparentCount() const;
    QImage toImage() const; // transparent pixels with alpha 0, for review

private:
    static int at(int x, int y) { return y * size + x; }
    std::array<std::uint8_t, size * size> pixels {};
    std::array<bool, size * size> mask = filled(true);

    static std::array<bool, size * size> filled(bool value)
    {
        std::array<bool, size * size> a;
        a.fill(value);
        return a;
    }
};
