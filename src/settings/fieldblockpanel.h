#pragma once
// A panel made from a block's field description alone: one edit per field, each bound to its field
// (its label, and only what the field takes), «Прочитать» and «Записать». The read sends the block's
// read command, an answer fills the edits through the block's reader, and the write builds the
// block with the block's own builder and checks, refusing with the builder's message. A block whose
// fields need no other widgets gets its panel by naming its edits and buttons; the settings page
// clears such panels and routes their blocks' answers to them.
#include "blocks/blockrecord.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>

class PageHost;
class QLineEdit;

class FieldBlockPanel : public QGroupBox {
    Q_OBJECT
public:
    // editNames: the objectNames of the edits, one per field of the block in its order.
    FieldBlockPanel(PageHost &host, zent::BlockId block, const QStringList &editNames,
                    const QString &readButtonName, const QString &writeButtonName, QWidget *parent);

    zent::BlockId block() const { return m_block; }
    void clear();
    void readBlock();
    // False, after the error box, when the block's builder refuses the values.
    bool writeBlock();
    // Edits whose field the answer holds take its value; an answer the reader cannot take apart
    // changes nothing.
    void showBlock(const QString &answer);

private:
    PageHost &m_host;
    zent::BlockId m_block;
    QList<QLineEdit *> m_edits;
};
