/*
 * Paints the card artwork: a face for each catalogue card, the card back, a 180-degree turn of any
 * image, and the window icon as indexed pixels. face and cardBack both start from blankCard and
 * share goldFrame and the Palette colours. face lays out the number, its ornament, the framed
 * emblem and the name from top to bottom. missingFonts reports when the bold serif font the
 * lettering asks for does not resolve.
 */
#include "artwork.h"

#include "emblems.h"
#include "painting.h"

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

namespace Artwork {

namespace {

// The names lettered on the faces, as the catalogue spells them.
constexpr std::array<const char*, cards> names = {
    "THE FOOL", "THE MAGICIAN", "THE HIGH PRIESTESS", "THE EMPRESS", "THE EMPEROR",
    "THE HIEROPHANT", "THE LOVERS", "THE CHARIOT", "STRENGTH", "HERMIT",
    "THE WHEEL OF FORTUNE", "JUSTICE", "THE HANGED MAN", "DEATH", "TEMPERANCE", "DEVIL",
    "THE TOWER", "THE STAR", "THE MOON", "THE SUN", "JUDGMENT", "WORLD",
};

// The only family missingFonts accepts.
const QString serifFamily = QStringLiteral("Liberation Serif");

// The half-pixel offset and the one-pixel shrink put the 1-pixel outline on the centres of the
// outermost pixel rows and columns, so it draws sharp and inside the image.
const QRectF cardRect(0.5, 0.5, width - 1, height - 1);

// A card on white with curved corners and a thin grey outline.
QImage blankCard(const QBrush& fill)
{
    // RGB32 has no alpha, so the corners cut off by the rounded rectangle keep the white fill.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Palette::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Palette::outline, 1));
    p.setBrush(fill);
    p.drawRoundedRect(cardRect, 8, 8);
    return image;
}

void goldFrame(QPainter& p, const QRectF& inside)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::ink, 1));
    p.drawRect(inside.adjusted(-3, -3, 3, 3));
    p.setPen(QPen(Palette::gold, 2));
    p.drawRect(inside.adjusted(-1.5, -1.5, 1.5, 1.5));
    p.setPen(QPen(Palette::darkGold, 0.8));
    p.drawRect(inside.adjusted(-0.4, -0.4, 0.4, 0.4));
}

// Where a face's picture goes, in card pixels.
const QRect pictureRect(QPoint(14, 27), Emblems::size);

// On each side, a 22-pixel gold line starts 5 pixels beyond the number's ink, with a diamond 5
// pixels across 3 pixels past its end. For ink from 70 to 80, the left line runs from 65 to 43 and
// its diamond is centred at 40.
void numberOrnament(QPainter& p, qreal inkLeft, qreal inkRight, qreal y)
{
    p.setPen(QPen(Palette::gold, 1));
    for (const qreal side : { -1.0, 1.0 }) {
        const qreal start = side < 0 ? inkLeft - 5 : inkRight + 5;
        const qreal end = start + side * 22;
        p.drawLine(QPointF(start, y), QPointF(end, y));
        p.setBrush(Palette::gold);
        const QPointF tip(end + side * 3, y);
        p.drawPath(Paint::polygon({ tip + QPointF(-2.5, 0), tip + QPointF(0, -2.5), tip + QPointF(2.5, 0),
            tip + QPointF(0, 2.5) }));
    }
}

}

QString missingFonts()
{
    // Passes only when the resolved family is exactly Liberation Serif and bold; otherwise the
    // message names the family actually found.
    const QFontInfo info(Paint::serif(12));
    if (info.family() == serifFamily && info.bold())
        return {};
    return serifFamily + " Bold (found " + info.family() + "; install fonts-liberation)";
}

QImage face(int card)
{
    QImage image = blankCard(Palette::cream);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::gold, 1));
    // An inner gold border 4 pixels in from the card edge, again drawn on half-pixel lines.
    p.drawRoundedRect(QRectF(4.5, 4.5, width - 9, height - 9), 5, 5);

    const QString number = QString::number(card);
    Paint::text(p, number, QPointF(width / 2.0, 21), 16, Palette::navy);
    // The ornament bounds are the measured path width, half to each side of the card's centre
    // line.
    const qreal half = Paint::textPath(number, 16).boundingRect().width() / 2;
    numberOrnament(p, width / 2.0 - half, width / 2.0 + half, 15.5);

    goldFrame(p, pictureRect);
    // The clip and translation let Emblems::paint draw in picture-local coordinates without
    // spilling over the frame; restore removes both before the name is lettered.
    p.save();
    p.setClipRect(pictureRect);
    p.translate(pictureRect.topLeft());
    Emblems::paint(p, card);
    p.restore();

    // The longest names step down until they fit between the gold lines.
    const QString name = QString::fromLatin1(names[card]);
    qreal size = 12;
    qreal spacing = 0.6;
    // Sizes are tried from 12 downward in steps of 1. After the first failure, spacing also drops
    // from 0.6 to 0.3 and stays there until the name is no wider than width - 22.
    while (Paint::textPath(name, size, spacing).boundingRect().width() > width - 22) {
        size -= 1;
        spacing = 0.3;
    }
    Paint::text(p, name, QPointF(width / 2.0, 163), size, Palette::navy, spacing);
    return image;
}

