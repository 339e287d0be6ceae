// Russian nouns after a number: the last two digits choose the form.
#include "link/russianplural.h"

#include <QTest>

using namespace zent;

namespace {

// Runs countedNoun over a table of counts and compares its text, number first and then the noun,
// for two sets of forms. A set lists the form for 1, the form for 2 to 4 and the form for the
// rest, in that order. The last two byte forms are equal, so the blocks column alone tells those
// two cases apart.
const NounForms Blocks{QStringLiteral("блок"), QStringLiteral("блока"), QStringLiteral("блоков")};
// After "больше" the noun is in the genitive: "больше 1 байта", "больше 5 байт".
const NounForms BytesAfterMore{QStringLiteral("байта"), QStringLiteral("байт"), QStringLiteral("байт")};

}  // namespace

class TestRussianPlural : public QObject {
    Q_OBJECT
private slots:
    void countedNoun_takesTheFormOfItsNumber_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("blocks");
        QTest::addColumn<QString>("bytesAfterMore");
        const auto row = [](qint64 count, const char *blocks, const char *bytes) {
            QTest::addRow("%lld", count) << count << QString::fromUtf8(blocks) << QString::fromUtf8(bytes);
        };
        row(0, "0 блоков", "0 байт");
        row(1, "1 блок", "1 байта");
        row(2, "2 блока", "2 байт");
        row(4, "4 блока", "4 байт");
        row(5, "5 блоков", "5 байт");
        // 11 to 14 take the third form although their last digits are 1 to 4.
        row(11, "11 блоков", "11 байт");
        row(12, "12 блоков", "12 байт");
        row(14, "14 блоков", "14 байт");
        row(15, "15 блоков", "15 байт");
        row(20, "20 блоков", "20 байт");
        row(21, "21 блок", "21 байта");
        row(22, "22 блока", "22 байт");
        row(25, "25 блоков", "25 байт");
        // 101 leaves 1 after its hundreds and takes the first form; 111 leaves 11 and takes the
        // third.
        row(101, "101 блок", "101 байта");
        row(111, "111 блоков", "111 байт");
        row(112, "112 блоков", "112 байт");
        row(114, "114 блоков", "114 байт");
        row(121, "121 блок", "121 байта");
        row(1000, "1000 блоков", "1000 байт");
        row(1048576, "1048576 блоков", "1048576 байт");
        row(65542, "65542 блока", "65542 байт");
        // The sign is printed but has no say in the form. In C++ -13 % 100 is -13, so the choice
        // must go by the magnitude, 13.
        row(-1, "-1 блок", "-1 байта");
        row(-13, "-13 блоков", "-13 байт");
    }
    void countedNoun_takesTheFormOfItsNumber()
    {
        QFETCH(qint64, count);
        QFETCH(QString, blocks);
        QFETCH(QString, bytesAfterMore);
        QCOMPARE(countedNoun(count, Blocks), blocks);
        QCOMPARE(countedNoun(count, BytesAfterMore), bytesAfterMore);
    }
};

QTEST_GUILESS_MAIN(TestRussianPlural)
#include "tst_russianplural.moc"
