/*
 * Keeps the text of the QLineEdit a copy of the mask model's. Keys, pastes, erasures and input
 * method commits change m_model first, and show() then writes the result back and places the
 * cursor. When QLineEdit changes its text by another way, textChanged leads to takeOutsideChange,
 * which replays the difference through the model. show() sets off that signal too, but text and
 * model agree by then, so the slot returns at once. The edit shows one character per mask place,
 * so cursor positions serve directly as model positions.
 */
#include "widgets/maskedit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

MaskEdit::MaskEdit(const QString &delphiMask, QWidget *parent) : QLineEdit(parent), m_model(delphiMask)
{
    // A mask without places still gets a length of 1.
    setMaxLength(qMax(1, m_model.size()));
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    show(0);
    // Whatever QLineEdit changes by itself (undo, redo, insert, its own shortcuts) is brought
    // back through the model at once.
    connect(this, &QLineEdit::textChanged, this, &MaskEdit::takeOutsideChange);
}

void MaskEdit::setEnteredText(const QString &text)
{
    m_model.setEnteredText(text);
    show(0);
}

void MaskEdit::clearEntry()
{
    m_model.clear();
    show(0);
}

void MaskEdit::show(int cursor)
{
    const QString shown = m_model.shownText();
    // setText() clears the undo history, so it is left out when nothing changed.
    if (QLineEdit::text() != shown)
        QLineEdit::setText(shown);
    // The upper bound matters: takeOutsideChange can arrive with size() + 1 after a blank past the
    // last input place.
    setCursorPosition(qBound(0, cursor, m_model.size()));
}

void MaskEdit::insertText(const QString &text)
{
    int pos = hasSelectedText() ? selectionStart() : cursorPosition();
    // Erasing empties places without shifting the rest, so typing goes on from the selection's
    // start.
    if (hasSelectedText())
        m_model.erase(selectionStart(), selectionStart() + selectedText().size());
    for (QChar c : text) {
        const int next = m_model.type(pos, c);
        // Characters typed before the refused one stay; the rest of the text is dropped.
        if (next < 0) {
            QApplication::beep();
            break;
        }
        pos = next;
    }
    show(pos);
}

void MaskEdit::pasteText(const QString &text)
{
    int pos = hasSelectedText() ? selectionStart() : cursorPosition();
    if (hasSelectedText())
        m_model.erase(selectionStart(), selectionStart() + selectedText().size());
    bool refused = false;
    // Unlike insertText, the model's paste recognises fixed characters in the text, so a formatted
    // value can be pasted whole.
    pos = m_model.paste(pos, text, &refused);
    if (refused)
        QApplication::beep();
    show(pos);
}

void MaskEdit::eraseSelectionOr(int from, int to)
{
    if (hasSelectedText()) {
        const int start = selectionStart();
        m_model.erase(start, start + selectedText().size());
        show(start);
    } else {
        m_model.erase(from, to);
        show(from);
    }
}

void MaskEdit::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event == QKeySequence::Paste) {
        pasteText(QApplication::clipboard()->text());
        return;
    }
    if (event == QKeySequence::Cut) {
        copy();
        // From and to are equal, so without a selection nothing is erased.
        eraseSelectionOr(cursorPosition(), cursorPosition());
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace: {
        // Fixed places are skipped: in "12:__" with the cursor after the colon, the 2 is cleared
        // and the cursor lands on its place. With no input place before the cursor prev is -1, and
        // only a selection is erased.
        const int prev = m_model.previousInput(cursorPosition());
        if (hasSelectedText() || prev >= 0)
            eraseSelectionOr(prev, prev + 1);
        return;
    }
    case Qt::Key_Delete: {
        // Past the last input place this is size(), so erase finds nothing and the cursor just
        // moves to the end.
        const int at = m_model.nextInput(cursorPosition());
        eraseSelectionOr(at, at + 1);
        return;
    }
    default: break;
    }
    const QString typed = event->text();
    // Printable keys are taken here, before QLineEdit could insert them and shift the fixed
    // characters.
    if (!typed.isEmpty() && typed.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        insertText(typed);
        return;
    }
    QLineEdit::keyPressEvent(event);  // movement, selection, copy, Enter
}

void MaskEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Start typing at the first unfilled place, as an engineer expects on entering the field.
    if (event->reason() != Qt::MouseFocusReason)
        QTimer::singleShot(0, this, [this] {
            // Delayed by a zero timer so that it runs after the focus handling now in progress.
            // With "12:__" the cursor goes to position 3; with every place filled, to the end. A
            // mouse click keeps the place it chose.
            int pos = m_model.nextInput(0);
            const QString shown = m_model.shownText();
            while (pos < m_model.size() && shown.at(pos) != m_model.blank())
                pos = m_model.nextInput(pos + 1);
            setCursorPosition(qMin(pos, m_model.size()));
        });
}

void MaskEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // A committed text is typed like keys; text still being composed is not shown.
    if (!isReadOnly() && !event->commitString().isEmpty())
        insertText(event->commitString());
    event->accept();
}

void MaskEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X11 selection where it was clicked, typed like keys.
    if (event->button() == Qt::MiddleButton && !isReadOnly()
        && QApplication::clipboard()->supportsSelection()) {
        // With a selection left, pasteText would replace it instead of pasting at the clicked
        // place.
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteText(QApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The shown text changed past the model: the changed characters are typed at the place of the
// change, as the engineer would type them, and the model's text is shown again.
void MaskEdit::takeOutsideChange()
{
    const QString shown = QLineEdit::text();
    const QString before = m_model.shownText();
    if (shown == before)
        return;
    // The texts are compared from both ends, and what lies between the common head and tail is the
    // change. The tail may not reach into the head: going from "11" to "1", the head is 1 and the
    // tail stays 0, so position 1 is erased.
    qsizetype head = 0;
    while (head < shown.size() && head < before.size() && shown.at(head) == before.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shown.size() - head && tail < before.size() - head
           && shown.at(shown.size() - 1 - tail) == before.at(before.size() - 1 - tail))
        ++tail;
    m_model.erase(int(head), int(before.size() - tail));
    int pos = int(head);
    for (QChar c : QStringView(shown).sliced(head, shown.size() - tail - head)) {
        if (pos >= m_model.size())
            break;
        if (m_model.isLiteral(pos) && before.at(pos) == c) {
            ++pos;
            continue;
        }
        // A blank in the new text stands for an unfilled place, so one input place is passed and
        // left empty.
        if (c == m_model.blank()) {
            pos = m_model.nextInput(pos) + 1;
            continue;
        }
        const int next = m_model.type(pos, c);
        if (next < 0)
            break;
        pos = next;
    }
    show(pos);
}
