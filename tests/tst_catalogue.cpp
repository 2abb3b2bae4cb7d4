/*
 * Tests the catalogue that Init_deck fills: 22 cards, each with an upright and a reversed record
 * holding a picture index, a name, a suit and meaning slots. Slots 0 to 2 are filled, and slots 3
 * and 4 stay empty. FilledDeck runs Init_deck once against a RecordingWindow and a
 * ScriptedPlatform, so each test starts from the state that start-up leaves. Row-driven tests
 * check every one of the 132 meanings against text rules, and twelve of them against quoted text.
 * Other tests check that the meanings are all distinct, where the typographic apostrophe may
 * appear, and that a second fill leaves the catalogue as it was while seeding and dealing again.
 * SnapshotWindow copies the deck at its first Show_back call, which shows the catalogue is
 * complete before the deal shows anything.
 */
#include "deck/deck.h"
#include "support/recordingwindow.h"
#include "support/scriptedplatform.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Indexed by the orientation value, so these names hold only while Reversed is 0 and Upright is 1.
const char* const orientationName[] = { "reversed", "upright" };
// Slot 0 is the past meaning, slot 1 the present and slot 2 the future.
const char* const positionName[] = { "past", "present", "future" };

// A catalogue filled the way start-up fills it.
struct FilledDeck {
    // Declared first because members are built in declaration order, and the window and platform
    // below take this log.
    std::vector<std::string> log;
    RecordingWindow window { log };
    // The platform is scripted with the single value 0.5 and records its calls in log.
    ScriptedPlatform platform { { 0.5 }, &log };
    Deck deck { "deck" };
    Dealt dealt { "dealt" };

    FilledDeck() { Init_deck(deck, dealt, window, platform); }
};

QString text(const std::u16string& s)
{
    return QString::fromStdU16String(s);
}

// One row for each of the 132 meaning texts.
void addTextRows()
{
    // 22 cards times 2 orientations times 3 slots gives the 132 rows.
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("slot");
    for (int c = 0; c < Cards; ++c)
        for (int o : { Upright, Reversed })
            for (int slot = 0; slot < 3; ++slot)
                QTest::addRow("card %d %s %s", c, orientationName[o], positionName[slot]) << c << o << slot;
}

// A window whose first operation snapshots the deck, to see what the deal finds.
class SnapshotWindow final : public ReadingWindow {
public:
    explicit SnapshotWindow(const Deck& deck)
        : deck(deck)
    {
    }
    // Only the first call copies the deck; later calls leave that copy as it was.
    void Show_back(Integer) override
    {
        if (!snapshot)
            snapshot = std::make_unique<Deck>(deck);
    }
    void Clear_texts() override { }
    // Answers True whenever the deal asks about reversal.
    Truth Reversal_checked() override { return True; }

    // Refers to the deck that Init_deck is filling, so the copy shows its state at the moment of
    // the first Show_back. That deck must outlive the window.
    const Deck& deck;
    std::unique_ptr<Deck> snapshot;
};

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void pictureIndexes();
    void namesAndSuits_data();
    void namesAndSuits();
    void meaningFollowsTheRules_data();
    void meaningFollowsTheRules();
    void meaningsAreAllDifferent();
    void exactlyTwoMeaningsExclaim();
    void typographicApostropheOnlyInHighPriestessUpright();
    void quotedMeanings_data();
    void quotedMeanings();
    void unusedSlotsStayEmpty();
    void secondFillLeavesTheCatalogueAndDealsAgain();
    void catalogueIsCompleteBeforeTheDeal();
};

void TestCatalogue::pictureIndexes()
{
    FilledDeck filled;
    QSet<int> seen;
    for (int c = 0; c < Cards; ++c) {
        // Upright pictures take the even indexes 2c and reversed ones the odd 2c + 1. The 44
        // distinct values therefore cover 0 to 43.
        QCOMPARE(int(filled.deck(c, Upright).pic), 2 * c);
        QCOMPARE(int(filled.deck(c, Reversed).pic), 2 * c + 1);
        seen << filled.deck(c, Upright).pic << filled.deck(c, Reversed).pic;
    }
    QCOMPARE(seen.size(), 44);
}

