// The message log: time prefix, colours and the CR/LF rule.
#include "widgets/logview.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>
#include <QVBoxLayout>

namespace Colors = zent::Colors;

// Feeds lines to the log and reads them back both through its own accessors, which leave out the
// time, and through the underlying text document, which holds it. Other tests cover what happens
// around a line: scrolling to it, leaving the focus alone, dropping the oldest and shortening the
// very long.
class TestLogView : public QObject {
    Q_OBJECT
private slots:
    void line_startsWithTimeAndKeepsColour()
    {
        LogView log;
        log.appendLog(QStringLiteral("Порт закрыт"), Colors::Black);
        log.appendLog(QStringLiteral("Нет ответа от ЗЕНТ"), Colors::Red);
        QCOMPARE(log.lineCount(), 2);
        QCOMPARE(log.lineText(0), QStringLiteral("Порт закрыт"));
        QCOMPARE(log.lineColor(1), Colors::Red);
        // lineText() gives the line without its time, so the prefix can only be checked on the
        // block itself.
        const QString raw = log.document()->lastBlock().text();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d.* Нет ответа от ЗЕНТ$"))
                     .match(raw)
                     .hasMatch(),
                 qPrintable(raw));
    }

    void leadingCrLf_areRemovedInnerOnesStay()
    {
        LogView log;
        // The three leading characters go. The inner CR turns into a line separator, which breaks
        // the line on screen but stays inside one block, so the count is still 1.
        log.appendLog(QStringLiteral("\r\n\rабв\rгд"), Colors::Blue);
        QCOMPARE(log.lineCount(), 1);
        QCOMPARE(log.lineText(), QStringLiteral("абв") + QChar(QChar::LineSeparator) + QStringLiteral("гд"));
        QCOMPARE(log.lineColor(), Colors::Blue);
    }

    void newestLine_isInView()
    {
        LogView log;
        log.resize(300, 100);
        log.show();
        for (int i = 0; i < 200; ++i)
            log.appendLog(QString::number(i), Colors::Blue);
        // characterCount() includes the closing block separator, so the last cursor position is
        // one less.
        QCOMPARE(log.textCursor().position(), log.document()->characterCount() - 1);
        QTRY_VERIFY(log.viewport()->rect().contains(log.cursorRect()));
        QVERIFY(log.verticalScrollBar()->value() > 0);
    }

    void newLine_leavesTheKeyboardFocusWhereItIs()
    {
        QWidget window;
        auto *field = new QLineEdit(&window);
        auto *log = new LogView(&window);
        auto *column = new QVBoxLayout(&window);
        column->addWidget(field);
        column->addWidget(log);
        window.resize(300, 160);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Digits typed while lines arrive all land in the field.
        for (int i = 0; i < 50; ++i) {
            log->appendLog(QString::number(i), Colors::Blue);
            // The key goes to whichever widget has the focus at that moment. Had the log taken it
            // even once, the field would hold fewer than 50 digits.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + i % 10));
        }
        QVERIFY(field->hasFocus());
        QCOMPARE(field->text().size(), 50);
        QTRY_VERIFY(log->viewport()->rect().contains(log->cursorRect()));
        QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
    }

    void log_keepsOnlyTheLastMaxLines()
    {
        LogView log;
        // The entries run from 0 to MaxLines + 2. Three are too many, so 0, 1 and 2 are dropped
        // and "3" becomes the first line.
        for (int i = 0; i < LogView::MaxLines + 3; ++i)
            log.appendLog(QString::number(i), Colors::Blue);
        QCOMPARE(log.lineCount(), LogView::MaxLines);
        QCOMPARE(log.lineText(0), QStringLiteral("3"));
        QCOMPARE(log.lineText(), QString::number(LogView::MaxLines + 2));
        QCOMPARE(log.lineColor(0), Colors::Blue);
    }

    void shownText_shortensOnlyLinesLongerThanTheLimit_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("tail");
        QTest::newRow("at the limit") << int(LogView::ShownChars) << QString();
        // The number in the tail is the full length of the text, not the part cut off, and the
        // Russian word for it changes with the number: 1001, 1003 and 12345 need three different
        // forms.
        QTest::newRow("one more") << int(LogView::ShownChars) + 1 << QStringLiteral("… (1001 символ)");
        QTest::newRow("few") << int(LogView::ShownChars) + 3 << QStringLiteral("… (1003 символа)");
        QTest::newRow("many") << 12345 << QStringLiteral("… (12345 символов)");
    }
    void shownText_shortensOnlyLinesLongerThanTheLimit()
    {
        QFETCH(int, length);
        QFETCH(QString, tail);
        const QString text(length, QLatin1Char('x'));
        // An empty tail marks the row where nothing may be cut; otherwise the first ShownChars
        // characters stay and the tail follows them.
        const qsizetype kept = tail.isEmpty() ? length : LogView::ShownChars;
        QCOMPARE(LogView::shownText(text), text.left(kept) + tail);
    }
};

QTEST_MAIN(TestLogView)
#include "tst_logview.moc"
