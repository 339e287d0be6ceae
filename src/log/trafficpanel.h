#pragma once
// The traffic panel: the list of chunks sent and received, with pause, clear and save to a file.
// It is fed whether shown or not; hidden or paused it only keeps a bounded list. Its table is made
// when the panel is first shown.
#include "log/trafficmodel.h"

#include <QWidget>
#include <functional>

class QHBoxLayout;
class QPushButton;
class QTableView;

class TrafficPanel : public QWidget {
    Q_OBJECT
public:
    explicit TrafficPanel(QWidget *parent = nullptr);

    TrafficModel &model() { return m_model; }
    // Asks for the file to save the list to; empty when cancelled.
    std::function<QString()> chooseSaveFile;
    // Reports a failed save (the text to show).
    std::function<void(const QString &text)> saveFailed;

    void add(zent::TrafficDirection direction, const QByteArray &bytes);
    void save();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildTable();
    void updateLive();

    TrafficModel m_model;
    QTableView *m_table = nullptr;
    QPushButton *m_pause = nullptr;
    QHBoxLayout *m_row = nullptr;
};
