#include "livestate/stateanswer.h"

#include "link/decimaltext.h"
#include "livestate/statetexts.h"
#include "link/numbertext.h"

namespace zent {

namespace {

const QChar CR(13);

// The character at a position counted from 1, as the layouts count them.
std::optional<QChar> at(const QString &text, qsizetype position)
{
    if (position < 1 || position > text.size())
        return std::nullopt;
    return text.at(position - 1);
}

}  // namespace

StateAnswer parseStateAnswer(const QString &answer)
{
    StateAnswer state;
    state.guard = at(answer, 6);
    state.power = at(answer, 7);
    state.time =
        answer.mid(7, 2) + QLatin1Char(':') + answer.mid(9, 2) + QLatin1Char(':') + answer.mid(11, 2);
    QString rest = answer.mid(14);
    qsizetype cr;
    while ((cr = rest.indexOf(CR)) >= 0) {
        state.pieces << rest.left(cr + 1);
        rest.remove(0, cr + 1);
    }
    return state;
}

Indicator guardColor(std::optional<QChar> guard)
{
    if (!guard)
        return Indicator::Unchanged;
    if (*guard == QLatin1Char('0') || *guard == QLatin1Char('2'))
        return Indicator::Lime;
    if (*guard == QLatin1Char('1') || *guard == QLatin1Char('3'))
        return Indicator::Red;
    return Indicator::Unchanged;
}

Indicator powerColor(std::optional<QChar> power)
{
    if (!power)
        return Indicator::Unchanged;
    return *power == QLatin1Char('0') ? Indicator::Lime : Indicator::Red;
}

std::optional<QString> datePieceText(const QString &piece, const QString &time)
{
    const QString digits = piece.mid(1, 6);
    if (digits.size() < 6 || !allDigits(digits))
        return std::nullopt;
    return digits.mid(4, 2) + QLatin1Char('.') + digits.mid(2, 2) + QLatin1Char('.') + digits.left(2)
        + QLatin1Char(' ') + time;
}

bool isModulePiece(const QString &piece)
{
    if (!piece.startsWith(QLatin1Char('5')))
        return false;
    const QString address = piece.mid(1, 3);
    return address == QLatin1String("000") || address == QLatin1String("999");
}

ModulePiece parseModulePiece(const QString &piece)
{
    ModulePiece module;
    // The fields end at character 77; the CR closing the piece is none of them.
    const QString body = (piece.endsWith(CR) ? piece.chopped(1) : piece).left(77);
    module.address = body.mid(1, 3);
    const std::optional<QChar> status = at(body, 5);
    if (!status)
        return module;
    switch (status->unicode()) {
    case 'S': module.errorText = StateText::PieceLinkError; return module;
    case 'B': module.errorText = StateText::PieceBlocked; return module;
    case 'C': module.errorText = StateText::PieceBadCommand; return module;
    case 'K': module.errorText = StateText::PieceBadChannel; return module;
    default: break;
    }
    for (int channel = 1; channel <= 8; ++channel) {
        const QString field = body.mid(5 + 7 * (channel - 1), 7);
        if (field.size() < 7)
            break;
        module.analog << field;
    }
    for (int input = 1; input <= 8; ++input) {
        const std::optional<QChar> first = at(body, 60 + 2 * input);
        if (!first)
            break;
        module.discrete << *first;
    }
    return module;
}

bool analogNormal(const QString &field)
{
    return field.startsWith(QLatin1Char('N'));
}

std::optional<double> analogValue(const QString &field)
{
    return commaDecimal(pointAsComma(field.mid(1, 6)));
}

bool discreteClosed(QChar first)
{
    return first == QLatin1Char('0') || first == QLatin1Char('2');
}

std::optional<OutputAnswer> parseOutputAnswer(const QString &answer)
{
    const std::optional<QChar> index = at(answer, 6);
    if (!index || *index < QLatin1Char('0') || *index > QLatin1Char('7'))
        return std::nullopt;
    OutputAnswer output;
    output.index = index->unicode() - '0';
    output.state = at(answer, 7);
    if (const std::optional<QChar> done = at(answer, 8))
        output.done = *done == QLatin1Char('Y');
    return output;
}

QString controllerDateTimeText(const QDateTime &when, bool timeOnly)
{
    const QString full = when.toString(QStringLiteral("yyMMddHHmmss"));
    return timeOnly ? full.right(6) : full;
}

}  // namespace zent
