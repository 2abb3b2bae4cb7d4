/*
 * Tests the runtime controls that forms are built from, and how their events are dispatched.
 * PictureBox, ControlArray, Label, MenuItem and Message_box are checked for their look, accessors
 * and errors. TextBox gets most of the cases: the support helpers bring text in by paste, drop,
 * keys and input method, and each route must keep the plain-text, length-limit, line-break and
 * combining-mark rules. TypedTextBox gives each such case a shown box holding "Tarot" with the
 * caret after it, and brokenPromise must come back empty afterwards. TestForm binds its menu items
 * and picture-box array with bindEvent, so a thrown runtime error must show up once on stderr and
 * in one modal box, while later events still run.
 */
#include "runtime/controlarray.h"
#include "runtime/dispatch.h"
#include "runtime/error.h"
#include "runtime/label.h"
#include "runtime/menuitem.h"
#include "runtime/messagebox.h"
#include "runtime/picturebox.h"
#include "runtime/textbox.h"
#include "support/modalboxcatcher.h"
#include "support/textinput.h"

#include <QClipboard>
#include <QScrollBar>
#include <QPainter>
#include <QTemporaryFile>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <unistd.h>

namespace {

// The four ways text reaches a box; rows name one of them.
enum class Route { Paste, Drop, Key, InputMethod };

// Reaches what the platform calls when the user pastes, as X11 calls it.
class PlatformTextBox : public TextBox {
public:
    using TextBox::TextBox;
    using TextBox::canInsertFromMimeData;
    using TextBox::createMimeDataFromSelection;
    using TextBox::insertFromMimeData;
};

// Brings text into box where its caret is, the way route does it.
void bringIn(TextBox* box, Route route, const QString& text)
{
    // Each route goes through its own support helper. Paste gives pasteInto the mime data itself,
    // while drop lends dropAtCaret a reference to it.
    switch (route) {
    case Route::Paste:
        pasteInto(box, mimeOfText(text));
        break;
    case Route::Drop:
        dropAtCaret(box, *mimeOfText(text));
        break;
    case Route::Key:
        typeKey(box, text);
        break;
    case Route::InputMethod:
        commitInto(box, text);
        break;
    }
}

const char* nameOf(Route route)
{
    switch (route) {
    case Route::Paste:
        return "paste";
    case Route::Drop:
        return "drop";
    case Route::Key:
        return "key";
    case Route::InputMethod:
        return "input method";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

// A combining acute accent, one UTF-16 unit long, used to build runs of stacked marks.
const QString acute = QStringLiteral("\u0301");
// Four people joined by three zero-width joiners. Four surrogate pairs plus three joiners make 11
// UTF-16 units, exactly the room the keystroke rows give it.
const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");

// A _data table of one row for each kind of text box.
void bothKindsOfTextBox()
{
    // A column of the Lines enum, so QTest can carry the box kind in each row.
    QTest::addColumn<TextBox::Lines>("lines");

    QTest::newRow("single line") << TextBox::Lines::Single;
    QTest::newRow("multi-line") << TextBox::Lines::Multi;
}

// A shown text box into which the user typed "Tarot", the caret after it.
struct TypedTextBox {
    // box is built with window as its parent. This works because window is declared first, and so
    // is constructed first.
    explicit TypedTextBox(TextBox::Lines lines)
        : box(lines, &window)
    {
        box.setGeometry(0, 0, 153, lines == TextBox::Lines::Single ? 19 : 153);
        window.show();
        // Waits until the window is on screen, so focus and the typed keys reach the box.
        QTEST_ASSERT(QTest::qWaitForWindowExposed(&window));
        box.setFocus();
        QTest::keyClicks(&box, QStringLiteral("Tarot"));
    }
    // Reads through Text(), the runtime accessor that the tests compare against.
    QString text() const { return QString::fromStdU16String(box.Text()); }

    // Declared before box. Members are destroyed in reverse order, so box is gone before window,
    // and window never deletes a child that is still a member.
    QWidget window;
    PlatformTextBox box;
};

// A picture whose every pixel differs from its neighbours, so any shift,
// crop or scale shows.
QPixmap patterned(int width, int height)
{
    // Red steps by 3 along x, green by 5 along y, and blue is x XOR y, each kept to a byte. Pixel
    // (1, 2) is (3, 10, 3), so neighbours differ in both directions.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 3 & 255, y * 5 & 255, (x ^ y) & 255));
    return QPixmap::fromImage(image);
}

QImage rendered(QWidget& widget)
{
    // Grabs the widget as drawn, in RGB32 to match the patterned source.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Captures what is written to stderr while alive.
class StderrCapture {
public:
    StderrCapture()
    {
        QTEST_ASSERT(file.open());
        // Flushed before the switch, so output buffered earlier does not land in the file.
        std::fflush(stderr);
        // Keeps a duplicate of the real stderr descriptor so it can be restored later.
        saved = dup(STDERR_FILENO);
        // From here on, descriptor 2 writes into the temporary file.
        dup2(file.handle(), STDERR_FILENO);
    }
    // Restores stderr even if text() was never called.
    ~StderrCapture() { restore(); }

    QString text()
    {
        // Restores first, which flushes stderr, so every captured line is in the file before it is
        // read back.
        restore();
        file.seek(0);
        return QString::fromUtf8(file.readAll());
    }

private:
    void restore()
    {
        // saved is -1 once restored, so a second call, from the destructor after text(), does
        // nothing.
        if (saved < 0)
            return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }

    QTemporaryFile file;
    int saved = -1;
};

// A form with two menu items and a control array of picture boxes, bound
// through the dispatch like a real form's events.
class TestForm : public QWidget {
public:
    TestForm()
    {
        setWindowTitle(QStringLiteral("Test form"));
        // Three boxes side by side at x = 0, 60 and 120, each 50 pixels square, loaded at indexes
        // 0 to 2.
        for (Integer i = 0; i < 3; ++i) {
            auto* box = new PictureBox(this);
            box->setGeometry(i * 60, 0, 50, 50);
            boxes.load(i, box);
        }
        // Bound through bindEvent, the dispatch under test, so events reach the handlers the way a
        // form's events do.
        bindEvent(failing, &MenuItem::Click, this, &TestForm::fail);
        bindEvent(counting, &MenuItem::Click, this, &TestForm::count);
        // The array binding is expected to hand the handler the index of the clicked element.
        bindEvent(boxes, &PictureBox::Click, this, &TestForm::boxClicked);
    }

    void fail()
    {
        // Set before the throw, showing that the handler ran up to the failure.
        written = true;
        throw OutOfRangeError("dealt", "index (5, 0)");
    }
    void count() { ++counted; }
    void boxClicked(Integer Index) { clickedIndexes.append(Index); }

    // Parented to the form, so they are deleted with it.
    MenuItem* failing = new MenuItem(u"Fail", this);
    MenuItem* counting = new MenuItem(u"Count", this);
    // Named "boxes", the object name that any refused index would report.
    ControlArray<PictureBox, 3> boxes { "boxes" };
    bool written = false;
    int counted = 0;
    QList<int> clickedIndexes;
};

} // namespace

class TestRuntimeForms : public QObject {
    Q_OBJECT

private slots:
    void pictureIsSharedNotCopied();
    void pictureBoxHasSunkenEdgeTwoPixelsWide();
    void pictureShownAtNaturalSizeFromInsideTopLeft_data();
    void pictureShownAtNaturalSizeFromInsideTopLeft();
    void pictureBoxClick_data();
    void pictureBoxClick();
    void controlArrayGivesItsElements();
    void controlArrayRefusesMissingElement_data();
    void controlArrayRefusesMissingElement();
    void labelShowsCaptionAsPlainText();
    void textBoxTextRoundTrip_data();
    void textBoxTextRoundTrip();
    void textBoxHasNoBorderNoScrollBarsAndTakesTyping_data() { bothKindsOfTextBox(); }
    void textBoxHasNoBorderNoScrollBarsAndTakesTyping();
    void multiLineTextBoxWrapsAtWords();
    void singleLineTextBoxStaysOneLine();
    void textBoxTakesOnlyPlainTextFromPasteAndDrop_data();
    void textBoxTakesOnlyPlainTextFromPasteAndDrop();
    void textBoxTakesNothingWhenThereIsNoData_data() { bothKindsOfTextBox(); }
    void textBoxTakesNothingWhenThereIsNoData();
    void textBoxInputStopsAtItsLimit_data() { bothKindsOfTextBox(); }
    void textBoxInputStopsAtItsLimit();
    void textBoxKeystrokeNeverGoesPastTheLimit_data();
    void textBoxKeystrokeNeverGoesPastTheLimit();
    void textBoxTakesLineBreaksAndDocumentMarks_data();
    void textBoxTakesLineBreaksAndDocumentMarks();
    void singleLineTextBoxShowsComposedTextOnOneLine();
    void textBoxBoundsRunsOfStackedMarks_data();
    void textBoxBoundsRunsOfStackedMarks();
    void textBoxDropTakesFromItsSourceOnlyWhatItKeeps_data();
    void textBoxDropTakesFromItsSourceOnlyWhatItKeeps();
    void menuItemCheckedIsMinusOneOrZero();
    void menuItemClickLeavesMarkToHandler();
    void messageBoxShowsTitleTextAndOneOkButton_data();
    void messageBoxShowsTitleTextAndOneOkButton();
    void messageBoxCarriageReturnsBreakLines();
    void messageBoxRefusesOtherStyles();
    void dispatchReportsRuntimeErrorAndGoesOn();
    void dispatchPassesArrayIndex();
};

// A QPixmap and its implicit copies share a cacheKey. Equal keys show that both boxes hold the
// given pixmap's data, not a converted copy.
void TestRuntimeForms::pictureIsSharedNotCopied()
{
    const QPixmap picture = patterned(150, 180);
    PictureBox holder;
    PictureBox shown;
    QVERIFY(holder.Picture().isNull());
    holder.setPicture(picture);
    shown.setPicture(holder.Picture());
    QCOMPARE(shown.Picture().cacheKey(), picture.cacheKey());
    QCOMPARE(holder.Picture().cacheKey(), picture.cacheKey());
}

void TestRuntimeForms::pictureBoxHasSunkenEdgeTwoPixelsWide()
{
    PictureBox box;
    box.setGeometry(0, 0, 154, 184);
    QCOMPARE(box.frameShape(), QFrame::Panel);
    QCOMPARE(box.frameShadow(), QFrame::Sunken);
    QCOMPARE(box.lineWidth(), 2);
    // A 2-pixel sunken panel leaves 150 × 180 inside a 154 × 184 box.
    QCOMPARE(box.contentsRect(), QRect(2, 2, 150, 180));
}

void TestRuntimeForms::pictureShownAtNaturalSizeFromInsideTopLeft_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("picture");

    QTest::newRow("exact fit") << QSize(154, 184) << QSize(150, 180);
    // 57 × 57 leaves 53 × 53 inside, showing only the top-left of the picture at full scale.
    QTest::newRow("box smaller: clipped, not scaled") << QSize(57, 57) << QSize(150, 180);
    // 200 × 220 leaves 196 × 216 inside, with the window's green showing to the right of the
    // picture.
    QTest::newRow("box larger: not stretched") << QSize(200, 220) << QSize(150, 180);
}

void TestRuntimeForms::pictureShownAtNaturalSizeFromInsideTopLeft()
{
    QFETCH(QSize, box);
    QFETCH(QSize, picture);

    QWidget window;
    window.setFixedSize(box);
    QPalette palette = window.palette();
    // A green background, to tell the area beside the picture apart from picture pixels.
    palette.setColor(QPalette::Window, QColor(0, 192, 0));
    window.setPalette(palette);
    PictureBox pictureBox(&window);
    pictureBox.setGeometry(QRect(QPoint(0, 0), box));
    const QPixmap pixmap = patterned(picture.width(), picture.height());
    pictureBox.setPicture(pixmap);

    const QImage shot = rendered(pictureBox);
    // The part that fits within the 2-pixel edges, 4 pixels smaller than the box in each
    // dimension.
    const QSize visible = picture.boundedTo(box - QSize(4, 4));
    // Offset (2, 2) in the shot against (0, 0) in the picture: the picture is drawn from the
    // inside top-left corner, unscaled.
    QCOMPARE(shot.copy(QRect(QPoint(2, 2), visible)),
        pixmap.toImage().convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), visible)));
    // When the box is wider than the picture, the first pixel past the picture must be the
    // window's green.
    if (box.width() - 4 > picture.width())
        QCOMPARE(QColor(shot.pixel(2 + picture.width(), 2)), QColor(0, 192, 0));
}

