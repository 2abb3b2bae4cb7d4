// Starts a window and ends the process at its first painted frame, printing
// the peak resident memory so far and the private memory at that moment.
// Built three times: as the program's own start, as the same with an empty
// picture store, and as a bare Qt Widgets window with the same menus, the
// floor.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

#ifdef ROVOR_BARE_WINDOW
namespace {

struct BareWindow : QMainWindow {
    BareWindow()
    {
        auto* file = menuBar()->addMenu(QStringLiteral("File"));
        file->addAction(QStringLiteral("New Reading"));
        auto* options = menuBar()->addMenu(QStringLiteral("Options"));
        auto* reversal = options->addAction(QStringLiteral("Reversal"));
        reversal->setCheckable(true);
        reversal->setChecked(true);
        menuBar()->addAction(QStringLiteral("Instructions"));
        menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));
        auto* client = new QWidget;
        client->setFixedSize(553, 451);
        client->setAutoFillBackground(true);
        client->setPalette(QColor(0, 192, 0));
        setCentralWidget(client);
    }
};

} // namespace
#else
#include "deck/dealing.h"
#include "window/cardpictures.h"
#include "window/form1.h"
#endif

namespace {

// The pages only this process has written, in KiB, or -1 where the system
// does not tell. Peak resident memory also counts the clean pages mapped from
// the executable and its libraries, which are shared and can be dropped and
// read again; these cannot.
long privateKib()
{
    const auto sum = [](const char* path, const std::string& field) {
        std::ifstream in(path);
        long total = -1;
        for (std::string name; in >> name;) {
            long kib = 0;
            if (name == field && in >> kib)
                total = (total < 0 ? 0 : total) + kib;
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        }
        return total;
    };
    const long anonymous = sum("/proc/self/smaps_rollup", "Anonymous:");
    return anonymous >= 0 ? anonymous : sum("/proc/self/smaps", "Private_Dirty:");
}

struct FirstFrame : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            rusage usage {};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("peak_kib %ld\n", usage.ru_maxrss);
            if (const long kib = privateKib(); kib >= 0)
                std::printf("private_kib %ld\n", kib);
            else
                std::printf("private_kib unavailable\n");
            std::fflush(stdout);
            _exit(0); // the start is what is measured, not the teardown
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FirstFrame firstFrame;
#ifdef ROVOR_BARE_WINDOW
    BareWindow window;
#else
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    RuntimePlatform platform;
#ifdef ROVOR_EMPTY_STORE
    Form1 window(platform, CardPictures {});
#else
    Form1 window(platform);
#endif
#endif
    window.installEventFilter(&firstFrame);
    window.show();
    return app.exec();
}
