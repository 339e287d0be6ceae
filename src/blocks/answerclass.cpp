#include "blocks/answerclass.h"

#include "blocks/blockcatalogue.h"
#include "blocks/blockcodec.h"

namespace zent {

namespace {

// "$ZEX" and a parameter's three-digit code: what comes before its value.
constexpr qsizetype ParameterHeadLength = 7;

// The character at 1-based position pos, or a null character beyond the end.
QChar at(const QString &text, qsizetype pos)
{
    return pos <= text.size() ? text.at(pos - 1) : QChar();
}

bool inScope(const BlockRecord &record, AnswerScope scope)
{
    return scope == AnswerScope::AllBlocks || record.isRow();
}

// Positions 5 to 7 of a parameter answer as a decimal number, or -1 when they are not one.
int parameterCode(const QString &answer)
{
    const QString digits = answer.mid(4, 3);
    if (digits.isEmpty())
        return -1;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    return digits.toInt();
}

// A module answer (position 2 "~") with its module's checksum and the CR that may follow it removed.
QString moduleData(const QString &answer)
{
    QString data = answer;
    data.chop(data.endsWith(QChar(13)) ? 3 : 2);
    return data;
}

const BlockRecord *moduleBlock(const QString &data, AnswerScope scope, bool *confirmation)
{
    const QChar letter = at(data, 6);
    for (const BlockRecord *record : blockRecords()) {
        if (!record->module || !inScope(*record, scope))
            continue;
        if (!record->moduleDigit.isNull() && at(data, 3) != record->moduleDigit)
            continue;
        if (!record->channelDigit.isNull() && at(data, 7) != record->channelDigit)
            continue;
        if (letter == record->readLetter() || letter == record->writeLetter()) {
            *confirmation = letter == record->writeLetter();
            return record;
        }
    }
    return nullptr;
}

const BlockRecord *parameterBlock(const QString &answer)
{
    const int code = parameterCode(answer);
    if (code < 0)
        return nullptr;
    const BlockRecord *other = nullptr;
    for (const BlockRecord *record : blockRecords()) {
        if (record->parameterCode == code)
            return record;
        if (record->parameterCode < 0)
            other = record;
    }
    return other;
}

// The block whose letter is at position 5: a block whose tag the answer carries, else the letter's
// one untagged block.
const BlockRecord *letterBlock(const QString &answer, AnswerScope scope, bool *confirmation)
{
    const QChar letter = at(answer, 5);
    const BlockRecord *untagged = nullptr;
    for (const BlockRecord *record : blockRecords()) {
        if (record->module || record->parameterCode != 0 || !inScope(*record, scope))
            continue;
        const bool write = letter == record->writeLetter();
        if (letter != record->readLetter() && !write)
            continue;
        if (record->tag.isEmpty()) {
            if (!untagged) {
                untagged = record;
                *confirmation = write;
            }
        } else if (answer.contains(record->tag)) {
            *confirmation = write;
            return record;
        }
    }
    return untagged;
}

const LiveRecord *liveAnswer(QChar letter)
{
    for (const LiveRecord &record : liveRecords())
        if (!record.letter.isNull() && record.letter == letter)
            return &record;
    return nullptr;
}

}  // namespace

AnswerClass classifyAnswer(const QString &answer, AnswerScope scope)
{
    AnswerClass taken;
    QString text = answer;
    if (at(text, 2) == QLatin1Char('~')) {
        taken.live = &liveRecord(LiveId::ModuleAnswer);
        // The short status answer may carry no checksum of its own.
        if (at(text, 3) == QLatin1Char('N')) {
            taken.moduleAbsent = true;
            return taken;
        }
        text = moduleData(text);
        taken.block = moduleBlock(text, scope, &taken.confirmation);
        if (taken.block) {
            taken.blockText = text.mid(6);
            return taken;
        }
        // The window hands every module answer to the module's handler; a data-tab run reads one that
        // no row takes as any other answer.
        if (scope == AnswerScope::AllBlocks)
            return taken;
        taken.live = nullptr;
    }
    if (scope == AnswerScope::AllBlocks && at(text, 4) == QLatin1Char('X')) {
        taken.block = parameterBlock(text);
        if (taken.block)
            taken.blockText = text.mid(ParameterHeadLength);
        return taken;
    }
    if (text.size() < 5)
        return taken;
    taken.block = letterBlock(text, scope, &taken.confirmation);
    if (taken.block)
        taken.blockText = text.mid(5);
    else
        taken.live = liveAnswer(at(text, 5));
    return taken;
}

bool confirmsWrite(const AnswerClass &taken, const BlockRecord &record, const QString &text)
{
    if (taken.block != &record)
        return false;
    if (!record.writeEchoed)
        return taken.confirmation;
    // Compared as the block's values, so that a channel given back as "03" confirms "3".
    const BlockCodec &codec = blockCodecOf(record.id);
    if (!codec.read)
        return taken.blockText.trimmed() == text.trimmed();
    const std::optional<QStringList> given = codec.read(taken.blockText.trimmed());
    const std::optional<QStringList> written = codec.read(text.trimmed());
    return given && written && *given == *written;
}

QString answerHead(const QString &command)
{
    const QString module = QLatin1Char('!') + QLatin1String(ModuleCommandHead);
    // An input-module command: the module answers with its number and the command's letter.
    if (command.startsWith(module) && command.size() >= 9)
        return QLatin1String(ModuleAnswerHead) + command.mid(5, 4);
    if (!command.startsWith(QLatin1String(ControllerCommandHead)) || command.size() < 5)
        return QString();
    // "Z" and "K" answer any command as refusals: an answer with such a head keeps the quiet rule.
    const QChar letter = command.at(4);
    if (letter == QLatin1Char(RefusalLetter) || letter == QLatin1Char(ChecksumReportLetter))
        return QString();
    if (command.at(3) == QLatin1Char('X'))
        return command.size() >= 7 ? QLatin1Char('$') + command.mid(1, 6) : QString();
    return QLatin1Char('$') + command.mid(1, 4);
}

}  // namespace zent
