#include "textbox.h"

#include <QApplication>
#include <QDrag>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace {

constexpr char16_t replacement = u'\uFFFD';

bool breaksLine(char32_t c)
{
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The text document marks frames and embedded objects with these.
bool isDocumentStructure(char32_t c)
{
    return c == 0xFDD0 || c == 0xFDD1 || c == QChar::ObjectReplacementCharacter;
}

// A character drawn on the one before it, or not drawn at all.
bool stacks(char32_t c)
{
    return QChar::isMark(c) || QChar::category(c) == QChar::Other_Format;
}

// The code point that starts at unit i of text, and how many units it takes;
// a half of a character stands alone as itself.
char32_t codePointAt(QStringView text, qsizetype i, qsizetype* units)
{
    const QChar unit = text[i];
    if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(unit, text[i + 1]);
    }
    *units = 1;
    return unit.unicode();
}

// Whether a key press types its text, as Qt's text controls decide it: a
// format character always does; otherwise, unless Control (without Alt) is
// held, for then the key is a shortcut, a printable, private-use or astral
// character or a tab does.
bool typesText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    qsizetype units = 0;
    const char32_t first = codePointAt(text, 0, &units);
    if (QChar::category(first) == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return QChar::isPrint(first) || QChar::category(first) == QChar::Other_PrivateUse || units == 2
        || first == u'\t';
}

} // namespace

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
    // toPlainText would also turn each no-break space into a space.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text.toStdU16String();
}

void TextBox::setText(const std::u16string& text)
{
    setPlainText(QString::fromStdU16String(text));
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    QString typed;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (kind == Lines::Single) {
            event->ignore();
            return;
        }
        typed = QStringLiteral("\n");
    } else if (typesText(event)) {
        typed = event->text();
    } else {
        QTextEdit::keyPressEvent(event);
        return;
    }

    const Fit fit = fitted(typed, atCaret());
    if (fit.text == typed) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // A keystroke that does not fit whole puts in only what fits.
    event->accept();
    take(fit);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    QString preedit = event->preeditString();
    if (kind == Lines::Single) {
        // Replaced unit for unit, so the attributes still point at their text.
        for (QChar& unit : preedit) {
            if (breaksLine(unit.unicode()))
                unit = QChar(replacement);
        }
    }
    const Fit fit = fitted(event->commitString(), atCaret());
    if (fit.bounded)
        QApplication::beep();
    if (fit.text == event->commitString() && preedit == event->preeditString()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent fitting(preedit, event->attributes());
    fitting.setCommitString(fit.text, event->replacementStart(), event->replacementLength());
    QTextEdit::inputMethodEvent(&fitting);
    event->setAccepted(fitting.isAccepted());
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
    if (canInsertFromMimeData(source))
        take(fitted(source->text(), atCaret()));
}

void TextBox::dragEnterEvent(QDragEnterEvent* event)
{
    QTextEdit::dragEnterEvent(event);
    settleDrag(event);
}

void TextBox::dragMoveEvent(QDragMoveEvent* event)
{
    QTextEdit::dragMoveEvent(event);
    settleDrag(event);
}

void TextBox::settleDrag(QDragMoveEvent* event)
{
    if (!event->isAccepted())
        return;
    switch (settle(event)) {
    case Drop::Refused:
        event->ignore();
        break;
    case Drop::Copied:
        event->setDropAction(Qt::CopyAction);
        break;
    case Drop::AsProposed:
        break;
    }
}

void TextBox::dropEvent(QDropEvent* event)
{
    switch (settle(event)) {
    case Drop::Refused: {
        // Takes the drop caret away, as when the drag leaves.
        QDragLeaveEvent leave;
        QTextEdit::dragLeaveEvent(&leave);
        event->ignore();
        break;
    }
    case Drop::Copied: {
        // Qt's own drop carries out the proposed action, so a copy is
        // proposed in its place.
        QDropEvent copy(event->position(), Qt::CopyAction, event->mimeData(), event->buttons(),
            event->modifiers());
        QTextEdit::dropEvent(&copy);
        event->setDropAction(Qt::CopyAction);
        event->setAccepted(copy.isAccepted());
        break;
    }
    case Drop::AsProposed:
        QTextEdit::dropEvent(event);
        break;
    }
}

void TextBox::mouseMoveEvent(QMouseEvent* event)
{
    const QList<QDrag*> earlier = viewport()->findChildren<QDrag*>(Qt::FindDirectChildrenOnly);
    QTextEdit::mouseMoveEvent(event);
    const QList<QDrag*> now = viewport()->findChildren<QDrag*>(Qt::FindDirectChildrenOnly);
    if (std::all_of(now.cbegin(), now.cend(), [&](QDrag* drag) { return earlier.contains(drag); }))
        return;
    // A drag from this box has run to its end inside the call above, and the
    // release of the button that ended it never reaches this box: without
    // one, the next move would start the same drag again.
    const QTextCursor kept = textCursor();
    const QPointF at = cursorRect().center();
    QMouseEvent release(QEvent::MouseButtonRelease, at, mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
        event->modifiers());
    QTextEdit::mouseReleaseEvent(&release);
    setTextCursor(kept);
}

