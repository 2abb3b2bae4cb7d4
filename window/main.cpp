#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("1.00"));

    RuntimePlatform platform;
    Form1 form(platform);
    form.show();
    return app.exec();
}
