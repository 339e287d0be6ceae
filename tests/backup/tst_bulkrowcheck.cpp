// Row checks before a bulk write: every block as the simulated controller sends it fits its row;
// cut, swapped or garbled rows are refused with a message naming the row and what is wrong; rows
// saved into a settings file and loaded back compare equal with the blocks they came from.
#include "backup/backuptexts.h"
#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "backup/bulkrowcheck.h"
#include "backup/settingsfile.h"
#include "link/wiretext.h"
#include "simcontroller.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zent;

namespace {

// Each test hands row texts to bulkRowProblem, which gives nothing for a row that fits and a
// message for one that does not. The texts start from simulatorRows, which builds a fresh set for
// its caller by asking, answering and collecting row after row. Broken cases are cut or spliced
// from those blocks, or written out by hand, and the whole message is compared. The last test
// takes the same rows through a save and a load and compares both sides by bulkCompareText. The
// tests share no state, so one can be run alone.
const QChar CR(13);

// The 21 blocks as a bulk read files them from the simulator: each row's read request answered
// by the simulated controller and taken by the bulk collector.
RowTexts simulatorRows()
{
    SimController sim;
    RowTexts rows;
    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const QString command = readRequest(entry);
        // readRequest gives the command without its checksum, so it is appended here before the
        // simulator sees the line.
        const std::optional<QString> answer = sim.answerLine(command + checksum(command));
        // QVERIFY returns without a value when it fails, so it cannot stand in a function that
        // returns rows; qFatal stops the whole run instead.
        if (!answer)
            qFatal("no answer to %s", qPrintable(command));
        const BulkAnswer taken = bulkAnswer(*answer);
        // The collector picks the row from the answer alone. Without this check a wrongly placed
        // block would fill another row, and the tests would work on mixed-up texts.
        if (taken.entry != entry)
            qFatal("the answer to %s went to row %d", qPrintable(command), taken.entry);
        // Rows are indexed by entry number from 1, so index 0 is left as it was constructed.
        rows[std::size_t(entry)] = taken.block;
    }
    return rows;
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot named with _data fills the table for the
// slot of the same name without it. Rename such a pair together, or the test loses its table.
class TestBulkRowCheck : public QObject {
    Q_OBJECT
private slots:
    void simulatorBlocks_fitTheirRows()
    {
        const RowTexts rows = simulatorRows();
        for (int entry = 1; entry <= BulkRowCount; ++entry) {
            const std::optional<QString> problem = bulkRowProblem(entry, rows.at(std::size_t(entry)));
            // The message may be built even when the check passes and problem is empty, hence
            // value_or in place of a dereference.
            QVERIFY2(
                !problem,
                qPrintable(rowRecord(entry).caption + QStringLiteral(": ") + problem.value_or(QString())));
        }
    }

