// Cutting answers out of buffers, the checksum check and the routing table.
#include "link/dispatcher.h"
#include "link/answerframe.h"
#include "link/mtext.h"
#include "link/otvter.h"
#include "link/wiretext.h"

#include <QTest>

using zent::AnswerRoutes;
using zent::checkedAnswer;
using zent::checksum;
using zent::ColorRef;
using zent::kontraTER;
using zent::LogFn;
using zent::missingRoutes;
using zent::Mtext;
using zent::MtextCount;
using zent::MtextId;
using zent::otv_ter;
using zent::Otvet;
using zent::OtvTer;
using zent::OtvTerCount;
namespace Colors = zent::Colors;

namespace {

// Routes that record which handler ran with which text.
struct Recorder {
    QStringList calls;
    QStringList logs;
    AnswerRoutes routes;

    Recorder()
    {
        auto rec = [this](const char *name) {
            return [this, name](const QString &a) { calls << QLatin1String(name) + QLatin1Char(':') + a; };
        };
        routes.Uprav_ustr = rec("Uprav_ustr");
        routes.RasRgimPerAvar = rec("RasRgimPerAvar");
        routes.RasUstakaKod = rec("RasUstakaKod");
        routes.OtvetTaimaut = rec("OtvetTaimaut");
        routes.OtvetPeriod = rec("OtvetPeriod");
        routes.RasKonfigTCP = rec("RasKonfigTCP");
        routes.RasFTP = rec("RasFTP");
        routes.RasNTP = rec("RasNTP");
        routes.Peredaca_nomerov = [this] { calls << QStringLiteral("Peredaca_nomerov"); };
        routes.Ras_telefon = rec("Ras_telefon");
        routes.RasObnov = rec("RasObnov");
        routes.RasPC = rec("RasPC");
        routes.RasPar = rec("RasPar");
        routes.tek_sost = rec("tek_sost");
        routes.Otvet_kluch = rec("Otvet_kluch");
        routes.RasUpravNasos = rec("RasUpravNasos");
        routes.Obrabotka_konf = rec("Obrabotka_konf");
        routes.RasK = rec("RasK");
        routes.showVersion = rec("showVersion");
    }
    LogFn log()
    {
        return [this](const QString &text, ColorRef color) {
            logs << text + (color == Colors::Red ? QStringLiteral(" [red]") : QStringLiteral(" [blue]"));
        };
    }
    // The handler names called, without their arguments.
    QStringList handlers() const
    {
        QStringList names;
        for (const QString &c : calls)
            names << c.section(QLatin1Char(':'), 0, 0);
        return names;
    }
};

QString line(const QString &answerText)
{
    return kontraTER(answerText);
}

}  // namespace

class TestDispatcher : public QObject {
    Q_OBJECT
private slots:
    void cutAnswer_data()
    {
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bare line") << "$ZESe03015\n"
                                   << "$ZESe03015";
        QTest::newRow("noise around") << "x\x01q$ZESe03015\nzz"
                                      << "$ZESe03015";
        QTest::newRow("no LF runs to the end") << "ab$ZESe"
                                               << "$ZESe";
        QTest::newRow("two runs are joined") << "$A1\n--$B2\n"
                                             << "$A1$B2";
        QTest::newRow("dollar inside a run is ordinary") << "$Z$E\n"
                                                         << "$Z$E";
        QTest::newRow("nothing") << "at+gmm\r\n"
                                 << "";
    }
    void cutAnswer()
    {
        QFETCH(QString, buffer);
        QFETCH(QString, expected);
        QCOMPARE(zent::cutAnswer(buffer), expected);
    }

    void checkedAnswer_rejectsWrongOrShortChecksums_data()
    {
        QTest::addColumn<QString>("collected");
        QTest::addColumn<bool>("valid");
        QTest::newRow("good") << kontraTER(QStringLiteral("$ZESV1.0")).chopped(1) << true;
        QTest::newRow("lower-case hex digits") << QStringLiteral("$#VLK000u146\rde") << false;
        QTest::newRow("upper-case hex digits")
            << QStringLiteral("$#VLK000u146\r") + checksum(QStringLiteral("$#VLK000u146\r")) << true;
        QTest::newRow("CR before LF")
            << kontraTER(QStringLiteral("$ZESV1.0")).chopped(1) + QChar(13) << false;
        QTest::newRow("one character") << "$" << false;
        QTest::newRow("empty") << "" << false;
    }
    void checkedAnswer_rejectsWrongOrShortChecksums()
    {
        QFETCH(QString, collected);
        QFETCH(bool, valid);
        QCOMPARE(checkedAnswer(collected).has_value(), valid);
    }

