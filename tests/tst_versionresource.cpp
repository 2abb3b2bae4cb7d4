/*
 * Checks the compiled Windows resources by parsing the .res file byte by byte and comparing each
 * field with the values the test expects. Reader walks little-endian data, and readRes splits the
 * file into entries with their headers. readBlock then parses the version resource's nested
 * key/value tree into Block values. initTestCase fills the shared entries and version members
 * once, and every test slot then only inspects them, so it must succeed before the other slots
 * mean anything.
 */
#include <QFile>
#include <QTest>

#include <cstdint>
#include <optional>
#include <vector>

// Reads back the .res file that windres compiles from window/rovor.rc: the
// same resources a Windows build puts into the executable.

namespace {

// Numeric resource types, matched against an entry's type Id through ofType.
constexpr int rtIcon = 3;
constexpr int rtGroupIcon = 14;
constexpr int rtVersion = 16;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads little-endian integers and UTF-16 strings from a byte array it references but does not
// own. The array must outlive the reader.
class Reader {
public:
    explicit Reader(const QByteArray& bytes, int at = 0)
        : at(at)
        , bytes(bytes)
    {
    }
    // True when n more bytes fit from the cursor. u16 and u32 do not check bounds themselves, so
    // callers ask has first.
    bool has(int n) const { return at >= 0 && at + n <= bytes.size(); }
    std::uint16_t u16()
    {
        // The low byte comes first, so bytes 0x10 0x00 read as 16.
        const std::uint16_t v = std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8;
        at += 2;
        return v;
    }
    std::uint32_t u32()
    {
        const std::uint32_t low = u16();
        return low | std::uint32_t(u16()) << 16;
    }
    // Reads 16-bit units up to and including a NUL, which is consumed but not stored. It stops
    // early at the end of the data.
    QString utf16z()
    {
        QString s;
        while (has(2)) {
            const char16_t c = u16();
            if (c == 0)
                break;
            s += QChar(c);
        }
        return s;
    }
    // Rounds the cursor up to a multiple of 4 counted from base. With base 0, 5 becomes 8 and 8
    // stays 8.
    void align4(int base = 0) { at = base + (at - base + 3) / 4 * 4; }
    int at;

private:
    const QByteArray& bytes;
};

// A resource's type or name: a number, or a string when it has none.
struct Id {
    int number = -1;
    QString text;
    friend bool operator==(const Id&, const Id&) = default;
};

// In a .res header, a leading 0xffff unit marks a numeric id in the next unit. Otherwise the
// cursor is rewound and the id is read as a NUL-terminated string.
Id readId(Reader& r)
{
    // At the end of the data, the default Id (-1, empty text) is returned.
    if (!r.has(2))
        return {};
    const int save = r.at;
    if (r.u16() == 0xffff)
        return { r.u16(), {} };
    r.at = save;
    return { -1, r.utf16z() };
}

struct Entry {
    Id type;
    Id name;
    std::uint32_t dataVersion;
    std::uint16_t memoryFlags;
    std::uint16_t language;
    std::uint32_t version;
    std::uint32_t characteristics;
    QByteArray data;
};

// Every entry in file order; nothing when the file breaks the format.
std::optional<std::vector<Entry>> readRes(const QByteArray& bytes)
{
    std::vector<Entry> entries;
    Reader r(bytes);
    // Each entry has a DataSize and a HeaderSize, then type, name, padding and 16 bytes of fixed
    // fields. The data follows, padded to 4 bytes before the next entry.
    while (r.at < bytes.size()) {
        if (!r.has(8))
            return {};
        const int start = r.at;
        const std::uint32_t dataSize = r.u32();
        const std::uint32_t headerSize = r.u32();
        Entry e;
        e.type = readId(r);
        e.name = readId(r);
        r.align4();
        if (!r.has(16))
            return {};
        e.dataVersion = r.u32();
        e.memoryFlags = r.u16();
        e.language = r.u16();
        e.version = r.u32();
        e.characteristics = r.u32();
        // The bytes actually read must match the declared header size. The data must also lie
        // fully inside the file, so a truncated or misaligned file yields no result.
        if (r.at != start + int(headerSize) || !Reader(bytes, r.at).has(int(dataSize)))
            return {};
        e.data = bytes.mid(r.at, int(dataSize));
        r.at += int(dataSize);
        r.align4();
        entries.push_back(e);
    }
    return entries;
}

// One block of a version resource: a key, a value and the blocks inside.
struct Block {
    QString key;
    std::uint16_t type = 0; // 1: the value is text
    QByteArray value;
    std::vector<Block> children;

