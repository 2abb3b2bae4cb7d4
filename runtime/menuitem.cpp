#include "menuitem.h"

MenuItem::MenuItem(const std::u16string& caption, QObject* parent)
    : QAction(QString::fromStdU16String(caption), parent)
{
    connect(this, &QAction::triggered, this, [this] {
        // Qt flips a checkable action's mark before it reports the trigger;
        // undo that, so that only the handler decides the mark.
        if (isCheckable())
            QAction::setChecked(!isChecked());
        emit Click();
    });
}

Truth MenuItem::Checked() const
{
    return isChecked() ? True : False;
}

void MenuItem::setChecked(Truth checked)
{
    setCheckable(true);
    QAction::setChecked(checked != False);
}
