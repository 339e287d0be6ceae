// A row and the controller's block side by side: split into the named fields of the block's
// description, the differing fields marked.
#include "backup/blockfields.h"

#include <QTest>

using namespace zent;

namespace {

// Keeps the fields flagged as differing, in block order, as "name row → controller". Equal fields
// drop out here, so a caller that also cares about them has to check the field count separately.
QStringList describe(const BlockDifference &block)
{
    QStringList lines;
    for (const FieldDifference &field : block.fields)
        if (field.differs)
            lines << field.name + QLatin1Char(' ') + field.row + QStringLiteral(" → ") + field.controller;
    return lines;
}

}  // namespace

class TestBlockFields : public QObject {
    Q_OBJECT
private slots:
    // The entry is the 1-based row number that selects the block description. The field count
    // covers equal fields too, so a wrong split shows up even when the differing lines happen to
    // match.
    void blockDifference_namesTheFieldsThatDiffer_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("controller");
        QTest::addColumn<int>("fieldCount");
        QTest::addColumn<QStringList>("differing");
        // The text splits as 3 + 4 digits: 030|0060 against 999|0060. The second part is equal, so
        // one line is expected of two fields, and the period appears without its leading zero.
        QTest::newRow("polling period") << 12 << QStringLiteral("0300060") << QStringLiteral("9990060") << 2
                                        << QStringList{QStringLiteral("Период опроса, сек. 30 → 999")};
        QTest::newRow("wait, trailing CR trimmed")
            << 12 << QStringLiteral("0300060\r") << QStringLiteral("0300061") << 2
            << QStringList{QStringLiteral("Ожидание, мс 60 → 61")};
        // The last twenty characters are four values of five characters each; 002.0 against 009.9
        // is the last of them. A leading 0 is displayed as a plus sign.
        QTest::newRow("channel record")
            << 3 << QStringLiteral("2202020.0000.0018.0002.0") << QStringLiteral("2202020.0000.0018.0009.9")
            << 6 << QStringList{QStringLiteral("Нижнее аварийное значение +02.0 → +09.9")};
        // With nothing on the row's side, its values are empty text, hence the two spaces before
        // the arrow. Even 000.0 counts as different from empty.
        QTest::newRow("channel record against empty row")
            << 3 << QString() << QStringLiteral("2202020.0000.0018.0002.0") << 6
            << QStringList{QStringLiteral("Тип датчика  → 2"),
                           QStringLiteral("Единицы измерения  → 2"),
                           QStringLiteral("Верхнее значение датчика  → +20.0"),
                           QStringLiteral("Нижнее значение датчика  → +00.0"),
                           QStringLiteral("Верхнее аварийное значение  → +18.0"),
                           QStringLiteral("Нижнее аварийное значение  → +02.0")};
        // Nine characters give eight fields: the leading 9 is not one of them, and the last digit
        // is mode 8.
        QTest::newRow("discrete modes") << 10 << QStringLiteral("910100000") << QStringLiteral("910100001")
                                        << 8 << QStringList{QStringLiteral("Режим: 8 к. 0 → 1")};
        // The change sits in characters 5 to 8, 0100 against 0105. Unlike the polling period, this
        // value keeps its leading zero.
        QTest::newRow("pressure control")
            << 20 << QStringLiteral("1123010000200030004010220304050") + QStringLiteral("6070")
            << QStringLiteral("1123010500200030004010220304050") + QStringLiteral("6070") << 13
            << QStringList{QStringLiteral("3. Значение поддерживаемого давления, кг/см2 0100 → 0105")};
        // Two tags are present but three fields are expected: the count comes from the
        // description, and a tag absent on both sides is no difference.
        QTest::newRow("NTP zone") << 19 << QStringLiteral("<ntp><server>pool\r<zone>3\r</ntp>")
                                  << QStringLiteral("<ntp><server>pool\r<zone>5\r</ntp>") << 3
                                  << QStringList{QStringLiteral("Часовая зона, значение от -47 до 48 3 → 5")};
    }
    void blockDifference_namesTheFieldsThatDiffer()
    {
        QFETCH(int, entry);
        QFETCH(QString, row);
        QFETCH(QString, controller);
        QFETCH(int, fieldCount);
        QFETCH(QStringList, differing);
        const BlockDifference block = blockDifference(entry, row, controller);
        QCOMPARE(block.entry, entry);
        QCOMPARE(block.fields.size(), fieldCount);
        QCOMPARE(describe(block), differing);
    }

    void blockWithoutKnownLayout_isOneRawField()
    {
        // The stray CR is on the row's side and must be gone from the stored text as well.
        const BlockDifference block =
            blockDifference(1, QStringLiteral("001.00001.021\r"), QStringLiteral("001.00001.020"));
        QCOMPARE(block.caption, QStringLiteral("Юстировка"));
        QCOMPARE(block.fields.size(), 1);
        QCOMPARE(block.fields.at(0).key, QStringLiteral("calibration.raw"));
        QCOMPARE(block.row, QStringLiteral("001.00001.021"));
        QCOMPARE(block.controller, QStringLiteral("001.00001.020"));
    }

    void ftpPassword_differsButIsNeverShown()
    {
        // The passwords have to be compared before they are masked; masked first, both sides would
        // be *** and the change would be lost. The equal user name yields no line.
        const BlockDifference block =
            blockDifference(15, QStringLiteral("<ftp><user>zent\r<pass>old\r</ftp>"),
                            QStringLiteral("<ftp><user>zent\r<pass>new\r</ftp>"));
        QCOMPARE(describe(block), QStringList{QStringLiteral("Пароль *** → ***")});
        // The whole-block texts need masking too, not just the split field.
        QVERIFY(!block.row.contains(QStringLiteral("old")));
        QVERIFY(!block.controller.contains(QStringLiteral("new")));
    }
};

// The test class is declared in a .cpp file, so its moc file has to be included after it.
QTEST_GUILESS_MAIN(TestBlockFields)
#include "tst_blockfields.moc"
