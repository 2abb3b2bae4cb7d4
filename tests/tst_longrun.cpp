#include "deck/dealing.h"
#include "runtime/picturebox.h"
#include "window/form1.h"

#include <QAction>
#include <QTest>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>

namespace {

// Resident memory of this process, in bytes.
long long residentBytes()
{
    long long pages = 0;
    long long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed memory back on purpose, so memory is only
// compared in a plain build; the sanitizer run still drives the cycles.
constexpr bool measuresMemory = false;
constexpr int cycles = 10'000;
#else
constexpr bool measuresMemory = true;
constexpr int cycles = 100'000;
#endif

constexpr int settleCycles = 1'000;

} // namespace

class TestLongRun : public QObject {
    Q_OBJECT

private slots:
    void manyReadingsKeepMemoryAndPictures();
};

void TestLongRun::manyReadingsKeepMemoryAndPictures()
{
    RuntimePlatform platform;
    Form1 form(platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto* newReading = form.findChild<QAction*>(QStringLiteral("NewDeal"));
    auto* reversal = form.findChild<QAction*>(QStringLiteral("Reversal"));
    QVERIFY(newReading && reversal);
    std::array<PictureBox*, 3> cards {};
    for (int i = 0; i < 3; ++i) {
        cards[i] = form.findChild<PictureBox*>(QStringLiteral("CardUse(%1)").arg(i));
        QVERIFY(cards[i]);
    }

    const auto storeKeys = [&form] {
        std::array<qint64, 45> keys {};
        keys[44] = form.findChild<PictureBox*>(QStringLiteral("CardBack"))->Picture().cacheKey();
        for (int p = 0; p < 44; ++p)
            keys[p] = form.findChild<PictureBox*>(QStringLiteral("CardPic(%1)").arg(p))->Picture().cacheKey();
        return keys;
    };
    const auto keysAtStart = storeKeys();

    long long settled = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        newReading->trigger();
        for (PictureBox* card : cards)
            emit card->Click();
        reversal->trigger();
        // Let the window repaint now and then, as it would between clicks;
        // every time until memory is taken as settled, so that by then each
        // picture has been painted: the pictures are the program's own
        // read-only pages, which become resident as each is first painted.
        if (cycle <= settleCycles || cycle % 100 == 0)
            QCoreApplication::processEvents();
        if (cycle == settleCycles)
            settled = residentBytes();
    }
    QCoreApplication::processEvents();
    const long long after = residentBytes();

    QVERIFY(storeKeys() == keysAtStart);
    std::printf("resident memory after %d cycles: %.2f MiB; after %d: %.2f MiB\n", settleCycles,
        settled / 1048576.0, cycles, after / 1048576.0);
    if (measuresMemory)
        QVERIFY2(after - settled <= 1024 * 1024,
            qPrintable(QStringLiteral("grew by %1 KiB").arg((after - settled) / 1024)));
}

QTEST_MAIN(TestLongRun)
#include "tst_longrun.moc"
