#include "log/trafficmodel.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

using namespace zent;

TrafficModel::TrafficModel(QObject *parent) : QAbstractTableModel(parent) {}

// A limit below 1 becomes 1: with 0, add would try to remove the first row of an empty list.
void TrafficModel::setMaxRows(qsizetype rows)
{
    beginResetModel();
    m_maxRows = std::max<qsizetype>(1, rows);
    trimFront(m_rows, m_maxRows);
    trimFront(m_kept, m_maxRows);
    endResetModel();
}

void TrafficModel::trimFront(QList<TrafficChunk> &chunks, qsizetype max)
{
    // With 5 chunks and a max of 3, the first 2 go.
    if (chunks.size() > max)
        chunks.remove(0, chunks.size() - max);
}

void TrafficModel::add(TrafficDirection direction, const QByteArray &bytes, const QDateTime &time)
{
    if (!m_live) {
        m_kept.append({time, direction, bytes});
        trimFront(m_kept, m_maxRows);
        return;
    }
    // Removing one row is enough, as the other paths that fill or limit m_rows trim it to
    // m_maxRows.
    if (m_rows.size() >= m_maxRows) {
        beginRemoveRows({}, 0, 0);
        m_rows.removeFirst();
        endRemoveRows();
    }
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.append({time, direction, bytes});
    endInsertRows();
}

void TrafficModel::setLive(bool live)
{
    if (live == m_live)
        return;
    m_live = live;
    // With nothing kept there is no reset, so a view keeps its selection and scroll position.
    if (!live || m_kept.isEmpty())
        return;
    beginResetModel();
    // The rows do not grow while paused, so the kept chunks are the newer ones and appending keeps
    // time order. The trim comes after the merge: 20000 rows and 500 kept lose the 500 oldest
    // rows.
    m_rows.append(m_kept);
    m_kept.clear();
    trimFront(m_rows, m_maxRows);
    endResetModel();
}

void TrafficModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_kept.clear();
    endResetModel();
}

QString TrafficModel::timeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss.zzz"));
}

QString TrafficModel::directionText(TrafficDirection direction)
{
    return direction == TrafficDirection::Sent ? QStringLiteral("→ ЗЕНТ") : QStringLiteral("← ЗЕНТ");
}

QString TrafficModel::toText() const
{
    QString text;
    for (const QList<TrafficChunk> *chunks : {&m_rows, &m_kept})
        for (const TrafficChunk &chunk : *chunks)
            text += timeText(chunk.time) + QLatin1Char('\t') + directionText(chunk.direction)
                + QLatin1Char('\t') + visibleText(chunk.bytes) + QLatin1Char('\t') + hexText(chunk.bytes)
                + QLatin1Char('\n');
    return text;
}

int TrafficModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TrafficModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TrafficModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const TrafficChunk &chunk = m_rows.at(index.row());
    if (role == Qt::ForegroundRole)
        return QBrush(chunk.direction == TrafficDirection::Sent ? QColor(0, 0, 160) : QColor(0, 110, 0));
    if (role != Qt::DisplayRole)
        return {};
    // Text and hex are made when a row is looked at, not when it arrives.
    switch (index.column()) {
    case TimeColumn: return timeText(chunk.time);
    case DirectionColumn: return directionText(chunk.direction);
    case TextColumn: return visibleText(chunk.bytes);
    case HexColumn: return hexText(chunk.bytes);
    default: return {};
    }
}

QVariant TrafficModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case TimeColumn: return QStringLiteral("Время");
    case DirectionColumn: return QStringLiteral("Направление");
    case TextColumn: return QStringLiteral("Текст");
    case HexColumn: return QStringLiteral("HEX");
    default: return {};
    }
}
