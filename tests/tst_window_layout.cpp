/*
 * Checks the main window's geometry, fonts, colours, frames, window flags, menus and tab order
 * against fixed pixel values. init gives every test function and data row a fresh ReadingFixture,
 * and cleanup destroys it, so a test that minimises or resizes the window leaves nothing for the
 * next. Font checks go through requested, which predicts the family list a control asks for from
 * what the font database has installed.
 */
#include "support/readingfixture.h"
#include "window/cardpictures.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Selects which type-specific checks positionControls runs for a data row.
enum class Kind { Label, TextBox, PictureBox };

// The background every control and the client area must show.
const QColor green(0, 192, 0);

// Whether the machine has family itself, not just a font that fontconfig
// gives in its place: the font database lists it under its own name,
// followed by " [foundry]" where more than one foundry makes it.
bool installed(const QString& family)
{
    // For family "Arial" a listed "Arial" or "arial [x]" matches, but "Arial Black" does not,
    // because the name must be followed by nothing or by " [".
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(), [&family](const QString& listed) {
        return listed.compare(family, Qt::CaseInsensitive) == 0
            || listed.startsWith(family + QStringLiteral(" ["), Qt::CaseInsensitive);
    });
}

// What a control's font asks for: the family and then its stand-in where the
// machine has the family, the stand-in alone where it does not.
QStringList requested(const QString& family)
{
    const QString standIn = QStringLiteral("Liberation Sans");
    // On a machine without Arial, the expected list for the Arial controls is Liberation Sans
    // alone.
    return installed(family) ? QStringList { family, standIn } : QStringList { standIn };
}

} // namespace

// Registers Kind with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(Kind)

// The window as a user meets it, checked against the layout in pixels.
class TestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void positionControls_data();
    void positionControls();
    void cardBoxesShowWholePictures();
    void textBoxesHaveNoBorderNoScrollBars();
    void pictureStoreIsHiddenDisabledAndFilled();
    void windowSettings();
    void windowCannotBeResizedOrMaximised();
    void windowCanBeMinimisedAndRestored();
    void clientAreaIsGreen();
    void clientAreaLiesAtItsScreenPlace();
    void menus_data();
    void menus();
    void menuEntriesHaveNoAccessKeysShortcutsOrSeparators();
    void tabOrderVisitsCardsAndTextBoxes();

private:
    // Built in init and destroyed in cleanup, so each test owns its own window.
    std::unique_ptr<ReadingFixture> reading;
};

void TestWindowLayout::init()
{
    // Runs before each test function and before each of its data rows.
    reading = std::make_unique<ReadingFixture>();
}

void TestWindowLayout::cleanup()
{
    reading.reset();
}

void TestWindowLayout::positionControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("families"); // as requested

    // Labels are expected in the palette's WindowText colour and text boxes in its Text colour,
    // except the number labels in dark red.
    const QColor standard = QApplication::palette().color(QPalette::WindowText);
    const QColor standardText = QApplication::palette().color(QPalette::Text);
    const QColor darkRed(64, 0, 0);
    const QStringList captions { "PAST", "PRESENT", "FUTURE" };
    // Depends on the fonts installed on the machine running the tests, so the expected rows vary
    // from machine to machine.
    const QStringList arial = requested(QStringLiteral("Arial"));
    const QStringList sansSerif = requested(QStringLiteral("MS Sans Serif"));
    for (int i = 0; i < 3; ++i) {
        // Columns sit 184 pixels apart: Label1(2) is expected at x = 40 + 368 = 408.
        const int shift = 184 * i;
        // Each row is named and keyed by the control's object name, such as "Cnum(1)", which
        // positionControls looks up.
        const auto row = [&](const char* array) -> QTestData& {
            return QTest::addRow("%s(%d)", array, i)
                << QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i);
        };
        // clang-format off
        row("Label1")    << Kind::Label      << QRect(40 + shift,  32, 105,  17) << 13 << 700 << false << int(Qt::AlignHCenter) << standard     << captions[i] << arial;
        row("Cnum")      << Kind::Label      << QRect(64 + shift,  48,  57,  17) << 13 << 700 << false << int(Qt::AlignHCenter) << darkRed      << QString()   << arial;
        row("Cname")     << Kind::TextBox    << QRect( 8 + shift,  64, 169,  19) << 11 << 700 << false << int(Qt::AlignHCenter) << standardText << QString()   << arial;
        row("Corient")   << Kind::TextBox    << QRect(24 + shift,  80, 137,  14) << 11 << 400 << true  << int(Qt::AlignHCenter) << standardText << QString()   << arial;
        // The picture box row carries zero and empty font values because positionControls returns
        // before the font checks for picture boxes.
        row("CardUse")   << Kind::PictureBox << QRect(16 + shift,  96, 154, 184) << 0  << 0   << false << 0                     << standard     << QString()   << QStringList();
        row("Cdescript") << Kind::TextBox    << QRect(16 + shift, 296, 153, 153) << 13 << 400 << false << int(Qt::AlignLeft)    << standardText << QString()   << sansSerif;
        // clang-format on
    }
}

