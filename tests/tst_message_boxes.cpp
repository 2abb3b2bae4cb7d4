/*
 * Tests the Instructions and About message boxes. Each test gets a fresh window dealt with cards
 * 2, 9 and 16, with orientations 1, 0 and 1. The open helper triggers a menu item while a
 * ModalBoxCatcher records every box shown, then returns the one box. WindowState takes a snapshot
 * of the positions, captions, mark, dealt table and deck before a box opens, and compares it with
 * the state afterwards. This shows that the boxes change nothing in the window, while still
 * blocking the window as long as they are open.
 */
#include "support/form1testdoor.h"
#include "support/modalboxcatcher.h"
#include "support/readingfixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace {

// The lines are expected between line breaks: sixteen lines, including two blank ones.
const QStringList instructionLines {
    "Click on 'New Reading' under the File menu.",
    "Click on the back of any card to flip it over.",
    "Meanings will appear below.",
    "Click on 'New Reading' under File menu to begin again.",
    "",
    "Options available in this release include reversals.",
    "Click on the 'Reversal' under the Options menu to turn",
    "this feature on and off. A check indicates that some cards",
    "may appear reversed along with their appropriate changed",
    "meanings. No check ensures all cards are delt upright.",
    "",
    "Duplicate cards are a possibility under this program.",
    "Multiples of the same card indicate a very strong influence",
    "in your life. Make special note if the card is reversed in",
    "one position, and upright in another. This may indicate a",
    "strengthening or weakening of this influence.",
};

// Everything of the window that a box must leave as it found it.
struct WindowState {
    QList<PositionView> positions;
    QStringList captions;
    bool marked;
    QList<int> dealt;
    Deck deck { "deck" };

    // The deck copied from the window replaces the default-named deck. The dealt table is
    // flattened position by position as card then orientation, giving six integers.
    explicit WindowState(ReadingFixture& reading)
        : marked(reading.marked())
        , deck(Form1TestDoor::deck(reading.form))
    {
        for (int i = 0; i < 3; ++i) {
            positions.append(reading.position(i));
            captions.append(reading.label1(i)->text());
            for (int column = 0; column < 2; ++column)
                dealt.append(Form1TestDoor::dealt(reading.form)(i, column));
        }
    }

    friend bool operator==(const WindowState& a, const WindowState& b)
    {
        return a.positions == b.positions && a.captions == b.captions && a.marked == b.marked
            && a.dealt == b.dealt && a.deck == b.deck;
    }
};

} // namespace

// The "Instructions" command and the "About" item of "Help".
class TestMessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void instructionsBoxShowsTheUsageText();
    void instructionsLinesMeetAtACarriageReturnAlone();
    void aboutBoxShowsFourLines();
    void boxesHaveOneOkButtonAndNoIcon_data();
    void boxesHaveOneOkButtonAndNoIcon();
    void boxIsModal_data();
    void boxIsModal();
    void boxLeavesTheWindowAsItWas_data();
    void boxLeavesTheWindowAsItWas();
    void sameBoxTwiceShowsTheSameText_data();
    void sameBoxTwiceShowsTheSameText();

private:
    ModalBoxCatcher::Box open(const char* item);

    std::unique_ptr<ReadingFixture> reading;
};

void TestMessageBoxes::init()
{
    // The fixture's deal puts card 2 at position 0. The checks made after a box closes rely on
    // that card.
    reading = std::make_unique<ReadingFixture>(dealOf({ 2, 9, 16 }, { 1, 0, 1 }));
}

void TestMessageBoxes::cleanup()
{
    reading.reset();
}

ModalBoxCatcher::Box TestMessageBoxes::open(const char* item)
{
    ModalBoxCatcher catcher;
    reading->item(item)->trigger();
    // When zero boxes or several boxes open, the returned box has an empty text, no buttons, no
    // modality and a title that states the count. Any later check then fails and shows that count.
    if (catcher.boxes.size() != 1)
        return { QStringLiteral("(%1 boxes opened)").arg(catcher.boxes.size()), {}, {},
            QMessageBox::NoIcon, false };
    return catcher.boxes.front();
}

void TestMessageBoxes::instructionsBoxShowsTheUsageText()
{
    const ModalBoxCatcher::Box box = open("instructions");
    QCOMPARE(box.title, QStringLiteral("Instructions for Rovor by Quillmoor"));
    // Carriage returns reach the screen as line breaks, one for one.
    QCOMPARE(box.text.split('\n'), instructionLines);
    // There are 15 breaks for 16 lines, with none leading or trailing. Every other character must
    // be printable ASCII.
    QCOMPARE(box.text.size(), 731);
    QCOMPARE(box.text.count('\n'), 15);
    QVERIFY(!box.text.startsWith('\n') && !box.text.endsWith('\n'));
    QVERIFY(!box.text.contains('\r'));
    for (const QChar c : box.text)
        QVERIFY(c == '\n' || (c.unicode() >= 32 && c.unicode() < 127));
}

