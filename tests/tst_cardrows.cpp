/*
 * Tests the build-time tool that turns card picture files into embedded rows, and the CardBitmap
 * checks it relies on. goodFile builds a 150 by 180, 24-bit bitmap whose pixel bytes encode their
 * place, and withField and withByte each damage exactly one header field or fill byte, so every
 * rejection row changes a single thing. layoutError is checked for the two accepted layouts, for
 * one exact message per damaged field, and for the horizontal resolution that depends on
 * orientation. embeddedRows is checked to put the top row first with 4 bytes a pixel. The tool
 * itself is then run as a process, expecting a nonzero exit, one line on standard error and no
 * output source left behind; initTestCase must run first because it writes the damaged picture
 * those runs use.
 */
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

// Writes value into size bytes at offset, lowest byte first, on a copy, so the caller's array is
// untouched; for example 81414 (0x13E06) with size 4 becomes 0x06 0x3E 0x01 0x00.
QByteArray withField(QByteArray file, int offset, int size, qint64 value)
{
    for (int k = 0; k < size; ++k)
        file[offset + k] = char(value >> 8 * k & 0xff);
    return file;
}

QByteArray withByte(QByteArray file, int offset, char value)
{
    file[offset] = value;
    return file;
}

// A card picture file whose every stored pixel byte tells where it lies: byte
// k of stored row r is (r + k) mod 256, so each row differs from every other
// and so does each byte of a pixel. The 2 fill bytes that end each row are 0.
QByteArray goodFile(int pixelsPerMetre = 5905)
{
    // 81414 bytes is the 54 header bytes plus 180 rows of 452: 450 pixel bytes and 2 fill bytes
    // that bring each row to a multiple of 4. Zero filling leaves the reserved fields, the colour
    // counts and all fill bytes at 0.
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
        for (int k = 0; k < 450; ++k)
            file[54 + r * 452 + k] = char((r + k) % 256);
    // The loop stops at byte 449 of each row, so bytes 450 and 451 keep their zero fill.
    return file;
}

std::span<const unsigned char> bytesOf(const QByteArray& file)
{
    // A view over the array's bytes; it is valid only while file lives.
    return { reinterpret_cast<const unsigned char*>(file.constData()), std::size_t(file.size()) };
}

QString layoutError(const QByteArray& file, CardBitmap::Orientation orientation)
{
    // An empty result means the file is accepted, as acceptsTheLayout expects.
    return QString::fromStdString(CardBitmap::layoutError(bytesOf(file), orientation));
}

QString assetPath(const QString& name)
{
    return QStringLiteral(ROVOR_ASSETS_DIR "/") + name;
}

// The tool's arguments for the 45 asset files, in picture order.
QStringList assetPaths()
{
    // Index 0 is the card back and index k + 1 is face k, 45 paths in all; the failure rows rely
    // on this when they replace damaged[8] (face 7) or missing[44] (face 43).
    QStringList paths { assetPath(QStringLiteral("CardBack.bmp")) };
    for (int k = 0; k < 44; ++k)
        paths << assetPath(QStringLiteral("CardPic%1.bmp").arg(k, 2, 10, QChar(u'0')));
    return paths;
}

} // namespace

// Lets Orientation be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(CardBitmap::Orientation)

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
    // Holds the damaged picture and each run's output source. It is removed when the test object
    // is destroyed.
    QTemporaryDir dir;
};

