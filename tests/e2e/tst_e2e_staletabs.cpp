// The window never shows the values of yesterday's controller as today's, end to end against the
// simulator: a tab whose values may have changed behind it is read again when shown, the version
// label and the trend follow the port, a lost port is retried before any box is closed, and the
// engineer's own «Стоп» is no error.
#include "app/pagetabs.h"
#include "app/stalepages.h"
#include "app/staletexts.h"
#include "backup/backuptexts.h"
#include "backup/rowedit.h"
#include "blocks/blockcatalogue.h"
#include "channels/channelspage.h"
#include "controller/controllertexts.h"
#include "controller/fileblockstore.h"
#include "link/portreconnector.h"
#include "link/statustext.h"
#include "simfixture.h"
#include "trends/trendview.h"
#include "widgets/logview.h"
#include "widgets/maskedit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace zent;

namespace {

const int Wait = 8000;

void click(SimFixture &f, const char *name)
{
    f.widget<QAbstractButton>(QLatin1String(name))->click();
}

void showTab(SimFixture &f, const QString &caption)
{
    auto *tabs = f.widget<QTabWidget>(QStringLiteral("PageControl1"));
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption)
            tabs->setCurrentIndex(i);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), caption);
}

QString firstPhone(SimFixture &f)
{
    return f.widget<MaskEdit>(QStringLiteral("MaskEdit1"))->enteredText();
}

QString sensorRange(SimFixture &f)
{
    return f.widget<MaskEdit>(QStringLiteral("MaskEdit13"))->text();
}

// Another controller's pump block: pump control on, every setpoint zero.
const QString OtherKoralK = QStringLiteral("1") + QString(78, QLatin1Char('0'));

// Shows «КОРАЛ-К» and reads it: what its sensor range showed emptied, and what the read filled in.
struct KoralKRead {
    QString emptied;
    QString read;
};
KoralKRead readKoralK(SimFixture &f)
{
    showTab(f, QStringLiteral("КОРАЛ-К"));
    KoralKRead shown{sensorRange(f), QString()};
    click(f, "Button45");
    if (!QTest::qWaitFor([&] { return sensorRange(f) != shown.emptied; }, Wait) || !f.waitUntilIdle())
        return {};
    shown.read = sensorRange(f);
    return shown;
}

// Opens the port box on another port name and presses «Пуск».
void startOn(SimFixture &f, const QString &port)
{
    f.widget<QComboBox>(QStringLiteral("ComboBox1"))->setEditText(port);
    click(f, "Button1");
}

}  // namespace

class TestE2eStaleTabs : public QObject {
    Q_OBJECT
private slots:
    // The phones restored from «Данные» are what «Настройка» shows next: its «Записать» would
    // otherwise undo the restore with the old number.
    void dataTabWrite_hasTheSettingsTabReadItsPhonesAgainWhenShown()
    {
        SimFixture f;
        QVERIFY(f.start());
        click(f, "Button8");
        QTRY_COMPARE_WITH_TIMEOUT(firstPhone(f), QStringLiteral("9161234567"), Wait);

        showTab(f, QStringLiteral("Данные"));
        const BlockRecord &phones = rowRecord(PhoneEntry);
        auto *row = f.widget<RowEdit>(phones.editName);
        row->setText(
            QString(phones.sample).replace(QStringLiteral("8916123456710"), QStringLiteral("8903111223310")));
        f.widget<QCheckBox>(phones.checkBoxName)->setChecked(true);
        const int from = int(f.logLines().size());
        click(f, "Button42");
        QVERIFY(f.waitForLog(statusText[StatusId::CommandDone], Wait, from));
        QVERIFY(f.sim().store.value(QStringLiteral("phones")).startsWith(QStringLiteral("8903111223310")));
        QVERIFY(f.window().stalePages().isStale(PageId::Settings));
        QCOMPARE(firstPhone(f), QStringLiteral("9161234567"));

        showTab(f, QStringLiteral("Настройка"));
        QTRY_COMPARE_WITH_TIMEOUT(firstPhone(f), QStringLiteral("9031112233"), Wait);
        QVERIFY(!f.window().stalePages().isStale(PageId::Settings));
        QCOMPARE(f.logLines().filter(StaleTexts::ReadAgain.arg(QStringLiteral("Настройка"))).size(), 1);
    }

