#pragma once
// The tab "Обновление": the loader's HTTP server and file paths, and the update start.
#include <QWidget>

class PageHost;
namespace zent {
struct AnswerRoutes;
}  // namespace zent
class QCheckBox;
class QLineEdit;
class QPushButton;

class UpdatePage : public QWidget {
    Q_OBJECT
public:
    UpdatePage(PageHost &host, QWidget *parent = nullptr);

    // Empties the three edits and unticks "Обновить eeprom" (part of the data tab's clearForLinkStart).
    void clear();
    void registerRoutes(zent::AnswerRoutes &routes);

    void Button52Click();
    void Button53Click();
    void Button54Click();
    void showUpdateServer(const QString &tem);

private:
    PageHost &m_host;

    QLineEdit *Edit81 = nullptr;
    QLineEdit *Edit82 = nullptr;
    QLineEdit *Edit83 = nullptr;
    QCheckBox *CheckBox35 = nullptr;
    QPushButton *Button52 = nullptr;
    QPushButton *Button53 = nullptr;
    QPushButton *Button54 = nullptr;
};
