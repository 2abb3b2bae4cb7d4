/*
 * Paints one of 22 pictures onto a QPainter, each drawn by its own function in coordinates of a W
 * by H frame taken from Emblems::size. Emblems::paint picks the function from the painters table
 * by card index. Every picture first fills the whole frame with sky and then draws back to front,
 * so each later shape covers what came before. Local helpers build recurring objects such as cups,
 * swords, keys, towers and chains; those that translate or rotate wrap it in save and restore, so
 * the transform is back to the frame after each object. Pen and brush stay as the last call left
 * them, so the direct draws set what they use just before drawing.
 */
#include "emblems.h"

#include "painting.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

using namespace Paint;
using P = QPointF;

namespace {

// The frame size as compile-time constants shared by every picture. Shapes meant to reach the
// border run to -1, W + 1 or H + 1, so their edges lie outside the frame.
constexpr qreal W = Emblems::size.width();
constexpr qreal H = Emblems::size.height();

// Converts degrees to a point. Because y grows downwards the angle turns clockwise: 0 points
// right, 90 down and -90 up, so polar(P(61, 32), 20, 90) is (61, 52).
QPointF polar(P centre, qreal radius, qreal degrees)
{
    const qreal a = degrees * std::numbers::pi / 180;
    return centre + P(radius * std::cos(a), radius * std::sin(a));
}

// The union of overlapping shapes, outlined as one.
QPainterPath merged(std::initializer_list<QPainterPath> parts)
{
    // WindingFill counts the overlap of two parts as filled, and simplified() then drops the inner
    // edges, leaving one outline. Under the default odd-even rule the overlaps would become holes.
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (const QPainterPath& part : parts)
        all.addPath(part);
    return all.simplified();
}

QPainterPath ellipse(P centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath rect(const QRectF& r, qreal radius = 0)
{
    QPainterPath path;
    // A radius of zero or less gives square corners, and a positive one rounds both axes by the
    // same amount.
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    return path;
}

void sky(QPainter& p, const QColor& top, const QColor& bottom)
{
    // Covers the whole frame, so it must be each picture's first call; anything drawn before it
    // would be hidden.
    p.fillRect(QRectF(0, 0, W, H), vertical(0, H, top, bottom));
}

void line(QPainter& p, P a, P b, const QColor& colour, qreal width)
{
    // A single straight segment, so straight strokes go through band just like the curved ones.
    QPainterPath path(a);
    path.lineTo(b);
    band(p, path, width, colour);
}

void waves(QPainter& p, qreal top, const QColor& colour)
{
    // The water is filled without an outline and darkens towards the bottom. The ink line along
    // its top is drawn last so it lies over the wave marks.
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(top, H, colour, colour.darker(130)));
    p.drawRect(QRectF(0, top, W, H - top));
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    // Wave rows are 5 pixels apart, and each row's start shifts 7 further, wrapped by fmod into
    // -10 up to 10, so rows stagger: the third row (shift 14) starts at x = 4, the fourth (shift
    // 21) at x = -9.
    for (qreal y = top + 4, shift = 0; y < H; y += 5, shift += 7) {
        for (qreal x = -10 + std::fmod(shift, 20); x < W; x += 20) {
            QPainterPath wave(P(x, y));
            // Each mark is an 8-pixel arc whose control point is 2 pixels above its ends, with one
            // mark every 20 pixels.
            wave.quadTo(x + 4, y - 2, x + 8, y);
            p.drawPath(wave);
        }
    }
    // Leaves the pen set to this 1-pixel ink line when the function returns.
    p.setPen(QPen(Palette::ink, 1));
    p.drawLine(P(0, top), P(W, top));
}

void hills(QPainter& p, qreal y, const QColor& colour)
{
    // The land starts 2 pixels beyond the left, right and bottom edges, so only its curved top
    // shows. y is the horizon height, and the curve's control points reach up to 6 above it.
    QPainterPath path(P(-2, H + 2));
    path.lineTo(-2, y + 6);
    path.cubicTo(30, y - 6, 50, y + 4, 70, y);
    path.cubicTo(90, y - 4, 105, y - 2, W + 2, y + 4);
    path.lineTo(W + 2, H + 2);
    path.closeSubpath();
    inked(p, path, vertical(y - 6, H, colour, colour.darker(140)));
}

void rose(QPainter& p, P c, qreal r, const QColor& colour)
{
    // The call is qualified because this local rose hides Paint::rose, so an unqualified call
    // would find only this function. The gold centre has 28% of the radius.
    inked(p, Paint::rose(c, r), colour, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::gold);
    p.drawEllipse(c, r * 0.28, r * 0.28);
}

// A chain of oval links along the straight line from a to b.
void chain(QPainter& p, P a, P b, qreal linkLength)
{
    // Links are spaced at three quarters of their length, so neighbours overlap by a quarter. For
    // the devil's chain from (50, 84) to (6, 104) with 7-pixel links, the length is about 48.3 and
    // 48.3 / 5.25 gives 9 links. A chain shorter than one spacing, or of zero length, gets no
    // links, so the loop below never divides by zero.
    const P d = b - a;
    const qreal length = std::hypot(d.x(), d.y());
    const qreal angle = std::atan2(d.y(), d.x()) * 180 / std::numbers::pi;
    const int links = int(length / (linkLength * 0.75));
    for (int i = 0; i < links; ++i) {
        p.save();
        // Each link is centred in its own share of the line, (i + 0.5) / links of the way along.
        p.translate(a + d * ((i + 0.5) / links));
        p.rotate(angle);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Palette::ink, 2.6));
        // Even links lie flat and show as ovals; odd ones are seen edge on, as straight bars.
        if (i % 2)
            p.drawLine(P(-linkLength / 2, 0), P(linkLength / 2, 0));
        else
            p.drawEllipse(P(0, 0), linkLength / 2, linkLength / 3.2);
        // The same shape is drawn again, thinner and lighter, over the wide ink stroke, leaving a
        // dark rim on both sides.
        p.setPen(QPen(Palette::stone, 1.2));
        if (i % 2)
            p.drawLine(P(-linkLength / 2, 0), P(linkLength / 2, 0));
        else
            p.drawEllipse(P(0, 0), linkLength / 2, linkLength / 3.2);
        p.restore();
    }
}

void cup(QPainter& p, P base, qreal height, qreal angle = 0)
{
    p.save();
    // The foot sits at the origin and the rim at -height, so rotating turns the cup about its
    // foot; temperance tilts one cup by 55 degrees to pour.
    p.translate(base);
    p.rotate(angle);
    const qreal h = height;
    QPainterPath bowl(P(-h * 0.38, -h));
    bowl.lineTo(h * 0.38, -h);
    bowl.cubicTo(h * 0.38, -h * 0.55, h * 0.2, -h * 0.42, h * 0.07, -h * 0.4);
    bowl.lineTo(h * 0.07, -h * 0.12);
    bowl.lineTo(h * 0.28, 0);
    bowl.lineTo(-h * 0.28, 0);
    bowl.lineTo(-h * 0.07, -h * 0.12);
    bowl.lineTo(-h * 0.07, -h * 0.4);
    bowl.cubicTo(-h * 0.2, -h * 0.42, -h * 0.38, -h * 0.55, -h * 0.38, -h);
    bowl.closeSubpath();
    // The shine runs left to right across the bowl: dark at the left, palest at 40%, gold at the
    // right.
    QLinearGradient shine(-h * 0.4, 0, h * 0.4, 0);
    shine.setColorAt(0, Palette::darkGold);
    shine.setColorAt(0.4, Palette::paleGold);
    shine.setColorAt(1, Palette::gold);
    inked(p, bowl, shine, 0.9);
    p.restore();
}

void pentacle(QPainter& p, P c, qreal r)
{
    inked(p, circle(c, r), Palette::gold, 0.9);
    p.setPen(QPen(Palette::ink, 0.8));
    p.setBrush(Qt::NoBrush);
    QPolygonF pentagram;
    // Joining every second corner of a pentagon, 144 degrees apart, draws the star in one stroke.
    // The first corner, at -90, is straight up, and appending it again closes the figure.
    for (int i = 0; i < 5; ++i)
        pentagram << polar(c, r * 0.78, -90 + i * 144);
    pentagram << pentagram.first();
    p.drawPolyline(pentagram);
}

void sword(QPainter& p, P hilt, qreal length, qreal angle)
{
    p.save();
    p.translate(hilt);
    p.rotate(angle);
    // The blade's half-width w is 7% of the length, and the tip tapers over the last 2w. For
    // justice's 86-pixel sword w is about 6, the guard reaches 3.2w each side, and the grip runs
    // 17.2 back from the hilt.
    const qreal w = length * 0.07;
    inked(p, polygon({ P(0, -w), P(length - 2 * w, -w), P(length, 0), P(length - 2 * w, w), P(0, w) }),
        vertical(-w, w, Palette::white, Palette::stone), 0.8);
    line(p, P(0, -3.2 * w), P(0, 3.2 * w), Palette::gold, 1.8);
    line(p, P(-length * 0.2, 0), P(0, 0), Palette::darkGold, 2.2);
    inked(p, circle(P(-length * 0.2 - 1.5, 0), 2.2), Palette::gold, 0.8);
    p.restore();
}

