// The window's help and effort savers against the simulator: «Пуск» reading the shown tab when
// chosen, and «Сброс тер.» sending nothing when the engineer says «Нет».
#include "app/filedialogplaces.h"
#include "app/preferences.h"
#include "app/windowtexts.h"
#include "simfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// A window on the simulator whose preferences choose «Читать вкладку при пуске».
struct ReadingOnStart {
    static QString chosen(const QString &file)
    {
        Preferences(file).setReadOnStart(true);
        return file;
    }
    QTemporaryDir dir;
    SimFixture f{nullptr, chosen(dir.filePath(QStringLiteral("progzent.conf")))};
};

}  // namespace

class TestE2eWindowHelp : public QObject {
    Q_OBJECT
private slots:
    void readOnStart_fillsTheSettingsTabFromTheController()
    {
        ReadingOnStart reading;
        SimFixture &f = reading.f;
        QVERIFY(f.start());
        QVERIFY(f.waitUntilIdle());
        // Every section of «Настройка» was read, one after another, without a press.
        for (const char *edit : {"Edit2", "Edit86", "Edit100", "Edit60", "Edit80"})
            QVERIFY2(!f.widget<QLineEdit>(QString::fromLatin1(edit))->text().isEmpty(), edit);
        QVERIFY(f.widget<QTableWidget>(QStringLiteral("StringGrid1"))->item(0, 0));
        QVERIFY(!f.widget<QTableWidget>(QStringLiteral("StringGrid1"))->item(0, 0)->text().isEmpty());
        // The station's name for the file dialogs came with the FTP block.
        QCOMPARE(f.window().fileDialogPlaces().station(),
                 f.widget<QLineEdit>(QStringLiteral("Edit2"))->text());
    }

    // A second «Пуск» finds the tab showing the first run's values: it is read once, by the choice,
    // not once more as a tab whose values may have changed.
    void readOnStart_secondStart_readsTheTabOnce()
    {
        ReadingOnStart reading;
        SimFixture &f = reading.f;
        QVERIFY(f.start());
        QVERIFY(f.waitUntilIdle());
        f.widget<QPushButton>(QStringLiteral("Button1"))->click();
        QVERIFY(!f.window().isStarted());
        const qsizetype before = f.sim().commands().size();
        QVERIFY(f.start());
        QVERIFY(f.waitUntilIdle());
        const QStringList again = f.sim().commands().mid(before);
        const auto ftpReads = std::count_if(again.begin(), again.end(), [](const QString &line) {
            return line.startsWith(QLatin1String("!ZECf<ftp>"));
        });
        QCOMPARE(ftpReads, 1);
    }

    void resetTerminal_no_sendsNothingOnTheLine_data()
    {
        QTest::addColumn<bool>("agreed");
        QTest::newRow("Да") << true;
        QTest::newRow("Нет") << false;
    }
    void resetTerminal_no_sendsNothingOnTheLine()
    {
        QFETCH(bool, agreed);
        SimFixture f;
        QVERIFY(f.start());
        QVERIFY(f.waitUntilIdle());
        f.confirmAnswer = agreed;
        f.widget<QPushButton>(QStringLiteral("Button34"))->click();
        // A version asked after it goes out behind the reset, if there was one.
        f.widget<QPushButton>(QStringLiteral("Button6"))->click();
        QVERIFY(f.waitUntilIdle());
        QCOMPARE(f.questions, QStringList{WindowTexts::ResetQuestion});
        const QStringList &commands = f.sim().commands();
        const auto reset = std::count_if(commands.begin(), commands.end(), [](const QString &line) {
            return line.startsWith(QLatin1String("!ZECQ"));
        });
        QCOMPARE(reset, agreed ? 1 : 0);
        QVERIFY(std::any_of(commands.begin(), commands.end(),
                            [](const QString &line) { return line.startsWith(QLatin1String("!ZESV")); }));
    }
};

QTEST_MAIN(TestE2eWindowHelp)
#include "tst_e2e_windowhelp.moc"
