/*
 * Drives the main window through a scripted platform and a reading fixture, checking start-up, the
 * Show_back, Clear_texts and Reversal_checked operations, and the New Reading and Reversal
 * commands. Each test builds its own fixture from dealOf lists, so the random values a deal draws
 * are fixed in advance, and reads the result back through Form1TestDoor. In these tests, row r of
 * the dealt table is position r. Column 0 holds its card number and column 1 its orientation,
 * where 0 reveals as reversed and 1 as upright. With the mark on, a deal draws six values; with it
 * off, three.
 */
#include "support/form1testdoor.h"
#include "support/readingfixture.h"

#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// Reads one column of the dealt table for positions 0, 1 and 2, so a whole deal's cards or
// orientations compare in one QCOMPARE.
QList<int> column(Form1& form, int column)
{
    const Dealt& dealt = Form1TestDoor::dealt(form);
    return { dealt(0, column), dealt(1, column), dealt(2, column) };
}

// The platform calls one deal makes, in order: the time of day, one seeding, then one Next_random
// per draw; oneDeal(6) gives eight names.
std::vector<std::string> oneDeal(int draws)
{
    std::vector<std::string> calls { "Time_of_day", "Seed_random" };
    calls.insert(calls.end(), draws, "Next_random");
    return calls;
}

// Converting to RGB32 gives every comparison against the back one fixed pixel format.
QImage cardBackImage(ReadingFixture& reading)
{
    return reading.cardBack()->Picture().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Start-up, the three window operations a deal uses, "New Reading" and "Reversal".
class TestWindowCommands : public QObject {
    Q_OBJECT

private slots:
    void loadDealsBeforeFirstShow();
    void startState();
    void startScreenShowsCardBacks();
    void showBackReplacesFaceAtThatPositionOnly_data();
    void showBackReplacesFaceAtThatPositionOnly();
    void clearTextsEmptiesTypedTextAndLeavesTheRest();
    void reversalCheckedFollowsTheMark();
    void reversalClickDealsNothing();
    void newReadingNeverChangesTheMark_data();
    void newReadingNeverChangesTheMark();
    void markOffDealsAllUpright();
    void markBackOnDealsReversalsAgain();
    void newReadingTurnsEveryPositionFaceDown_data();
    void newReadingTurnsEveryPositionFaceDown();
    void newReadingWithNothingRevealedStillDeals();
    void catalogueIsTheSameAfterEveryNewReading();
};

void TestWindowCommands::loadDealsBeforeFirstShow()
{
    std::vector<std::string> calls;
    // calls records each platform call in order; the deal values are the three cards first, then
    // the three orientations.
    ScriptedPlatform platform(dealOf({ 4, 9, 13 }, { 0, 1, 0 }), &calls);
    Form1 form(platform);

    // The deal has already run inside the constructor, although the window was never shown.
    QVERIFY(!form.isVisible());
    QCOMPARE(calls, oneDeal(6));
    QCOMPARE(column(form, 0), (QList<int> { 4, 9, 13 }));
    QCOMPARE(column(form, 1), (QList<int> { 0, 1, 0 }));
    // Equal cache keys show that each card box holds the same pixmap data as the CardBack store,
    // so every position starts face down.
    const qint64 back = form.findChild<PictureBox*>("CardBack")->Picture().cacheKey();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(
            form.findChild<PictureBox*>(QStringLiteral("CardUse(%1)").arg(i))->Picture().cacheKey(),
            back);
}

void TestWindowCommands::startState()
{
    // The orientations mix 0 and 1 to show that both are stored as dealt.
    ReadingFixture reading(dealOf({ 21, 0, 7 }, { 1, 0, 1 }));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(reading.position(i), reading.faceDown());
        QVERIFY(!reading.cardBack()->Picture().isNull());
    }
    QCOMPARE(reading.label1(0)->text(), QStringLiteral("PAST"));
    QCOMPARE(reading.label1(1)->text(), QStringLiteral("PRESENT"));
    QCOMPARE(reading.label1(2)->text(), QStringLiteral("FUTURE"));
    // The reversal mark starts on.
    QVERIFY(reading.marked());
    QCOMPARE(column(reading.form, 0), (QList<int> { 21, 0, 7 }));
    QCOMPARE(column(reading.form, 1), (QList<int> { 1, 0, 1 }));
}

void TestWindowCommands::startScreenShowsCardBacks()
{
    // The default deal does not matter here; only pictures are checked.
    ReadingFixture reading;
    const QImage back = cardBackImage(reading);
    // 150 by 180 is also the size the layout tests expect inside each card box.
    QCOMPARE(back.size(), QSize(150, 180));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(reading.shownInside(i), back);
}

