// ПрогЗЕНТ1: configures and checks a ЗЕНТ telemetry controller over a serial port.
#include "app/afterfirstpaint.h"
#include "app/appicon.h"
#include "app/commandline.h"
#include "app/pluginsafterfirstpaint.h"
#include "app/preferences.h"
#include "app/mainwindow.h"
#include "app/windowplace.h"
#include "zentversion.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

using namespace zent;

namespace {

QStringList rawArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(const QString &text, FILE *stream)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
}

}  // namespace

int main(int argc, char *argv[])
{
    // These names place the log (QStandardPaths::AppDataLocation: ~/.local/share/ZENT/progzent) and
    // the preferences (QSettings: ~/.config/ZENT/progzent.conf).
    QCoreApplication::setOrganizationName(QStringLiteral("ZENT"));
    QCoreApplication::setApplicationName(QStringLiteral("progzent"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZENT_VERSION));

    // Help and version are answered before QApplication, which needs a display.
    const CommandLine early = CommandLine::parse(rawArguments(argc, argv));
    if (early.action == CommandLine::Action::ShowHelp || early.action == CommandLine::Action::ShowVersion) {
        print(early.text, stdout);
        return 0;
    }

    QApplication app(argc, argv);
    PluginsAfterFirstPaint plugins;
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZENT_APP_ID));
    // Parsed again now that QApplication has taken out its own options (-platform, -style).
    const CommandLine line = CommandLine::parse(QApplication::arguments());
    if (line.action == CommandLine::Action::Fail) {
        print(QStringLiteral("progzent: %1\nTry 'progzent --help'.").arg(line.text), stderr);
        return 2;
    }

    // Russian texts on the standard buttons and dialogs.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    UiHooks hooks;
    hooks.preferencesFile = Preferences::userFile();
    Preferences preferences(hooks.preferencesFile);
    MainWindow window(nullptr, hooks);
    if (!line.port.isEmpty())
        window.setPortText(line.port);
    // Where the window was last closed, or its first size centred.
    new WindowPlaceKeeper(window, preferences);
    // The same picture as the desktop entry's, built into the program. Reading its sizes takes as
    // long as a part of the page: the title bar gets it just after the window's first paint.
    afterFirstPaint(window, window, [] { QApplication::setWindowIcon(appIcon()); });
    plugins.releaseAfterFirstPaintOf(window);
    window.show();
    return QApplication::exec();
}
