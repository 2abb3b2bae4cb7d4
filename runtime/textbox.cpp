#include "textbox.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

TextBox::TextBox(Lines lines, QWidget* parent)
    : QTextEdit(parent)
    , kind(lines)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptRichText(false);
    setTabChangesFocus(true);
    if (kind == Lines::Single) {
        setLineWrapMode(QTextEdit::NoWrap);
        // A single line must fit boxes barely taller than the font.
        document()->setDocumentMargin(0);
    } else {
        setLineWrapMode(QTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WordWrap);
        document()->setDocumentMargin(2);
    }
}

Qt::Alignment TextBox::alignment() const
{
    return document()->defaultTextOption().alignment();
}

void TextBox::setAlignment(Qt::Alignment alignment)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment & Qt::AlignHorizontal_Mask);
    document()->setDefaultTextOption(option);
}

std::u16string TextBox::Text() const
{
    return toPlainText().toStdU16String();
}

void TextBox::setText(const std::u16string& text)
{
    setPlainText(QString::fromStdU16String(text));
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (kind == Lines::Single && lineBreak) {
        event->ignore();
        return;
    }
    // A keystroke that would go past the limit puts in nothing at all.
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    const bool types = lineBreak || (!typed.isEmpty() && typed.front().isPrint());
    if (types && fitted(typed).size() < typed.size()) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = fitted(event->commitString());
    if (commit.size() == event->commitString().size()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QTextEdit::inputMethodEvent(&cut);
    event->setAccepted(cut.isAccepted());
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const
{
    // A list of files or addresses counts as text too: one per line.
    return source && source->hasText();
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    // With nothing to paste, X11 hands over no data at all, which Qt's own
    // insertion does not expect.
    if (!canInsertFromMimeData(source))
        return;
    const QString text = fitted(source->text());
    if (text.isEmpty())
        return;
    insertPlainText(text);
    ensureCursorVisible();
}

QString TextBox::fitted(QString text)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    if (kind == Lines::Single)
        text = text.left(text.indexOf(lineBreak));
    else
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');

    // What stays of the box's text: each line break counts once, and a
    // selection gives way to what comes in.
    const QTextCursor cursor = textCursor();
    const qsizetype kept
        = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    qsizetype room = std::max<qsizetype>(inputLimit - kept, 0);
    if (text.size() <= room)
        return text;

    QApplication::beep();
    if (room > 0 && text.at(room - 1).isHighSurrogate())
        --room; // never half a character
    text.truncate(room);
    return text;
}
