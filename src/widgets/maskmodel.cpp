/*
 * Holds an edit mask as a row of places, each either a fixed character or an input place with the
 * character entered there, a null QChar meaning none. The constructor parses the mask, and the
 * other methods change only the entered values, so positions keep their meaning. type, paste and
 * setEnteredText find input places with nextInput and let accepts judge each character, but treat
 * a refused one differently: type returns -1, paste skips it or stops, and setEnteredText leaves
 * its place empty.
 */
#include "widgets/maskmodel.h"

namespace zent {

MaskModel::MaskModel(const QString &delphiMask)
{
    // Split "mask;keepLiterals;blank" at the last two separators that are not escaped.
    QString mask = delphiMask;
    const QStringList parts = delphiMask.split(QLatin1Char(';'));
    // "00:00;1;_" gives the mask "00:00", fixed characters kept and "_" as the blank. With fewer
    // than three parts, or a last part that is not one character, the whole text is the mask and
    // its semicolons are fixed characters.
    if (parts.size() >= 3 && parts.at(parts.size() - 1).size() == 1
        && !delphiMask.endsWith(QLatin1String("\\;"))) {
        m_blank = parts.last().at(0);
        m_keepLiterals = parts.at(parts.size() - 2) != QLatin1String("0");
        mask = parts.mid(0, parts.size() - 2).join(QLatin1Char(';'));
    }
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        switch (c.unicode()) {
        case '!':
        case '>':
        case '<': break;  // display flags, no position
        case '\\':
            // The character after a backslash is used up here, so "\0" is a fixed zero and no
            // digit place. A backslash at the very end adds nothing.
            if (i + 1 < mask.size())
                m_slots.append({Kind::Literal, mask.at(++i), QChar()});
            break;
        // Both codes share one kind, as do the upper and lower case letters below: the model does
        // not tell a place that must be filled from one that may stay empty.
        case '0':
        case '9': m_slots.append({Kind::Digit, QChar(), QChar()}); break;
        case '#': m_slots.append({Kind::DigitOrSign, QChar(), QChar()}); break;
        case 'L':
        case 'l': m_slots.append({Kind::Letter, QChar(), QChar()}); break;
        case 'A':
        case 'a': m_slots.append({Kind::AlphaNum, QChar(), QChar()}); break;
        case 'C':
        case 'c': m_slots.append({Kind::Any, QChar(), QChar()}); break;
        case '_': m_slots.append({Kind::Literal, QLatin1Char(' '), QChar()}); break;
        default: m_slots.append({Kind::Literal, c, QChar()}); break;
        }
    }
}

bool MaskModel::accepts(int pos, QChar c) const
{
    // The range test lets callers pass the size() that nextInput returns when no place is left.
    // Null is refused because it marks an empty place.
    if (pos < 0 || pos >= size() || c.isNull())
        return false;
    switch (m_slots[pos].kind) {
    case Kind::Literal: return false;
    // Compared by range because QChar::isDigit() also takes digits of other scripts.
    case Kind::Digit: return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    case Kind::DigitOrSign:
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+')
            || c == QLatin1Char('-');
    case Kind::Letter: return c.isLetter();
    case Kind::AlphaNum: return c.isLetterOrNumber();
    case Kind::Any: return c.isPrint();
    }
    return false;
}

QString MaskModel::shownText() const
{
    QString shown;
    // Exactly one character per place, so an index in this text is a mask position.
    for (const Slot &s : m_slots)
        shown.append(s.kind == Kind::Literal ? s.literal : (s.value.isNull() ? m_blank : s.value));
    return shown;
}

QString MaskModel::enteredText() const
{
    QString text;
    for (const Slot &s : m_slots) {
        if (s.kind == Kind::Literal) {
            if (m_keepLiterals)
                text.append(s.literal);
        } else if (!s.value.isNull()) {
            // Empty places are left out, not shown as blanks: "12:__" reads as "12:" with fixed
            // characters kept and "12" without.
            text.append(s.value);
        }
    }
    return text;
}

void MaskModel::clear()
{
    for (Slot &s : m_slots)
        s.value = QChar();
}

void MaskModel::setEnteredText(const QString &text)
{
    clear();
    int pos = 0;
    for (QChar c : text) {
        if (m_keepLiterals && pos < size() && isLiteral(pos) && m_slots[pos].literal == c) {
            ++pos;
            continue;
        }
        pos = nextInput(pos);
        if (pos >= size())
            break;
        // A refused character still uses up its place, so the later ones keep theirs: "1x34" in
        // the mask "0000" shows as "1_34" when the blank is "_".
        if (accepts(pos, c))
            m_slots[pos].value = c;
        ++pos;
    }
}

int MaskModel::type(int pos, QChar c)
{
    pos = nextInput(pos);
    if (!accepts(pos, c))
        return -1;
    m_slots[pos].value = c;
    // Returns the next input place, or size() when none follows.
    return nextInput(pos + 1);
}

int MaskModel::inputCount() const
{
    int count = 0;
    for (const Slot &s : m_slots)
        count += s.kind == Kind::Literal ? 0 : 1;
    return count;
}

int MaskModel::paste(int pos, const QString &text, bool *refused)
{
    *refused = false;
    // A text that begins with the fixed characters just before pos (all of them, or the last few)
    // starts where they stand.
    int first = pos;
    while (first > 0 && isLiteral(first - 1))
        --first;
    const QString shown = shownText();
    // The longest run is tried first. With the mask "+7(000)" and pos 3, the text "+7(912" moves
    // pos back to 0 and its first three characters match the fixed ones; otherwise the 7 would be
    // taken as the first digit.
    for (int start = first; start < pos; ++start)
        if (text.startsWith(QStringView(shown).sliced(start, pos - start))) {
            pos = start;
            break;
        }
    // Characters found among the mask's fixed ones are dropped quietly where they do not fit,
    // while others end the paste as refused.
    QString literals;
    for (const Slot &s : m_slots)
        if (s.kind == Kind::Literal)
            literals.append(s.literal);
    for (const QChar c : text) {
        if (pos < size() && isLiteral(pos) && m_slots[pos].literal == c) {
            ++pos;
            continue;
        }
        const int place = nextInput(pos);
        if (accepts(place, c)) {
            m_slots[place].value = c;
            // Not nextInput: pos may rest on a fixed place so that the text's next character can
            // match it.
            pos = place + 1;
        } else if (!literals.contains(c)) {
            *refused = true;
            break;
        }
    }
    return pos;
}

void MaskModel::erase(int from, int to)
{
    // The range excludes to and is clipped to the mask. Fixed places in it are unaffected, as they
    // are shown from literal, not value.
    for (int i = qMax(0, from); i < qMin(to, size()); ++i)
        m_slots[i].value = QChar();
}

int MaskModel::nextInput(int pos) const
{
    pos = qMax(0, pos);
    while (pos < size() && isLiteral(pos))
        ++pos;
    return pos;
}

int MaskModel::previousInput(int pos) const
{
    // Looks strictly before pos and gives -1 when only fixed places, or none, stand there.
    pos = qMin(pos, size()) - 1;
    while (pos >= 0 && isLiteral(pos))
        --pos;
    return pos;
}

}  // namespace zent
