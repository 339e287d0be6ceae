/*
 * Keeps the log in the text document itself: each entry is one block, and its colour and the
 * length of its time prefix are stored with its characters as custom format properties. appendLog
 * writes them, and lineColor and lineText read them back. Line breaks inside an entry become line
 * separators, so block numbers stay entry numbers. Choosing a file, opening the folder and
 * reporting a failed save are left to callbacks the owner sets, while lineAdded passes each entry
 * on to listeners.
 */
#include "widgets/logview.h"

#include "files/atomicsave.h"
#include "link/numbertext.h"

#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTime>

using namespace zent;

LogView::LogView(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The oldest lines go once the log holds MaxLines: memory stays bounded; the disk keeps all.
    setMaximumBlockCount(MaxLines);
    // The locale's long time format, without the time zone that Qt adds to it.
    m_timeFormat = QLocale::system().timeFormat(QLocale::LongFormat);
    // Dropping the zone can leave a blank at the end, as in "HH:mm:ss t", so the format is trimmed
    // afterwards.
    m_timeFormat.remove(QLatin1Char('t'));
    m_timeFormat = m_timeFormat.trimmed();
    if (m_timeFormat.isEmpty())
        m_timeFormat = QStringLiteral("HH:mm:ss");
}

QString LogView::timePrefix() const
{
    return QLocale::system().toString(QTime::currentTime(), m_timeFormat) + QLatin1Char(' ');
}

void LogView::appendLog(const QString &line, ColorRef color)
{
    qsizetype start = 0;
    while (start < line.size() && (line.at(start) == QChar(13) || line.at(start) == QChar(10)))
        ++start;

    QTextCharFormat format;
    format.setForeground(QColor(colorRefRed(color), colorRefGreen(color), colorRefBlue(color)));
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(10);
    format.setFont(font);
    format.setProperty(QTextFormat::UserProperty, color);

    // Edits through a QTextCursor work although the widget is read-only for the user.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already has one block, which the first entry uses; inserting another would
    // leave a blank line on top.
    if (!document()->isEmpty())
        cursor.insertBlock();
    // The prefix length is stored per entry because it can vary with the locale and the hour:
    // "9:05:01 " is one character shorter than "10:05:01 ".
    const QString prefix = timePrefix();
    format.setProperty(QTextFormat::UserProperty + 1, int(prefix.size()));
    // A CR or LF inside the text breaks the line where it stands, within this one log entry.
    QString text = shownText(line.mid(start));
    // The pair goes first; replacing CR and LF singly would turn one "\r\n" into two breaks.
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QChar(13), QChar::LineSeparator);
    text.replace(QChar(10), QChar::LineSeparator);
    cursor.insertText(prefix + text, format);
    // Scrolled to the new line without taking the keyboard focus: what the engineer is typing
    // elsewhere stays in its field.
    setTextCursor(cursor);
    ensureCursorVisible();
    emit lineAdded(line.mid(start));
}

int LogView::lineCount() const
{
    // blockCount() is 1 even for an empty document.
    return document()->isEmpty() ? 0 : document()->blockCount();
}

QString LogView::lineText(int index) const
{
    const QTextBlock block = index < 0 ? document()->lastBlock() : document()->findBlockByNumber(index);
    QTextCursor cursor(block);
    // charFormat() describes the character before the cursor, so the cursor must step past the
    // entry's first character to read the properties stored there.
    cursor.movePosition(QTextCursor::NextCharacter);
    return block.text().mid(cursor.charFormat().property(QTextFormat::UserProperty + 1).toInt());
}

ColorRef LogView::lineColor(int index) const
{
    const QTextBlock block = index < 0 ? document()->lastBlock() : document()->findBlockByNumber(index);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat().property(QTextFormat::UserProperty).toUInt();
}

QString LogView::shownText(const QString &text)
{
    if (text.size() <= ShownChars)
        return text;
    // A text of 1500 characters shows its first 1000 and then the count for 1500; one of exactly
    // 1000 is shown whole.
    return text.left(ShownChars) + QStringLiteral("… (%1)").arg(characterCount(text.size()));
}

QMenu *LogView::createLogMenu()
{
    // What is enabled is settled here, from the selection and callbacks of this moment, which is
    // enough for a menu built for each click. The view is its parent, but a caller that wants it
    // gone sooner must delete it.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("LogMenu"));
    QAction *copyAction = menu->addAction(QStringLiteral("Копировать"), this, &LogView::copy);
    copyAction->setEnabled(textCursor().hasSelection());
    menu->addAction(QStringLiteral("Выделить всё"), this, &LogView::selectAll);
    menu->addSeparator();
    QAction *save = menu->addAction(QStringLiteral("Сохранить как…"), this, [this] {
        const QString fileName = chooseSaveFile();
        QString error;
        // An empty name means the choice was cancelled, and the && chain then skips both the save
        // and the report.
        if (!fileName.isEmpty() && !saveTo(fileName, &error) && saveFailed)
            saveFailed(error);
    });
    save->setEnabled(bool(chooseSaveFile));
    menu->addAction(QStringLiteral("Очистить"), this, &LogView::clear);
    menu->addSeparator();
    QAction *folder =
        menu->addAction(QStringLiteral("Открыть папку журнала"), this, [this] { openLogFolder(); });
    folder->setEnabled(bool(openLogFolder));
    return menu;
}

void LogView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createLogMenu();
    // popup() returns at once, so the menu cannot be deleted here; it deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Saves what the view holds, not what was logged: time prefixes included, long entries shortened,
// and entries beyond MaxLines gone.
bool LogView::saveTo(const QString &fileName, QString *errorText)
{
    QString text = toPlainText();
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    QString reason;
    if (zent::saveAtomically(fileName, (text + QLatin1Char('\n')).toUtf8(), QIODevice::Text, &reason))
        return true;
    if (errorText)
        *errorText = QStringLiteral("Не удалось сохранить журнал в файл %1: %2").arg(fileName, reason);
    return false;
}
