#pragma once
// Where the command line's results go: text or JSON on standard output, errors on standard error,
// and progress on standard error while it is a terminal.
#include <QJsonObject>
#include <QString>

// text with its control characters but the tab shown as \xNN (a line break or separator as \u2028
// and the like, ESC as \x1B), so that a name or value read from outside cannot move the terminal's cursor,
// colour it or fake a line of output.
QString printable(const QString &text);

class CliOutput {
public:
    explicit CliOutput(bool json);

    bool json() const { return m_json; }
    // The result: the JSON object with --json, the text lines otherwise (each line printable).
    void result(const QJsonObject &object, const QString &text) const;
    // An error line on standard error, printable; with --json also the object {"error": text} on
    // standard output.
    void error(const QString &text) const;
    // A line on standard error that is not the result (what went wrong on the way); never JSON.
    void note(const QString &text) const;
    // Progress of a run on one line of the terminal; nothing when standard error is not one.
    void progress(int value, int total, const QString &what) const;
    void endProgress() const;

private:
    bool m_json;
    bool m_terminal;
};
