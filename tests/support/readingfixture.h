#pragma once

#include "runtime/label.h"
#include "runtime/menuitem.h"
#include "runtime/picturebox.h"
#include "runtime/textbox.h"
#include "scriptedplatform.h"
#include "window/form1.h"

#include <QMenu>
#include <QTest>

#include <array>
#include <vector>

// The generator values that deal the given cards (0 to 21) and orientations
// (1 upright, 0 reversed) to positions 0, 1 and 2.
inline std::vector<double> dealOf(
    std::array<int, 3> cards, std::array<int, 3> orientations = { 1, 1, 1 })
{
    std::vector<double> values;
    for (int card : cards)
        values.push_back((card + 0.5) / 22);
    for (int orientation : orientations)
        values.push_back(orientation == 1 ? 0.75 : 0.25);
    return values;
}

// What a user sees of one position.
struct PositionView {
    qint64 picture;
    QString number;
    QString name;
    QString orientation;
    QString meaning;

    friend bool operator==(const PositionView&, const PositionView&) = default;
};

// A shown Form1 whose deals come from a script, with its controls found by
// their names as a user-facing test would see them.
class ReadingFixture {
public:
    explicit ReadingFixture(std::vector<double> firstDeal = dealOf({ 0, 1, 2 }))
        : platform(std::move(firstDeal))
        , form(platform)
    {
        form.show();
        QTEST_ASSERT(QTest::qWaitForWindowExposed(&form));
    }

    template <typename T>
    T* control(const QString& name) const
    {
        T* found = form.findChild<T*>(name);
        QTEST_ASSERT(found);
        return found;
    }

    PictureBox* cardUse(int i) const
    {
        return control<PictureBox>(QStringLiteral("CardUse(%1)").arg(i));
    }
    Label* label1(int i) const { return control<Label>(QStringLiteral("Label1(%1)").arg(i)); }
    Label* cnum(int i) const { return control<Label>(QStringLiteral("Cnum(%1)").arg(i)); }
    TextBox* cname(int i) const { return control<TextBox>(QStringLiteral("Cname(%1)").arg(i)); }
    TextBox* corient(int i) const { return control<TextBox>(QStringLiteral("Corient(%1)").arg(i)); }
    TextBox* cdescript(int i) const
    {
        return control<TextBox>(QStringLiteral("Cdescript(%1)").arg(i));
    }
    PictureBox* cardBack() const { return control<PictureBox>(QStringLiteral("CardBack")); }
    PictureBox* cardPic(int p) const
    {
        return control<PictureBox>(QStringLiteral("CardPic(%1)").arg(p));
    }
    MenuItem* item(const char* name) const { return control<MenuItem>(QLatin1String(name)); }

    // A left click on control's middle, delivered to the window as the platform
    // delivers it, so that an open modal box blocks it.
    void userClick(QWidget* control, QPoint at = {})
    {
        if (at.isNull())
            at = control->rect().center();
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, control->mapTo(&form, at));
    }
    void click(int i) { userClick(cardUse(i)); }
    void newReading(std::vector<double> values)
    {
        platform.script(std::move(values));
        item("NewDeal")->trigger();
    }
    void reversal() { item("Reversal")->trigger(); }
    bool marked() const { return item("Reversal")->isChecked(); }

    PositionView position(int i) const
    {
        return { cardUse(i)->Picture().cacheKey(), cnum(i)->text(), cname(i)->toPlainText(),
            corient(i)->toPlainText(), cdescript(i)->toPlainText() };
    }
    // A face-down position: the card back and four empty texts.
    PositionView faceDown() const { return { cardBack()->Picture().cacheKey(), {}, {}, {}, {} }; }

    // The 150 x 180 inside of CardUse(i) as it is drawn on the window.
    QImage shownInside(int i)
    {
        const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        PictureBox* box = cardUse(i);
        const QRect inside = box->contentsRect().translated(box->mapTo(&form, QPoint(0, 0)));
        return window.copy(inside);
    }

    ScriptedPlatform platform;
    Form1 form;
};
