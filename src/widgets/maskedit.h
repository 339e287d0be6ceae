#pragma once
// A line edit that takes a Delphi edit mask: fixed characters stay in place, unfilled places show
// the mask's blank character, and typing overwrites one place at a time. Every change of the shown
// text goes through the mask model, so the edit always shows what enteredText() returns.
#include "widgets/maskmodel.h"

#include <QLineEdit>

class MaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskEdit(const QString &delphiMask, QWidget *parent = nullptr);

    // The entered characters (fixed characters left out when the mask says ";0").
    QString enteredText() const { return m_model.enteredText(); }
    // What the edit shows, fixed characters and blanks included.
    QString shownText() const { return m_model.shownText(); }
    // Fills the input places in order from text.
    void setEnteredText(const QString &text);
    void clearEntry();
    const zent::MaskModel &model() const { return m_model; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void show(int cursor);
    void insertText(const QString &text);
    void pasteText(const QString &text);
    void eraseSelectionOr(int from, int to);
    void takeOutsideChange();

    zent::MaskModel m_model;
};
