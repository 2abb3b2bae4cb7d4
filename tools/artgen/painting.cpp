/*
 * Builds the vector shapes that the card artwork is made of and paints them in one inked style.
 * Shape builders return closed QPainterPaths in painter coordinates. Angles are in degrees with 0
 * pointing right and y growing downwards, so -90 points straight up. inked is the common drawing
 * step: fill with a brush, then outline with a round-jointed ink pen. The drawing helpers set the
 * painter's pen and brush and leave them set, except text, which saves and restores, so callers
 * must reset any state they rely on.
 */
#include "painting.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace Paint {

namespace {

QPointF polar(QPointF centre, qreal radius, qreal degrees)
{
    // Converts degrees to radians. Because y grows downwards, positive angles turn clockwise on
    // screen: 90 degrees gives a point radius below centre.
    const qreal a = degrees * std::numbers::pi / 180;
    return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

QPen inkPen(qreal width)
{
    QPen pen(Palette::ink, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath star(QPointF centre, qreal outer, qreal inner, int points, qreal rotation)
{
    QPolygonF poly;
    for (int i = 0; i < 2 * points; ++i)
        poly << polar(centre, i % 2 ? inner : outer, rotation + i * 180.0 / points);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath crescent(QPointF centre, qreal radius, QPointF bite, qreal biteRadius)
{
    // Keeps only the part of the main disc outside the bite disc. A bite that does not overlap
    // leaves the whole circle.
    return circle(centre, radius).subtracted(circle(bite, biteRadius));
}

QPainterPath infinity(QPointF centre, qreal width)
{
    // A lemniscate of Bernoulli, sampled finely enough to look smooth at any size used here.
    const qreal a = width / 2;
    QPolygonF poly;
    for (int i = 0; i < 180; ++i) {
        // 180 samples at 2-degree steps. x spans plus or minus a, so the curve is exactly width
        // wide, and y is stretched by 1.25 to make the lobes taller. At t = 0 the point is centre
        // + (a, 0).
        const qreal t = i * 2 * std::numbers::pi / 180;
        const qreal d = 1 + std::sin(t) * std::sin(t);
        poly << centre + QPointF(a * std::cos(t) / d, a * std::sin(t) * std::cos(t) / d * 1.25);
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath cloud(QPointF centre, qreal width)
{
    const qreal u = width / 10;
    QPainterPath path;
    // Winding fill plus simplified merges the overlapping ellipses and the base bar into one
    // outline. The ink pen then traces only the silhouette, not the inner seams.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(centre + QPointF(-3 * u, 0.6 * u), 2.2 * u, 1.8 * u);
    path.addEllipse(centre + QPointF(-0.8 * u, -0.6 * u), 2.6 * u, 2.4 * u);
    path.addEllipse(centre + QPointF(1.8 * u, -0.1 * u), 2.2 * u, 2.0 * u);
    path.addEllipse(centre + QPointF(3.4 * u, 0.8 * u), 1.6 * u, 1.4 * u);
    path.addRoundedRect(QRectF(centre + QPointF(-4.6 * u, 0.2 * u), QSizeF(9.6 * u, 2.2 * u)), u, u);
    return path.simplified();
}

QPainterPath rose(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 5; ++i)
        path.addEllipse(polar(centre, radius * 0.5, -90 + i * 72), radius * 0.5, radius * 0.5);
    return path.simplified();
}

QLinearGradient vertical(qreal top, qreal bottom, const QColor& from, const QColor& to)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

void inked(QPainter& p, const QPainterPath& path, const QBrush& brush, qreal width)
{
    p.setPen(inkPen(width));
    p.setBrush(brush);
    p.drawPath(path);
}

void sun(QPainter& p, QPointF centre, qreal radius, int rays, qreal rayLength)
{
    QPainterPath rayPath;
    for (int i = 0; i < rays; ++i) {
        const qreal a = -90 + i * 360.0 / rays;
        // Each ray's base spans 55% of its share of the circle. With 12 rays the share is 30
        // degrees, so half is 8.25 degrees and gaps are left between rays. The bases sit at 0.9
        // radius, inside the disc that is painted over them next.
        const qreal half = 180.0 / rays * 0.55;
        rayPath.addPolygon(QPolygonF { polar(centre, radius * 0.9, a - half),
            polar(centre, radius + rayLength, a), polar(centre, radius * 0.9, a + half) });
        rayPath.closeSubpath();
    }
    inked(p, rayPath.simplified(), Palette::orange, 0.8);
    QRadialGradient disc(centre, radius);
    disc.setColorAt(0, Palette::paleGold);
    disc.setColorAt(1, Palette::gold);
    inked(p, circle(centre, radius), disc);
}

void figure(QPainter& p, QPointF feet, qreal height, const QColor& robe, const QColor& hair)
{
    const qreal h = height;
    const qreal headR = h * 0.11;
    // The head centre sits one head radius below the top, so the figure is exactly height tall
    // above feet.
    const QPointF head = feet + QPointF(0, -h + headR);
    const qreal shoulderY = head.y() + headR * 1.35;
    QPainterPath body;
    body.moveTo(feet + QPointF(-h * 0.2, 0));
    body.lineTo(feet.x() - h * 0.13, shoulderY + h * 0.12);
    body.quadTo(feet.x() - h * 0.14, shoulderY, feet.x(), shoulderY - h * 0.01);
    body.quadTo(feet.x() + h * 0.14, shoulderY, feet.x() + h * 0.13, shoulderY + h * 0.12);
    body.lineTo(feet + QPointF(h * 0.2, 0));
    body.closeSubpath();
    inked(p, body, robe);
    inked(p, circle(head, headR), Palette::skin);
    QPainterPath hairPath;
    hairPath.moveTo(head + QPointF(-headR, 0.1 * headR));
    // Starting at 180 degrees and sweeping -180 runs from the left edge over the top to the right.
    // The curve that follows closes back to the start, dipping toward the top of the head, to form
    // a fringe.
    hairPath.arcTo(QRectF(head.x() - headR, head.y() - headR, 2 * headR, 2 * headR), 180, -180);
    hairPath.quadTo(head + QPointF(0, -0.45 * headR), head + QPointF(-headR, 0.1 * headR));
    inked(p, hairPath, hair, 0.8);
}

void band(QPainter& p, const QPainterPath& path, qreal width, const QColor& colour)
{
    p.setBrush(Qt::NoBrush);
    // A stroke 1.6 wider in ink goes down first, then the colour stroke on top. This leaves a 0.8
    // px ink border on each side.
    p.setPen(inkPen(width + 1.6));
    p.drawPath(path);
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawPath(path);
}

QFont serif(qreal pixelSize)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(true);
    // Glyphs come only from this font, and their outlines are not snapped to the pixel grid.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath textPath(const QString& text, qreal pixelSize, qreal spacing)
{
    QFont font = serif(pixelSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    QPainterPath path;
    // addText puts the baseline at y = 0.
    path.addText(0, 0, font, text);
    return path;
}

void text(QPainter& p, const QString& text, QPointF centre, qreal pixelSize, const QColor& colour,
    qreal spacing)
{
    const QPainterPath path = textPath(text, pixelSize, spacing);
    p.save();
    // Centres the text horizontally on its bounding box. centre.y becomes the baseline, not the
    // vertical middle.
    p.translate(centre.x() - path.boundingRect().center().x(), centre.y());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void twinkle(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The inner radius is 0.4 of the outer.
    p.drawPath(star(centre, radius, radius * 0.4, 5));
}

}