    const Block* child(const QString& k) const
    {
        for (const Block& c : children) {
            if (c.key == k)
                return &c;
        }
        return nullptr;
    }
    QString text() const
    {
        QString s = QString::fromUtf16(reinterpret_cast<const char16_t*>(value.constData()), value.size() / 2);
        return s.left(s.indexOf(QChar(0)) < 0 ? s.size() : s.indexOf(QChar(0)));
    }
};

std::optional<Block> readBlock(const QByteArray& bytes, int start)
{
    Reader r(bytes, start);
    if (!r.has(6))
        return {};
    const int length = r.u16();
    const int valueLength = r.u16();
    Block b;
    b.type = r.u16();
    b.key = r.utf16z();
    r.align4();
    // For a text value, valueLength counts 16-bit units, so 5 means 10 bytes. For other values it
    // counts bytes.
    const int valueBytes = b.type == 1 ? 2 * valueLength : valueLength;
    // The block's declared length must cover its own 6-byte header and lie inside the data. The
    // value must also end inside the block.
    if (length < 6 || !Reader(bytes, start).has(length) || r.at + valueBytes > start + length)
        return {};
    b.value = bytes.mid(r.at, valueBytes);
    r.at += valueBytes;
    r.align4();
    // The bytes after the value, up to the block's length, are child blocks, parsed recursively.
    while (r.at < start + length) {
        auto child = readBlock(bytes, r.at);
        if (!child)
            return {};
        b.children.push_back(*child);
        // Skips the child by its own length field, its first u16, then pads to 4 bytes relative to
        // the data's start.
        r.at += std::uint16_t(std::uint8_t(bytes[r.at]) | std::uint8_t(bytes[r.at + 1]) << 8);
        r.align4();
    }
    return b;
}

// Reads one 32-bit field at a byte offset. It is used for the fixed version info.
std::uint32_t u32(const QByteArray& b, int at)
{
    Reader r(b, at);
    return r.u32();
}

}

class TestVersionResource : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWithTheEmptyEntry();
    void versionResourceLanguage();
    void fixedInfo_data();
    void fixedInfo();
    void strings();
    void translation();
    void iconGroup();

private:
    std::vector<Entry> entries;
    Block version;

    std::vector<const Entry*> ofType(int type) const
    {
        std::vector<const Entry*> found;
        for (const Entry& e : entries) {
            // Only numeric types match, so string-typed entries are never returned.
            if (e.type == Id { type, {} })
                found.push_back(&e);
        }
        return found;
    }
};

void TestVersionResource::initTestCase()
{
    const QString path = QStringLiteral(ROVOR_VERSION_RES);
    // An empty path means the build left the macro empty because windres was missing, so the whole
    // test is skipped.
    if (path.isEmpty())
        QSKIP("x86_64-w64-mingw32-windres was not found when configuring: rovor.rc is not compiled here "
              "(install binutils-mingw-w64-x86-64 and configure again)");
    const QByteArray bytes = readFile(path);
    QVERIFY2(!bytes.isEmpty(), qPrintable("cannot read " + path));
    const auto read = readRes(bytes);
    QVERIFY2(read.has_value(), "the .res file breaks the format");
    entries = *read;

    const auto versions = ofType(rtVersion);
    // Exactly one version resource must exist. Its data is parsed from offset 0 as the root block.
    QCOMPARE(versions.size(), 1u);
    const auto block = readBlock(versions.front()->data, 0);
    QVERIFY2(block.has_value(), "the version resource breaks the format");
    version = *block;
    QCOMPARE(version.key, QStringLiteral("VS_VERSION_INFO"));
}

void TestVersionResource::startsWithTheEmptyEntry()
{
    QVERIFY(!entries.empty());
    const Entry& first = entries.front();
    // The empty entry has numeric type 0, numeric name 0 and no data.
    QCOMPARE(first.type, (Id { 0, {} }));
    QCOMPARE(first.name, (Id { 0, {} }));
    QCOMPARE(first.data.size(), 0);
}

void TestVersionResource::versionResourceLanguage()
{
    const Entry& e = *ofType(rtVersion).front();
    QCOMPARE(e.name, (Id { 1, {} }));
    // 1033 is 0x0409, the same language that the Translation value and the string table key carry.
    QCOMPARE(e.language, 1033);
}

