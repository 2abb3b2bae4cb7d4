#include "cardpictures.h"

#include "cardrows.h"

#include <QImage>
#include <QString>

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

QIcon windowIcon()
{
    return QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/pictures/Form1.ico"), "ICO")));
}
