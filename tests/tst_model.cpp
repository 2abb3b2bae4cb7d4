#include "deck/catalogue.h"
#include "support/form1testdoor.h"
#include "support/modalboxcatcher.h"
#include "support/readingfixture.h"
#include "support/textinput.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <random>

namespace {

constexpr int actions = 10'000;

enum class Box { Name, Orientation, Meaning };

// A shown text for a failure message: its start and its length.
QByteArray brief(const QString& text)
{
    const QByteArray start = text.left(60).toUtf8() + (text.size() > 60 ? "..." : "");
    return '"' + start + "\" (" + QByteArray::number(text.size()) + " units)";
}

QString ucs4Text(const QList<uint>& points)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
}

bool stacks(char32_t c)
{
    return QChar::isMark(c) || QChar::category(c) == QChar::Other_Format;
}

// The stacking characters in a row at the start (or, from the back, at the
// end) of points.
int stackedRun(const QList<uint>& points, bool fromBack)
{
    int run = 0;
    while (run < points.size() && stacks(points[fromBack ? points.size() - 1 - run : run]))
        ++run;
    return run;
}

// input arriving at unit at of a box that shows shown (its end unless
// given): a single-line box takes it up to its first line break, a
// multi-line box makes each break a new line; the document's own marks and
// halves of characters become U+FFFD; no more than 30 marks and format
// characters in a row, the last run of the input giving way to the one it
// runs into; and no box holds more than the limit, cut between characters
// as a user sees them.
void takeIn(QString& shown, QString input, Box which, qsizetype at = -1)
{
    if (at < 0)
        at = shown.size();
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    if (which == Box::Meaning) {
        input.replace(lineBreak, QStringLiteral("\n"));
    } else {
        const qsizetype first = input.indexOf(lineBreak);
        if (first >= 0)
            input.truncate(first);
    }

    const int before = stackedRun(shown.left(at).toUcs4(), true);
    int run = before;
    QList<uint> kept;
    for (char32_t c : input.toUcs4()) {
        if (c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC || QChar::isSurrogate(c))
            c = 0xFFFD;
        if (stacks(c) && run >= TextBox::stackLimit)
            continue;
        run = stacks(c) ? run + 1 : 0;
        kept.append(c);
    }
    QString taken = ucs4Text(kept);

    const qsizetype room = std::max<qsizetype>(TextBox::inputLimit - shown.size(), 0);
    if (taken.size() > room) {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, taken);
        graphemes.setPosition(room);
        taken.truncate(graphemes.isAtBoundary() ? room : graphemes.toPreviousBoundary());
    }

    kept = taken.toUcs4();
    int tail = stackedRun(kept, true);
    if (tail == kept.size())
        tail += before;
    const int after = stackedRun(shown.mid(at).toUcs4(), false);
    while (tail + after > TextBox::stackLimit && !kept.isEmpty() && stacks(kept.back())) {
        kept.removeLast();
        --tail;
    }
    shown.insert(at, ucs4Text(kept));
}

struct Action {
    int weight;
    const char* name;
    std::function<void()> run;
};

// What the window must show, kept apart from the window: the mark, the
// reading and each position's view.
struct Model {
    bool marked = true;
    std::array<int, 3> cards {};
    std::array<int, 3> orientations {};
    std::array<PositionView, 3> positions {};
};

} // namespace

// Random user actions, each checked against a small model of the window.
class TestModel : public QObject {
    Q_OBJECT

private slots:
    void randomUseMatchesTheModel();

private:
    void deal(const std::vector<double>& values);
    void newReading(const std::vector<double>& values);
    void reveal(int i);
    void type(int i, Box which, const QString& word);
    void paste(int i, Box which, Payload payload);
    void drop(int i, Box which, Payload payload);
    TextBox* box(int i, Box which) const;
    QString& shown(int i, Box which);
    void openBox(const char* item, const char* title);
    void check(int step, const char* action);

    std::mt19937 random { 20260101 };
    std::unique_ptr<ReadingFixture> reading;
    Model model;
};

void TestModel::deal(const std::vector<double>& values)
{
    for (int i = 0; i < 3; ++i) {
        model.cards[i] = int(std::floor(values[i] * 22));
        model.orientations[i] = model.marked ? int(std::floor(values[3 + i] * 2)) : 1;
        model.positions[i] = reading->faceDown();
    }
}

void TestModel::newReading(const std::vector<double>& values)
{
    reading->newReading(values);
    deal(values);
}

void TestModel::reveal(int i)
{
    const int c = model.cards[i];
    const int o = model.orientations[i];
    const CatalogueEntry& entry = catalogue[std::size_t(c)];
    const auto& meanings = o == 1 ? entry.upright : entry.reversed;
    model.positions[i] = { reading->cardPic(2 * c + 1 - o)->Picture().cacheKey(),
        QString::number(c), QString::fromStdU16String(std::u16string(entry.name)),
        o == 1 ? QStringLiteral("       ") : QStringLiteral("Reversed"),
        QString::fromStdU16String(std::u16string(meanings[std::size_t(i)])) };
    reading->click(i);
}

TextBox* TestModel::box(int i, Box which) const
{
    return which == Box::Name       ? reading->cname(i)
        : which == Box::Orientation ? reading->corient(i)
                                    : reading->cdescript(i);
}

