#pragma once
// The tab "КОРАЛ-К": the level-based pump control setpoint block.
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

    void Button45Click();
    void Button46Click();
    void CheckBox8Click();
    void showKoralKBlock(const QString &tem);

private:
    // A level padded to four characters; empty after refusing one that is longer.
    QString DobavitNol(const QString &s);
    void PerekluchitAktivnost();
    // The level boxes in block order: lower 1-6, upper 1-6, alarm lower, alarm upper.
    std::array<QLineEdit *, 14> levelEdits() const;
    // The outputs "ТК1" to "ТК8".
    std::array<QCheckBox *, 8> outputBoxes() const;

    QWidget *buildLeftColumn();
    QWidget *buildRightColumn();
    QGroupBox *buildLevels();
    QGroupBox *buildZent65();

    PageHost &m_host;

    QCheckBox *CheckBox8 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QLineEdit *Edit46 = nullptr, *Edit47 = nullptr, *Edit48 = nullptr, *Edit49 = nullptr;
    QLineEdit *Edit50 = nullptr, *Edit51 = nullptr, *Edit52 = nullptr, *Edit53 = nullptr;
    QLineEdit *Edit54 = nullptr, *Edit55 = nullptr, *Edit56 = nullptr, *Edit57 = nullptr;
    QLineEdit *Edit58 = nullptr, *Edit59 = nullptr;
    QCheckBox *CheckBox9 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    MaskEdit *MaskEdit13 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QRadioButton *RadioButton3 = nullptr, *RadioButton4 = nullptr;
    QLineEdit *Edit62 = nullptr;
    QGroupBox *GroupBox7 = nullptr;
    RadioGroup *RadioGroup1 = nullptr;
    QGroupBox *GroupBox5 = nullptr;
    QRadioButton *RadioButton5 = nullptr, *RadioButton6 = nullptr;
    QGroupBox *GroupBox6 = nullptr;
    QCheckBox *CheckBox13 = nullptr, *CheckBox14 = nullptr, *CheckBox15 = nullptr, *CheckBox16 = nullptr;
    QCheckBox *CheckBox36 = nullptr, *CheckBox37 = nullptr, *CheckBox38 = nullptr, *CheckBox39 = nullptr;
    QComboBox *ComboBox18 = nullptr;
    QLineEdit *Edit84 = nullptr;
    QPushButton *Button45 = nullptr;
    QPushButton *Button46 = nullptr;
};
