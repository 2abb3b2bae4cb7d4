#include "cardpictures.h"

#include "cardrows.h"

#include <QImage>
#include <QResource>
#include <QString>
#include <QtGlobal>

#include <utility>

namespace {

static_assert(CardRows::pictureCount == 1 + std::tuple_size_v<decltype(CardPictures::faces)>);

// The image reads the program's read-only rows where they lie and the pixmap
// takes the image over as it is, in the rows' own format: nothing is copied,
// and a picture's pages are read only when it is painted.
QPixmap embeddedPicture(int picture)
{
    QImage image(CardRows::picture(picture), CardRows::width, CardRows::height, CardRows::rowBytes,
        QImage::Format_RGB32);
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

} // namespace

CardPictures loadCardPictures()
{
    CardPictures pictures;
    pictures.back = embeddedPicture(CardRows::back);
    for (int k = 0; k < int(pictures.faces.size()); ++k)
        pictures.faces[k] = embeddedPicture(CardRows::face(k));
    return pictures;
}

// Decoded here: Qt's reader of icon files takes nearly a million
// instructions, over a hundredth of the program's start, for 1,024 pixels.
// The palette of blue, green, red and 0 lies at 62, then the colour image at
// 126 and the mask at 638, both stored bottom row first: two pixels a byte in
// the image, the left one in the high four bits, and one bit a pixel in the
// mask, the leftmost in the highest, 1 where the pixel is transparent.
QImage iconImage(const QByteArray& ico)
{
    constexpr int side = 32;
    if (ico.size() != 766)
        qFatal("iconImage: the icon is %lld bytes, not 766", static_cast<long long>(ico.size()));
    const auto byte = [&ico](int at) { return static_cast<unsigned char>(ico[at]); };

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y) {
        const int stored = side - 1 - y;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const int pair = byte(126 + stored * 16 + x / 2);
            const int entry = 62 + 4 * (x % 2 ? pair & 0x0f : pair >> 4);
            const bool transparent = byte(638 + stored * 4 + x / 8) >> (7 - x % 8) & 1;
            line[x] = transparent ? 0 : qRgb(byte(entry + 2), byte(entry + 1), byte(entry));
        }
    }
    return image;
}

QIcon windowIcon()
{
    const QResource file(QStringLiteral(":/pictures/Form1.ico"));
    return QIcon(QPixmap::fromImage(iconImage(file.uncompressedData())));
}
