#pragma once

#include "basic.h"

#include <QAction>

#include <string>

// A menu item or a menu-bar command. Its check mark changes only through
// setChecked: a click raises Click and leaves the mark to the handler.
class MenuItem : public QAction {
    Q_OBJECT

public:
    MenuItem(const std::u16string& caption, QObject* parent);

    // True (-1) while the item carries its check mark, False (0) otherwise.
    Truth Checked() const;
    // Any non-zero value sets the mark. The first call gives the item its
    // place for a mark; items never checked show none.
    void setChecked(Truth checked);

signals:
    void Click();
};
