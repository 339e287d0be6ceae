#pragma once
// The contents of a masked edit, following Delphi edit masks ("!\8\(999\)999-99-99;0;*"):
// which positions take input, what they accept, and the text with and without the fixed characters.
#include <QString>
#include <QVector>

namespace zent {

class MaskModel {
public:
    explicit MaskModel(const QString &delphiMask = QString());

    int size() const { return int(m_slots.size()); }
    bool isLiteral(int pos) const { return m_slots[pos].kind == Kind::Literal; }
    // A place that takes a decimal digit and nothing else.
    bool isDigitPlace(int pos) const { return m_slots[pos].kind == Kind::Digit; }
    // How many places take input.
    int inputCount() const;
    bool accepts(int pos, QChar c) const;
    QChar blank() const { return m_blank; }

    // As shown: literals, entered characters, and the blank character in unfilled places.
    QString shownText() const;
    // The entered characters in order, unfilled places left out; literals too unless the mask
    // says to keep them (";1").
    QString enteredText() const;
    // Places the characters of text into the input positions in order (a literal position also
    // takes its own character when the mask keeps literals); unaccepted characters leave a gap.
    void setEnteredText(const QString &text);
    void clear();

    // Puts c at the first input position at or after pos that exists; returns the position after
    // it, or -1 when c is not accepted there.
    int type(int pos, QChar c);
    // Puts a pasted text in from pos as the mask shows it: a text that carries the mask's fixed
    // characters in their places ("8(495)111-22-33", "111-22-33") fills the places between them, the
    // fixed characters just before pos included; a fixed character of the mask where an input place
    // stands is passed over. Stops at a character not accepted or with no place left (refused set).
    // Returns the position after the last character put in.
    int paste(int pos, const QString &text, bool *refused);
    // Empties the input positions in [from, to).
    void erase(int from, int to);
    // The first input position at or after pos (size() when none).
    int nextInput(int pos) const;
    // The last input position before pos (-1 when none).
    int previousInput(int pos) const;

private:
    enum class Kind { Literal, Digit, DigitOrSign, Letter, AlphaNum, Any };
    struct Slot {
        Kind kind;
        QChar literal;
        QChar value;  // null when unfilled
    };

    QVector<Slot> m_slots;
    bool m_keepLiterals = true;
    QChar m_blank = QLatin1Char('_');
};

}  // namespace zent
