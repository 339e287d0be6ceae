// progzent-cli as a process on the demo and settings files: each command's help, one language per
// run chosen by the locale, and choice fields printed by their texts.
#include "processrun.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs progzent-cli with the locale variables given ("LANG=C", …) and none of the others.
ProcessRun cliIn(const QStringList &locale, const QStringList &arguments)
{
    // The locale reaches the program through this process's own environment, which the child has
    // to inherit. All four variables are cleared first, so the language of the machine running the
    // tests can't decide the outcome of a row.
    const QByteArrayList variables{"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    // A variable that was not set is kept as a null value. The loop after the run relies on that
    // to unset it again instead of leaving it set but empty.
    QList<std::pair<QByteArray, QByteArray>> saved;
    for (const QByteArray &variable : variables) {
        saved.append({variable, qgetenv(variable.constData())});
        qunsetenv(variable.constData());
    }
    // Splits at the first '=' only: "LANG=ru_RU.UTF-8" gives the name LANG and the value
    // ru_RU.UTF-8, and any later '=' stays in the value.
    for (const QString &setting : locale)
        qputenv(setting.section(QLatin1Char('='), 0, 0).toLatin1().constData(),
                setting.section(QLatin1Char('='), 1).toUtf8());
    // The result carries the exit code, so the program has ended by the next line and putting the
    // variables back can't affect it.
    ProcessRun run = runProcess(QStringLiteral(PROGZENT_CLI), arguments);
    // Puts back what was there before. Without this, the locale of one run would still be in force
    // for whatever this process does next.
    for (const auto &[variable, value] : saved)
        if (value.isNull())
            qunsetenv(variable.constData());
        else
            qputenv(variable.constData(), value);
    return run;
}

// For tests that compare English texts or don't care about the language. LANG=C decides alone
// here, since cliIn() clears the three variables beside it.
ProcessRun cli(const QStringList &arguments)
{
    return cliIn({QStringLiteral("LANG=C")}, arguments);
}

}  // namespace

