// The channels tab's side of the controller: the live state with moving analog values, outputs,
// the clock, and the input modules' setpoints, calibration coefficients and zero offset.
#include "simblocks.h"
#include "simcontroller.h"

#include <QDateTime>
#include <cmath>

namespace {

const QChar CR(13);

// One module piece of the state answer: "5", number, status, eight analog values, eight pairs.
// An error status ("S", "B", "C", "K") ends the piece after the status.
QString modulePiece(const QString &number, const QString &status, double seconds, bool withAnalog)
{
    // A longer status is cut to its first letter: number "000" with status "S" gives "5000S" and
    // CR. An empty status becomes "0", and the readings follow.
    QString piece = QLatin1Char('5') + number + (status.isEmpty() ? QStringLiteral("0") : status.left(1));
    if (!status.isEmpty())
        return piece + CR;
    for (int ch = 1; ch <= 8; ++ch) {
        // Each channel swings by 2 about 5 + ch with its own phase. Channel 1 stays within 4 to 8,
        // and only channel 8, within 11 to 15, can pass 14.5 and turn its state to "A". Width 6
        // with zero padding keeps the field length fixed: 6.84 goes out as "N006.84".
        const double value = withAnalog ? 5.0 + ch + 2.0 * std::sin(seconds / 3.0 + ch) : 0.0;
        const QChar state = value > 14.5 ? QLatin1Char('A') : QLatin1Char('N');
        piece += state + QStringLiteral("%1").arg(value, 6, 'f', 2, QLatin1Char('0'));
    }
    // Whole division moves the pattern once in five seconds: at 0 s pairs 3 and 6 are "10", at 5 s
    // pairs 2, 5 and 8.
    for (int i = 1; i <= 8; ++i)
        piece += ((int(seconds) / 5 + i) % 3 == 0 ? QStringLiteral("10") : QStringLiteral("00"));
    return piece + CR;
}

void installState(SimController &sim)
{
    // The readings move with the time since this start, while the date and time come from the
    // system clock plus clockOffset.
    sim.stateClock.start();
    sim.store[QStringLiteral("clockOffset")] = QStringLiteral("0");
    sim.addHandler([&sim](const QString &command) -> std::optional<QString> {
        if (command == QLatin1String("!ZEST")) {
            const double seconds = double(sim.stateClock.elapsed()) / 1000.0;
            const QDateTime now =
                QDateTime::currentDateTime().addSecs(sim.store[QStringLiteral("clockOffset")].toLongLong());
            // Only a stored guard of "0" gives '2'. value() returns an empty text for a missing
            // key, so the answer carries '1' even before the settings blocks are installed.
            QString answer = QStringLiteral("$ZEST")
                + QLatin1Char(sim.store.value(QStringLiteral("guard")) == QLatin1String("0") ? '2' : '1')
                + QLatin1Char('0') + now.toString(QStringLiteral("HHmmss")) + QLatin1Char('0');
            // This fault leaves one "S" piece for 000 and none for 999, whatever statuses are
            // stored.
            if (sim.faults.moduleAbsent)
                answer += QStringLiteral("5000S") + CR;
            else
                answer += modulePiece(QStringLiteral("000"), sim.store.value(QStringLiteral("000/status")),
                                      seconds, true)
                    + modulePiece(QStringLiteral("999"), sim.store.value(QStringLiteral("999/status")),
                                  seconds, false);
            // Date and time come from one reading of the clock, so they agree across midnight.
            answer += QLatin1Char('D') + now.toString(QStringLiteral("yyMMdd")) + CR;
            return answer;
        }
        // The head and twelve digits make 17; the "20" in front puts the year in 2000 to 2099.
        // "!ZECD250102030405" sets 2 January 2025, 03:04:05.
        if (command.startsWith(QLatin1String("!ZECD")) && command.size() == 17) {
            const QDateTime set = QDateTime::fromString(QStringLiteral("20") + command.mid(5),
                                                        QStringLiteral("yyyyMMddHHmmss"));
            if (!set.isValid())
                return QStringLiteral("$ZECZ");
            // Kept as a difference in seconds, so the simulated clock runs on and the host's clock
            // is untouched: a time one hour ahead stores "3600".
            sim.store[QStringLiteral("clockOffset")] =
                QString::number(QDateTime::currentDateTime().secsTo(set));
            return QStringLiteral("$ZECD");
        }
        // The length check makes both at() calls valid. "!ZECW31" stores "1" under "out3" and is
        // answered "$ZECW31Y".
        if (command.startsWith(QLatin1String("!ZECW")) && command.size() == 7) {
            const QChar index = command.at(5);
            if (index < QLatin1Char('0') || index > QLatin1Char('7'))
                return QStringLiteral("$ZECZ");
            sim.store[QStringLiteral("out") + index] = command.at(6);
            return QStringLiteral("$ZECW") + command.mid(5, 2) + QLatin1Char('Y');
        }
        return std::nullopt;
    });
}

// Module commands: "#VLK", module, letter, parameters (checksum and CR already removed).
void installModules(SimController &sim)
{
    const QStringList units{QStringLiteral("05"), QStringLiteral("02"), QStringLiteral("00"),
                            QStringLiteral("19")};
    for (int ch = 1; ch <= 8; ++ch) {
        // Channel, one digit, two from units and twenty fixed characters make the 24 that a "U"
        // write must have: channel 3 starts as "3119020.0000.0018.0002.0".
        sim.store[QStringLiteral("000/u/%1").arg(ch)] = QString::number(ch)
            + (ch % 3 == 0 ? QLatin1Char('1') : QLatin1Char('2')) + units[ch % 4]
            + QStringLiteral("020.0000.0018.0002.0");
        sim.store[QStringLiteral("000/d/%1").arg(ch)] = QStringLiteral("01.000");
    }
    sim.store[QStringLiteral("000/u/9")] = QStringLiteral("910100000");
    // Module 999 gets only this key. The handler below checks that a key exists before using it,
    // so commands for other 999 records get no data.
    sim.store[QStringLiteral("999/u/9")] = QStringLiteral("900001111");
    sim.store[QStringLiteral("000/z")] = QStringLiteral("0012");

    sim.addModuleHandler([&sim](const QString &inner) -> std::optional<QString> {
        // Nine characters are the head, module, letter and at least one parameter, so at(7) is
        // valid and rest is not empty.
        if (inner.size() < 9 || !inner.startsWith(QLatin1String("#VLK")))
            return std::nullopt;
        const QString module = inner.mid(4, 3);
        if (module != QLatin1String("000") && module != QLatin1String("999"))
            return std::nullopt;
        const QChar letter = inner.at(7);
        const QString rest = inner.mid(8);
        const QString head = QLatin1Char('~') + module + letter;
        const QString channel = rest.left(1);
        // A command the module does not know (another module's channel, a malformed read) gets
        // no data answer: the controller then answers the status "$~Z" by itself.
        if (letter == QLatin1Char('u')) {
            const QString key = module + QStringLiteral("/u/") + channel;
            if (rest.size() != 1 || !sim.store.contains(key))
                return std::nullopt;
            // The stored record starts with its channel digit. A coefficient is stored without
            // one, so the "d" answer has to add it.
            return head + sim.store[key];
        }
        if (letter == QLatin1Char('U')) {
            const QString key = module + QStringLiteral("/u/") + channel;
            // A channel record is 24 characters, the discrete modes "9" and eight digits.
            const qsizetype length = channel == QLatin1String("9") ? 9 : 24;
            if (!sim.store.contains(key) || rest.size() != length)
                return std::nullopt;
            sim.store[key] = rest;
            return head + rest;
        }
        if (letter == QLatin1Char('d') || letter == QLatin1Char('D')) {
            const QString key = module + QStringLiteral("/d/") + channel;
            // A read is the channel alone, a write the channel and six characters:
            // "#VLK000D201.250" stores "01.250" under "000/d/2" and answers "~000D201.250".
            if (!sim.store.contains(key) || rest.size() != (letter == QLatin1Char('D') ? 7 : 1))
                return std::nullopt;
            if (letter == QLatin1Char('D'))
                sim.store[key] = rest.mid(1, 6);
            return head + channel + sim.store[key];
        }
        if (letter == QLatin1Char('z') || letter == QLatin1Char('Z')) {
            const QString key = module + QStringLiteral("/z");
            if (!sim.store.contains(key))
                return std::nullopt;
            // With "Z", "A" stores the measured value and "00015" stores "0015"; a lone "0" reads
            // with either letter. The answer repeats the first parameter character: "~000ZA0007",
            // "~000z00012".
            if (letter == QLatin1Char('Z') && rest == QLatin1String("A"))
                sim.store[key] = QStringLiteral("0007");  // measured with the input open
            else if (letter == QLatin1Char('Z') && rest.size() == 5 && rest.startsWith(QLatin1Char('0')))
                sim.store[key] = rest.mid(1, 4);
            else if (rest != QLatin1String("0"))
                return std::nullopt;
            return head + rest.left(1) + sim.store.value(key);
        }
        return std::nullopt;
    });
}

}  // namespace

void installChannelsBlocks(SimController &sim)
{
    installState(sim);
    installModules(sim);
}