    // Places in the messages count from 1, while left() and mid() count from 0: a character put at
    // index 20 is reported at place 21.
    void brokenRows_areRefusedWithWhatIsWrong_data()
    {
        const RowTexts sim = simulatorRows();
        // The lambda returns a copy, so a case may call replace() on it without changing the
        // blocks the later cases use.
        const auto row = [&](int entry) { return sim.at(std::size_t(entry)); };
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        QTest::newRow("КОРАЛ-ПЧ cut short") << 20 << row(20).left(20) << "КОРАЛ-ПЧ: 20 символов, нужно 35";
        // The blanks are trimmed before the count, so three of them are reported as 0 characters,
        // not 3.
        QTest::newRow("КОРАЛ-ПЧ of blanks")
            << 20 << QStringLiteral("   ") << "КОРАЛ-ПЧ: 0 символов, нужно 35";
        // One character is swapped for another, which keeps the length right and leaves the digit
        // as the only thing wrong.
        QTest::newRow("КОРАЛ-ПЧ channel not a digit")
            << 20 << row(20).left(20) + QLatin1Char('x') + row(20).mid(21)
            << "КОРАЛ-ПЧ: на месте 21 должна быть цифра";
        // 71 lies between the accepted lengths 62 and 73, and the message lists all three. It also
        // covers the Russian singular after 71, beside the other forms used for 20 and 22.
        QTest::newRow("КОРАЛ-К cut between its forms")
            << 18 << row(18).left(71) << "КОРАЛ-К: 71 символ, нужно 62, 73 или 79";
        QTest::newRow("КОРАЛ-К channel not a digit")
            << 18 << row(18).left(68) + QLatin1Char('-') + row(18).mid(69)
            << "КОРАЛ-К: на месте 69 должна быть цифра";
        // Channel n is held in entry n + 1, so entry 4 is channel 3 and row(6) is the block of
        // channel 5.
        QTest::newRow("channel 3 holding channel 5")
            << 4 << row(6) << "ВИЛКОР Канал №3: текст должен начинаться с 3";
        QTest::newRow("channel cut short") << 2 << row(2).left(22) << "ВИЛКОР Канал №1: 22 символа, нужно 24";
        QTest::newRow("channel unit not a number")
            << 2 << row(2).left(2) + QStringLiteral("x5") + row(2).mid(4)
            << "ВИЛКОР Канал №1: на месте 3 должна быть цифра";
        // Place 3 is still a digit here, so this case shows that the second place of the unit is
        // checked too.
        QTest::newRow("channel unit cut to one digit")
            << 2 << row(2).left(3) + QLatin1Char('x') + row(2).mid(4)
            << "ВИЛКОР Канал №1: на месте 4 должна быть цифра";
        // The emoji takes two UTF-16 units, so the text is 25 units long where 24 are needed. The
        // message is still about the character, named as one code point, and not about the length.
        QTest::newRow("character beyond the code page")
            << 2 << row(2).left(23) + QStringLiteral("😀")
            << QStringLiteral("ВИЛКОР Канал №1: символ «😀» (U+1F600) не передаётся: его нет в кодировке "
                              "контроллера (CP1251)");
        QTest::newRow("discrete modes in a channel row")
            << 9 << row(10) << "ВИЛКОР Канал №8: 9 символов, нужно 24";
        QTest::newRow("discrete modes without their 9")
            << 11 << QStringLiteral("1") + row(11).mid(1)
            << "ВИЛКОР Дискретные №999: текст должен начинаться с 9";
        QTest::newRow("period without its wait")
            << 12 << row(12).left(3) << "Период опроса: 3 символа, нужно 7";
        // The fourth character is the letter O, not a zero. The text has the needed 7 characters,
        // so only the digit check can refuse it.
        QTest::newRow("period with a letter")
            << 12 << QStringLiteral("030O150") << "Период опроса: на месте 4 должна быть цифра";
        QTest::newRow("timeout of two digits")
            << 13 << QStringLiteral("45") << "Таймаут передачи по уровням: 2 символа, нужно 3";
        QTest::newRow("table count not a number")
            << 14 << QStringLiteral("x3000121234350002V101") << "Конфигурация: на месте 1 должна быть цифра";
        QTest::newRow("table without its last flag")
            << 14 << row(14).chopped(1) << "Конфигурация: 20 символов, нужно 21";
        // The place of V follows from the device count: 2 digits, 5 characters for each device, V,
        // then one flag for each device. With 3 devices, V is at 2 + 15 + 1 = 18 and the length is
        // 21.
        QTest::newRow("table with a flag in place of V") << 14 << row(14).replace(17, 1, QLatin1Char('1'))
                                                         << "Конфигурация: на месте 18 должна быть буква V";
        // One device gives 2 + 5 + 1 + 1 = 9 characters, and its speed is the last of its five, at
        // place 7.
        QTest::newRow("table speed not a digit")
            << 14 << QStringLiteral("010001xV1") << "Конфигурация: на месте 7 должна быть цифра";
        QTest::newRow("FTP without its tag")
            << 15 << row(15).mid(5) << "FTP: текст должен начинаться с <ftp>";
        QTest::newRow("NTP block in the FTP row") << 15 << row(19) << "FTP: текст должен начинаться с <ftp>";
        QTest::newRow("FTP block in the NTP row")
            << 19 << row(15) << "Параметры для синхронизации времени: текст должен начинаться с <ntp>";
        // A tagged block goes out whole: each field once, nothing between or after them.
        QTest::newRow("FTP of two fields")
            << 15 << QStringLiteral("<ftp><enable>1\r<pass>x\r</ftp>") << "FTP: нет поля <period>";
        QTest::newRow("FTP with text after its end")
            << 15 << row(15) + QStringLiteral("<enable>0\r") << "FTP: после </ftp> не должно быть текста";
        // mid(5) drops the opening <ftp>, so the block's own <enable> follows the added one and
        // becomes the second.
        QTest::newRow("FTP with a field twice") << 15 << QStringLiteral("<ftp><enable>1\r") + row(15).mid(5)
                                                << "FTP: поле <enable> встречается дважды";
        // The stray text begins where the <port> tag stood, so the expected place is that index
        // plus 1. It is computed so that the case does not depend on the lengths of the
        // simulator's values.
        QTest::newRow("FTP with text between its fields")
            << 15 << QString(row(15)).replace(QStringLiteral("\r<port>"), QStringLiteral("\rport<port>"))
            << QStringLiteral("FTP: на месте %1 должен быть тег поля")
                   .arg(row(15).indexOf(QStringLiteral("<port>")) + 1);
        // The address becomes "h<pass>evil", and the former one moves behind <x>. The refusal
        // names the address field and its «<», not a repeated <pass> or the unfamiliar <x>.
        QTest::newRow("FTP server carrying the password's tag")
            << 15
            << QString(row(15)).replace(QStringLiteral("<host>"), QStringLiteral("<host>h<pass>evil\r<x>"))
            << "Строка \"FTP\": поле \"Адрес FTP - сервера\" (ftp.server): символ «<» недопустим: он "
               "открывает или "
               "закрывает тег блока";
        QTest::newRow("NTP without its zone") << 19 << QStringLiteral("<ntp><server>pool\r<enable>1\r</ntp>")
                                              << "Параметры для синхронизации времени: нет поля <zone>";
        QTest::newRow("four phone records")
            << 16 << row(16).section(CR, 0, 3) << "Телефоны: записей 4, нужно 5 записей по 13 символов";
        // The pattern includes the start of the next record, so it shortens the zeros just before
        // 8800 and not another record of zeros.
        QTest::newRow("phone record cut")
            << 16
            << row(16).replace(QStringLiteral("0000000000000\r8800"), QStringLiteral("000000000000\r8800"))
            << "Телефоны: запись 3 — 12 символов, нужно 13";
        QTest::newRow("seven switches") << 17 << row(17).left(7) << "Разрешения: 7 символов, нужно 8";
        QTest::newRow("pump control of two digits")
            << 21 << QStringLiteral("12") << "Управление насосами: 2 символа, нужно 1";
        QTest::newRow("pump control not a digit")
            << 21 << QStringLiteral("x") << "Управление насосами: на месте 1 должна быть цифра";
    }
    void brokenRows_areRefusedWithWhatIsWrong()
    {
        QFETCH(int, entry);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // Comparing optionals makes an accepted text fail as a plain mismatch, with no dereference
        // of an empty value.
        QCOMPARE(bulkRowProblem(entry, text), std::optional<QString>(message));
    }

