#pragma once
// One row edit of the data tab: a single-line edit that keeps the CR characters of a settings
// block exactly, has no length limit, never takes a line feed in from typing or pasting, and can
// be marked red.
#include <QLineEdit>

class RowEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit RowEdit(QWidget *parent = nullptr);

    // Red marks a row that differed from the controller's block in the last comparison; unmarking
    // also takes away a run's problem mark.
    void setMarked(bool marked);
    bool isMarked() const { return m_marked; }
    // A bulk run's mark with its tooltip: orange for a block the run did not reach, red for one
    // the controller refused or did not give.
    void setProblem(const QString &tooltip, bool refused = false);
    bool hasProblem() const { return !m_problem.isEmpty(); }
    // The tooltip while the row has no problem: what the row holds.
    void setMeaning(const QString &text);

private:
    void dropLineFeeds();
    void setBase(const QColor &color);

    bool m_marked = false;
    QString m_problem;
    QString m_meaning;
};
