#include "app/commandline.h"

#include "zentversion.h"

#include <QCommandLineParser>

namespace zent {

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("ПрогЗЕНТ1 " ZENT_VERSION ": configures and checks a ЗЕНТ telemetry controller over a "
                       "serial port."));
    // Own help and version options: Qt's would offer --help-all, whose Qt options need the
    // application object that does not exist yet.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show these options and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption port(
        QStringLiteral("port"),
        QStringLiteral("Put PATH into the port box at start (/dev/ttyUSB0, ttyUSB0, /dev/pts/3, COM3; "
                       "tcp:HOST:PORT or rfc2217:HOST:PORT for a serial server on the network; "
                       "file:SETTINGS.ini for a settings file answering as the controller; demo for the "
                       "demo controller); «Пуск» opens it."),
        QStringLiteral("PATH"));
    parser.addOption(port);

    const bool parsed = parser.parse(arguments);
    CommandLine result;
    // Help and version win over a wrong option, as users expect of --help.
    if (parser.isSet(help)) {
        result.action = Action::ShowHelp;
        // Without an application object Qt names the program "<executable_name>".
        result.text =
            QStringLiteral("Usage: progzent [options]\n") + parser.helpText().section(QLatin1Char('\n'), 1);
    } else if (parser.isSet(version)) {
        result.action = Action::ShowVersion;
        result.text = QStringLiteral("progzent " ZENT_VERSION "\n");
    } else if (!parsed) {
        result.action = Action::Fail;
        result.text = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        result.action = Action::Fail;
        result.text =
            QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().constFirst());
    } else {
        result.port = parser.value(port);
    }
    return result;
}

}  // namespace zent