void TestWindowCommands::showBackReplacesFaceAtThatPositionOnly_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("revealedBefore");

    // Each index gets two rows, one revealed before Show_back and one still showing the back, six
    // rows in all.
    for (int i = 0; i < 3; ++i) {
        QTest::addRow("%d after a face", i) << i << true;
        QTest::addRow("%d after the back", i) << i << false;
    }
}

void TestWindowCommands::showBackReplacesFaceAtThatPositionOnly()
{
    QFETCH(int, index);
    QFETCH(bool, revealedBefore);

    ReadingFixture reading(dealOf({ 3, 5, 8 }));
    // The other positions are always revealed, so the check can see that Show_back leaves their
    // faces alone; the chosen one is revealed only in the "after a face" rows.
    for (int i = 0; i < 3; ++i)
        if (i != index || revealedBefore)
            reading.click(i);
    QList<PositionView> before;
    for (int i = 0; i < 3; ++i)
        before.append(reading.position(i));

    reading.form.Show_back(Integer(index));

    for (int i = 0; i < 3; ++i) {
        // Only the chosen position's picture may change; its texts and every other position must
        // match the snapshot.
        PositionView expected = before[i];
        if (i == index)
            expected.picture = reading.cardBack()->Picture().cacheKey();
        QCOMPARE(reading.position(i), expected);
    }
    QCOMPARE(reading.shownInside(index), cardBackImage(reading));
}

void TestWindowCommands::clearTextsEmptiesTypedTextAndLeavesTheRest()
{
    ReadingFixture reading(dealOf({ 3, 5, 8 }));
    // Positions 0 and 2 are revealed and 1 is not, and text goes into both an unrevealed and a
    // revealed box, so Clear_texts is tried on both kinds.
    reading.click(0);
    reading.click(2);
    reading.cname(1)->setFocus();
    QTest::keyClicks(reading.cname(1), QStringLiteral("typed"));
    QTest::keyClicks(reading.cdescript(2), QStringLiteral(" more"));
    QCOMPARE(reading.cname(1)->toPlainText(), QStringLiteral("typed"));
    QList<qint64> pictures;
    for (int i = 0; i < 3; ++i)
        pictures.append(reading.cardUse(i)->Picture().cacheKey());

    reading.form.Clear_texts();

    for (int i = 0; i < 3; ++i) {
        // Each position keeps its picture, face or back, while all four of its texts are emptied.
        QCOMPARE(reading.position(i), (PositionView { pictures[i], {}, {}, {}, {} }));
        // The caption labels are not among the cleared texts.
        QVERIFY(!reading.label1(i)->text().isEmpty());
    }
    QCOMPARE(reading.label1(1)->text(), QStringLiteral("PRESENT"));
}

void TestWindowCommands::reversalCheckedFollowsTheMark()
{
    ReadingFixture reading;
    // Called twice in a row to show that reading the mark does not toggle it; -1 is returned for
    // checked and 0 for unchecked.
    QCOMPARE(reading.form.Reversal_checked(), Truth(-1));
    QCOMPARE(reading.form.Reversal_checked(), Truth(-1));
    reading.reversal();
    QCOMPARE(reading.form.Reversal_checked(), Truth(0));
    QCOMPARE(reading.form.Reversal_checked(), Truth(0));
    QVERIFY(!reading.marked());
    reading.reversal();
    QCOMPARE(reading.form.Reversal_checked(), Truth(-1));
    QVERIFY(reading.marked());
}

void TestWindowCommands::reversalClickDealsNothing()
{
    ReadingFixture reading(dealOf({ 10, 11, 12 }, { 0, 0, 1 }));
    reading.click(0);
    // drawn counts the random values taken so far, and clicking Reversal must not move it.
    const std::size_t drawn = reading.platform.drawn;
    QList<PositionView> before;
    for (int i = 0; i < 3; ++i)
        before.append(reading.position(i));

    reading.reversal();

    QCOMPARE(reading.platform.drawn, drawn);
    // Only the start-up deal has seeded.
    QCOMPARE(reading.platform.seeds.size(), std::size_t(1));
    QCOMPARE(column(reading.form, 0), (QList<int> { 10, 11, 12 }));
    QCOMPARE(column(reading.form, 1), (QList<int> { 0, 0, 1 }));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(reading.position(i), before[i]);
    // A position dealt reversed still reveals reversed with the mark now off.
    reading.click(1);
    QCOMPARE(reading.corient(1)->toPlainText(), QStringLiteral("Reversed"));
}

void TestWindowCommands::newReadingNeverChangesTheMark_data()
{
    QTest::addColumn<bool>("marked");

    QTest::newRow("marked") << true;
    QTest::newRow("not marked") << false;
}

void TestWindowCommands::newReadingNeverChangesTheMark()
{
    QFETCH(bool, marked);

    // One toggle before the loop starts the "not marked" row with the mark off; three new readings
    // in a row must each leave the mark as it was.
    ReadingFixture reading;
    if (!marked)
        reading.reversal();
    for (int n = 0; n < 3; ++n) {
        reading.newReading(dealOf({ n, n + 1, n + 2 }));
        QCOMPARE(reading.marked(), marked);
    }
}

