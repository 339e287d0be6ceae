#pragma once
// The language of one run of the command line: Russian when the locale says so, English otherwise.
#include <QTranslator>

class QCoreApplication;

// Whether the run speaks Russian: on Unix the locale of messages (LC_ALL, then LC_MESSAGES, then
// LANG, the first one set, as POSIX orders them) begins with "ru"; on Windows the user's language.
bool russianLocale();

// The command line's translation (built into the program) and Qt's own (its option texts), for the
// run's language. Installed again on an application made later (the report's).
class CliTranslations {
public:
    CliTranslations();
    void install();

private:
    QTranslator m_own;
    QTranslator m_qt;
};
