// The window's help and the effort it saves: the «?» menu (the manual, F1, «О программе»), a
// tooltip on every field and button, «Сброс тер.» asked first, the window's first size and its
// place kept.
#include "app/filedialogplaces.h"
#include "app/portwatcher.h"
#include "app/preferences.h"
#include "app/windowlayout.h"
#include "app/windowplace.h"
#include "app/windowtexts.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace zent;

namespace {

// A button or field the engineer works with; the parts of a combo box, a spin box, a tab bar or a
// table are left to their owner.
bool isOwnControl(const QWidget *widget)
{
    // QAbstractButton takes in push buttons, tool buttons and check boxes, and QAbstractSpinBox
    // the date and time edits too, so the four casts cover their subclasses without naming them.
    const bool control = qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget);
    // A top-level widget has no parent; qobject_cast of null gives null, so such a control counts
    // as one on its own.
    const QWidget *parent = widget->parentWidget();
    // Only the direct parent is looked at. That catches the line edit Qt puts inside an editable
    // combo or a spin box, the scroll buttons of a tab bar and the corner button of a table, none
    // of which carries a tooltip of its own.
    const bool part = qobject_cast<const QComboBox *>(parent)
        || qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QTabBar *>(parent)
        || qobject_cast<const QAbstractItemView *>(parent);
    return control && !part;
}

}  // namespace