void TestRuntimeForms::pictureBoxClick_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releasedAt");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left, released inside") << Qt::LeftButton << QPoint(75, 90) << 1;
    // Released at x = 300, past the box's 154-pixel width, so no click.
    QTest::newRow("left, released outside") << Qt::LeftButton << QPoint(300, 90) << 0;
    QTest::newRow("right button") << Qt::RightButton << QPoint(75, 90) << 0;
}

void TestRuntimeForms::pictureBoxClick()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releasedAt);
    QFETCH(int, clicks);

    QWidget window;
    window.resize(400, 200);
    PictureBox box(&window);
    box.setGeometry(0, 0, 154, 184);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int clicked = 0;
    connect(&box, &PictureBox::Click, [&] { ++clicked; });

    // The press is always inside; only the button and the release point vary.
    QTest::mousePress(&box, button, {}, QPoint(75, 90));
    QTest::mouseRelease(&box, button, {}, releasedAt);
    QCOMPARE(clicked, clicks);
}

void TestRuntimeForms::controlArrayGivesItsElements()
{
    QWidget parent;
    ControlArray<Label, 3> array { "Cnum" };
    std::array<Label*, 3> made {};
    // array(i) must give back the very label loaded at index i.
    for (Integer i = 0; i < 3; ++i)
        array.load(i, made[i] = new Label(&parent));
    for (Integer i = 0; i < 3; ++i)
        QCOMPARE(&array(i), made[i]);
}