void TestWindowCommands::markOffDealsAllUpright()
{
    ReadingFixture reading;
    reading.reversal();
    // Values that would deal every position reversed, were orientations drawn.
    for (int n = 0; n < 3; ++n) {
        // Resetting drawn makes each pass count only its own deal; three draws means no
        // orientations were drawn.
        reading.platform.drawn = 0;
        reading.newReading({ 0.1, 0.5, 0.9, 0.0, 0.0, 0.0 });
        QCOMPARE(reading.platform.drawn, std::size_t(3));
        // The test expects 0.1, 0.5 and 0.9 to deal cards 2, 11 and 19.
        QCOMPARE(column(reading.form, 0), (QList<int> { 2, 11, 19 }));
        // Every position is upright even though the undrawn values are all 0.
        QCOMPARE(column(reading.form, 1), (QList<int> { 1, 1, 1 }));
    }
}

void TestWindowCommands::markBackOnDealsReversalsAgain()
{
    ReadingFixture reading;
    reading.reversal();
    // With the mark off, the supplied zero orientations are never drawn, so all three come out
    // upright; once the mark is back on they are drawn again.
    reading.newReading(dealOf({ 1, 2, 3 }, { 0, 0, 0 }));
    QCOMPARE(column(reading.form, 1), (QList<int> { 1, 1, 1 }));
    reading.reversal();
    reading.newReading(dealOf({ 1, 2, 3 }, { 0, 1, 0 }));
    QCOMPARE(column(reading.form, 1), (QList<int> { 0, 1, 0 }));
}

void TestWindowCommands::newReadingTurnsEveryPositionFaceDown_data()
{
    QTest::addColumn<QList<int>>("revealed");

    QTest::newRow("one") << QList<int> { 1 };
    QTest::newRow("two") << QList<int> { 0, 2 };
    QTest::newRow("all three") << QList<int> { 0, 1, 2 };
}

void TestWindowCommands::newReadingTurnsEveryPositionFaceDown()
{
    QFETCH(QList<int>, revealed);

    ReadingFixture reading(dealOf({ 5, 6, 7 }, { 1, 0, 1 }));
    for (int i : revealed)
        reading.click(i);
    // The typed text must be gone after the new reading, because each position has to match
    // faceDown() again.
    reading.cdescript(1)->setFocus();
    QTest::keyClicks(reading.cdescript(1), QStringLiteral("typed"));

    reading.newReading(dealOf({ 15, 16, 17 }, { 0, 1, 0 }));

    for (int i = 0; i < 3; ++i)
        QCOMPARE(reading.position(i), reading.faceDown());
    QCOMPARE(column(reading.form, 0), (QList<int> { 15, 16, 17 }));
    QCOMPARE(column(reading.form, 1), (QList<int> { 0, 1, 0 }));
    // Revealing after the new reading shows the new card: index i shows 15 + i, so the "two" row
    // reveals position 0 and expects "15".
    reading.click(revealed.front());
    QCOMPARE(reading.cnum(revealed.front())->text(), QString::number(15 + revealed.front()));
}

void TestWindowCommands::newReadingWithNothingRevealedStillDeals()
{
    // Nothing is revealed before the new reading, yet it must still seed once more and deal.
    ReadingFixture reading(dealOf({ 1, 1, 1 }));
    const std::size_t seeded = reading.platform.seeds.size();
    reading.newReading(dealOf({ 20, 19, 18 }));
    QCOMPARE(reading.platform.seeds.size(), seeded + 1);
    QCOMPARE(column(reading.form, 0), (QList<int> { 20, 19, 18 }));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(reading.position(i), reading.faceDown());
}

void TestWindowCommands::catalogueIsTheSameAfterEveryNewReading()
{
    ReadingFixture reading;
    // Two catalogue entries are pinned first, so the start copy is known to be filled before later
    // copies are compared with it.
    const Deck atStart = Form1TestDoor::deck(reading.form);
    QCOMPARE(atStart(0, 1).pic, Integer(0));
    QCOMPARE(atStart(21, 0).pic, Integer(43));
    for (int n = 0; n < 3; ++n) {
        // Each pass reveals a different position before dealing, so no reveal can leave a change
        // in the catalogue.
        reading.click(n);
        reading.newReading(dealOf({ 7 * n, 3, 21 - n }, { 0, 1, 0 }));
        QVERIFY(Form1TestDoor::deck(reading.form) == atStart);
    }
}

// QTEST_MAIN supplies main(), creating the application object the widgets need and running every
// private slot.
QTEST_MAIN(TestWindowCommands)
#include "tst_window_commands.moc"
