#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <array>

// The window's store of pictures, each over the program's own embedded pixel
// rows (cardrows.h), not a copy of them. Handing one to a card box shares it
// (QPixmap is implicitly shared) and copies nothing.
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

// The one image of an icon file in the layout of Form1.ico (766 bytes, 32 x 32
// pixels of 16 colours and a mask), its transparent pixels 0. Ends the
// program with a message when ico is not 766 bytes long.
QImage iconImage(const QByteArray& ico);