// Each test starts the real program and judges it by exit code, output and error text. The only
// state the tests share is m_dir, which init() renews.
class TestCliLanguage : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before each data row; if the check
    // in it fails, that test or row is not run.
    void init()
    {
        // Assigning a new directory destroys the previous one together with its files, so an s.ini
        // saved by one row is gone when the next row saves its own.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // Three ways to ask for the same help. The last row has no KEY=VALUE at all, so it also shows
    // that -h is honoured before the arguments of set are checked.
    void commandHelp_givesUsageOptionsAndExample_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("help set") << QStringList{"help", "set"};
        QTest::addRow("set --help") << QStringList{"set", "--help"};
        QTest::addRow("set -h with a port") << QStringList{"set", "--port", "demo", "-h"};
    }
    void commandHelp_givesUsageOptionsAndExample()
    {
        QFETCH(QStringList, arguments);
        const ProcessRun run = cli(arguments);
        QCOMPARE(run.exitCode, 0);
        // Compared from the very start, so nothing may be printed ahead of the usage line. On a
        // mismatch the whole output appears in the test log.
        QVERIFY2(run.out.startsWith(QLatin1String("Usage: progzent-cli set --port PORT KEY=VALUE...")),
                 qPrintable(run.out));
        // The spaces belong to the comparison: moving the column of option descriptions breaks
        // this check.
        QVERIFY(run.out.contains(
            QLatin1String("  --dry-run          set: say what would change, write nothing.")));
        // Stops after "--port ", which leaves the port and the fields of the example free to
        // change.
        QVERIFY(run.out.contains(QLatin1String("Example:\n  progzent-cli set --port ")));
        // Only the options set reads.
        QVERIFY(!run.out.contains(QLatin1String("--show-secrets")));
        QVERIFY(!run.out.contains(QLatin1String("Commands:")));
    }

    void help_ofTheProgramListsTheCommands_andRefusesAnUnknownOne()
    {
        for (const QStringList &arguments : {QStringList{"--help"}, QStringList{"help"}}) {
            const ProcessRun run = cli(arguments);
            QCOMPARE(run.exitCode, 0);
            // The line break, two spaces and trailing space match a command at the start of its
            // own list line, such as "\n  set ", and not the same word inside a sentence.
            for (const char *command : {"ports", "backup", "show", "set", "report", "help"})
                QVERIFY2(run.out.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(command))), command);
        }
        // An unknown command is an error even under help: exit code 2, the message on the error
        // stream, and nothing on the output that a script might take for help.
        const ProcessRun run = cli({QStringLiteral("help"), QStringLiteral("nope")});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, QStringLiteral("progzent-cli: unknown command: nope\n"));
        QVERIFY(run.out.isEmpty());
    }

    // The command line's own texts and Qt's follow the locale; the controller's and the window's
    // texts are the same in both.
    void texts_followTheLocale_data()
    {
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<QStringList>("arguments");
        // Both streams are compared whole, so an empty text in a row asserts that nothing at all
        // was printed there.
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QStringList russian{"LANG=ru_RU.UTF-8"};
        const QStringList english{"LANG=C"};
        // FILE is a placeholder. Qt Test calls the data function before init() has made the
        // directory for the row, so the real path is only filled in by the test itself.
        const QStringList backup{"backup", "--port", "demo", "FILE"};
        QTest::addRow("saved, Russian") << russian << backup << "FILE: сохранено: 24 блока\n"
                                        << "";
        QTest::addRow("saved, English") << english << backup << "FILE: 24 blocks saved\n"
                                        << "";
        // The two variables disagree on purpose: Russian can only come from LC_ALL. The next row
        // does the same the other way round, with English coming from LC_MESSAGES.
        QTest::addRow("saved, LC_ALL over LANG")
            << QStringList{"LANG=C", "LC_ALL=ru_RU.UTF-8"} << backup << "FILE: сохранено: 24 блока\n"
            << "";
        QTest::addRow("saved, LC_MESSAGES over LANG")
            << QStringList{"LANG=ru_RU.UTF-8", "LC_MESSAGES=C"} << backup << "FILE: 24 blocks saved\n"
            << "";
        // With none of the four variables set, the program falls back to English.
        QTest::addRow("saved, no locale") << QStringList{} << backup << "FILE: 24 blocks saved\n"
                                          << "";
        const QStringList set{"set", "--port", "demo", "foo.bar=1"};
        QTest::addRow("unknown field, Russian")
            << russian << set << ""
            << "progzent-cli: неизвестное поле: foo.bar (см. progzent-cli show)\n";
        QTest::addRow("unknown field, English")
            << english << set << ""
            << "progzent-cli: unknown field: foo.bar (see: progzent-cli show)\n";
        // The tab's own refusal is the window's text in both.
        const QStringList refused{"set", "--port", "demo", "ftp.name="};
        QTest::addRow("tab's refusal, Russian") << russian << refused << ""
                                                << "progzent-cli: Не указано название устройства\n";
        QTest::addRow("tab's refusal, English") << english << refused << ""
                                                << "progzent-cli: Не указано название устройства\n";
        // Only the bracketed remark differs between the languages; the line with the old and new
        // value, 150 → 200, is the same in both.
        const QStringList dryRun{"set", "--port", "demo", "period.wait=200", "--dry-run"};
        QTest::addRow("dry run, Russian")
            << russian << dryRun << "period.wait: 150 → 200\n(пробный запуск: ничего не записано)\n"
            << "";
        QTest::addRow("dry run, English")
            << english << dryRun << "period.wait: 150 → 200\n(dry run: nothing written)\n"
            << "";
    }
    void texts_followTheLocale()
    {
        QFETCH(QStringList, locale);
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const QString file = m_dir->filePath(QStringLiteral("s.ini"));
        // Changes the local copy that QFETCH made. Rows without FILE among their arguments pass
        // through untouched.
        arguments.replaceInStrings(QStringLiteral("FILE"), file);
        const ProcessRun run = cliIn(locale, arguments);
        // The program prints the path as it was given, so the same replacement on the expected
        // text makes the two comparable.
        QCOMPARE(run.out, QString(out).replace(QLatin1String("FILE"), file));
        QCOMPARE(run.err, err);
    }

    // Help in the run's language, Qt's own option texts included (Debian's qt6-translations-l10n).
    void help_followsTheLocale_QtsOwnTextsIncluded()
    {
        ProcessRun run = cliIn({QStringLiteral("LANG=ru_RU.UTF-8")}, {QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(QStringLiteral("Коды завершения:")), qPrintable(run.out));
        // This sentence comes from Qt's own translation and "Коды завершения:" from the program's,
        // so both have to be loaded. The check after it catches Qt's English text left in place.
        QVERIFY(run.out.contains(QStringLiteral("Вывод справки по параметрам командной строки.")));
        QVERIFY(!run.out.contains(QLatin1String("Displays help")));
        run = cliIn({QStringLiteral("LANG=ru_RU.UTF-8")}, {QStringLiteral("help"), QStringLiteral("backup")});
        QVERIFY2(run.out.startsWith(QStringLiteral("Использование: progzent-cli backup --port PORT FILE")),
                 qPrintable(run.out));
        QVERIFY(run.out.contains(QStringLiteral("Пример:")));
        // The counterpart in English: the same two places, the program's heading and Qt's option
        // text, now untranslated.
        run = cli({QStringLiteral("--help")});
        QVERIFY(run.out.contains(QLatin1String("Exit codes:")));
        QVERIFY(run.out.contains(QLatin1String("Displays help on commandline options.")));
    }

    // A choice is printed by the text the window shows, with its code; show's form is taken back by set.
    void choices_printTheirTexts_andShowsFormIsTakenBySet()
    {
        ProcessRun run = cli({QStringLiteral("show"), QStringLiteral("--port"), QStringLiteral("demo"),
                              QStringLiteral("--blocks"), QStringLiteral("channel3")});
        QCOMPARE(run.exitCode, 0);
        // The two spaces in "0 - 5  мА" are part of the choice's text and must be kept when it is
        // printed.
        QVERIFY2(run.out.startsWith(QStringLiteral("channel3.sensorType = 0 - 5  мА (1)  # Тип датчика\n")),
                 qPrintable(run.out));
        // The change is made to a saved copy, which leaves the demo as the unchanged side for the
        // comparison at the end.
        const QString file = m_dir->filePath(QStringLiteral("s.ini"));
        QCOMPARE(
            cli({QStringLiteral("backup"), QStringLiteral("--port"), QStringLiteral("demo"), file}).exitCode,
            0);
        // The value is text plus code, the form show prints, passed as one argument despite its
        // spaces. The "file:" prefix makes the saved file act as the port.
        run = cli({QStringLiteral("set"), QStringLiteral("--port"), QStringLiteral("file:") + file,
                   QStringLiteral("channel3.sensorType=4 - 20 мА (2)")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("channel3.sensorType: 0 - 5  мА (1) → 4 - 20 мА (2)\n"));
        run = cli({QStringLiteral("compare"), QStringLiteral("--port"), QStringLiteral("demo"), file,
                   QStringLiteral("--blocks"), QStringLiteral("channel3")});
        // Exit code 1 reports that differences were found. The output is compared whole, so the
        // field just set must be the only one in channel3 that differs.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out,
                 QStringLiteral("channel3.sensorType (Тип датчика): file \"4 - 20 мА (2)\" controller "
                                "\"0 - 5  мА (1)\"\n"));
    }

    // The columns of state are tabs, not \x09.
    void state_separatesItsColumnsWithTabs()
    {
        const ProcessRun run =
            cli({QStringLiteral("state"), QStringLiteral("--port"), QStringLiteral("demo")});
        QCOMPARE(run.exitCode, 0);
        // "000/d1" must start a line and be followed by a real tab character; the check after it
        // looks for the four characters \x09 written out.
        QVERIFY2(run.out.contains(QStringLiteral("\n000/d1\t")), qPrintable(run.out));
        QVERIFY(!run.out.contains(QLatin1String("\\x09")));
    }

private:
    // Held by pointer so that init() can swap in a fresh directory. It is null until the first
    // init(), so data functions must not use it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCliLanguage)
#include "tst_clilanguage.moc"
