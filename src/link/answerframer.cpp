#include "link/answerframer.h"

#include "blocks/liverecords.h"
#include "link/handshake.h"

namespace zent {

namespace {

char hexDigit(unsigned v)
{
    return "0123456789ABCDEF"[v & 0xF];
}

}  // namespace

void AnswerFramer::append(const QByteArray &bytes)
{
    const qsizetype from = m_bytes.size();
    m_bytes += bytes;
    scan(from);
}

void AnswerFramer::clear()
{
    m_bytes.clear();
    m_ends.clear();
    m_lines.clear();
    m_line.clear();
    m_pieceStart = 0;
    m_collecting = false;
    m_collected = 0;
    m_sum = 0;
}

// The cut line is every run from "$" to LF joined; its last two bytes must be the checksum of
// the bytes before them, as two upper-case hexadecimal digits.
bool AnswerFramer::lineVerifies() const
{
    if (m_collected < 2)
        return false;
    const unsigned body =
        m_sum - static_cast<unsigned char>(m_last[0]) - static_cast<unsigned char>(m_last[1]);
    return m_last[0] == hexDigit((body & 0xFF) >> 4) && m_last[1] == hexDigit(body & 0xF);
}

void AnswerFramer::endPiece(qsizetype end)
{
    m_ends.append(end);
    m_lines.append(std::exchange(m_line, QByteArray()));
    m_pieceStart = end;
    m_collecting = false;
    m_collected = 0;
    m_sum = 0;
}

void AnswerFramer::scan(qsizetype from)
{
    for (qsizetype i = from; i < m_bytes.size(); ++i) {
        const char c = m_bytes.at(i);
        if (c == '$')
            m_collecting = true;
        if (c == '\n') {
            m_collecting = false;
            if (!lineVerifies())
                continue;
            const QByteArrayView piece(m_bytes.constData() + m_pieceStart, i + 1 - m_pieceStart);
            const bool answer = piece.contains(ControllerAnswerHead) || piece.contains(ModuleAnswerHead);
            const bool handshake = piece.contains(ModemModelQuery) || piece.contains(ConfirmationText);
            if (answer && !handshake)
                endPiece(i + 1);
            continue;
        }
        if (m_collecting) {
            m_line.append(c);
            m_sum += static_cast<unsigned char>(c);
            m_last[0] = m_last[1];
            m_last[1] = c;
            ++m_collected;
        }
    }
}

bool AnswerFramer::isComplete() const
{
    return !m_ends.isEmpty() && m_ends.constLast() == m_bytes.size();
}

bool AnswerFramer::endsWithAnswerTo(QByteArrayView head) const
{
    if (head.isEmpty() || !isComplete())
        return false;
    // The last piece's line is cut from its first "$" on.
    const qsizetype start = m_ends.size() > 1 ? m_ends.at(m_ends.size() - 2) : 0;
    const QByteArrayView piece = QByteArrayView(m_bytes).sliced(start);
    const qsizetype dollar = piece.indexOf('$');
    return dollar >= 0 && piece.sliced(dollar).startsWith(head);
}

QList<AnswerFramer::Piece> AnswerFramer::take()
{
    QList<Piece> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < m_ends.size(); ++i) {
        pieces.append({m_bytes.mid(start, m_ends.at(i) - start), m_lines.at(i), true});
        start = m_ends.at(i);
    }
    // What is left was cut as far as it goes: its line holds when its last two bytes are its checksum.
    if (start < m_bytes.size())
        pieces.append({m_bytes.mid(start), m_line, lineVerifies()});
    clear();
    return pieces;
}

QList<QByteArray> splitAnswers(const QByteArray &buffer)
{
    AnswerFramer framer;
    framer.append(buffer);
    QList<QByteArray> pieces;
    for (const AnswerFramer::Piece &piece : framer.take())
        pieces.append(piece.bytes);
    return pieces;
}

}  // namespace zent
