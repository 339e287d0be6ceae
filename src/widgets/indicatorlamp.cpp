/*
 * Paints a fixed 20 by 20 pixel square in the stored colour with a black outline.
 */
#include "widgets/indicatorlamp.h"

#include <QPainter>

using namespace zent;

IndicatorLamp::IndicatorLamp(QWidget *parent) : QFrame(parent)
{
    setFixedSize(20, 20);
}

void IndicatorLamp::setColor(ColorRef color)
{
    m_color = color;
    update();
}

void IndicatorLamp::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(colorRefRed(m_color), colorRefGreen(m_color), colorRefBlue(m_color)));
    // The one pixel pen makes drawRect cover one pixel more each way, so a 19 by 19 rectangle
    // fills the widget and keeps its right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