void TestRuntimeForms::controlArrayRefusesMissingElement_data()
{
    QTest::addColumn<long long>("index");
    QTest::addColumn<QString>("operation");

    QTest::newRow("one past the end") << 3LL << "element 3";
    QTest::newRow("negative") << -1LL << "element -1";
    QTest::newRow("largest 16-bit") << 32767LL << "element 32767";
    // 65537 is 1 in 16 bits. It must still be refused and reported with its full value.
    QTest::newRow("wraps to 1 in 16 bits") << 65537LL << "element 65537";
}

void TestRuntimeForms::controlArrayRefusesMissingElement()
{
    QFETCH(long long, index);
    QFETCH(QString, operation);

    QWidget parent;
    ControlArray<PictureBox, 3> array { "CardUse" };
    for (Integer i = 0; i < 3; ++i)
        array.load(i, new PictureBox(&parent));
    try {
        // Any index outside 0 to 2 must throw before an element is returned.
        array(index);
        QFAIL("a missing element was given");
    } catch (const RuntimeError& error) {
        QCOMPARE(QString::fromStdString(error.object()), QStringLiteral("CardUse"));
        QCOMPARE(QString::fromStdString(error.operation()), operation);
    }
}

void TestRuntimeForms::labelShowsCaptionAsPlainText()
{
    Label label;
    // An ampersand and markup, which a rich-text label would interpret.
    label.setCaption(u"PAST & <b>FUTURE</b>");
    QCOMPARE(label.Caption(), std::u16string(u"PAST & <b>FUTURE</b>"));
    // Plain text format, so the caption appears exactly as given.
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QVERIFY(!label.hasSelectedText());
    label.setCaption(u"");
    QVERIFY(label.text().isEmpty());
}

void TestRuntimeForms::textBoxTextRoundTrip_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("seven spaces") << QStringLiteral("       ");
    QTest::newRow("right single quotation mark") << QStringLiteral("The Fool\u2019s journey");
    QTest::newRow("markup stays text") << QStringLiteral("<i>not italic</i>");
}

// Each text goes through both kinds of box, including the empty string and seven spaces.
void TestRuntimeForms::textBoxTextRoundTrip()
{
    QFETCH(QString, text);

    for (TextBox::Lines lines : { TextBox::Lines::Single, TextBox::Lines::Multi }) {
        TextBox box(lines);
        box.setText(text.toStdU16String());
        QCOMPARE(box.Text(), text.toStdU16String());
    }
}