    void routing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("logLine");
        const QString none;
        QTest::newRow("~ module") << "$~000u1xx"
                                  << "Uprav_ustr" << none;
        QTest::newRow("~ short status") << "$~N"
                                        << "Uprav_ustr" << none;
        QTest::newRow("X 257") << "$ZEX25716"
                               << "RasRgimPerAvar" << none;
        QTest::newRow("X 012") << "$ZEX012abc"
                               << "RasUstakaKod" << none;
        QTest::newRow("X letters") << "$ZEXabc1" << none << none;
        QTest::newRow("A") << "$ZESA030"
                           << "OtvetTaimaut" << Mtext[MtextId::LevelTimeoutChanged] + " [blue]";
        QTest::newRow("C") << "$ZESC" << none << Mtext[MtextId::ConfigurationSet] + " [blue]";
        QTest::newRow("D") << "$ZECD" << none << Mtext[MtextId::DateTimeSet] + " [blue]";
        QTest::newRow("E") << "$ZESE0300150"
                           << "OtvetPeriod" << Mtext[MtextId::PeriodChanged] + " [blue]";
        QTest::newRow("F tcp") << "$ZECF<tcp><ftp>"
                               << "RasKonfigTCP" << Mtext[MtextId::TcpSet] + " [blue]";
        QTest::newRow("F ftp") << "$ZECF<ftp><ntp>"
                               << "RasFTP" << Mtext[MtextId::FtpSet] + " [blue]";
        QTest::newRow("F ntp") << "$ZECF<ntp>"
                               << "RasNTP" << Mtext[MtextId::NtpSet] + " [blue]";
        QTest::newRow("F no tag") << "$ZESF1"
                                  << "Peredaca_nomerov" << none;
        QTest::newRow("J") << "$ZESJ" << none << Mtext[MtextId::FirmwareUpdate] + " [blue]";
        QTest::newRow("K") << "$ZESK" << none << Mtext[MtextId::ChecksumMismatch] + " [red]";
        QTest::newRow("L") << "$ZESLa\rb\rc\r1\r"
                           << "RasObnov" << Mtext[MtextId::UpdateServerChanged] + " [blue]";
        QTest::newRow("M") << "$ZESM" << none << "Настройки КОРАЛ-К установлены [blue]";
        QTest::newRow("P") << "$ZESP1"
                           << "RasPC" << Mtext[MtextId::KoralPcSet] + " [blue]";
        QTest::newRow("R") << "$ZECR11110000"
                           << "RasPar" << Mtext[MtextId::AlarmModesSet] + " [blue]";
        QTest::newRow("T") << "$ZEST00"
                           << "tek_sost" << none;
        QTest::newRow("W") << "$ZECW01Y"
                           << "Otvet_kluch" << none;
        QTest::newRow("X at 5") << "$ZESX1"
                                << "RasUpravNasos" << Mtext[MtextId::PumpControlSet] + " [blue]";
        QTest::newRow("Z") << "$ZESZ" << none << Mtext[MtextId::CommandRefused] + " [red]";
        QTest::newRow("a") << "$ZESa030"
                           << "OtvetTaimaut" << none;
        QTest::newRow("c") << "$ZESc00V"
                           << "Obrabotka_konf" << none;
        QTest::newRow("e") << "$ZESe0300150"
                           << "OtvetPeriod" << none;
        QTest::newRow("f tcp") << "$ZECf<tcp>"
                               << "RasKonfigTCP" << none;
        QTest::newRow("f ftp") << "$ZECf<ftp>"
                               << "RasFTP" << none;
        QTest::newRow("f ntp") << "$ZECf<ntp>"
                               << "RasNTP" << none;
        QTest::newRow("f no tag") << "$ZESf"
                                  << "Ras_telefon" << none;
        QTest::newRow("l") << "$ZESl"
                           << "RasObnov" << none;
        QTest::newRow("m") << "$ZESm"
                           << "RasK" << none;
        QTest::newRow("p") << "$ZESp"
                           << "RasPC" << none;
        QTest::newRow("r") << "$ZECr"
                           << "RasPar" << none;
        QTest::newRow("x") << "$ZESx0"
                           << "RasUpravNasos" << none;
        QTest::newRow("Q reset logs nothing") << "$ZECQ" << none << none;
        QTest::newRow("shorter than five") << "$ZE" << none << none;
    }
    void routing()
    {
        QFETCH(QString, answer);
        QFETCH(QString, handler);
        QFETCH(QString, logLine);
        Recorder r;
        Otvet(line(answer), r.routes, r.log());
        QCOMPARE(r.handlers(), handler.isEmpty() ? QStringList() : QStringList{handler});
        if (!handler.isEmpty() && handler != QLatin1String("Peredaca_nomerov"))
            QCOMPARE(r.calls.constFirst(), handler + QLatin1Char(':') + answer);
        QCOMPARE(r.logs, logLine.isEmpty() ? QStringList() : QStringList{logLine});
    }

    void checksumMismatch_logsRedAndRunsNoHandler()
    {
        Recorder r;
        Otvet(QStringLiteral("$ZESc00V00\n"), r.routes, r.log());
        QVERIFY(r.calls.isEmpty());
        QCOMPARE(r.logs, QStringList{Mtext[MtextId::ChecksumMismatch] + " [red]"});
    }

    void twoAnswersInOneBuffer_giveOneChecksumError()
    {
        Recorder r;
        Otvet(line(QStringLiteral("$ZESa030")) + line(QStringLiteral("$ZESe0300150")), r.routes, r.log());
        QVERIFY(r.calls.isEmpty());
        QCOMPARE(r.logs, QStringList{Mtext[MtextId::ChecksumMismatch] + " [red]"});
    }

    void noiseAroundTheLine_givesTheSameAnswer()
    {
        Recorder r;
        Otvet(QStringLiteral("\x02garbage") + line(QStringLiteral("$ZESc00V")) + QStringLiteral("tail"),
              r.routes, r.log());
        QCOMPARE(r.calls, QStringList{QStringLiteral("Obrabotka_konf:$ZESc00V")});
    }

    void version_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("logs");
        QTest::newRow("plain") << "$ZESVv3.07"
                               << "v3.07" << QStringList{Mtext[MtextId::Version] + " [blue]", "v3.07 [blue]"};
        QTest::newRow("NUL at the end") << QStringLiteral("$ZESVv3.07") + QChar(0) << "v3.07"
                                        << QStringList{Mtext[MtextId::Version] + " [blue]", "v3.07 [blue]"};
        QTest::newRow("empty version") << "$ZESV"
                                       << "" << QStringList{Mtext[MtextId::Version] + " [blue]"};
    }
    void version()
    {
        QFETCH(QString, answer);
        QFETCH(QString, version);
        QFETCH(QStringList, logs);
        Recorder r;
        Otvet(line(answer), r.routes, r.log());
        QCOMPARE(r.calls, QStringList{QStringLiteral("showVersion:") + version});
        QCOMPARE(r.logs, logs);
    }

    void binaryNoise_neverCrashes()
    {
        Recorder r;
        QString noise;
        for (int i = 0; i < 5000; ++i)
            noise.append(QChar((i * 7919) % 256));
        Otvet(noise, r.routes, r.log());
        QVERIFY(r.logs.size() <= 1);
    }

    // A name added to a table without its text would send or log an empty line.
    void catalogues_haveATextForEveryName()
    {
        for (int i = 0; i < MtextCount; ++i)
            QVERIFY2(!Mtext[MtextId(i)].isEmpty(), qPrintable(QString::number(i)));
        for (int i = 0; i < OtvTerCount; ++i)
            QVERIFY2(otv_ter[OtvTer(i)].startsWith(QLatin1String("!ZE")), qPrintable(QString::number(i)));
    }

    // The check the window's test relies on: an unset handler is named, a set one is not.
    void missingRoutes_namesTheUnsetHandlers()
    {
        AnswerRoutes routes;
        routes.RasK = [](const QString &) {};
        const QStringList missing = missingRoutes(routes);
        QVERIFY(!missing.contains(QLatin1String("RasK")));
        QVERIFY(missing.contains(QLatin1String("Peredaca_nomerov")));
        QVERIFY(missing.contains(QLatin1String("refused")));
    }
};

QTEST_GUILESS_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
