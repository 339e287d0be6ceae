#pragma once
// Collects received bytes and finds where answers end: at an LF whose line, cut as the dispatcher
// cuts it, passes its checksum. Linear in the bytes received, so a flood cannot freeze the window.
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
    // True when the buffer is complete and its last answer's line begins with head (blocks/answerclass.h:
    // answerHead, in wire bytes):
    // the answer to the command on the line has come whole.
    bool endsWithAnswerTo(QByteArrayView head) const;

    // The buffer cut into pieces: each verified answer with whatever stood before it, then what
    // is left after the last one (when anything is). Empties the framer.
    QList<QByteArray> take();

private:
    void scan(qsizetype from);
    bool lineVerifies() const;
    void endPiece(qsizetype end);

    QByteArray m_bytes;
    QList<qsizetype> m_ends;  // end offsets (past the LF) of the verified pieces
    qsizetype m_pieceStart = 0;
    // The line cut out of the current piece, kept as a running sum and its last two bytes.
    bool m_collecting = false;
    qsizetype m_collected = 0;
    unsigned m_sum = 0;
    char m_last[2] = {0, 0};
};

// A whole buffer split as the framer splits it.
QList<QByteArray> splitAnswers(const QByteArray &buffer);

}  // namespace zent
