#pragma once
// The tab "КОРАЛ-ПЧ": the frequency-converter pressure control setpoint block.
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

    void ProchitatClick();
    void ZapisatClick();
    void showKoralPcBlock(const QString &tem);

private:
    // The pressures (setpoints 3 to 6) and the free-text setpoints 8 to 13, in block order.
    std::array<MaskEdit *, 4> pressureEdits() const;
    std::array<QLineEdit *, 6> valueEdits() const;

    PageHost &m_host;

    QCheckBox *CheckBox49 = nullptr;
    MaskEdit *MaskEdit12 = nullptr;
    MaskEdit *MaskEdit14 = nullptr, *MaskEdit15 = nullptr, *MaskEdit16 = nullptr, *MaskEdit17 = nullptr;
    QComboBox *ComboBox16 = nullptr;
    QLineEdit *Edit88 = nullptr, *Edit89 = nullptr, *Edit90 = nullptr;
    QLineEdit *Edit91 = nullptr, *Edit92 = nullptr, *Edit93 = nullptr;
    QPushButton *Prochitat = nullptr;
    QPushButton *Zapisat = nullptr;
};
