/*
 * Checks what a click on one of the three card pictures shows: the dealt card's picture, number,
 * name, orientation text and the meaning for that position. The expected values come from the
 * catalogue and the fixture's card pictures, not from what the form displays. Each test builds a
 * ReadingFixture from a deal, clicks, and reads back a PositionView, a face-down view or the
 * form's tables through Form1TestDoor. Later cases cover repeated clicks, new readings, typed
 * text, the reversal mark and clicks on other controls. The last case is a corrupted deal that
 * must raise exactly one error box and leave the program handling events.
 */
#include "deck/catalogue.h"
#include "support/form1testdoor.h"
#include "support/modalboxcatcher.h"
#include "support/readingfixture.h"
#include "window/cardrows.h"

#include <QTest>

#include <string_view>

namespace {

QString text(std::u16string_view view)
{
    // Copies the view into a std::u16string first, because QString::fromStdU16String takes a
    // string, not a view.
    return QString::fromStdU16String(std::u16string(view));
}

// What position i must show for card c in orientation o, from the catalogue.
PositionView revealed(ReadingFixture& reading, int i, int c, int o)
{
    // Card c's catalogue entry. The corrupted-deal test, whose card is out of range, calls this
    // helper only for valid cards.
    const CatalogueEntry& entry = catalogue[std::size_t(c)];
    // Orientation 1 means upright and any other value means reversed. Each orientation holds one
    // meaning per position, chosen by i below.
    const auto& meanings = o == 1 ? entry.upright : entry.reversed;
    // Pictures lie two per card, upright first: card c upright is picture 2c and reversed is 2c +
    // 1, so WORLD (21) reversed is picture 43. The orientation text is seven spaces when upright
    // and "Reversed" otherwise. Comparing cacheKey checks that the very pixmap is shown, not
    // merely one with equal pixels.
    return { reading.cardPic(2 * c + (o == 1 ? 0 : 1))->Picture().cacheKey(), QString::number(c),
        text(entry.name), o == 1 ? QStringLiteral("       ") : QStringLiteral("Reversed"),
        text(meanings[std::size_t(i)]) };
}

QImage faceImage(ReadingFixture& reading, int p)
{
    // Converted to RGB32 so it compares with shownInside() in one pixel format.
    return reading.cardPic(p)->Picture().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Turning a card over: a click on CardUse(Index).
class TestReveal : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot fills the table of rows that QTest runs its namesake once for.
    void revealShowsTheDealtCard_data();
    void revealShowsTheDealtCard();
    void revealedFaceIsOnTheScreen_data();
    void revealedFaceIsOnTheScreen();
    void cardBoxesHoldTheEmbeddedRowsInPlace();
    void revealLeavesOtherPositionsAndTablesAlone();
    void clickingTwiceShowsTheSame();
    void afterNewReadingShowsTheNewCard();
    void sameCardAtTwoPositionsShowsEachPositionsMeaning();
    void typedTextIsReplacedAtTheClickedPositionOnly();
    void cardDealtWithMarkOffRevealsUprightAfterMarkOn();
    void clicksElsewhereRevealNothing_data();
    void clicksElsewhereRevealNothing();
    void corruptedReadingIsReportedAndSurvived_data();
    void corruptedReadingIsReportedAndSurvived();
};

void TestReveal::revealShowsTheDealtCard_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");

    // Rows cover cards 0 and 21 in both orientations and every position. Cards 9 and 10 take their
    // names from the catalogue instead of spelling them out.
    QTest::newRow("THE FOOL upright, past") << 0 << 0 << 1 << "0" << "THE FOOL";
    QTest::newRow("THE FOOL reversed, future") << 2 << 0 << 0 << "0" << "THE FOOL";
    QTest::newRow("WORLD reversed, present") << 1 << 21 << 0 << "21" << "WORLD";
    QTest::newRow("WORLD upright, future") << 2 << 21 << 1 << "21" << "WORLD";
    QTest::newRow("card 9 upright, present") << 1 << 9 << 1 << "9" << text(catalogue[9].name);
    QTest::newRow("card 10 reversed, past") << 0 << 10 << 0 << "10" << text(catalogue[10].name);
}