QImage cardBack()
{
    QImage image = blankCard(Palette::cream);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The field is inset 10 pixels on every side.
    const QRectF field(10, 10, width - 20, height - 20);
    QRadialGradient deep(field.center(), 90);
    deep.setColorAt(0, Palette::navy);
    deep.setColorAt(1, Palette::midnight);
    p.setPen(Qt::NoPen);
    p.setBrush(deep);
    p.drawRect(field);

    // A lattice of fine gold diamonds over the field.
    p.save();
    p.setClipRect(field);
    QColor lattice = Palette::gold;
    lattice.setAlpha(70);
    p.setPen(QPen(lattice, 0.7));
    // d runs from -200 to 196 in 12-pixel steps, 34 lines in each diagonal direction, each
    // spanning 240 pixels in x and y; the clip trims them to the field.
    for (qreal d = -200; d <= 200; d += 12) {
        p.drawLine(QPointF(field.center().x() + d - 120, field.center().y() - 120),
            QPointF(field.center().x() + d + 120, field.center().y() + 120));
        p.drawLine(QPointF(field.center().x() + d + 120, field.center().y() - 120),
            QPointF(field.center().x() + d - 120, field.center().y() + 120));
    }
    p.restore();
    // The frame is drawn after restore so the clip does not cut it.
    goldFrame(p, field);

    // A compass rose in a double ring: each point lit on one side.
    const QPointF c = field.center();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::gold, 1.5));
    p.drawEllipse(c, 38, 38);
    p.setPen(QPen(Palette::paleGold, 0.8));
    p.drawEllipse(c, 34, 34);
    QRadialGradient glow(c, 33);
    glow.setColorAt(0, QColor(0x34, 0x50, 0x90));
    glow.setColorAt(1, Palette::midnight);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 33.5, 33.5);
    // Each point is two triangles from the centre to the tip. One passes through a spot 7 pixels
    // out at 45 degrees before the point's direction and is filled lit; the other passes through a
    // spot 45 degrees after and is filled shade.
    const auto point = [&](qreal degrees, qreal length, const QColor& lit, const QColor& shade) {
        const auto at = [&](qreal r, qreal a) {
            const qreal t = a * std::numbers::pi / 180;
            return c + QPointF(r * std::cos(t), r * std::sin(t));
        };
        const QPointF tip = at(length, degrees);
        Paint::inked(p, Paint::polygon({ c, at(7, degrees - 45), tip }), lit, 0.7);
        Paint::inked(p, Paint::polygon({ c, at(7, degrees + 45), tip }), shade, 0.7);
    };
    // Four shorter points of length 21 on the diagonals come first, then four longer ones of 31 at
    // 0, 90, 180 and 270 degrees, drawn over them.
    for (int i = 0; i < 4; ++i)
        point(45 + i * 90, 21, Palette::paleGold, Palette::darkGold);
    for (int i = 0; i < 4; ++i)
        point(i * 90, 31, Palette::paleGold, Palette::gold);
    Paint::inked(p, Paint::circle(c, 4), Palette::cream, 0.8);
    p.setBrush(Palette::gold);
    p.setPen(Qt::NoPen);
    // Sixteen dots 22.5 degrees apart on radius 43, just outside the outer ring at 38.
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * std::numbers::pi / 8;
        p.drawEllipse(c + QPointF(43 * std::cos(a), 43 * std::sin(a)), 1.3, 1.3);
    }

    // Only the upper left holds a moon and only the lower right a flourish,
    // so no turn or mirror leaves the back unchanged.
    Paint::inked(p, Paint::crescent(QPointF(32, 35), 11, QPointF(37, 31), 9.5), Palette::paleGold, 0.8);
    for (const auto& [x, y, r] : { std::tuple { 50.0, 22.0, 2.6 }, { 22.0, 56.0, 2.0 }, { 56.0, 38.0, 1.5 } })
        Paint::twinkle(p, QPointF(x, y), r, Palette::paleGold);

    // The flourish is anchored 6 pixels in from the field's lower right corner.
    const QPointF corner = field.bottomRight() - QPointF(6, 6);
    QPainterPath curl(corner + QPointF(0, -44));
    curl.cubicTo(corner + QPointF(0, -14), corner + QPointF(-14, 0), corner + QPointF(-44, 0));
    curl.moveTo(corner + QPointF(-8, -26));
    curl.cubicTo(corner + QPointF(-8, -12), corner + QPointF(-16, -8), corner + QPointF(-22, -12));
    curl.cubicTo(corner + QPointF(-26, -15), corner + QPointF(-22, -20), corner + QPointF(-18, -18));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::gold, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curl);
    // Each leaf is drawn in its own rotated frame at an offset from the corner; save and restore
    // keep the rotations from stacking.
    for (const auto& [x, y, angle] : { std::tuple { -2.0, -34.0, -70.0 }, { -34.0, -2.0, -20.0 }, { -9.0, -9.0, -45.0 } }) {
        p.save();
        p.translate(corner + QPointF(x, y));
        p.rotate(angle);
        Paint::inked(p, [] {
            QPainterPath leaf;
            leaf.moveTo(-5, 0);
            leaf.quadTo(0, -3.2, 5, 0);
            leaf.quadTo(0, 3.2, -5, 0);
            return leaf;
        }(), Palette::paleGold, 0.6);
        p.restore();
    }
    return image;
}

