/*
 * Tests the runtime pieces that need no form: the bounds-checked Table, decimal text and
 * whole-part conversions over the 16-bit range, the random Generator with its Seed_random and
 * Next_random front end, and Time_of_day. Failures are checked through the thrown objects.
 * OutOfRangeError carries the table's object name and an operation text naming the refused
 * subscripts. RuntimeError carries the description "Overflow" for a whole part that does not fit.
 * The random tests check that draws stay in [0, 1), that they are uniform by a chi-square bound,
 * and that reseeding with the same value does not replay a sequence.
 */
#include "runtime/basic.h"
#include "runtime/conversions.h"
#include "runtime/error.h"
#include "runtime/random.h"
#include "runtime/table.h"

#include <QTest>

#include <array>
#include <cmath>
#include <limits>

class TestRuntimeCore : public QObject {
    Q_OBJECT

private slots:
    void tableRefusesIndexOutsideBounds_data();
    void tableRefusesIndexOutsideBounds();
    void tableKeepsEveryCellApart();
    void decimalText_data();
    void decimalText();
    void wholePart_data();
    void wholePart();
    void wholePartOverflowIsRuntimeError_data();
    void wholePartOverflowIsRuntimeError();
    void generatorStaysInUnitInterval();
    void generatorDrawsAreUniform();
    void sameSeedTwiceDoesNotRepeatSequence();
    void runtimeGeneratorSeededAlikeStillDiffers();
    void timeOfDayIsSecondsSinceMidnight();
};

// Columns: the two subscripts, whether the table must refuse them, and the operation text a
// refusal must carry.
void TestRuntimeCore::tableRefusesIndexOutsideBounds_data()
{
    QTest::addColumn<long long>("first");
    QTest::addColumn<long long>("second");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("operation");

    // The corners (0, 0) and (21, 1) of a 22 × 2 table are accepted. Every other row lies one step
    // or further outside.
    QTest::newRow("first cell") << 0LL << 0LL << false << "";
    QTest::newRow("last cell") << 21LL << 1LL << false << "";
    QTest::newRow("first below 0") << -1LL << 0LL << true << "index (-1, 0)";
    QTest::newRow("first at size") << 22LL << 0LL << true << "index (22, 0)";
    QTest::newRow("second below 0") << 0LL << -1LL << true << "index (0, -1)";
    QTest::newRow("second at size") << 3LL << 2LL << true << "index (3, 2)";
    // 65536 truncates to 0 in 16 bits. The table must still refuse it and report 65536 as given.
    QTest::newRow("wraps into range in 16 bits") << 65536LL << 0LL << true << "index (65536, 0)";
    QTest::newRow("most negative 16-bit") << -32768LL << 0LL << true << "index (-32768, 0)";
}

void TestRuntimeCore::tableRefusesIndexOutsideBounds()
{
    QFETCH(long long, first);
    QFETCH(long long, second);
    QFETCH(bool, refused);
    QFETCH(QString, operation);

    // Named "deck", so any error it throws carries that object name.
    Table<int, 22, 2> deck { "deck" };
    // A refused index throws at the first access, before any write. An accepted one must read back
    // the 7 written.
    try {
        deck(first, second) = 7;
        QVERIFY(!refused);
        QCOMPARE(deck(first, second), 7);
    } catch (const OutOfRangeError& error) {
        QVERIFY2(refused, error.what());
        QCOMPARE(QString::fromStdString(error.object()), QStringLiteral("deck"));
        QCOMPARE(QString::fromStdString(error.operation()), operation);
        QVERIFY(QString::fromUtf8(error.what()).contains(QStringLiteral("Subscript out of range")));
    }
}

void TestRuntimeCore::tableKeepsEveryCellApart()
{
    Table<int, 3, 2> dealt { "dealt" };
    // Writes 10p + c, unique to each cell (position 2, column 1 holds 21), so two cells sharing
    // storage would show up on read-back.
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 2; ++c)
            dealt(p, c) = 10 * p + c;
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 2; ++c)
            QCOMPARE(dealt(p, c), 10 * p + c);

    // A one-dimensional table refuses its size and -1 as well.
    Table<int, 5> descript { "descript" };
    QVERIFY_THROWS_EXCEPTION(OutOfRangeError, descript(5));
    QVERIFY_THROWS_EXCEPTION(OutOfRangeError, descript(-1));
}

void TestRuntimeCore::decimalText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    // Values span the 16-bit range. Negatives get a minus sign, and positives get no sign or
    // leading space.
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("one digit") << 7 << "7";
    QTest::newRow("two digits") << 21 << "21";
    QTest::newRow("largest") << 32767 << "32767";
    QTest::newRow("negative") << -5 << "-5";
    QTest::newRow("most negative") << -32768 << "-32768";
}

void TestRuntimeCore::decimalText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    // Narrows each int to Integer; every row fits in 16 bits.
    QCOMPARE(QString::fromStdU16String(Decimal_text(static_cast<Integer>(value))), text);
}

