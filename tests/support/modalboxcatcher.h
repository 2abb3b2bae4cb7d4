#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

// While alive, watches for modal message boxes: records what each one shows,
// runs a probe while it is open, then closes it with its OK button as a user
// would. A box it cannot close that way is rejected.
class ModalBoxCatcher {
public:
    struct Box {
        QString title;
        QString text;
        QList<QMessageBox::StandardButton> buttons;
        QMessageBox::Icon icon;
        bool modal;
    };

    explicit ModalBoxCatcher(std::function<void(QMessageBox&)> whileOpen = {})
        : whileOpen(std::move(whileOpen))
    {
        timer.setInterval(2);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }

    std::vector<Box> boxes;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (busy || !box || !box->isVisible())
            return;
        busy = true;
        Box seen { box->windowTitle(), box->text(), {}, box->icon(), box->isModal() };
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(box->standardButton(button));
        boxes.push_back(seen);
        if (whileOpen)
            whileOpen(*box);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
        busy = false;
    }

    std::function<void(QMessageBox&)> whileOpen;
    QTimer timer;
    bool busy = false;
};
