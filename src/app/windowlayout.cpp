#include "app/windowlayout.h"

#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

namespace WindowLayout {

QScrollArea *scrollable(QWidget *content, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

void placeOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // The frame (title bar, borders) is not known before the window is shown: leave room for it.
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize fitted =
        window.size().boundedTo(free.size() - QSize(0, titleBar)).expandedTo(window.minimumSize());
    window.resize(fitted);
    window.move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.frameGeometry().size(), free).topLeft());
}

}  // namespace WindowLayout
