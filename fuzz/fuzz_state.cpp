// Fuzz target: the controller's live state answer with its module and date pieces, and the
// output-switch answer.
#include "livestate/stateanswer.h"
#include "fuzzsupport.h"

#include <QLocale>
#include <cmath>

using namespace zent;

namespace {

const QChar CR(13);

// Six characters that are digits with one point between them: the value as the controller means it.
std::optional<double> plainDecimal(const QString &text)
{
    if (text.size() != 6 || text.count(QLatin1Char('.')) != 1 || text.startsWith(QLatin1Char('.'))
        || text.endsWith(QLatin1Char('.')))
        return std::nullopt;
    QString digits = text;
    if (!onlyDecimalDigits(digits.remove(QLatin1Char('.'))))
        return std::nullopt;
    return QLocale::c().toDouble(text);
}

void requireReadableValue(const QString &field)
{
    require(field.size() == 7);
    // The background follows the state letter alone.
    require(analogNormal(field) == (field.at(0) == QLatin1Char('N')));
    const std::optional<double> value = analogValue(field);
    // Never an infinity or a NaN (an exponent may make six characters a large number).
    require(!value || std::isfinite(*value));
    // A value the controller writes with its point reads as that number.
    if (const std::optional<double> meant = plainDecimal(field.mid(1)))
        require(value && *value == *meant);
}

void checkDate(const QString &piece, const QString &time)
{
    const std::optional<QString> text = datePieceText(piece, time);
    // Shown exactly when six digits follow the letter: day, month and year of them, then the time.
    const QString digits = piece.mid(1, 6);
    require(text.has_value() == (digits.size() == 6 && onlyDecimalDigits(digits)));
    if (text)
        require(*text
                == digits.mid(4, 2) + QLatin1Char('.') + digits.mid(2, 2) + QLatin1Char('.') + digits.left(2)
                    + QLatin1Char(' ') + time);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = wireInput(data, size);
    const StateAnswer state = parseStateAnswer(answer);

    // The time is positions 8 to 13 as hh:mm:ss.
    if (answer.size() >= 13)
        require(state.time
                == answer.mid(7, 2) + QLatin1Char(':') + answer.mid(9, 2) + QLatin1Char(':')
                    + answer.mid(11, 2));
    // The pieces are the text from position 15 up to its last CR, cut after each CR: nothing lost,
    // nothing made up.
    const QString rest = answer.mid(14);
    require(state.pieces.join(QString()) == rest.left(rest.lastIndexOf(CR) + 1));
    for (const QString &piece : state.pieces) {
        require(piece.endsWith(CR) && piece.count(CR) == 1);
        checkDate(piece, state.time);
        if (!isModulePiece(piece))
            continue;
        const ModulePiece module = parseModulePiece(piece);
        require(module.address == piece.mid(1, 3));
        require(module.analog.size() <= 8 && module.discrete.size() <= 8);
        // An error status carries no values.
        if (!module.errorText.isEmpty())
            require(module.analog.isEmpty() && module.discrete.isEmpty());
        for (const QString &field : module.analog)
            requireReadableValue(field);
    }

    // Guard (position 6): 0 and 2 lime, 1 and 3 red, anything else leaves the lamp; power
    // (position 7): 0 lime, anything else red; a position the answer lacks leaves its lamp.
    Indicator expectedGuard = Indicator::Unchanged;
    if (answer.size() >= 6 && QStringLiteral("02").contains(answer.at(5)))
        expectedGuard = Indicator::Lime;
    else if (answer.size() >= 6 && QStringLiteral("13").contains(answer.at(5)))
        expectedGuard = Indicator::Red;
    require(guardColor(state.guard) == expectedGuard);
    const Indicator power = powerColor(state.power);
    if (answer.size() < 7)
        require(power == Indicator::Unchanged);
    else
        require(power == (answer.at(6) == QLatin1Char('0') ? Indicator::Lime : Indicator::Red));

    if (const std::optional<OutputAnswer> out = parseOutputAnswer(answer)) {
        require(out->index >= 0 && out->index <= 7 && answer.at(5) == QLatin1Char(char('0' + out->index)));
        require(out->done.has_value() == (answer.size() >= 8));
    }
    return 0;
}
