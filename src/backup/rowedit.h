#pragma once
// One row edit of the data tab: a single-line edit that keeps the CR characters of a settings
// block exactly, has no length limit, never takes a line feed in from typing or pasting, and can
// be marked red.
#include <QLineEdit>

class RowEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit RowEdit(QWidget *parent = nullptr);

    // Red marks a row that differed from the controller's block in the last comparison.
    void setMarked(bool marked);
    bool isMarked() const { return m_marked; }

private:
    void dropLineFeeds();

    bool m_marked = false;
};
