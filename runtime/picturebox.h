#pragma once

#include <QFrame>
#include <QPixmap>

// A picture box: a sunken edge 2 pixels wide around an inside that shows
// Picture at its natural size from its top-left corner, clipped, never scaled.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The picture object set last, the same one (same cacheKey); null before any.
    const QPixmap& Picture() const { return picture; }
    // Shows that same picture object, shared and not copied.
    void setPicture(const QPixmap& picture);

signals:
    // The left button was pressed and then released over the box.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture;
    bool pressed = false;
};
