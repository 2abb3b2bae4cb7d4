#pragma once

#include <QSize>

class QPainter;

// The picture in the middle of each face: an emblem of the card in vector
// shapes.
namespace Emblems {

inline constexpr QSize size { 122, 116 };

// Draws the emblem of card 0 <= card < 22 from the painter's origin across size.
void paint(QPainter& p, int card);

}
