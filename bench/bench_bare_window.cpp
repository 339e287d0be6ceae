// The floor for start-up: a bare Qt window of the size the main window first opens at (a QLabel in a
// QApplication, fitted to the screen as the window is).
// bench_startup watches for its window to be mapped, as it does for the program's, and ends it.
#include "app/windowlayout.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("ПрогЗЕНТ1"));
    label.resize(WindowLayout::FirstSize);
    WindowLayout::placeOnScreen(label);
    label.show();
    return QApplication::exec();
}
