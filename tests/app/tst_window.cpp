// The window on a fake port: start-up state, start and stop, errors, answers routed to the window.
#include "link/mtext.h"
#include "link/zentlink.h"
#include "widgets/richedit.h"
#include "widgets/shape.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void startUp_showsTheEmptyStoppedWindow()
    {
        WindowFixture w;
        QCOMPARE(w.form().windowTitle(), QStringLiteral("ПрогЗЕНТ1 0.59"));
        auto *tabs = w.widget<QTabWidget>(QStringLiteral("PageControl1"));
        const QStringList captions{"Настройка", "Каналы", "КОРАЛ-К", "КОРАЛ-ПЧ", "Данные", "Обновление"};
        const QStringList pages{"TabSheet1",  "TabSheet2", "TabSheet7",
                                "TabSheet10", "TabSheet8", "TabSheet9"};
        QCOMPARE(tabs->count(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(tabs->tabText(i), captions[i]);
            QCOMPARE(tabs->widget(i)->objectName(), pages[i]);
        }
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(w.log().lineCount(), 0);
        QVERIFY(w.widget<QLabel>(QStringLiteral("Label44"))->text().isEmpty());
        QCOMPARE(w.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Пуск"));
        QCOMPARE(w.widget<Shape>(QStringLiteral("Shape1"))->brushColor(), Colors::Red);
        QVERIFY(w.widget<QComboBox>(QStringLiteral("ComboBox1"))->currentText().isEmpty());
    }

    // A handler no tab registered would drop its answers without a word.
    void everyAnswerRoute_hasAHandler()
    {
        WindowFixture w;
        QCOMPARE(missingRoutes(w.form().answerRoutes()), QStringList());
    }

    void portList_isSortedWithoutRegardToCase()
    {
        const QStringList names = TForm1::EnumComPorts();
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(names, sorted);
    }

    void start_opensAndLogsThePortThenStopCloses()
    {
        WindowFixture w;
        w.start(QStringLiteral("/dev/pts/7"));
        QVERIFY(w.port().isOpen());
        QCOMPARE(w.port().openedName, QStringLiteral("/dev/pts/7"));
        QCOMPARE(w.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Стоп"));
        QCOMPARE(w.widget<Shape>(QStringLiteral("Shape1"))->brushColor(), Colors::Lime);
        QCOMPARE(w.lastLog(), Mtext[MtextId::PortOpened] + QStringLiteral("  /dev/pts/7"));
        QCOMPARE(w.lastLogColor(), Colors::Black);

        w.widget<QPushButton>(QStringLiteral("Button1"))->click();
        QVERIFY(!w.port().isOpen());
        QCOMPARE(w.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Пуск"));
        QCOMPARE(w.widget<Shape>(QStringLiteral("Shape1"))->brushColor(), Colors::Red);
        QCOMPARE(w.lastLog(), Mtext[MtextId::PortClosed]);
    }

    void shortPortName_isRefusedAndTheNextPressStartsAgain()
    {
        WindowFixture w;
        w.start(QStringLiteral("CO"));
        QCOMPARE(w.messages, QStringList{Mtext[MtextId::NoPortSelected]});
        QCOMPARE(w.beeps, QList<bool>{true});
        QVERIFY(!w.form().Pusk_Knopka());
        QCOMPARE(w.log().lineCount(), 0);
        w.start(QStringLiteral("/dev/ttyS9"));
        QVERIFY(w.port().isOpen());
    }

    void failedOpen_showsTheErrorAndStaysStopped()
    {
        WindowFixture w;
        w.port().failOpenWith = QStringLiteral("Порт занят другой программой");
        w.start();
        QCOMPARE(w.messages, QStringList{QStringLiteral("Порт занят другой программой")});
        QVERIFY(!w.form().Pusk_Knopka());
        QCOMPARE(w.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Пуск"));
        w.port().failOpenWith.clear();
        w.start();
        QVERIFY(w.port().isOpen());
    }

    void start_clearsTheBulkFlags()
    {
        WindowFixture w;
        w.form().bulk().DannieDliaObnovlenia = true;
        w.form().bulk().Sravnenie = true;
        w.start();
        QVERIFY(!w.form().bulk().DannieDliaObnovlenia);
        QVERIFY(!w.form().bulk().Sravnenie);
    }

    void versionAnswer_fillsLabelAndLog()
    {
        WindowFixture w;
        w.start();
        w.widget<QPushButton>(QStringLiteral("Button6"))->click();
        QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZESV")});
        w.answer(QStringLiteral("$ZESVv3.07") + QChar(0));
        QCOMPARE(w.widget<QLabel>(QStringLiteral("Label44"))->text(), QStringLiteral("v3.07"));
        const QStringList lines = w.logLines();
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{Mtext[MtextId::Version], QStringLiteral("v3.07")}));
    }

    void resetButton_sendsZECQ()
    {
        WindowFixture w;
        w.start();
        w.widget<QPushButton>(QStringLiteral("Button34"))->click();
        QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZECQ")});
    }

    void vanishedDevice_stopsWithRedLine()
    {
        WindowFixture w;
        w.start(QStringLiteral("/dev/ttyUSB0"));
        w.port().vanish();
        QVERIFY(!w.form().Pusk_Knopka());
        QCOMPARE(w.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Пуск"));
        const QStringList lines = w.logLines();
        QVERIFY(lines.at(lines.size() - 2).contains(QStringLiteral("/dev/ttyUSB0")));
        QCOMPARE(w.log().lineColor(lines.size() - 2), Colors::Red);
        QCOMPARE(lines.constLast(), Mtext[MtextId::PortClosed]);
        // The next press starts again rather than stopping.
        w.start(QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(w.port().isOpen());
    }

    void answerToABulkCommand_goesToTheCollectorNotTheDispatcher()
    {
        WindowFixture w;
        w.start();
        w.widget<QCheckBox>(QStringLiteral("CheckBox20"))->setChecked(true);
        w.widget<QPushButton>(QStringLiteral("Button41"))->click();
        QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZESe")});
        w.answer(QStringLiteral("$ZESVv9"));
        QVERIFY(w.widget<QLabel>(QStringLiteral("Label44"))->text().isEmpty());
    }

    void versionClickedJustBeforeABulkRead_goesToTheDispatcher()
    {
        WindowFixture w;
        w.start();
        w.widget<QPushButton>(QStringLiteral("Button6"))->click();
        w.widget<QCheckBox>(QStringLiteral("CheckBox20"))->setChecked(true);
        w.widget<QPushButton>(QStringLiteral("Button41"))->click();
        // The bulk request waits for the version's answer.
        QCOMPARE(w.port().takeLines(), QStringList{QStringLiteral("!ZESV69")});
        w.answer(QStringLiteral("$ZESVv9"));
        QCOMPARE(w.widget<QLabel>(QStringLiteral("Label44"))->text(), QStringLiteral("v9"));
        QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZESe")});
        w.answer(QStringLiteral("$ZESe0300150"));
        QCOMPARE(w.widget<QLineEdit>(QStringLiteral("Edit66"))->text(), QStringLiteral("0300150"));
        QCOMPARE(w.lastLog(), Mtext[MtextId::CommandDone]);
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