void TestMessageBoxes::instructionsLinesMeetAtACarriageReturnAlone()
{
    const QStringList lines = open("instructions").text.split('\n');
    QCOMPARE(lines.size(), 16);
    QVERIFY(lines[6].endsWith("to turn"));
    QVERIFY(lines[7].startsWith("this feature"));
    QVERIFY(lines[9].contains("delt upright."));
    QVERIFY(lines[4].isEmpty() && lines[10].isEmpty());
    for (const QString& line : lines)
        QCOMPARE(line, line.trimmed());
}

void TestMessageBoxes::aboutBoxShowsFourLines()
{
    const ModalBoxCatcher::Box box = open("about");
    QCOMPARE(box.title, QStringLiteral("About Rovor by Quillmoor"));
    const QStringList lines = box.text.split('\n');
    QCOMPARE(lines.size(), 4);
    for (const QString& line : lines)
        QVERIFY(!line.trimmed().isEmpty());
    // The first line must hold the program's name, "1.0" and a four-digit year beginning with 20.
    // The last two lines must match a web host pattern and a mail address pattern under the
    // example domain.
    QVERIFY(lines[0].contains("Rovor") && lines[0].contains("1.0")
        && lines[0].contains(QRegularExpression("\\b20\\d\\d\\b")));
    QVERIFY(lines[1].contains("Quillmoor"));
    QVERIFY(QRegularExpression("^www\\.[a-z]+\\.example$").match(lines[2]).hasMatch());
    QVERIFY(QRegularExpression("^[a-z]+@[a-z]+\\.example$").match(lines[3]).hasMatch());
}

void TestMessageBoxes::boxesHaveOneOkButtonAndNoIcon_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("instructions") << "instructions";
    QTest::newRow("about") << "about";
}

void TestMessageBoxes::boxesHaveOneOkButtonAndNoIcon()
{
    QFETCH(QString, item);
    const ModalBoxCatcher::Box box = open(qPrintable(item));
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton> { QMessageBox::Ok });
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QVERIFY(box.modal);
}

void TestMessageBoxes::boxIsModal_data()
{
    boxesHaveOneOkButtonAndNoIcon_data();
}

void TestMessageBoxes::boxIsModal()
{
    QFETCH(QString, item);

    const WindowState before(*reading);
    QMenuBar* bar = reading->form.menuBar();
    QAction* file = bar->actions().front();
    bool menuOpened = true;
    // The catcher runs this callback while the box is still showing. Card clicks and a click on
    // the File menu must then reach neither the cards nor the menu.
    ModalBoxCatcher catcher([&](QMessageBox& box) {
        QVERIFY(QApplication::activeModalWidget() == &box);
        for (int i = 0; i < 3; ++i)
            reading->click(i);
        reading->userClick(bar, bar->actionGeometry(file).center());
        menuOpened = QApplication::activePopupWidget() != nullptr;
    });

    reading->item(qPrintable(item))->trigger();

    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    QVERIFY(!menuOpened);
    QVERIFY(WindowState(*reading) == before);

    // Once the box is closed the window answers again.
    reading->click(0);
    // After the box closes, clicking position 0 reveals card 2, which shows the window takes
    // clicks again.
    QCOMPARE(reading->cnum(0)->text(), QStringLiteral("2"));
    reading->userClick(bar, bar->actionGeometry(file).center());
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    // Closes the File menu, so that no popup stays open into the next test.
    QApplication::activePopupWidget()->close();
}

void TestMessageBoxes::boxLeavesTheWindowAsItWas_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("marked");

    for (const char* item : { "instructions", "about" }) {
        QTest::addRow("%s, mark on", item) << item << true;
        QTest::addRow("%s, mark off", item) << item << false;
    }
}

void TestMessageBoxes::boxLeavesTheWindowAsItWas()
{
    QFETCH(QString, item);
    QFETCH(bool, marked);

    // Each row is run with the mark both on and off, so that the snapshot covers both states of
    // the Reversal item.
    if (!marked)
        reading->reversal();
    reading->click(1);
    reading->cname(2)->setFocus();
    QTest::keyClicks(reading->cname(2), QStringLiteral("typed"));
    const WindowState before(*reading);
    // The platform's draw count must not move, which shows that opening a box draws no random
    // values.
    const std::size_t drawn = reading->platform.drawn;

    QVERIFY(open(qPrintable(item)).modal);

    QVERIFY(WindowState(*reading) == before);
    QCOMPARE(reading->platform.drawn, drawn);
    // Text the user typed into a name box must survive the box.
    QCOMPARE(reading->cname(2)->toPlainText(), QStringLiteral("typed"));
}

void TestMessageBoxes::sameBoxTwiceShowsTheSameText_data()
{
    boxesHaveOneOkButtonAndNoIcon_data();
}

void TestMessageBoxes::sameBoxTwiceShowsTheSameText()
{
    QFETCH(QString, item);
    const ModalBoxCatcher::Box first = open(qPrintable(item));
    const ModalBoxCatcher::Box second = open(qPrintable(item));
    QCOMPARE(second.title, first.title);
    QCOMPARE(second.text, first.text);
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"
