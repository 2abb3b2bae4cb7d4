#pragma once

#include <QTextEdit>

#include <string>

// A text box without border or scroll bars, which the user may type into.
// A single-line box keeps its text on one line; a multi-line box wraps it at
// word boundaries inside its width.
//
// Whatever the user brings in, by typing, pasting, dropping or through an
// input method, passes the same rules:
// - a single-line box takes it up to its first line break (CR, LF, U+2028 or
//   U+2029); a multi-line box makes each of those breaks a new line;
// - the characters the text document keeps for its own structure (U+FDD0,
//   U+FDD1, U+FFFC) and halves of a character arrive as U+FFFD;
// - no more than stackLimit combining marks and format characters follow one
//   another, and the box holds no more than inputLimit UTF-16 units: what
//   goes past either bound is left out, never part of a character, and the
//   box beeps.
// setText is not held to these rules.
class TextBox : public QTextEdit {
    Q_OBJECT

public:
    enum class Lines { Single, Multi };

    // Each keystroke lays the box's paragraph out again, at a cost that grows
    // with its length: up to about 4 microseconds a unit here, for text whose
    // characters come from fonts in turn. This keeps it well under 50 ms.
    static constexpr qsizetype inputLimit = 8191;
    // The bound of Unicode's stream-safe text format. Marks stacked in a
    // longer run cost time that grows with the square of its length to lay
    // out; format characters between them do not end the run.
    static constexpr int stackLimit = 30;

    explicit TextBox(Lines lines, QWidget* parent = nullptr);

    Lines lines() const { return kind; }

    // The alignment of the whole text, kept when the text is replaced; only
    // its horizontal part counts.
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);

    // The text as the box holds it, its paragraphs parted by LF.
    std::u16string Text() const;
    // Replaces the whole text, including what the user typed.
    void setText(const std::u16string& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // Pastes and drops take plain text only, whatever else the data holds.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    // A drop never takes away from its source more than this box takes in:
    // what this box would cut becomes a copy, and what it would take nothing
    // of is refused while it is still dragged over the box.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Where input goes: at position at, once the units from removedFrom up to
    // removedTo are gone (a selection that the input replaces, or the text a
    // drag moves within the box).
    struct Landing {
        int at;
        int removedFrom;
        int removedTo;
    };
    struct Fit {
        QString text; // what the box takes
        bool whole; // nothing was left out (line breaks may have changed)
        bool bounded; // something went past stackLimit or inputLimit
    };
    enum class Drop { Refused, Copied, AsProposed };

    Landing atCaret() const;
    Fit fitted(QString text, Landing landing) const;
    // What becomes of the drop in event, and the landing it is taken at.
    Drop settle(const QDropEvent* event) const;
    void settleDrag(QDragMoveEvent* event);
    int stackedBefore(Landing landing) const;
    int stackedAfter(Landing landing) const;
    // Inserts text at the caret as typed input, or beeps when bounded.
    void take(const Fit& fit);

    Lines kind;
};
