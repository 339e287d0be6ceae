#pragma once
// The window program's command line (--help, --version, --port), read before any window exists so
// that help and version need no display.
#include <QString>
#include <QStringList>

namespace zent {

class CommandLine {
public:
    enum class Action { Run, ShowHelp, ShowVersion, Fail };

    // arguments: as the program got them, its own name first.
    static CommandLine parse(const QStringList &arguments);

    Action action = Action::Run;
    // What --port gave, for the port box; empty when it was not given.
    QString port;
    // The help or version text to print, or what is wrong with the command line.
    QString text;
};

}  // namespace zent
