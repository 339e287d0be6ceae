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
class QPushButton;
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
    int Skolko() const;
    // Grid row r (1..12) as shown.
    zent::DeviceRow row(int r) const;
    int vibor_prib() const { return m_viborPrib; }

    void Button14Click();
    void Button5Click();
    void Button4Click();
    void Button48Click();
    void Button3Click();
    void Button37Click();
    void Button38Click();
    void StringGrid1SelectCell(int row);
    void showDeviceTable(const QString &answer);

private:
    void setRow(int r, const zent::DeviceRow &device);
    void showPanel();

    PageHost &m_host;
    QTableWidget *StringGrid1;
    QFrame *Panel24;
    QLabel *Label83;
    QComboBox *ComboBox14;
    QComboBox *ComboBox15;
    MaskEdit *MaskEdit11;
    QCheckBox *CheckBox12;
    QPushButton *Button37;
    QPushButton *Button38;
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *Button48;
    QPushButton *Button14;
    QPushButton *Button5;

    // The grid row selected last (1..12); 0 when none is.
    int m_viborPrib = 0;
    // True while the panel adds a row, false while it changes the selected one.
    bool m_dobavitPribor = false;
};
