/*
 * Draws a framed picture and turns a left-button press followed by a left-button release inside
 * the box into Click; the pressed flag carries the press across to the release.
 */
#include "picturebox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QPixmap& newPicture)
{
    picture = newPicture;
    // Schedules a repaint, so the new picture appears on the next paint.
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    // The frame is painted first, and the clip keeps a larger picture off the sunken edge.
    QFrame::paintEvent(event);
    if (picture.isNull())
        return;
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    painter.drawPixmap(inside.topLeft(), picture);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed = true;
    QFrame::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Like a button: letting go outside the box is no click.
        const bool click = pressed && rect().contains(event->position().toPoint());
        // Cleared on every left release, so a later release without a new press is no click.
        pressed = false;
        if (click)
            emit Click();
    }
    QFrame::mouseReleaseEvent(event);
}
