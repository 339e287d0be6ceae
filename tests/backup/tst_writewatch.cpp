// The watch on the window's own writes: the commands sent and the answers that come, in; the log
// lines of what each confirmed write changed, out.
#include "backup/knownblocks.h"

#include <QTest>

using zent::KnownBlocks;
using zent::WriteWatch;

namespace {

const QString CR(QChar(13));
// The phone row as the controller holds it: slot 1 "9161234567" with sms, slots 2, 3 and 5 empty.
const QString PhoneRead = QStringLiteral("$ZESf8916123456710") + CR + QStringLiteral("0000000000000") + CR
    + QStringLiteral("0000000000000") + CR + QStringLiteral("8800200300401") + CR
    + QStringLiteral("0000000000000") + CR;

QString changed(const QString &field, const QString &label, const QString &from, const QString &to)
{
    return QStringLiteral("%1 (%2): «%3» → «%4»").arg(label, field, from, to);
}

}  // namespace

class TestWriteWatch : public QObject {
    Q_OBJECT
private slots:
    // Each step: "> " a command the window sent, "< " an answer that came.
    void watch_logsWhatAConfirmedWriteChanged_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("logged");
        const QString number1 = QStringLiteral("Номер телефона 1");
        QTest::newRow("slot changes the known row")
            << QStringList{"< " + PhoneRead, "> !ZESF18903111223301", "< $ZESF1"}
            << QStringList{changed("phones.1.number", number1, "9161234567", "9031112233"),
                           changed("phones.1.sms", number1 + ": sms", "1", "0"),
                           changed("phones.1.csd", number1 + ": csd", "0", "1")};
        QTest::newRow("logged only on the confirmation")
            << QStringList{"< " + PhoneRead, "> !ZESF28903111223300"} << QStringList{};
        QTest::newRow("row never read: nothing to compare")
            << QStringList{"> !ZESF28903111223300", "< $ZESF2"} << QStringList{};
        QTest::newRow("slot as it was: nothing changed")
            << QStringList{"< " + PhoneRead, "> !ZESF48800200300401", "< $ZESF4"} << QStringList{};
        QTest::newRow("each slot once, the next built on the one before")
            << QStringList{"< " + PhoneRead,
                           "> !ZESF20000000000010",
                           "< $ZESF2",
                           "< $ZESF2",
                           "> !ZESF30000000000010",
                           "< $ZESF3",
                           "> !ZESF20000000000000",
                           "< $ZESF2"}
            << QStringList{changed("phones.2.sms", "Номер телефона 2: sms", "0", "1"),
                           changed("phones.3.sms", "Номер телефона 3: sms", "0", "1"),
                           changed("phones.2.sms", "Номер телефона 2: sms", "1", "0")};
        QTest::newRow("refused slot never reached the controller")
            << QStringList{"< " + PhoneRead, "> !ZESF18903111223301", "< $ZESZ", "< $ZESF1"} << QStringList{};
        QTest::newRow("a read between slot and confirmation is the base")
            << QStringList{"< " + PhoneRead, "> !ZESF50000000000001",
                           "< $ZESf0000000000000" + CR + "0000000000000" + CR + "0000000000000" + CR
                               + "0000000000000" + CR + "0000000000000" + CR,
                           "< $ZESF5"}
            << QStringList{changed("phones.5.csd", "Номер телефона 5: csd", "0", "1")};
        QTest::newRow("a tab's block write")
            << QStringList{"< $ZESe0300150", "> !ZESE0600150", "< $ZESE0600150"}
            << QStringList{changed("period.seconds", "Период опроса, сек.", "30", "60")};
        QTest::newRow("a slot's confirmation does not confirm a block write")
            << QStringList{"< $ZESe0300150", "> !ZESE0600150", "< " + PhoneRead, "> !ZESF20000000000010",
                           "< $ZESF2"}
            << QStringList{changed("phones.2.sms", "Номер телефона 2: sms", "0", "1")};
    }
    void watch_logsWhatAConfirmedWriteChanged()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, logged);
        KnownBlocks known;
        WriteWatch watch(known);
        QStringList lines;
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1String("> ")))
                watch.commandSent(step.mid(2));
            else
                lines << watch.answered(step.mid(2));
        }
        QCOMPARE(lines, logged);
    }
};

QTEST_GUILESS_MAIN(TestWriteWatch)
#include "tst_writewatch.moc"