void TestCardRows::initTestCase()
{
    QVERIFY(dir.isValid());
    // A good file with height -180, that is top-down rows, which the layout rejects. The "damaged
    // picture" row points face 7 at it.
    QFile damaged(dir.filePath(QStringLiteral("CardPic07.bmp")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(withField(goodFile(), 22, 4, -180));
}

void TestCardRows::acceptsTheLayout_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<CardBitmap::Orientation>("orientation");
    // The resolution is read by nobody, but the reversed faces carry 96 dots per inch.
    QTest::newRow("upright, 150 dots per inch") << goodFile(5905) << CardBitmap::Orientation::Upright;
    QTest::newRow("reversed, 96 dots per inch") << goodFile(3780) << CardBitmap::Orientation::Reversed;
}

void TestCardRows::acceptsTheLayout()
{
    QFETCH(QByteArray, file);
    QFETCH(CardBitmap::Orientation, orientation);
    // Both orientations must give the empty string, the sign that no check failed.
    QCOMPARE(layoutError(file, orientation), QString());
}

void TestCardRows::rejectsEachDamagedField_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<CardBitmap::Orientation>("orientation");
    QTest::addColumn<QString>("error");

    const QByteArray good = goodFile();
    QByteArray signature = good;
    signature[1] = 'A';

    const auto upright = CardBitmap::Orientation::Upright;
    const auto reversed = CardBitmap::Orientation::Reversed;
    // Stored row 0 comes first in the file, so its fill is at 54 + 450 = 504. Stored row 179 is
    // last, at 54 + 179 * 452 + 450 = 81412, which makes its fill the final two bytes of the file.
    const int bottomRowFill = 54 + 450;
    const int topRowFill = 54 + 179 * 452 + 450;

    // clang-format off
    QTest::newRow("file size")             << good.left(81413)                   << upright  << "file size is 81413 bytes, expected 81414";
    QTest::newRow("signature")             << signature                          << upright  << "signature is \"BA\", expected \"BM\"";
    QTest::newRow("header's file size")    << withField(good, 2, 4, 81418)       << upright  << "header's file size is 81418, expected 81414";
    QTest::newRow("first reserved")        << withField(good, 6, 2, 1)           << upright  << "first reserved field is 1, expected 0";
    // 0x8000 is reported as 32768, so this 2-byte field is read unsigned.
    QTest::newRow("second reserved")       << withField(good, 8, 2, 0x8000)      << upright  << "second reserved field is 32768, expected 0";
    QTest::newRow("pixel data offset")     << withField(good, 10, 4, 58)         << upright  << "pixel data offset is 58, expected 54";
    QTest::newRow("header size")           << withField(good, 14, 4, 108)        << upright  << "information header size is 108, expected 40";
    QTest::newRow("width")                 << withField(good, 18, 4, 151)        << upright  << "width is 151, expected 150";
    // A negative height, meaning top-down storage, is refused; only bottom-up rows are accepted.
    QTest::newRow("height top-down")       << withField(good, 22, 4, -180)       << upright  << "height is -180, expected 180";
    QTest::newRow("planes")                << withField(good, 26, 2, 2)          << upright  << "colour planes is 2, expected 1";
    QTest::newRow("bits per pixel")        << withField(good, 28, 2, 32)         << upright  << "bits per pixel is 32, expected 24";
    QTest::newRow("compression")           << withField(good, 30, 4, 3)          << upright  << "compression is 3, expected 0";
    QTest::newRow("pixel data size")       << withField(good, 34, 4, 0)          << upright  << "pixel data size is 0, expected 81360";
    // The expected horizontal resolution follows the orientation asked for: 5905 for upright and
    // 3780 for reversed. Each is tried against the other's value.
    QTest::newRow("upright at 96 dpi")     << goodFile(3780)                     << upright  << "horizontal resolution is 3780, expected 5905";
    QTest::newRow("reversed at 150 dpi")   << goodFile(5905)                     << reversed << "horizontal resolution is 5905, expected 3780";
    // The message shows -5905, so this 4-byte field is read signed.
    QTest::newRow("vertical resolution")   << withField(good, 42, 4, -5905)      << upright  << "vertical resolution is -5905, expected 5905";
    QTest::newRow("colours used")          << withField(good, 46, 4, 16)         << upright  << "colours used is 16, expected 0";
    QTest::newRow("important colours")     << withField(good, 50, 4, 16)         << upright  << "important colours is 16, expected 0";
    // The fill message numbers rows in stored order, bottom first, and prints both fill bytes in
    // hex.
    QTest::newRow("bottom row's 1st fill") << withByte(good, bottomRowFill, 7)   << upright  << "fill of stored row 0 is 0x07 0x00, expected 0x00 0x00";
    // The char -1 is stored as the byte 0xff.
    QTest::newRow("top row's 2nd fill")    << withByte(good, topRowFill + 1, -1) << upright  << "fill of stored row 179 is 0x00 0xff, expected 0x00 0x00";
    // clang-format on
}