void TestCatalogue::namesAndSuits_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suit");

    const QStringList names { "THE FOOL", "THE MAGICIAN", "THE HIGH PRIESTESS", "THE EMPRESS",
        "THE EMPEROR", "THE HIEROPHANT", "THE LOVERS", "THE CHARIOT", "STRENGTH", "HERMIT",
        "THE WHEEL OF FORTUNE", "JUSTICE", "THE HANGED MAN", "DEATH", "TEMPERANCE", "DEVIL",
        "THE TOWER", "THE STAR", "THE MOON", "THE SUN", "JUDGMENT", "WORLD" };
    const QStringList suits { "Spade", "Diamond", "Club", "Heart" };
    for (int c = 0; c < Cards; ++c)
        QTest::addRow("card %d", c) << c << names[c] << (c < 4 ? suits[c] : QStringLiteral("suit"));
}

void TestCatalogue::namesAndSuits()
{
    QFETCH(int, card);
    QFETCH(QString, name);
    QFETCH(QString, suit);

    FilledDeck filled;
    for (int o : { Upright, Reversed }) {
        QCOMPARE(text(filled.deck(card, o).name), name);
        QCOMPARE(text(filled.deck(card, o).suit), suit);
    }
    static const QRegularExpression capitals(QStringLiteral("^[A-Z ]{5,20}$"));
    // Also guards the table above: each name is 5 to 20 capitals and spaces.
    QVERIFY(capitals.match(name).hasMatch());
}

void TestCatalogue::meaningFollowsTheRules_data()
{
    addTextRows();
}

void TestCatalogue::meaningFollowsTheRules()
{
    QFETCH(int, card);
    QFETCH(int, orientation);
    QFETCH(int, slot);

    FilledDeck filled;
    const QString meaning = text(filled.deck(card, orientation).descript(slot));

    // Length is counted in UTF-16 units, 47 to 167.
    QVERIFY2(meaning.size() >= 47 && meaning.size() <= 167, qPrintable(QString::number(meaning.size())));
    QVERIFY(meaning.front().isUpper());
    // Letters, spaces, full stops, commas, exclamation marks and apostrophes only.
    static const QRegularExpression allowed(QString::fromUtf8("^[A-Za-z .,!'\u2019]+$"));
    QVERIFY2(allowed.match(meaning).hasMatch(), qPrintable(meaning));
    QVERIFY2(!meaning.contains(QStringLiteral("  ")) && !meaning.startsWith(u' ') && !meaning.endsWith(u' '),
        qPrintable(meaning));
    // Two to six sentences or fragments, each closed by its mark and followed by a space.
    static const QRegularExpression sentence(QStringLiteral("[^.!]+[.!]( |$)"));
    int sentences = 0;
    qsizetype covered = 0;
    for (auto match = sentence.globalMatch(meaning); match.hasNext(); ++sentences)
        covered += match.next().capturedLength();
    QCOMPARE(covered, meaning.size());
    QVERIFY2(sentences >= 2 && sentences <= 6, qPrintable(meaning));
    // An exclamation mark may only close the whole text.
    QVERIFY(!meaning.chopped(1).contains(u'!'));
}

void TestCatalogue::meaningsAreAllDifferent()
{
    FilledDeck filled;
    QSet<QString> meanings;
    for (int c = 0; c < Cards; ++c)
        for (int o : { Upright, Reversed })
            for (int slot = 0; slot < 3; ++slot)
                meanings << text(filled.deck(c, o).descript(slot));
    // 132 distinct values means no two of the 132 texts are equal.
    QCOMPARE(meanings.size(), 132);
}

void TestCatalogue::exactlyTwoMeaningsExclaim()
{
    FilledDeck filled;
    int exclaiming = 0;
    for (int c = 0; c < Cards; ++c)
        for (int o : { Upright, Reversed })
            for (int slot = 0; slot < 3; ++slot)
                exclaiming += text(filled.deck(c, o).descript(slot)).endsWith(u'!');
    QCOMPARE(exclaiming, 2);
}

void TestCatalogue::typographicApostropheOnlyInHighPriestessUpright()
{
    FilledDeck filled;
    for (int c = 0; c < Cards; ++c) {
        for (int o : { Upright, Reversed }) {
            const Card& record = filled.deck(c, o);
            // Names and suits must be plain ASCII.
            for (const QString& field : { text(record.name), text(record.suit) })
                for (QChar ch : field)
                    QVERIFY(ch.unicode() < 128);
            for (int slot = 0; slot < 3; ++slot) {
                const QString meaning = text(record.descript(slot));
                // Every meaning of card 2 upright contains U+2019, and no other meaning does.
                const bool expected = c == 2 && o == Upright;
                QCOMPARE(meaning.contains(QChar(0x2019)), expected);
                for (QChar ch : meaning)
                    QVERIFY(ch.unicode() < 128 || ch.unicode() == 0x2019);
            }
        }
    }
}

