// The channels tab's protocol core without a window: state answer, module answers, setpoint
// checks, the calibration calculation and the command texts.
#include "channels/calibration.h"
#include "channels/channeltexts.h"
#include "channels/moduleprotocol.h"
#include "channels/setpointchecks.h"
#include "livestate/stateanswer.h"
#include "link/wiretext.h"

#include <QTest>
#include <cmath>

using namespace zent;

namespace {

// Terminator that closes a piece and a module answer. Expected pieces in the tables keep it,
// because the state parser returns each piece with its CR still attached.
const QString CR = QStringLiteral("\r");

// A full module piece: "5", number, status "0", eight channels "N" + value, eight pairs.
QString fullPiece(const QString &number)
{
    // Five characters come before the channels: lead digit, three-digit number, status. The
    // offsets used further down (channels from 5, pairs from 61) rest on this length.
    QString piece = QLatin1Char('5') + number + QLatin1Char('0');
    // Each pass adds exactly seven characters: channel 3 gives "N003" + ".5" + "3" = "N003.53".
    // The channel number appears twice, so a field taken from a wrong offset cannot equal the
    // expected one.
    for (int ch = 1; ch <= 8; ++ch)
        piece += QStringLiteral("N%1").arg(ch, 3, 10, QLatin1Char('0')) + QStringLiteral(".5")
            + QString::number(ch);
    // The first characters of the pairs run 0 to 7 ("00", "10", "20" and so on), so a test can
    // tell from the character alone which pair was read.
    piece += QStringLiteral("00102030405060701");
    // The text is 5 + 56 + 17 = 78 characters long here. The cut drops the surplus "1" and leaves
    // eight whole pairs, at indexes 61 to 76.
    return piece.left(77);
}

// A module data answer as the dispatcher hands it over: data, module checksum, CR.
QString moduleAnswer(const QString &data, const QString &checksumText)
{
    // The checksum is taken as given and not calculated, which lets a test choose checksum letters
    // that look like route letters.
    return QLatin1Char('$') + data + checksumText + CR;
}

}  // namespace

