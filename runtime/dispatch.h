#pragma once

#include "basic.h"
#include "controlarray.h"
#include "error.h"

#include <QObject>
#include <QWidget>

#include <functional>

// The event dispatch: each event runs its handler through runEvent, so that a
// run-time error ends the event and not the program.

// Runs handler as the whole of one event of form. A RuntimeError escaping it
// abandons the event there: what the handler wrote stays, the error is
// reported (reportRuntimeError) and the program goes on.
void runEvent(QWidget* form, const std::function<void()>& handler);

// Writes one line to stderr, then shows a modal box titled like form that
// names the error, its object and its operation.
void reportRuntimeError(const RuntimeError& error, QWidget* form);

// Binds event of control to form's handler.
template <typename Control, typename Form>
void bindEvent(Control* control, void (Control::*event)(), Form* form, void (Form::*handler)())
{
    QObject::connect(
        control, event, form, [form, handler] { runEvent(form, [&] { (form->*handler)(); }); });
}

// Binds event of every element of array to form's one handler, which receives
// the element's index.
template <typename Control, Integer N, typename Form>
void bindEvent(const ControlArray<Control, N>& array, void (Control::*event)(), Form* form,
    void (Form::*handler)(Integer))
{
    for (Integer Index = 0; Index < N; ++Index) {
        QObject::connect(&array(Index), event, form,
            [form, handler, Index] { runEvent(form, [&] { (form->*handler)(Index); }); });
    }
}