void TestCatalogue::quotedMeanings_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("meaning");

    const auto row = [](int card, int orientation, int slot, const char* meaning) {
        QTest::addRow("card %d %s %s", card, orientationName[orientation], positionName[slot])
            << card << orientation << slot << QString::fromUtf8(meaning);
    };
    row(1, Upright, 0, "The beginning of the mastery of forces from beyond. One who has been the catalyst of "
                       "change. Will. The ability to manifest desires using the forces from above.");
    row(1, Upright, 1, "One who is beginning to master the forces from beyond. A catalyst of change. Will. Having "
                       "the ability to manifest one's desires using the forces from above.");
    row(1, Upright, 2, "To master the forces from beyond. To create change. Will. One who will be able to "
                       "manifest their desires using the forces from above.");
    row(1, Reversed, 0, "Indecision, a weak will. Power has been used for destructive ends.");
    row(1, Reversed, 1, "Indecisiveness and weak will. Using power for destructive ends.");
    row(1, Reversed, 2, "Indecision, will proving to be weak. Beware of using power for destructive ends.");
    row(2, Upright, 0, "Past influences that may still be hidden. A woman of a man\u2019s dreams, or a woman who "
                       "has become her own ideal. Intuition.");
    row(2, Upright, 1, "Hidden influences at work. The woman of a man\u2019s dreams, or the woman who has become "
                       "her own ideal. Intuition.");
    row(2, Upright, 2, "Watch out for hidden influences. A woman of a man\u2019s dreams, or the woman who is "
                       "becoming her own ideal. Intuition.");
    row(2, Reversed, 0, "Conceit and shallowness. A superficial situation where all had been known. Nothing was "
                        "hidden.");
    row(2, Reversed, 1, "Conceit. Shallowness. Situation is superficial. Nothing is hidden.");
    row(2, Reversed, 2, "Beware of Conceit or shallowness. Situation shall become superficial. Nothing will be "
                        "hidden.");
}

void TestCatalogue::quotedMeanings()
{
    QFETCH(int, card);
    QFETCH(int, orientation);
    QFETCH(int, slot);
    QFETCH(QString, meaning);

    FilledDeck filled;
    QCOMPARE(text(filled.deck(card, orientation).descript(slot)), meaning);
}

void TestCatalogue::unusedSlotsStayEmpty()
{
    FilledDeck filled;
    // The empty slots are checked after one, two and three fills; the fill made in the last round
    // is not checked.
    for (int call = 0; call < 3; ++call) {
        for (int c = 0; c < Cards; ++c) {
            for (int o : { Upright, Reversed }) {
                QVERIFY(filled.deck(c, o).descript(3).empty());
                QVERIFY(filled.deck(c, o).descript(4).empty());
            }
        }
        Init_deck(filled.deck, filled.dealt, filled.window, filled.platform);
    }
}

void TestCatalogue::secondFillLeavesTheCatalogueAndDealsAgain()
{
    FilledDeck filled;
    // The copy taken before the second fill is what the catalogue is compared with. Clearing the
    // log leaves it holding only the second call.
    const Deck first = filled.deck;
    filled.log.clear();
    // A new script, 0.0, so the second deal draws from a different value.
    filled.platform.script({ 0.0 });
    Init_deck(filled.deck, filled.dealt, filled.window, filled.platform);

    QVERIFY(filled.deck == first);
    // Two seeds are recorded across the two Init_deck calls.
    QCOMPARE(filled.platform.seeds.size(), std::size_t { 2 });
    QCOMPARE(filled.log.front(), "Time_of_day");
    QCOMPARE(filled.log.back(), "Next_random");
    // Under the 0.0 script the dealt entry (1, 0) becomes 0, which shows a new deal took place.
    QCOMPARE(int(filled.dealt(1, 0)), 0);
}

void TestCatalogue::catalogueIsCompleteBeforeTheDeal()
{
    // Built separately with the same 0.5 script, as the catalogue that start-up produces.
    FilledDeck reference;
    Deck deck { "deck" };
    Dealt dealt { "dealt" };
    SnapshotWindow window(deck);
    ScriptedPlatform platform({ 0.5 });
    Init_deck(deck, dealt, window, platform);

    QVERIFY(window.snapshot);
    // The copy taken at the first Show_back must already equal the fully filled catalogue.
    QVERIFY(*window.snapshot == reference.deck);
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
