// A panel made from a block's field description alone, on the real window and a fake port, for the
// polling period (two number fields): the edits take their labels and limits from the fields, an
// answer fills them through the block's reader, the write sends what the block's builder makes and
// refuses with its message.
#include "blocks/blockcatalogue.h"
#include "blocks/blockcodec.h"
#include "settings/fieldblockpanel.h"
#include "settings/settingstexts.h"
#include "windowfixture.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zent;

namespace {

// The order matters: the panel names its edits from this list in field order, so a position here
// is also the field index that edit() takes, 0 for the seconds and 1 for the wait.
const QStringList EditNames{"EditTestSeconds", "EditTestWait"};

// The window is declared before the panel because members are built in declaration order and the
// panel's constructor already takes w.window(). On destruction the panel goes first, while the
// window still exists.
struct PanelFixture {
    WindowFixture w;
    FieldBlockPanel panel{w.window(),
                          BlockId::Period,
                          EditNames,
                          QStringLiteral("ButtonTestRead"),
                          QStringLiteral("ButtonTestWrite"),
                          nullptr};

    // findChild gives null when no child has the name. The first test verifies both edits, and the
    // others use the pointer without asking again.
    QLineEdit *edit(int field) { return panel.findChild<QLineEdit *>(EditNames.at(field)); }
    void click(const char *name) { panel.findChild<QPushButton *>(QLatin1String(name))->click(); }
};

}  // namespace

class TestFieldBlockPanel : public QObject {
    Q_OBJECT
private slots:
    void edits_areNamedAndLabelledByTheirFields()
    {
        PanelFixture f;
        const QList<zent::FieldDescription> &fields =
            zent::blockCodec(blockRecord(BlockId::Period).entry()).fields;
        auto *form = qobject_cast<QFormLayout *>(f.panel.layout());
        QVERIFY(form);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(f.edit(i));
            auto *label = qobject_cast<QLabel *>(form->labelForField(f.edit(i)));
            QVERIFY(label);
            QCOMPARE(label->text(), fields.at(i).label);
        }
        QCOMPARE(f.panel.title(), blockRecord(BlockId::Period).caption);
    }

    void typing_takesOnlyWhatTheFieldTakes_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("seconds without letters") << 0 << "1x2"
                                                 << "12";
        QTest::newRow("seconds up to 999") << 0 << "9999"
                                           << "999";
        QTest::newRow("wait up to 9999") << 1 << "123456"
                                         << "1234";
        QTest::newRow("wait without a minus") << 1 << "-5"
                                              << "5";
    }
    // Keys arrive one at a time, so a refused key is dropped and the next is tried against what
    // stands: "1x2" loses the x and still takes the 2, while "9999" stops at 999.
    void typing_takesOnlyWhatTheFieldTakes()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        PanelFixture f;
        QTest::keyClicks(f.edit(field), typed);
        QCOMPARE(f.edit(field)->text(), shown);
    }

    void read_sendsTheReadAndTheAnswerFillsTheEdits()
    {
        PanelFixture f;
        f.w.start();
        // Reading the list also empties it, so the comparison below sees just what the click sent.
        f.w.sentCommands();
        f.click("ButtonTestRead");
        QCOMPARE(f.w.sentCommands(), QStringList{blockRecord(BlockId::Period).read});
        // After the five characters of the head come three digits of seconds and four of wait: 030
        // and 0150 are shown as 30 and 150, without their leading zeros.
        f.panel.showBlock(QStringLiteral("$ZESe0300150"));
        QCOMPARE(f.edit(0)->text(), QStringLiteral("30"));
        QCOMPARE(f.edit(1)->text(), QStringLiteral("150"));
        // An answer the reader cannot take apart leaves the edits as they are.
        f.panel.showBlock(QStringLiteral("$ZESe"));
        QCOMPARE(f.edit(0)->text(), QStringLiteral("30"));
        f.panel.clear();
        QVERIFY(f.edit(0)->text().isEmpty());
        QVERIFY(f.edit(1)->text().isEmpty());
    }

    void write_sendsTheBuiltBlockOrRefusesWithTheBuildersMessage()
    {
        PanelFixture f;
        f.w.start();
        f.w.sentCommands();
        // Both edits are still empty here, and a single message about the period shows that the
        // builder stops at the first bad entry.
        f.click("ButtonTestWrite");
        QCOMPARE(f.w.messages, QStringList{zent::SettingsText::BadPeriod});
        QVERIFY(f.w.sentCommands().isEmpty());
        f.edit(0)->setText(QStringLiteral("30"));
        f.click("ButtonTestWrite");
        QCOMPARE(f.w.messages.last(), zent::SettingsText::BadWait);
        QVERIFY(f.w.sentCommands().isEmpty());
        f.edit(1)->setText(QStringLiteral("150"));
        f.click("ButtonTestWrite");
        // The count stays at two because the third click is accepted without a message. The
        // builder pads 30 to 030 and 150 to 0150.
        QCOMPARE(f.w.messages.size(), 2);
        QCOMPARE(f.w.sentCommands(), QStringList{blockRecord(BlockId::Period).writeHead + "0300150"});
    }
};

QTEST_MAIN(TestFieldBlockPanel)
#include "tst_fieldblockpanel.moc"