void TestRuntimeForms::textBoxHasNoBorderNoScrollBarsAndTakesTyping()
{
    QFETCH(TextBox::Lines, lines);

    QWidget window;
    TextBox box(lines, &window);
    box.setGeometry(0, 0, 150, 40);
    // 400 characters, far more than a 150 × 40 box shows, so scroll bars would appear if they were
    // allowed.
    box.setText(std::u16string(400, u'x'));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(box.frameShape(), QFrame::NoFrame);
    QVERIFY(!box.horizontalScrollBar()->isVisible());
    QVERIFY(!box.verticalScrollBar()->isVisible());
    QVERIFY(!box.isReadOnly());
    // Tab moves focus instead of typing a tab character.
    QVERIFY(box.tabChangesFocus());

    box.setText(u"typed:");
    box.setFocus();
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, QStringLiteral(" hello"));
    QCOMPARE(box.Text(), std::u16string(u"typed: hello"));
}

void TestRuntimeForms::multiLineTextBoxWrapsAtWords()
{
    QWidget window;
    TextBox box(TextBox::Lines::Multi, &window);
    box.setGeometry(0, 0, 153, 153);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString text = QStringLiteral("A meaning much wider than its box goes on to further "
                                        "lines, each of them broken between words.");
    box.setText(text.toStdU16String());

    QTextLayout* layout = box.document()->firstBlock().layout();
    QVERIFY(layout->lineCount() > 1);
    // Every line after the first must start right after a space, so wrapping breaks only between
    // words.
    for (int n = 1; n < layout->lineCount(); ++n) {
        const int start = layout->lineAt(n).textStart();
        QCOMPARE(text.at(start - 1), QLatin1Char(' '));
    }
    QCOMPARE(box.Text(), text.toStdU16String());
}

void TestRuntimeForms::singleLineTextBoxStaysOneLine()
{
    QWidget window;
    TextBox box(TextBox::Lines::Single, &window);
    box.setGeometry(0, 0, 100, 19);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box.setFocus();

    box.setText(u"THE FOOL");
    box.moveCursor(QTextCursor::End);
    // Return adds no line to a single-line box, and the "!" that follows joins the same line.
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("!"));
    QCOMPARE(box.Text(), std::u16string(u"THE FOOL!"));

    // Only the clipboard's first line is pasted, and the box stays at one block.
    QGuiApplication::clipboard()->setText(QStringLiteral(" and\nmore"));
    box.paste();
    QCOMPARE(box.Text(), std::u16string(u"THE FOOL! and"));
    QCOMPARE(box.document()->blockCount(), 1);
}

void TestRuntimeForms::textBoxTakesOnlyPlainTextFromPasteAndDrop_data()
{
    QTest::addColumn<TextBox::Lines>("lines");
    QTest::addColumn<Route>("route");
    QTest::addColumn<Payload>("payload");
    QTest::addColumn<QString>("shown"); // after "Tarot" was typed
    QTest::addColumn<bool>("dragAccepted");

    // The 5 letters of "Tarot" plus limit - 5 x's: the megabyte payload fills the box exactly to
    // inputLimit.
    const QString filled = QStringLiteral("Tarot") + QString(TextBox::inputLimit - 5, u'x');
    // A single-line box keeps only the first line; a multi-line box keeps them all.
    const QString firstLine = QStringLiteral("Tarotone");
    const QString allLines = QStringLiteral("Tarotone\ntwo\nthree\nfour");
    // clang-format off
    const struct { const char* name; Payload payload; QString single; QString multi; bool accepted; } rows[] {
        { "empty data",        Payload::Empty,   "Tarot",              "Tarot",              false },
        { "only a picture",    Payload::Picture, "Tarot",              "Tarot",              false },
        { "only a file list",  Payload::Urls,    "Tarot" + urlText,    "Tarot" + urlText,    true },
        { "text in lines",     Payload::Lines,   firstLine,            allLines,             true },
        { "1 MB of text",      Payload::Huge,    filled,               filled,               true },
    };
    // clang-format on
    for (const auto& row : rows) {
        // Every payload goes through both paste and drop, for both kinds of box.
        for (Route route : { Route::Paste, Route::Drop }) {
            const char* how = route == Route::Paste ? "paste" : "drop";
            QTest::addRow("%s, single line, %s", how, row.name)
                << TextBox::Lines::Single << route << row.payload << row.single << row.accepted;
            QTest::addRow("%s, multi-line, %s", how, row.name)
                << TextBox::Lines::Multi << route << row.payload << row.multi << row.accepted;
        }
    }
}

void TestRuntimeForms::textBoxTakesOnlyPlainTextFromPasteAndDrop()
{
    QFETCH(TextBox::Lines, lines);
    QFETCH(Route, route);
    QFETCH(Payload, payload);
    QFETCH(QString, shown);
    QFETCH(bool, dragAccepted);

    TypedTextBox typed(lines);
    // Only a drop reports whether it was accepted; a paste has nothing to compare.
    if (route == Route::Paste)
        pasteInto(&typed.box, mimeOf(payload));
    else
        QCOMPARE(dropAtCaret(&typed.box, *mimeOf(payload)), dragAccepted);

    // Sizes are compared first, so a mismatch on the megabyte row fails with a short message.
    QCOMPARE(typed.text().size(), shown.size());
    QCOMPARE(typed.text(), shown);
    // The caret follows what came in, so typing goes on after it.
    if (shown.size() < TextBox::inputLimit) {
        // Typed only when the box is under its limit, since a full box refuses the key.
        QTest::keyClicks(&typed.box, QStringLiteral("!"));
        QCOMPARE(typed.text(), shown + u'!');
    }
}

