// The floor for start-up: a bare Qt window of the main window's size (a QLabel in a QApplication)
// that reports, as bench_startup's child does, when it is exposed and then quits.
#include "startupchild.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("ПрогЗЕНТ1"));
    label.resize(StartupWindowWidth, StartupWindowHeight);
    label.show();
    return reportWhenExposed(label);
}
