#pragma once
// The panel "Конфигурация": the table of devices on the controller's bus, its add/change panel,
// and reading and writing the table.
#include "settings/devicetable.h"

#include <QGroupBox>

class PageHost;
class MaskEdit;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QTableWidget;

class DeviceTablePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit DeviceTablePanel(PageHost &host, QWidget *parent = nullptr);

    // The table emptied, the panel's lists filled, the panel hidden.
    void clear();
    // Column widths, rows and headings; no row selected.
    void prepareGrid();

    // The number of the last grid row (1..12) whose device type is filled; 0 when none is.
    int lastDeviceRow() const;
    // A grid row (1..12) as shown.
    zent::DeviceRow row(int gridRow) const;
    int selectedRow() const { return m_selectedRow; }

    void readDeviceTable();
    void writeDeviceTable();
    void startAdding();
    void startChanging();
    void deleteSelectedRow();
    void storeEntry();
    void cancelEntry();
    // The grid reports the row (1..12) the engineer chose.
    void selectRow(int gridRow);
    void showDeviceTable(const QString &answer);

private:
    void setRow(int gridRow, const zent::DeviceRow &device);
    void showEntryPanel();

    PageHost &m_host;
    QTableWidget *m_grid;
    QFrame *m_entryPanel;
    QLabel *m_entryTitle;
    QComboBox *m_typeBox;
    QComboBox *m_speedBox;
    MaskEdit *m_numberEdit;
    QCheckBox *m_flagBox;

    // The grid row selected last (1..12); 0 when none is.
    int m_selectedRow = 0;
    // True while the panel adds a row, false while it changes the selected one.
    bool m_adding = false;
};
