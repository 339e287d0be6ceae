#pragma once
// The tab "КОРАЛ-К": the level-based pump control setpoint block.
#include "pumps/koralkblock.h"

#include <QWidget>
#include <array>

class PageHost;
namespace zent {
struct AnswerRoutes;
}  // namespace zent
class MaskEdit;
class RadioGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class KoralKPage : public QWidget {
    Q_OBJECT
public:
    KoralKPage(PageHost &host, QWidget *parent = nullptr);

    void clear();
    void registerRoutes(zent::AnswerRoutes &routes);

    void readSetpoints();
    void writeSetpoints();
    void showKoralKBlock(const QString &answer);

private:
    // The levels group has the rows "1." to "6." and, last, the alarm row "Авар.".
    static constexpr int NumberedLevelRowCount = 6;
    static constexpr int AlarmLevelRow = NumberedLevelRowCount;
    static constexpr int LevelRowCount = NumberedLevelRowCount + 1;

    // A level padded to four characters; empty after refusing one that is longer.
    QString paddedLevel(const QString &level);
    // The setpoint groups are enabled while pump control is switched on.
    void updateSetpointGroupsEnabled();
    // The level boxes in block order: lower 1-6, upper 1-6, alarm lower, alarm upper.
    std::array<QLineEdit *, zent::KoralKLevelCount> levelEditsInBlockOrder() const;

    QWidget *buildLeftColumn();
    QWidget *buildRightColumn();
    QGroupBox *buildLevelsGroup();
    QGroupBox *buildZent65Group();

    PageHost &m_host;

    QCheckBox *m_pumpControlBox = nullptr;
    QGroupBox *m_levelsGroup = nullptr;
    std::array<QLineEdit *, LevelRowCount> m_lowerLevelEdits{};
    std::array<QLineEdit *, LevelRowCount> m_upperLevelEdits{};
    QCheckBox *m_rotationBox = nullptr;
    QGroupBox *m_sensorGroup = nullptr;
    MaskEdit *m_sensorRangeEdit = nullptr;
    QGroupBox *m_modeGroup = nullptr;
    QRadioButton *m_pumpingStationButton = nullptr;
    QRadioButton *m_towerButton = nullptr;
    QGroupBox *m_reportingGroup = nullptr;
    QRadioButton *m_reportingForbiddenButton = nullptr;
    QRadioButton *m_reportingAllowedButton = nullptr;
    QLineEdit *m_delayEdit = nullptr;
    QGroupBox *m_zent65Group = nullptr;
    RadioGroup *m_driveModeGroup = nullptr;
    QGroupBox *m_controllingSensorGroup = nullptr;
    QRadioButton *m_analogSensorButton = nullptr;
    QRadioButton *m_discreteSensorButton = nullptr;
    QGroupBox *m_outputsGroup = nullptr;
    std::array<QCheckBox *, zent::KoralKOutputCount> m_outputBoxes{};
    QComboBox *m_channelBox = nullptr;
    QLineEdit *m_mostPumpsEdit = nullptr;
    QPushButton *m_readButton = nullptr;
    QPushButton *m_writeButton = nullptr;
};
