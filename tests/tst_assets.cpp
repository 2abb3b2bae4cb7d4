/*
 * Checks the card pictures and the window icon as stored files, byte by byte, with no application
 * object. Each test reads an asset from ROVOR_ASSETS_DIR, decodes its little-endian fields with
 * u32, i32, u16 and u8, and compares them to fixed values. Bitmap turns a 24-bit file stored
 * bottom row first into lookups counted from the top left, so firstDifference can compare a
 * picture with itself or another under a Mapping. Face files alternate upright and reversed: card
 * c is CardPic at 2c and 2c + 1.
 */
#include <QFile>
#include <QTest>

#include <array>
#include <cstdint>

namespace {

constexpr int width = 150;
constexpr int height = 180;
constexpr int rowSize = 452; // 150 pixels of 3 bytes, then 2 fill bytes
constexpr int pixelOffset = 54;
// 54 + 180 × 452 = 81414, the size every picture file must have exactly.
constexpr int bitmapSize = pixelOffset + height * rowSize;
constexpr int cards = 22;

// An unreadable file gives an empty array, so the caller's size or complete check fails before any
// field is read.
QByteArray readAsset(const QString& name)
{
    QFile file(QStringLiteral(ROVOR_ASSETS_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first byte is the least significant; the top byte is widened to 32 bits before its shift by
// 24, so it never shifts into the sign bit of int.
std::uint32_t u32(const QByteArray& b, int at)
{
    return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8 | std::uint8_t(b[at + 2]) << 16
        | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
// The same bits read as signed, for the header fields that the bitmap format stores as signed
// values.
std::int32_t i32(const QByteArray& b, int at) { return std::int32_t(u32(b, at)); }
std::uint16_t u16(const QByteArray& b, int at) { return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8; }
std::uint8_t u8(const QByteArray& b, int at) { return std::uint8_t(b[at]); }

// faceName(3) is "CardPic03.bmp": two digits, zero-padded.
QString faceName(int k) { return QStringLiteral("CardPic%1.bmp").arg(k, 2, 10, QChar(u'0')); }

// A picture as stored: pixel (x, y) counted from the top left.
class Bitmap {
public:
    explicit Bitmap(QByteArray bytes)
        : bytes(std::move(bytes))
    {
    }
    bool complete() const { return bytes.size() == bitmapSize; }
    // Blue, green, red, packed.
    std::uint32_t pixel(int x, int y) const
    {
        // Rows are stored bottom first, so y = 0 is the last stored row: pixel(0, 0) reads from 54
        // + 179 × 452 = 80962.
        const int at = pixelOffset + (height - 1 - y) * rowSize + 3 * x;
        return u8(bytes, at) | u8(bytes, at + 1) << 8 | u8(bytes, at + 2) << 16;
    }
    // The whole pixel array, including the two fill bytes of each row.
    QByteArray pixelData() const { return bytes.mid(pixelOffset); }

private:
    QByteArray bytes;
};

using Mapping = std::array<int, 4>; // x' = a + b x, y' = c + d y

// The first pixel where the picture differs from itself mapped, or (-1, -1).
QPoint firstDifference(const Bitmap& a, const Bitmap& b, Mapping m)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The mapping must send every x in 0..149 and y in 0..179 into the same ranges, as
            // each mapping used here does.
            if (a.pixel(x, y) != b.pixel(m[0] + m[1] * x, m[2] + m[3] * y))
                return { x, y };
        }
    }
    return { -1, -1 };
}

// Sends (x, y) to (149 − x, 179 − y): pixel (0, 0) pairs with (149, 179).
constexpr Mapping halfTurn { width - 1, -1, height - 1, -1 };

// The 16 colours the icon's palette must hold, in index order.
const std::array<QRgb, 16> windowsColours = {
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
    qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xc0, 0xc0, 0xc0),
    qRgb(0x80, 0x80, 0x80), qRgb(0xff, 0x00, 0x00), qRgb(0x00, 0xff, 0x00), qRgb(0xff, 0xff, 0x00),
    qRgb(0x00, 0x00, 0xff), qRgb(0xff, 0x00, 0xff), qRgb(0x00, 0xff, 0xff), qRgb(0xff, 0xff, 0xff),
};

}

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void bitmapFile_data();
    void bitmapFile();
    void cornersAreWhite_data() { bitmapFile_data(); }
    void cornersAreWhite();
    void reversedFaceIsUprightTurned_data();
    void reversedFaceIsUprightTurned();
    void uprightFaceChangesWhenTurned_data();
    void uprightFaceChangesWhenTurned();
    void cardBackHasNoSymmetry_data();
    void cardBackHasNoSymmetry();
    void picturesAllDiffer();

    void iconHeader();
    void iconPalette();
    void iconTransparency();
};

