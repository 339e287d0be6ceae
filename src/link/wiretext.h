#pragma once
// Texts are Unicode inside the tool and CP1251 bytes on the wire; checksums are taken over those bytes.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace zent {

// A character code page 1251 has no byte for becomes SUB (0x1A), one per character.
QByteArray toWire(const QString &text);
QString fromWire(const QByteArray &bytes);

// The first character of text that code page 1251 has no byte for, as its code point; nothing when
// every character has one.
std::optional<char32_t> firstUnmappable(QStringView text);
// Why text cannot go on the line as it stands: the first character it would lose, named; nothing
// when every character goes out as itself.
std::optional<QString> unmappableProblem(QStringView text);

// Sum modulo 256 of the CP1251 bytes of text (equal to the sum of character codes for ASCII).
int checksumValue(const QString &text);
// The checksum as exactly two upper-case hexadecimal digits ("!ZESV" gives "69").
QString checksum(const QString &text);
// text, its checksum and CR: an inner (input-module) command.
QString withChecksumAndCr(const QString &s);
// text, its checksum and LF: a command line to the controller.
QString withChecksumAndLf(const QString &s);
// "!" and the inner command closed by its checksum and CR: an input-module command carried in a
// controller command.
QString moduleCommand(const QString &inner);

}  // namespace zent
