#include "simcontroller.h"

#include "link/wiretext.h"
#include "link/zentlink.h"
#include "simblocks.h"

#include <algorithm>

using zent::checksum;
using zent::fromWire;
using zent::IdentificationReply;
using zent::toWire;
using zent::withChecksumAndLf;

SimController::SimController()
{
    installLinkBlocks(*this);
    installSettingsBlocks(*this);
    installChannelsBlocks(*this);
    installPumpsBlocks(*this);
    installBackupBlocks(*this);
    installUpdateBlocks(*this);
}

void SimController::addPairedBlock(const QString &readCommand, const QString &writeHead, const QString &key,
                                   const QString &initial)
{
    store[key] = initial;
    addHandler([this, readCommand, writeHead, key](const QString &command) -> std::optional<QString> {
        if (command == readCommand)
            return QLatin1Char('$') + command.mid(1, 4) + store[key];
        if (command.startsWith(writeHead)) {
            store[key] = command.mid(5);
            return QLatin1Char('$') + command.mid(1, 4) + store[key];
        }
        return std::nullopt;
    });
}

QByteArray SimController::atGmm()
{
    return QByteArrayLiteral("at+gmm\r\n");
}

QVector<SimOutput> SimController::receive(const QByteArray &bytes)
{
    m_input += fromWire(bytes);
    QVector<SimOutput> out;
    qsizetype lf;
    while (!m_vanish && (lf = m_input.indexOf(QLatin1Char('\n'))) >= 0) {
        const QString line = m_input.left(lf);
        m_input.remove(0, lf + 1);
        m_commands << line;
        if (line == withChecksumAndLf(QLatin1String(IdentificationReply)).chopped(1)) {
            m_handshakeDone = true;
            // The confirmation: "$" and the identification reply.
            out += frame(QLatin1Char('$') + QLatin1String(IdentificationReply));
            continue;
        }
        if (faults.silentAfter == 0) {
            faults.silentAfter = -1;
            faults.noAnswer = true;
        }
        if (faults.noAnswer)
            continue;
        if (faults.silentAfter > 0)
            --faults.silentAfter;
        if (faults.refuseWrites && isWrite(line)) {
            out += frame(line.startsWith(QLatin1String("!#"))
                             ? QStringLiteral("$~Z")
                             : QStringLiteral("$ZE") + line.at(3) + QLatin1Char('Z'));
            continue;
        }
        if (const std::optional<QString> answer = answerLine(line))
            out += frame(*answer);
    }
    // Whatever stands before a lost LF is not kept for ever; a vanished device keeps nothing.
    if (m_vanish || m_input.size() > 65536)
        m_input.clear();
    return out;
}

std::optional<QString> SimController::answerLine(const QString &line)
{
    if (!line.startsWith(QLatin1Char('!')))
        return std::nullopt;
    const QString head = QStringLiteral("$ZE") + (line.size() > 3 ? line.at(3) : QLatin1Char('S'));
    if (line.size() < 3 || checksum(line.chopped(2)) != line.right(2))
        return head + QLatin1Char('K');
    const QString command = line.chopped(2);
    if (command.startsWith(QLatin1String("!#VLK")))
        return moduleAnswer(command.mid(1));
    for (const CommandHandler &handler : m_handlers)
        if (std::optional<QString> answer = handler(command))
            return answer;
    return head + QLatin1Char('Z');
}

// A command that changes a setting: its letter is upper case ("!ZESE…", "!#VLK000U…"); the
// version and state requests are upper case too but only read.
bool SimController::isWrite(const QString &line)
{
    const qsizetype letterAt = line.startsWith(QLatin1String("!#VLK")) ? 8 : 4;
    if (line.size() <= letterAt)
        return false;
    const QChar letter = line.at(letterAt);
    return letter.isUpper() && letter != QLatin1Char('V') && letter != QLatin1Char('T');
}

bool SimController::takeVanish()
{
    const bool vanish = m_vanish;
    m_vanish = false;
    return vanish;
}

std::optional<QString> SimController::moduleAnswer(const QString &inner)
{
    // inner: "#VLK", module, letter, parameters, the module checksum and CR.
    if (faults.moduleAbsent || (!faults.absentModule.isEmpty() && inner.mid(4, 3) == faults.absentModule))
        return QStringLiteral("$~N");
    if (!faults.moduleStatus.isNull())
        return QStringLiteral("$~") + faults.moduleStatus;
    QString body = inner;
    if (body.endsWith(QChar(13)))
        body.chop(1);
    if (body.size() < 3 || checksum(body.chopped(2)) != body.right(2))
        return QStringLiteral("$~S");
    body.chop(2);
    for (const ModuleHandler &handler : m_moduleHandlers)
        if (std::optional<QString> data = handler(body))
            return QLatin1Char('$') + *data + checksum(*data) + QChar(13);
    return QStringLiteral("$~Z");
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
        parts.append({bytes.mid(from, to - from), int(parts.size()) * faults.splitPauseMs});
        from = to;
    }
    return parts;
}