    void rows_areCheckedAsTheWriteTrimsThem_data()
    {
        const RowTexts sim = simulatorRows();
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::newRow("timeout between blanks and CRs") << 13 << QStringLiteral(" \r045\r ");
        QTest::newRow("phones with their final CR") << 16 << sim.at(16);
        // Five records of 13 characters with a CR between them make 69 characters, or 70 with the
        // final CR; both forms pass.
        QTest::newRow("phones without it") << 16 << sim.at(16).chopped(1);
        QTest::newRow("FTP after a blank line") << 15 << QStringLiteral("\r\r") + sim.at(15) + CR;
        // The six characters of </ftp> are removed. The closing tag may be absent, while a block
        // without its opening tag is refused.
        QTest::newRow("FTP without its closing tag") << 15 << sim.at(15).chopped(6);
        QTest::newRow("FTP with the command folder the tool does not write")
            << 15
            << QString(sim.at(15))
                   .replace(QStringLiteral("</ftp>"), QStringLiteral("<ctrl_folder>/cmd\r</ftp>"));
        QTest::newRow("КОРАЛ-К of 62") << 18 << sim.at(18).left(62);
        QTest::newRow("КОРАЛ-К of 73") << 18 << sim.at(18).left(73);
        // With no devices the table is just its count and V, 3 characters in all.
        QTest::newRow("empty device table") << 14 << QStringLiteral("00V");
        QTest::newRow("calibration, whose layout is not known") << 1 << QStringLiteral("x");
    }
    void rows_areCheckedAsTheWriteTrimsThem()
    {
        QFETCH(int, entry);
        QFETCH(QString, text);
        const std::optional<QString> problem = bulkRowProblem(entry, text);
        QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
    }

    // Loading drops a CR at the end of every row but the phone row's: FTP and NTP blocks that end
    // with one compare equal all the same.
    void savedAndLoadedSimulatorBlocks_compareEqual()
    {
        RowTexts rows = simulatorRows();
        rows[15] += CR;
        rows[19] += CR;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sim.ini"));
        QString error;
        QVERIFY2(saveSettingsFile(path, rows, &error), qPrintable(error));
        RowTexts loaded;
        QVERIFY2(loadSettingsFile(path, &loaded, &error), qPrintable(error));
        // Makes sure the load really dropped the CR; otherwise the loop below would compare
        // identical texts and prove nothing about bulkCompareText.
        QVERIFY(loaded.at(15) != rows.at(15));
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QVERIFY2(bulkCompareText(loaded.at(std::size_t(entry)))
                         == bulkCompareText(rows.at(std::size_t(entry))),
                     qPrintable(rowRecord(entry).caption));
        // A changed block still differs.
        QVERIFY(bulkCompareText(loaded.at(12)) != bulkCompareText(QStringLiteral("0300151")));
    }
};

QTEST_GUILESS_MAIN(TestBulkRowCheck)
#include "tst_bulkrowcheck.moc"