void key(QPainter& p, P bowCentre, qreal length, qreal angle, const QColor& metal)
{
    p.save();
    p.translate(bowCentre);
    p.rotate(angle);
    // The bow is a ring of outer radius 6 and inner radius 3. The shaft starts at 5, inside the
    // ring, and two teeth hang below its far end; simplified() joins all of these into one
    // outline.
    QPainterPath shape = circle(P(0, 0), 6).subtracted(circle(P(0, 0), 3));
    shape.addRect(QRectF(5, -1.6, length - 5, 3.2));
    shape.addRect(QRectF(length - 8, 1.4, 3.2, 6));
    shape.addRect(QRectF(length - 3.5, 1.4, 3.5, 4.5));
    inked(p, shape.simplified(), metal, 0.9);
    p.restore();
}

void crown(QPainter& p, P c, qreal w, qreal angle = 0)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    // Height is 55% of width, and the middle point rises 2 above the side points. The red jewel
    // sits below the centre, at 0.2h.
    const qreal h = w * 0.55;
    inked(p,
        polygon({ P(-w / 2, h / 2), P(-w / 2, -h / 2), P(-w / 4, -h / 8), P(0, -h / 2 - 2), P(w / 4, -h / 8),
            P(w / 2, -h / 2), P(w / 2, h / 2) }),
        vertical(-h / 2, h / 2, Palette::paleGold, Palette::gold));
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::red);
    p.drawEllipse(P(0, h * 0.2), w * 0.08, w * 0.08);
    p.restore();
}

// A tower of stone from top to the ground at bottom, with windows.
void tower(QPainter& p, const QRectF& r, const QColor& window)
{
    // The wall starts 4 below r.top(), leaving that strip to the battlements.
    inked(p, polygon({ r.bottomLeft(), r.topLeft() + P(0, 4), r.topRight() + P(0, 4), r.bottomRight() }),
        vertical(r.top(), r.bottom(), Palette::stone.lighter(115), Palette::darkStone));
    // The top is split into five equal parts and parts 0, 2 and 4 are raised, giving three merlons
    // with two gaps between them.
    const qreal merlon = r.width() / 5;
    for (int i = 0; i < 5; i += 2)
        inked(p, polygon({ P(r.left() + i * merlon, r.top() + 4), P(r.left() + i * merlon, r.top()),
                      P(r.left() + (i + 1) * merlon, r.top()), P(r.left() + (i + 1) * merlon, r.top() + 4) }),
            Palette::stone.lighter(115), 0.8);
    QPainterPath arch;
    const qreal cx = r.center().x();
    // The window is 28% of the tower's width but never less than 3 pixels: death's 8-wide towers
    // get 3, the moon's 16-wide ones 4.48. Its arch is a half circle whose top is 11 below
    // r.top(), and its sill is 22 below.
    const qreal ww = std::max<qreal>(3, r.width() * 0.28);
    arch.moveTo(cx - ww / 2, r.top() + 22);
    arch.lineTo(cx - ww / 2, r.top() + 14);
    arch.arcTo(QRectF(cx - ww / 2, r.top() + 11, ww, ww), 180, -180);
    arch.lineTo(cx + ww / 2, r.top() + 22);
    arch.closeSubpath();
    inked(p, arch, window, 0.7);
}

// ---- the 22 pictures ----

void fool(QPainter& p)
{
    // The mountains are drawn before the cliff, so the cliff covers their left side.
    sky(p, QColor(0xfa, 0xe3, 0x96), QColor(0xbf, 0xe0, 0xf2));
    sun(p, P(98, 22), 10, 12, 6);
    inked(p, polygon({ P(56, H + 1), P(70, 80), P(84, 92), P(100, 70), P(112, 82), P(W + 1, 76), P(W + 1, H + 1) }),
        vertical(70, H, QColor(0xc9, 0xd3, 0xe8), QColor(0x8f, 0x9f, 0xc4)));
    // The grass strip below starts with this same curve, so it lies exactly along the cliff's top
    // edge.
    QPainterPath cliff(P(-1, 80));
    cliff.cubicTo(20, 76, 50, 80, 74, 84);
    cliff.lineTo(80, 90);
    cliff.lineTo(72, 100);
    cliff.lineTo(76, H + 1);
    cliff.lineTo(-1, H + 1);
    cliff.closeSubpath();
    inked(p, cliff, vertical(78, H, QColor(0xb0, 0x86, 0x55), Palette::darkBrown));
    QPainterPath grass(P(-1, 80));
    grass.cubicTo(20, 76, 50, 80, 74, 84);
    grass.lineTo(70, 88);
    grass.cubicTo(50, 85, 20, 82, -1, 86);
    grass.closeSubpath();
    inked(p, grass, Palette::green, 0.8);

    // A little white dog leaping at his heels.
    inked(p, merged({ ellipse(P(37, 72), 6.5, 3.6), circle(P(44, 67), 3.4), ellipse(P(46.5, 68.5), 2.2, 1.4) }),
        Palette::white, 0.8);
    p.setPen(QPen(Palette::ink, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const auto& [a, b] : { std::pair { P(33, 74), P(29, 80) }, { P(41, 74), P(44, 80) }, { P(31, 71), P(27, 66) } })
        p.drawLine(a, b);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::ink);
    p.drawEllipse(P(44.5, 66.2), 0.8, 0.8);

    // The figure goes on after the dog and the cliff but before the staff, so the staff crosses in
    // front of him.
    figure(p, P(60, 82), 46, QColor(0xe0, 0x6c, 0x3a), QColor(0xe2, 0xb1, 0x4a));
    inked(p, star(P(60, 67), 4, 1.6, 8), Palette::paleGold, 0.6);
    // The staff on his shoulder and the bundle hanging from it.
    line(p, P(74, 66), P(44, 33), Palette::brown, 1.6);
    inked(p, merged({ circle(P(44, 38), 5.5), polygon({ P(41, 33), P(44, 31), P(47, 33), P(44, 35) }) }),
        QColor(0x8a, 0x4a, 0x8f));
    inked(p, polygon({ P(62, 37), P(72, 30), P(65, 39) }), Palette::red, 0.7);
    rose(p, P(51, 64), 3.2, Palette::white);
}

void magician(QPainter& p)
{
    sky(p, QColor(0xfa, 0xdc, 0x82), QColor(0xef, 0xaa, 0x55));
    // Two roses in each top corner leave the middle free for the infinity band at x = 61.
    for (const P r : { P(8, 6), P(20, 3), P(102, 3), P(114, 6) })
        rose(p, r, 4.5, Palette::red);
    band(p, infinity(P(61, 13), 28), 2.2, Palette::gold);

    figure(p, P(61, 108), 74, Palette::red, Palette::darkBrown);
    inked(p, polygon({ P(56, 52), P(61, 50), P(66, 52), P(64, 108), P(58, 108) }), Palette::white, 0.8);
    line(p, P(68, 46), P(82, 34), Palette::red, 3);
    line(p, P(54, 47), P(46, 74), Palette::red, 3);
    // The wand held high; its glow draws the eye.
    QRadialGradient glow(P(84, 24), 14);
    // The glow fades from white at alpha 200 to fully clear at its 14-pixel radius. It is painted
    // before the wand so the wand sits on top.
    glow.setColorAt(0, QColor(255, 255, 255, 200));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(P(84, 24), 14, 14);
    line(p, P(80, 40), P(88, 14), Palette::white, 2.4);
    inked(p, circle(P(88, 13), 2.2), Palette::white, 0.7);

    // The table with the four tools.
    inked(p, rect(QRectF(6, 82, 110, 7)), QColor(0xb6, 0x82, 0x4c));
    // The table's front runs past the bottom edge. The tools come after it and stand on its top at
    // y = 82: the cup's foot is there, and the pentacle's 6-radius disc touches it.
    inked(p, polygon({ P(10, 89), P(112, 89), P(110, H + 1), P(12, H + 1) }), Palette::brown);
    cup(p, P(22, 82), 15);
    pentacle(p, P(42, 76), 6);
    sword(p, P(76, 79), 32, 0);
    line(p, P(96, 72), P(112, 80), Palette::darkGreen, 2);
}

