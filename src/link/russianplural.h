#pragma once
// Russian nouns after a number: "1 блок", "2 блока", "5 блоков", "21 блок", "111 блоков".
#include <QString>

namespace zent {

// Which of a noun's three forms follows a number; the last two digits decide.
enum class PluralForm {
    One,  // after 1, 21, 31 … 101, but not 11: "блок"
    Few,  // after 2 to 4, 22 to 24 …, but not 12 to 14: "блока"
    Many,  // after 0, 5 to 20, 25 to 30, 111 …: "блоков"
};
PluralForm pluralForm(qint64 count);

// A noun's three forms, in the case the text needs: {"блок", "блока", "блоков"} after a bare
// number, {"байта", "байт", "байт"} after "больше".
struct NounForms {
    QString one;
    QString few;
    QString many;
};

// The count, a blank and the noun in the form that follows the count: "21 блок".
QString countedNoun(qint64 count, const NounForms &noun);

}  // namespace zent