    // Started again on the port, with another controller behind it: the tab shown is read at once,
    // and the version label never shows the last controller's version, or a settings file's name, as
    // this one's.
    void newStart_hasTheShownTabReadAgain_andTheVersionFollowsThePort()
    {
        SimFixture f;
        QVERIFY(f.start());
        click(f, "Button6");
        QTRY_COMPARE_WITH_TIMEOUT(f.window().versionText(), f.sim().version, Wait);
        const auto [emptied, first] = readKoralK(f);
        QVERIFY(!first.isEmpty());

        click(f, "Button1");
        f.sim().store[QStringLiteral("m")] = OtherKoralK;
        f.sim().version = QStringLiteral("ZENT-1 v4.00");
        QVERIFY(f.start());
        QCOMPARE(f.window().versionText(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(sensorRange(f) != first && sensorRange(f) != emptied, Wait);
        click(f, "Button6");
        QTRY_COMPARE_WITH_TIMEOUT(f.window().versionText(), QStringLiteral("ZENT-1 v4.00"), Wait);
        QVERIFY(f.waitUntilIdle());

        // A settings file answers no version: its name stands beside «Версия» until «Стоп», and
        // not after the next start on a controller.
        click(f, "Button1");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("offline.ini"));
        QString error;
        QVERIFY2(FileBlockStore::create(file, &error), qPrintable(error));
        startOn(f, QStringLiteral("file:") + file);
        QVERIFY(f.window().isStarted());
        QCOMPARE(f.window().versionText(), ControllerTexts::FileVersion.arg(QStringLiteral("offline.ini")));
        QVERIFY(f.waitUntilIdle());
        click(f, "Button1");
        QVERIFY(f.start());
        QCOMPARE(f.window().versionText(), QString());
    }

    // The port lost and back, perhaps with another controller on the cable: the tab shown is read again.
    void portBackAfterItWasLost_hasTheShownTabReadAgain()
    {
        SimFixture f;
        QVERIFY(f.start());
        const auto [emptied, first] = readKoralK(f);
        QVERIFY(!first.isEmpty());

        f.pty().close();
        QTRY_VERIFY_WITH_TIMEOUT(f.window().reconnector().isRetrying(), Wait);
        f.sim().store[QStringLiteral("m")] = OtherKoralK;
        QString error;
        QVERIFY2(f.pty().comeBack(&error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(sensorRange(f) != first && sensorRange(f) != emptied, Wait);
    }

    // Another program changes the settings file played as the controller: the tab shown reads it again.
    void settingsFileChangedElsewhere_hasTheShownTabReadAgain()
    {
        SimFixture f;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("station.ini"));
        QString error;
        QVERIFY2(FileBlockStore::create(file, &error), qPrintable(error));
        FileBlockStore elsewhere(file);
        const QString koralK = blockRecord(BlockId::KoralK).sample;
        QVERIFY(elsewhere.setBlock(blockRecord(BlockId::KoralK).storeKey, koralK, &error));
        startOn(f, QStringLiteral("file:") + file);
        QVERIFY(f.window().isStarted());
        const auto [emptied, first] = readKoralK(f);
        QVERIFY(!first.isEmpty());

        QVERIFY(elsewhere.setBlock(blockRecord(BlockId::KoralK).storeKey, OtherKoralK, &error));
        QTRY_VERIFY_WITH_TIMEOUT(sensorRange(f) != first && sensorRange(f) != emptied, Wait);
    }

    // A trend series ends where its port ends: the next port's answers are not joined to it.
    void trendSeries_endsWhereItsPortEnds()
    {
        SimFixture f;
        QVERIFY(f.start());
        showTab(f, QStringLiteral("Каналы"));
        auto *channels = f.window().findChild<ChannelsPage *>();
        QVERIFY(channels);
        const TrendBuffer &buffer = channels->trends()->buffer();
        QTRY_VERIFY_WITH_TIMEOUT(buffer.size() >= 2, Wait);
        click(f, "Button1");
        const int gap = buffer.size() - 1;
        QVERIFY(f.start());
        QTRY_VERIFY_WITH_TIMEOUT(buffer.size() >= gap + 3, Wait);
        int joined = 0;
        for (int channel = 0; channel < TrendChannels; ++channel) {
            QVERIFY(std::isnan(buffer.valueAt(channel, gap)));
            if (!std::isnan(buffer.valueAt(channel, gap - 1))
                && !std::isnan(buffer.valueAt(channel, gap + 1)))
                ++joined;
        }
        // Lines on both sides of the gap, which a line drawn through would have joined.
        QVERIFY(joined > 0);
    }

    // The box of the run a pulled cable ended is shown while the port is being retried already.
    void lostPort_isRetriedBeforeTheBoxOfTheRunItEnded()
    {
        SimFixture f;
        QVERIFY(f.start());
        bool retryingAtBox = false;
        f.onMessage = [&f, &retryingAtBox](const QString &) {
            retryingAtBox = f.window().reconnector().isRetrying();
        };
        showTab(f, QStringLiteral("Данные"));
        click(f, "Button43");
        click(f, "Button41");
        QVERIFY(f.window().bulkSession().isRunning());
        f.pty().close();
        QTRY_COMPARE_WITH_TIMEOUT(f.messages.size(), 1, Wait);
        QVERIFY(f.messages.constFirst().contains(BackupTexts::ReadStopped.arg(BackupTexts::StopPortClosed)));
        QCOMPARE(f.boxKinds, QList<BoxKind>{BoxKind::Failure});
        QVERIFY(retryingAtBox);
    }

    // «Стоп» on a data-tab run: an information box and a blue line, not an error.
    void stoppedRead_endsWithAnInformationBoxAndABlueLine()
    {
        SimFixture f;
        QVERIFY(f.start());
        showTab(f, QStringLiteral("Данные"));
        click(f, "Button43");
        click(f, "Button41");
        QVERIFY(f.window().bulkSession().isRunning());
        click(f, "BulkStop");
        const QString stopped = BackupTexts::ReadStopped.arg(BackupTexts::StopByUser);
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.messages.constFirst().startsWith(stopped));
        QCOMPARE(f.boxKinds, QList<BoxKind>{BoxKind::Information});
        QVERIFY(f.logLines().constLast().endsWith(stopped));
        QCOMPARE(f.log().lineColor(), Colors::Blue);
    }
};

QTEST_MAIN(TestE2eStaleTabs)
#include "tst_e2e_staletabs.moc"