void highPriestess(QPainter& p)
{
    sky(p, QColor(0x27, 0x36, 0x72), QColor(0x12, 0x1a, 0x3c));
    // The veil of pomegranates between the pillars.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4d, 0x35, 0x78));
    // The veil fills the space between the pillars before they are drawn, so their caps and bases
    // cover its side edges.
    p.drawRect(QRectF(26, 14, 70, 84));
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Four pomegranates to a row, 18 apart, with odd rows shifted 9 so they stagger: row 1
            // starts at (43, 38).
            const P c(34 + col * 18 + (row % 2) * 9, 22 + row * 16);
            inked(p, circle(c, 3.2), QColor(0xc9, 0x3c, 0x4a), 0.6);
        }
    }
    // The water comes after the veil, so it cuts off the veil's bottom from y = 96.
    waves(p, 96, Palette::water);

    // Each pillar is an 18-wide column from y = 12 to 102, with a cap and a base 24 wide that
    // overhang 3 on each side. Its letter is placed at x + 9, the column's middle.
    const auto pillar = [&](qreal x, const QColor& stoneColour, const QColor& letterColour, const QString& letter) {
        inked(p, rect(QRectF(x, 12, 18, 90)), stoneColour);
        inked(p, polygon({ P(x - 3, 12), P(x - 3, 6), P(x + 21, 6), P(x + 21, 12) }), stoneColour);
        inked(p, polygon({ P(x - 3, 102), P(x - 3, 108), P(x + 21, 108), P(x + 21, 102) }), stoneColour);
        text(p, letter, P(x + 9, 44), 14, letterColour);
    };
    pillar(6, QColor(0x26, 0x26, 0x30), Palette::cream, QStringLiteral("B"));
    pillar(98, QColor(0xf1, 0xec, 0xdf), Palette::ink, QStringLiteral("J"));

    // The triple moon crowns the large crescent at her feet.
    inked(p, circle(P(61, 20), 4.5), Palette::silver, 0.8);
    inked(p, crescent(P(52, 20), 5, P(49, 20), 4.5), Palette::silver, 0.7);
    inked(p, crescent(P(70, 20), 5, P(73, 20), 4.5), Palette::silver, 0.7);
    // The moonlight is painted before the large crescent, so the crescent stays fully opaque over
    // it.
    QRadialGradient moonlight(P(61, 60), 26);
    moonlight.setColorAt(0, QColor(255, 255, 255, 70));
    moonlight.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(moonlight);
    p.drawEllipse(P(61, 60), 26, 26);
    inked(p, crescent(P(61, 62), 22, P(71, 54), 19), vertical(40, 84, Palette::white, Palette::silver));
}

