#include "backup/inifile.h"

#include "backup/backuptexts.h"
#include "files/ownerfile.h"
#include "link/wiretext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zent {

namespace {

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(text.at(begin)))
        ++begin;
    while (end > begin && blank(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin);
}

// A name as a non-null string, so that an empty name still marks its line.
QString nameOf(QStringView text)
{
    return text.isEmpty() ? QLatin1String("") : text.toString();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool quoted(QStringView value)
{
    return value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front();
}

// The value without one pair of matching quotes around it.
QStringView unquoted(QStringView value)
{
    return quoted(value) ? value.sliced(1, value.size() - 2) : value;
}

}  // namespace

IniFile::IniFile(const QString &path) : m_path(path) {}

IniFile::Line IniFile::parse(QStringView decoded)
{
    Line line;
    const QStringView text = trimBlanks(decoded);
    line.blank = text.isEmpty();
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        line.section = nameOf(trimBlanks(close < 0 ? text.sliced(1) : text.sliced(1, close - 1)));
        return line;
    }
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals >= 0) {
        line.key = nameOf(trimBlanks(text.first(equals)));
        line.value = unquoted(trimBlanks(text.sliced(equals + 1))).toString();
    }
    return line;
}

bool IniFile::load(QString *error)
{
    m_lines.clear();
    m_incomplete = false;
    QFile file(m_path);
    if (!file.exists())
        return true;
    const auto refuse = [&](const QString &reason) {
        m_incomplete = true;
        if (error)
            *error = reason;
        return false;
    };
    const QString tooLarge =
        BackupTexts::FileTooLarge.arg(countedNoun(MaxFileBytes, BackupTexts::BytesAfterMore));
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    if (file.size() > MaxFileBytes)
        return refuse(tooLarge);
    // In pieces up to one byte past the limit: a device that gives no size (a pipe, /dev/zero)
    // is refused as soon as it says more than a settings file can hold.
    QByteArray data;
    while (data.size() <= MaxFileBytes) {
        const QByteArray piece = file.read(qMin<qint64>(qint64(16) * 1024, MaxFileBytes + 1 - data.size()));
        if (piece.isEmpty())
            break;
        data += piece;
    }
    if (data.size() > MaxFileBytes)
        return refuse(tooLarge);
    if (file.error() != QFileDevice::NoError)
        return refuse(file.errorString());
    setContents(data);
    return true;
}

void IniFile::setContents(const QByteArray &data)
{
    m_lines.clear();
    m_incomplete = false;
    m_newLineEnd = QByteArrayLiteral("\r\n");
    // One byte is one character in CP1251, so byte and character positions agree; should the
    // decoder ever see it otherwise, each line is decoded on its own.
    const QString decoded = fromWire(data);
    const bool sameLength = decoded.size() == data.size();
    m_lines.reserve(data.count('\n') + 1);

    bool endSeen = false;
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype lf = data.indexOf('\n', start);
        const bool finished = lf >= 0;
        if (!finished)
            lf = data.size();
        qsizetype length = lf - start;
        QByteArray end;
        if (finished) {
            end = QByteArrayLiteral("\n");
            if (length > 0 && data.at(lf - 1) == '\r') {
                --length;
                end = QByteArrayLiteral("\r\n");
            }
            // Lines this file gets follow the line ends it already has.
            if (!endSeen)
                m_newLineEnd = end;
            endSeen = true;
        }
        const QByteArray bytes = data.mid(start, length);
        Line line = sameLength ? parse(QStringView(decoded).sliced(start, length)) : parse(fromWire(bytes));
        line.text = bytes;
        line.end = end;
        m_lines.append(std::move(line));
        start = lf + 1;
    }
}

QByteArray IniFile::contents() const
{
    QByteArray content;
    for (const Line &line : m_lines)
        content += line.text + line.end;
    return content;
}

qsizetype IniFile::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (!m_lines.at(i).section.isNull() && sameName(m_lines.at(i).section, section))
            return i;
    return -1;
}

qsizetype IniFile::sectionEnd(qsizetype sectionLine) const
{
    qsizetype i = sectionLine + 1;
    while (i < m_lines.size() && m_lines.at(i).section.isNull())
        ++i;
    return i;
}

qsizetype IniFile::findKey(qsizetype sectionLine, const QString &key) const
{
    const qsizetype end = sectionEnd(sectionLine);
    for (qsizetype i = sectionLine + 1; i < end; ++i)
        if (!m_lines.at(i).key.isNull() && sameName(m_lines.at(i).key, key))
            return i;
    return -1;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &fallback) const
{
    const qsizetype sectionLine = findSection(section);
    if (sectionLine < 0)
        return fallback;
    const qsizetype keyLine = findKey(sectionLine, key);
    return keyLine < 0 ? fallback : m_lines.at(keyLine).value;
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    const qsizetype sectionLine = findSection(section);
    return sectionLine >= 0 && findKey(sectionLine, key) >= 0;
}

void IniFile::insertLine(qsizetype index, const QString &text)
{
    // The line before gets a line end if it was the file's unfinished last line.
    if (index > 0 && m_lines.at(index - 1).end.isEmpty())
        m_lines[index - 1].end = m_newLineEnd;
    Line line = parse(text);
    line.text = toWire(text);
    line.end = m_newLineEnd;
    m_lines.insert(index, std::move(line));
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    QString clean = value;
    clean.remove(QLatin1Char('\n'));
    clean.remove(QChar(13));
    // Reading takes one pair of quotes off: a value in quotes of its own keeps them.
    if (quoted(clean))
        clean = clean.front() + clean + clean.front();
    const QString keyLine = key + QLatin1Char('=') + clean;

    const qsizetype sectionLine = findSection(section);
    if (sectionLine < 0) {
        insertLine(m_lines.size(), QLatin1Char('[') + section + QLatin1Char(']'));
        insertLine(m_lines.size(), keyLine);
        return;
    }
    const qsizetype existing = findKey(sectionLine, key);
    if (existing >= 0) {
        const QByteArray end = m_lines.at(existing).end;
        m_lines[existing] = parse(keyLine);
        m_lines[existing].text = toWire(keyLine);
        m_lines[existing].end = end;
        return;
    }
    // After the section's last line that is not blank, so that a blank line before the next
    // section stays where it is.
    qsizetype at = sectionEnd(sectionLine);
    while (at > sectionLine + 1 && m_lines.at(at - 1).blank)
        --at;
    insertLine(at, keyLine);
}

bool IniFile::save(QString *error) const
{
    if (m_incomplete) {
        if (error)
            *error = BackupTexts::FileNotRead;
        return false;
    }
    const QByteArray content = contents();
    const bool isNew = !QFileInfo::exists(m_path);
    QSaveFile file(m_path);
    // Unbuffered, so that a short write shows in what write returns: a failed flush at commit
    // time would otherwise go unnoticed and a cut file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // The temporary file gets the access of a file it replaces; a new one would get everyone's
    // read access.
    if (isNew ? !makeOwnerOnly(file, error) : !keepAccessOf(m_path, file, error)) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (file.write(content) != content.size()) {
        if (error)
            *error = file.error() != QFileDevice::NoError ? file.errorString() : BackupTexts::FileCut;
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace zent