void TestRuntimeCore::wholePart_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("whole");

    QTest::newRow("zero") << 0.0 << 0;
    // Whole_part rounds toward minus infinity: 21.78 gives 21, 1.5 gives 1 and -0.5 gives -1.
    QTest::newRow("fraction dropped, not rounded") << 21.78 << 21;
    QTest::newRow("half goes down") << 1.5 << 1;
    // The largest double below 22 still gives 21; nothing rounds up to the next whole number.
    QTest::newRow("just below whole") << std::nextafter(22.0, 0.0) << 21;
    QTest::newRow("negative goes down") << -0.5 << -1;
    QTest::newRow("largest") << 32767.99 << 32767;
    QTest::newRow("most negative") << -32768.0 << -32768;
}

void TestRuntimeCore::wholePart()
{
    QFETCH(double, value);
    QFETCH(int, whole);
    QCOMPARE(int(Whole_part(value)), whole);
}

void TestRuntimeCore::wholePartOverflowIsRuntimeError_data()
{
    QTest::addColumn<double>("value");

    // 32768 is one past the 16-bit top, and -32768.5 floors to -32769, one below the bottom. NaN
    // and infinity have no whole part at all.
    QTest::newRow("above 16 bits") << 32768.0;
    QTest::newRow("below 16 bits") << -32768.5;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

void TestRuntimeCore::wholePartOverflowIsRuntimeError()
{
    QFETCH(double, value);
    // Whole_part must throw; reaching QFAIL means it returned a value.
    try {
        Whole_part(value);
        QFAIL("no run-time error");
    } catch (const RuntimeError& error) {
        QCOMPARE(QString::fromStdString(error.description()), QStringLiteral("Overflow"));
    }
}

void TestRuntimeCore::generatorStaysInUnitInterval()
{
    // The extreme states give the extreme outputs; the rest must stay inside too.
    Generator generator;
    // Checks each of a million successive draws.
    for (int i = 0; i < 1'000'000; ++i) {
        const double v = generator.next();
        // Written as a negation so that NaN, for which both comparisons are false, fails too.
        if (!(v >= 0.0 && v < 1.0))
            QFAIL(qPrintable(QStringLiteral("value %1 at draw %2").arg(v, 0, 'g', 17).arg(i)));
    }
}

namespace {

// Chi-square statistic of counts against equal expectations.
double chiSquare(const auto& counts, double draws)
{
    // The equal share per bucket: 220000 draws expect 10000 per card over 22 cards and 110000 per
    // orientation over 2.
    const double expected = draws / counts.size();
    double sum = 0;
    for (const auto count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

} // namespace

void TestRuntimeCore::generatorDrawsAreUniform()
{
    // Bounds far beyond the 1e-9 quantiles (about 75 for 21 degrees of
    // freedom, 37 for 1), so a sound generator never fails them.
    constexpr int draws = 220'000;
    std::array<int, 22> cards {};
    std::array<int, 2> orientations {};
    // Seeded from the clock, so each run sees a different sequence; the wide bounds allow for
    // that.
    Seed_random(Time_of_day());
    for (int i = 0; i < draws; ++i) {
        // Scaling a draw from [0, 1) by 22 and flooring picks a card bucket from 0 to 21; scaling
        // by 2 picks an orientation of 0 or 1.
        ++cards[static_cast<std::size_t>(std::floor(Next_random() * 22))];
        ++orientations[static_cast<std::size_t>(std::floor(Next_random() * 2))];
    }
    // Every card must be drawn at least once, against about 10000 expected.
    for (int count : cards)
        QVERIFY(count > 0);
    QVERIFY2(chiSquare(cards, draws) < 100, qPrintable(QString::number(chiSquare(cards, draws))));
    QVERIFY2(chiSquare(orientations, draws) < 50, qPrintable(QString::number(chiSquare(orientations, draws))));
}

void TestRuntimeCore::sameSeedTwiceDoesNotRepeatSequence()
{
    // Starts from a fixed state of four values, so the run is repeatable.
    Generator generator({ 1, 2, 3, 4 });
    generator.seed(1234.5f);
    const std::array first { generator.next(), generator.next(), generator.next() };
    // Seeding again with the same value must not bring back the first three draws. The sequence
    // after a seed depends on more than the seed value.
    generator.seed(1234.5f);
    const std::array second { generator.next(), generator.next(), generator.next() };
    QVERIFY(first != second);
}

void TestRuntimeCore::runtimeGeneratorSeededAlikeStillDiffers()
{
    // The same must hold for the generator behind Seed_random and Next_random.
    Seed_random(100.0f);
    const double a = Next_random();
    Seed_random(100.0f);
    const double b = Next_random();
    QVERIFY(a != b);
}

void TestRuntimeCore::timeOfDayIsSecondsSinceMidnight()
{
    // Seconds since midnight as a float, expected in [0, 86400).
    const float t = Time_of_day();
    QVERIFY(t >= 0.0f && t < 86400.0f);
    const QTime now = QTime::currentTime();
    // Qt's clock read just after, in seconds; the two readings must agree within 2 seconds.
    const float expected = now.msecsSinceStartOfDay() / 1000.0f;
    // The clock may pass midnight between the two readings.
    QVERIFY2(std::abs(t - expected) < 2.0f || std::abs(t - expected) > 86398.0f,
        qPrintable(QStringLiteral("%1 against %2").arg(t).arg(expected)));
}

// Runs without an application object, since these tests use no widgets.
QTEST_APPLESS_MAIN(TestRuntimeCore)
#include "tst_runtime_core.moc"