void empress(QPainter& p)
{
    sky(p, QColor(0xec, 0xf2, 0xc8), QColor(0xb5, 0xd6, 0x8a));
    // Twelve stars spread over 150 degrees, from 195 to 345. With y pointing down, that is an arc
    // above the centre (61, 46) at radius 34.
    for (int i = 0; i < 12; ++i)
        inked(p, star(polar(P(61, 46), 34, 180 + 15 + i * 150.0 / 11), 3.6, 1.5, 6), Palette::gold, 0.6);

    // Ripe wheat across the foot of the picture.
    for (int i = 0; i < 13; ++i) {
        // Thirteen stalks 9.5 apart, from x = 4 to x = 118, with tops 0, 4 and 8 lower in a
        // repeating cycle of three.
        const qreal x = 4 + i * 9.5;
        const qreal top = 82 + (i % 3) * 4;
        QPainterPath stalk(P(x, H + 1));
        stalk.quadTo(x + 2, (top + H) / 2, x + 1, top + 8);
        p.setPen(QPen(Palette::darkGold, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stalk);
        // Four pairs of grains 3.2 apart down each ear; each grain is tilted 25 degrees, one way
        // on each side of the stalk.
        for (int g = 0; g < 4; ++g) {
            for (const int side : { -1, 1 }) {
                p.save();
                p.translate(x + 1 + side * 1.3, top + 2 + g * 3.2);
                p.rotate(side * 25);
                inked(p, circle(P(0, 0), 1.6), Palette::gold, 0.4);
                p.restore();
            }
        }
    }

    QPainterPath heart(P(61, 96));
    heart.cubicTo(40, 80, 30, 66, 36, 54);
    heart.cubicTo(42, 42, 58, 42, 61, 54);
    heart.cubicTo(64, 42, 80, 42, 86, 54);
    heart.cubicTo(92, 66, 82, 80, 61, 96);
    heart.closeSubpath();
    inked(p, heart, vertical(44, 96, QColor(0xee, 0xb5, 0xb8), QColor(0xc8, 0x6c, 0x78)), 1.2);
    // The sign is one path of three pieces: ring, stem and bar. The stem starts at 65.5, the
    // bottom of the 7.5-radius ring around (61, 58).
    QPainterPath venus;
    venus.addEllipse(P(61, 58), 7.5, 7.5);
    venus.moveTo(61, 65.5);
    venus.lineTo(61, 84);
    venus.moveTo(54, 76);
    venus.lineTo(68, 76);
    band(p, venus, 2.8, Palette::gold);
}

void emperor(QPainter& p)
{
    sky(p, QColor(0xf6, 0xb2, 0x62), QColor(0xd0, 0x5a, 0x38));
    // The range runs past both sides and the bottom, so only its jagged top shows.
    inked(p, polygon({ P(-1, 92), P(14, 70), P(26, 82), P(40, 64), P(52, 80), P(70, 60), P(86, 78), P(100, 62),
                  P(112, 76), P(W + 1, 70), P(W + 1, H + 1), P(-1, H + 1) }),
        vertical(60, H, QColor(0x9c, 0x4a, 0x30), QColor(0x5a, 0x22, 0x18)));

    // One gradient serves the throne's back, arms and seat, so all the granite shades from the
    // same top at y = 20 to the same bottom at y = 110.
    const QLinearGradient granite = vertical(20, 110, QColor(0xc4, 0xc6, 0xcc), QColor(0x7c, 0x80, 0x8c));
    QPainterPath back(P(30, 108));
    back.lineTo(30, 34);
    back.quadTo(61, 14, 92, 34);
    back.lineTo(92, 108);
    back.closeSubpath();
    inked(p, back, granite, 1.2);
    // Arms and seat are drawn after the back, so they cover its lower part.
    inked(p, polygon({ P(18, 110), P(18, 72), P(40, 72), P(40, 110) }), granite);
    inked(p, polygon({ P(82, 110), P(82, 72), P(104, 72), P(104, 110) }), granite);
    inked(p, polygon({ P(40, 110), P(40, 90), P(82, 90), P(82, 110) }), granite);

    // Ram heads on the arms and at the top of the throne.
    const auto ram = [&](P c, qreal r) {
        // Two gold horn discs sit 0.75r to either side, each with a ring inside, and the face and
        // eyes go on over them. r scales the head: 7 on the arms, 8 on the throne top.
        for (const qreal s : { -1.0, 1.0 }) {
            const P horn = c + P(s * r * 0.75, -r * 0.2);
            inked(p, circle(horn, r * 0.6), Palette::gold, 0.8);
            p.setPen(QPen(Palette::darkGold, 0.8));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(horn, r * 0.3, r * 0.3);
        }
        inked(p, ellipse(c + P(0, r * 0.2), r * 0.45, r * 0.9), Palette::paleGold, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::ink);
        p.drawEllipse(c + P(-r * 0.2, 0), 0.7, 0.7);
        p.drawEllipse(c + P(r * 0.2, 0), 0.7, 0.7);
    };
    ram(P(29, 68), 7);
    ram(P(93, 68), 7);
    ram(P(61, 31), 8);

    // The square crown of rule, with the orb and ankh below.
    inked(p,
        polygon({ P(46, 62), P(46, 44), P(51, 44), P(51, 50), P(56, 50), P(56, 44), P(61, 44), P(61, 50), P(66, 50),
            P(66, 44), P(71, 44), P(71, 50), P(76, 50), P(76, 44), P(76, 62) }),
        vertical(44, 62, Palette::paleGold, Palette::gold), 1);
    // The middle of the three square jewels, at x = 61, is red and the others are blue; 61.0 can
    // be compared exactly because it comes from the same literal list.
    p.setPen(Qt::NoPen);
    for (const qreal x : { 52.0, 61.0, 70.0 }) {
        p.setBrush(x == 61.0 ? Palette::red : QColor(0x2f, 0x6f, 0xb0));
        p.drawRect(QRectF(x - 2, 54, 4, 4));
    }
    // The loop of the ankh ends at 74.5, where the stem starts, and the crossbar at y = 77 spans
    // 14 pixels.
    QPainterPath ankh;
    ankh.addEllipse(P(61, 70), 3.5, 4.5);
    ankh.moveTo(61, 74.5);
    ankh.lineTo(61, 88);
    ankh.moveTo(54, 77);
    ankh.lineTo(68, 77);
    band(p, ankh, 2.2, Palette::gold);
}

void hierophant(QPainter& p)
{
    sky(p, QColor(0x9a, 0x35, 0x33), QColor(0x4c, 0x16, 0x1a));
    // Two pillars against the left and right edges, each with a cap 2 wider than its 16-pixel
    // shaft on both sides.
    for (const qreal x : { 2.0, 104.0 }) {
        inked(p, polygon({ P(x, H + 1), P(x, 8), P(x + 16, 8), P(x + 16, H + 1) }),
            vertical(0, H, Palette::stone.lighter(110), Palette::darkStone));
        inked(p, polygon({ P(x - 2, 8), P(x - 2, 2), P(x + 18, 2), P(x + 18, 8) }), Palette::stone);
    }
    // The halo is painted before the cross, so the cross shows over it.
    QRadialGradient halo(P(61, 30), 30);
    halo.setColorAt(0, QColor(255, 230, 150, 120));
    halo.setColorAt(1, QColor(255, 230, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(P(61, 30), 30, 30);

    QPainterPath cross(P(61, 8));
    cross.lineTo(61, 74);
    // Three crossbars that widen downwards, with half-widths 7, 11 and 15 at y = 18, 28 and 38.
    for (const auto& [y, half] : { std::pair { 18.0, 7.0 }, { 28.0, 11.0 }, { 38.0, 15.0 } }) {
        cross.moveTo(61 - half, y);
        cross.lineTo(61 + half, y);
    }
    band(p, cross, 3.4, Palette::gold);

    // The angles 35 and 145 mirror each other about the vertical, and the bows sit 25 to either
    // side of x = 61, so the keys lean in towards each other.
    key(p, P(36, 78), 44, 35, Palette::gold);
    key(p, P(86, 78), 44, 145, Palette::silver);
}

void lovers(QPainter& p)
{
    sky(p, QColor(0x98, 0xcc, 0xee), QColor(0xf2, 0xf3, 0xe4));
    sun(p, P(61, 12), 9, 16, 7);
    // s is -1 or 1 and mirrors every x about 61, so one lambda draws both wings.
    const auto wing = [&](qreal s) {
        QPainterPath w(P(61, 36));
        w.cubicTo(P(61 + s * 20, 14), P(61 + s * 44, 16), P(61 + s * 52, 26));
        w.cubicTo(P(61 + s * 44, 30), P(61 + s * 46, 36), P(61 + s * 36, 38));
        w.cubicTo(P(61 + s * 30, 44), P(61 + s * 18, 44), P(61, 46));
        w.closeSubpath();
        inked(p, w, vertical(14, 46, QColor(0xe8, 0x5a, 0x4c), QColor(0xa8, 0x2e, 0x3a)));
    };
    wing(-1);
    wing(1);
    // Robe, head and cloud are drawn after the wings, so they cover the wings' root at x = 61.
    inked(p, polygon({ P(54, 56), P(58, 34), P(64, 34), P(68, 56) }), QColor(0x7a, 0x55, 0xa8));
    inked(p, circle(P(61, 30), 5), Palette::skin, 0.8);
    inked(p, cloud(P(61, 56), 44), Palette::white);

    // The path narrows to a point at (61, 78) and runs off the bottom; the hills drawn next cover
    // its lower part.
    inked(p, polygon({ P(38, H + 1), P(61, 78), P(84, H + 1) }),
        vertical(78, H, QColor(0x9a, 0x78, 0x58), QColor(0x5e, 0x46, 0x30)));
    hills(p, 100, Palette::green);
    figure(p, P(24, 112), 48, QColor(0x4a, 0x7d, 0xc0), Palette::darkBrown);
    figure(p, P(98, 112), 48, QColor(0xe8, 0xe4, 0xd8), QColor(0xe2, 0xb1, 0x4a));
    QPainterPath heart(P(61, 100));
    heart.cubicTo(48, 90, 46, 82, 52, 78);
    heart.cubicTo(56, 75, 60, 78, 61, 82);
    heart.cubicTo(62, 78, 66, 75, 70, 78);
    heart.cubicTo(76, 82, 74, 90, 61, 100);
    heart.closeSubpath();
    inked(p, heart, vertical(75, 100, QColor(0xf0, 0x60, 0x60), Palette::red), 1);
}

void chariot(QPainter& p)
{
    sky(p, QColor(0xf7, 0xdb, 0x84), QColor(0xb6, 0xd7, 0xee));
    // The town's skyline: in each 8-pixel step it rises to y = 66 for 4 pixels and drops to y = 70
    // for 4, giving battlements. The loop stops once x reaches W, and the path then closes beyond
    // the bottom edge.
    QPainterPath city(P(-1, 72));
    for (qreal x = -1; x < W; x += 8) {
        city.lineTo(x, 66);
        city.lineTo(x + 4, 66);
        city.lineTo(x + 4, 70);
        city.lineTo(x + 8, 70);
    }
    city.lineTo(W + 1, H + 1);
    city.lineTo(-1, H + 1);
    city.closeSubpath();
    inked(p, city, QColor(0xc9, 0xc3, 0xb3), 0.8);
    // The field is drawn after the town and covers it from y = 80 down.
    p.fillRect(QRectF(0, 80, W, H - 80), vertical(80, H, QColor(0x86, 0xb0, 0x5c), QColor(0x52, 0x7c, 0x3c)));

    // Canopy of stars on four posts over the charioteer.
    for (const qreal x : { 30.0, 92.0 })
        line(p, P(x, 20), P(x, 60), Palette::gold, 2);
    inked(p, circle(P(61, 36), 6), Palette::skin);
    inked(p, star(P(61, 28), 5, 2, 8), Palette::gold, 0.6);
    inked(p, polygon({ P(49, 60), P(51, 44), P(71, 44), P(73, 60) }), vertical(44, 60, Palette::silver, Palette::stone));
    inked(p, polygon({ P(24, 22), P(30, 12), P(92, 12), P(98, 22) }), Palette::navy);
    // Seven stars 8.3 apart across the canopy, from x = 36 to about 85.8.
    for (int i = 0; i < 7; ++i)
        twinkle(p, P(36 + i * 8.3, 17), 2.2, Palette::paleGold);

    // The car is drawn after the charioteer and covers him from y = 58 down.
    inked(p, polygon({ P(24, 58), P(98, 58), P(94, 88), P(28, 88) }),
        vertical(58, 88, QColor(0x9f, 0xb4, 0xd6), QColor(0x56, 0x6c, 0x98)), 1.2);
    // The winged disc on the chariot's front.
    inked(p, polygon({ P(61, 70), P(38, 64), P(44, 72) }), Palette::gold, 0.7);
    inked(p, polygon({ P(61, 70), P(84, 64), P(78, 72) }), Palette::gold, 0.7);
    inked(p, circle(P(61, 71), 5), Palette::red, 0.8);
    // Each wheel is a ring of radius 9 with a hole of radius 5, so the field shows through the
    // middle.
    for (const qreal x : { 22.0, 100.0 })
        inked(p, circle(P(x, 86), 9).subtracted(circle(P(x, 86), 5)), Palette::gold, 0.8);

    // Body and chest come first, then the stripes. A stripe's half-width grows from 5 at y = 80 by
    // 4 every 18 pixels, so the stripes follow the widening chest: at y = 96 the half-width is
    // about 8.56, and 0.6 of that is held back from the edge.
    const auto sphinx = [&](qreal x, const QColor& body, const QColor& stripes) {
        inked(p, merged({ rect(QRectF(x - 15, 100, 30, 12), 5), rect(QRectF(x - 9, 92, 18, 12), 4) }), body);
        inked(p, polygon({ P(x - 9, 98), P(x - 5, 80), P(x + 5, 80), P(x + 9, 98) }), body);
        p.setPen(QPen(stripes, 1.2));
        for (qreal y = 84; y < 98; y += 4) {
            const qreal half = 5 + (y - 80) / 18 * 4;
            p.drawLine(P(x - half + 0.6, y), P(x - 5, y));
            p.drawLine(P(x + 5, y), P(x + half - 0.6, y));
        }
        // The face covers the middle, between the stripes' inner ends at x ± 5.
        inked(p, rect(QRectF(x - 4, 84, 8, 10), 3), Palette::skin, 0.8);
    };
    sphinx(36, QColor(0x2a, 0x2a, 0x34), Palette::gold);
    sphinx(86, QColor(0xf4, 0xf1, 0xe8), Palette::water);
}

void strength(QPainter& p)
{
    sky(p, QColor(0xfb, 0xe7, 0x94), QColor(0xf0, 0xb8, 0x50));
    band(p, infinity(P(61, 12), 28), 2.2, Palette::navy);
    hills(p, 96, Palette::green);

    const P c(61, 62);
    // The mane goes on first, then the ears and the head over it.
    inked(p, star(c, 36, 27, 22, -90), vertical(26, 98, QColor(0xd8, 0x86, 0x34), QColor(0x9a, 0x4e, 0x1e)));
    inked(p, circle(c + P(-15, -16), 6), QColor(0xe6, 0xa8, 0x48));
    inked(p, circle(c + P(15, -16), 6), QColor(0xe6, 0xa8, 0x48));
    QPainterPath head;
    head.addEllipse(c, 20, 22);
    inked(p, head, vertical(40, 84, QColor(0xf4, 0xc8, 0x66), QColor(0xde, 0x9a, 0x40)));
    // The muzzle is two overlapping ovals merged into one outline, with the nose drawn over them.
    inked(p, merged({ ellipse(c + P(-6, 10), 7.5, 6.5), ellipse(c + P(6, 10), 7.5, 6.5) }), Palette::cream, 0.8);
    inked(p, polygon({ c + P(-5, 3), c + P(5, 3), c + P(0, 9) }), Palette::darkBrown, 0.8);
    // s = -1 and 1 place the two eyes 8 to either side of the centre.
    for (const qreal s : { -1.0, 1.0 }) {
        inked(p, ellipse(c + P(s * 8, -5), 3.4, 2.4), Palette::white, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::ink);
        p.drawEllipse(c + P(s * 8, -5), 1.4, 1.6);
    }
    p.setPen(QPen(Palette::ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(c + P(0, 9), c + P(0, 13));
    QPainterPath smile(c + P(-6, 14));
    smile.quadTo(c + P(0, 18), c + P(6, 14));
    p.drawPath(smile);
    // The garland of roses that tames him.
    for (int i = 0; i < 7; ++i)
        rose(p, polar(c + P(0, 4), 24, 40 + i * 100.0 / 6), 4, QColor(0xe8, 0x4a, 0x56));
}

void hermit(QPainter& p)
{
    sky(p, QColor(0x33, 0x3d, 0x66), QColor(0x11, 0x18, 0x2e));
    // The star points are fixed, so the picture is the same on every run.
    for (const P s : { P(10, 10), P(30, 22), P(104, 12), P(114, 34), P(20, 48), P(92, 28) })
        twinkle(p, s, 1.6, Palette::paleSky);
    inked(p, polygon({ P(-1, 104), P(30, 82), P(50, 90), P(78, 72), P(W + 1, 96), P(W + 1, H + 1), P(-1, H + 1) }),
        vertical(72, H, Palette::white, QColor(0xa9, 0xb8, 0xcf)));

    // The staff comes before the cloak, so the cloak covers part of it.
    line(p, P(30, 30), P(26, 110), Palette::brown, 2.2);
    QPainterPath cloak(P(24, 110));
    cloak.cubicTo(30, 80, 34, 56, 40, 40);
    cloak.cubicTo(44, 30, 56, 24, 62, 34);
    cloak.cubicTo(66, 44, 64, 60, 66, 76);
    cloak.cubicTo(68, 92, 70, 102, 74, 110);
    cloak.closeSubpath();
    inked(p, cloak, vertical(24, 110, QColor(0x9a, 0x9c, 0xa8), QColor(0x5c, 0x60, 0x70)));
    inked(p, polygon({ P(46, 40), P(58, 38), P(56, 50), P(52, 60), P(47, 50) }), Palette::white, 0.8);
    inked(p, circle(P(52, 39), 4.5), Palette::skin, 0.8);
    QPainterPath hood(P(44, 44));
    hood.cubicTo(42, 30, 54, 26, 60, 34);
    hood.lineTo(58, 42);
    hood.cubicTo(56, 34, 48, 32, 47, 44);
    hood.closeSubpath();
    inked(p, hood, QColor(0x7a, 0x7e, 0x8c), 0.8);
    line(p, P(60, 56), P(80, 50), QColor(0x7a, 0x7e, 0x8c), 4);

    // The lantern, the light he lends the seeker.
    const P lamp(86, 60);
    // Alpha falls from 200 at the centre to 70 at 40% of the 30-pixel radius, then to 0 at the
    // edge. The glow is painted before the lantern so the lantern stays solid over it.
    QRadialGradient glow(lamp, 30);
    glow.setColorAt(0, QColor(255, 236, 150, 200));
    glow.setColorAt(0.4, QColor(255, 220, 120, 70));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(lamp, 30, 30);
    // The lantern's parts are placed relative to lamp: the hanging line ends at lamp.y - 11, the
    // gold roof spans -11 to -6, the glass -6 to 8 and the base 8 to 11.
    line(p, P(82, 48), lamp + P(0, -11), Palette::ink, 0.6);
    inked(p, polygon({ lamp + P(-7, -6), lamp + P(-3, -11), lamp + P(3, -11), lamp + P(7, -6) }), Palette::gold, 0.8);
    inked(p, polygon({ lamp + P(-7, -6), lamp + P(7, -6), lamp + P(6, 8), lamp + P(-6, 8) }),
        QColor(0xff, 0xf2, 0xb8), 0.9);
    inked(p, polygon({ lamp + P(-6, 8), lamp + P(6, 8), lamp + P(4, 11), lamp + P(-4, 11) }), Palette::gold, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::orange);
    p.drawPath(star(lamp + P(0, 1), 5.5, 2.4, 6));
}

void wheel(QPainter& p)
{
    sky(p, QColor(0x78, 0xb0, 0xe0), QColor(0xcc, 0xe4, 0xf4));
    // Four clouds, one in each corner, drawn before the wheel.
    for (const P c : { P(14, 12), P(108, 14), P(12, 104), P(110, 102) })
        inked(p, cloud(c, 30), Palette::white, 0.8);

    const P c(61, 58);
    // The rim is the ring between radius 34 and 44; the inner discs follow, each drawn over the
    // one before.
    inked(p, circle(c, 44).subtracted(circle(c, 34)), vertical(14, 102, Palette::paleGold, Palette::orange), 1.2);
    inked(p, circle(c, 34), QColor(0x2c, 0x5a, 0x9a), 1);
    inked(p, circle(c, 22), QColor(0x5a, 0x8c, 0xc8), 1);
    QPainterPath spokes;
    // Eight spokes every 45 degrees, from radius 6 out to the rim at 34. The hub drawn afterwards
    // covers their inner ends out to radius 7.
    for (int i = 0; i < 8; ++i) {
        spokes.moveTo(polar(c, 6, i * 45));
        spokes.lineTo(polar(c, 34, i * 45));
    }
    band(p, spokes, 2.6, Palette::gold);
    inked(p, circle(c, 7), Palette::navy, 1);
    inked(p, circle(c, 3), Palette::gold, 0.8);
    // Marks on the rim between the spokes, the wheel's turning hours.
    for (int i = 0; i < 8; ++i)
        inked(p, circle(polar(c, 39, 22.5 + i * 45), 2), i % 2 ? Palette::red : Palette::navy, 0.6);
    // Knobs on the outer edge at radius 47 line up with the spokes, while the rim marks sit
    // halfway between them.
    for (int i = 0; i < 8; ++i)
        inked(p, circle(polar(c, 47, i * 45), 2.6), Palette::gold, 0.8);
}

void justice(QPainter& p)
{
    sky(p, QColor(0xa8, 0x33, 0x3e), QColor(0x62, 0x1c, 0x36));
    // The pillars run off the top and bottom, so only their sides show as edges.
    for (const qreal x : { 0.0, 106.0 })
        inked(p, polygon({ P(x, H + 1), P(x, -1), P(x + 16, -1), P(x + 16, H + 1) }),
            vertical(0, H, Palette::stone.lighter(110), Palette::darkStone));
    inked(p, polygon({ P(-1, 102), P(W + 1, 102), P(W + 1, H + 1), P(-1, H + 1) }),
        vertical(102, H, Palette::stone, Palette::darkStone));

    // An angle of -90 points the sword straight up: the hilt is at y = 96 and the tip at y = 10.
    sword(p, P(61, 96), 86, -90);
    QPainterPath beam(P(24, 40));
    beam.quadTo(61, 34, 98, 40);
    band(p, beam, 2.6, Palette::gold);
    inked(p, circle(P(61, 37), 3.5), Palette::gold, 0.8);
    // Each pan hangs from one end of the beam on two cords that reach 12 out to each side and 30
    // down.
    for (const qreal x : { 24.0, 98.0 }) {
        p.setPen(QPen(Palette::paleGold, 1));
        p.drawLine(P(x, 40), P(x - 12, 70));
        p.drawLine(P(x, 40), P(x + 12, 70));
        QPainterPath pan(P(x - 14, 70));
        pan.cubicTo(x - 12, 80, x + 12, 80, x + 14, 70);
        pan.closeSubpath();
        inked(p, pan, vertical(70, 78, Palette::paleGold, Palette::gold));
    }
}

void hangedMan(QPainter& p)
{
    sky(p, QColor(0xc4, 0xd8, 0xe2), QColor(0x8c, 0xa8, 0xb8));
    hills(p, 100, Palette::green);
    const QLinearGradient wood = vertical(0, H, QColor(0x9a, 0x6a, 0x3a), Palette::darkBrown);
    inked(p, polygon({ P(57, H + 1), P(57, 16), P(65, 16), P(65, H + 1) }), wood);
    inked(p, polygon({ P(12, 8), P(110, 8), P(110, 16), P(12, 16) }), wood);
    // Each leaf is turned by 7 times its x, which gives every leaf a fixed but different tilt.
    for (const P leaf : { P(14, 6), P(22, 4), P(104, 5), P(112, 8), P(40, 6), P(86, 17) }) {
        p.save();
        p.translate(leaf);
        p.rotate(leaf.x() * 7);
        inked(p, ellipse(P(0, 0), 4, 2), Palette::green, 0.6);
        p.restore();
    }

    // Hanging upside down by one foot, the other leg crossed behind.
    line(p, P(61, 16), P(61, 22), Palette::paleGold, 1.2);
    // The straight leg runs from the rope down to the hips at y = 52; the bent leg then folds back
    // towards it.
    line(p, P(61, 22), P(61, 52), Palette::red, 5);
    QPainterPath bent(P(61, 50));
    bent.lineTo(74, 38);
    bent.lineTo(63, 30);
    band(p, bent, 4.4, Palette::red);
    inked(p, polygon({ P(52, 50), P(70, 50), P(68, 78), P(54, 78) }), QColor(0x3c, 0x6c, 0xb4));
    inked(p, polygon({ P(56, 76), P(48, 70), P(54, 60) }), QColor(0x3c, 0x6c, 0xb4), 0.8);
    inked(p, polygon({ P(66, 76), P(74, 70), P(68, 60) }), QColor(0x3c, 0x6c, 0xb4), 0.8);

    // The halo is opaque out to 55% of its 15-pixel radius and then fades, so a solid disc of
    // about 8.25 sits behind the 6.5-radius head.
    QRadialGradient halo(P(61, 86), 15);
    halo.setColorAt(0.55, QColor(255, 220, 110, 255));
    halo.setColorAt(1, QColor(255, 220, 110, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(P(61, 86), 15, 15);
    // Upside down, his hair falls towards the ground.
    inked(p, polygon({ P(54, 84), P(68, 84), P(67, 96), P(61, 93), P(55, 96) }), QColor(0xe2, 0xb1, 0x4a), 0.8);
    inked(p, circle(P(61, 84), 6.5), Palette::skin);
}

void death(QPainter& p)
{
    sky(p, QColor(0x3a, 0x3e, 0x52), QColor(0xe0, 0xae, 0x78));
    // The sun rising between two towers at the edge of the world.
    const P sunrise(88, 84);
    // The sun and towers go down before the ground, whose fill from y = 84 hides the lower half of
    // the sun and the towers' bases below that line.
    sun(p, sunrise, 10, 12, 7);
    tower(p, QRectF(68, 62, 8, 24), Palette::paleGold);
    tower(p, QRectF(100, 62, 8, 24), Palette::paleGold);
    p.fillRect(QRectF(0, 84, W, H - 84), vertical(84, H, QColor(0x3a, 0x34, 0x3a), QColor(0x1a, 0x16, 0x1e)));
    p.setPen(QPen(Palette::ink, 1));
    p.drawLine(P(0, 84), P(W, 84));

    // The black banner of the white rose on the scythe's long handle.
    line(p, P(26, H + 2), P(26, 10), Palette::brown, 2.2);
    // The blade curves out from the handle's top at (26, 14) to its point at (80, 18).
    QPainterPath blade(P(26, 14));
    blade.cubicTo(40, 4, 64, 4, 80, 18);
    blade.cubicTo(64, 12, 44, 12, 26, 22);
    blade.closeSubpath();
    inked(p, blade, vertical(4, 22, Palette::white, Palette::stone));
    // The banner's right edge bows in towards the handle through the control point (54, 44).
    QPainterPath banner(P(27, 28));
    banner.lineTo(60, 30);
    banner.quadTo(54, 44, 62, 58);
    banner.lineTo(27, 60);
    banner.closeSubpath();
    inked(p, banner, QColor(0x16, 0x16, 0x1c));
    rose(p, P(42, 44), 9, Palette::white);
}

void temperance(QPainter& p)
{
    sky(p, QColor(0xbc, 0xe0, 0xf2), QColor(0xf2, 0xf6, 0xee));
    // A path leads to the sunrise crown on the hills.
    hills(p, 84, QColor(0x84, 0xb0, 0x6a));
    // The small sun is drawn after the hills, so all of it shows over them.
    sun(p, P(20, 80), 6, 10, 4);
    // The path's two edges are 6 apart at the horizon and 10 apart at y = 104, so it widens as it
    // comes nearer.
    QPainterPath path(P(14, 86));
    path.cubicTo(22, 92, 14, 98, 30, 104);
    path.lineTo(40, 104);
    path.cubicTo(24, 98, 30, 92, 20, 86);
    path.closeSubpath();
    inked(p, path, Palette::parchment, 0.7);
    QPainterPath pool(P(64, H + 1));
    pool.cubicTo(66, 100, 96, 98, W + 1, 100);
    pool.lineTo(W + 1, H + 1);
    pool.closeSubpath();
    inked(p, pool, vertical(96, H, Palette::water.lighter(120), Palette::water));
    // Each iris has a stem running 8 below its flower.
    for (const P iris : { P(8, 104), P(14, 108), P(40, 110) }) {
        line(p, iris + P(0, 8), iris, Palette::darkGreen, 0.8);
        inked(p, star(iris, 3.2, 1.2, 3), QColor(0x9a, 0x6a, 0xd8), 0.5);
    }

    // The wings mirror about x = 61 through s.
    const auto wing = [&](qreal s) {
        QPainterPath w(P(61, 46));
        w.cubicTo(P(61 + s * 14, 18), P(61 + s * 30, 8), P(61 + s * 42, 10));
        w.cubicTo(P(61 + s * 38, 26), P(61 + s * 30, 44), P(61 + s * 12, 62));
        w.closeSubpath();
        inked(p, w, vertical(8, 62, QColor(0xf6, 0xc4, 0xb4), QColor(0xdc, 0x78, 0x66)));
    };
    wing(-1);
    wing(1);
    // The figure covers the wings' root, and the triangle and the dot are placed over it
    // afterwards.
    figure(p, P(61, 104), 70, QColor(0xf4, 0xf0, 0xe6), QColor(0xe2, 0xb1, 0x4a));
    inked(p, polygon({ P(61, 50), P(65, 57), P(57, 57) }), Palette::gold, 0.7);
    inked(p, circle(P(61, 36), 1.6), Palette::gold, 0.5);

    // Water poured from one cup into the other, never spilling.
    cup(p, P(22, 62), 22, 55);
    // The second cup stands upright at (94, 96) with its rim at y = 74, so the stream ends at (94,
    // 75), just inside it.
    cup(p, P(94, 96), 22, 0);
    QPainterPath stream(P(40, 49));
    stream.cubicTo(60, 46, 86, 56, 94, 75);
    band(p, stream, 2.6, QColor(0x8a, 0xcc, 0xf0));
    // A thin white line along the same path, over the band, marks the water's highlight.
    p.setPen(QPen(Palette::white, 0.8));
    p.drawPath(stream);
}

void devil(QPainter& p)
{
    sky(p, QColor(0x46, 0x12, 0x16), QColor(0x10, 0x05, 0x07));
    // The wings are built from straight and scalloped segments and mirrored about x = 61 by s.
    const auto wing = [&](qreal s) {
        QPainterPath w(P(61, 52));
        w.lineTo(61 + s * 12, 16);
        w.lineTo(61 + s * 56, 8);
        w.lineTo(61 + s * 48, 22);
        w.quadTo(61 + s * 44, 26, 61 + s * 50, 34);
        w.quadTo(61 + s * 40, 36, 61 + s * 44, 46);
        w.quadTo(61 + s * 32, 44, 61 + s * 32, 54);
        w.closeSubpath();
        p.setPen(QPen(QColor(0xa0, 0x40, 0x40), 1));
        p.setBrush(QColor(0x2a, 0x14, 0x1a));
        p.drawPath(w);
    };
    wing(-1);
    wing(1);

    // The pentagram turned point down.
    const P c(61, 32);
    QRadialGradient fire(c, 26);
    fire.setColorAt(0, QColor(0xe8, 0x6a, 0x2a, 200));
    fire.setColorAt(1, QColor(0xe8, 0x6a, 0x2a, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawEllipse(c, 26, 26);
    QPainterPath pentagram;
    pentagram.addEllipse(c, 20, 20);
    // Starting at 90 degrees, which points straight down, and stepping 144 degrees five times
    // visits every second point of a pentagon. It ends back at the start, since 810 is 90 plus a
    // full turn, and so draws the star with one point down.
    pentagram.moveTo(polar(c, 20, 90));
    for (int i = 1; i <= 5; ++i)
        pentagram.lineTo(polar(c, 20, 90 + i * 144));
    band(p, pentagram, 1.8, Palette::gold);

    inked(p, polygon({ P(42, H + 1), P(44, 76), P(78, 76), P(80, H + 1) }),
        vertical(76, H, QColor(0x4a, 0x44, 0x4c), QColor(0x1a, 0x18, 0x1e)));
    inked(p, polygon({ P(40, 76), P(40, 70), P(82, 70), P(82, 76) }), QColor(0x5a, 0x54, 0x5e));
    // The chains run out and down from either side of the throne; with these ends and 7-pixel
    // links each gets 9 links.
    chain(p, P(50, 84), P(6, 104), 7);
    chain(p, P(72, 84), P(116, 104), 7);
    // The ring is drawn like a chain link: ink at width 3, then stone at 1.6 over it, leaving a
    // dark rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::ink, 3));
    p.drawEllipse(P(61, 86), 6, 6);
    p.setPen(QPen(Palette::stone, 1.6));
    p.drawEllipse(P(61, 86), 6, 6);
}

void theTower(QPainter& p)
{
    sky(p, QColor(0x20, 0x24, 0x38), QColor(0x58, 0x5a, 0x6e));
    inked(p, polygon({ P(6, H + 1), P(30, 94), P(44, 96), P(80, 94), P(96, 98), P(116, H + 1) }),
        vertical(92, H, QColor(0x8c, 0x7a, 0x66), QColor(0x4a, 0x3c, 0x30)));

    const QRectF body(44, 30, 34, 66);
    inked(p, polygon({ body.bottomLeft(), body.topLeft(), body.topRight(), body.bottomRight() }),
        vertical(body.top(), body.bottom(), QColor(0xd8, 0xd0, 0xbe), QColor(0x9a, 0x92, 0x82)));
    p.setPen(QPen(QColor(0x7a, 0x72, 0x64), 0.6));
    // Courses are 6 pixels apart. A course's vertical joints start 10 or 5 in, as int(y) / 6 is
    // even or odd: y = 36 gives 6, so 10; y = 42 gives 7, so 5.
    for (qreal y = body.top() + 6; y < body.bottom(); y += 6) {
        p.drawLine(P(body.left(), y), P(body.right(), y));
        for (qreal x = body.left() + (int(y) / 6 % 2 ? 5 : 10); x < body.right(); x += 10)
            p.drawLine(P(x, y - 6), P(x, y));
    }
    // Four arched windows, each with a flame polygon rising out of it.
    for (const P w : { P(61, 44), P(52, 66), P(70, 66), P(61, 84) }) {
        inked(p, polygon({ w + P(-3, 5), w + P(-3, -3), w + P(0, -6), w + P(3, -3), w + P(3, 5) }),
            QColor(0xff, 0xc0, 0x40), 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0x5a, 0x20));
        p.drawPath(polygon({ w + P(-3, -3), w + P(-6, -10), w + P(0, -6), w + P(4, -12), w + P(3, -3) }));
    }
    // The crown struck off and falling.
    crown(p, P(92, 22), 20, 32);
    // The bolt starts above the top edge at y = -1 and zigzags down to (48, 30). Its flash,
    // centred on the bend at (30, 14), is painted before the bolt.
    QPainterPath bolt = polygon({ P(2, -1), P(14, -1), P(30, 14), P(26, 16), P(48, 30), P(28, 22), P(30, 20) });
    QRadialGradient flash(P(30, 14), 30);
    flash.setColorAt(0, QColor(255, 255, 220, 120));
    flash.setColorAt(1, QColor(255, 255, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(flash);
    p.drawEllipse(P(30, 14), 30, 30);
    inked(p, bolt, QColor(0xff, 0xe0, 0x40));
    // Falling sparks, each a small diamond with a longer point on top.
    for (const P drop : { P(20, 40), P(30, 58), P(14, 70), P(96, 46), P(106, 62), P(90, 76), P(24, 86) }) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xd0, 0x40));
        p.drawPath(polygon({ drop + P(0, -4), drop + P(2, 0), drop + P(0, 2), drop + P(-2, 0) }));
    }
}

void theStar(QPainter& p)
{
    sky(p, QColor(0x17, 0x25, 0x55), QColor(0x30, 0x58, 0x88));
    // The glow goes down first, then the large star, then a smaller white star over its middle.
    const P c(61, 32);
    QRadialGradient glow(c, 30);
    glow.setColorAt(0, QColor(255, 240, 170, 150));
    glow.setColorAt(1, QColor(255, 240, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 30, 30);
    inked(p, Paint::star(c, 24, 8, 8), vertical(8, 56, Palette::paleGold, Palette::gold));
    inked(p, Paint::star(c, 14, 5, 8, -67.5), Palette::white, 0.6);
    for (const P s : { P(14, 12), P(108, 12), P(10, 40), P(112, 40), P(24, 62), P(98, 62), P(61, 66) })
        inked(p, Paint::star(s, 5.5, 2, 8), Palette::white, 0.6);

    // The far bank goes first, and the water drawn next covers it below y = 90.
    inked(p, polygon({ P(-1, 80), P(24, 76), P(44, 82), P(40, 90), P(-1, 92) }), Palette::green, 0.8);
    waves(p, 90, Palette::water);
    // The small tree on the far shore, where the bird of the soul sits.
    line(p, P(18, 82), P(18, 66), Palette::darkBrown, 1.4);
    // The tree's crown is three overlapping circles merged into one outline, with the red bird
    // drawn on top.
    inked(p, merged({ circle(P(18, 62), 6), circle(P(13, 66), 4.5), circle(P(23, 66), 4.5) }), Palette::darkGreen, 0.8);
    inked(p, ellipse(P(19, 57.5), 2.6, 1.6), Palette::red, 0.6);
}

void theMoon(QPainter& p)
{
    sky(p, QColor(0x26, 0x1e, 0x4e), QColor(0x56, 0x48, 0x86));
    const P c(61, 28);
    QPainterPath rays;
    // 32 rays, one every 11.25 degrees, alternately long (27) and short (22). Each is a thin
    // triangle 6 degrees wide at radius 16; the disc of radius 17 drawn next covers their bases.
    for (int i = 0; i < 32; ++i)
        rays.addPolygon(QPolygonF { polar(c, 16, i * 11.25 - 3), polar(c, i % 2 ? 22 : 27, i * 11.25),
            polar(c, 16, i * 11.25 + 3) });
    // simplified() merges the overlapping triangles into one outline.
    inked(p, rays.simplified(), Palette::paleGold, 0.6);
    inked(p, circle(c, 17), vertical(10, 46, QColor(0xfd, 0xf2, 0xc0), Palette::paleGold));
    // The face in profile within the crescent.
    inked(p, crescent(c, 14, c + P(-6, -2), 12), QColor(0xe8, 0xc8, 0x6a), 0.7);
    for (const P drop : { P(40, 52), P(50, 58), P(72, 58), P(82, 52) }) {
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::paleGold);
        p.drawPath(polygon({ drop + P(0, -3.5), drop + P(2, 0), drop + P(0, 2), drop + P(-2, 0) }));
    }

    // The ground runs from y = 78 down, with an ink line along its edge.
    p.fillRect(QRectF(0, 78, W, H - 78), vertical(78, H, QColor(0x4e, 0x7a, 0x48), QColor(0x2a, 0x46, 0x2a)));
    p.setPen(QPen(Palette::ink, 1));
    p.drawLine(P(0, 78), P(W, 78));
    tower(p, QRectF(4, 50, 16, 36), Palette::paleGold);
    tower(p, QRectF(102, 50, 16, 36), Palette::paleGold);
    // The winding road from the water to the far hills, widening as it nears.
    QPolygonF left, right;
    // 25 sample points, from t = 0 at the horizon (y = 78) to t = 1 at y = 102. The centre swings
    // by 7 sin(2πt) t and the half-width grows as 1 + 11t²: at t = 0.25 the centre is at 62.75
    // with half-width about 1.69, at t = 1 at 61 with half-width 12.
    for (int i = 0; i <= 24; ++i) {
        const qreal t = i / 24.0;
        const qreal y = 78 + 24 * t;
        const qreal x = 61 + 7 * std::sin(t * 2 * std::numbers::pi) * t;
        const qreal half = 1 + 11 * t * t;
        left << P(x - half, y);
        // Right-edge points are prepended, so left + right runs down one side and back up the
        // other as one closed outline.
        right.prepend(P(x + half, y));
    }
    QPainterPath road;
    road.addPolygon(left + right);
    road.closeSubpath();
    inked(p, road, Palette::parchment, 0.8);
    // The pool is drawn after the road and covers its lower end from about y = 98.
    QPainterPath pool(P(-1, H + 1));
    pool.lineTo(-1, 102);
    pool.cubicTo(30, 98, 90, 98, W + 1, 102);
    pool.lineTo(W + 1, H + 1);
    pool.closeSubpath();
    inked(p, pool, vertical(100, H, Palette::water, Palette::water.darker(140)));
    inked(p, merged({ ellipse(P(61, 109), 4, 5), ellipse(P(56, 103), 2, 3), ellipse(P(66, 103), 2, 3) }),
        QColor(0xd8, 0x60, 0x40), 0.7);
}

void theSun(QPainter& p)
{
    sky(p, QColor(0x6e, 0xbc, 0xec), QColor(0xd4, 0xec, 0xf8));
    const P c(61, 40);
    QPainterPath straight;
    QPainterPath wavy;
    for (int i = 0; i < 16; ++i) {
        // i = 0 points straight up. Even rays are straight triangles reaching radius 36 and odd
        // rays wavy curves reaching 33, so the two kinds alternate every 22.5 degrees.
        const qreal a = i * 22.5 - 90;
        if (i % 2 == 0) {
            straight.addPolygon(QPolygonF { polar(c, 20, a - 7), polar(c, 36, a), polar(c, 20, a + 7) });
            // continue keeps the even rays out of the wavy path.
            continue;
        }
        wavy.moveTo(polar(c, 20, a));
        wavy.cubicTo(polar(c, 25, a + 6), polar(c, 28, a - 6), polar(c, 33, a));
    }
    inked(p, straight.simplified(), Palette::gold, 0.8);
    band(p, wavy, 1.8, Palette::orange);
    // The highlight's centre is 4 up and 4 left of the disc's centre.
    QRadialGradient disc(c + P(-4, -4), 22);
    disc.setColorAt(0, QColor(0xff, 0xf2, 0xa0));
    disc.setColorAt(1, QColor(0xf4, 0xb8, 0x30));
    inked(p, circle(c, 20), disc, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::ink);
    p.drawEllipse(c + P(-7, -4), 1.8, 2.2);
    p.drawEllipse(c + P(7, -4), 1.8, 2.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath smile(c + P(-8, 5));
    smile.quadTo(c + P(0, 12), c + P(8, 5));
    p.drawPath(smile);
    // Half-transparent cheeks, 11 to either side of the centre.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0x80, 0x50, 120));
    p.drawEllipse(c + P(-11, 4), 3, 2);
    p.drawEllipse(c + P(11, 4), 3, 2);

    // Sunflowers over a garden wall.
    for (const P f : { P(14, 84), P(38, 80), P(84, 80), P(108, 84) }) {
        // The stems go on first and hang 14 below each flower; the wall drawn afterwards covers
        // them from y = 94.
        line(p, f, f + P(0, 14), Palette::darkGreen, 1.6);
        inked(p, Paint::star(f, 9, 5, 12), Palette::gold, 0.7);
        inked(p, circle(f, 4), Palette::darkBrown, 0.7);
    }
    inked(p, polygon({ P(-1, 94), P(W + 1, 94), P(W + 1, H + 1), P(-1, H + 1) }),
        vertical(94, H, QColor(0xc8, 0xbc, 0xa8), QColor(0x96, 0x8a, 0x78)));
    p.setPen(QPen(QColor(0x7c, 0x70, 0x60), 0.7));
    // Brick courses every 6 pixels from y = 100. Joints 12 apart start at 6 or 0 as int(y) / 6 is
    // odd or even, so neighbouring courses are offset by half a brick; y = 100 gives 16, so 0.
    for (qreal y = 100; y < H; y += 6) {
        p.drawLine(P(0, y), P(W, y));
        for (qreal x = (int(y) / 6 % 2 ? 6 : 0); x < W; x += 12)
            p.drawLine(P(x, y - 6), P(x, y));
    }
}

void judgment(QPainter& p)
{
    sky(p, QColor(0x7c, 0xa6, 0xd8), QColor(0xe0, 0xea, 0xf2));
    // The snowy peaks come first, and the sea from y = 92 covers their feet.
    inked(p, polygon({ P(-1, 86), P(14, 70), P(30, 82), P(52, 66), P(76, 82), P(98, 68), P(W + 1, 84), P(W + 1, H + 1),
                  P(-1, H + 1) }),
        vertical(66, 90, Palette::white, QColor(0xb4, 0xc6, 0xd8)));
    waves(p, 92, QColor(0x6a, 0x8c, 0xa8));

    // The angel's trumpet, its banner of the cross.
    const auto wing = [&](qreal s) {
        // The wings hinge at the angel's body at x = 30 and mirror through s.
        QPainterPath w(P(30, 22));
        w.cubicTo(P(30 + s * 10, 2), P(30 + s * 30, -2), P(30 + s * 36, 4));
        w.cubicTo(P(30 + s * 28, 16), P(30 + s * 20, 26), P(30, 32));
        w.closeSubpath();
        inked(p, w, vertical(0, 32, QColor(0xe8, 0x5a, 0x4c), QColor(0xa8, 0x2e, 0x3a)));
    };
    wing(-1);
    wing(1);
    inked(p, circle(P(30, 18), 5.5), Palette::skin);
    inked(p, ellipse(P(30, 14), 6, 3.6), Palette::gold, 0.7);
    inked(p, cloud(P(30, 36), 54), Palette::white);
    // The trumpet runs from the angel's mouth at (34, 22) to its bell near x = 84, and the banner
    // is drawn over it.
    QPainterPath trumpet = polygon({ P(34, 22), P(76, 44), P(84, 36), P(82, 54), P(70, 50), P(34, 25) });
    inked(p, trumpet, vertical(22, 54, Palette::paleGold, Palette::gold), 0.9);
    inked(p, polygon({ P(54, 36), P(70, 44), P(68, 62), P(52, 54) }), Palette::white, 0.8);
    line(p, P(61, 42), P(60, 58), Palette::red, 1.6);
    line(p, P(54, 49), P(67, 52), Palette::red, 1.6);

    // The dead rise from their graves, arms raised to the call.
    for (const qreal x : { 24.0, 61.0, 98.0 }) {
        // Each risen figure raises two arms 9 up and 5 out from its shoulders. Its grave is drawn
        // afterwards and covers the figure's lower part from y = 104.
        const qreal y = 108;
        figure(p, P(x, y), 24, QColor(0xb8, 0xc0, 0xcc), Palette::darkStone);
        line(p, P(x - 3, y - 17), P(x - 8, y - 26), QColor(0xb8, 0xc0, 0xcc), 1.6);
        line(p, P(x + 3, y - 17), P(x + 8, y - 26), QColor(0xb8, 0xc0, 0xcc), 1.6);
        inked(p, polygon({ P(x - 12, y - 4), P(x + 12, y - 4), P(x + 10, H + 1), P(x - 10, H + 1) }),
            QColor(0x7a, 0x52, 0x32));
    }
}

void world(QPainter& p)
{
    sky(p, QColor(0x6c, 0xa0, 0xd8), QColor(0xb0, 0xd2, 0xee));
    const P c(61, 58);
    // The wreath of victory with its two red ribbons.
    QPainterPath wreath;
    // The wreath is stroked twice, ink at width 8 and then green at 6.4, leaving a 0.8-pixel dark
    // edge on each side.
    wreath.addEllipse(c, 28, 44);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::ink, 8));
    p.drawPath(wreath);
    p.setPen(QPen(Palette::green, 6.4));
    p.drawPath(wreath);
    // 28 leaves spaced 360/28 degrees apart around the ellipse, alternating light and dark. Each
    // is turned by its angle plus 60, so it lies slanted across the band.
    for (int i = 0; i < 28; ++i) {
        const qreal a = i * 360.0 / 28;
        const qreal t = a * std::numbers::pi / 180;
        const P at = c + P(28 * std::cos(t), 44 * std::sin(t));
        p.save();
        p.translate(at);
        p.rotate(a + 60);
        inked(p, ellipse(P(0, 0), 3.4, 1.6), i % 2 ? QColor(0x6a, 0xb0, 0x5a) : Palette::darkGreen, 0.5);
        p.restore();
    }
    // The ribbons tie the wreath at its top and bottom, y = 14 and 102. Each bow is a crossed
    // quadrilateral whose two triangles meet at the knot.
    for (const qreal y : { c.y() - 44, c.y() + 44 }) {
        inked(p, polygon({ P(51, y - 5), P(71, y + 5), P(71, y - 5), P(51, y + 5) }), Palette::red, 0.8);
        inked(p, circle(P(61, y), 2.4), Palette::red, 0.8);
    }

    // The dancer with her violet sash and two wands.
    figure(p, P(61, 90), 50, Palette::skin, Palette::darkBrown);
    // The sash crosses the figure diagonally and is drawn over it.
    inked(p, polygon({ P(50, 62), P(70, 54), P(72, 60), P(56, 90), P(48, 88) }), Palette::purple, 0.8);
    line(p, P(48, 56), P(44, 70), Palette::white, 1.4);
    line(p, P(74, 56), P(78, 70), Palette::white, 1.4);

    // The four living creatures in the corners.
    const auto creature = [&](P at, const QColor& face, int kind) {
        // Each creature sits on a cloud 5 below it. The mane, horns or wings go on before the face
        // so they frame it; the beak or crescent goes on after, so it lies on top.
        inked(p, cloud(at + P(0, 5), 26), Palette::white, 0.8);
        if (kind == 1) // the lion's mane
            inked(p, Paint::star(at, 9, 6.5, 12), Palette::orange, 0.7);
        if (kind == 2) { // the bull's horns
            QPainterPath horns(at + P(-9, -7));
            horns.quadTo(at + P(-8, -1), at + P(-3, -3));
            horns.moveTo(at + P(9, -7));
            horns.quadTo(at + P(8, -1), at + P(3, -3));
            band(p, horns, 1.8, Palette::parchment);
        }
        if (kind == 3) { // the angel's wings
            inked(p, polygon({ at + P(-4, 0), at + P(-12, -6), at + P(-10, 4) }), Palette::white, 0.7);
            inked(p, polygon({ at + P(4, 0), at + P(12, -6), at + P(10, 4) }), Palette::white, 0.7);
        }
        inked(p, circle(at, 5.5), face, 0.8);
        if (kind == 0) // the eagle's beak
            inked(p, polygon({ at + P(2, -1), at + P(9, 2), at + P(2, 3) }), Palette::gold, 0.7);
        if (kind == 3)
            inked(p, crescent(at, 5.5, at + P(0, 3), 5), Palette::gold, 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::ink);
        p.drawEllipse(at + P(-1.8, -0.5), 0.9, 1);
        p.drawEllipse(at + P(1.8, -0.5), 0.9, 1);
    };
    // kind picks the creature through the checks above: 0 eagle, 1 lion, 2 bull, 3 angel, one for
    // each corner.
    creature(P(13, 11), Palette::skin, 3);
    creature(P(109, 11), QColor(0x8a, 0x5a, 0x3a), 0);
    creature(P(13, 100), QColor(0xa8, 0x6a, 0x3a), 2);
    creature(P(109, 100), QColor(0xf0, 0xc0, 0x5c), 1);
}

using Painter = void (*)(QPainter&);
// The index is the card number. Emblems::paint relies on this order and on there being exactly 22
// entries, matching Artwork::cards.
constexpr Painter painters[] = {
    fool, magician, highPriestess, empress, emperor, hierophant, lovers, chariot, strength, hermit, wheel,
    justice, hangedMan, death, temperance, devil, theTower, theStar, theMoon, theSun, judgment, world,
};

}

namespace Emblems {

void paint(QPainter& p, int card)
{
    // card indexes the table directly, so it must lie from 0 to 21.
    painters[card](p);
}

}
