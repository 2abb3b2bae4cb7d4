#pragma once

#include "iconimage.h"

#include <QImage>
#include <QString>

// The deck's pictures, drawn at 150 x 180 pixels, fully opaque.
namespace Artwork {

inline constexpr int width = 150;
inline constexpr int height = 180;
inline constexpr int cards = 22;

// Empty when the lettering fonts resolve to the families asked for;
// otherwise what is missing. Needs a QGuiApplication.
QString missingFonts();

QImage cardBack();
// The upright face of card 0 <= card < cards.
QImage face(int card);
// Pixel (x, y) of the result is pixel (w - 1 - x, h - 1 - y) of image.
QImage halfTurn(const QImage& image);
IconImage icon();

}
