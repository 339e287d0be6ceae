// ПрогЗЕНТ1: configures and checks a ЗЕНТ telemetry controller over a serial port.
#include "app/tform1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("progzent"));

    // Russian texts on the standard buttons and dialogs.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