void TestWindowLayout::positionControls()
{
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(int, alignment);
    QFETCH(QColor, textColour);
    QFETCH(QString, caption);
    QFETCH(QStringList, families);

    QWidget* control = reading->control<QWidget>(name);
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(control->isVisible());
    QVERIFY(control->isEnabled());
    // Every kind, picture boxes included, must show the green window background.
    QCOMPARE(control->palette().color(QPalette::Window), green);

    switch (kind) {
    case Kind::Label: {
        auto* label = qobject_cast<Label*>(control);
        QVERIFY(label);
        // Only the horizontal part of a label's alignment is compared, so any vertical flag is
        // ignored.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(label->palette().color(QPalette::WindowText), textColour);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        break;
    }
    case Kind::TextBox: {
        auto* box = qobject_cast<TextBox*>(control);
        QVERIFY(box);
        // For text boxes the whole alignment must equal the single horizontal flag in the data.
        QCOMPARE(int(box->alignment()), alignment);
        QCOMPARE(box->palette().color(QPalette::Base), green);
        QCOMPARE(box->palette().color(QPalette::Text), textColour);
        // Only the Cdescript boxes are multi-line; Cname and Corient are single-line.
        QCOMPARE(box->lines(),
            name.startsWith("Cdescript") ? TextBox::Lines::Multi : TextBox::Lines::Single);
        break;
    }
    case Kind::PictureBox:
        QVERIFY(qobject_cast<PictureBox*>(control));
        return;
    }

    // Whichever of them the machine has is what shows.
    QCOMPARE(control->font().families(), families);
    const QFontInfo font(control->font());
    QVERIFY2(families.contains(font.family()), qPrintable(font.family()));
    // pixelSize and italic come from QFontInfo, the resolved font, while weight comes from the
    // requested QFont.
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(control->font().weight(), weight);
    QCOMPARE(font.italic(), italic);
    QVERIFY(!font.underline());
    QVERIFY(!font.strikeOut());
}

void TestWindowLayout::cardBoxesShowWholePictures()
{
    for (int i = 0; i < 3; ++i) {
        PictureBox* box = reading->cardUse(i);
        QCOMPARE(box->frameShape(), QFrame::Panel);
        QCOMPARE(box->frameShadow(), QFrame::Sunken);
        QCOMPARE(box->lineWidth(), 2);
        // A 2-pixel panel frame inside a 154 by 184 box leaves exactly 150 by 180, the picture
        // size, so no part of a card is cut off or scaled.
        QCOMPARE(box->contentsRect().size(), QSize(150, 180));
        QCOMPARE(box->Picture().size(), QSize(150, 180));
    }
}

void TestWindowLayout::textBoxesHaveNoBorderNoScrollBars()
{
    for (TextBox* box : reading->form.findChildren<TextBox*>()) {
        QCOMPARE(box->frameShape(), QFrame::NoFrame);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!box->isReadOnly());
    }
    // Nine boxes: Cname, Corient and Cdescript in each of the three columns.
    QCOMPARE(reading->form.findChildren<TextBox*>().size(), 9);
}

void TestWindowLayout::pictureStoreIsHiddenDisabledAndFilled()
{
    QList<PictureBox*> store { reading->cardBack() };
    // The store is the back plus 44 card pictures, 45 holders in all.
    for (int p = 0; p < 44; ++p)
        store.append(reading->cardPic(p));
    QSet<qint64> pictures;
    for (PictureBox* holder : store) {
        QVERIFY2(!holder->isVisible() && !holder->isEnabled(), qPrintable(holder->objectName()));
        QCOMPARE(holder->Picture().size(), QSize(150, 180));
        pictures.insert(holder->Picture().cacheKey());
    }
    // 45 distinct cache keys mean no two holders share one pixmap.
    QCOMPARE(pictures.size(), 45);
    // 48 is the 45 stored pictures plus the three CardUse boxes.
    QCOMPARE(reading->form.findChildren<PictureBox*>().size(), 48);
}

void TestWindowLayout::windowSettings()
{
    Form1& form = reading->form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Rovor by Quillmoor - v1.0"));
    // The 553 by 451 client size belongs to the central widget, not to the frame.
    QCOMPARE(form.centralWidget()->size(), QSize(553, 451));
    QCOMPARE(form.windowState(), Qt::WindowNoState);
    QVERIFY(!form.windowIcon().isNull());
    // Icons are compared as 32-pixel images against windowIcon() from cardpictures.h.
    QCOMPARE(form.windowIcon().pixmap(32).toImage(), windowIcon().pixmap(32).toImage());
}

void TestWindowLayout::windowCannotBeResizedOrMaximised()
{
    Form1& form = reading->form;
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);

    const QSize size = form.size();
    // Minimum and maximum equal to the current size fix the window's size, so the resize to 800 by
    // 600 must change nothing.
    QCOMPARE(form.minimumSize(), size);
    QCOMPARE(form.maximumSize(), size);
    form.resize(800, 600);
    QCOMPARE(form.size(), size);
    QCOMPARE(form.centralWidget()->size(), QSize(553, 451));
}

