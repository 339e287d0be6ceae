#include "backup/rowedit.h"

#include <QPalette>
#include <limits>

RowEdit::RowEdit(QWidget *parent) : QLineEdit(parent)
{
    // A line edit cuts its text at 32767 characters by default, and a row must carry its block
    // whole however long it is.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, &RowEdit::dropLineFeeds);
}

void RowEdit::setMarked(bool marked)
{
    m_marked = marked;
    m_problem.clear();
    setToolTip(m_meaning);
    setBase(marked ? QColor(255, 0, 0) : QPalette().color(QPalette::Base));
}

void RowEdit::setProblem(const QString &tooltip, bool refused)
{
    m_problem = tooltip;
    setToolTip(tooltip.isEmpty() ? m_meaning : tooltip);
    setBase(refused ? QColor(255, 0, 0) : QColor(255, 200, 120));
}

void RowEdit::setMeaning(const QString &text)
{
    m_meaning = text;
    if (m_problem.isEmpty())
        setToolTip(text);
}

void RowEdit::setBase(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);
    setPalette(pal);
}

// A pasted text may carry line feeds; the blocks never do, and the settings file keeps one value
// per line.
void RowEdit::dropLineFeeds()
{
    if (!text().contains(QLatin1Char('\n')))
        return;
    const int cursor = cursorPosition();
    const int before = int(text().left(cursor).count(QLatin1Char('\n')));
    QString clean = text();
    clean.remove(QLatin1Char('\n'));
    setText(clean);
    setCursorPosition(cursor - before);
}
