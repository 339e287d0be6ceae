/*
 * Turns bytes from the tool into timed answer chunks, with faults applied on the way. Input goes
 * to the model, which hands back whole lines; each line passes the silence and refusal faults, is
 * answered by the model, then is framed with its checksum, damaged if asked, and possibly cut into
 * parts. The countdowns in faults change as lines and answers go by. Once an answer makes the
 * device vanish, input is dropped until takeVanish clears the flag, so the caller should ask after
 * each receive.
 */
#include "simcontroller.h"

#include "link/wiretext.h"

#include <algorithm>

using namespace zent;

SimController::SimController()
{
    // version is a reference to the model's own field, so this sets what the model reports.
    version = QStringLiteral("ZENT-1 v3.07 sim");
}

QVector<SimOutput> SimController::receive(const QByteArray &bytes)
{
    m_model.feed(bytes);
    QVector<SimOutput> out;
    while (!m_vanish) {
        const std::optional<QString> line = m_model.takeLine();
        if (!line)
            break;
        // Logged before the faults are applied, so unanswered and refused commands are listed too.
        m_commands << *line;
        // Handled ahead of the silence and refusal faults, so the handshake can finish under them;
        // framing faults still apply.
        if (ControllerModel::isIdentificationReply(*line)) {
            out += frame(m_model.reply(*line).answer);
            continue;
        }
        // With silentAfter at 2, two commands pass and the third turns noAnswer on, which then
        // stays on.
        if (faults.silentAfter == 0) {
            faults.silentAfter = -1;
            faults.noAnswer = true;
        }
        if (faults.noAnswer)
            continue;
        if (faults.silentAfter > 0)
            --faults.silentAfter;
        // Refused before the model sees the line, so the stored block keeps its value. A
        // controller write starting "!ZES" gets "$ZESZ".
        if (faults.refuseWrites && ControllerModel::isWrite(*line)) {
            out += frame(line->startsWith(QLatin1String("!#"))
                             ? QStringLiteral("$~Z")
                             : QStringLiteral("$ZE") + line->at(3) + QLatin1Char('Z'));
            continue;
        }
        if (const std::optional<QString> answer = answerLine(*line))
            out += frame(*answer);
    }
    // A vanished device keeps nothing.
    if (m_vanish)
        m_model.dropInput();
    return out;
}

std::optional<QString> SimController::answerLine(const QString &line)
{
    // A module that is absent or reports an error status answers for itself, once the controller
    // has taken the line.
    if (line.startsWith(QLatin1String("!#VLK")) && ControllerModel::checksumHolds(line)) {
        // The module number follows "!#VLK": in "!#VLK000a0" it is "000".
        if (!faults.absentModule.isEmpty() && line.mid(5, 3) == faults.absentModule)
            return QStringLiteral("$~N");
        if (!faults.moduleStatus.isNull() && !faults.moduleAbsent)
            return QStringLiteral("$~") + faults.moduleStatus;
    }
    m_model.modulesAbsent = faults.moduleAbsent;
    const ControllerReply reply = m_model.reply(line);
    if (reply.answer.isEmpty())
        return std::nullopt;
    return reply.answer;
}

bool SimController::takeVanish()
{
    const bool vanish = m_vanish;
    m_vanish = false;
    return vanish;
}

QByteArray SimController::randomBytes(int count, QByteArrayView banned)
{
    QByteArray bytes;
    while (bytes.size() < count) {
        const char c = char(m_random.bounded(256));
        if (!banned.contains(c))
            bytes.append(c);
    }
    return bytes;
}

QVector<SimOutput> SimController::frame(const QString &answerText)
{
    const QString sum = checksum(answerText);
    QString line = answerText + sum;
    // Picks a value that differs from the right sum even when that is "00".
    if (faults.badChecksum)
        line = answerText + (sum == QLatin1String("00") ? QLatin1String("01") : QLatin1String("00"));
    QByteArray bytes = toWire(line + QLatin1Char('\n'));
    if (faults.garbage) {
        // Between the "$" and the checksum; bytes that happen to keep the sum right are drawn again,
        // since the tool could not tell them from data.
        const QByteArray clean = bytes;
        do {
            bytes = clean;
            const qsizetype at = 1 + qsizetype(m_random.bounded(int(clean.size()) - 3));
            // LF is banned because it would end the line early.
            bytes.insert(at, randomBytes(1 + int(m_random.bounded(8)), "\n"));
        } while (checksum(fromWire(bytes.chopped(3))) == sum);
    }
    if (faults.noise) {
        const QByteArray noise = randomBytes(1 + int(m_random.bounded(16)), "$\n");
        if (m_random.bounded(2) == 0)
            bytes.prepend(noise);
        else
            bytes.append(noise);
    }
    if (faults.vanishAfter == 0) {
        faults.vanishAfter = -1;
        m_vanish = true;
        // The command has already been carried out by now; only its answer is lost. This return
        // also bypasses splitting.
        return {{bytes.left(bytes.size() / 2), 0}};
    }
    if (faults.vanishAfter > 0)
        --faults.vanishAfter;
    if (!faults.split)
        return {{bytes, 0}};
    return cut(bytes);
}

QVector<SimOutput> SimController::cut(const QByteArray &bytes)
{
    QList<qsizetype> points;
    // Five bytes or more leave at least four inner positions, enough for up to three distinct
    // cuts.
    if (!faults.splitRandom || bytes.size() < 5) {
        points << bytes.size() / 2;
    } else {
        const int count = 1 + int(m_random.bounded(3));
        while (points.size() < count) {
            const qsizetype at = 1 + qsizetype(m_random.bounded(int(bytes.size()) - 1));
            if (!points.contains(at))
                points << at;
        }
        std::sort(points.begin(), points.end());
    }
    points << bytes.size();
    QVector<SimOutput> parts;
    qsizetype from = 0;
    for (qsizetype to : points) {
        // Delays count from the command, not the previous part: 10 bytes cut at 3 and 7, with a
        // 700 ms pause, go out as 3, 4 and 3 bytes at 0, 700 and 1400 ms.
        parts.append({bytes.mid(from, to - from), int(parts.size()) * faults.splitPauseMs});
        from = to;
    }
    return parts;
}
