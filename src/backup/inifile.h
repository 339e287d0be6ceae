#pragma once
// An INI file read and written the way the Windows profile-string functions do it, so that files
// exchanged with engineers on Windows keep their form: section and key names match without regard
// to case, a value is the text after the first "=" without surrounding blanks and without the
// double or single quotes around it, a write changes only the line of its key, and every other line
// keeps its bytes.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

namespace zent {

class IniFile {
public:
    // Files beyond this size are refused whole, neither read nor written: a settings file is a few
    // kilobytes, and a larger one is something else chosen by mistake.
    static constexpr qint64 MaxFileBytes = qint64(1024) * 1024;

    explicit IniFile(const QString &path);

    // Reads the file. A missing file reads as an empty one. False, with the reason, when the file
    // exists but cannot be read, is larger than MaxFileBytes or is no regular file (a device, a
    // FIFO or a folder is refused unopened: reading it could wait for ever); nothing of it is then
    // kept.
    bool load(QString *error = nullptr);
    // Takes data as the file's contents, as load does with what it reads.
    void setContents(const QByteArray &data);
    // The bytes save writes: every line with its own line end.
    QByteArray contents() const;

    // The value under section and key; fallback when the section or key is missing.
    QString readString(const QString &section, const QString &key, const QString &fallback = QString()) const;
    // The section holds the key.
    bool contains(const QString &section, const QString &key) const;
    // Sets the value: in place when the key exists, else at the end of its section, else in a new
    // section at the end. Line breaks in value are dropped, since they would split the line. A value
    // that begins and ends with the same quote gets one more pair, which reading takes off again.
    void writeString(const QString &section, const QString &key, const QString &value);

    // Saves the lines as saveAtomically does (files/atomicsave.h): whole or not at all, a link's
    // target replaced in place keeping its mode, owner and group, a new file readable by its owner
    // only (it holds passwords). False, with the reason, when that fails or the file was not read.
    bool save(QString *error = nullptr) const;

    // One line of the file as read or written.
    struct Line {
        QByteArray text;  // without its line end, in the file's code page (CP1251)
        QByteArray end;  // "\r\n", "\n" or nothing (the last line of a file without a final break)
        QString section;  // the name of a section line; null otherwise
        QString key;  // the name of a key line; null otherwise
        QString value;  // a key line's value, without the quotes around it
        bool blank = false;
    };

private:
    static Line parse(QStringView decoded);
    // Index of the first section line named section, or -1.
    qsizetype findSection(const QString &section) const;
    // Index of the first line of key within the section starting at sectionLine, or -1.
    qsizetype findKey(qsizetype sectionLine, const QString &key) const;
    // One past the last line that belongs to the section starting at sectionLine.
    qsizetype sectionEnd(qsizetype sectionLine) const;
    void insertLine(qsizetype index, const QString &text);

    QString m_path;
    QList<Line> m_lines;
    QByteArray m_newLineEnd = QByteArrayLiteral("\r\n");
    bool m_incomplete = false;  // the file could not be read: it must not be written over
};

}  // namespace zent

// Lines move as plain bytes when the list grows or a line is inserted (large files hold many).
Q_DECLARE_TYPEINFO(zent::IniFile::Line, Q_RELOCATABLE_TYPE);