void TestWindowLayout::windowCanBeMinimisedAndRestored()
{
    Form1& form = reading->form;
    form.showMinimized();
    // QTRY_ is used because the window system applies minimising and restoring asynchronously.
    QTRY_VERIFY(form.isMinimized());
    form.showNormal();
    QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
    QCOMPARE(form.centralWidget()->size(), QSize(553, 451));
}

void TestWindowLayout::clientAreaIsGreen()
{
    // (552, 450) is the last pixel of the 553 by 451 area. (178, 200) lies right of column 0's
    // widest control, Cname, which ends at x = 176, and left of column 1's Cname at x = 192. (276,
    // 10) lies above the captions, which start at y = 32.
    const QImage client = reading->form.centralWidget()->grab().toImage();
    // Corners and the gaps between columns and below the captions hold no control.
    for (const QPoint at : { QPoint(0, 0), QPoint(552, 0), QPoint(0, 450), QPoint(552, 450),
             QPoint(178, 200), QPoint(276, 10) })
        QCOMPARE(QColor(client.pixel(at)), green);
}

void TestWindowLayout::clientAreaLiesAtItsScreenPlace()
{
    // Pins the screen position of the client area's top-left corner.
    QCOMPARE(reading->form.centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(127, 80));
}

void TestWindowLayout::menus_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("itemNames");

    // Each row gives the bar title, the drop-down menu's object name, and the captions and object
    // names of its items; an empty menu name marks a bar entry with no menu.
    QTest::newRow("File") << "File"
                          << "file" << QStringList { "New Reading" } << QStringList { "NewDeal" };
    QTest::newRow("Options") << "Options"
                             << "options" << QStringList { "Reversal" }
                             << QStringList { "Reversal" };
    QTest::newRow("Instructions") << "Instructions" << QString() << QStringList {}
                                  << QStringList { "instructions" };
    QTest::newRow("Help") << "Help" << "Help" << QStringList { "About" } << QStringList { "about" };
}

void TestWindowLayout::menus()
{
    QFETCH(QString, title);
    QFETCH(QString, menuName);
    QFETCH(QStringList, items);
    QFETCH(QStringList, itemNames);

    const QList<QAction*> bar = reading->form.menuBar()->actions();
    QStringList titles;
    for (QAction* action : bar)
        titles.append(action->text());
    // Every row also checks the order of the four bar titles.
    QCOMPARE(titles, (QStringList { "File", "Options", "Instructions", "Help" }));

    QAction* entry = bar.at(titles.indexOf(title));
    if (menuName.isEmpty()) {
        // A command on the menu bar itself, with no drop-down menu.
        QVERIFY(!entry->menu());
        // For a bar command, the one item name is the object name of the bar action itself.
        QCOMPARE(entry->objectName(), itemNames.front());
        QVERIFY(qobject_cast<MenuItem*>(entry));
        return;
    }
    QMenu* menu = entry->menu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), menuName);
    QStringList captions;
    QStringList names;
    for (QAction* item : menu->actions()) {
        QVERIFY(qobject_cast<MenuItem*>(item));
        captions.append(item->text());
        names.append(item->objectName());
        // Only the Reversal item is checked at start; every other item must be unchecked.
        QCOMPARE(item->isChecked(), item->objectName() == "Reversal");
    }
    QCOMPARE(captions, items);
    QCOMPARE(names, itemNames);
}

void TestWindowLayout::menuEntriesHaveNoAccessKeysShortcutsOrSeparators()
{
    QList<QAction*> entries = reading->form.menuBar()->actions();
    for (QAction* title : reading->form.menuBar()->actions())
        if (title->menu())
            entries += title->menu()->actions();
    // Seven entries: the four bar actions plus New Reading, Reversal and About from the three
    // drop-down menus; Instructions adds none.
    QCOMPARE(entries.size(), 7);
    for (QAction* entry : entries) {
        // No '&' in any caption means no access key is defined.
        QVERIFY2(!entry->text().contains('&'), qPrintable(entry->text()));
        QVERIFY(entry->shortcut().isEmpty());
        QVERIFY(!entry->isSeparator());
        QVERIFY(entry->isEnabled());
        QVERIFY(entry->isVisible());
    }
    // The item's own Checked() must agree with the checked state the menus test sees.
    QCOMPARE(reading->item("Reversal")->Checked(), True);
}

void TestWindowLayout::tabOrderVisitsCardsAndTextBoxes()
{
    Form1& form = reading->form;
    form.activateWindow();
    // The window must be active before focus and Tab handling can be relied on.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Focus starts on the first card box.
    QCOMPARE(QApplication::focusWidget(), reading->cardUse(0));

    QStringList visited;
    // Twelve presses visit the three card boxes and nine text boxes once each, the last returning
    // to CardUse(0); labels take no focus and are never visited.
    for (int step = 0; step < 12; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited,
        (QStringList { "Corient(0)", "Cname(0)", "Cdescript(0)", "CardUse(1)", "CardUse(2)",
            "Cdescript(1)", "Cdescript(2)", "Cname(1)", "Cname(2)", "Corient(1)", "Corient(2)",
            "CardUse(0)" }));
}

QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
