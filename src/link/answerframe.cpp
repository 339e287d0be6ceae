/*
 * Cuts an answer out of received text and checks it against its last two characters, returning the
 * line as cut along with its body, absent when the checksum differs.
 */
#include "link/answerframe.h"

#include "link/wiretext.h"

namespace zent {

QString cutAnswer(const QString &buffer)
{
    QString answer;
    bool collecting = false;
    for (QChar c : buffer) {
        // The "$" is kept, and later spans are joined on: "x$ab\ny$cd" gives "$ab$cd".
        if (c == QLatin1Char('$'))
            collecting = true;
        if (c == QLatin1Char('\n'))
            collecting = false;
        if (collecting)
            answer.append(c);
    }
    return answer;
}

std::optional<QString> checkedAnswer(const QString &collected)
{
    const qsizetype n = collected.size();
    if (n < 2)
        return std::nullopt;
    const QString body = collected.left(n - 2);
    if (checksum(body) != collected.right(2))
        return std::nullopt;
    return body;
}

ReceivedAnswer receivedAnswer(const QString &buffer)
{
    const QString line = cutAnswer(buffer);
    return {line, checkedAnswer(line)};
}

}  // namespace zent
