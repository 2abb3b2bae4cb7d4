#pragma once

#include <QIcon>
#include <QPixmap>

#include <array>

// The window's store of pictures, decoded from the program's embedded
// resources. Each picture is decoded once; handing one to a card box later
// shares it (QPixmap is implicitly shared) and decodes nothing.
struct CardPictures {
    QPixmap back; // what CardBack holds
    // faces[k] is what CardPic(k) holds: card k / 2, upright when k is even,
    // turned by 180 degrees when k is odd. Every picture is 150 x 180.
    std::array<QPixmap, 44> faces;
};

// Needs a QGuiApplication.
CardPictures loadCardPictures();

// Form1's icon, 32 x 32. Needs a QGuiApplication.
QIcon windowIcon();
