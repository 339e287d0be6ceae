#include "cli/clilanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

bool russianLocale()
{
#ifdef Q_OS_WIN
    return QLocale::system().language() == QLocale::Russian;
#else
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value.startsWith("ru");
    }
    return false;
#endif
}

CliTranslations::CliTranslations()
{
    // English needs its file too: it holds the plural forms ("1 block", "21 blocks").
    const bool russian = russianLocale();
    (void)m_own.load(russian ? QStringLiteral(":/i18n/progzent-cli_ru.qm")
                             : QStringLiteral(":/i18n/progzent-cli_en.qm"));
    // Qt's texts in English are its own; Russian ones come from Qt's translations folder (Debian's
    // qt6-translations-l10n, beside the program on Windows). Without it they stay English.
    if (russian)
        (void)m_qt.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void CliTranslations::install()
{
    if (!m_own.isEmpty())
        QCoreApplication::installTranslator(&m_own);
    if (!m_qt.isEmpty())
        QCoreApplication::installTranslator(&m_qt);
}
