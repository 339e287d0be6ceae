#include "backup/bulkanswer.h"

#include "backup/backuptexts.h"
#include "link/secretmarkers.h"

namespace zent {

namespace {

// The character at 1-based position pos, or a null character beyond the end.
QChar at(const QString &text, int pos)
{
    return pos <= text.size() ? text.at(pos - 1) : QChar();
}

bool isChannelDigit(QChar c)
{
    return c >= QLatin1Char('1') && c <= QLatin1Char('8');
}

BulkAnswer fileInto(int entry, const QString &block)
{
    return {entry, block, QString(), BulkThen::Next};
}
BulkAnswer logged(const QString &line, BulkThen then = BulkThen::Next)
{
    return {0, QString(), line, then};
}

// Input-module answers by module number, command letter and channel (the first table).
std::optional<BulkAnswer> moduleAnswer(const QString &text)
{
    if (at(text, 2) != QLatin1Char('~'))
        return std::nullopt;
    const QChar module = at(text, 3);
    const QChar letter = at(text, 6);
    const QChar channel = at(text, 7);
    const QString block = text.mid(6);
    if (letter == QLatin1Char('a'))
        return fileInto(entryOf(BlockId::Calibration), block);
    if (module == QLatin1Char('0') && letter == QLatin1Char('u') && isChannelDigit(channel))
        return fileInto(entryOf(BlockId::Channel1) + channel.digitValue() - 1, block);
    if (module == QLatin1Char('0') && letter == QLatin1Char('u') && channel == QLatin1Char('9'))
        return fileInto(entryOf(BlockId::Discrete000), block);
    if (module == QLatin1Char('9') && letter == QLatin1Char('u') && channel == QLatin1Char('9'))
        return fileInto(entryOf(BlockId::Discrete999), block);
    if (letter == QLatin1Char('A'))
        return logged(BackupTexts::CalibrationSet);
    if (module == QLatin1Char('0') && letter == QLatin1Char('U') && isChannelDigit(channel))
        return logged(BackupTexts::ChannelSet.arg(channel));
    if (module == QLatin1Char('0') && letter == QLatin1Char('U') && channel == QLatin1Char('9'))
        return logged(BackupTexts::Discrete000Set);
    if (module == QLatin1Char('9') && letter == QLatin1Char('U') && channel == QLatin1Char('9'))
        return logged(BackupTexts::Discrete999Set);
    return std::nullopt;
}

// The controller row whose block an answer with this letter brings: a row whose tag the answer
// carries right after the letter, else the letter's untagged row; 0 when no row reads that letter.
int blockEntryOf(const QString &text, QChar letter)
{
    int untagged = 0;
    for (int entry = entryOf(BlockId::Period); entry <= BulkRowCount; ++entry) {
        const BlockRecord &row = rowRecord(entry);
        if (row.readLetter() != letter)
            continue;
        if (row.tag.isEmpty())
            untagged = entry;
        else if (text.contains(letter + row.tag))
            return entry;
    }
    return untagged;
}

// Everything else by the letter at position 5 (the second table): a block is filed into the row
// that reads it, a confirmation is logged.
BulkAnswer controllerAnswer(const QString &text)
{
    const QString block = text.mid(5);
    if (const int entry = blockEntryOf(text, at(text, 5)))
        return fileInto(entry, block);
    switch (at(text, 5).unicode()) {
    case 'A': return logged(BackupTexts::TimeoutSet);
    case 'C': return logged(BackupTexts::ConfigurationSet);
    case 'D': return logged(BackupTexts::TimeSet, BulkThen::End);
    case 'E': return logged(BackupTexts::PeriodSet);
    case 'F':
        if (text.contains(QLatin1String("F<ftp>")))
            return logged(BackupTexts::FtpSet);
        if (text.contains(QLatin1String("F<ntp>")))
            return logged(BackupTexts::NtpSet);
        return {0, QString(), QString(), BulkThen::PhoneChain};
    case 'I': return logged(BackupTexts::ResetCommand);
    case 'M': return logged(BackupTexts::KoralKSet);
    case 'P': return logged(BackupTexts::KoralPcSet);
    case 'R': return logged(BackupTexts::ModesChanged);
    case 'X': return logged(BackupTexts::PumpControlSet);
    default: return {};
    }
}

}  // namespace

BulkAnswer classifyBulkAnswer(const QString &answer)
{
    QString text = answer;
    if (at(text, 2) == QLatin1Char('~')) {
        // A module that is absent ends the run. Looked at before the module checksum comes off,
        // since the short status answer may carry no checksum of its own.
        if (at(text, 3) == QLatin1Char('N'))
            return {0, QString(), QString(), BulkThen::End};
        // The module's own checksum and the CR that may follow it are not part of the block.
        text.chop(text.endsWith(QChar(13)) ? 3 : 2);
        if (std::optional<BulkAnswer> module = moduleAnswer(text))
            return *module;
    }
    return controllerAnswer(text);
}

RowVerdict rowVerdict(const BulkAnswer &taken, int entry, bool write)
{
    if (!write)
        return taken.entry == entry ? RowVerdict::Done : RowVerdict::Missed;
    if (taken.then == BulkThen::PhoneChain)
        return entry == PhoneEntry ? RowVerdict::Pending : RowVerdict::Missed;
    return taken.logLine.isEmpty() ? RowVerdict::Missed : RowVerdict::Done;
}

QString maskPassword(const QString &collected)
{
    return hideSecrets(collected, [](QStringView) { return QStringLiteral("***"); });
}

}  // namespace zent