// Every test builds its own WindowFixture, so no window state passes from one to the next; the
// tests that need two runs of the program share a preferences file in a temporary folder instead.
class TestWindowHelp : public QObject {
    Q_OBJECT
private slots:
    // Walks the tabs and collects the names of controls without a tooltip, failing once at the
    // end, so that one run names them all. A control with no object name adds an empty string,
    // which still makes the list non-empty and fails the test.
    void everyVisibleButtonAndField_ofEveryTab_hasATooltip()
    {
        WindowFixture w;
        w.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        auto *tabs = w.widget<QTabWidget>(QStringLiteral("PageControl1"));
        QStringList untold;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            // A page built on being shown is shown by the event loop's next pass.
            QCoreApplication::processEvents();
            // The children are looked up again for each tab, since a page built on being shown
            // adds widgets. isVisible() leaves out the pages behind the current one, and the check
            // against the list keeps a control outside the tabs from being named once per tab.
            for (QWidget *widget : w.window().findChildren<QWidget *>())
                if (widget->isVisible() && isOwnControl(widget) && widget->toolTip().trimmed().isEmpty()
                    && !untold.contains(widget->objectName()))
                    untold << widget->objectName();
        }
        QVERIFY2(untold.isEmpty(), qPrintable(untold.join(QLatin1Char(' '))));
    }

    void resetButton_asksFirst_noSendsNothing_data()
    {
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("Да") << true << QStringList{QStringLiteral("!ZECQ")};
        QTest::newRow("Нет") << false << QStringList{};
    }
    // The answer to the question has to be set before the click, because the question is asked and
    // answered inside it. With «Да» one command goes out, with «Нет» none.
    void resetButton_asksFirst_noSendsNothing()
    {
        QFETCH(bool, agreed);
        QFETCH(QStringList, sent);
        WindowFixture w;
        w.start();
        w.confirmAnswer = agreed;
        w.widget<QPushButton>(QStringLiteral("Button34"))->click();
        QCOMPARE(w.questions, QStringList{WindowTexts::ResetQuestion});
        QCOMPARE(w.sentCommands(), sent);
        // sentCommands() has taken what was written, so anything found here would be bytes sent
        // beyond the expected commands.
        QVERIFY(w.port().takeWritten().isEmpty());
    }

    // The help window is made at the first F1 and kept: closing only hides it, which is why the
    // browser pointer is still used after close() and why the search at the end finds one browser,
    // not two.
    void helpItemAndF1_openTheBundledManual()
    {
        WindowFixture w;
        w.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        // Looked for before the key is pressed, to show that F1 is what makes the browser.
        QVERIFY(!w.window().findChild<QTextBrowser *>(QStringLiteral("HelpBrowser")));
        QTest::keyClick(&w.window(), Qt::Key_F1);
        auto *browser = w.window().findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"));
        QVERIFY(browser);
        QVERIFY(browser->window()->isVisible());
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Сброс тер.")));
        browser->window()->close();
        // The menu's item shows the same window again.
        w.window().findChild<QAction *>(QStringLiteral("ActionHelp"))->trigger();
        QVERIFY(browser->window()->isVisible());
        QCOMPARE(w.window().findChildren<QTextBrowser *>(QStringLiteral("HelpBrowser")).size(), 1);
    }

    void about_namesTheVersionsAndWhereTheFilesAre()
    {
        QTemporaryDir dir;
        const QString preferences = dir.filePath(QStringLiteral("progzent.conf"));
        WindowFixture w(preferences);
        // trigger() has to come back with the dialog still there; a dialog run by exec() would
        // hold the test on this line.
        w.window().findChild<QAction *>(QStringLiteral("ActionAbout"))->trigger();
        auto *text = w.window().findChild<QLabel *>(QStringLiteral("AboutText"));
        QVERIFY(text);
        QVERIFY(text->text().contains(QString::fromLatin1(qVersion())));
        // Paths as the system writes them (backslashes on Windows).
        QVERIFY2(text->text().contains(QDir::toNativeSeparators(preferences)), qPrintable(text->text()));
        // Only the folder's last part is compared, so the test does not depend on where the logs'
        // parent folder is.
        QVERIFY2(text->text().contains(QDir::toNativeSeparators(QStringLiteral("/logs"))),
                 qPrintable(text->text()));
    }

    // Checks the layout at the smallest screen meant to show it whole. boundedTo takes the smaller
    // of each dimension by itself, so a first size already within 1366 × 748 is used unchanged.
    void atTheFirstSize_on1366x768_settingsShowsNtpAndTcpWithoutScrolling()
    {
        WindowFixture w;
        // A 1366 × 768 screen's free area, less a title bar, as placeOnScreen fits the first size.
        w.window().resize(WindowLayout::FirstSize.boundedTo(QSize(1366, 748)));
        w.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        auto *area = w.widget<QScrollArea>(QStringLiteral("ScrollBox1"));
        QVERIFY(!area->verticalScrollBar()->isVisible());
        for (const char *name : {"GroupBoxNtp", "GroupBoxTcp", "GroupBoxKodParam"}) {
            const QWidget *group = w.widget<QWidget>(QString::fromLatin1(name));
            // The group's corner is moved into the viewport's coordinates, where scrolled or cut
            // parts fall outside the rectangle. In a viewport 700 pixels high, a group 100 high at
            // y 650 would end at 750 and fail.
            const QRect shown(group->mapTo(area->viewport(), QPoint(0, 0)), group->size());
            QVERIFY2(area->viewport()->rect().contains(shown), name);
        }
        // Nor does the window scroll the tabs.
        const auto *outer = qobject_cast<QScrollArea *>(
            w.widget<QWidget>(QStringLiteral("PageControl1"))->parentWidget()->parentWidget());
        // QScrollArea puts its widget into its viewport, so the tab widget's grandparent is the
        // area. A container placed between them would make the cast give null and stop the test
        // here.
        QVERIFY(outer);
        QVERIFY(!outer->verticalScrollBar()->isVisible());
    }

    void windowPlace_isKeptAndPutBackWhereItFits_data()
    {
        QTest::addColumn<QRect>("closedAt");
        QTest::addColumn<bool>("putBack");
        QTest::newRow("on the screen") << QRect(30, 40, 700, 500) << true;
        QTest::newRow("screen gone") << QRect(5000, 4000, 700, 500) << false;
        QTest::newRow("larger than the screen") << QRect(0, 0, 4000, 3000) << false;
    }
    // Two runs on one preferences file: the first window is moved and closed, the second must open
    // at the same place, or wholly on the screen and centred when the kept place does not fit.
    void windowPlace_isKeptAndPutBackWhereItFits()
    {
        QFETCH(QRect, closedAt);
        QFETCH(bool, putBack);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("progzent.conf"));
        {
            // The inner block destroys the first window and its Preferences before the second pair
            // is made, so the place can only come back through the file.
            WindowFixture w(file);
            Preferences preferences(file);
            new WindowPlaceKeeper(w.window(), preferences);
            w.window().setGeometry(closedAt);
            w.window().close();
        }
        WindowFixture again(file);
        Preferences preferences(file);
        new WindowPlaceKeeper(again.window(), preferences);
        const QRect free = again.window().screen()->availableGeometry();
        if (putBack) {
            QCOMPARE(again.window().geometry(), closedAt);
        } else {
            QVERIFY(free.contains(again.window().geometry()));
            // QRect::center() rounds down to a whole pixel: 700 pixels from x 0 run to 699 and
            // give 349. The two centres may therefore be one apart though the window is centred.
            // Only the horizontal centre is checked.
            QVERIFY(qAbs(again.window().frameGeometry().center().x() - free.center().x()) <= 1);
        }
    }

    void portList_showsTheAdaptersDescription_whileTheNameIsWhatIsUsedAndKept()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("progzent.conf"));
        WindowFixture w(file);
        // The names and descriptions are set before refresh(), which is what brings them into the
        // list.
        w.ports = QStringList{"ttyUSB0", "ttyS0"};
        w.portDescriptions.insert(QStringLiteral("ttyUSB0"), QStringLiteral("FT232R USB UART, FTDI"));
        w.window().portWatcher().refresh();
        auto *box = w.widget<QComboBox>(QStringLiteral("ComboBox1"));
        // findText matches the whole text by default, so finding the bare name also shows that the
        // description is not part of the item's text.
        const int usb = box->findText(QStringLiteral("ttyUSB0"));
        QVERIFY(usb >= 0);
        QCOMPARE(box->itemData(usb, PortWatcher::DescriptionRole).toString(),
                 QStringLiteral("FT232R USB UART, FTDI"));
        QCOMPARE(box->itemData(usb, Qt::ToolTipRole).toString(), QStringLiteral("FT232R USB UART, FTDI"));
        QVERIFY(box->itemData(box->findText(QStringLiteral("ttyS0")), PortWatcher::DescriptionRole)
                    .toString()
                    .isEmpty());
        // The list is wide enough for the description beside the name.
        QVERIFY(box->view()->minimumWidth()
                > box->fontMetrics().horizontalAdvance(QStringLiteral("ttyUSB0   FT232R USB UART, FTDI")));
        box->setCurrentIndex(usb);
        QCOMPARE(box->currentText(), QStringLiteral("ttyUSB0"));
        // Opening the port must use and store the bare name; a description in either place would
        // name no port.
        w.widget<QPushButton>(QStringLiteral("Button1"))->click();
        QCOMPARE(w.port().openedName, QStringLiteral("ttyUSB0"));
        // Read through a new Preferences object, so the name must already be in the file.
        QCOMPARE(Preferences(file).lastPort(), QStringLiteral("ttyUSB0"));
    }

    void fileDialogs_startInTheLastFolder_withTheStationAndTheDay_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("offered");
        // An empty name means that no FTP block is answered, and the common word «Станция» stands
        // in for the station.
        QTest::newRow("read") << "KNS-7"
                              << "KNS-7-2027-01-03.ini";
        QTest::newRow("not read") << QString() << "Станция-2027-01-03.ini";
        // The name comes from the controller: no folder of its own, no other file.
        QTest::newRow("path in the name") << "../x:y*"
                                          << "xy-2027-01-03.ini";
    }
    // The station's name reaches the window in the FTP block of an answer, and the day is passed
    // in rather than taken from the clock, so the offered names are the same on any date. In the
    // third row «../x:y*» loses its dots, slash, colon and star and leaves «xy».
    void fileDialogs_startInTheLastFolder_withTheStationAndTheDay()
    {
        QFETCH(QString, deviceName);
        QFETCH(QString, offered);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("progzent.conf"));
        WindowFixture w(file);
        w.start();
        if (!deviceName.isEmpty())
            w.answer(QStringLiteral("$ZECf<ftp><enable>1\r<name>%1\r</ftp>")
                         .arg(deviceName)
                         .replace(QStringLiteral("\\r"), QStringLiteral("\r")));
        FileDialogPlaces &places = w.window().fileDialogPlaces();
        const QDate day(2027, 1, 3);
        QCOMPARE(places.suggestedName(FileDialogKind::Save, day), offered);
        // An existing file is to be picked when opening, so no name is offered.
        QVERIFY(places.suggestedName(FileDialogKind::Open, day).isEmpty());
        QVERIFY(places.folder().isEmpty());
        // chosen() gets the file's path, while folder() afterwards gives the folder holding it.
        places.chosen(dir.filePath(QStringLiteral("station.ini")));
        // Kept for the next run's dialogs, «Открыть» among them.
        Preferences nextRun(file);
        QCOMPARE(FileDialogPlaces(nextRun).folder(), dir.path());
        // A report takes the same stem with another ending: KNS-7-2027-01-03.pdf beside
        // KNS-7-2027-01-03.ini.
        QCOMPARE(places.suggestedName(FileDialogKind::SaveReport, day),
                 QString(offered).replace(".ini", ".pdf"));
    }

    void readOnStart_readsTheShownTab_onlyWhenChosen_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("sent");
        // The devices, the phones, the timeout, the switches, FTP, NTP, TCP, the period, the pumps' mode
        // and the limited mode (parameter 257), one after another.
        const QStringList settings{"!ZESc",      "!ZESf",      "!ZESa", "!ZECr", "!ZECf<ftp>",
                                   "!ZECf<ntp>", "!ZECf<tcp>", "!ZESe", "!ZESx", "!ZEX257"};
        QTest::newRow("off") << false << 0 << QStringList{};
        QTest::newRow("Настройка") << true << 0 << settings;
        QTest::newRow("КОРАЛ-К") << true << 2 << QStringList{"!ZESm"};
        // No row is ticked in a new window, so the data tab has nothing to read even with reading
        // on start chosen.
        QTest::newRow("Данные: the ticked rows only") << true << 4 << QStringList{};
    }
    void readOnStart_readsTheShownTab_onlyWhenChosen()
    {
        QFETCH(bool, chosen);
        QFETCH(int, tab);
        QFETCH(QStringList, sent);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("progzent.conf"));
        {
            WindowFixture earlier(file);
            auto *toggle = earlier.window().findChild<QAction *>(QStringLiteral("ActionReadOnStart"));
            // trigger() flips a checkable action and emits triggered, which setChecked alone does
            // not. Setting the opposite first makes the flip end at the wanted state whatever the
            // default was: for chosen = true, unchecked and then checked.
            toggle->setChecked(!chosen);
            toggle->trigger();
        }
        // Kept in the preferences for the next run.
        WindowFixture w(file);
        // The tab is picked before start(), since the tab shown at that moment decides what is
        // read.
        w.widget<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(tab);
        w.start();
        // No answer is given in between, so the whole list of commands is expected without waiting
        // for replies.
        QCOMPARE(w.sentCommands(), sent);
    }
};

// The Q_OBJECT class is defined in a .cpp, so the moc output is included below it; without it the
// class's meta-object would be missing at link time.
QTEST_MAIN(TestWindowHelp)
#include "tst_windowhelp.moc"
