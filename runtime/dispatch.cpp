/*
 * Runs event handlers so that a RuntimeError is reported on stderr and in a message box instead of
 * ending the program.
 */
#include "dispatch.h"

#include "messagebox.h"

#include <QString>

#include <cstdio>

void runEvent(QWidget* form, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const RuntimeError& error) {
        reportRuntimeError(error, form);
    }
}

void reportRuntimeError(const RuntimeError& error, QWidget* form)
{
    std::fprintf(stderr, "Run-time error: %s (object %s, operation %s)\n",
        error.description().c_str(), error.object().c_str(), error.operation().c_str());
    std::fflush(stderr);

    // The error's strings are UTF-8, and QString turns them into the UTF-16 that the box takes.
    const auto text
        = [](const std::string& utf8) { return QString::fromStdString(utf8).toStdU16String(); };
    Message_box(u"Run-time error\r\r" + text(error.description()) + u"\rObject: "
            + text(error.object()) + u"\rOperation: " + text(error.operation()),
        0, form->windowTitle().toStdU16String());
}
