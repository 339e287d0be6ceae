#pragma once
// The panel "FTP": the server to which the controller uploads its state and from which it takes
// command files, read and written as a tagged block.
#include "settings/taggedblock.h"
#include "settings/taggedblockfields.h"

#include <QGroupBox>

class PageHost;
class QLineEdit;

class FtpPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit FtpPanel(PageHost &host, QWidget *parent = nullptr);

    void clear();

    void readFtpBlock();
    void writeFtpBlock();
    // Puts an operator's GPRS access settings (an index into OperatorPresets) into the profile field.
    void applyOperatorPreset(int preset);
    void showFtpBlock(const QString &answer);

private:
    QLineEdit *m_profileEdit;
    TaggedBlockFields<zent::FtpForm> m_fields;
};
