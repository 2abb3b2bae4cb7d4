#include "window/cardpictures.h"
#include "window/cardrows.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include <cstring>

namespace {

QString faceName(int k) { return QStringLiteral("CardPic%1.bmp").arg(k, 2, 10, QChar(u'0')); }

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray assetFile(const QString& name) { return readFile(QStringLiteral(ROVOR_ASSETS_DIR "/") + name); }

// Form1.ico with another colour image and mask: pixel x of stored row r takes
// colour index(x, r), and is transparent where hidden(x, r).
template <typename Index, typename Hidden>
QByteArray iconWith(Index index, Hidden hidden)
{
    QByteArray ico = assetFile(QStringLiteral("Form1.ico"));
    ico.replace(126, 640, QByteArray(640, '\0'));
    for (int r = 0; r < 32; ++r) {
        for (int x = 0; x < 32; ++x) {
            ico[126 + r * 16 + x / 2] = char(ico[126 + r * 16 + x / 2] | index(x, r) << (x % 2 ? 0 : 4));
            if (hidden(x, r))
                ico[638 + r * 4 + x / 8] = char(ico[638 + r * 4 + x / 8] | 0x80 >> x % 8);
        }
    }
    return ico;
}

QString firstDifference(const QImage& image, const QImage& expected)
{
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (image.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is %3, not %4")
                    .arg(x).arg(y).arg(image.pixel(x, y), 8, 16, QChar(u'0'))
                    .arg(expected.pixel(x, y), 8, 16, QChar(u'0'));
        }
    }
    return {};
}

// One row a picture, the card back first: its file and the place of its rows
// in the embedded bytes.
void pictureRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("k"); // -1: the card back
    QTest::newRow("CardBack") << QStringLiteral("CardBack.bmp") << CardRows::back << -1;
    for (int k = 0; k < 44; ++k)
        QTest::addRow("face %d", k) << faceName(k) << CardRows::face(k) << k;
}

}

class TestCardPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void embeddedPixelsAreFilePixelsTopDown_data() { pictureRows(); }
    void embeddedPixelsAreFilePixelsTopDown();
    void pictureHoldsEmbeddedRowsInPlace_data() { pictureRows(); }
    void pictureHoldsEmbeddedRowsInPlace();
    void pictureShowsFilePixels_data() { pictureRows(); }
    void pictureShowsFilePixels();
    void embeddedIconIsTheFile();
    void windowIconIsTheIconFile();
    void windowIconShowsTheFilePixels();
    void iconImageReadsAsQtDoes_data();
    void iconImageReadsAsQtDoes();

private:
    CardPictures pictures;
};

void TestCardPictures::initTestCase()
{
    pictures = loadCardPictures();
}

void TestCardPictures::embeddedPixelsAreFilePixelsTopDown()
{
    QFETCH(QString, name);
    QFETCH(int, picture);
    const QByteArray file = assetFile(name);
    QCOMPARE(file.size(), 81414);
    // The file stores the bottom row first, 3 bytes a pixel and 2 fill bytes
    // a row; the program's row y is the file's row 179 - y, 4 bytes a pixel.
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 150; ++x) {
            const unsigned char* embedded = CardRows::picture(picture) + y * 600 + 4 * x;
            const char* stored = file.constData() + 54 + (179 - y) * 452 + 3 * x;
            if (std::memcmp(embedded, stored, 3) != 0 || embedded[3] != 255)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is not the file's").arg(x).arg(y)));
        }
    }
}

void TestCardPictures::pictureHoldsEmbeddedRowsInPlace()
{
    QFETCH(int, picture);
    QFETCH(int, k);
    const QImage image = (k < 0 ? pictures.back : pictures.faces[k]).toImage();
    QCOMPARE(image.constBits(), CardRows::picture(picture));
    QCOMPARE(image.bytesPerLine(), 600);
    QCOMPARE(image.format(), QImage::Format_RGB32);
}

void TestCardPictures::pictureShowsFilePixels()
{
    QFETCH(QString, name);
    QFETCH(int, k);
    const QPixmap& pixmap = k < 0 ? pictures.back : pictures.faces[k];
    QCOMPARE(pixmap.size(), QSize(150, 180));

    // Compared with the file's own bytes: bottom row first, blue, green, red,
    // two fill bytes a row.
    const QByteArray file = assetFile(name);
    QCOMPARE(file.size(), 81414);
    const QImage image = pixmap.toImage();
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 150; ++x) {
            const int at = 54 + (179 - y) * 452 + 3 * x;
            const QRgb stored = qRgb(std::uint8_t(file[at + 2]), std::uint8_t(file[at + 1]), std::uint8_t(file[at]));
            if (image.pixel(x, y) != stored)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs from the file").arg(x).arg(y)));
        }
    }
}

void TestCardPictures::embeddedIconIsTheFile()
{
    const QByteArray file = assetFile(QStringLiteral("Form1.ico"));
    QCOMPARE(file.size(), 766);
    QCOMPARE(readFile(QStringLiteral(":/pictures/Form1.ico")), file);
}

void TestCardPictures::windowIconIsTheIconFile()
{
    const QIcon icon = windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize> { QSize(32, 32) });
    const QImage image = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(32, 32));
    // What lies behind shows through the 247 transparent pixels.
    int transparent = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            transparent += qAlpha(image.pixel(x, y)) == 0;
    }
    QCOMPARE(transparent, 247);
}

void TestCardPictures::windowIconShowsTheFilePixels()
{
    // Against Qt's own reading of the file, which the program does without.
    const QImage file = QImage(QStringLiteral(ROVOR_ASSETS_DIR "/Form1.ico"), "ICO")
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(file.size(), QSize(32, 32));
    const QImage shown = windowIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    const QString difference = firstDifference(shown, file);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestCardPictures::iconImageReadsAsQtDoes_data()
{
    QTest::addColumn<QByteArray>("ico");
    // Form1.ico uses four of its colours; these use all sixteen, each in both
    // halves of a byte, and every bit of the mask.
    QTest::newRow("colours by place") << iconWith([](int x, int r) { return (x + 3 * r) % 16; },
        [](int x, int r) { return (x * 7 + r) % 5 == 0; });
    QTest::newRow("all transparent") << iconWith([](int x, int) { return x % 16; },
        [](int, int) { return true; });
    QTest::newRow("all opaque") << iconWith([](int, int r) { return 15 - r % 16; },
        [](int, int) { return false; });
}

void TestCardPictures::iconImageReadsAsQtDoes()
{
    QFETCH(QByteArray, ico);
    const QImage expected
        = QImage::fromData(ico, "ICO").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(expected.size(), QSize(32, 32));
    const QImage image = iconImage(ico);
    QCOMPARE(image.size(), QSize(32, 32));
    const QString difference = firstDifference(image, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestCardPictures)
#include "tst_cardpictures.moc"
