// Checksums and line building.
#include "link/wiretext.h"

#include <QTest>

class TestWireText : public QObject {
    Q_OBJECT
private slots:
    void checksum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("version request") << "!ZESV"
                                         << "69";
        QTest::newRow("module read") << "#VLK000u1"
                                     << "46";
        QTest::newRow("outer line of module read") << QStringLiteral("!#VLK000u146\r") << "DE";
        QTest::newRow("sum below 16 has a leading zero") << QString(QChar(0x0F)) << "0F";
        QTest::newRow("sum of 256 wraps to 00") << QStringLiteral("\x7F\x7F\x02") << "00";
        QTest::newRow("empty") << ""
                               << "00";
        // CP1251: "Ж" is 0xC6; the checksum is over the bytes written.
        QTest::newRow("cyrillic counts as its CP1251 byte") << QStringLiteral("Ж") << "C6";
    }
    void checksum()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::checksum(text), expected);
    }

    void kontraTER_addsChecksumAndLf()
    {
        QCOMPARE(kontraTER(QStringLiteral("!ZESV")), QStringLiteral("!ZESV69\n"));
        QCOMPARE(toWire(kontraTER(QStringLiteral("!ZESV"))).size(), 8);
    }

    void moduleCommand_carriesTwoChecksums()
    {
        const QString line = kontraTER(QLatin1Char('!') + kontra(QStringLiteral("#VLK000u1")));
        QCOMPARE(toWire(line), QByteArray("!#VLK000u146\rDE\n"));
    }

    void cyrillic_roundTripsThroughCp1251()
    {
        const QString text = QStringLiteral("Ошибка связи ё");
        QCOMPARE(toWire(text).size(), text.size());
        QCOMPARE(fromWire(toWire(text)), text);
    }
};

QTEST_GUILESS_MAIN(TestWireText)
#include "tst_wiretext.moc"