QImage halfTurn(const QImage& image)
{
    QImage turned(image.size(), image.format());
    const int w = image.width();
    const int h = image.height();
    // Each pixel takes the one mirrored through the centre, so (0, 0) gets (w - 1, h - 1) and the
    // middle of an odd-sized image stays put.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            turned.setPixel(x, y, image.pixel(w - 1 - x, h - 1 - y));
    }
    return turned;
}

IconImage icon()
{
    constexpr int size = IconImage::size;
    // All but 247 pixels are opaque.
    constexpr int opaque = size * size - 247;
    // Palette indices passed to setOpaque.
    constexpr int black = 0, lightGrey = 7, darkGrey = 8, white = 15;

    // The emblem is the 777 pixels nearest the centre: a disc, its last ring
    // of equal distance cut by row and column to hit the count.
    std::vector<std::pair<int, int>> byDistance; // (4 x squared distance, pixel)
    // The key, 4 times the squared distance from (15.5, 15.5), is computed as (2x - 31)^2 + (2y -
    // 31)^2 so it stays an integer; for pixel (0, 0) it is 961 + 961 = 1922.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            byDistance.emplace_back((2 * x - 31) * (2 * x - 31) + (2 * y - 31) * (2 * y - 31), y * size + x);
    }
    // A stable sort keeps pixels of equal distance in row-major order, so the cut through the last
    // ring is fixed rather than left to the sort.
    std::stable_sort(byDistance.begin(), byDistance.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    std::array<bool, size * size> inside {};
    for (int i = 0; i < opaque; ++i)
        inside[byDistance[i].second] = true;
    // Coordinates outside the grid count as outside the emblem, so the neighbour checks below need
    // no bounds tests.
    const auto isInside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && inside[y * size + x];
    };

    // Three cards in a row on a dark field, the middle one turned face up: a
    // reading. -1 off the card, 1 on its outline, 0 inside it.
    const auto onCard = [](int x, int y, int left, int top, int w, int h) {
        // With left 12, top 8, w 8 and h 14, pixel (12, 9) is on the outline, (13, 9) is inside,
        // and (20, 9) is off the card.
        if (x < left || y < top || x >= left + w || y >= top + h)
            return -1;
        return x == left || y == top || x == left + w - 1 || y == top + h - 1 ? 1 : 0;
    };

    IconImage image;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!isInside(x, y))
                continue;
            const qreal d = std::hypot(x - 15.5, y - 15.5);
            // An emblem pixel with any of its four neighbours outside the emblem is an edge.
            const bool edge = !isInside(x - 1, y) || !isInside(x + 1, y) || !isInside(x, y - 1) || !isInside(x, y + 1);
            // The tests run in order of precedence. The edge and the 12.2 to 13.2 band are black,
            // and anything further out is light grey. Inside the middle card the outline is black
            // and the rest white, except a black diamond around (15.5, 14.5). The side cards have
            // a black outline and light grey inside, and all other pixels stay dark grey.
            int index = darkGrey;
            if (edge || (d >= 12.2 && d < 13.2))
                index = black;
            else if (d >= 13.2)
                index = lightGrey;
            else if (const int middle = onCard(x, y, 12, 8, 8, 14); middle >= 0)
                index = middle ? black : (std::abs(x - 15.5) + std::abs(y - 14.5) <= 2.5 ? black : white);
            else if (const int side = std::max(onCard(x, y, 4, 10, 7, 11), onCard(x, y, 21, 10, 7, 11)); side >= 0)
                index = side ? black : lightGrey;
            // Pixels skipped above are never set opaque.
            image.setOpaque(x, y, index);
        }
    }
    return image;
}

}
