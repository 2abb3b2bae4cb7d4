#pragma once

#include "runtime/textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <memory>

// What a paste or a drop may carry.
enum class Payload {
    Empty, // no format at all: a fresh X11 clipboard through Qt
    Picture, // only an image
    Urls, // only a file list
    Lines, // text with CR LF, LF and CR line breaks
    Huge, // 1 MB of text without a line break
};

inline const QString linesText = QStringLiteral("one\r\ntwo\nthree\rfour");
inline const QString urlText = QStringLiteral("file:///tmp/card.txt");

inline std::unique_ptr<QMimeData> mimeOf(Payload payload)
{
    auto data = std::make_unique<QMimeData>();
    switch (payload) {
    case Payload::Empty:
        break;
    case Payload::Picture: {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::red);
        data->setImageData(picture);
        break;
    }
    case Payload::Urls:
        data->setUrls({ QUrl(urlText) });
        break;
    case Payload::Lines:
        data->setText(linesText);
        break;
    case Payload::Huge:
        data->setText(QString(1'000'000, u'x'));
        break;
    }
    return data;
}

// Ctrl+V with data on the clipboard, where the caret is.
inline void pasteInto(TextBox* box, std::unique_ptr<QMimeData> data)
{
    QGuiApplication::clipboard()->setMimeData(data.release());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Drags data over box and lets go at the caret, as the platform delivers a
// drop: only where the box accepted the drag. Tells whether it did.
inline bool dropAtCaret(TextBox* box, const QMimeData& data)
{
    QWidget* surface = box->viewport();
    const QPoint at = box->cursorRect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &drop);
    return drop.isAccepted();
}