void TestReveal::revealShowsTheDealtCard()
{
    QFETCH(int, position);
    QFETCH(int, card);
    QFETCH(int, orientation);
    QFETCH(QString, number);
    QFETCH(QString, name);

    // Card 4 fills the positions not under test, with mixed orientations; only the tested position
    // gets the row's card. For "WORLD reversed, present" the deal is cards {4, 21, 4} with
    // orientations {1, 0, 1}.
    std::array<int, 3> cards { 4, 4, 4 };
    std::array<int, 3> orientations { 1, 0, 1 };
    cards[std::size_t(position)] = card;
    orientations[std::size_t(position)] = orientation;
    ReadingFixture reading(dealOf(cards, orientations));

    reading.click(position);

    const PositionView shown = reading.position(position);
    QCOMPARE(shown, revealed(reading, position, card, orientation));
    QCOMPARE(shown.number, number);
    QCOMPARE(shown.name, name);
    // Seven spaces for upright and the eight letters of "Reversed" otherwise, so the orientation
    // text is never empty after a reveal.
    QCOMPARE(shown.orientation.size(), orientation == 1 ? 7 : 8);
    QVERIFY(!shown.meaning.isEmpty());
    // After a click, the orientation-label table holds "Reversed" at 0 and seven spaces at 1,
    // matching the orientation codes, and entry 2 stays empty.
    QCOMPARE(Form1TestDoor::OrientLabel(reading.form)(0), std::u16string(u"Reversed"));
    QCOMPARE(Form1TestDoor::OrientLabel(reading.form)(1), std::u16string(u"       "));
    QCOMPARE(Form1TestDoor::OrientLabel(reading.form)(2), std::u16string());
}

void TestReveal::revealedFaceIsOnTheScreen_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("orientation");

    QTest::newRow("upright face") << 0 << 6 << 1;
    QTest::newRow("reversed face") << 1 << 6 << 0;
    QTest::newRow("WORLD reversed, last face") << 2 << 21 << 0;
}

void TestReveal::revealedFaceIsOnTheScreen()
{
    QFETCH(int, position);
    QFETCH(int, card);
    QFETCH(int, orientation);

    // Card 1 upright fills the other positions, so their faces differ from the card under test.
    std::array<int, 3> cards { 1, 1, 1 };
    std::array<int, 3> orientations { 1, 1, 1 };
    cards[std::size_t(position)] = card;
    orientations[std::size_t(position)] = orientation;
    ReadingFixture reading(dealOf(cards, orientations));
    // Taken before the click, so the unclicked positions can be checked against the back.
    const QImage back
        = reading.cardBack()->Picture().toImage().convertToFormat(QImage::Format_RGB32);

    reading.click(position);

    // Same numbering as revealed(): card 6 upright is picture 12 and WORLD reversed is 43.
    const int face = 2 * card + (orientation == 1 ? 0 : 1);
    QCOMPARE(reading.shownInside(position), faceImage(reading, face));
    // face ^ 1 flips the lowest bit, giving the same card's other orientation (12 and 13). A
    // reveal that ignored orientation would fail here.
    QVERIFY(reading.shownInside(position) != faceImage(reading, face ^ 1));
    // Every unclicked position must still show the card back.
    for (int i = 0; i < 3; ++i)
        if (i != position)
            QCOMPARE(reading.shownInside(i), back);
}

void TestReveal::cardBoxesHoldTheEmbeddedRowsInPlace()
{
    ReadingFixture reading(dealOf({ 6, 21, 0 }, { 1, 0, 1 }));
    reading.click(1);

    // Compares pixel-buffer addresses, not pixel values. The shown pictures are expected to use
    // the very rows CardRows holds for the back and for face 43 (2 × 21 + 1, WORLD reversed).
    const auto rowsShown
        = [&reading](int i) { return reading.cardUse(i)->Picture().toImage().constBits(); };
    QCOMPARE(rowsShown(0), CardRows::picture(CardRows::back));
    QCOMPARE(rowsShown(1), CardRows::picture(CardRows::face(43)));
    QCOMPARE(rowsShown(2), CardRows::picture(CardRows::back));
}