// One row for the back and one for each of the 44 faces; even k expects 5905 in both resolution
// fields, odd k 3780.
void TestAssets::bitmapFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("resolution");
    QTest::newRow("CardBack.bmp") << QStringLiteral("CardBack.bmp") << 5905;
    for (int k = 0; k < 2 * cards; ++k)
        QTest::newRow(qPrintable(faceName(k))) << faceName(k) << (k % 2 ? 3780 : 5905);
}

void TestAssets::bitmapFile()
{
    QFETCH(QString, name);
    QFETCH(int, resolution);
    const QByteArray b = readAsset(name);
    // The size is checked first, so no later offset lies past the end of the bytes.
    QCOMPARE(b.size(), 81414);

    QCOMPARE(b.left(2), QByteArray("BM"));
    QCOMPARE(u32(b, 2), 81414u);
    QCOMPARE(u16(b, 6), 0);
    QCOMPARE(u16(b, 8), 0);
    // Pixels start at 54, after a 40-byte info header; a positive height means rows are stored
    // bottom first, at one plane, 24 bits and no compression.
    QCOMPARE(u32(b, 10), 54u);
    QCOMPARE(u32(b, 14), 40u);
    QCOMPARE(i32(b, 18), 150);
    QCOMPARE(i32(b, 22), 180);
    QCOMPARE(u16(b, 26), 1);
    QCOMPARE(u16(b, 28), 24);
    QCOMPARE(u32(b, 30), 0u);
    // 180 × 452 = 81360, the size of the pixel array.
    QCOMPARE(u32(b, 34), 81360u);
    QCOMPARE(i32(b, 38), resolution);
    QCOMPARE(i32(b, 42), resolution);
    QCOMPARE(u32(b, 46), 0u);
    QCOMPARE(u32(b, 50), 0u);

    // The two bytes after each row's 450 pixel bytes must be zero; for stored row 0 they are at
    // 504 and 505.
    for (int row = 0; row < height; ++row) {
        const int fill = pixelOffset + row * rowSize + 3 * width;
        if (u8(b, fill) != 0 || u8(b, fill + 1) != 0)
            QFAIL(qPrintable(QStringLiteral("fill bytes of stored row %1 are not 0").arg(row)));
    }
}

void TestAssets::cornersAreWhite()
{
    QFETCH(QString, name);
    const Bitmap bitmap(readAsset(name));
    QVERIFY(bitmap.complete());
    const std::uint32_t white = 0xffffff;
    QCOMPARE(bitmap.pixel(0, 0), white);
    QCOMPARE(bitmap.pixel(width - 1, 0), white);
    QCOMPARE(bitmap.pixel(0, height - 1), white);
    QCOMPARE(bitmap.pixel(width - 1, height - 1), white);
}

void TestAssets::reversedFaceIsUprightTurned_data()
{
    QTest::addColumn<int>("card");
    for (int c = 0; c < cards; ++c)
        QTest::newRow(qPrintable(QStringLiteral("card %1").arg(c))) << c;
}

void TestAssets::reversedFaceIsUprightTurned()
{
    QFETCH(int, card);
    const QByteArray uprightBytes = readAsset(faceName(2 * card));
    const QByteArray reversedBytes = readAsset(faceName(2 * card + 1));
    const Bitmap upright(uprightBytes);
    const Bitmap reversed(reversedBytes);
    QVERIFY(upright.complete() && reversed.complete());

    // Each pixel (x, y) of the reversed face must equal the upright face's pixel at (149 − x, 179
    // − y).
    const QPoint at = firstDifference(reversed, upright, halfTurn);
    if (at.x() >= 0)
        QFAIL(qPrintable(QStringLiteral("reversed pixel (%1, %2) differs").arg(at.x()).arg(at.y())));
    // The headers differ in the two resolution fields only.
    QCOMPARE(reversedBytes.left(38), uprightBytes.left(38));
    QCOMPARE(reversedBytes.mid(46, 8), uprightBytes.mid(46, 8));
}

void TestAssets::uprightFaceChangesWhenTurned_data() { reversedFaceIsUprightTurned_data(); }

void TestAssets::uprightFaceChangesWhenTurned()
{
    QFETCH(int, card);
    const Bitmap upright(readAsset(faceName(2 * card)));
    QVERIFY(upright.complete());
    // An upright face must not equal itself turned, so its reversed file never shows the same
    // picture.
    QCOMPARE_NE(firstDifference(upright, upright, halfTurn), QPoint(-1, -1));
}

void TestAssets::cardBackHasNoSymmetry_data()
{
    QTest::addColumn<Mapping>("mapping");
    QTest::newRow("half turn") << halfTurn;
    QTest::newRow("left-right mirror") << Mapping { width - 1, -1, 0, 1 };
    QTest::newRow("top-bottom mirror") << Mapping { 0, 1, height - 1, -1 };
}

void TestAssets::cardBackHasNoSymmetry()
{
    QFETCH(Mapping, mapping);
    const Bitmap back(readAsset(QStringLiteral("CardBack.bmp")));
    QVERIFY(back.complete());
    // The back must differ from itself under each mapping.
    QCOMPARE_NE(firstDifference(back, back, mapping), QPoint(-1, -1));
}

