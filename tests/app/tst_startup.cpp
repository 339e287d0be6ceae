// Start-up: work put off until just after the window's first paint, no plugin looked for until then,
// and the window's icon read without any.
#include "app/afterfirstpaint.h"
#include "app/appicon.h"
#include "app/pluginsafterfirstpaint.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmap>
#include <QTest>
#include <QWidget>

// The library paths belong to the whole process and the tests run one after another in it, so a
// test that holds them back must also see them restored, or the later ones would run without
// plugins.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void picturesAreReadWithoutPluginsUntilTheFirstPaintIsDone()
    {
        // Taken before the holder exists, because the paths are empty while it holds them.
        const QStringList paths = QCoreApplication::libraryPaths();
        QVERIFY(!paths.isEmpty());
        PluginsAfterFirstPaint plugins;
        QVERIFY(plugins.holding());
        QWidget window;
        plugins.releaseAfterFirstPaintOf(window);
        // Qt's own readers still read a PNG; no plugin's format is offered.
        QVERIFY(!QPixmap(QStringLiteral(":/icons/png/progzent-16.png")).isNull());
        QVERIFY(!QImageReader::supportedImageFormats().contains("ico"));
        window.show();
        // The release comes from the event loop after the paint, so it is waited for rather than
        // checked at once.
        QTRY_VERIFY(!plugins.holding());
        QCOMPARE(QCoreApplication::libraryPaths(), paths);
        // Found again once given back.
        QVERIFY(QImageReader::supportedImageFormats().contains("ico"));
    }

    void foldersComeBackWhenTheWindowNeverPainted()
    {
        const QStringList paths = QCoreApplication::libraryPaths();
        {
            // The window is never shown. Locals are destroyed in reverse order, so it goes before
            // the holder, with the release still pending.
            PluginsAfterFirstPaint plugins;
            QWidget window;
            plugins.releaseAfterFirstPaintOf(window);
            QVERIFY(QCoreApplication::libraryPaths().isEmpty());
        }
        QCOMPARE(QCoreApplication::libraryPaths(), paths);
    }

    void afterFirstPaint_callsOnceAfterThePaint_neverForAContextGone()
    {
        QWidget window;
        int calls = 0;
        QObject context;
        afterFirstPaint(window, context, [&calls] { ++calls; });
        int callsOfGone = 0;
        {
            QObject gone;
            // This context dies before the window is shown, so its call must be dropped. The
            // counter outlives it and would show a late call.
            afterFirstPaint(window, gone, [&callsOfGone] { ++callsOfGone; });
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(calls, 1);
        // A second paint must not call the function again.
        window.update();
        QApplication::processEvents();
        QCOMPARE(calls, 1);
        QCOMPARE(callsOfGone, 0);
    }

    void iconHasEverySize()
    {
        const QIcon icon = appIcon();
        // The comparison covers the order as well as the sizes.
        const QList<QSize> sizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
        QCOMPARE(icon.availableSizes(), sizes);
        QCOMPARE(icon.pixmap(QSize(48, 48)).size(), QSize(48, 48));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