void TestVersionResource::fixedInfo_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<uint>("expected");
    QTest::newRow("signature") << 0 << 0xfeef04bdu;
    QTest::newRow("file version, high") << 8 << 0x00010000u; // 1.0
    QTest::newRow("file version, low") << 12 << 0u; // .0.0
    QTest::newRow("product version, high") << 16 << 0x00010000u;
    QTest::newRow("product version, low") << 20 << 0u;
    QTest::newRow("file flags mask") << 24 << 0u;
    QTest::newRow("file flags") << 28 << 0u;
    QTest::newRow("file OS") << 32 << 4u;
    QTest::newRow("file type") << 36 << 1u;
    QTest::newRow("file subtype") << 40 << 0u;
    QTest::newRow("file date, high") << 44 << 0u;
    QTest::newRow("file date, low") << 48 << 0u;
}

void TestVersionResource::fixedInfo()
{
    QFETCH(int, offset);
    QFETCH(uint, expected);
    // The fixed info is 52 bytes, thirteen 32-bit fields. Each data row gives a byte offset into
    // it.
    QCOMPARE(version.value.size(), 52);
    QCOMPARE(u32(version.value, offset), expected);
}

void TestVersionResource::strings()
{
    const Block* info = version.child(QStringLiteral("StringFileInfo"));
    QVERIFY(info);
    QCOMPARE(info->children.size(), 1u);
    const Block& table = info->children.front();
    // The key is the language 0409 followed by code page 04B0, which is 1200 in hex.
    QCOMPARE(table.key, QStringLiteral("040904B0"));

    QStringList keys;
    for (const Block& s : table.children)
        keys << s.key;
    // The keys are compared as a list, so their order in the table counts as well as their
    // presence.
    QCOMPARE(keys,
        QStringList({ "Comments", "CompanyName", "ProductName", "FileVersion", "ProductVersion", "InternalName",
            "OriginalFilename" }));
    QVERIFY(!table.child("Comments")->text().isEmpty());
    QCOMPARE(table.child("CompanyName")->text(), QStringLiteral("Quillmoor"));
    QCOMPARE(table.child("ProductName")->text(), QStringLiteral("Rovor"));
    QCOMPARE(table.child("FileVersion")->text(), QStringLiteral("1.00"));
    QCOMPARE(table.child("ProductVersion")->text(), QStringLiteral("1.00"));
    QCOMPARE(table.child("InternalName")->text(), QStringLiteral("Rovor"));
    QCOMPARE(table.child("OriginalFilename")->text(), QStringLiteral("Rovor.exe"));
}

void TestVersionResource::translation()
{
    const Block* vars = version.child(QStringLiteral("VarFileInfo"));
    QVERIFY(vars);
    const Block* translation = vars->child(QStringLiteral("Translation"));
    QVERIFY(translation);
    QCOMPARE(translation->value.size(), 4);
    Reader r(translation->value);
    QCOMPARE(r.u16(), 0x0409);
    // 1200 is the UTF-16 code page, written after the language as two 16-bit values.
    QCOMPARE(r.u16(), 1200);
}

void TestVersionResource::iconGroup()
{
    const auto groups = ofType(rtGroupIcon);
    QCOMPARE(groups.size(), 1u);
    const Entry& group = *groups.front();
    QCOMPARE(group.language, 0);

    // The group's header and its one entry.
    QCOMPARE(group.data.size(), 6 + 14);
    Reader r(group.data);
    QCOMPARE(r.u16(), 0); // reserved
    QCOMPARE(r.u16(), 1); // icon
    QCOMPARE(r.u16(), 1); // images
    const QByteArray sizes = group.data.mid(6, 4);
    QCOMPARE(sizes, QByteArray("\x20\x20\x10\x00", 4)); // 32 x 32, 16 colours, reserved
    // Bytes 6 to 9 are single-byte fields checked above through mid. The reader jumps past them to
    // the 16-bit fields.
    r.at = 10;
    QCOMPARE(r.u16(), 1); // colour planes
    QCOMPARE(r.u16(), 4); // bits per pixel
    // 744 bytes of image data. The last u16 of the entry is the numeric id of the RT_ICON entry
    // holding the image.
    QCOMPARE(r.u32(), 744u);
    const int iconId = r.u16();

    const auto icons = ofType(rtIcon);
    QCOMPARE(icons.size(), 1u);
    const Entry& icon = *icons.front();
    QCOMPARE(icon.name, (Id { iconId, {} }));
    QCOMPARE(icon.language, 0);
    const QByteArray file = readFile(QStringLiteral(ROVOR_ASSETS_DIR "/Form1.ico"));
    QCOMPARE(file.size(), 766);
    // An .ico file has a 6-byte header and one 16-byte directory entry per image, 22 bytes here.
    // 766 - 22 leaves the 744 image bytes that the resource stores.
    QCOMPARE(icon.data, file.mid(22));
}

// No QApplication is created, since the tests only read files.
QTEST_APPLESS_MAIN(TestVersionResource)
#include "tst_versionresource.moc"
