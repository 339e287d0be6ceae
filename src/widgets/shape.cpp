/*
 * Paints a small black-edged square filled with m_color, the one piece of state, replaced by
 * setBrushColor().
 */
#include "widgets/shape.h"

#include <QPainter>

using zent::ColorRef;
using zent::colorRefBlue;
using zent::colorRefGreen;
using zent::colorRefRed;

Shape::Shape(QWidget *parent) : QFrame(parent)
{
    setFixedSize(20, 20);
}

void Shape::setBrushColor(ColorRef color)
{
    m_color = color;
    // update() only schedules the painting, so several colour changes in a row may end in one
    // repaint.
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(colorRefRed(m_color), colorRefGreen(m_color), colorRefBlue(m_color)));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
