#include "form1.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // The program reads no command line, so Qt gets the program's name only:
    // its own options (-stylesheet, -qwindowgeometry, -reverse...) must not
    // reach the window. The platform is still chosen through the environment.
    char name[] = "rovor";
    char* qtArguments[] = { argc > 0 ? argv[0] : name, nullptr };
    int qtArgumentCount = 1;
    if (argc > 1)
        std::fprintf(stderr, "rovor: takes no arguments; ignoring them\n");

    QApplication app(qtArgumentCount, qtArguments);
    QApplication::setApplicationVersion(QStringLiteral("1.00"));

    RuntimePlatform platform;
    Form1 form(platform);
    form.show();
    return app.exec();
}