void TestReveal::revealLeavesOtherPositionsAndTablesAlone()
{
    ReadingFixture reading(dealOf({ 2, 3, 4 }, { 0, 1, 0 }));
    // Snapshots of the deck and dealt tables, compared after the click to show that a reveal only
    // reads them.
    const Deck deck = Form1TestDoor::deck(reading.form);
    const Dealt dealt = Form1TestDoor::dealt(reading.form);

    reading.click(1);

    // The two unclicked positions must still look exactly face down.
    QCOMPARE(reading.position(0), reading.faceDown());
    QCOMPARE(reading.position(2), reading.faceDown());
    QVERIFY(Form1TestDoor::deck(reading.form) == deck);
    QVERIFY(Form1TestDoor::dealt(reading.form) == dealt);
    // The reversal mark still reads as set after the click.
    QVERIFY(reading.marked());
}

void TestReveal::clickingTwiceShowsTheSame()
{
    ReadingFixture reading(dealOf({ 12, 13, 14 }, { 0, 1, 0 }));
    reading.click(2);
    const PositionView first = reading.position(2);
    // A second click on the same position must rebuild an identical view. The last check ties that
    // view to card 14 reversed at position 2.
    reading.click(2);
    QCOMPARE(reading.position(2), first);
    QCOMPARE(first, revealed(reading, 2, 14, 0));
}

void TestReveal::afterNewReadingShowsTheNewCard()
{
    ReadingFixture reading(dealOf({ 12, 13, 14 }, { 0, 1, 0 }));
    reading.click(0);
    // The new deal puts card 3 upright at position 0. The click must read the new deal, not repeat
    // what the first click showed.
    reading.newReading(dealOf({ 3, 13, 14 }, { 1, 1, 0 }));
    reading.click(0);
    QCOMPARE(reading.position(0), revealed(reading, 0, 3, 1));
}

void TestReveal::sameCardAtTwoPositionsShowsEachPositionsMeaning()
{
    // Card 17 reversed at both position 0 and position 2, with card 5 between them.
    ReadingFixture reading(dealOf({ 17, 5, 17 }, { 0, 1, 0 }));
    reading.click(0);
    reading.click(2);
    const PositionView past = reading.position(0);
    const PositionView future = reading.position(2);
    QCOMPARE(past, revealed(reading, 0, 17, 0));
    QCOMPARE(future, revealed(reading, 2, 17, 0));
    // Picture, number, name and orientation come from the card, so they match at both positions.
    // The meaning comes from the position, so it must differ.
    QCOMPARE(past.picture, future.picture);
    QCOMPARE(past.number, future.number);
    QCOMPARE(past.name, future.name);
    QCOMPARE(past.orientation, future.orientation);
    QVERIFY(past.meaning != future.meaning);
}

void TestReveal::typedTextIsReplacedAtTheClickedPositionOnly()
{
    // A deal of cards only; the expected view below treats card 9 as upright.
    ReadingFixture reading(dealOf({ 8, 9, 10 }));
    // Types into the name, meaning and orientation boxes at positions 0 and 1. Each box gets focus
    // first so the keys reach it.
    for (int i : { 0, 1 }) {
        for (TextBox* box : { reading.cname(i), reading.cdescript(i), reading.corient(i) }) {
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("typed"));
        }
    }

    reading.click(1);

    QCOMPARE(reading.position(1), revealed(reading, 1, 9, 1));
    // Position 0 was not clicked, so its typed text must survive the reveal at position 1.
    QCOMPARE(reading.cname(0)->toPlainText(), QStringLiteral("typed"));
    QCOMPARE(reading.cdescript(0)->toPlainText(), QStringLiteral("typed"));
    QCOMPARE(reading.corient(0)->toPlainText(), QStringLiteral("typed"));
}

void TestReveal::cardDealtWithMarkOffRevealsUprightAfterMarkOn()
{
    ReadingFixture reading;
    // The first reversal() turns the mark off before dealing, and the second turns it back on, as
    // the check below confirms.
    reading.reversal();
    // Six draws given directly instead of random ones. The test expects them to deal card 11 (0.5
    // × 22) at position 1.
    reading.newReading({ 0.5, 0.5, 0.5, 0.0, 0.0, 0.0 });
    reading.reversal();
    QVERIFY(reading.marked());

    reading.click(1);

    // The card is expected upright: it was dealt with the mark off, and turning the mark on
    // afterwards does not reverse it.
    QCOMPARE(reading.position(1), revealed(reading, 1, 11, 1));
    QCOMPARE(reading.corient(1)->toPlainText(), QStringLiteral("       "));
}

