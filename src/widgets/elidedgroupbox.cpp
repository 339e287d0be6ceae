#include "widgets/elidedgroupbox.h"

#include <QFontMetrics>
#include <QLayout>

namespace {
// Room the style keeps beside the title for the frame's corner and the indent.
constexpr int TitleMargin = 16;
}  // namespace

ElidedGroupBox::ElidedGroupBox(QWidget *parent) : QGroupBox(parent) {}

void ElidedGroupBox::setFullTitle(const QString &title)
{
    m_fullTitle = title;
    setToolTip(title);
    setAccessibleName(title);
    fitTitle();
}

QSize ElidedGroupBox::minimumSizeHint() const
{
    // The contents decide the width; the title's height still counts.
    QSize hint = QGroupBox::minimumSizeHint();
    hint.setWidth(layout() ? layout()->totalMinimumSize().width() : 0);
    return hint;
}

void ElidedGroupBox::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    fitTitle();
}

void ElidedGroupBox::fitTitle()
{
    const QString shown =
        fontMetrics().elidedText(m_fullTitle, Qt::ElideRight, qMax(0, width() - TitleMargin));
    if (shown != title())
        setTitle(shown);
}
