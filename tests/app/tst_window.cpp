// The window on a fake port: start-up state, the port box, start and stop, errors, a lost device
// retried, answers routed to the window, size and keyboard.
#include "app/pageslot.h"
#include "app/portwatcher.h"
#include "app/windowlayout.h"
#include "blocks/blockcatalogue.h"
#include "controller/controllertexts.h"
#include "link/linktexts.h"
#include "link/statustext.h"
#include "link/portreconnector.h"
#include "link/zentlink.h"
#include "widgets/logview.h"
#include "widgets/indicatorlamp.h"
#include "windowfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace zent;

// Apart from the one that drives a bare PortWatcher, the tests each build their own WindowFixture,
// so nothing carries over between them. The fixture's port records what is written and can be told
// to fail or vanish, answers are fed in as raw lines, and message texts and beeps are collected in
// lists instead of stopping the test. Widgets are found by object name, so renaming one breaks the
// tests that use it.
class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void startUp_showsTheEmptyStoppedWindow()
    {
        WindowFixture w;
        QCOMPARE(w.window().windowTitle(), QStringLiteral("ПрогЗЕНТ1 0.59"));
        auto *tabs = w.widget<QTabWidget>(QStringLiteral("PageControl1"));
        // The two lists run in tab order and are paired by index. The page names do not follow
        // their numbers: the third tab is TabSheet7 and the last TabSheet9.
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
        QCOMPARE(w.widget<IndicatorLamp>(QStringLiteral("Shape1"))->color(), Colors::Red);
        QVERIFY(w.widget<QComboBox>(QStringLiteral("ComboBox1"))->currentText().isEmpty());
    }

    void portList_isLookedAtJustAfterTheFirstPaint()
    {
        WindowFixture w;
        // Building the window must not start the watching; it is checked before show() because the
        // first paint is what sets it off.
        QVERIFY(!w.window().portWatcher().isWatching());
        w.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        QTRY_VERIFY(w.window().portWatcher().isWatching());
    }

    void pages_builtWhenFirstShown_theTabsKeepTheirSize()
    {
        WindowFixture w;
        w.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        auto *tabs = w.window().findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        const QRect before = tabs->geometry();
        // Edit10 lies on the second page, so a null result shows that the page has not been built;
        // it must exist as soon as that tab becomes current.
        QVERIFY(w.window().findChild<QLineEdit *>(QStringLiteral("Edit10")) == nullptr);
        tabs->setCurrentIndex(1);
        QVERIFY(w.window().findChild<QLineEdit *>(QStringLiteral("Edit10")) != nullptr);
        // Index 1 is already built, so the loop shows the remaining pages. None of them may push
        // the tabs or the window to another size.
        for (int i = 2; i < tabs->count(); ++i)
            tabs->setCurrentIndex(i);
        QApplication::processEvents();
        QCOMPARE(tabs->geometry(), before);
        QCOMPARE(w.window().size(), QSize(741, 761));
    }

    void answerForAPageNotBuilt_buildsItAndLands()
    {
        WindowFixture w;
        w.start();
        QVERIFY(w.window().findChild<QLineEdit *>(QStringLiteral("Edit10")) == nullptr);
        // The two values stand side by side without a separator, seven characters each: N012.50
        // goes to Edit10 and N003.00 to Edit26. The 0010 after them belongs to neither field.
        w.answer(QStringLiteral("$ZEST21204605x50000N012.50N003.000010\r"));
        auto *field = w.window().findChild<QLineEdit *>(QStringLiteral("Edit10"));
        QVERIFY(field != nullptr);
        QCOMPARE(field->text(), QStringLiteral("N012.50"));
        QCOMPARE(w.window().findChild<QLineEdit *>(QStringLiteral("Edit26"))->text(),
                 QStringLiteral("N003.00"));
    }

    // A tab's write logs, when its confirmation comes and just before that line, the fields it
    // changed from the block an answer brought earlier; a write of a block not seen before logs none.
    void tabWrite_logsTheFieldsItChanged_afterItsConfirmation()
    {
        WindowFixture w;
        w.start();
        // The lower-case e marks the answer to a read, the upper-case E below a write. This answer
        // gives the window the old value to compare with: the period is 030 here and 060 in the
        // write, logged as «30» → «60». The remaining 0150 is the same in both and gives no line.
        w.answer(QStringLiteral("$ZESe0300150"));
        w.window().sendCommand(QStringLiteral("!ZESE0600150"));
        // Nothing may be logged at the moment of sending, as the device has not confirmed the
        // write yet.
        QVERIFY(!w.logLines().contains(QStringLiteral("Период опроса, сек. (period.seconds): «30» → «60»")));
        w.answer(QStringLiteral("$ZESE0600150"));
        const QStringList log = w.logLines();
        QCOMPARE(log.at(log.size() - 2), QStringLiteral("Период опроса, сек. (period.seconds): «30» → «60»"));
        QCOMPARE(log.last(), zent::blockRecord(zent::BlockId::Period).confirmation);

        // Marks the end of the log so far, so that only lines added by the second write are
        // searched.
        const qsizetype before = w.logLines().size();
        // No answer has brought this block before, so there is no old value and no change line may
        // appear even though the write is confirmed.
        w.window().sendCommand(QStringLiteral("!ZESA046"));
        w.answer(QStringLiteral("$ZESA046"));
        QVERIFY(
            !w.logLines().mid(before).join(QLatin1Char('\n')).contains(QStringLiteral("timeout.seconds")));
    }

    // A handler no tab registered would drop its answers without a word.
    void everyAnswerRoute_hasAHandler()
    {
        WindowFixture w;
        // Comparing with an empty list rather than testing for emptiness makes a failure print the
        // routes that lack a handler.
        QCOMPARE(missingRoutes(w.window().answerRoutes()), QStringList());
        // A page built later takes its answers through its tab's slot: it must register each one.
        w.window().buildAllPages();
        for (const PageSlot *slot : w.window().findChildren<PageSlot *>())
            QVERIFY2(slot->forwardsEveryAnswer(), qPrintable(slot->objectName()));
    }

    void portList_isSortedAsTextWithoutRegardToCase()
    {
        WindowFixture w;
        // The order is by character, not by number: ttyS10 comes before ttyS2 because 1 sorts
        // before 2. Without regard to case com1 comes before COM3, while plain character order
        // would put the capitals first.
        w.ports = QStringList{"ttyUSB1", "COM3", "ttyS10", "com1", "ttyACM0", "ttyS2"};
        // refresh() looks at the ports at once, so the test does not depend on the watcher's own
        // timing.
        w.window().portWatcher().refresh();
        auto *box = w.widget<QComboBox>(QStringLiteral("ComboBox1"));
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        // The serial ports sorted, the fixed entries after them.
        QCOMPARE(items,
                 (QStringList{"com1", "COM3", "ttyACM0", "ttyS10", "ttyS2", "ttyUSB1",
                              ControllerTexts::DemoItem, ControllerTexts::FileItem}));
    }

    void start_opensAndLogsThePortThenStopCloses()
    {
        WindowFixture w;
        w.start(QStringLiteral("/dev/pts/7"));
        QVERIFY(w.port().isOpen());
        QCOMPARE(w.port().openedName, QStringLiteral("/dev/pts/7"));
        QCOMPARE(w.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Стоп"));
        QCOMPARE(w.widget<IndicatorLamp>(QStringLiteral("Shape1"))->color(), Colors::Lime);
        // The log line is the status text, two blanks and the port name.
        QCOMPARE(w.lastLog(), statusText[StatusId::PortOpened] + QStringLiteral("  /dev/pts/7"));
        QCOMPARE(w.lastLogColor(), Colors::Black);
        // The port list is left alone while the port is open.
        QVERIFY(!w.window().portWatcher().isWatching());

        // The same button stops, since the window is started; the caption tells which of the two
        // the next press does.
        w.widget<QPushButton>(QStringLiteral("Button1"))->click();
        QVERIFY(!w.port().isOpen());
        QCOMPARE(w.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Пуск"));
        QCOMPARE(w.widget<IndicatorLamp>(QStringLiteral("Shape1"))->color(), Colors::Red);
        QCOMPARE(w.lastLog(), statusText[StatusId::PortClosed]);
        // Watching resumes with the stop, so adapters plugged in from now on reach the list again.
        QVERIFY(w.window().portWatcher().isWatching());
    }

    void portBox_followsTheAdapters_data()
    {
        QTest::addColumn<QStringList>("before");
        // "shown" is the text put into the box between the two looks at the ports, and "expected"
        // is what it must read after the second.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("expected");
        // Only ttyUSB0 is new against the first look, and the empty box leaves no choice to
        // override, so it is selected.
        QTest::newRow("plugged into an empty box is selected")
            << QStringList{"ttyS0"} << QString() << QStringList{"ttyS0", "ttyUSB0"} << "ttyUSB0";
        QTest::newRow("plugged beside a typed path keeps the path")
            << QStringList{} << "/tmp/zent-sim" << QStringList{"ttyUSB0"} << "/tmp/zent-sim";
        QTest::newRow("plugged beside a chosen port keeps the choice")
            << QStringList{"ttyS0"} << "ttyS0" << QStringList{"ttyS0", "ttyUSB1"} << "ttyS0";
        // The list and the box text are separate: ttyUSB0 goes from the items but stays as the
        // text, so the port is still named when the adapter comes back.
        QTest::newRow("pulled leaves the list, the name stays shown")
            << QStringList{"ttyS0", "ttyUSB0"} << "ttyUSB0" << QStringList{"ttyS0"} << "ttyUSB0";
    }
    void portBox_followsTheAdapters()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, shown);
        QFETCH(QStringList, after);
        QFETCH(QString, expected);
        WindowFixture w;
        auto *box = w.widget<QComboBox>(QStringLiteral("ComboBox1"));
        w.ports = before;
        // The first look sets what counts as already present; without it the second could not tell
        // a newly plugged adapter from an old one.
        w.window().portWatcher().refresh();
        // Set after the first look and before the second, so the text checked at the end has been
        // through a refill of the list.
        box->setEditText(shown);
        w.ports = after;
        w.window().portWatcher().refresh();
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        // The demo and the settings file entries stay after the ports.
        QCOMPARE(items, after + QStringList({ControllerTexts::DemoItem, ControllerTexts::FileItem}));
        QCOMPARE(box->currentText(), expected);
    }

    void portsPresentAtTheFirstLook_areListedAndNoneIsChosen()
    {
        QComboBox box;
        box.setEditable(true);
        // A bare box and a function that reports the same two ports on every call, so the fixed
        // entries the window adds are not in the count below.
        PortWatcher watcher(box, [] { return QList<SerialPortEntry>{{"ttyS0", {}}, {"ttyUSB0", {}}}; });
        // The first look happens inside this call: the items are checked right after it without
        // running the event loop.
        watcher.setWatching(true);
        QCOMPARE(box.count(), 2);
        // The ports found at the first look were there already and do not count as plugged in, so
        // the box stays empty even though it had no text to keep.
        QVERIFY(box.currentText().isEmpty());
        QVERIFY(watcher.isWatching());
    }

    void enterInThePortBox_startsButNeverStops()
    {
        WindowFixture w;
        auto *box = w.widget<QComboBox>(QStringLiteral("ComboBox1"));
        box->setEditText(QStringLiteral("/dev/ttyUSB10"));
        // The key goes to the line edit inside the editable box, which is where the typing
        // happens.
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QVERIFY(w.port().isOpen());
        QCOMPARE(w.port().openedName, QStringLiteral("/dev/ttyUSB10"));
        // Unlike Button1, which toggles, Enter while running must leave the port open; a second
        // Enter by mistake would otherwise end the run.
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QVERIFY(w.port().isOpen());
        QVERIFY(w.window().isStarted());
    }

    void lastPortOpened_isShownAtTheNextStart()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("progzent.conf"));
        {
            // The inner scope destroys the first window before the second one is built on the same
            // preferences file, like a real restart.
            WindowFixture w(file);
            QVERIFY(w.widget<QComboBox>(QStringLiteral("ComboBox1"))->currentText().isEmpty());
            w.start(QStringLiteral("/dev/ttyUSB3"));
            QVERIFY(w.port().isOpen());
            w.start();  // stops
            // A port that fails to open is not remembered.
            w.port().failOpenWith = QStringLiteral("Порт занят другой программой");
            w.start(QStringLiteral("/dev/ttyUSB7"));
        }
        WindowFixture again(file);
        // ttyUSB7 was tried last but never opened, so the name kept is still ttyUSB3.
        QCOMPARE(again.widget<QComboBox>(QStringLiteral("ComboBox1"))->currentText(),
                 QStringLiteral("/dev/ttyUSB3"));
    }

    void commandWhileClosed_logsThatThePortIsNotOpen_data()
    {
        QTest::addColumn<QString>("button");
        // The row names are the captions the user sees, the values the object names of the
        // buttons.
        QTest::newRow("Версия") << "Button6";
        QTest::newRow("Сброс тер.") << "Button34";
        QTest::newRow("NTP Прочитать") << "Button55";
        QTest::newRow("КОРАЛ-К Прочитать") << "Button45";
    }
    void commandWhileClosed_logsThatThePortIsNotOpen()
    {
        QFETCH(QString, button);
        WindowFixture w;
        w.widget<QPushButton>(button)->click();
        // The whole log is compared, so each button must give exactly one line and no second
        // message.
        QCOMPARE(w.logLines(), QStringList{LinkText::PortNotOpen});
        QCOMPARE(w.lastLogColor(), Colors::Red);
        // The refused command must not be left in the port's output either.
        QVERIFY(w.port().takeWritten().isEmpty());
    }

    void shortPortName_isRefusedAndTheNextPressStartsAgain()
    {
        WindowFixture w;
        // Two characters are fewer than the four a port name needs, so the press is refused before
        // any port is opened.
        w.start(QStringLiteral("CO"));
        QCOMPARE(w.messages, QStringList{statusText[StatusId::NoPortSelected]});
        QCOMPARE(w.beeps, QList<bool>{true});
        QVERIFY(!w.window().isStarted());
        // The refusal is told in a message only and leaves no line in the log.
        QCOMPARE(w.log().lineCount(), 0);
        // The same button is pressed again. Had the refused press left the window marked as
        // started, this one would stop it instead of opening the port.
        w.start(QStringLiteral("/dev/ttyS9"));
        QVERIFY(w.port().isOpen());
    }

    void failedOpen_showsTheErrorAndStaysStopped()
    {
        WindowFixture w;
        // The fake port refuses every open with this text until it is cleared below.
        w.port().failOpenWith = QStringLiteral("Порт занят другой программой");
        w.start();
        QCOMPARE(w.messages, QStringList{QStringLiteral("Порт занят другой программой")});
        QVERIFY(!w.window().isStarted());
        QCOMPARE(w.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Пуск"));
        // With the cause gone a single press must open the port, which shows that the failed
        // attempt left no started state behind.
        w.port().failOpenWith.clear();
        w.start();
        QVERIFY(w.port().isOpen());
    }

    void start_clearsTheBulkFlags()
    {
        WindowFixture w;
        // Set by hand, like a flag left over from a comparison that was cut short; a new run must
        // not begin in the middle of it.
        w.window().bulk().comparing = true;
        w.start();
        QVERIFY(!w.window().bulk().comparing);
    }

    void versionAnswer_fillsLabelAndLog()
    {
        WindowFixture w;
        w.start();
        w.widget<QPushButton>(QStringLiteral("Button6"))->click();
        QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZESV")});
        // The answer ends in a null character, which must show neither in the label nor in the
        // log.
        w.answer(QStringLiteral("$ZESVv3.07") + QChar(0));
        QCOMPARE(w.widget<QLabel>(QStringLiteral("Label44"))->text(), QStringLiteral("v3.07"));
        const QStringList lines = w.logLines();
        // Only the last two lines are looked at, as the opening of the port has logged one before
        // them.
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{statusText[StatusId::Version], QStringLiteral("v3.07")}));
    }

    void resetButton_sendsZECQ()
    {
        WindowFixture w;
        w.start();
        w.widget<QPushButton>(QStringLiteral("Button34"))->click();
        QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZECQ")});
    }

    void vanishedDevice_isRetriedAndComesBackStarted()
    {
        WindowFixture w;
        w.start(QStringLiteral("/dev/ttyUSB0"));
        // The number of lines so far, and so also the index of the first line logged after the
        // device is lost.
        const int from = int(w.logLines().size());
        // Set before the device vanishes, so that no retry can succeed until the test allows it.
        w.port().failOpenWith = QStringLiteral("Попытка открыть несуществующий COM-порт");
        w.port().vanish();
        // Exactly two lines: the loss with the port's name and error, then the notice that it is
        // being retried.
        QCOMPARE(w.logLines().mid(from),
                 (QStringList{LinkText::PortLost.arg(QStringLiteral("/dev/ttyUSB0"),
                                                     QStringLiteral("Input/output error")),
                              LinkText::Retrying.arg(QStringLiteral("/dev/ttyUSB0"))}));
        QCOMPARE(w.log().lineColor(from), Colors::Red);
        // Still running: «Стоп» ends the retrying; the indicator says the port is not open.
        QVERIFY(w.window().isStarted());
        QVERIFY(w.window().reconnector().isRetrying());
        QCOMPARE(w.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Стоп"));
        QCOMPARE(w.widget<IndicatorLamp>(QStringLiteral("Shape1"))->color(), Colors::Red);
        // Called directly instead of waiting for the reconnector's timer. This retry fails, and
        // the log must still end at from + 2: failed tries are silent, or a long absence would
        // flood it.
        w.window().reconnector().retry();
        QCOMPARE(w.logLines().size(), from + 2);
        // A command meanwhile is told the port is being retried, not to press «Пуск».
        w.widget<QPushButton>(QStringLiteral("Button6"))->click();
        QCOMPARE(w.lastLog(), LinkText::PortNotOpenRetrying);
        QApplication::processEvents();

        // The device is back; the next retry must open it and turn the lamp green without any
        // press of the button.
        w.port().failOpenWith.clear();
        w.window().reconnector().retry();
        QVERIFY(w.port().isOpen());
        QCOMPARE(w.widget<IndicatorLamp>(QStringLiteral("Shape1"))->color(), Colors::Lime);
        QCOMPARE(w.lastLog(), statusText[StatusId::PortOpened] + QStringLiteral("  /dev/ttyUSB0"));
        QVERIFY(!w.window().reconnector().isRetrying());
    }

    void stopWhileRetrying_endsTheRetryingAndStops()
    {
        WindowFixture w;
        w.start(QStringLiteral("/dev/ttyUSB0"));
        // No open error is set here, so a retry would succeed if one were still made.
        w.port().vanish();
        w.widget<QPushButton>(QStringLiteral("Button1"))->click();
        QVERIFY(!w.window().isStarted());
        QVERIFY(!w.window().reconnector().isRetrying());
        QCOMPARE(w.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Пуск"));
        QCOMPARE(w.lastLog(), statusText[StatusId::PortClosed]);
        // The port would open now if the stop had left the reconnector armed, so a closed port
        // shows that the name to retry was dropped.
        w.window().reconnector().retry();
        QVERIFY(!w.port().isOpen());
        w.widget<QPushButton>(QStringLiteral("Button6"))->click();
        // The plain text is wanted again, not the one for a port being retried.
        QCOMPARE(w.lastLog(), LinkText::PortNotOpen);
        // The next press starts again rather than stopping.
        w.start(QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(w.port().isOpen());
    }

    void atTheMinimumSize_theBottomRowDoesNotOverlap()
    {
        WindowFixture w;
        w.window().resize(w.window().minimumSize());
        w.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        QWidget *previous = nullptr;
        // The names stand in their order from left to right, since each widget is compared with
        // the one before it.
        for (const char *name : {"ComboBox1", "Shape1", "Button1", "Button6", "Label44", "Button34"}) {
            QWidget *widget = w.widget<QWidget>(QString::fromLatin1(name));
            // Below its minimum hint a widget would clip its caption even without overlapping a
            // neighbour.
            QVERIFY2(widget->width() >= widget->minimumSizeHint().width(), name);
            if (previous)
                QVERIFY2(previous->geometry().right() < widget->geometry().left(), name);
            // QRect::right() is the last column inside the widget, so neighbours that touch pass:
            // one at 0 with width 100 ends at 99, and the next may begin at 100.
            previous = widget;
        }
        // The box must still have room for a long device name when the window is at its narrowest.
        QVERIFY(w.widget<QComboBox>(QStringLiteral("ComboBox1"))->width()
                > w.window().fontMetrics().horizontalAdvance(QStringLiteral("/dev/ttyUSB10")));
        QVERIFY(w.log().isVisible() && w.log().height() > 0);
        // The pages scroll sideways instead of squeezing (and clipping) their right column.
        auto *tabs = w.widget<QTabWidget>(QStringLiteral("PageControl1"));
        // The tabs keep their full design width although the window is narrower; the scroll area
        // around them takes up the difference.
        QCOMPARE(tabs->width(), WindowLayout::DesignSize.width());
        QVERIFY(w.window().findChild<QScrollArea *>()->horizontalScrollBar()->isVisible());
    }

    void atTheDesignSize_thePagesDoNotScrollSideways()
    {
        WindowFixture w;
        w.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        // The window opens at its design size without a resize, and there the full page width
        // fits, so the bar that the minimum size needs must stay hidden.
        QCOMPARE(w.window().size(), WindowLayout::DesignSize);
        QVERIFY(!w.window().findChild<QScrollArea *>()->horizontalScrollBar()->isVisible());
    }

    void placeOnScreen_fitsAndCentresTheWindow()
    {
        WindowFixture w;
        const QRect free = w.window().screen()->availableGeometry();
        // 200 pixels too large in both directions, so centring alone is not enough and the window
        // has to be shrunk first.
        w.window().resize(free.size() + QSize(200, 200));
        WindowLayout::placeOnScreen(w.window());
        // The height must come out strictly smaller because height() does not count the title bar,
        // while the width may fill the free area.
        QVERIFY(w.window().height() < free.height());
        QVERIFY(w.window().width() <= free.width());
        // The frame is what gets centred, not the contents. One pixel is allowed because the
        // centre of a rectangle is rounded to whole pixels.
        QVERIFY(qAbs(w.window().frameGeometry().center().x() - free.center().x()) <= 1);
        QVERIFY(qAbs(w.window().frameGeometry().center().y() - free.center().y()) <= 1);
    }

    void everyField_hasAnAccessibleName()
    {
        WindowFixture w;
        // The names are collected rather than failing at the first, so one run lists all the
        // fields that lack one.
        QStringList nameless;
        for (QWidget *field : w.window().findChildren<QWidget *>()) {
            // QAbstractSpinBox takes in the number boxes as well as the date and time edits
            // derived from it.
            const bool isField = qobject_cast<QLineEdit *>(field) || qobject_cast<QAbstractSpinBox *>(field)
                || qobject_cast<QComboBox *>(field);
            // The edits inside a combo or spin box are named through their box; read-only displays
            // out of the Tab order are not fields.
            if (!isField || field->focusPolicy() == Qt::NoFocus
                || qobject_cast<QComboBox *>(field->parentWidget())
                || qobject_cast<QAbstractSpinBox *>(field->parentWidget()))
                continue;
            if (field->accessibleName().isEmpty())
                nameless << field->objectName();
        }
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1Char(' '))));
        // Named from their labels: a form row, a row caption above a check box and its edit, a
        // table's row and column, a group's title.
        QCOMPARE(w.widget<QLineEdit>(QStringLiteral("Edit86"))->accessibleName(),
                 QStringLiteral("Адрес NTP сервера"));
        QCOMPARE(w.widget<QLineEdit>(QStringLiteral("Edit66"))->accessibleName(),
                 QStringLiteral("Период опроса"));
        QCOMPARE(w.widget<QLineEdit>(QStringLiteral("Edit47"))->accessibleName(),
                 QStringLiteral("1. Верхний"));
        QCOMPARE(w.widget<QLineEdit>(QStringLiteral("Edit80"))->accessibleName(), QStringLiteral("Таймаут"));
    }

    void keyboard_startsInThePortBoxAndTabLeavesTheDeviceTableInOneStep()
    {
        WindowFixture w;
        w.window().show();
        // A widget has the focus only while its window is active, so the focus checks below would
        // fail without this.
        QApplication::setActiveWindow(&w.window());
        QVERIFY(QTest::qWaitForWindowActive(&w.window()));
        auto *box = w.widget<QComboBox>(QStringLiteral("ComboBox1"));
        // An editable combo box hands the focus to its line edit, so either of the two may report
        // it.
        QVERIFY(box->hasFocus() || box->lineEdit()->hasFocus());
        auto *grid = w.widget<QTableWidget>(QStringLiteral("StringGrid1"));
        grid->setFocus();
        // A table normally uses Tab to go to its next cell. Starting in the first cell leaves
        // plenty of cells to go to, so the focus can only leave if that use is switched off.
        grid->setCurrentCell(0, 0);
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(!grid->hasFocus());
    }

    void answerToABulkCommand_goesToTheCollectorNotTheDispatcher()
    {
        WindowFixture w;
        w.start();
        // The check box picks the block and Button41 starts the bulk read; its request !ZESe is
        // now waiting for an answer.
        w.widget<QCheckBox>(QStringLiteral("CheckBox20"))->setChecked(true);
        w.widget<QPushButton>(QStringLiteral("Button41"))->click();
        QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZESe")});
        // A version answer arrives in place of the awaited one. The dispatcher would write it into
        // Label44, so the empty label shows that the collector took it.
        w.answer(QStringLiteral("$ZESVv9"));
        QVERIFY(w.widget<QLabel>(QStringLiteral("Label44"))->text().isEmpty());
    }

    void versionClickedJustBeforeABulkRead_goesToTheDispatcher()
    {
        WindowFixture w;
        w.start();
        // The order matters: the version command has to be on its way before the bulk read starts,
        // so that its answer still belongs to the dispatcher.
        w.widget<QPushButton>(QStringLiteral("Button6"))->click();
        w.widget<QCheckBox>(QStringLiteral("CheckBox20"))->setChecked(true);
        w.widget<QPushButton>(QStringLiteral("Button41"))->click();
        // The bulk request waits for the version's answer.
        QCOMPARE(w.port().takeLines(), QStringList{QStringLiteral("!ZESV69")});
        w.answer(QStringLiteral("$ZESVv9"));
        QCOMPARE(w.widget<QLabel>(QStringLiteral("Label44"))->text(), QStringLiteral("v9"));
        // The version's answer frees the line, and only now does the bulk request go out.
        QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZESe")});
        w.answer(QStringLiteral("$ZESe0300150"));
        // The collector puts the text after $ZESe into the field unchanged, and with the one
        // chosen block read the bulk run reports that it is done.
        QCOMPARE(w.widget<QLineEdit>(QStringLiteral("Edit66"))->text(), QStringLiteral("0300150"));
        QCOMPARE(w.lastLog(), statusText[StatusId::CommandDone]);
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
