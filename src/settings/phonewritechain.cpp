#include "settings/phonewritechain.h"

#include "blocks/blockcatalogue.h"
#include "settings/phonerecords.h"
#include "settings/settingstexts.h"

namespace zent {

PhoneWriteChain::PhoneWriteChain(CommandSink &line, QObject *parent) : QObject(parent), m_line(line) {}

void PhoneWriteChain::sendNextSlot()
{
    ++m_lastSentSlot;
    if (m_lastSentSlot <= PhoneSlots) {
        if (m_lastSentSlot > m_commands.size())
            return;
        // The slots of a bulk write belong to its run, so their answers come back to it.
        const QString &command = m_commands.at(m_lastSentSlot - 1);
        if (!m_inBulk)
            emit slotSentByTab(command);
        m_line.send(command, m_inBulk ? CommandOrigin::Bulk : CommandOrigin::Window);
        return;
    }
    emit logLine(SettingsText::PhonesStored, Colors::Green);
    if (!m_inBulk)
        m_line.send(blockRecord(BlockId::Phones).read, CommandOrigin::Window);
    else
        emit writtenInBulk();
}

void PhoneWriteChain::phoneChainRefused()
{
    if (m_lastSentSlot < 1 || m_lastSentSlot > m_commands.size())
        return;
    emit logLine(SettingsText::PhoneChainRefused.arg(m_lastSentSlot), Colors::Red);
    // The reset comes after the log line, which still needs the refused slot's number.
    setPhoneWrite({}, 0);
}

void PhoneWriteChain::setPhoneWrite(const QStringList &commands, int lastSentSlot, bool inBulk)
{
    m_commands = commands;
    m_lastSentSlot = lastSentSlot;
    m_inBulk = inBulk;
}

void PhoneWriteChain::clear()
{
    m_commands.clear();
    m_lastSentSlot = 0;
}

}  // namespace zent
