#pragma once
// The phone write chain: the five slot commands go out one at a time, each after the controller
// confirmed the one before. Started by the settings tab on its own, or by a bulk write for the
// phone row, whose slots then belong to the bulk run.
#include "link/colorref.h"
#include "link/commandsink.h"

#include <QObject>
#include <QStringList>

namespace zent {

class PhoneWriteChain : public QObject {
    Q_OBJECT
public:
    explicit PhoneWriteChain(CommandSink &line, QObject *parent = nullptr);

    // Sends the next slot command, or ends the chain after the fifth.
    void sendNextSlot();
    // Hands over the five slot commands (empty list: none) and the slot already sent.
    void setPhoneWrite(const QStringList &commands, int lastSentSlot, bool inBulk = false);
    // The controller refused a slot: a chain still going stops and says so.
    void phoneChainRefused();
    // Forgets the commands and the slot reached (the settings tab's clear).
    void clear();

    // The slot whose write command went out last: 0 before the first, 6 and more once the fifth
    // was confirmed.
    int lastSentSlot() const { return m_lastSentSlot; }
    bool inBulk() const { return m_inBulk; }

signals:
    void logLine(const QString &text, ColorRef color);
    // A slot command went out on the tab's own write (a bulk run logs its slots itself).
    void slotSentByTab(const QString &command);
    // The fifth slot of a bulk write was confirmed.
    void writtenInBulk();

private:
    CommandSink &m_line;
    // The five slot write commands ("!ZESF", slot digit, 13-character record). Kept apart from the
    // records a read brings, so that a read during a write chain cannot change what is sent.
    QStringList m_commands;
    int m_lastSentSlot = 0;
    bool m_inBulk = false;
};

}  // namespace zent