TextBox::Drop TextBox::settle(const QDropEvent* event) const
{
    if (!canInsertFromMimeData(event->mimeData()))
        return Drop::Refused;
    const QString text = event->mimeData()->text();
    const int at = cursorForPosition(event->position().toPoint()).position();

    // A move within this box takes the text away before it lands.
    Landing landing { at, at, at };
    if (event->dropAction() == Qt::MoveAction && event->source() == viewport()) {
        const QTextCursor moved = textCursor();
        landing = { at, moved.selectionStart(), moved.selectionEnd() };
        if (at > landing.removedFrom && at < landing.removedTo)
            landing.at = landing.removedFrom;
    }
    if (fitted(text, landing).whole)
        return Drop::AsProposed;
    if (!(event->possibleActions() & Qt::CopyAction) || fitted(text, { at, at, at }).text.isEmpty())
        return Drop::Refused;
    return Drop::Copied;
}

TextBox::Landing TextBox::atCaret() const
{
    const QTextCursor cursor = textCursor();
    return { cursor.selectionStart(), cursor.selectionStart(), cursor.selectionEnd() };
}

void TextBox::take(const Fit& fit)
{
    if (fit.bounded)
        QApplication::beep();
    if (fit.text.isEmpty())
        return;
    insertPlainText(fit.text);
    ensureCursorVisible();
}

TextBox::Fit TextBox::fitted(QString text, Landing landing) const
{
    Fit fit { {}, true, false };

    // Lines.
    if (kind == Lines::Single) {
        const auto end = std::find_if(
            text.cbegin(), text.cend(), [](QChar unit) { return breaksLine(unit.unicode()); });
        if (end != text.cend()) {
            text.truncate(end - text.cbegin());
            fit.whole = false;
        }
    } else {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (QChar& unit : text) {
            if (breaksLine(unit.unicode()))
                unit = u'\n';
        }
    }

    // What the input replaces or moves makes room; each line break counts once.
    const qsizetype kept = document()->characterCount() - 1 - (landing.removedTo - landing.removedFrom);
    const qsizetype room = std::max<qsizetype>(inputLimit - kept, 0);

    // Characters: the document's own marks and halves of a character give
    // way to U+FFFD, and a run of stacking characters stops at stackLimit,
    // counting the run the input continues. Past room, two units are enough
    // to place the cut.
    fit.text.reserve(std::min(text.size(), room + 2));
    const int before = stackedBefore(landing);
    int run = before;
    for (qsizetype i = 0, units = 0; i < text.size() && fit.text.size() < room + 2; i += units) {
        char32_t c = codePointAt(text, i, &units);
        if (isDocumentStructure(c) || QChar::isSurrogate(c))
            c = replacement;
        const bool stacking = stacks(c);
        if (stacking && run >= stackLimit) {
            fit.bounded = true;
            continue;
        }
        run = stacking ? run + 1 : 0;
        if (QChar::requiresSurrogates(c))
            fit.text.append(QChar(QChar::highSurrogate(c))).append(QChar(QChar::lowSurrogate(c)));
        else
            fit.text.append(QChar(char16_t(c)));
    }

    if (fit.text.size() > room) {
        fit.bounded = true;
        // Never a part of a character as the user sees it.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, fit.text);
        graphemes.setPosition(room);
        fit.text.truncate(graphemes.isAtBoundary() ? room : graphemes.toPreviousBoundary());
    }

    // The run the input ends with goes on into the stacking characters after
    // the landing: it gives way at its end.
    // The text holds no half of a character by now.
    qsizetype runStart = fit.text.size();
    int tail = 0;
    while (runStart > 0) {
        const qsizetype start = runStart - (fit.text[runStart - 1].isLowSurrogate() ? 2 : 1);
        qsizetype units = 0;
        if (!stacks(codePointAt(fit.text, start, &units)))
            break;
        runStart = start;
        ++tail;
    }
    if (runStart == 0)
        tail += before;
    const int after = stackedAfter(landing);
    while (tail + after > stackLimit && fit.text.size() > runStart) {
        fit.text.chop(fit.text.back().isLowSurrogate() ? 2 : 1);
        --tail;
        fit.bounded = true;
    }
    if (fit.bounded)
        fit.whole = false;
    return fit;
}

// Stacking characters in a row just before where input lands, up to one
// more than the bound.
int TextBox::stackedBefore(Landing landing) const
{
    int count = 0;
    int p = landing.at;
    while (count <= stackLimit) {
        if (p > landing.removedFrom && p <= landing.removedTo)
            p = landing.removedFrom;
        if (p == 0)
            break;
        char32_t c = document()->characterAt(p - 1).unicode();
        int units = 1;
        if (QChar::isLowSurrogate(c) && p >= 2) {
            const QChar high = document()->characterAt(p - 2);
            if (high.isHighSurrogate()) {
                c = QChar::surrogateToUcs4(high, QChar(char16_t(c)));
                units = 2;
            }
        }
        if (!stacks(c))
            break;
        ++count;
        p -= units;
    }
    return count;
}

// Stacking characters in a row just after where input lands, up to one more
// than the bound.
int TextBox::stackedAfter(Landing landing) const
{
    const int end = document()->characterCount() - 1;
    int count = 0;
    int p = landing.at;
    while (count <= stackLimit) {
        if (p >= landing.removedFrom && p < landing.removedTo)
            p = landing.removedTo;
        if (p >= end)
            break;
        char32_t c = document()->characterAt(p).unicode();
        int units = 1;
        if (QChar::isHighSurrogate(c) && p + 1 < end) {
            const QChar low = document()->characterAt(p + 1);
            if (low.isLowSurrogate()) {
                c = QChar::surrogateToUcs4(QChar(char16_t(c)), low);
                units = 2;
            }
        }
        if (!stacks(c))
            break;
        ++count;
        p += units;
    }
    return count;
}
