#pragma once
// The controller's live state answer ("$ZEST..."), its module and date pieces, the output-switch
// answer and the clock command text. Every part is taken only as far as the text carries it.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace zent {

// Positions 6 to 14 and the pieces of a state answer.
struct StateAnswer {
    std::optional<QChar> guard;  // position 6
    std::optional<QChar> power;  // position 7
    QString time;  // "hh:mm:ss" from positions 8-13
    QStringList pieces;  // from position 15, each with its CR; text after the last CR dropped
};
StateAnswer parseStateAnswer(const QString &answer);

enum class Indicator { Unchanged, Lime, Red };
Indicator guardColor(std::optional<QChar> guard);
Indicator powerColor(std::optional<QChar> power);

// "D" yy MM dd: day "." month "." year, a blank and the time; nothing when the piece lacks a digit.
std::optional<QString> datePieceText(const QString &piece, const QString &time);

// One input-module piece of the state answer ("5", number, status, analog channels, pairs).
struct ModulePiece {
    QString address;  // "000" or "999"
    QString errorText;  // set when position 5 reports an error
    QVector<QString> analog;  // the complete seven-character channels carried, from channel 1
    QVector<QChar> discrete;  // the first character of each pair carried, from input 1
};
// The piece's first character is "5" and its number "000" or "999".
bool isModulePiece(const QString &piece);
ModulePiece parseModulePiece(const QString &piece);

// An analog channel field: shown on the normal background when its state letter is "N".
bool analogNormal(const QString &field);
// The value of an analog channel field (characters 2 to 7); nothing when it does not convert.
std::optional<double> analogValue(const QString &field);
// A discrete pair's first character: "0" or "2" mean closed.
bool discreteClosed(QChar first);

// The output-switch answer: output index 0 to 7 (position 6), state (7) and "Y" when carried out (8).
struct OutputAnswer {
    int index = -1;
    std::optional<QChar> state;
    std::optional<bool> done;
};
std::optional<OutputAnswer> parseOutputAnswer(const QString &answer);

// yyMMddhhmmss of when, or only hhmmss with timeOnly.
QString controllerDateTimeText(const QDateTime &when, bool timeOnly);

}  // namespace zent
