#include "messagebox.h"

#include "error.h"

#include <QApplication>
#include <QMessageBox>

std::int32_t Message_box(
    const std::u16string& prompt, std::int32_t style, const std::u16string& title)
{
    if (style != 0)
        throw RuntimeError(
            "Invalid procedure call or argument", "Message_box", "style " + std::to_string(style));

    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowTitle(QString::fromStdU16String(title));
    box.setTextFormat(Qt::PlainText);
    // Qt breaks lines at a carriage return only when the label happens to be
    // laid out as a document (wrapped or selectable); a line feed always breaks.
    box.setText(QString::fromStdU16String(prompt).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    box.exec();
    // OK is the only button, and Escape or the title bar's close button also choose it.
    return OK_button;
}
