#pragma once

#include <QTextEdit>

#include <string>

// A text box without border or scroll bars, which the user may type into.
// A single-line box keeps its text on one line; a multi-line box wraps it at
// word boundaries inside its width.
class TextBox : public QTextEdit
{
    Q_OBJECT

public:
    enum class Lines { Single, Multi };

    // The most the user can bring into a box by typing, pasting or dropping,
    // in UTF-16 units: past it, what comes in is cut and the box beeps. A box
    // this full still lays itself out at once on every keystroke. setText is
    // not limited.
    static constexpr qsizetype inputLimit = 32767;

    explicit TextBox(Lines lines, QWidget* parent = nullptr);

    Lines lines() const { return kind; }

    // The alignment of the whole text, kept when the text is replaced; only
    // its horizontal part counts.
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);

    std::u16string Text() const;
    // Replaces the whole text, including what the user typed.
    void setText(const std::u16string& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // Pastes and drops take plain text only, whatever else the data holds.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // text as this box takes it in: up to its first line break in a
    // single-line box, then cut to the room left under inputLimit, with a
    // beep when it had to be cut there.
    QString fitted(QString text);

    Lines kind;
};
