#pragma once

#include <QTextEdit>

#include <string>

// A text box without border or scroll bars, which the user may type into.
// A single-line box keeps its text on one line; a multi-line box wraps it at
// word boundaries inside its width.
class TextBox : public QTextEdit {
    Q_OBJECT

public:
    enum class Lines { Single, Multi };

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
    void insertFromMimeData(const QMimeData* source) override;

private:
    Lines kind;
};
