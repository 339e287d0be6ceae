/*
 * Picks a Russian noun's form from the last two digits of its count and joins number and word.
 */
#include "link/russianplural.h"

namespace zent {

PluralForm pluralForm(qint64 count)
{
    // Taking the remainder before qAbs keeps even the lowest qint64 from overflowing; -111 gives
    // 11, so Many.
    const qint64 lastTwo = qAbs(count % 100);
    const qint64 last = lastTwo % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return PluralForm::Many;
    if (last == 1)
        return PluralForm::One;
    if (last >= 2 && last <= 4)
        return PluralForm::Few;
    return PluralForm::Many;
}

QString countedNoun(qint64 count, const NounForms &noun)
{
    const PluralForm form = pluralForm(count);
    const QString &word = form == PluralForm::One ? noun.one : form == PluralForm::Few ? noun.few : noun.many;
    return QString::number(count) + QLatin1Char(' ') + word;
}

}  // namespace zent