void TestRuntimeForms::textBoxTakesNothingWhenThereIsNoData()
{
    QFETCH(TextBox::Lines, lines);

    // With nothing on the clipboard or in the selection, X11 gives no data at all.
    TypedTextBox typed(lines);
    // A null pointer stands for no data at all; the box must refuse it, and inserting it must
    // leave the text unchanged.
    QVERIFY(!typed.box.canInsertFromMimeData(nullptr));
    typed.box.insertFromMimeData(nullptr);
    QCOMPARE(typed.text(), QStringLiteral("Tarot"));

    // An empty clipboard, then the three paste paths: the call itself, Ctrl+V and Shift+Insert.
    QGuiApplication::clipboard()->clear();
    typed.box.paste();
    QTest::keyClick(&typed.box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&typed.box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(typed.text(), QStringLiteral("Tarot"));
}

void TestRuntimeForms::textBoxInputStopsAtItsLimit()
{
    QFETCH(TextBox::Lines, lines);
    const qsizetype limit = TextBox::inputLimit;

    TypedTextBox typed(lines);
    // One unit short of the limit, with the caret at the end.
    typed.box.setText(std::u16string(limit - 1, u'a'));
    typed.box.moveCursor(QTextCursor::End);
    // A character made of two UTF-16 units is never split at the limit.
    pasteInto(&typed.box, [] {
        auto data = std::make_unique<QMimeData>();
        data->setText(QStringLiteral("\U0001F0CF"));
        return data;
    }());
    // With one unit free, the two-unit character is refused whole.
    QCOMPARE(typed.text(), QString(limit - 1, u'a'));

    // Only "b" fits, which fills the box.
    QTest::keyClicks(&typed.box, QStringLiteral("bc"));
    QCOMPARE(typed.text(), QString(limit - 1, u'a') + u'b');
    // Return would add a line break, which a full box also refuses.
    if (lines == TextBox::Lines::Multi) {
        QTest::keyClick(&typed.box, Qt::Key_Return);
        QCOMPARE(typed.text().size(), limit);
    }

    // Room made by deleting or selecting is room to type or paste into.
    QTest::keyClick(&typed.box, Qt::Key_Backspace);
    QTest::keyClicks(&typed.box, QStringLiteral("de"));
    // Backspace freed one unit, so "d" goes in and "e" is refused.
    QCOMPARE(typed.text(), QString(limit - 1, u'a') + u'd');
    // Home and then three Shift+Right select the first three letters.
    QTest::keyClick(&typed.box, Qt::Key_Home);
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(&typed.box, Qt::Key_Right, Qt::ShiftModifier);
    pasteInto(&typed.box, mimeOf(Payload::Huge));
    // Pasting over the selection frees three units, so three x's replace the three a's: 3 + (limit
    // - 4) + 1 = limit.
    QCOMPARE(typed.text(), QString(3, u'x') + QString(limit - 4, u'a') + u'd');

    // An input method's text is held to the limit as well.
    QInputMethodEvent composed;
    // A two-character commit with one unit free, once End and Backspace have removed the "d".
    composed.setCommitString(QStringLiteral("fg"));
    QTest::keyClick(&typed.box, Qt::Key_End);
    QTest::keyClick(&typed.box, Qt::Key_Backspace);
    QApplication::sendEvent(&typed.box, &composed);
    // Only "f" fits.
    QCOMPARE(typed.text(), QString(3, u'x') + QString(limit - 4, u'a') + u'f');
}

void TestRuntimeForms::textBoxKeystrokeNeverGoesPastTheLimit_data()
{
    QTest::addColumn<TextBox::Lines>("lines");
    QTest::addColumn<qsizetype>("room");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken");

    // One character made of two UTF-16 units.
    const QString crystalBall = QStringLiteral("\U0001F52E");
    // clang-format off
    const struct { const char* name; qsizetype room; QString typed; QString taken; } rows[] {
        { "letter, box full",                     0, "b",          "" },
        { "letter, room for it",                  1, "b",          "b" },
        { "surrogate pair, box full",             0, crystalBall,  "" },
        { "surrogate pair, room for half",        1, crystalBall,  "" },
        { "surrogate pair, room for it",          2, crystalBall,  crystalBall },
        { "joiner, box full",                     0, "\u200D",     "" },
        { "joiner, room for it",                  1, "\u200D",     "\u200D" },
        { "private use, box full",                0, "\uE000",     "" },
        { "right-to-left mark, box full",         0, "\u200F",     "" },
        { "soft hyphen, box full",                0, "\u00AD",     "" },
        { "joined emoji, room for part of it",    5, family,       "" },
        { "joined emoji, room for it",           11, family,       family },
    };
    // clang-format on
    for (const auto& row : rows) {
        // Each row runs in both kinds of box.
        QTest::addRow("single line, %s", row.name) << TextBox::Lines::Single << row.room << row.typed << row.taken;
        QTest::addRow("multi-line, %s", row.name) << TextBox::Lines::Multi << row.room << row.typed << row.taken;
    }
}

void TestRuntimeForms::textBoxKeystrokeNeverGoesPastTheLimit()
{
    QFETCH(TextBox::Lines, lines);
    QFETCH(qsizetype, room);
    QFETCH(QString, typed);
    QFETCH(QString, taken);

    TypedTextBox typed_(lines);
    // Fills the box so that exactly room units stay free.
    const QString full(TextBox::inputLimit - room, u'a');
    typed_.box.setText(full.toStdU16String());
    typed_.box.moveCursor(QTextCursor::End);
    typeKey(&typed_.box, typed);

    // A keystroke goes in whole or not at all. A surrogate pair with one unit free, or the 11-unit
    // family with 5 units free, adds nothing.
    QCOMPARE(typed_.text(), full + taken);
    // brokenPromise, from the support code, must find nothing to report for the box.
    QCOMPARE(brokenPromise(typed_.box), QString());
}

// Line and paragraph separators cut a single-line box after the first line and become line breaks
// in a multi-line box. Frame marks and the object replacement character turn into U+FFFD. Vertical
// tab and next line stay as given.
void TestRuntimeForms::textBoxTakesLineBreaksAndDocumentMarks_data()
{
    QTest::addColumn<TextBox::Lines>("lines");
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown"); // after "Tarot" was typed

    // clang-format off
    const struct { const char* name; QString mark; QString single; QString multi; QString keyed; } rows[] {
        // A key gives a line break alone; it puts in nothing where the box
        // takes nothing up to the break.
        { "line separator",       "\u2028", "one",            "one\ntwo",        "\n" },
        { "paragraph separator",  "\u2029", "one",            "one\ntwo",        "\n" },
        { "frame start",          "\uFDD0", "one\uFFFDtwo",   "one\uFFFDtwo",    "" },
        { "frame end",            "\uFDD1", "one\uFFFDtwo",   "one\uFFFDtwo",    "" },
        { "object replacement",   "\uFFFC", "one\uFFFDtwo",   "one\uFFFDtwo",    "\uFFFD" },
        { "vertical tab",         "\u000B", "one\u000Btwo",   "one\u000Btwo",    "" },
        { "next line",            "\u0085", "one\u0085two",   "one\u0085two",    "" },
    };
    // clang-format on
    for (const auto& row : rows) {
        // Paste, drop and input method carry the same three-part text; a key gets the mark alone,
        // below.
        for (Route route : { Route::Paste, Route::Drop, Route::InputMethod }) {
            // The mark sits between "one" and "two", so both what comes before it and what comes
            // after it can be checked.
            const QString input = "one" + row.mark + "two";
            QTest::addRow("%s, single line, %s", nameOf(route), row.name)
                << TextBox::Lines::Single << route << input << "Tarot" + row.single;
            QTest::addRow("%s, multi-line, %s", nameOf(route), row.name)
                << TextBox::Lines::Multi << route << input << "Tarot" + row.multi;
        }
        // A key that gives a line break adds nothing to a single-line box, so only "Tarot" is
        // expected.
        QTest::addRow("key, single line, %s", row.name) << TextBox::Lines::Single << Route::Key << row.mark
                                                        << "Tarot" + (row.keyed == "\n" ? QString() : row.keyed);
        QTest::addRow("key, multi-line, %s", row.name) << TextBox::Lines::Multi << Route::Key << row.mark
                                                       << "Tarot" + row.keyed;
    }
}

void TestRuntimeForms::textBoxTakesLineBreaksAndDocumentMarks()
{
    QFETCH(TextBox::Lines, lines);
    QFETCH(Route, route);
    QFETCH(QString, input);
    QFETCH(QString, shown);

    TypedTextBox typed(lines);
    bringIn(&typed.box, route, input);

    QCOMPARE(typed.text(), shown);
    QCOMPARE(brokenPromise(typed.box), QString());
    // One block per line, which is the count of "\n" plus one, so a kept separator must have
    // become a real block break.
    QCOMPARE(typed.box.document()->blockCount(), int(shown.count(u'\n')) + 1);
    // The caret follows what came in.
    QTest::keyClicks(&typed.box, QStringLiteral("!"));
    QCOMPARE(typed.text(), shown + u'!');
}

void TestRuntimeForms::singleLineTextBoxShowsComposedTextOnOneLine()
{
    // Text an input method is still composing shows in the box, not yet in it.
    TypedTextBox typed(TextBox::Lines::Single);
    // Preedit text holding a line separator and a paragraph separator, with no commit.
    QInputMethodEvent composing(QStringLiteral("one\u2028two\u2029three"), {});
    QApplication::sendEvent(&typed.box, &composing);
    // Composing text is only displayed; the box's text stays "Tarot".
    QCOMPARE(brokenPromise(typed.box), QString());
    QCOMPARE(typed.text(), QStringLiteral("Tarot"));
}

// Rows expect at most 30 marks after a base character, counted across the caret, through format
// characters, and by character rather than by unit. For example, 25 marks before the caret leave
// room for 5 more, and 10 before plus 10 after leave room for 10.
void TestRuntimeForms::textBoxBoundsRunsOfStackedMarks_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("before"); // the box's text before the caret
    QTest::addColumn<QString>("after"); // and after it
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("taken");

    // marks(n) repeats one mark n times, the acute accent unless another is given.
    const auto marks = [](int n, const QString& mark = acute) { return mark.repeated(n); };
    const QString stem = QStringLiteral("\U0001D165"); // a combining mark of two units
    // A zero-width space; the rows count it on the run along with the marks around it, so 15
    // accent-and-space pairs fill the 30.
    const QString zeroWidthSpace = QStringLiteral("\u200B");
    // clang-format off
    const struct { const char* name; QString before; QString after; QString input; QString taken; } rows[] {
        { "a long run pasted",              "",              "",          "a" + marks(40'000),       "a" + marks(30) },
        { "each letter its own run",        "",              "",          ("a" + marks(40)).repeated(3), ("a" + marks(30)).repeated(3) },
        { "a run the box ends with",        "a" + marks(25), "",          marks(10) + "b",           marks(5) + "b" },
        { "a mark typed on a full run",     "a" + marks(30), "",          acute,                     "" },
        { "a run around the caret",         "a" + marks(10), marks(10),   marks(15),                 marks(10) },
        { "a letter splits a run",          "a" + marks(20), marks(20),   "b" + marks(5),            "b" + marks(5) },
        { "format characters go on a run", "",              "",          "a" + (acute + zeroWidthSpace).repeated(20), "a" + (acute + zeroWidthSpace).repeated(15) },
        { "marks of two units",             "",              "",          "a" + marks(40, stem),     "a" + marks(30, stem) },
        { "joined emoji stay whole",        "",              "",          family.repeated(20),       family.repeated(20) },
    };
    // clang-format on
    for (const auto& row : rows) {
        // Every row runs through all four routes, except drops into text that goes on after the
        // caret.
        for (Route route : { Route::Paste, Route::Drop, Route::Key, Route::InputMethod }) {
            // The pointer can point between two characters, not into one.
            if (route == Route::Drop && !row.after.isEmpty())
                continue;
            QTest::addRow("%s, %s", nameOf(route), row.name) << route << row.before << row.after << row.input << row.taken;
        }
    }
}

void TestRuntimeForms::textBoxBoundsRunsOfStackedMarks()
{
    QFETCH(Route, route);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, input);
    QFETCH(QString, taken);

    // Both kinds of box, each set up afresh.
    for (TextBox::Lines lines : { TextBox::Lines::Single, TextBox::Lines::Multi }) {
        TypedTextBox typed(lines);
        typed.box.setText((before + after).toStdU16String());
        QTextCursor caret = typed.box.textCursor();
        // Puts the caret between before and after, where the input goes.
        caret.setPosition(int(before.size()));
        typed.box.setTextCursor(caret);
        bringIn(&typed.box, route, input);
        // Whatever is cut from the input, the box's own text on both sides must stay intact.
        QCOMPARE(typed.text(), before + taken + after);
        QCOMPARE(brokenPromise(typed.box), QString());
    }
}

// Rows expect Move only when all of the dragged text was taken, Copy when only part was, and
// Ignore when nothing was.
void TestRuntimeForms::textBoxDropTakesFromItsSourceOnlyWhatItKeeps_data()
{
    QTest::addColumn<QString>("dragged"); // the whole text of a meaning box
    QTest::addColumn<TextBox::Lines>("lines");
    QTest::addColumn<QString>("target"); // the text of the box it is dropped on
    QTest::addColumn<QString>("taken"); // what comes after it there
    QTest::addColumn<Qt::DropAction>("action");

    const QString lines = QStringLiteral("one\ntwo\nthree");
    // A full box, with no room at all.
    const QString full(TextBox::inputLimit, u'x');
    // Room for 5 units; "one\nt" is exactly five.
    const QString nearlyFull(TextBox::inputLimit - 5, u'x');
    // A base with 29 marks. One more acute fits, the second is dropped, and "x" starts afresh.
    const QString run = "a" + acute.repeated(29);
    // clang-format off
    QTest::newRow("all of it into a meaning box")   << lines          << TextBox::Lines::Multi  << ""         << lines          << Qt::MoveAction;
    QTest::newRow("first line into a name box")     << lines          << TextBox::Lines::Single << ""         << "one"          << Qt::CopyAction;
    QTest::newRow("up to the limit")                << lines          << TextBox::Lines::Multi  << nearlyFull << "one\nt"       << Qt::CopyAction;
    QTest::newRow("onto a run of marks")            << acute + acute + "x" << TextBox::Lines::Multi << run    << acute + "x"    << Qt::CopyAction;
    QTest::newRow("onto a full meaning box")        << lines          << TextBox::Lines::Multi  << full       << ""             << Qt::IgnoreAction;
    QTest::newRow("onto a full name box")           << lines          << TextBox::Lines::Single << full       << ""             << Qt::IgnoreAction;
    QTest::newRow("a line break first, name box")   << "\none"        << TextBox::Lines::Single << ""         << ""             << Qt::IgnoreAction;
    // clang-format on
}

void TestRuntimeForms::textBoxDropTakesFromItsSourceOnlyWhatItKeeps()
{
    QFETCH(QString, dragged);
    QFETCH(TextBox::Lines, lines);
    QFETCH(QString, target);
    QFETCH(QString, taken);
    QFETCH(Qt::DropAction, action);

    QWidget window;
    // Both boxes expose the mime hooks; the source uses them to make drag data from its selection.
    PlatformTextBox source(TextBox::Lines::Multi, &window);
    source.setGeometry(0, 0, 153, 153);
    PlatformTextBox onto(lines, &window);
    onto.setGeometry(160, 0, 153, lines == TextBox::Lines::Single ? 19 : 153);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    source.setText(dragged.toStdU16String());
    source.selectAll();
    onto.setText(target.toStdU16String());
    onto.moveCursor(QTextCursor::End);

    // A text box that starts a drag takes its selection away only when the
    // drop reports a move.
    const std::unique_ptr<QMimeData> data(source.createMimeDataFromSelection());
    // Drops at the caret, which sits at the end of the target's text.
    const QPoint end = onto.cursorRect().center();
    // Shift is held and both copy and move are allowed, leaving the choice of action to the box.
    const Qt::DropAction done = dragOnto(&onto, *data, end, Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier);
    // On a move, the source's selection, which is all of its text, is removed here.
    if (done == Qt::MoveAction)
        source.textCursor().removeSelectedText();

    QCOMPARE(done, action);
    QCOMPARE(QString::fromStdU16String(onto.Text()), target + taken);
    // The source is emptied only by a move and keeps its text otherwise.
    QCOMPARE(QString::fromStdU16String(source.Text()), action == Qt::MoveAction ? QString() : dragged);
}

void TestRuntimeForms::menuItemCheckedIsMinusOneOrZero()
{
    MenuItem item(u"Reversal", nullptr);
    // False reads as 0 and True as -1, as Truth values.
    QCOMPARE(item.Checked(), False);
    item.setChecked(True);
    QCOMPARE(item.Checked(), Truth(-1));
    QVERIFY(item.isChecked());
    // ~(-1) is 0, so the bitwise not of True unchecks the item.
    item.setChecked(static_cast<Truth>(~item.Checked()));
    QCOMPARE(item.Checked(), Truth(0));
    item.setChecked(7); // any non-zero value sets the mark
    // Reads back as True (-1), not as the 7 that was set.
    QCOMPARE(item.Checked(), True);
}

void TestRuntimeForms::menuItemClickLeavesMarkToHandler()
{
    MenuItem checked(u"Reversal", nullptr);
    checked.setChecked(True);
    MenuItem plain(u"About", nullptr);
    int clicks = 0;
    connect(&checked, &MenuItem::Click, [&] { ++clicks; });
    connect(&plain, &MenuItem::Click, [&] { ++clicks; });

    // trigger() fires Click. The checkable item keeps its mark, leaving any toggle to the handler.
    checked.trigger();
    plain.trigger();
    QCOMPARE(clicks, 2);
    QCOMPARE(checked.Checked(), True);
    // An item never checked does not become checkable.
    QVERIFY(!plain.isCheckable());
}

void TestRuntimeForms::messageBoxShowsTitleTextAndOneOkButton_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("shown");

    QTest::newRow("one line") << QStringLiteral("Hello") << QStringLiteral("Hello");
    // A carriage return becomes a line break on screen; two returns make an empty line.
    QTest::newRow("two lines") << QStringLiteral("one\rtwo") << QStringLiteral("one\ntwo");
    QTest::newRow("empty line between")
        << QStringLiteral("one\r\rtwo") << QStringLiteral("one\n\ntwo");
    QTest::newRow("markup stays text") << QStringLiteral("<b>x</b>") << QStringLiteral("<b>x</b>");
}

