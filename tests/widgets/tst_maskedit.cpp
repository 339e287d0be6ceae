// Delphi edit masks: what is shown, what the handlers read, and typing into the edit.
#include "widgets/maskedit.h"
#include "widgets/maskmodel.h"

#include <QTest>

class TestMaskEdit : public QObject {
    Q_OBJECT
private slots:
    void setText_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("editText");
        const QString phone = QStringLiteral("!\\8\\(999\\)999-99-99;0;*");
        QTest::newRow("phone, ten digits") << phone << "9161234567"
                                           << "9161234567"
                                           << "8(916)123-45-67";
        QTest::newRow("phone, empty") << phone << ""
                                      << ""
                                      << "8(***)***-**-**";
        QTest::newRow("phone, partial") << phone << "91612"
                                        << "91612"
                                        << "8(916)12*-**-**";
        QTest::newRow("phone, zeros kept") << phone << "0000000000"
                                           << "0000000000"
                                           << "8(000)000-00-00";
        QTest::newRow("device number") << "999;0;*"
                                       << "007"
                                       << "007"
                                       << "007";
        QTest::newRow("device number, two digits") << "999;0;*"
                                                   << "12"
                                                   << "12"
                                                   << "12*";
        QTest::newRow("limit with sign") << "#9CCC;0;*"
                                         << "+12.5"
                                         << "+12.5"
                                         << "+12.5";
        QTest::newRow("limit, minus") << "#9CCC;0;*"
                                      << "-02.5"
                                      << "-02.5"
                                      << "-02.5";
        QTest::newRow("limit, letter in digit place") << "#9CCC;0;*"
                                                      << "+a2.5"
                                                      << "+2.5"
                                                      << "+*2.5";
        QTest::newRow("coefficient") << "\\09\\.999;0;*"
                                     << "1023"
                                     << "1023"
                                     << "01.023";
        QTest::newRow("coefficient, short") << "\\09\\.999;0;*"
                                            << "102"
                                            << "102"
                                            << "01.02*";
        QTest::newRow("sensor range") << "0,00;0;*"
                                      << "160"
                                      << "160"
                                      << "1,60";
        QTest::newRow("pressure") << "00,00;0;*"
                                  << "0350"
                                  << "0350"
                                  << "03,50";
        QTest::newRow("too long is cut") << "999;0;*"
                                         << "12345"
                                         << "123"
                                         << "123";
        QTest::newRow("literals kept") << "99-99;1;_"
                                       << "12-34"
                                       << "12-34"
                                       << "12-34";
    }
    void setText()
    {
        QFETCH(QString, mask);
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(QString, editText);
        MaskModel model(mask);
        model.SetText(input);
        QCOMPARE(model.Text(), text);
        QCOMPARE(model.EditText(), editText);
    }

    void typing_skipsLiteralsAndRefusesWrongCharacters()
    {
        MaskEdit edit(QStringLiteral("!\\8\\(999\\)999-99-99;0;*"));
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, QStringLiteral("91x61234567"));
        QCOMPARE(edit.Text(), QStringLiteral("9161234567"));
        QCOMPARE(edit.text(), QStringLiteral("8(916)123-45-67"));
    }

    void backspace_emptiesThePlaceBefore()
    {
        MaskEdit edit(QStringLiteral("\\09\\.999;0;*"));
        edit.SetText(QStringLiteral("1023"));
        edit.setCursorPosition(6);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.Text(), QStringLiteral("102"));
        QCOMPARE(edit.EditText(), QStringLiteral("01.02*"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.EditText(), QStringLiteral("01.***"));
    }

    void selectAndType_replacesTheSelection()
    {
        MaskEdit edit(QStringLiteral("999;0;*"));
        edit.SetText(QStringLiteral("123"));
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("7"));
        QCOMPARE(edit.Text(), QStringLiteral("7"));
        QCOMPARE(edit.EditText(), QStringLiteral("7**"));
    }
};

QTEST_MAIN(TestMaskEdit)
#include "tst_maskedit.moc"
