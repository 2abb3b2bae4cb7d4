#pragma once

#include "runtime/textbox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <memory>

// What a paste or a drop may carry.
enum class Payload {
    Empty, // no format at all: a fresh X11 clipboard through Qt
    Picture, // only an image
    Urls, // only a file list
    Lines, // text with CR LF, LF and CR line breaks
    Huge, // 1 MB of text without a line break
    Separators, // Unicode's line breaks among the text document's own marks
    Marks, // a letter under 40,000 combining marks
    Emoji, // joined emoji sequences
};
inline constexpr int payloadKinds = 8;

inline const QString linesText = QStringLiteral("one\r\ntwo\nthree\rfour");
inline const QString urlText = QStringLiteral("file:///tmp/card.txt");
inline const QString separatorsText = QStringLiteral("one\uFDD0two\u2028three\u2029four\uFFFCfive\uFDD1");
inline const QString marksText = QStringLiteral("a") + QString(40'000, QChar(0x0301));
inline const QString emojiText
    = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466 ").repeated(40);

// The text a payload carries, as a user would read it.
inline QString textOf(Payload payload)
{
    switch (payload) {
    case Payload::Empty:
    case Payload::Picture:
        return {};
    case Payload::Urls:
        return urlText;
    case Payload::Lines:
        return linesText;
    case Payload::Huge:
        return QString(1'000'000, u'x');
    case Payload::Separators:
        return separatorsText;
    case Payload::Marks:
        return marksText;
    case Payload::Emoji:
        return emojiText;
    }
    return {};
}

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
    case Payload::Huge:
    case Payload::Separators:
    case Payload::Marks:
    case Payload::Emoji:
        data->setText(textOf(payload));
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

inline std::unique_ptr<QMimeData> mimeOfText(const QString& text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

// One key that types text whole, as a keyboard layout, or xdotool, gives a
// character that takes two units or is not on the keyboard.
inline void typeKey(QWidget* box, const QString& text)
{
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, text, Qt::NoModifier);
}

// Types text a key for each character, as xdotool types it.
inline void typeKeys(QWidget* box, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        typeKey(box, text.mid(i, pair ? 2 : 1));
        i += pair;
    }
}

// An input method's text, committed where the caret is.
inline void commitInto(QWidget* box, const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

// Drags data over box to the point at of its surface and lets go there, as
// the platform delivers a drop: only while the box accepts the drag. Shift
// proposes a move where actions allow one. Gives the action the box reports
// to the drag's source, IgnoreAction where it refused.
inline Qt::DropAction dragOnto(TextBox* box, const QMimeData& data, QPoint at,
    Qt::DropActions actions = Qt::CopyAction, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* surface = box->viewport();
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(surface, &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(surface, &move);
    if (!move.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent drop(at, actions, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(surface, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// A copy dropped at the caret. Tells whether the box took the drop.
inline bool dropAtCaret(TextBox* box, const QMimeData& data)
{
    return dragOnto(box, data, box->cursorRect().center()) != Qt::IgnoreAction;
}

// What is wrong with what box holds, or an empty text: it holds no more than
// the input limit, no half of a character, and in a single-line box one line.
inline QString brokenPromise(const TextBox& box)
{
    const QString text = box.document()->toRawText();
    if (text.size() > TextBox::inputLimit)
        return QStringLiteral("it holds %1 units").arg(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool paired = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (paired)
            ++i;
        else if (text[i].isSurrogate())
            return QStringLiteral("half a character at unit %1").arg(i);
    }
    if (box.lines() == TextBox::Lines::Single) {
        box.document()->documentLayout()->documentSize(); // lays out all of it
        const int lines = box.document()->firstBlock().layout()->lineCount();
        if (box.document()->blockCount() != 1 || lines != 1)
            return QStringLiteral("a single-line box shows %1 paragraphs, the first in %2 lines")
                .arg(box.document()->blockCount())
                .arg(lines);
    }
    return {};
}