void TestRuntimeForms::messageBoxShowsTitleTextAndOneOkButton()
{
    QFETCH(QString, prompt);
    QFETCH(QString, shown);

    Qt::TextFormat format = Qt::AutoText;
    // The callback receives each box the catcher sees and records its text format.
    ModalBoxCatcher catcher([&](QMessageBox& box) { format = box.textFormat(); });
    // Style 0 asks for a plain box with a single OK button.
    const std::int32_t result = Message_box(prompt.toStdU16String(), 0, u"A title");

    // The value expected back for OK.
    QCOMPARE(result, 1);
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    const ModalBoxCatcher::Box& box = catcher.boxes.front();
    QCOMPARE(box.title, QStringLiteral("A title"));
    QCOMPARE(box.text, shown);
    QCOMPARE(box.buttons, QList<QMessageBox::StandardButton> { QMessageBox::Ok });
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QVERIFY(box.modal);
    // Plain text, so markup in the prompt appears literally.
    QCOMPARE(format, Qt::PlainText);
}

void TestRuntimeForms::messageBoxCarriageReturnsBreakLines()
{
    // Each carriage return is a line of its own on the screen: the box grows
    // by one line per return, two returns making an empty line.
    QList<int> heights;
    // Three prompts of one, two and three lines.
    for (const char16_t* prompt : { u"one", u"one\rtwo", u"one\r\rtwo" }) {
        // Records the preferred height of each box's label.
        ModalBoxCatcher catcher([&](QMessageBox& box) {
            heights.append(
                box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->sizeHint().height());
        });
        Message_box(prompt, 0, u"Lines");
    }
    QCOMPARE(heights.size(), 3);
    // The height of one line, from the first two prompts.
    const int line = heights[1] - heights[0];
    QVERIFY(line > 0);
    // The third prompt, with one more return, must add exactly one more line.
    QCOMPARE(heights[2] - heights[1], line);
}