// The back and the 44 faces make 45 files and 990 pairs; only pixel data is compared, so the
// resolution fields count for nothing.
void TestAssets::picturesAllDiffer()
{
    QStringList names { QStringLiteral("CardBack.bmp") };
    for (int k = 0; k < 2 * cards; ++k)
        names << faceName(k);
    QList<QByteArray> pixels;
    for (const QString& name : names) {
        const Bitmap bitmap(readAsset(name));
        QVERIFY2(bitmap.complete(), qPrintable(name));
        pixels << bitmap.pixelData();
    }
    for (int i = 0; i < pixels.size(); ++i) {
        for (int j = i + 1; j < pixels.size(); ++j)
            QVERIFY2(pixels[i] != pixels[j], qPrintable(names[i] + " equals " + names[j]));
    }
}

// The icon is a 22-byte directory holding one 32 × 32, 16-colour entry of 744 bytes at offset 22
// (22 + 744 = 766), then a 40-byte info header whose height of 64 covers the colour image and its
// mask; 512 is 32 rows of 16 colour bytes.
void TestAssets::iconHeader()
{
    const QByteArray b = readAsset(QStringLiteral("Form1.ico"));
    QCOMPARE(b.size(), 766);

    QCOMPARE(u16(b, 0), 0);
    QCOMPARE(u16(b, 2), 1);
    QCOMPARE(u16(b, 4), 1);
    QCOMPARE(u8(b, 6), 32);
    QCOMPARE(u8(b, 7), 32);
    QCOMPARE(u8(b, 8), 16);
    QCOMPARE(u8(b, 9), 0);
    QCOMPARE(u16(b, 10), 1);
    QCOMPARE(u16(b, 12), 4);
    QCOMPARE(u32(b, 14), 744u);
    QCOMPARE(u32(b, 18), 22u);

    QCOMPARE(u32(b, 22), 40u);
    QCOMPARE(i32(b, 26), 32);
    QCOMPARE(i32(b, 30), 64);
    QCOMPARE(u16(b, 34), 1);
    QCOMPARE(u16(b, 36), 4);
    QCOMPARE(u32(b, 38), 0u);
    QCOMPARE(u32(b, 42), 512u);
    QCOMPARE(i32(b, 46), 0);
    QCOMPARE(i32(b, 50), 0);
    QCOMPARE(u32(b, 54), 16u);
    QCOMPARE(u32(b, 58), 16u);
}

void TestAssets::iconPalette()
{
    const QByteArray b = readAsset(QStringLiteral("Form1.ico"));
    QCOMPARE(b.size(), 766);
    for (int i = 0; i < 16; ++i) {
        // The palette follows the info header at 22 + 40 = 62, four bytes an entry: blue, green,
        // red, then a zero.
        const int at = 62 + 4 * i;
        QCOMPARE(qRgb(u8(b, at + 2), u8(b, at + 1), u8(b, at)), windowsColours[i]);
        QCOMPARE(u8(b, at + 3), 0);
    }
}

void TestAssets::iconTransparency()
{
    const QByteArray b = readAsset(QStringLiteral("Form1.ico"));
    QCOMPARE(b.size(), 766);
    // Both are stored bottom row first: 16 bytes of colour and 4 of mask a row.
    const auto index = [&](int x, int y) {
        // Colour indices start at 62 + 16 × 4 = 126, two pixels a byte with even x in the high
        // nibble: (0, 0) is the high nibble of byte 126 + 31 × 16 = 622.
        const std::uint8_t byte = u8(b, 126 + (31 - y) * 16 + x / 2);
        return x % 2 ? byte & 0x0f : byte >> 4;
    };
    // The mask starts at 126 + 512 = 638, one bit a pixel with the leftmost in bit 7; a set bit
    // means transparent, and its last row ends at 766.
    const auto transparent = [&](int x, int y) { return (u8(b, 638 + (31 - y) * 4 + x / 8) >> (7 - x % 8)) & 1; };
    const QList<int> allowed { 0, 7, 8, 15 }; // black, light grey, dark grey, white

    int transparentCount = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QString where = QStringLiteral("pixel (%1, %2)").arg(x).arg(y);
            if (transparent(x, y)) {
                ++transparentCount;
                QVERIFY2(index(x, y) == 0, qPrintable(where + " is transparent with a colour"));
            } else {
                QVERIFY2(allowed.contains(index(x, y)), qPrintable(where + " has another colour"));
            }
        }
    }
    // Exactly 247 of the 1024 pixels show through.
    QCOMPARE(transparentCount, 247);
    // A round emblem: its corners show through, its middle does not.
    QVERIFY(transparent(0, 0) && transparent(31, 0) && transparent(0, 31) && transparent(31, 31));
    QVERIFY(!transparent(15, 15) && !transparent(16, 16));
}

QTEST_APPLESS_MAIN(TestAssets)
#include "tst_assets.moc"
