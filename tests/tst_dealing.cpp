/*
 * Tests how a reading is dealt and looked up. Each Deal fixture scripts the platform's random
 * values and shares one call log with a recording window, so a test can check both the order of
 * calls and the cards and orientations that Shuffle leaves in the Dealt table. Cards come from
 * floor(value × 22) and orientations from floor(value × 2). cardAt turns a dealt position into a
 * card's name, meaning and picture number. It reports any out-of-range position, card or
 * orientation by naming the table that held it.
 */
#include "deck/deck.h"
#include "support/recordingwindow.h"
#include "support/scriptedplatform.h"

#include <QTest>

#include <cmath>
#include <string>
#include <vector>

using Log = std::vector<std::string>;

// Registers the log type so that QFETCH can carry it as a data-row column.
Q_DECLARE_METATYPE(Log)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// A deal's fixture: a window and a platform that write one call log.
struct Deal {
    Log log;
    RecordingWindow window { log };
    ScriptedPlatform platform;
    Dealt dealt { "dealt" };

    explicit Deal(std::vector<double> values)
        : platform(std::move(values), &log)
    {
    }

    void deal(Truth mark)
    {
        // The mark has to be set before Shuffle runs, because the deal reads it when the
        // Reversal_checked step is logged.
        window.reversal = mark;
        Shuffle(dealt, window, platform);
    }

    QList<int> column(int column) const
    {
        // Returns one column of the three positions: column 0 holds the cards and column 1 holds
        // the orientations.
        return { dealt(0, column), dealt(1, column), dealt(2, column) };
    }
};

const Log windowSteps { "Show_back(0)", "Show_back(1)", "Show_back(2)", "Clear_texts" };

// Expects three draws for the cards, then the mark check, then the orientation draws. With draws =
// 3, the last insert adds nothing. The function needs draws ≥ 3, because a smaller value would
// give a negative count.
Log dealSteps(int draws)
{
    Log log { "Time_of_day", "Seed_random" };
    log.insert(log.end(), windowSteps.begin(), windowSteps.end());
    log.insert(log.end(), 3, "Next_random");
    log.push_back("Reversal_checked");
    log.insert(log.end(), draws - 3, "Next_random");
    return log;
}

} // namespace

class TestDealing : public QObject {
    Q_OBJECT

private slots:
    void dealRunsItsStepsInOrder_data();
    void dealRunsItsStepsInOrder();
    void seedIsTheTimeOfDayUnchanged();
    void drawsFillPositionsInOrder();
    void markOffDealsAllUpright();
    void drawBoundaries_data();
    void drawBoundaries();
    void equalValuesGiveTheSameCardEverywhere();
    void dealReplacesEveryEntry();
    void lookupOfAPosition();
    void lookupRefusesACorruptedReading_data();
    void lookupRefusesACorruptedReading();
};

void TestDealing::dealRunsItsStepsInOrder_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<Log>("steps");

    // With True (-1), six draws are expected: three for the cards and three for the orientations.
    // With False, only the three card draws are expected.
    QTest::newRow("mark on (-1)") << int(True) << dealSteps(6);
    QTest::newRow("mark off (0)") << int(False) << dealSteps(3);
    // Any non-zero answer counts as true.
    QTest::newRow("answer 1") << 1 << dealSteps(6);
    QTest::newRow("answer 32767") << 32767 << dealSteps(6);
    QTest::newRow("answer -32768") << -32768 << dealSteps(6);
}

void TestDealing::dealRunsItsStepsInOrder()
{
    QFETCH(int, mark);
    QFETCH(Log, steps);

    Deal table({ 0.1, 0.2, 0.3, 0.4, 0.6, 0.7 });
    table.deal(static_cast<Truth>(mark));
    QCOMPARE(table.log, steps);
}

void TestDealing::seedIsTheTimeOfDayUnchanged()
{
    Deal table({ 0.5 });
    // This value lies just below the number of seconds in a day. The seed must be recorded as
    // exactly this float, with no rounding or wrapping.
    table.platform.timeOfDay = 86399.996f;
    table.deal(True);
    table.platform.timeOfDay = 0.0f;
    table.deal(True);
    QCOMPARE(table.platform.seeds, (std::vector<float> { 86399.996f, 0.0f }));
}

void TestDealing::drawsFillPositionsInOrder()
{
    // Cards first, position by position, then orientations in the same order.
    Deal table({ 0.0, 0.5, 0.99, 0.75, 0.2, 0.5 });
    table.deal(True);
    // The cards are 0.0 × 22 = 0, 0.5 × 22 = 11 and 0.99 × 22 = 21.78, which gives 0, 11 and 21.
    // The orientations are 0.75 × 2 = 1.5, 0.2 × 2 = 0.4 and 0.5 × 2 = 1, which gives 1, 0 and 1.
    QCOMPARE(table.column(0), (QList<int> { 0, 11, 21 }));
    QCOMPARE(table.column(1), (QList<int> { 1, 0, 1 }));
}

void TestDealing::markOffDealsAllUpright()
{
    Deal table({ 0.3, 0.6, 0.9, 0.1, 0.1, 0.1 });
    table.deal(True);
    table.platform.script({ 0.3, 0.6, 0.9, 0.1, 0.1, 0.1 });
    table.deal(False);
    // Only the three card draws come from the new script. The cards are 0.3 × 22 → 6, 0.6 × 22 →
    // 13 and 0.9 × 22 → 19. The orientations are all forced to 1 (upright) without drawing.
    QCOMPARE(table.platform.drawn, std::size_t { 3 });
    QCOMPARE(table.column(0), (QList<int> { 6, 13, 19 }));
    QCOMPARE(table.column(1), (QList<int> { 1, 1, 1 }));
}