void TestReveal::clicksElsewhereRevealNothing_data()
{
    QTest::addColumn<QString>("name");

    // Five control arrays by three indexes make 15 rows, each tagged and named like "Cnum(1)".
    for (const char* array : { "Label1", "Cnum", "Cname", "Corient", "Cdescript" })
        for (int i = 0; i < 3; ++i)
            QTest::addRow("%s(%d)", array, i)
                << QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i);
}

void TestReveal::clicksElsewhereRevealNothing()
{
    QFETCH(QString, name);

    ReadingFixture reading(dealOf({ 6, 7, 8 }));
    // Finds the control on the form by that name.
    QWidget* control = reading.control<QWidget>(name);
    // A single click through the fixture, then a double click; neither may reveal anything.
    reading.userClick(control);
    QTest::mouseDClick(control, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(reading.position(i), reading.faceDown());
    // The orientation-label table stays empty, so no reveal filled it.
    QCOMPARE(Form1TestDoor::OrientLabel(reading.form)(0), std::u16string());
}

void TestReveal::corruptedReadingIsReportedAndSurvived_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("number");

    // Each row puts a subscript that the deck table refuses. The report names both subscripts as
    // "index (card, orientation)".
    QTest::newRow("card 22") << 22 << 1 << "deck" << "index (22, 1)" << "22";
    QTest::newRow("card -1") << -1 << 0 << "deck" << "index (-1, 0)" << "-1";
    QTest::newRow("orientation 2") << 5 << 2 << "deck" << "index (5, 2)" << "5";
}

void TestReveal::corruptedReadingIsReportedAndSurvived()
{
    QFETCH(int, card);
    QFETCH(int, orientation);
    QFETCH(QString, object);
    QFETCH(QString, operation);
    QFETCH(QString, number);

    ReadingFixture reading(dealOf({ 6, 7, 8 }));
    // A reference into the form's dealt table. Position 1 gets the bad card in column 0 and the
    // bad orientation in column 1.
    Dealt& dealt = Form1TestDoor::dealt(reading.form);
    dealt(1, 0) = Integer(card);
    dealt(1, 1) = Integer(orientation);
    // Copies of both tables, used after the failure to show that neither changed.
    const Dealt corrupted = dealt;
    const Deck deck = Form1TestDoor::deck(reading.form);
    // Records the modal boxes shown, so the error report can be read back.
    ModalBoxCatcher catcher;

    reading.click(1);

    // Exactly one box: the failing click is reported once.
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    const QString report = catcher.boxes.front().text;
    QVERIFY2(report.contains(QStringLiteral("Subscript out of range")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("Object: ") + object), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("Operation: ") + operation), qPrintable(report));
    QCOMPARE(catcher.boxes.front().title, QStringLiteral("Rovor by Quillmoor - v1.0"));
    // The caption written before the failure stays; nothing after it happened.
    QCOMPARE(reading.position(1),
        (PositionView { reading.cardBack()->Picture().cacheKey(), number, {}, {}, {} }));
    // The failure changed neither the dealt table nor the deck table.
    QVERIFY(Form1TestDoor::dealt(reading.form) == corrupted);
    QVERIFY(Form1TestDoor::deck(reading.form) == deck);

    // The program goes on handling events.
    reading.click(0);
    // A valid click on another position works normally after the failure.
    QCOMPARE(reading.position(0), revealed(reading, 0, 6, 1));
    // A fresh deal replaces the corrupted one; position 1 then reveals card 2 upright.
    reading.newReading(dealOf({ 1, 2, 3 }));
    reading.click(1);
    QCOMPARE(reading.position(1), revealed(reading, 1, 2, 1));
    // Still one box: nothing from the failure fails again later.
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
}

// Builds the test program with an application object, which the widgets need.
QTEST_MAIN(TestReveal)
#include "tst_reveal.moc"
