#pragma once
// A small square filled with one colour: the link indicator.
#include "link/colorref.h"

#include <QFrame>

class Shape : public QFrame {
    Q_OBJECT
public:
    explicit Shape(QWidget *parent = nullptr);

    void setBrushColor(zent::ColorRef color);
    zent::ColorRef brushColor() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    zent::ColorRef m_color = zent::Colors::Red;
};
