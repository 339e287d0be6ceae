#pragma once
// A captioned group of radio buttons, one per item, whose choice is read and set by item index.
#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    // The chosen item's index, -1 when none is chosen.
    int itemIndex() const;
    // Chooses the item; an index outside the items chooses none.
    void setItemIndex(int index);
    // The items' buttons, the first item's first.
    QList<QAbstractButton *> buttons() const;

private:
    QButtonGroup *m_buttons;
};
