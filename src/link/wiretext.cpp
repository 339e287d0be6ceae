#include "link/wiretext.h"

#include "link/linktexts.h"

#include <array>

namespace zent {

namespace {

// The characters of bytes 0x80..0xFF in code page 1251. Byte 0x98 has no character of its own and
// stands for U+0098, so that every byte survives a read and a write unchanged.
constexpr std::array<char16_t, 128> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr char Unmappable = 0x1A;

// The reverse of UpperHalf over the characters it holds; 0 where a character has no byte. It
// reaches just past U+2122, the highest character in UpperHalf.
struct ReverseTable {
    std::array<unsigned char, 0x2200> byteOf{};
    constexpr ReverseTable()
    {
        for (std::size_t i = 0; i < UpperHalf.size(); ++i)
            byteOf[UpperHalf[i]] = static_cast<unsigned char>(0x80 + i);
    }
};
constexpr ReverseTable Reverse;

}  // namespace

// A fixed table rather than QStringEncoder/QStringDecoder: those open a converter by name on every
// call, which costs more than the conversion, and the code page is not present in every Qt build.
QByteArray toWire(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            bytes.append(char(c));
            continue;
        }
        // A character beyond the first plane is two UTF-16 units but one character.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size()
            && QChar::isLowSurrogate(text.at(i + 1).unicode()))
            ++i;
        const unsigned char b = c < Reverse.byteOf.size() ? Reverse.byteOf[c] : 0;
        bytes.append(b != 0 ? char(b) : Unmappable);
    }
    return bytes;
}

std::optional<char32_t> firstUnmappable(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80 || (c < Reverse.byteOf.size() && Reverse.byteOf[c] != 0))
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size()
            && QChar::isLowSurrogate(text.at(i + 1).unicode()))
            return QChar::surrogateToUcs4(c, text.at(i + 1).unicode());
        return c;
    }
    return std::nullopt;
}

std::optional<QString> unmappableProblem(QStringView text)
{
    const std::optional<char32_t> lost = firstUnmappable(text);
    if (!lost)
        return std::nullopt;
    return LinkText::NotInCodePage.arg(
        QString::fromUcs4(&*lost, 1),
        QString::number(uint(*lost), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

QString fromWire(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = QChar(u < 0x80 ? char16_t(u) : UpperHalf[u - 0x80]);
    }
    return text;
}

int checksumValue(const QString &text)
{
    unsigned sum = 0;
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() > 0x7F) {
            ascii = false;
            break;
        }
        sum += c.unicode();
    }
    if (!ascii) {
        sum = 0;
        for (char b : toWire(text))
            sum += static_cast<unsigned char>(b);
    }
    return int(sum & 0xFF);
}

QString checksum(const QString &text)
{
    return QStringLiteral("%1").arg(checksumValue(text), 2, 16, QLatin1Char('0')).toUpper();
}

QString withChecksumAndCr(const QString &s)
{
    return s + checksum(s) + QChar(13);
}

QString withChecksumAndLf(const QString &s)
{
    return s + checksum(s) + QChar(10);
}

QString moduleCommand(const QString &inner)
{
    return QLatin1Char('!') + withChecksumAndCr(inner);
}

}  // namespace zent
