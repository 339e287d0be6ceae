// Checksums and line building.
#include "link/wiretext.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace zent;

namespace {

// The bytes as the system's code page 1251 converter reads them: Qt's (ICU or iconv) on Linux, the
// system's own on Windows, where Qt has no converter for it. Empty where there is none.
QString systemCp1251(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    QString text(bytes.size(), Qt::Uninitialized);
    const int length = MultiByteToWideChar(1251, 0, bytes.constData(), int(bytes.size()),
                                           reinterpret_cast<wchar_t *>(text.data()), int(text.size()));
    return text.first(length);
#else
    QStringDecoder system("windows-1251");
    return system.isValid() ? system.decode(bytes) : QString();
#endif
}

}  // namespace

class TestWireText : public QObject {
    Q_OBJECT
private slots:
    // The checksum is the sum of the bytes modulo 256 in two upper-case hex digits. For "!ZESV":
    // 21 + 5A + 45 + 53 + 56 = 169 hex, which leaves 69.
    void checksum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("version request") << "!ZESV"
                                         << "69";
        QTest::newRow("module read") << "#VLK000u1"
                                     << "46";
        // The inner checksum and the CR are summed too: 21 + 246 + 34 + 36 + 0D = 2DE hex, which
        // leaves DE.
        QTest::newRow("outer line of module read") << QStringLiteral("!#VLK000u146\r") << "DE";
        QTest::newRow("sum below 16 has a leading zero") << QString(QChar(0x0F)) << "0F";
        // 7F + 7F + 02 = 100 hex, and the low byte is 0.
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
        QCOMPARE(zent::checksum(text), expected);
    }

    void withChecksumAndLf_addsChecksumAndLf()
    {
        // The LF is added after the sum is taken and is not part of it. The size is 5 characters +
        // 2 digits + 1 LF = 8 bytes.
        QCOMPARE(withChecksumAndLf(QStringLiteral("!ZESV")), QStringLiteral("!ZESV69\n"));
        QCOMPARE(toWire(withChecksumAndLf(QStringLiteral("!ZESV"))).size(), 8);
    }

    void moduleCommand_carriesTwoChecksums()
    {
        // moduleCommand puts '!' before the text and its own checksum 46 and a CR after it;
        // withChecksumAndLf then sums that whole line to get DE. The order matters, as the outer
        // sum covers the inner one.
        const QString line = withChecksumAndLf(moduleCommand(QStringLiteral("#VLK000u1")));
        QCOMPARE(toWire(line), QByteArray("!#VLK000u146\rDE\n"));
    }

    void cyrillic_roundTripsThroughCp1251()
    {
        // The "ё" is there because it lies outside the unbroken run of the other Russian letters,
        // both in Unicode and in CP1251.
        const QString text = QStringLiteral("Ошибка связи ё");
        QCOMPARE(toWire(text).size(), text.size());
        QCOMPARE(fromWire(toWire(text)), text);
    }

    // Every byte reads as the system's code page 1251 converter reads it, and writes back unchanged.
    void everyByte_matchesTheSystemConverter()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString expected = systemCp1251(all);
        if (expected.isEmpty())
            QSKIP("this system has no windows-1251 converter to compare with");
        const QString text = fromWire(all);
        for (int b = 0; b < 256; ++b)
            QVERIFY2(text.at(b) == expected.at(b), qPrintable(QString::number(b, 16)));
        QCOMPARE(toWire(text), all);
    }

    void characterWithoutByte_becomesOneSub_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        // The system converter keeps a lone surrogate back, waiting for its pair; ours writes SUB
        // so that the byte count matches the characters.
        QTest::addColumn<bool>("systemAgrees");
        // The expected literal is split before "b" because 'b' is a hex digit and would be read as
        // part of the \x1A escape.
        QTest::newRow("latin with accent") << QStringLiteral("a\u00e9b")
                                           << QByteArray("a\x1A"
                                                         "b")
                                           << true;
        QTest::newRow("chinese") << QStringLiteral("\u4e2d") << QByteArray("\x1A") << true;
        // U+1F600 takes two UTF-16 units in the QString but gives a single SUB, so three units
        // become two bytes.
        QTest::newRow("beyond the first plane is one character")
            << QStringLiteral("\U0001F600!") << QByteArray("\x1A!") << true;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("\x1A") << false;
        QTest::newRow("last of the table") << QStringLiteral("\u2122") << QByteArray("\x99") << true;
        QTest::newRow("just past the table") << QStringLiteral("\u2200") << QByteArray("\x1A") << true;
    }
    void characterWithoutByte_becomesOneSub()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QFETCH(bool, systemAgrees);
        QCOMPARE(toWire(text), expected);
        // A new encoder for each row carries no half of a surrogate pair over from the row before.
        // Where it is not available, the check of toWire above still counts.
        QStringEncoder system("windows-1251");
        if (systemAgrees && system.isValid())
            QCOMPARE(QByteArray(system.encode(text)), expected);
    }
};

QTEST_GUILESS_MAIN(TestWireText)
#include "tst_wiretext.moc"
