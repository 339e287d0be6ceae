// What only a working controller answers: the live state with moving analog values, the outputs and
// the clock.
#include "blocks/blockcatalogue.h"
#include "blocks/liverecords.h"
#include "controller/blockkeys.h"
#include "controller/controllermodel.h"
#include "controller/controllerrules.h"

#include <QDateTime>
#include <cmath>

namespace zent {

namespace {

const QChar CR(13);

// One module piece of the state answer: "5", number, status, eight analog values, eight pairs.
// An error status ("S", "B", "C", "K") ends the piece after the status.
QString modulePiece(const QString &number, const QString &status, double seconds, bool withAnalog)
{
    // An empty status means no error and goes out as "0"; of a longer stored status only the first
    // character is sent.
    QString piece = QLatin1Char('5') + number + (status.isEmpty() ? QStringLiteral("0") : status.left(1));
    if (!status.isEmpty())
        return piece + CR;
    for (int ch = 1; ch <= 8; ++ch) {
        // Channel n swings by 2 around 5 + n, so only channel 8 (11 to 15) can pass the 14.5 limit
        // and show "A"; channel 7 peaks at 14.
        const double value = withAnalog ? 5.0 + ch + 2.0 * std::sin(seconds / 3.0 + ch) : 0.0;
        const QChar state = value > 14.5 ? QLatin1Char('A') : QLatin1Char('N');
        // Zeros pad the value to six characters, so 7.5 goes out as "007.50" and each channel
        // takes seven characters with its state.
        piece += state + QStringLiteral("%1").arg(value, 6, 'f', 2, QLatin1Char('0'));
    }
    // The pattern shifts every five seconds: inputs 3 and 6 give "10" in seconds 0 to 4, inputs 2,
    // 5 and 8 in seconds 5 to 9.
    for (int i = 1; i <= 8; ++i)
        piece += ((int(seconds) / 5 + i) % 3 == 0 ? QStringLiteral("10") : QStringLiteral("00"));
    return piece + CR;
}

// The stored offset is in seconds; an empty or non-numeric one converts to 0 and leaves the system
// time.
QDateTime controllerNow(ControllerModel &model)
{
    return QDateTime::currentDateTime().addSecs(model.blockOrEmpty(BlockKey::ClockOffset).toLongLong());
}

QString stateAnswer(ControllerModel &model)
{
    const double seconds = model.secondsRunning();
    // Read once, so the time near the start and the date at the end cannot fall on different sides
    // of midnight.
    const QDateTime now = controllerNow(model);
    const QString module000 = QStringLiteral("000");
    const QString module999 = QStringLiteral("999");
    // The first digit is "2" only when the Guard block is exactly "0"; an empty block gives "1".
    QString answer = QLatin1Char('$') + liveCommand(LiveId::State).mid(1)
        + QLatin1Char(model.blockOrEmpty(blockRecord(BlockId::Guard).storeKey) == QLatin1String("0") ? '2'
                                                                                                     : '1')
        + QLatin1Char('0') + now.toString(QStringLiteral("HHmmss")) + QLatin1Char('0');
    if (model.modulesAbsent)
        answer += QStringLiteral("5000S") + CR;
    else
        answer += modulePiece(module000, model.blockOrEmpty(BlockKey::moduleStatus(module000)), seconds, true)
            + modulePiece(module999, model.blockOrEmpty(BlockKey::moduleStatus(module999)), seconds, false);
    return answer + QLatin1Char('D') + now.toString(QStringLiteral("yyMMdd")) + CR;
}

std::optional<ControllerReply> answered(const QString &answer)
{
    return ControllerReply{answer, false, {}};
}

}  // namespace

void installLiveRules(ControllerModel &model)
{
    model.addRule([&model](const QString &command) -> std::optional<ControllerReply> {
        const QString &clockHead = liveCommand(LiveId::Clock);
        const QString &outputHead = liveCommand(LiveId::Output);
        const bool state = command == liveCommand(LiveId::State);
        const bool clock = command.startsWith(clockHead);
        const bool output = command.startsWith(outputHead);
        if (!state && !clock && !output)
            return std::nullopt;
        // Tested before the arguments, so without the Live key even a malformed clock or output
        // command gets the needs-controller reply.
        if (!model.keeps(BlockKey::Live))
            return ControllerModel::needsController();
        if (state)
            return answered(stateAnswer(model));
        QString note;
        const QString refusal =
            QLatin1String(ControllerAnswerHead) + command.at(3) + QLatin1Char(RefusalLetter);
        if (clock) {
            // Twelve digits follow the five characters of the head, 17 in all; the year has two
            // digits, so the century is put in front.
            const QDateTime set = QDateTime::fromString(QStringLiteral("20") + command.mid(5),
                                                        QStringLiteral("yyyyMMddHHmmss"));
            if (command.size() != 17 || !set.isValid())
                return answered(refusal);
            // The difference is stored, not the time, so the clock keeps running: a time one hour
            // ahead becomes "3600", which controllerNow adds back.
            model.store().setBlock(BlockKey::ClockOffset,
                                   QString::number(QDateTime::currentDateTime().secsTo(set)), &note);
            return answered(QLatin1Char('$') + clockHead.mid(1));
        }
        // Any other length leaves a null character, which sorts below "0", so the range test
        // refuses it as well.
        const QChar index = command.size() == 7 ? command.at(5) : QChar();
        if (index < QLatin1Char('0') || index > QLatin1Char('7'))
            return answered(refusal);
        model.store().setBlock(BlockKey::output(index), command.at(6), &note);
        return answered(QLatin1Char('$') + outputHead.mid(1) + command.mid(5, 2) + QLatin1Char('Y'));
    });
}

}  // namespace zent
