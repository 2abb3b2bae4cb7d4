#include "tools/cardrows/cardbitmap.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstring>
#include <initializer_list>
#include <span>

namespace {

QByteArray withField(QByteArray file, int offset, int size, qint64 value)
{
    for (int k = 0; k < size; ++k)
        file[offset + k] = char(value >> 8 * k & 0xff);
    return file;
}

// A card picture file whose every stored byte tells where it lies: byte k of
// stored row r is (r + k) mod 256, so each row differs from every other and
// so does each byte of a pixel.
QByteArray goodFile(int pixelsPerMetre = 5905)
{
    QByteArray file(81414, '\0');
    file[0] = 'B';
    file[1] = 'M';
    // clang-format off
    for (const auto& [offset, size, value] : std::initializer_list<std::array<int, 3>> {
             {  2, 4, 81414 }, { 10, 4, 54 },  { 14, 4, 40 }, { 18, 4, 150 }, { 22, 4, 180 },
             { 26, 2, 1 },     { 28, 2, 24 },  { 30, 4, 0 },  { 34, 4, 81360 },
             { 38, 4, pixelsPerMetre }, { 42, 4, pixelsPerMetre } })
        file = withField(file, offset, size, value);
    // clang-format on
    for (int r = 0; r < 180; ++r)
        for (int k = 0; k < 452; ++k)
            file[54 + r * 452 + k] = char((r + k) % 256);
    return file;
}

std::span<const unsigned char> bytesOf(const QByteArray& file)
{
    return { reinterpret_cast<const unsigned char*>(file.constData()), std::size_t(file.size()) };
}

QString layoutError(const QByteArray& file)
{
    return QString::fromStdString(CardBitmap::layoutError(bytesOf(file)));
}

QString assetPath(const QString& name)
{
    return QStringLiteral(ROVOR_ASSETS_DIR "/") + name;
}

// The tool's arguments for the 45 asset files, in picture order.
QStringList assetPaths()
{
    QStringList paths { assetPath(QStringLiteral("CardBack.bmp")) };
    for (int k = 0; k < 44; ++k)
        paths << assetPath(QStringLiteral("CardPic%1.bmp").arg(k, 2, 10, QChar(u'0')));
    return paths;
}

} // namespace

// The build-time tool that turns the card picture files into the rows the
// program embeds: the layout it accepts, the rows it derives, and how it fails.
class TestCardRows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void acceptsTheLayout_data();
    void acceptsTheLayout();
    void rejectsEachDamagedField_data();
    void rejectsEachDamagedField();
    void embedsPixelsTopRowFirst();
    void toolFailsClearlyAndLeavesNoSource_data();
    void toolFailsClearlyAndLeavesNoSource();

private:
    QTemporaryDir dir;
};

void TestCardRows::initTestCase()
{
    QVERIFY(dir.isValid());
    QFile damaged(dir.filePath(QStringLiteral("CardPic07.bmp")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(withField(goodFile(), 22, 4, -180));
}

void TestCardRows::acceptsTheLayout_data()
{
    QTest::addColumn<QByteArray>("file");
    // The resolution is read by nobody: the reversed faces carry 96 dots per inch.
    QTest::newRow("150 dots per inch") << goodFile(5905);
    QTest::newRow("96 dots per inch") << goodFile(3780);
}

void TestCardRows::acceptsTheLayout()
{
    QFETCH(QByteArray, file);
    QCOMPARE(layoutError(file), QString());
}

void TestCardRows::rejectsEachDamagedField_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");

    const QByteArray good = goodFile();
    QByteArray signature = good;
    signature[1] = 'A';

    // clang-format off
    QTest::newRow("file size")          << good.left(81413)             << "file size is 81413 bytes, expected 81414";
    QTest::newRow("signature")          << signature                    << "signature is \"BA\", expected \"BM\"";
    QTest::newRow("header's file size") << withField(good, 2, 4, 81418) << "header's file size is 81418, expected 81414";
    QTest::newRow("pixel data offset")  << withField(good, 10, 4, 58)   << "pixel data offset is 58, expected 54";
    QTest::newRow("header size")        << withField(good, 14, 4, 108)  << "information header size is 108, expected 40";
    QTest::newRow("width")              << withField(good, 18, 4, 151)  << "width is 151, expected 150";
    QTest::newRow("height top-down")    << withField(good, 22, 4, -180) << "height is -180, expected 180";
    QTest::newRow("planes")             << withField(good, 26, 2, 2)    << "colour planes is 2, expected 1";
    QTest::newRow("bits per pixel")     << withField(good, 28, 2, 32)   << "bits per pixel is 32, expected 24";
    QTest::newRow("compression")        << withField(good, 30, 4, 3)    << "compression is 3, expected 0";
    QTest::newRow("pixel data size")    << withField(good, 34, 4, 0)    << "pixel data size is 0, expected 81360";
    // clang-format on
}

void TestCardRows::rejectsEachDamagedField()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QCOMPARE(layoutError(file), error);
}

void TestCardRows::embedsPixelsTopRowFirst()
{
    const QByteArray file = goodFile();
    const std::vector<unsigned char> rows = CardBitmap::embeddedRows(bytesOf(file));
    QCOMPARE(rows.size(), std::size_t(180 * 600));
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 150; ++x) {
            const unsigned char* pixel = rows.data() + y * 600 + 4 * x;
            const char* stored = file.constData() + 54 + (179 - y) * 452 + 3 * x;
            if (std::memcmp(pixel, stored, 3) != 0 || pixel[3] != 255)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is not stored pixel (%1, %3)")
                                     .arg(x).arg(y).arg(179 - y)));
        }
    }
}

void TestCardRows::toolFailsClearlyAndLeavesNoSource_data()
{
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QString>("error");

    QStringList damaged = assetPaths();
    damaged[8] = dir.filePath(QStringLiteral("CardPic07.bmp"));
    QStringList missing = assetPaths();
    missing[44] = dir.filePath(QStringLiteral("CardPic43.bmp"));

    QTest::newRow("damaged picture") << damaged << damaged[8] + ": height is -180, expected 180";
    QTest::newRow("missing picture") << missing << missing[44] + ": cannot be read";
    QTest::newRow("a picture short") << assetPaths().mid(0, 44) << "45 pictures wanted, 44 given";
}

void TestCardRows::toolFailsClearlyAndLeavesNoSource()
{
    QFETCH(QStringList, pictures);
    QFETCH(QString, error);

    // A source from an earlier run must not be built on either.
    const QString output = dir.filePath(QStringLiteral("cardrows.cpp"));
    QFile earlier(output);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.close();

    QProcess tool;
    tool.start(QStringLiteral(ROVOR_CARDROWS), QStringList { output } + pictures);
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QVERIFY(tool.exitCode() != 0);

    const QStringList lines
        = QString::fromLocal8Bit(tool.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.front().endsWith(error), qPrintable(lines.front()));
    const QStringList sources
        = QDir(dir.path()).entryList({ QStringLiteral("cardrows.cpp*") }, QDir::Files);
    QCOMPARE(sources, QStringList());
}

QTEST_APPLESS_MAIN(TestCardRows)
#include "tst_cardrows.moc"