void TestDealing::drawBoundaries_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("orientation");

    QTest::newRow("0") << 0.0 << 0 << 0;
    // The largest double below 1 gives 21.99… → 21 and 1.99… → 1. The largest double below 1 can
    // never reach card 22 or orientation 2.
    QTest::newRow("largest below 1") << std::nextafter(1.0, 0.0) << 21 << 1;
    QTest::newRow("0.5") << 0.5 << 11 << 1;
    // 0.49999 × 22 = 10.99978, which floors to card 10, and 0.49999 × 2 = 0.99998 gives
    // orientation 0.
    QTest::newRow("0.49999") << 0.49999 << 10 << 0;
    QTest::newRow("0.99 is card 21, not 22") << 0.99 << 21 << 1;
    QTest::newRow("0.75 is orientation 1, not 2") << 0.75 << 16 << 1;
}

void TestDealing::drawBoundaries()
{
    QFETCH(double, value);
    QFETCH(int, card);
    QFETCH(int, orientation);

    // The single scripted value serves every draw, so all three positions are expected to get the
    // same card and orientation.
    Deal table({ value });
    table.deal(True);
    QCOMPARE(table.column(0), (QList<int> { card, card, card }));
    QCOMPARE(table.column(1), (QList<int> { orientation, orientation, orientation }));
}

void TestDealing::equalValuesGiveTheSameCardEverywhere()
{
    Deal table({ 0.42, 0.42, 0.42, 0.1, 0.9, 0.1 });
    table.deal(True);
    QCOMPARE(table.column(0), (QList<int> { 9, 9, 9 }));
    QCOMPARE(table.column(1), (QList<int> { 0, 1, 0 }));
    QCOMPARE(table.platform.drawn, std::size_t { 6 });
}

void TestDealing::dealReplacesEveryEntry()
{
    Deal table({ 0.99 });
    table.deal(True);
    table.platform.script({ 0.0 });
    table.deal(True);
    QCOMPARE(table.column(0), (QList<int> { 0, 0, 0 }));
    QCOMPARE(table.column(1), (QList<int> { 0, 0, 0 }));
    QCOMPARE(table.platform.seeds.size(), std::size_t { 2 });
}

void TestDealing::lookupOfAPosition()
{
    Log log;
    RecordingWindow window { log };
    // Card 1 upright in the past, card 1 reversed at present, card 2 upright in the future.
    ScriptedPlatform platform({ 1.5 / 22, 1.5 / 22, 2.5 / 22, 0.5, 0.0, 0.5 });
    Deck deck { "deck" };
    Dealt dealt { "dealt" };
    Init_deck(deck, dealt, window, platform);

    const CardAtPosition past = cardAt(deck, dealt, 0);
    QCOMPARE(past.card, Integer { 1 });
    QCOMPARE(past.orientation, Upright);
    // The expected pictures 2, 3 and 4 follow 2 × card + 1 − orientation. For example, card 1
    // upright gives 2 × 1 + 1 − 1 = 2.
    QCOMPARE(past.pic, Integer { 2 });
    QCOMPARE(QString::fromStdU16String(past.name), QStringLiteral("THE MAGICIAN"));
    QVERIFY(QString::fromStdU16String(past.meaning).startsWith(QStringLiteral("The beginning of the mastery")));

    const CardAtPosition present = cardAt(deck, dealt, 1);
    QCOMPARE(present.orientation, Reversed);
    QCOMPARE(present.pic, Integer { 3 });
    QCOMPARE(QString::fromStdU16String(present.meaning),
        QStringLiteral("Indecisiveness and weak will. Using power for destructive ends."));

    const CardAtPosition future = cardAt(deck, dealt, 2);
    QCOMPARE(future.pic, Integer { 4 });
    QCOMPARE(QString::fromStdU16String(future.meaning),
        QString::fromUtf8("Watch out for hidden influences. A woman of a man\u2019s dreams, or the woman who is "
                          "becoming her own ideal. Intuition."));
}

void TestDealing::lookupRefusesACorruptedReading_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("table");

    QTest::newRow("position 3") << 3 << 0 << 1 << "dealt";
    QTest::newRow("position -1") << -1 << 0 << 1 << "dealt";
    QTest::newRow("card 22") << 0 << 22 << 1 << "deck";
    QTest::newRow("card -1") << 1 << -1 << 0 << "deck";
    QTest::newRow("orientation 2") << 2 << 5 << 2 << "deck";
}

void TestDealing::lookupRefusesACorruptedReading()
{
    QFETCH(int, position);
    QFETCH(int, card);
    QFETCH(int, orientation);
    QFETCH(QString, table);

    Deck deck { "deck" };
    Dealt dealt { "dealt" };
    // Every position gets the same entry, so the only bad value in each row is the one that row
    // names.
    for (int p = 0; p < 3; ++p) {
        dealt(p, 0) = static_cast<Integer>(card);
        dealt(p, 1) = static_cast<Integer>(orientation);
    }
    try {
        cardAt(deck, dealt, static_cast<Integer>(position));
        QFAIL("no out-of-range error");
    } catch (const OutOfRangeError& error) {
        // The error names the table that held the bad value: "dealt" for a position outside 0–2,
        // and "deck" for a card outside 0–21 or an orientation outside 0–1.
        QCOMPARE(QString::fromStdString(error.object()), table);
    }
}

QTEST_APPLESS_MAIN(TestDealing)
#include "tst_dealing.moc"
