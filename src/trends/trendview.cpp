/*
 * Decodes each state answer into a sample and buffers it whether or not the chart is visible. The
 * panel is created on the first show over this view's buffer; from then on it is told of each new
 * sample and gap, and is only hidden or shown. Units that arrive earlier are kept here and handed
 * over at creation.
 */
#include "trends/trendview.h"

#include "trends/trendpanel.h"
#include "trends/trendtexts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zent;

TrendView::TrendView(PageHost &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TrendView"));
    m_toggle = new QPushButton(TrendTexts::Trends, this);
    m_toggle->setObjectName(QStringLiteral("TrendToggle"));
    m_toggle->setCheckable(true);
    connect(m_toggle, &QPushButton::toggled, this, &TrendView::setShown);
    m_header = new QHBoxLayout;
    m_header->addWidget(m_toggle);
    m_header->addStretch(0);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 2);
    column->addLayout(m_header);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void TrendView::showStateAnswer(const QString &s)
{
    const TrendSample sample = trendSample(s, m_clock());
    // The buffer takes the sample before the panel is told, so the panel can already find it
    // there.
    m_buffer.append(sample);
    m_seriesOpen = true;
    if (m_panel)
        m_panel->answerAdded(sample);
}

void TrendView::endSeries()
{
    // Without an answer since the last gap there is no line to end, so repeated calls add one gap
    // only.
    if (!m_seriesOpen)
        return;
    m_seriesOpen = false;
    TrendSample gap;
    gap.time = m_clock();
    m_buffer.append(gap);
    if (m_panel)
        m_panel->gapAdded();
}

void TrendView::setShown(bool shown)
{
    if (shown && !m_panel) {
        m_panel = new TrendPanel(m_host, m_buffer, this);
        m_panel->setUnits(m_units);
        // The panel's controls share the row of the button.
        m_header->addWidget(m_panel->controls(), 1);
        layout()->addWidget(m_panel);
    }
    // A call from code moves the button as well. setChecked then emits toggled, which enters
    // setShown again with the same value; there this test is false, so the nesting ends after one
    // level.
    if (m_toggle->isChecked() != shown)
        m_toggle->setChecked(shown);
    if (m_panel) {
        m_panel->controls()->setVisible(shown);
        m_panel->setVisible(shown);
    }
    // Hidden, the trends take only the button's row; shown, they share the height with the fields.
    setSizePolicy(QSizePolicy::Preferred, shown ? QSizePolicy::Expanding : QSizePolicy::Maximum);
}

void TrendView::setChannelUnit(int channel, const QString &unit)
{
    if (channel < 0 || channel >= zent::TrendChannels)
        return;
    m_units[std::size_t(channel)] = unit;
    if (m_panel)
        m_panel->setUnits(m_units);
}
