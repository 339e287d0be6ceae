#pragma once
// A small square filled with one colour: the link indicator.
#include "link/colorref.h"

#include <QFrame>

class IndicatorLamp : public QFrame {
    Q_OBJECT
public:
    explicit IndicatorLamp(QWidget *parent = nullptr);

    void setColor(zent::ColorRef color);
    zent::ColorRef color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    zent::ColorRef m_color = zent::Colors::Red;
};
