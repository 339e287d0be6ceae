#pragma once
// Collects received bytes and finds where answers end: at an LF whose line (every run from "$" to LF
// of the piece, joined) passes its checksum. The line is cut and checked here once; whoever takes an
// answer gets it cut and checked. Linear in the bytes received, so a flood cannot freeze the window.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace zent {

class AnswerFramer {
public:
    void append(const QByteArray &bytes);
    void clear();

    const QByteArray &bytes() const { return m_bytes; }
    qsizetype size() const { return m_bytes.size(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }

    // True when the buffer is made of whole answers only: it ends at a verified line end and
    // nothing unverified lies between. Handshake texts never count as whole answers: they keep the
    // quiet rule.
    bool isComplete() const;
    // True when the buffer is complete and its last answer's line begins with head (answerHead of
    // blocks/answerclass.h, in wire bytes): the answer to the command on the line has come whole.
    bool endsWithAnswerTo(QByteArrayView head) const;

    // One piece of the buffer: its bytes, the line cut out of them and whether its checksum holds.
    struct Piece {
        QByteArray bytes;
        QByteArray line;
        bool verified = false;
    };
    // The buffer cut into pieces: each verified answer with whatever stood before it, then what
    // is left after the last one (when anything is). Empties the framer.
    QList<Piece> take();

private:
    void scan(qsizetype from);
    bool lineVerifies() const;
    void endPiece(qsizetype end);

    QByteArray m_bytes;
    QList<qsizetype> m_ends;  // end offsets (past the LF) of the verified pieces
    QList<QByteArray> m_lines;  // their lines
    qsizetype m_pieceStart = 0;
    // The line cut out of the current piece, with its running sum and its last two bytes.
    QByteArray m_line;
    bool m_collecting = false;
    qsizetype m_collected = 0;
    unsigned m_sum = 0;
    char m_last[2] = {0, 0};
};

// A whole buffer split as the framer splits it: the pieces' bytes.
QList<QByteArray> splitAnswers(const QByteArray &buffer);

}  // namespace zent
