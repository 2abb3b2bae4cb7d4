#include "cardpictures.h"

#include <QImage>
#include <QResource>
#include <QString>

#include <cstdint>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// The one layout in which every card picture is embedded: a 54-byte header,
// then 180 rows of 150 blue-green-red pixels and 2 fill bytes, bottom row first.
constexpr int width = 150;
constexpr int height = 180;
constexpr int headerSize = 54;
constexpr int rowSize = 452;
constexpr qint64 fileSize = headerSize + qint64 { height } * rowSize;

std::uint32_t field(const uchar* bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k)
        value = value << 8 | bytes[at + k];
    return value;
}

bool hasCardLayout(const uchar* bytes, qint64 size)
{
    return size == fileSize && bytes[0] == 'B' && bytes[1] == 'M' && field(bytes, 10, 4) == headerSize
        && field(bytes, 14, 4) == 40 && field(bytes, 18, 4) == width && field(bytes, 22, 4) == height
        && field(bytes, 26, 2) == 1 && field(bytes, 28, 2) == 24 && field(bytes, 30, 4) == 0;
}

// The embedded bytes are needed only until they are copied. They lie in the
// program's read-only image, so their pages can be let go without losing
// anything (a later read maps them in again from the executable), and the
// pictures are not held in memory twice.
void releasePages(const uchar* bytes, qint64 size)
{
#ifdef __linux__
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(bytes);
    // Whole pages inside the picture's bytes only.
    const auto begin = (first + page - 1) & ~(page - 1);
    const auto end = (first + static_cast<std::uintptr_t>(size)) & ~(page - 1);
    if (begin < end)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
#else
    Q_UNUSED(bytes);
    Q_UNUSED(size);
#endif
}

// Copied straight from the program's own memory, which is why the pictures
// are embedded uncompressed. Anything in another layout goes through Qt's
// decoder.
QPixmap decoded(const QString& path, const char* format)
{
    const QResource resource(path);
    const uchar* bytes = resource.data();
    const qint64 size = resource.size();
    if (!bytes || resource.compressionAlgorithm() != QResource::NoCompression || !hasCardLayout(bytes, size))
        return QPixmap::fromImage(QImage(path, format));

    // Kept in the file's own 24-bit format, which Qt paints as it is: a
    // quarter less memory than 32 bits, and each row is one copy.
    QImage image(width, height, QImage::Format_BGR888);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), bytes + headerSize + (height - 1 - y) * rowSize, 3 * width);
    releasePages(bytes, size);
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

} // namespace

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
