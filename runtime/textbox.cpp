#include "textbox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextOption>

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
    if (kind == Lines::Single
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (kind == Lines::Multi || !source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // A single-line box takes a pasted text up to its first line break.
    const QString text = source->text();
    insertPlainText(text.left(text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")))));
}
