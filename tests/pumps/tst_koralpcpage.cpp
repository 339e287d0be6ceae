// The tab "КОРАЛ-ПЧ" in the real window on a fake port: read, write, padding and the channel.
#include "link/statustext.h"
#include "pumps/pumptexts.h"
#include "widgets/maskedit.h"
#include "windowfixture.h"
#include "pumpsamples.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using zent::StatusId;
using zent::statusText;
namespace Colors = zent::Colors;
namespace PumpText = zent::PumpText;

namespace {

struct Tab {
    WindowFixture f;
    Tab()
    {
        f.start();
        f.sentCommands();
    }
    QLineEdit *edit(const char *name) { return f.widget<QLineEdit>(QString::fromUtf8(name)); }
    MaskEdit *mask(const char *name) { return f.widget<MaskEdit>(QString::fromUtf8(name)); }
    int channel() { return f.widget<QComboBox>(QStringLiteral("ComboBox16"))->currentIndex(); }
    QString writtenBlock()
    {
        f.widget<QPushButton>(QStringLiteral("Записать"))->click();
        const QStringList sent = f.sentCommands();
        if (sent.size() != 1 || !sent.at(0).startsWith(PumpText::WriteKoralPc))
            return QStringLiteral("<sent: %1>").arg(sent.join(QLatin1Char('|')));
        return sent.at(0).mid(5);
    }
};

}  // namespace

class TestKoralPcPage : public QObject {
    Q_OBJECT
private slots:
    void readThenWrite_sendsTheSame35Characters_data()
    {
        QTest::addColumn<QString>("block");
        QTest::newRow("controller's block") << FullPc;
        QTest::newRow("other values") << QStringLiteral("06009950123400009999812345998877665");
    }
    void readThenWrite_sendsTheSame35Characters()
    {
        QFETCH(QString, block);
        Tab t;
        t.f.answer(QStringLiteral("$ZESp") + block);
        QVERIFY(t.f.messages.isEmpty());
        QCOMPARE(t.writtenBlock(), block);
    }

    void read_fillsTheWidgets()
    {
        Tab t;
        t.f.answer(QStringLiteral("$ZESp") + FullPc);
        QVERIFY(t.f.widget<QCheckBox>(QStringLiteral("CheckBox49"))->isChecked());
        QCOMPARE(t.mask("MaskEdit12")->shownText(), QStringLiteral("0,16"));
        QCOMPARE(t.mask("MaskEdit14")->shownText(), QStringLiteral("03,50"));
        QCOMPARE(t.mask("MaskEdit17")->shownText(), QStringLiteral("06,00"));
        QCOMPARE(t.channel(), 1);
        QCOMPARE(t.edit("Edit88")->text(), QStringLiteral("010"));
        QCOMPARE(t.edit("Edit93")->text(), QStringLiteral("02"));
    }

    void write_padsAndCutsFields_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        QTest::newRow("step 7") << "Edit89"
                                << "7" << 25 << "07";
        QTest::newRow("step 123") << "Edit89"
                                  << "123" << 25 << "23";
        QTest::newRow("period empty") << "Edit88"
                                      << "" << 22 << "000";
        QTest::newRow("hammer 5") << "Edit90"
                                  << "5" << 27 << "005";
        QTest::newRow("most pumps 3") << "Edit93"
                                      << "3" << 34 << "03";
    }
    void write_padsAndCutsFields()
    {
        QFETCH(QString, widget);
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, expected);
        Tab t;
        t.f.answer(QStringLiteral("$ZESp") + FullPc);
        t.f.widget<QLineEdit>(widget)->setText(text);
        const QString block = t.writtenBlock();
        QCOMPARE(block.size(), 35);
        QCOMPARE(block.mid(position - 1, expected.size()), expected);
    }

    void write_typedPressureGoesAsItsFourDigits()
    {
        Tab t;
        MaskEdit *pressure = t.mask("MaskEdit14");
        pressure->setFocus();
        pressure->setCursorPosition(0);
        QTest::keyClicks(pressure, QStringLiteral("0350"));
        QCOMPARE(pressure->shownText(), QStringLiteral("03,50"));
        QCOMPARE(t.writtenBlock().mid(4, 4), QStringLiteral("0350"));
    }

    void channelDigit_choosesTheItem_data()
    {
        QTest::addColumn<QChar>("digit");
        QTest::addColumn<int>("index");
        QTest::newRow("8") << QChar('8') << 7;
        QTest::newRow("0: none") << QChar('0') << -1;
    }
    void channelDigit_choosesTheItem()
    {
        QFETCH(QChar, digit);
        QFETCH(int, index);
        Tab t;
        QString block = FullPc;
        block[20] = digit;
        t.f.answer(QStringLiteral("$ZESp") + block);
        QCOMPARE(t.channel(), index);
        QVERIFY(t.f.messages.isEmpty());
    }

    void noChannelChosen_refusesTheWrite()
    {
        Tab t;
        t.f.widget<QComboBox>(QStringLiteral("ComboBox16"))->setCurrentIndex(-1);
        t.f.widget<QPushButton>(QStringLiteral("Записать"))->click();
        QCOMPARE(t.f.messages, QStringList{PumpText::NoChannel});
        QCOMPARE(t.f.beeps, QList<bool>{true});
        QVERIFY(t.f.sentCommands().isEmpty());
    }

    void shortBlock_keepsUncarriedFieldsEmptied_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("readError");
        QTest::newRow("34: last field cut short") << 34 << false;
        QTest::newRow("20: no channel digit") << 20 << true;
    }
    void shortBlock_keepsUncarriedFieldsEmptied()
    {
        QFETCH(int, length);
        QFETCH(bool, readError);
        Tab t;
        t.f.answer(QStringLiteral("$ZESp") + FullPc);
        t.f.widget<QPushButton>(QStringLiteral("Прочитать"))->click();
        QCOMPARE(t.f.sentCommands(), QStringList{PumpText::ReadKoralPc});
        QVERIFY(t.edit("Edit93")->text().isEmpty());  // the read emptied the tab first
        t.f.answer(QStringLiteral("$ZESp") + FullPc.left(length));
        QCOMPARE(t.f.messages, readError ? QStringList{PumpText::ReadError} : QStringList{});
        QCOMPARE(t.mask("MaskEdit17")->shownText(), QStringLiteral("06,00"));
        QVERIFY(t.edit("Edit93")->text().isEmpty());
        QCOMPARE(t.edit("Edit92")->text(), readError ? QString() : QStringLiteral("03"));
        QCOMPARE(t.channel(), readError ? 0 : 1);
    }

    void confirmation_refillsAndLogs()
    {
        Tab t;
        t.f.answer(QStringLiteral("$ZESP") + FullPc);
        QCOMPARE(t.edit("Edit91")->text(), QStringLiteral("07"));
        QCOMPARE(t.f.lastLog(), statusText[StatusId::KoralPcSet]);
        QCOMPARE(t.f.lastLogColor(), Colors::Blue);
    }
};

QTEST_MAIN(TestKoralPcPage)
#include "tst_koralpcpage.moc"
