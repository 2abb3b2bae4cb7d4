#include "window/cardpictures.h"

#include <QFile>
#include <QImage>
#include <QResource>
#include <QTest>

namespace {

QString faceName(int k) { return QStringLiteral("CardPic%1.bmp").arg(k, 2, 10, QChar(u'0')); }

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray assetFile(const QString& name) { return readFile(QStringLiteral(ROVOR_ASSETS_DIR "/") + name); }

}

class TestCardPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void embeddedCopyMatchesFile_data();
    void embeddedCopyMatchesFile();
    void embeddedUncompressed_data() { embeddedCopyMatchesFile_data(); }
    void embeddedUncompressed();
    void pictureShowsFilePixels_data();
    void pictureShowsFilePixels();
    void windowIconIsTheIconFile();

private:
    CardPictures pictures;
};

void TestCardPictures::initTestCase()
{
    pictures = loadCardPictures();
}

void TestCardPictures::embeddedCopyMatchesFile_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : { QStringLiteral("CardBack.bmp"), QStringLiteral("Form1.ico") })
        QTest::newRow(qPrintable(name)) << name;
    for (int k = 0; k < 44; ++k)
        QTest::newRow(qPrintable(faceName(k))) << faceName(k);
}

void TestCardPictures::embeddedCopyMatchesFile()
{
    QFETCH(QString, name);
    const QByteArray file = assetFile(name);
    QVERIFY(!file.isEmpty());
    QCOMPARE(readFile(":/pictures/" + name), file);
}

void TestCardPictures::embeddedUncompressed()
{
    QFETCH(QString, name);
    const QResource resource(":/pictures/" + name);
    QVERIFY(resource.isValid());
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
}

void TestCardPictures::pictureShowsFilePixels_data()
{
    QTest::addColumn<int>("k"); // -1: the card back
    QTest::addColumn<QString>("name");
    QTest::newRow("CardBack") << -1 << QStringLiteral("CardBack.bmp");
    for (int k = 0; k < 44; ++k)
        QTest::newRow(qPrintable(QStringLiteral("face %1").arg(k))) << k << faceName(k);
}

void TestCardPictures::pictureShowsFilePixels()
{
    QFETCH(int, k);
    QFETCH(QString, name);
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

QTEST_MAIN(TestCardPictures)
#include "tst_cardpictures.moc"
