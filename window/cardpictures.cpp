#include "cardpictures.h"

#include <QImage>
#include <QString>

namespace {

// Read through QImage rather than QPixmap::load, which would also keep a
// copy in QPixmapCache for the whole run.
QPixmap decoded(const QString& path, const char* format)
{
    return QPixmap::fromImage(QImage(path, format));
}

}

CardPictures loadCardPictures()
{
    CardPictures pictures;
    pictures.back = decoded(QStringLiteral(":/pictures/CardBack.bmp"), "BMP");
    for (int k = 0; k < int(pictures.faces.size()); ++k)
        pictures.faces[k] = decoded(QStringLiteral(":/pictures/CardPic%1.bmp").arg(k, 2, 10, QChar(u'0')), "BMP");
    return pictures;
}

QIcon windowIcon()
{
    return QIcon(decoded(QStringLiteral(":/pictures/Form1.ico"), "ICO"));
}