// Qt Test calls each private slot as a test of its own and runs it once per row of the slot with
// the same name plus "_data". The class has no fields, so no test depends on another or on their
// order. A renamed test must take its "_data" slot along, or its QFETCH calls find no table.
class TestChannelsCore : public QObject {
    Q_OBJECT
private slots:
    // Rows for splitting a state answer by position. After "$ZEST" come one guard character, one
    // power character, six time digits and one more character, so the pieces begin at index 14.
    void stateAnswer_headAndPieces_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("guard");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("pieces");
        const QString head = QStringLiteral("$ZEST20204605x");
        QTest::newRow("module and date pieces")
            << head + QStringLiteral("5000S") + CR + QStringLiteral("D160326") + CR << "2"
            << "0"
            << "20:46:05" << QStringList{QStringLiteral("5000S") + CR, QStringLiteral("D160326") + CR};
        // A CR is what completes a piece. "5999" without one may be half received, so it must not
        // appear in the list, while the complete piece before it stays.
        QTest::newRow("last piece without CR is dropped")
            << head + QStringLiteral("D160326") + CR + QStringLiteral("5999") << "2"
            << "0"
            << "20:46:05" << QStringList{QStringLiteral("D160326") + CR};
        QTest::newRow("no pieces") << head << "2"
                                   << "0"
                                   << "20:46:05" << QStringList{};
        // A short answer still gives the fields it reached: the guard is "3" and the power is
        // absent. The time is built from three empty parts, which leaves just the two colons.
        QTest::newRow("cut after the guard") << QStringLiteral("$ZEST3") << "3"
                                             << ""
                                             << "::" << QStringList{};
        QTest::newRow("head only") << QStringLiteral("$ZEST") << ""
                                   << ""
                                   << "::" << QStringList{};
    }
    void stateAnswer_headAndPieces()
    {
        QFETCH(QString, answer);
        QFETCH(QString, guard);
        QFETCH(QString, power);
        QFETCH(QString, time);
        QFETCH(QStringList, pieces);
        const StateAnswer state = parseStateAnswer(answer);
        // An absent character is turned into an empty string, so one text column can express both
        // "not carried" and a value.
        QCOMPARE(state.guard ? QString(*state.guard) : QString(), guard);
        QCOMPARE(state.power ? QString(*state.power) : QString(), power);
        QCOMPARE(state.time, time);
        QCOMPARE(state.pieces, pieces);
    }

    void indicators_guardAndPowerColors_data()
    {
        QTest::addColumn<QString>("guard");
        // The colours travel as int, which the test table can store without a metatype for the
        // enum.
        QTest::addColumn<int>("guardColor");
        QTest::addColumn<QString>("power");
        QTest::addColumn<int>("powerColor");
        QTest::newRow("0/0") << "0" << int(Indicator::Lime) << "0" << int(Indicator::Lime);
        QTest::newRow("2/1") << "2" << int(Indicator::Lime) << "1" << int(Indicator::Red);
        QTest::newRow("1/x") << "1" << int(Indicator::Red) << "x" << int(Indicator::Red);
        // An absent power character gives Unchanged and not Red: no news about the power must
        // leave the indicator as it was.
        QTest::newRow("3") << "3" << int(Indicator::Red) << "" << int(Indicator::Unchanged);
        // Guard "4" also keeps the previous colour, whereas an unexpected power character such as
        // "x" turns its indicator red. The two functions treat unknown input differently.
        QTest::newRow("4 keeps") << "4" << int(Indicator::Unchanged) << "0" << int(Indicator::Lime);
    }
    void indicators_guardAndPowerColors()
    {
        QFETCH(QString, guard);
        QFETCH(int, guardColor);
        QFETCH(QString, power);
        QFETCH(int, powerColor);
        // An empty cell stands for a character the answer did not carry. The emptiness test must
        // come first, since at(0) on an empty string is out of range.
        const auto opt = [](const QString &s) { return s.isEmpty() ? std::optional<QChar>() : s.at(0); };
        // The namespace has to be written out here: QFETCH declares local variables called
        // guardColor and powerColor, which hide the functions of the same names.
        QCOMPARE(int(zent::guardColor(opt(guard))), guardColor);
        QCOMPARE(int(zent::powerColor(opt(power))), powerColor);
    }

    // The digits after "D" are year, month, day, and the display reverses them: 160326 becomes
    // 26.03.16. The time is not in the piece; the caller passes in the one from the state answer.
    void datePiece_showsDateAndTime_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("text");
        QTest::newRow("full") << "D160326\r"
                              << "26.03.16 20:46:05";
        // With a digit missing, the CR falls in the place of the sixth digit. The piece must then
        // give no text at all, not a shortened date.
        QTest::newRow("missing day digit") << "D16032\r"
                                           << "";
        QTest::newRow("not digits") << "D16AB26\r"
                                    << "";
    }
    void datePiece_showsDateAndTime()
    {
        QFETCH(QString, piece);
        QFETCH(QString, text);
        QCOMPARE(datePieceText(piece, QStringLiteral("20:46:05")).value_or(QString()), text);
    }

    // Rows for module pieces of varying length and status. The rule is that a field counts only
    // when it is complete, and that a status letter replaces the data with an error text.
    void modulePiece_carriesTheFieldsItHoldsWhole_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("analog");
        QTest::addColumn<QString>("discrete");
        const QString full = fullPiece(QStringLiteral("000"));
        QStringList all;
        // Cuts the expected fields out of the same text: channel 1 starts at 5, channel 2 at 12,
        // channel 8 at 54, and each is seven characters with its state letter included.
        for (int ch = 1; ch <= 8; ++ch)
            all << full.mid(5 + 7 * (ch - 1), 7);
        QTest::newRow("full") << full + CR << "" << all << "01234567";
        // The channel data is present behind the "S", yet none of it may be passed on: an error
        // status outranks whatever follows it.
        QTest::newRow("status S") << QStringLiteral("5000S") + full.mid(5) + CR
                                  << ChannelTexts::PieceLinkError << QStringList{} << "";
        QTest::newRow("status B") << QStringLiteral("5999B\r") << ChannelTexts::PieceBlocked << QStringList{}
                                  << "";
        QTest::newRow("status C") << QStringLiteral("5000C\r") << ChannelTexts::PieceBadCommand
                                  << QStringList{} << "";
        QTest::newRow("status K") << QStringLiteral("5000K\r") << ChannelTexts::PieceBadChannel
                                  << QStringList{} << "";
        // The CR sits at index 4, where the status belongs. It must not be taken for a status, so
        // there is neither an error text nor any field.
        QTest::newRow("no status") << QStringLiteral("5000\r") << "" << QStringList{} << "";
        // Channel 6 ends at 47; a piece cut at 45 carries five complete channels.
        QTest::newRow("cut inside channel 6") << full.left(45) + CR << "" << all.mid(0, 5) << "";
        // The CR is not read as the first character of a pair.
        QTest::newRow("cut after pair 3") << full.left(66) + CR << "" << all << "012";
        // Characters beyond the eighth pair are ignored. Without an upper bound, the "9" at index
        // 77 would be taken as a ninth pair.
        QTest::newRow("longer than 77") << full + QStringLiteral("99") + CR << "" << all << "01234567";
    }
    void modulePiece_carriesTheFieldsItHoldsWhole()
    {
        QFETCH(QString, piece);
        QFETCH(QString, error);
        QFETCH(QStringList, analog);
        QFETCH(QString, discrete);
        // This check comes before parsing and has to hold for the bare status pieces too, as they
        // also carry a module number and an error text for the user.
        QVERIFY(isModulePiece(piece));
        const ModulePiece module = parseModulePiece(piece);
        QCOMPARE(module.address, piece.mid(1, 3));
        QCOMPARE(module.errorText, error);
        QCOMPARE(QStringList(module.analog.begin(), module.analog.end()), analog);
        QString firsts;
        // Just the first character of a pair is kept, read at 61, 63, 65 and so on. In the piece
        // cut to 66 characters the last one is at index 65, which gives "012".
        for (QChar c : module.discrete)
            firsts += c;
        QCOMPARE(firsts, discrete);
    }

    // Three ways to miss: the number 123 in place of 000 or 999, a lead digit other than "5", and
    // a text that ends before its three-digit number is complete.
    void otherPieces_areNotModulePieces()
    {
        QVERIFY(!isModulePiece(QStringLiteral("5123N\r")));
        QVERIFY(!isModulePiece(QStringLiteral("4000N\r")));
        QVERIFY(!isModulePiece(QStringLiteral("50\r")));
    }

    // The first character of a field tells normal from not normal, and the remaining six are the
    // number. The two are judged independently, so a field without a readable number still has a
    // state.
    void analogField_valueAndNormalState_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");  // -999 for none
        QTest::addColumn<bool>("normal");
        QTest::newRow("normal") << "N012.34" << 12.34 << true;
        QTest::newRow("out of normal") << "A012.34" << 12.34 << false;
        // The minus sign may stand before leading zeros: "-01.50" is -1.5.
        QTest::newRow("negative") << "N-01.50" << -1.5 << true;
        QTest::newRow("dashes") << "N---.--" << -999.0 << true;
        QTest::newRow("dashes behind A") << "A--.---" << -999.0 << false;
        // The whole text must be one number. Reading as far as possible would give 1.2 here, a
        // false value that looks real.
        QTest::newRow("two points") << "N1.2.34" << -999.0 << true;
        QTest::newRow("blanks") << "N      " << -999.0 << true;
    }
    void analogField_valueAndNormalState()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(bool, normal);
        // The function itself returns no value for unreadable text; -999 is put in here so that a
        // plain double column can express that.
        QCOMPARE(analogValue(field).value_or(-999.0), value);
        QCOMPARE(analogNormal(field), normal);
    }

    // A closed contact is reported by two different characters, "0" and "2", so a comparison with
    // just one of them would show some closed contacts as open.
    void discretePair_zeroOrTwoMeansClosed()
    {
        QVERIFY(discreteClosed(QLatin1Char('0')));
        QVERIFY(discreteClosed(QLatin1Char('2')));
        QVERIFY(!discreteClosed(QLatin1Char('1')));
        QVERIFY(!discreteClosed(QLatin1Char('3')));
    }

    // After "$ZECW" come the output index, its state and "Y" or "N" for carried out, one character
    // each. "$ZECW51Y" is output 5, state "1", carried out.
    void outputAnswer_indexStateAndDone_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("done");  // -1 not carried, 0 no, 1 yes
        QTest::newRow("carried out") << "$ZECW51Y" << 5 << "1" << 1;
        // A blank is a state that was carried, and differs from a missing one: it comes back as "
        // ", while the "no state" row gives an empty text.
        QTest::newRow("blank state") << "$ZECW5 Y" << 5 << " " << 1;
        QTest::newRow("not carried out") << "$ZECW50N" << 5 << "0" << 0;
        QTest::newRow("no state") << "$ZECW5" << 5 << "" << -1;
        QTest::newRow("first output") << "$ZECW01Y" << 0 << "1" << 1;
        QTest::newRow("last output") << "$ZECW70N" << 7 << "0" << 0;
        // Indexes run from 0 to 7. An index outside that range discards the whole answer, even
        // though the state and "Y" behind it are readable.
        QTest::newRow("index 8") << "$ZECW81Y" << -1 << "" << -1;
        QTest::newRow("no index") << "$ZECW" << -1 << "" << -1;
    }
    void outputAnswer_indexStateAndDone()
    {
        QFETCH(QString, answer);
        QFETCH(int, index);
        QFETCH(QString, state);
        QFETCH(int, done);
        const std::optional<OutputAnswer> output = parseOutputAnswer(answer);
        QCOMPARE(output ? output->index : -1, index);
        // Without an answer there is no state to look at, and dereferencing the empty optional
        // would be undefined behaviour.
        if (!output)
            return;
        QCOMPARE(output->state ? QString(*output->state) : QString(), state);
        // Three outcomes must stay apart, since "not carried out" is an answer and "no answer yet"
        // is not. Hence -1, 0 and 1 and not a plain bool.
        QCOMPARE(output->done ? int(*output->done) : -1, done);
    }

    void clockCommand_carriesDateAndTime()
    {
        // Single-digit month, day, hour, minute and second, so that a missing leading zero shifts
        // the text and shows up. The order is year, month, day, hour, minute, second with two
        // digits each.
        const QDateTime when(QDate(2024, 1, 5), QTime(9, 3, 7));
        QCOMPARE(QStringLiteral("!ZECD") + controllerDateTimeText(when, false),
                 QStringLiteral("!ZECD240105090307"));
        // The flag drops the date and leaves the six time digits.
        QCOMPARE(controllerDateTimeText(when, true), QStringLiteral("090307"));
        QCOMPARE(controllerDateTimeText(QDateTime(QDate(2016, 3, 26), QTime(20, 46, 5)), false),
                 QStringLiteral("160326204605"));
    }

    void moduleCommand_carriesBothChecksums()
    {
        const QString framed = moduleCommand(QStringLiteral("#VLK000u1"));
        // The inner checksum covers the text without the "!": the character codes of "#VLK000u1"
        // add up to hex 246, and the low byte gives "46".
        QCOMPARE(framed, QStringLiteral("!#VLK000u146\r"));
        // The outer checksum covers the whole framed text, with "!", the inner checksum and the
        // CR: hex 246 + 21 + 34 + 36 + 0D = 2DE, so "DE". The framing must therefore be finished
        // before this call.
        QCOMPARE(withChecksumAndLf(framed), QStringLiteral("!#VLK000u146\rDE\n"));
    }

    // Rows for two kinds of answer. A three-character one holds a status letter and yields a text;
    // a longer one is routed by the letters in its data. The same letter can mean either: "$~Z" is
    // a rejected command, while "Z" in a long answer is a written zero offset.
    void moduleAnswer_routedByItsLetters_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("letters");  // the routes taken, in the order u U d D z Z A
        QTest::newRow("N") << "$~N" << ChannelTexts::ModuleAbsent << "";
        QTest::newRow("B") << "$~B" << ChannelTexts::ModulePollingBlocked << "";
        QTest::newRow("S") << "$~S" << ChannelTexts::ModuleLinkError << "";
        QTest::newRow("Z") << "$~Z" << ChannelTexts::ModuleCommandRejected << "";
        QTest::newRow("short other letter") << "$~Q"
                                            << ""
                                            << "";
        QTest::newRow("too short for a status") << "$~"
                                                << ""
                                                << "";
        // The checksum letters must not choose a route. If "AD" were searched as well, this answer
        // to a read would also count as a written coefficient and a written calibration.
        QTest::newRow("read setpoints, checksum AD")
            << moduleAnswer(QStringLiteral("~000u3202020.0000.0018.0002.0"), QStringLiteral("AD")) << ""
            << "u";
        QTest::newRow("write setpoints, checksum zu")
            << moduleAnswer(QStringLiteral("~000U3202020.0000.0018.0002.0"), QStringLiteral("zu")) << ""
            << "U";
        // The checksum has to be taken off even when the CR is missing. Otherwise "ZA" at the end
        // would look like the answer to an automatic zero.
        QTest::newRow("coefficient, checksum without CR") << QStringLiteral("$~000d101.000ZA") << ""
                                                          << "d";
        // One answer can take two routes at once, so the routes are separate flags and not a
        // single choice.
        QTest::newRow("automatic zero takes Z and A")
            << moduleAnswer(QStringLiteral("~000ZA0007"), QStringLiteral("3B")) << ""
            << "ZA";
        // "N" after the tilde is a status only in the short form. This answer is longer, so there
        // is no status text and the "z" is routed.
        QTest::newRow("long answer with status letter at 3")
            << moduleAnswer(QStringLiteral("~Nz"), QStringLiteral("00")) << ""
            << "z";
    }
    void moduleAnswer_routedByItsLetters()
    {
        QFETCH(QString, answer);
        QFETCH(QString, status);
        QFETCH(QString, letters);
        const ModuleRouting routing = routeModuleAnswer(answer);
        QCOMPARE(routing.statusText, status);
        QString taken;
        // The order of this array fixes the order of the letters in the collected text, so "ZA" in
        // the table means Z is listed before A here, not that it was found first.
        const std::pair<bool, char> routes[] = {
            {routing.setpointsRead, 'u'},     {routing.setpointsWritten, 'U'},
            {routing.coefficientRead, 'd'},   {routing.coefficientWritten, 'D'},
            {routing.zeroOffsetRead, 'z'},    {routing.zeroOffsetWritten, 'Z'},
            {routing.calibrationWritten, 'A'}};
        for (const auto &[on, letter] : routes)
            if (on)
                taken += QLatin1Char(letter);
        QCOMPARE(taken, letters);
        // Routed answers are handed on from the tilde, without the "$". The parsers tested below
        // count their positions from that tilde.
        if (status.isEmpty() && answer.contains(QLatin1Char('~')))
            QVERIFY(routing.fromTilde.startsWith(QLatin1Char('~')));
    }

    // Behind the "u" or "U" come the channel (one digit), the type (one), the unit (two) and four
    // limits of five characters. "3202020.0" is channel 3, type 2, unit 02, first limit 020.0.
    void analogSetpoints_fieldsCarriedWhole_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("channel");  // -1: not set
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("limits");
        QTest::addColumn<bool>("bad");
        QTest::newRow("full") << "~000u3202020.0000.0018.0002.0" << 3 << 2 << 2
                              << QStringList{"020.0", "000.0", "018.0", "002.0"} << false;
        QTest::newRow("negative limits") << "~000u3105012.5-02.5010.0000.5" << 3 << 1 << 5
                                         << QStringList{"012.5", "-02.5", "010.0", "000.5"} << false;
        // Reading stops at the first bad field: the unit "05" and the limit behind the "x" are
        // intact but stay unset. Fields read before it, here the channel, are kept.
        QTest::newRow("type not a number") << "~000u3x05012.5" << 3 << -1 << -1 << QStringList{} << true;
        QTest::newRow("unit not a number") << "~000u321x012.5" << 3 << 2 << -1 << QStringList{} << true;
        QTest::newRow("channel not a number") << "~000u?205" << -1 << -1 << -1 << QStringList{} << true;
        // Ending early is not an error. The flag marks a field that is present but unreadable; a
        // field that never arrived is merely unset.
        QTest::newRow("ends after the unit") << "~000U3205" << 3 << 2 << 5 << QStringList{} << false;
        QTest::newRow("ends inside the second limit")
            << "~000u3205012.5-02" << 3 << 2 << 5 << QStringList{"012.5"} << false;
        QTest::newRow("channel only") << "~000U3" << 3 << -1 << -1 << QStringList{} << false;
    }
    void analogSetpoints_fieldsCarriedWhole()
    {
        QFETCH(QString, data);
        QFETCH(int, channel);
        QFETCH(int, type);
        QFETCH(int, unit);
        QFETCH(QStringList, limits);
        QFETCH(bool, bad);
        // "5F" and the CR stand for the checksum and the end of the answer, and must be left out
        // of the fields. Otherwise the "channel only" row would read the "5" as its type.
        const AnalogSetpoints setpoints = parseAnalogSetpoints(data + QStringLiteral("5F\r"));
        QCOMPARE(setpoints.channel.value_or(-1), channel);
        QCOMPARE(setpoints.type.value_or(-1), type);
        QCOMPARE(setpoints.unit.value_or(-1), unit);
        QCOMPARE(QStringList(setpoints.limits.begin(), setpoints.limits.end()), limits);
        QCOMPARE(setpoints.badField, bad);
    }

    void coefficientAndOffsetFields_carriedWhole()
    {
        // The channel digit behind the "d" is skipped and six characters are taken. The "-" is
        // returned for no value, which keeps that case apart from an empty text.
        QCOMPARE(coefficientText(QStringLiteral("~000d101.023AB\r")).value_or("-"), QStringLiteral("01.023"));
        QCOMPARE(coefficientText(QStringLiteral("~000d101.0AB\r")).value_or("-"), QStringLiteral("-"));
        QCOMPARE(zeroOffsetText(QStringLiteral("~000z00012AB\r")).value_or("-"), QStringLiteral("0012"));
        // The offset needs four characters behind "z0". None are left once the checksum is off, so
        // "AB" must not be passed on as an offset.
        QCOMPARE(zeroOffsetText(QStringLiteral("~000z0AB\r")).value_or("-"), QStringLiteral("-"));
        // The modes have no fixed length here: whatever stands between the "9" and the checksum is
        // returned, three characters in this case.
        QCOMPARE(discreteModes(QStringLiteral("~000u9101AB\r")), QStringLiteral("101"));
        // A "9" in the place of the channel digit marks the answer as being about the discrete
        // inputs, so this has to be asked before the text is read as analog setpoints.
        QVERIFY(isDiscreteAnswer(QStringLiteral("~999u900001111AB\r")));
    }

    // Rows for the order of the checks. Length, sign and point are checked field by field; then
    // the places of the points are compared across the fields; then the texts are read as numbers.
    // The user sees one error, so the order decides which.
    void limitChecks_firstFailingCheckDecides_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("values");
        // Values keep their width of five for the command: a "+" is replaced by "0" and a "-"
        // stays, so "+12.5" becomes "012.5".
        QTest::newRow("valid") << QStringList{"+12.5", "-02.5", "+10.0", "+00.5"} << ""
                               << QStringList{"012.5", "-02.5", "010.0", "000.5"};
        QTest::newRow("four characters") << QStringList{"+12.", "+12.5", "+12.5", "+12.5"}
                                         << ChannelTexts::LimitNotFiveCharacters << QStringList{};
        QTest::newRow("no sign") << QStringList{"12.50", "+12.5", "+12.5", "+12.5"}
                                 << ChannelTexts::LimitWithoutSign << QStringList{};
        QTest::newRow("no point") << QStringList{"+1250", "+12.5", "+12.5", "+12.5"}
                                  << ChannelTexts::LimitWithoutPoint << QStringList{};
        // Each field is well formed by itself, but the point is at index 3 in "+12.5" and at index
        // 2 in "-2.50". All four must agree.
        QTest::newRow("points apart") << QStringList{"+12.5", "-2.50", "+10.0", "+00.5"}
                                      << ChannelTexts::PointsNotAligned << QStringList{};
        QTest::newRow("not a number") << QStringList{"+1a.5", "+12.5", "+10.0", "+00.5"}
                                      << ChannelTexts::LimitNotANumber << QStringList{};
        QTest::newRow("first failing field decides") << QStringList{"+12.5", "12.50", "+1", "+1250"}
                                                     << ChannelTexts::LimitWithoutSign << QStringList{};
        // The second field would fail on its point place, yet the length error of the third is
        // reported: every field must pass the form checks before the points are compared.
        QTest::newRow("form before point place") << QStringList{"+12.5", "-2.50", "+1", "+00.5"}
                                                 << ChannelTexts::LimitNotFiveCharacters << QStringList{};
        QTest::newRow("point place before number") << QStringList{"+1a.5", "-2.50", "+10.0", "+00.5"}
                                                   << ChannelTexts::PointsNotAligned << QStringList{};
    }
    void limitChecks_firstFailingCheckDecides()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, error);
        QFETCH(QStringList, values);
        const LimitValues limits = checkLimits(texts);
        QCOMPARE(limits.error, error);
        // On an error the list is empty, with no partly converted limits, so a caller cannot send
        // a mixture.
        QCOMPARE(limits.values, values);
    }

    // The commands are built while the table is filled, and the test body only compares texts. The
    // inner texts have no "!" and no checksum; moduleCommand adds those.
    void moduleCommands_innerTexts_data()
    {
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QString>("expected");
        // The layout mirrors the setpoint answer: "U", channel 2, type 2, unit "02", then the
        // limits without separators. The fields are told apart by width alone, so each must have
        // its full length.
        QTest::newRow("setpoints write, always to 000")
            << writeSetpointsInner(2, 2, unitCode(2), {"012.5", "-02.5", "010.0", "000.5"})
            << "#VLK000U2202012.5-02.5010.0000.5";
        // A missing unit selection is sent as code 19. Other codes are padded to two digits, since
        // a one-digit unit would shift all the limits behind it.
        QTest::newRow("no unit") << unitCode(-1) << "19";
        QTest::newRow("unit 5") << unitCode(5) << "05";
        QTest::newRow("unit 17") << unitCode(17) << "17";
        QTest::newRow("setpoints read") << readSetpointsInner(QStringLiteral("999"), 4) << "#VLK999u4";
        QTest::newRow("modes read") << readModesInner(QStringLiteral("000")) << "#VLK000u9";
        QTest::newRow("modes write") << writeModesInner(QStringLiteral("999"), QStringLiteral("10100000"))
                                     << "#VLK999U910100000";
        QTest::newRow("coefficient read") << readCoefficientInner(QStringLiteral("999"), 2) << "#VLK999d2";
        // The write takes no module number, unlike the read above it, which puts the caller's
        // "999" into the text.
        QTest::newRow("coefficient write, always to 000")
            << writeCoefficientInner(3, QStringLiteral("01.023")) << "#VLK000D301.023";
        QTest::newRow("zero offset read") << readZeroOffsetInner() << "#VLK000z0";
        QTest::newRow("zero offset write") << writeZeroOffsetInner(QStringLiteral("0012")) << "#VLK000Z00012";
        QTest::newRow("automatic zero offset") << automaticZeroOffsetInner() << "#VLK000ZA";
    }
    void moduleCommands_innerTexts()
    {
        QFETCH(QString, inner);
        QFETCH(QString, expected);
        QCOMPARE(inner, expected);
    }

    // The type 2 rows fit ks * (4 + 16 * share) / 12, with share = (live - min) / (max - min). The
    // type 1 rows fit ks * 2 * share. At the middle of the range both give ks itself, which is
    // "1000" for 01.000.
    void calculation_fromLiveValueAndSensorRange_data()
    {
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<double>("live");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("digits");
        QTest::newRow("4-20 at the middle") << "01.000" << 5.0 << 0.0 << 10.0 << 2 << ""
                                            << "1000";
        // The share is 0.52, so the result is (4 + 8.32) / 12 = 1.02666. The digits are cut to
        // "1026"; rounding would give "1027".
        QTest::newRow("4-20 cut, not rounded") << "01.000" << 5.2 << 0.0 << 10.0 << 2 << ""
                                               << "1026";
        QTest::newRow("0-5 at the middle") << "01.000" << 5.0 << 0.0 << 10.0 << 1 << ""
                                           << "1000";
        QTest::newRow("0-5 scaled by ks") << "00.500" << 5.0 << 0.0 << 10.0 << 1 << ""
                                          << "0500";
        QTest::newRow("off gives zero") << "01.000" << 5.0 << 0.0 << 10.0 << 0 << ""
                                        << "0000";
        QTest::newRow("no type gives zero") << "01.000" << 5.0 << 0.0 << 10.0 << -1 << ""
                                            << "0000";
        QTest::newRow("empty coefficient")
            << "" << 5.0 << 0.0 << 10.0 << 2 << ChannelTexts::CoefficientNotRead << "";
        // Everything is missing in this row, which proves the coefficient text is checked before
        // the live value and the limits.
        QTest::newRow("coefficient first")
            << "x" << -999.0 << -999.0 << -999.0 << 2 << ChannelTexts::CoefficientNotRead << "";
        QTest::newRow("no live value")
            << "01.000" << -999.0 << 0.0 << 10.0 << 2 << ChannelTexts::NoLiveValue << "";
        QTest::newRow("no upper limit")
            << "01.000" << 5.0 << 0.0 << -999.0 << 2 << ChannelTexts::NoSetpoints << "";
        QTest::newRow("no lower limit")
            << "01.000" << 5.0 << -999.0 << 10.0 << 2 << ChannelTexts::NoSetpoints << "";
        // Equal limits leave a range of zero, which the calculation would divide by, so they are
        // refused beforehand.
        QTest::newRow("equal limits")
            << "01.000" << 5.0 << 10.0 << 10.0 << 2 << ChannelTexts::EqualSensorLimits << "";
        // 9 * (4 + 16) / 12 = 15. Four digits with one before the point can show only values below
        // 10, so the result is refused and named in the message.
        QTest::newRow("ten or more") << "09.000" << 10.0 << 0.0 << 10.0 << 2
                                     << ChannelTexts::CoefficientOutOfRange.arg("15") << "";
        QTest::newRow("negative") << "01.000" << -5.0 << 0.0 << 10.0 << 1
                                  << ChannelTexts::CoefficientOutOfRange.arg("-1") << "";
    }
    void calculation_fromLiveValueAndSensorRange()
    {
        QFETCH(QString, coefficient);
        QFETCH(double, live);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, type);
        QFETCH(QString, error);
        QFETCH(QString, digits);
        // Mind the order: the channel takes the upper limit before the lower one, while the table
        // lists min first. Here -999 is passed in as it stands, so the calculation itself treats
        // that number as missing.
        const CalibrationResult result =
            calculateCoefficient(coefficient, AnalogChannel{live, max, min}, type);
        QCOMPARE(result.error, error);
        QCOMPARE(result.digits, digits);
    }

    // The digits are cut from the general text and not from the double. "1,02349" gives "1" and
    // "023"; shorter decimals are filled with zeros, so "0,5" gives "0500".
    void coefficientDigits_cutTheGeneralText_data()
    {
        QTest::addColumn<double>("coefficient");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("digits");  // empty: cannot be shown
        QTest::newRow("1.02349") << 1.02349 << "1,02349"
                                 << "1023";
        QTest::newRow("0.5") << 0.5 << "0,5"
                             << "0500";
        QTest::newRow("1") << 1.0 << "1"
                           << "1000";
        QTest::newRow("0") << 0.0 << "0"
                           << "0000";
        // The general text has at most 15 significant digits and so already reads "1,027". Cutting
        // the double directly would give "1026", one less than the number the user sees.
        QTest::newRow("15 digits round up") << 1.0269999999999999 << "1,027"
                                            << "1027";
        // The general text must not switch to an exponent: in "1E-07" the leading "1" would be cut
        // out as if it were a whole one.
        QTest::newRow("tiny") << 1e-7 << "0,0000001"
                              << "0000";
        QTest::newRow("9.9999") << 9.9999 << "9,9999"
                                << "9999";
        // The double is below 10, but its text is "10". The range has to be judged by the text, or
        // a value with two digits before the point would get through.
        QTest::newRow("just below 10") << std::nextafter(10.0, 0.0) << "10"
                                       << "";
        QTest::newRow("10") << 10.0 << "10"
                            << "";
        QTest::newRow("negative") << -0.25 << "-0,25"
                                  << "";
    }
    void coefficientDigits_cutTheGeneralText()
    {
        QFETCH(double, coefficient);
        QFETCH(QString, general);
        QFETCH(QString, digits);
        QCOMPARE(generalText(coefficient), general);
        QCOMPARE(::coefficientDigits(coefficient).value_or(QString()), digits);
    }
};

// Starts the tests with a QCoreApplication, so they run without a display. The moc include has to
// follow the class, because a Q_OBJECT class defined in a source file gets its meta-object code
// from there.
QTEST_GUILESS_MAIN(TestChannelsCore)
#include "tst_channelscore.moc"
