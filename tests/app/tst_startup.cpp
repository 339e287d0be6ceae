// Start-up: no plugin is looked for until the window's first paint is done, and the window's icon
// is read without any.
#include "app/appicon.h"
#include "app/pluginsafterfirstpaint.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmap>
#include <QTest>
#include <QWidget>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void picturesAreReadWithoutPluginsUntilTheFirstPaintIsDone()
    {
        const QStringList paths = QCoreApplication::libraryPaths();
        QVERIFY(!paths.isEmpty());
        PluginsAfterFirstPaint plugins;
        QVERIFY(plugins.holding());
        QWidget window;
        plugins.releaseAfterFirstPaintOf(window);
        // Qt's own readers still read a PNG; no plugin's format is offered.
        QVERIFY(!QPixmap(QStringLiteral(":/icons/png/progzent-16.png")).isNull());
        QVERIFY(!QImageReader::supportedImageFormats().contains("jpeg"));
        window.show();
        QTRY_VERIFY(!plugins.holding());
        QCOMPARE(QCoreApplication::libraryPaths(), paths);
        // Found again once given back.
        QVERIFY(QImageReader::supportedImageFormats().contains("jpeg"));
    }

    void foldersComeBackWhenTheWindowNeverPainted()
    {
        const QStringList paths = QCoreApplication::libraryPaths();
        {
            PluginsAfterFirstPaint plugins;
            QWidget window;
            plugins.releaseAfterFirstPaintOf(window);
            QVERIFY(QCoreApplication::libraryPaths().isEmpty());
        }
        QCOMPARE(QCoreApplication::libraryPaths(), paths);
    }

    void iconHasEverySize()
    {
        const QIcon icon = appIcon();
        const QList<QSize> sizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
        QCOMPARE(icon.availableSizes(), sizes);
        QCOMPARE(icon.pixmap(QSize(48, 48)).size(), QSize(48, 48));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
