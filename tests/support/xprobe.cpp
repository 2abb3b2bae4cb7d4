// xprobe: what the real-window tests ask of the X server beside xdotool.
//   xprobe close WINDOW  asks the window to close with the WM_DELETE_WINDOW
//                        message, as a window manager's close button does,
//                        so a test closes it the way a user does
//   xprobe pixel X Y     prints the colour at (X, Y) on the screen: "R G B"
//   xprobe wm            waits up to 10 s for a window manager to run
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace
{

int closeWindow(Display* display, Window window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    return XSendEvent(display, window, False, NoEventMask, &event) ? 0 : 1;
}

int printPixel(Display* display, int x, int y)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "xprobe: cannot read the screen at (%d, %d)\n", x, y);
        return 1;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    const auto channel = [pixel](unsigned long mask) {
        return static_cast<unsigned>((pixel & mask) >> std::countr_zero(mask));
    };
    std::printf("%u %u %u\n", channel(image->red_mask), channel(image->green_mask),
        channel(image->blue_mask));
    XDestroyImage(image);
    return 0;
}

int waitForWindowManager(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    for (int tries = 0; tries < 200; ++tries) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long left = 0;
        unsigned char* value = nullptr;
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
            &type, &format, &items, &left, &value);
        if (value)
            XFree(value);
        if (type != None)
            return 0;
        usleep(50'000);
    }
    std::fprintf(stderr, "xprobe: no window manager came up\n");
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* what = argc > 1 ? argv[1] : "";
    const bool known = (std::strcmp(what, "close") == 0 && argc == 3)
        || (std::strcmp(what, "pixel") == 0 && argc == 4)
        || (std::strcmp(what, "wm") == 0 && argc == 2);
    if (!known) {
        std::fprintf(stderr, "usage: xprobe close WINDOW | pixel X Y | wm\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xprobe: cannot open the display\n");
        return 1;
    }
    int status = 0;
    if (std::strcmp(what, "close") == 0)
        status = closeWindow(display, std::strtoul(argv[2], nullptr, 0));
    else if (std::strcmp(what, "pixel") == 0)
        status = printPixel(display, std::atoi(argv[2]), std::atoi(argv[3]));
    else
        status = waitForWindowManager(display);
    XCloseDisplay(display);
    return status;
}