QString& TestModel::shown(int i, Box which)
{
    return which == Box::Name       ? model.positions[i].name
        : which == Box::Orientation ? model.positions[i].orientation
                                    : model.positions[i].meaning;
}

// Each of these puts its input at the end of the box's text.
void TestModel::type(int i, Box which, const QString& word)
{
    box(i, which)->setFocus();
    QTest::keyClick(box(i, which), Qt::Key_End, Qt::ControlModifier);
    typeKeys(box(i, which), word);
    for (char32_t c : word.toUcs4())
        takeIn(shown(i, which), QString::fromUcs4(&c, 1), which);
}

void TestModel::paste(int i, Box which, Payload payload)
{
    box(i, which)->setFocus();
    QTest::keyClick(box(i, which), Qt::Key_End, Qt::ControlModifier);
    pasteInto(box(i, which), mimeOf(payload));
    takeIn(shown(i, which), textOf(payload), which);
}

void TestModel::drop(int i, Box which, Payload payload)
{
    box(i, which)->setFocus();
    QTest::keyClick(box(i, which), Qt::Key_End, Qt::ControlModifier);
    // The pointer finds the end of the text; beside a right-to-left mark it
    // may find the place before it.
    const QPoint end = box(i, which)->cursorRect().center();
    const qsizetype at = box(i, which)->cursorForPosition(end).position();
    dragOnto(box(i, which), *mimeOf(payload), end);
    takeIn(shown(i, which), textOf(payload), which, at);
}

void TestModel::openBox(const char* item, const char* title)
{
    ModalBoxCatcher catcher;
    reading->item(item)->trigger();
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    QCOMPARE(catcher.boxes.front().title, QLatin1String(title));
}

void TestModel::check(int step, const char* action)
{
    const QByteArray where = QByteArray("after action ") + QByteArray::number(step) + ": " + action;
    QVERIFY2(reading->marked() == model.marked, where);
    const Dealt& dealt = Form1TestDoor::dealt(reading->form);
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(dealt(i, 0) == model.cards[i] && dealt(i, 1) == model.orientations[i], where);
        const PositionView shown = reading->position(i);
        const PositionView& expected = model.positions[i];
        QVERIFY2(shown.picture == expected.picture, where);
        QVERIFY2(shown.number == expected.number, where + " number " + brief(shown.number));
        QVERIFY2(shown.name == expected.name, where + " name " + brief(shown.name));
        QVERIFY2(shown.orientation == expected.orientation,
            where + " label " + brief(shown.orientation));
        QVERIFY2(shown.meaning == expected.meaning, where + " meaning " + brief(shown.meaning));
        for (Box which : { Box::Name, Box::Orientation, Box::Meaning }) {
            const QString broken = brokenPromise(*box(i, which));
            QVERIFY2(broken.isEmpty(), where + ": " + broken.toUtf8());
        }
    }
}

void TestModel::randomUseMatchesTheModel()
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto values = [&] {
        std::vector<double> drawn(6);
        for (double& v : drawn)
            v = unit(random);
        return drawn;
    };
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    const std::vector<double> first = values();
    reading = std::make_unique<ReadingFixture>(first);
    deal(first);
    check(0, "start");

    // clang-format off
    // Among them what a keyboard or xdotool types of emoji, joiners, marks,
    // private use and line breaks, a key for each character.
    static const QStringList words { "a", "word", " two words", "Tarot's", "   ",
        "\U0001F52E", "\U0001F468\u200D\U0001F469", "e\u0301\u0301", "\uE000\u200F", "\u2029", "\u2028!" };
    const std::vector<Action> kinds {
        { 35, "reveal",           [&] { reveal(pick(3)); } },
        { 12, "New Reading",      [&] { newReading(values()); } },
        { 10, "Reversal",         [&] { reading->reversal(); model.marked = !model.marked; } },
        { 30, "typing",           [&] { type(pick(3), Box(pick(3)), words[pick(int(words.size()))]); } },
        {  4, "Instructions",     [&] { openBox("instructions", "Instructions for Rovor by Quillmoor"); } },
        {  4, "About",            [&] { openBox("about", "About Rovor by Quillmoor"); } },
        {  5, "click on a label", [&] { reading->userClick(pick(2) ? reading->label1(pick(3)) : reading->cnum(pick(3))); } },
        { 10, "paste",            [&] { paste(pick(3), Box(pick(3)), Payload(pick(payloadKinds))); } },
        {  6, "drop",             [&] { drop(pick(3), Box(pick(3)), Payload(pick(payloadKinds))); } },
    };
    // clang-format on
    std::vector<int> weights;
    for (const Action& kind : kinds)
        weights.push_back(kind.weight);
    std::discrete_distribution<int> choose(weights.begin(), weights.end());

    const Deck catalogueAtStart = Form1TestDoor::deck(reading->form);
    std::vector<int> counts(kinds.size());
    for (int step = 1; step <= actions; ++step) {
        const int k = choose(random);
        ++counts[std::size_t(k)];
        kinds[std::size_t(k)].run();
        check(step, kinds[std::size_t(k)].name);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(Form1TestDoor::deck(reading->form) == catalogueAtStart);
    // Every kind of action happened often enough to matter.
    for (int count : counts)
        QVERIFY(count > 50);
}

QTEST_MAIN(TestModel)
#include "tst_model.moc"
