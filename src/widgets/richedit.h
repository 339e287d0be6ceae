#pragma once
// The message log: time-stamped lines, each in its own colour, always scrolled to the newest.
#include "link/colorref.h"

#include <QPlainTextEdit>

class RichEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit RichEdit(QWidget *parent = nullptr);

    // Appends one line: leading CR and LF removed, the time of day and a blank in front.
    void ZvetRich(const QString &AText, ColorRef AColor);
    // The line's text without the time prefix (the line at index; -1: the last); a line break
    // inside the text reads as QChar::LineSeparator.
    QString lineText(int index = -1) const;
    ColorRef lineColor(int index = -1) const;
    int lineCount() const;

private:
    QString timePrefix() const;
    QString m_timeFormat;
};
