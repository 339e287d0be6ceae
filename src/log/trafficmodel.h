#pragma once
// The traffic list: every chunk sent and received with its time, as rows of time, direction, text
// and hex. Bounded; while not live (view hidden or paused) chunks are only kept, without a word to
// any view, and shown when it goes live again.
#include "link/linktrace.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>

struct TrafficChunk {
    QDateTime time;
    zent::TrafficDirection direction;
    QByteArray bytes;
};

class TrafficModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn, DirectionColumn, TextColumn, HexColumn, ColumnCount };
    static constexpr qsizetype DefaultMaxRows = 20000;

    explicit TrafficModel(QObject *parent = nullptr);

    void setMaxRows(qsizetype rows);
    qsizetype maxRows() const { return m_maxRows; }
    void add(zent::TrafficDirection direction, const QByteArray &bytes,
             const QDateTime &time = QDateTime::currentDateTime());
    // Live: each chunk is shown as it comes. Going live shows what was kept meanwhile.
    void setLive(bool live);
    bool isLive() const { return m_live; }
    void clear();
    // Every chunk kept, shown or not, one line each: time, direction, text and hex, tab-separated.
    QString toText() const;

    static QString timeText(const QDateTime &time);
    static QString directionText(zent::TrafficDirection direction);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    static void trimFront(QList<TrafficChunk> &chunks, qsizetype max);

    QList<TrafficChunk> m_rows;  // shown
    QList<TrafficChunk> m_kept;  // arrived while not live
    qsizetype m_maxRows = DefaultMaxRows;
    bool m_live = false;
};
