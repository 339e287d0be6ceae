#include "settings/phonewritechain.h"

#include "link/commandheads.h"
#include "settings/settingstexts.h"

namespace zent {

PhoneWriteChain::PhoneWriteChain(CommandSink &line, QObject *parent) : QObject(parent), m_line(line) {}

void PhoneWriteChain::sendNextSlot()
{
    ++m_poriadok;
    if (m_poriadok < 6) {
        if (m_poriadok > m_commands.size())
            return;
        // The slots of a bulk write belong to its run, so their answers come back to it.
        m_line.send(m_commands.at(m_poriadok - 1), m_inBulk ? CommandOrigin::Bulk : CommandOrigin::Window);
        return;
    }
    emit logLine(SettingsText::PhonesStored, Colors::Green);
    if (!m_inBulk)
        m_line.send(commandHead[CommandId::ReadPhones], CommandOrigin::Window);
    else
        emit writtenInBulk();
}

void PhoneWriteChain::phoneChainRefused()
{
    if (m_poriadok < 1 || m_poriadok > m_commands.size())
        return;
    emit logLine(SettingsText::PhoneChainRefused.arg(m_poriadok), Colors::Red);
    setPhoneWrite({}, 0);
}

void PhoneWriteChain::setPhoneWrite(const QStringList &commands, int poriadok, bool inBulk)
{
    m_commands = commands;
    m_poriadok = poriadok;
    m_inBulk = inBulk;
}

void PhoneWriteChain::clear()
{
    m_commands.clear();
    m_poriadok = 0;
}

}  // namespace zent