void TestRuntimeForms::messageBoxRefusesOtherStyles()
{
    ModalBoxCatcher catcher;
    // Style 16 is refused with a runtime error before any box appears.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, Message_box(u"text", 16, u"title"));
    QVERIFY(catcher.boxes.empty());
}

void TestRuntimeForms::dispatchReportsRuntimeErrorAndGoesOn()
{
    TestForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ModalBoxCatcher catcher;
    // Captures stderr from here until text() is called.
    StderrCapture capture;

    // The handler sets its flag and then throws OutOfRangeError.
    form.failing->trigger();
    const QString written = capture.text();

    QVERIFY(form.written);
    // Exactly one line on stderr, naming the error, its object and its operation.
    QCOMPARE(written.count(QLatin1Char('\n')), 1);
    QVERIFY(written.contains(QStringLiteral("Subscript out of range")));
    QVERIFY(written.contains(QStringLiteral("dealt")));
    QVERIFY(written.contains(QStringLiteral("index (5, 0)")));
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    // The box takes its title from the form's window title.
    QCOMPARE(catcher.boxes.front().title, QStringLiteral("Test form"));
    QVERIFY(catcher.boxes.front().modal);
    const QString text = catcher.boxes.front().text;
    QVERIFY(text.contains(QStringLiteral("Subscript out of range")));
    QVERIFY(text.contains(QStringLiteral("Object: dealt")));
    QVERIFY(text.contains(QStringLiteral("Operation: index (5, 0)")));

    // The program goes on: later events run, a failing one again included.
    form.counting->trigger();
    // A second failure gives a second box. The counting item runs both before and after it.
    form.failing->trigger();
    form.counting->trigger();
    QCOMPARE(form.counted, 2);
    QCOMPARE(catcher.boxes.size(), std::size_t(2));
}

void TestRuntimeForms::dispatchPassesArrayIndex()
{
    TestForm form;
    form.resize(200, 200);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Clicks in a mixed order; the handler must receive each box's own index.
    for (Integer i : { 2, 0, 1 })
        QTest::mouseClick(&form.boxes(i), Qt::LeftButton);
    QCOMPARE(form.clickedIndexes, (QList<int> { 2, 0, 1 }));
}

// Needs an application object for the widgets and the clipboard.
QTEST_MAIN(TestRuntimeForms)
#include "tst_runtime_forms.moc"
