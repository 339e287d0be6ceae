/*
 * Turns bytes from the tool into answers: feed collects text, takeLine cuts it at each LF, and
 * reply takes one line through the identification test, the checksum and the first rule that
 * accepts it. Module commands travel inside controller commands and pass a second checksum and a
 * rule list of their own. The rules reach the block store through readBlock and writeBlock, which
 * also turn the store's notes into log lines. wireLine then adds the outer checksum and LF to the
 * answer text.
 */
#include "controller/controllermodel.h"

#include "blocks/blockcatalogue.h"
#include "blocks/liverecords.h"
#include "controller/controllerrules.h"
#include "link/handshake.h"
#include "link/wiretext.h"

namespace zent {

namespace {

// "!" and the module head: an input-module command carried in a controller command.
QString moduleCommandPrefix()
{
    return QLatin1Char('!') + QLatin1String(ModuleCommandHead);
}

}  // namespace

QString ControllerModel::moduleStatusAnswer(char status)
{
    return QLatin1String(ModuleAnswerHead) + QLatin1Char(status);
}

ControllerModel::ControllerModel(BlockStore &store) : m_store(store)
{
    // The clock starts before the rules are installed, so secondsRunning is valid for them from
    // the start. Rules are tried in the order they were added: where two accept the same command,
    // the earlier one answers.
    m_clock.start();
    installSettingsRules(*this);
    installLiveRules(*this);
    installModuleRules(*this);
}

void ControllerModel::feed(const QByteArray &bytes)
{
    m_input += fromWire(bytes);
}

std::optional<QString> ControllerModel::takeLine()
{
    // Only one line is taken per call and the rest stays in the buffer, so the caller repeats
    // until nothing comes back. A half line waits for the next feed.
    const qsizetype lf = m_input.indexOf(QLatin1Char('\n'));
    if (lf < 0) {
        // Whatever stands before a lost LF is not kept for ever.
        if (m_input.size() > MaxInput)
            m_input.clear();
        return std::nullopt;
    }
    QString line = m_input.left(lf);
    m_input.remove(0, lf + 1);
    return line;
}

void ControllerModel::restart()
{
    m_handshakeDone = false;
    m_input.clear();
}

QByteArray ControllerModel::atGmm()
{
    return QByteArrayLiteral("at+gmm\r\n");
}

bool ControllerModel::isIdentificationReply(const QString &line)
{
    // takeLine has already removed the LF, so the expected text loses its own too; the checksum is
    // still part of the comparison.
    return line == withChecksumAndLf(QLatin1String(IdentificationReply)).chopped(1);
}

bool ControllerModel::checksumHolds(const QString &line)
{
    return line.size() >= 3 && checksum(line.chopped(2)) == line.right(2);
}

bool ControllerModel::isWrite(const QString &line)
{
    // A parameter is read with its three-digit code alone and written with a value after it (the
    // line ends with its two checksum characters).
    const QString &parameterHead = blockRecord(BlockId::ParameterByCode).read;
    // With the head "!ZEX", "!ZEX257" and its checksum is 9 characters: 9 - 2 = 7 is not above 4 +
    // 3, so it is a read. "!ZEX25716" gives 11 - 2 = 9, a write.
    if (line.startsWith(parameterHead))
        return line.size() - 2 > parameterHead.size() + 3;
    // The letter's place depends on the head before it: index 4 in "!ZESE", index 8 in
    // "!#VLK000U".
    const qsizetype letterAt = line.startsWith(moduleCommandPrefix()) ? 8 : 4;
    if (line.size() <= letterAt)
        return false;
    const QChar letter = line.at(letterAt);
    return letter.isUpper() && letter != QLatin1Char('V') && letter != QLatin1Char('T');
}

QByteArray ControllerModel::wireLine(const QString &answerText)
{
    return toWire(withChecksumAndLf(answerText));
}

QString ControllerModel::moduleAnswer(const QString &data)
{
    // The checksum covers the data without the "$". This is the inner frame only; wireLine puts
    // the controller's checksum and LF around it.
    return QLatin1Char('$') + data + checksum(data) + QChar(13);
}

ControllerReply ControllerModel::reply(const QString &line)
{
    // Tested before the "!" check below, which would drop any line without that sign unanswered.
    if (isIdentificationReply(line)) {
        m_handshakeDone = true;
        // The confirmation: "$" and the identification reply.
        return {QLatin1Char('$') + QLatin1String(IdentificationReply), false, {}};
    }
    if (!line.startsWith(QLatin1Char('!')))
        return {};
    // Short answers repeat the command's fourth character, "S" for "!ZESc"; a line too short to
    // have one gets "S".
    const QString head =
        QLatin1String(ControllerAnswerHead) + (line.size() > 3 ? line.at(3) : QLatin1Char('S'));
    // Checked before any rule runs, so a garbled write never reaches the store.
    if (!checksumHolds(line))
        return {head + QLatin1Char(ChecksumReportLetter), false, {}};
    const QString command = line.chopped(2);
    if (command.startsWith(moduleCommandPrefix()))
        return moduleReply(command.mid(1));
    for (const CommandRule &rule : std::as_const(m_rules))
        if (std::optional<ControllerReply> reply = rule(command))
            return *reply;
    return {head + QLatin1Char(RefusalLetter), false, {}};
}

ControllerReply ControllerModel::moduleReply(const QString &inner)
{
    // inner: "#VLK", module, letter, parameters, the module checksum and CR.
    if (modulesAbsent)
        return {moduleStatusAnswer('N'), false, {}};
    // The CR stands after the module's checksum, so it has to go before the last two characters
    // can be compared.
    QString body = inner;
    if (body.endsWith(QChar(13)))
        body.chop(1);
    if (!checksumHolds(body))
        return {moduleStatusAnswer('S'), false, {}};
    body.chop(2);
    for (const ModuleRule &rule : std::as_const(m_moduleRules))
        if (std::optional<ControllerReply> reply = rule(body))
            return *reply;
    return {moduleStatusAnswer(RefusalLetter), false, {}};
}

ControllerReply ControllerModel::needsController()
{
    return {QString(), true, {}};
}

ControllerReply ControllerModel::readBlock(const QString &key, const QString &head, const QString &refusal)
{
    // Asked first to keep two cases apart: a key with no place needs a real controller, while a
    // block that is merely missing gets the refusal and the store's note.
    if (!m_store.keeps(key))
        return needsController();
    QString why;
    if (const std::optional<QString> text = m_store.block(key, &why))
        return {head + *text, false, {}};
    ControllerReply reply{refusal, false, {}};
    if (!why.isEmpty())
        reply.notes.append({why, Colors::Red});
    return reply;
}

ControllerReply ControllerModel::writeBlock(const QString &key, const QString &text, const QString &head,
                                            const QString &refusal)
{
    if (!m_store.keeps(key))
        return needsController();
    QString note;
    const bool kept = m_store.setBlock(key, text, &note);
    ControllerReply reply{kept ? head + text : refusal, false, {}};
    if (!note.isEmpty())
        reply.notes.append({note, kept ? Colors::Blue : Colors::Red});
    return reply;
}

QString ControllerModel::blockOrEmpty(const QString &key)
{
    // The store's reason is dropped here, so the caller cannot tell a missing block from an empty
    // one and nothing is logged.
    QString why;
    return m_store.block(key, &why).value_or(QString());
}

void ControllerModel::addPairedBlock(const QString &readCommand, const QString &writeHead, const QString &key)
{
    addRule([this, readCommand, writeHead, key](const QString &command) -> std::optional<ControllerReply> {
        const QString head = QLatin1Char('$') + command.mid(1, 4);
        const QString refusal =
            QLatin1String(ControllerAnswerHead) + command.at(3) + QLatin1Char(RefusalLetter);
        if (command == readCommand)
            return readBlock(key, head, refusal);
        // The text starts at index 5, so writeHead must be five characters long: "!ZESE0300150"
        // stores "0300150" and is answered with "$ZESE0300150".
        if (command.startsWith(writeHead))
            return writeBlock(key, command.mid(5), head, refusal);
        return std::nullopt;
    });
}

}  // namespace zent
