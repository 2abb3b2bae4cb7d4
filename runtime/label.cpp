/*
 * A QLabel that shows its caption as plain, top-left, word-wrapped text, converting it between
 * UTF-16 and QString.
 */
#include "label.h"

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

std::u16string Label::Caption() const
{
    return text().toStdU16String();
}

void Label::setCaption(const std::u16string& caption)
{
    setText(QString::fromStdU16String(caption));
}
