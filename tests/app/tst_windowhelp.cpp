// The window's help and the effort it saves: the «?» menu (the manual, F1, «О программе»), a
// tooltip on every field and button, «Сброс тер.» asked first.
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
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace zent;

namespace {

// A button or field the engineer works with; the parts of a combo box, a spin box, a tab bar or a
// table are left to their owner.
bool isOwnControl(const QWidget *widget)
{
    const bool control = qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget);
    const QWidget *parent = widget->parentWidget();
    const bool part = qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent)
        || qobject_cast<const QTabBar *>(parent) || qobject_cast<const QAbstractItemView *>(parent);
    return control && !part;
}

}  // namespace

class TestWindowHelp : public QObject {
    Q_OBJECT
private slots:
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
        QVERIFY(w.port().takeWritten().isEmpty());
    }

    void helpItemAndF1_openTheBundledManual()
    {
        WindowFixture w;
        w.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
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
        w.window().findChild<QAction *>(QStringLiteral("ActionAbout"))->trigger();
        auto *text = w.window().findChild<QLabel *>(QStringLiteral("AboutText"));
        QVERIFY(text);
        QVERIFY(text->text().contains(QString::fromLatin1(qVersion())));
        QVERIFY(text->text().contains(preferences));
        QVERIFY(text->text().contains(QStringLiteral("/logs")));
    }
};

QTEST_MAIN(TestWindowHelp)
#include "tst_windowhelp.moc"
