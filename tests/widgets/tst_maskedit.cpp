// Delphi edit masks: what is shown, what the handlers read, and typing into the edit.
#include "widgets/maskedit.h"
#include "widgets/maskmodel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

using namespace zent;

// Checks the mask at two levels: MaskModel alone, with text set from code, and MaskEdit with keys,
// pastes and the changes QLineEdit makes itself. The tests compare enteredText(), which holds the
// characters in the places, with shownText(), which adds the fixed characters and the blanks. A
// mask has three parts split by semicolons: the pattern, 0 or 1 for whether fixed characters
// belong to the entered text, and the character that shows an empty place.
class TestMaskEdit : public QObject {
    Q_OBJECT
private slots:
    void setText_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("editText");
        // A backslash makes the next character fixed, and each 9 is a place for a digit. This
        // leaves ten places and five fixed characters, 15 positions in all, with the first place
        // at position 2.
        const QString phone = QStringLiteral("!\\8\\(999\\)999-99-99;0;*");
        QTest::newRow("phone, ten digits") << phone << "9161234567"
                                           << "9161234567"
                                           << "8(916)123-45-67";
        QTest::newRow("phone, empty") << phone << ""
                                      << ""
                                      << "8(***)***-**-**";
        // Places fill from the left: 916 goes between the brackets, 12 takes the next two places,
        // and the rest show the blank.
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
        // The # place takes the sign and a C place takes any character. The point therefore sits
        // in a place and is part of the entered text, unlike the fixed point of the coefficient
        // mask below.
        QTest::newRow("limit with sign") << "#9CCC;0;*"
                                         << "+12.5"
                                         << "+12.5"
                                         << "+12.5";
        QTest::newRow("limit, minus") << "#9CCC;0;*"
                                      << "-02.5"
                                      << "-02.5"
                                      << "-02.5";
        // The refused "a" uses up its place and leaves it empty, so "2.5" still lands where it
        // belongs. The entered text closes the gap, "+2.5", and so no longer tells which place was
        // empty.
        QTest::newRow("limit, letter in digit place") << "#9CCC;0;*"
                                                      << "+a2.5"
                                                      << "+2.5"
                                                      << "+*2.5";
        // The leading 0 is fixed by its backslash and is not a place. The four digits go around
        // the fixed point: 1 before it and 023 after it.
        QTest::newRow("coefficient") << "\\09\\.999;0;*"
                                     << "1023"
                                     << "1023"
                                     << "01.023";
        QTest::newRow("coefficient, short") << "\\09\\.999;0;*"
                                            << "102"
                                            << "102"
                                            << "01.02*";
        // Here 0 without a backslash is a digit place, and the comma is fixed without needing one:
        // 160 is shown as 1,60.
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
        // With 1 in the second part the hyphen belongs to the entered text, so it is both given in
        // the input and returned.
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
        // The model is used without a widget, so a failure here lies in the mask rules and not in
        // the handling of keys or the cursor.
        MaskModel model(mask);
        model.setEnteredText(input);
        QCOMPARE(model.enteredText(), text);
        QCOMPARE(model.shownText(), editText);
    }

    // The cursor starts on the fixed "8", so the first 9 has to jump to position 2. The "x" is
    // refused without moving the cursor, and the 6 after it takes the third place. The next digit
    // passes over the closing bracket.
    void typing_skipsLiteralsAndRefusesWrongCharacters()
    {
        MaskEdit edit(QStringLiteral("!\\8\\(999\\)999-99-99;0;*"));
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, QStringLiteral("91x61234567"));
        QCOMPARE(edit.enteredText(), QStringLiteral("9161234567"));
        QCOMPARE(edit.text(), QStringLiteral("8(916)123-45-67"));
    }

    void backspace_emptiesThePlaceBefore()
    {
        MaskEdit edit(QStringLiteral("\\09\\.999;0;*"));
        edit.setEnteredText(QStringLiteral("1023"));
        // Position 6 is the end of "01.023", behind the last digit.
        edit.setCursorPosition(6);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.enteredText(), QStringLiteral("102"));
        QCOMPARE(edit.shownText(), QStringLiteral("01.02*"));
        // Each press empties one place and moves the cursor back over it, so three presses clear
        // 3, 2 and 0 in turn. Nothing shifts, and the fixed point stays.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.shownText(), QStringLiteral("01.***"));
    }

    void selectAndType_replacesTheSelection()
    {
        MaskEdit edit(QStringLiteral("999;0;*"));
        edit.setEnteredText(QStringLiteral("123"));
        edit.selectAll();
        // The selected places are all emptied before the key is taken, then 7 goes to the first of
        // them. The result is "7**" and not "723".
        QTest::keyClicks(&edit, QStringLiteral("7"));
        QCOMPARE(edit.enteredText(), QStringLiteral("7"));
        QCOMPARE(edit.shownText(), QStringLiteral("7**"));
    }

    // A paste is read as the mask shows its text: the separators where they stand are passed over,
    // the fixed characters before the cursor included, and what does not fit stops it.
    void paste_fillsThePlacesBetweenTheSeparators_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("before");  // entered before the paste
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        const QString phone = QStringLiteral("!\\8\\(999\\)999-99-99;0;*");
        // The cursor at 2 is where entering the edit puts it: after "8(".
        QTest::newRow("phone as shown, at the first place") << phone << "" << 2 << "8(495)111-22-33"
                                                            << "4951112233";
        // From position 0 the pasted "8(" meets the same fixed characters in the mask and is
        // passed over, so the 8 does not end up as a digit of the number.
        QTest::newRow("phone as shown, at the start") << phone << "" << 0 << "8(495)111-22-33"
                                                      << "4951112233";
        // The cursor already stands behind the bracket, yet the pasted bracket is accepted: the
        // text may begin with just a part of the fixed characters before the cursor.
        QTest::newRow("phone without the 8") << phone << "" << 2 << "(495)111-22-33"
                                             << "4951112233";
        QTest::newRow("digits only") << phone << "" << 2 << "4951112233"
                                     << "4951112233";
        // Position 6 is the first place after "8(495)", so the code entered before stays and the
        // seven digits follow it.
        QTest::newRow("the rest after the code") << phone << "495" << 6 << "111-22-33"
                                                 << "4951112233";
        // Fourteen digits meet ten places. The first ten are kept and the last four, 4455, are
        // dropped.
        QTest::newRow("too long: the places are filled") << phone << "" << 2 << "49511122334455"
                                                         << "4951112233";
        // The mask has a bracket where the text has a space. The paste ends there and keeps the
        // 495 already placed.
        QTest::newRow("a character the mask has not stops it") << phone << "" << 2 << "495 111"
                                                               << "495";
        QTest::newRow("device number, too long") << "999;0;*"
                                                 << "" << 0 << "12345"
                                                 << "123";
        // The paste ends at the letter and the 2 is lost. Setting the text from code behaves
        // differently: there a refused letter leaves an empty place and the reading goes on.
        QTest::newRow("device number, a letter") << "999;0;*"
                                                 << "" << 0 << "1a2"
                                                 << "1";
        QTest::newRow("pressure as shown") << "00,00;0;*"
                                           << "" << 0 << "04,50"
                                           << "0450";
        // Must give the same as the row above: a pasted comma is optional and never reaches the
        // entered text.
        QTest::newRow("pressure as digits") << "00,00;0;*"
                                            << "" << 0 << "0450"
                                            << "0450";
    }
    void paste_fillsThePlacesBetweenTheSeparators()
    {
        QFETCH(QString, mask);
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        MaskEdit edit(mask);
        edit.setEnteredText(before);
        edit.setCursorPosition(cursor);
        // This replaces the content of the application's clipboard, so each row sets its own text
        // right before pasting.
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(&edit, QKeySequence::Paste);
        QCOMPARE(edit.enteredText(), text);
        // The qualified call reads the text held by QLineEdit itself, which has to agree with what
        // the mask believes is shown.
        QCOMPARE(edit.QLineEdit::text(), edit.shownText());
    }

    // Paths by which QLineEdit changes its text by itself: each goes through the mask, so what is
    // shown is what enteredText() gives the handlers.
    void changesPastTheKeys_goThroughTheMask_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // "123" of 8(916)123-45-67 selected or the cursor before it.
        QTest::newRow("insert over a selection (middle-click paste)") << "insert"
                                                                      << "916994567"
                                                                      << "8(916)99*-45-67";
        // The letters are refused, but the selection they were to replace is still emptied.
        QTest::newRow("insert of characters the mask refuses") << "insert letters"
                                                               << "9164567"
                                                               << "8(916)***-45-67";
        // There is no selection in this case: 555 overwrites the three filled places after the
        // cursor and does not push 4567 to the right.
        QTest::newRow("input method commit") << "input method"
                                             << "9165554567"
                                             << "8(916)555-45-67";
        // The redo has to bring back the state after the insert, hence the same expected values as
        // in the first row.
        QTest::newRow("undo and redo after an insert") << "undo"
                                                       << "916994567"
                                                       << "8(916)99*-45-67";
        // The text comes in as shown, with its fixed characters, and the entered text is still the
        // bare ten digits.
        QTest::newRow("setText from outside") << "setText"
                                              << "9167774567"
                                              << "8(916)777-45-67";
        QTest::newRow("clear from outside") << "clear"
                                            << ""
                                            << "8(***)***-**-**";
    }
    void changesPastTheKeys_goThroughTheMask()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        MaskEdit edit(QStringLiteral("!\\8\\(999\\)999-99-99;0;*"));
        edit.setEnteredText(QStringLiteral("9161234567"));
        // Positions 6 to 8 hold 123, right after "8(916)".
        edit.setSelection(6, 3);
        // The undo case needs a change to take back, so it begins with the same insert.
        if (path == QLatin1String("insert") || path == QLatin1String("undo")) {
            edit.insert(QStringLiteral("99"));
        } else if (path == QLatin1String("insert letters")) {
            edit.insert(QStringLiteral("ab"));
        } else if (path == QLatin1String("input method")) {
            // Moving the cursor drops the selection made above, which leaves the commit with
            // filled places to overwrite.
            edit.setCursorPosition(6);
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("555"));
            // sendEvent delivers the event before it returns, so the result can be read straight
            // away.
            QCoreApplication::sendEvent(&edit, &commit);
        } else if (path == QLatin1String("setText")) {
            // The call goes to the base class by name, as a caller holding a plain QLineEdit would
            // make it, so nothing MaskEdit declares under that name takes part.
            edit.QLineEdit::setText(QStringLiteral("8(916)777-45-67"));
        } else if (path == QLatin1String("clear")) {
            edit.QLineEdit::clear();
        }
        if (path == QLatin1String("undo")) {
            edit.undo();
            // No fixed text is demanded after the undo, just that the edit and the mask still
            // agree. The exact values are checked after the redo.
            QCOMPARE(edit.QLineEdit::text(), edit.shownText());
            edit.redo();
        }
        // The characters for the handlers, the mask's own picture and the text really in the edit
        // are compared separately, since a change past the keys could update one and not the
        // others.
        QCOMPARE(edit.enteredText(), text);
        QCOMPARE(edit.shownText(), shown);
        QCOMPARE(edit.QLineEdit::text(), shown);
    }
};

// The edits, key events and clipboard need a running GUI application, which this main function
// creates before the tests run.
QTEST_MAIN(TestMaskEdit)
#include "tst_maskedit.moc"
