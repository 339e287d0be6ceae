#pragma once
// The tab "Обновление": the loader's HTTP server and file paths, and the update start.
#include <QWidget>
#include <array>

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

    void readUpdateServer();
    // Checks that every text is given, then writes the loader's settings block.
    void writeUpdateServer();
    void startUpdate();
    void showUpdateServer(const QString &answer);

private:
    // The loader's texts in the order the block carries them.
    enum Field { Server, FirmwarePath, EepromPath, FieldCount };

    PageHost &m_host;

    std::array<QLineEdit *, FieldCount> m_fieldEdits{};
    QCheckBox *m_updateEepromBox = nullptr;
    QPushButton *m_readButton = nullptr;
    QPushButton *m_writeButton = nullptr;
    QPushButton *m_startUpdateButton = nullptr;
};
