#include "simcontroller.h"

#include "link/wiretext.h"
#include "link/zentlink.h"
#include "simblocks.h"

#include <QRandomGenerator>

SimController::SimController()
{
    installLinkBlocks(*this);
    installSettingsBlocks(*this);
    installChannelsBlocks(*this);
    installPumpsBlocks(*this);
    installBackupBlocks(*this);
    installUpdateBlocks(*this);
}

void SimController::addPairedBlock(const QString &readCommand, const QString &writeHead,
                                   const QString &key, const QString &initial)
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

QByteArray SimController::atGmm() { return QByteArrayLiteral("at+gmm\r\n"); }

QVector<SimOutput> SimController::receive(const QByteArray &bytes)
{
    m_input += fromWire(bytes);
    QVector<SimOutput> out;
    qsizetype lf;
    while ((lf = m_input.indexOf(QLatin1Char('\n'))) >= 0) {
        const QString line = m_input.left(lf);
        m_input.remove(0, lf + 1);
        m_commands << line;
        if (line == kontraTER(QLatin1String(IdentificationReply)).chopped(1)) {
            m_handshakeDone = true;
            // The confirmation: "$" and the identification reply.
            out += frame(QLatin1Char('$') + QLatin1String(IdentificationReply));
            continue;
        }
        if (faults.noAnswer)
            continue;
        if (const std::optional<QString> answer = answerLine(line))
            out += frame(*answer);
    }
    // Whatever stands before a lost LF is not kept for ever.
    if (m_input.size() > 65536)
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

std::optional<QString> SimController::moduleAnswer(const QString &inner)
{
    // inner: "#VLK", module, letter, parameters, the module checksum and CR.
    if (faults.moduleAbsent)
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

QVector<SimOutput> SimController::frame(const QString &answerText)
{
    QString line = answerText + checksum(answerText);
    if (faults.badChecksum)
        line = answerText + (checksum(answerText) == QLatin1String("00") ? QLatin1String("01")
                                                                         : QLatin1String("00"));
    QByteArray bytes = toWire(line + QLatin1Char('\n'));
    if (faults.noise) {
        QByteArray noise;
        const int count = 1 + int(QRandomGenerator::global()->bounded(16));
        for (int i = 0; i < count; ++i) {
            char c = char(QRandomGenerator::global()->bounded(256));
            if (c == '$' || c == '\n')
                c = '#';
            noise.append(c);
        }
        bytes.prepend(noise);
    }
    if (!faults.split)
        return {{bytes, 0}};
    const qsizetype half = bytes.size() / 2;
    return {{bytes.left(half), 0}, {bytes.mid(half), 700}};
}