void TestCardRows::rejectsEachDamagedField()
{
    QFETCH(QByteArray, file);
    QFETCH(CardBitmap::Orientation, orientation);
    QFETCH(QString, error);
    QCOMPARE(layoutError(file, orientation), error);
}

void TestCardRows::embedsPixelsTopRowFirst()
{
    const QByteArray file = goodFile();
    const std::vector<unsigned char> rows = CardBitmap::embeddedRows(bytesOf(file));
    // 180 rows of 600 bytes, which is 150 pixels of 4 bytes each.
    QCOMPARE(rows.size(), std::size_t(180 * 600));
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 150; ++x) {
            const unsigned char* pixel = rows.data() + y * 600 + 4 * x;
            // Output row y comes from stored row 179 - y. Its first 3 bytes keep the file's blue,
            // green, red order, and the fourth byte must be 255.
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
    // Replaces face 7 (index 8) with the top-down copy written by initTestCase.
    damaged[8] = dir.filePath(QStringLiteral("CardPic07.bmp"));
    QStringList missing = assetPaths();
    // Nothing is written at this path in the temporary directory, so face 43 cannot be read.
    missing[44] = dir.filePath(QStringLiteral("CardPic43.bmp"));

    // The card back and face 0 are upright, face 1 reversed.
    QStringList backTurned = assetPaths();
    // Face 1 carries the reversed resolution, so in the back's place it fails the upright check;
    // face 2's file carries the upright value, so in face 1's place it fails the reversed check.
    backTurned[0] = assetPath(QStringLiteral("CardPic01.bmp"));
    QStringList faceNotTurned = assetPaths();
    faceNotTurned[2] = assetPath(QStringLiteral("CardPic02.bmp"));

    QTest::newRow("damaged picture") << damaged << damaged[8] + ": height is -180, expected 180";
    QTest::newRow("reversed face as the back")
        << backTurned << backTurned[0] + ": horizontal resolution is 3780, expected 5905";
    QTest::newRow("upright face as a reversed one")
        << faceNotTurned << faceNotTurned[2] + ": horizontal resolution is 5905, expected 3780";
    QTest::newRow("missing picture") << missing << missing[44] + ": cannot be read";
    // Only 44 paths are given, and the error states both counts.
    QTest::newRow("a picture short") << assetPaths().mid(0, 44) << "45 pictures wanted, 44 given";
}

void TestCardRows::toolFailsClearlyAndLeavesNoSource()
{
    QFETCH(QStringList, pictures);
    QFETCH(QString, error);

    // A source from an earlier run must not be built on either.
    const QString output = dir.filePath(QStringLiteral("cardrows.cpp"));
    // An empty source is left from a notional earlier run. The test later requires that no file
    // whose name starts with cardrows.cpp remains, so the tool must remove a stale output as well
    // as not write a new one.
    QFile earlier(output);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.close();

    QProcess tool;
    // The output path comes first, then the 45 picture paths in picture order.
    tool.start(QStringLiteral(ROVOR_CARDROWS), QStringList { output } + pictures);
    QVERIFY(tool.waitForFinished());
    // A normal exit rules out a crash; the nonzero code is the tool's report of failure.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QVERIFY(tool.exitCode() != 0);

    const QStringList lines
        = QString::fromLocal8Bit(tool.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    // endsWith lets the line carry any prefix before the path and message.
    QVERIFY2(lines.front().endsWith(error), qPrintable(lines.front()));
    const QStringList sources
        = QDir(dir.path()).entryList({ QStringLiteral("cardrows.cpp*") }, QDir::Files);
    QCOMPARE(sources, QStringList());
}

QTEST_APPLESS_MAIN(TestCardRows)
#include "tst_cardrows.moc"
