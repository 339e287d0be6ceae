#include "log/trafficpanel.h"

#include "files/atomicsave.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

using namespace zent;

namespace {

const QString SaveError = QStringLiteral("Не удалось сохранить обмен в файл %1: %2");

}  // namespace

TrafficPanel::TrafficPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TrafficPanel"));
    m_pause = new QPushButton(QStringLiteral("Пауза"), this);
    m_pause->setObjectName(QStringLiteral("TrafficPause"));
    m_pause->setCheckable(true);
    auto *clear = new QPushButton(QStringLiteral("Очистить"), this);
    clear->setObjectName(QStringLiteral("TrafficClear"));
    auto *saveButton = new QPushButton(QStringLiteral("Сохранить…"), this);
    saveButton->setObjectName(QStringLiteral("TrafficSave"));
    connect(m_pause, &QPushButton::toggled, this, &TrafficPanel::updateLive);
    connect(clear, &QPushButton::clicked, &m_model, &TrafficModel::clear);
    connect(saveButton, &QPushButton::clicked, this, &TrafficPanel::save);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_pause);
    buttons->addWidget(clear);
    buttons->addWidget(saveButton);
    buttons->addStretch(1);
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(2, 2, 2, 2);
    m_row->addLayout(buttons);
}

void TrafficPanel::buildTable()
{
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("TrafficTable"));
    m_table->setModel(&m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // Fixed row heights: a long list scrolls without measuring its rows.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(TrafficModel::TimeColumn, 90);
    m_table->setColumnWidth(TrafficModel::DirectionColumn, 110);
    m_table->setColumnWidth(TrafficModel::TextColumn, 300);
    // The newest row stays in view unless the engineer scrolled up to read.
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        QScrollBar *bar = m_table->verticalScrollBar();
        // One scroll step short of the end still counts as being at the bottom.
        if (bar->value() >= bar->maximum() - 1)
            m_table->scrollToBottom();
    });
    // Resets come from clear, a new row limit, or going live with kept chunks; each scrolls to the
    // newest row even if the engineer had scrolled up.
    connect(&m_model, &QAbstractItemModel::modelReset, m_table, &QTableView::scrollToBottom);
    m_row->insertWidget(0, m_table, 1);
}

void TrafficPanel::add(TrafficDirection direction, const QByteArray &bytes)
{
    m_model.add(direction, bytes);
}

void TrafficPanel::updateLive()
{
    // Qt counts a minimised window as visible, so minimising alone does not stop the live list.
    m_model.setLive(isVisible() && !m_pause->isChecked());
}

// The table is built before updateLive, so that the reset which merges the kept chunks already
// reaches it and scrolls it to the end.
void TrafficPanel::showEvent(QShowEvent *event)
{
    // Most sessions never open the panel: its table is made when it is first shown.
    if (!m_table)
        buildTable();
    QWidget::showEvent(event);
    updateLive();
}

void TrafficPanel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateLive();
}

void TrafficPanel::save()
{
    const QString fileName = chooseSaveFile ? chooseSaveFile() : QString();
    if (fileName.isEmpty())
        return;
    QString error;
    if (!zent::saveAtomically(fileName, m_model.toText().toUtf8(), QIODevice::Text, &error) && saveFailed)
        saveFailed(SaveError.arg(fileName, error));
}
