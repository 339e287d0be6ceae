#pragma once
// The message log: time-stamped lines, each in its own colour, always scrolled to the newest;
// bounded to the last MaxLines lines, a very long line shortened on screen; a context menu to copy,
// save, clear and open the folder of the log kept on disk.
#include "link/colorref.h"

#include <QPlainTextEdit>
#include <functional>

class QMenu;

class LogView : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int MaxLines = 20000;
    // A line longer than this shows its first ShownChars characters and its full length.
    static constexpr qsizetype ShownChars = 1000;

    explicit LogView(QWidget *parent = nullptr);

    // What the menu's «Сохранить как…» and «Открыть папку журнала» use; empty ones disable them.
    std::function<QString()> chooseSaveFile;  // empty text: cancelled
    std::function<void()> openLogFolder;
    // Reports a failed save (the text to show).
    std::function<void(const QString &text)> saveFailed;

    // The context menu, built anew for each right click (public so tests can press its items).
    QMenu *createLogMenu();
    // Writes the whole log as text into the file; false on failure.
    bool saveTo(const QString &fileName, QString *errorText = nullptr);

    // Appends one line: leading CR and LF removed, the time of day and a blank in front.
    void appendLog(const QString &line, zent::ColorRef color);
    // The line's text without the time prefix (the line at index; -1: the last); a line break
    // inside the text reads as QChar::LineSeparator.
    QString lineText(int index = -1) const;
    zent::ColorRef lineColor(int index = -1) const;
    int lineCount() const;

    // The text shown for a line of the log: itself, or its first ShownChars characters and its length.
    static QString shownText(const QString &text);

signals:
    // Every line as given, before any shortening: for the log kept on disk.
    void lineAdded(const QString &text);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString timePrefix() const;
    QString m_timeFormat;
};
