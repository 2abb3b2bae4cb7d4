#pragma once

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPointF>

#include <initializer_list>

class QPainter;

// The deck's colours: deep blue, gold and cream hold it together; each card
// adds its own sky.
namespace Palette {
inline const QColor white { 0xff, 0xff, 0xff };
inline const QColor cream { 0xfb, 0xf6, 0xe6 };
inline const QColor parchment { 0xf1, 0xe4, 0xc0 };
inline const QColor outline { 0x9a, 0x9a, 0x9a };
inline const QColor ink { 0x1c, 0x22, 0x3c };
inline const QColor navy { 0x1f, 0x2f, 0x5c };
inline const QColor midnight { 0x12, 0x1c, 0x3a };
inline const QColor gold { 0xd9, 0xa8, 0x3a };
inline const QColor paleGold { 0xf5, 0xd9, 0x8b };
inline const QColor darkGold { 0x9c, 0x73, 0x1c };
inline const QColor red { 0xb8, 0x32, 0x3a };
inline const QColor darkRed { 0x7a, 0x1e, 0x26 };
inline const QColor orange { 0xe8, 0x84, 0x2c };
inline const QColor green { 0x3f, 0x7f, 0x4e };
inline const QColor darkGreen { 0x27, 0x55, 0x35 };
inline const QColor sky { 0x8e, 0xc3, 0xe6 };
inline const QColor paleSky { 0xd8, 0xec, 0xf7 };
inline const QColor water { 0x4f, 0x8f, 0xc6 };
inline const QColor purple { 0x5d, 0x3e, 0x8c };
inline const QColor stone { 0x9d, 0xa3, 0xae };
inline const QColor darkStone { 0x5e, 0x64, 0x73 };
inline const QColor silver { 0xdd, 0xe3, 0xea };
inline const QColor skin { 0xf3, 0xd2, 0xae };
inline const QColor brown { 0x8a, 0x5a, 0x2e };
inline const QColor darkBrown { 0x55, 0x36, 0x1c };
}

// Shapes the pictures share. Coordinates are pixels of the picture.
namespace Paint {

QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath circle(QPointF centre, qreal radius);
// A star with the given number of points, the first pointing at rotation
// degrees (-90 is straight up).
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points, qreal rotation = -90);
// The disc of radius minus a disc of biteRadius centred at bite.
QPainterPath crescent(QPointF centre, qreal radius, QPointF bite, qreal biteRadius);
// A figure-of-eight lying on its side, width across.
QPainterPath infinity(QPointF centre, qreal width);
// A ring of bumps, flat at the bottom.
QPainterPath cloud(QPointF centre, qreal width);
// A five-petalled rose seen from above.
QPainterPath rose(QPointF centre, qreal radius);

QLinearGradient vertical(qreal top, qreal bottom, const QColor& from, const QColor& to);

// Fills with brush, then draws the deck's thin ink outline.
void inked(QPainter& p, const QPainterPath& path, const QBrush& brush, qreal width = 1.0);
// A sun disc with straight rays, drawn with the ink outline.
void sun(QPainter& p, QPointF centre, qreal radius, int rays, qreal rayLength);
// A robed figure standing with its feet at feet, height tall.
void figure(QPainter& p, QPointF feet, qreal height, const QColor& robe,
    const QColor& hair = Palette::darkBrown);
// A line of the given width and colour edged in ink on both sides.
void band(QPainter& p, const QPainterPath& path, qreal width, const QColor& colour);
// Text in the deck's serif, bold, its ink centred on centre.x() and its
// baseline at centre.y(), drawn as outlines so no font hinting changes it.
void text(QPainter& p, const QString& text, QPointF centre, qreal pixelSize, const QColor& colour,
    qreal spacing = 0);
QPainterPath textPath(const QString& text, qreal pixelSize, qreal spacing = 0);
QFont serif(qreal pixelSize);
// A small five-pointed twinkle star without outline.
void twinkle(QPainter& p, QPointF centre, qreal radius, const QColor& colour);

}
