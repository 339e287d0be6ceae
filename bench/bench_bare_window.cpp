// The floor for start-up: a bare Qt window of the main window's size (a QLabel in a QApplication).
// bench_startup watches for its window to be mapped, as it does for the program's, and ends it.
#include "app/windowlayout.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("ПрогЗЕНТ1"));
    label.resize(WindowLayout::DesignSize);
    label.show();
    return QApplication::exec();
}
