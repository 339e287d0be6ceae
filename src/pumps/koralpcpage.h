#pragma once
// The tab "КОРАЛ-ПЧ": the frequency-converter pressure control setpoint block.
#include "pumps/koralpcblock.h"

#include <QWidget>
#include <array>

class PageHost;
namespace zent {
struct AnswerRoutes;
}  // namespace zent
class MaskEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class KoralPcPage : public QWidget {
    Q_OBJECT
public:
    KoralPcPage(PageHost &host, QWidget *parent = nullptr);

    void clear();
    void registerRoutes(zent::AnswerRoutes &routes);

    void readSetpoints();
    void writeSetpoints();
    void showKoralPcBlock(const QString &answer);

private:
    PageHost &m_host;

    QCheckBox *m_rotationBox = nullptr;
    MaskEdit *m_sensorRangeEdit = nullptr;
    // Set pressure, largest deviation, lower and upper alarm level (setpoints 3 to 6), in block order.
    std::array<MaskEdit *, zent::KoralPcPressureCount> m_pressureEdits{};
    QComboBox *m_channelBox = nullptr;
    // The free-text setpoints 8 to 13, from the control period to the most pumps, in block order.
    std::array<QLineEdit *, zent::KoralPcValueCount> m_valueEdits{};
    QPushButton *m_readButton = nullptr;
    QPushButton *m_writeButton = nullptr;
};
