// The settings tab's blocks: device table, phones, switches, FTP/NTP/TCP, single values.
#include "simblocks.h"
#include "simcontroller.h"

namespace {

const QChar CR(13);

// Install, read and write build their keys here, so they agree on them: slot 2 is "phone2".
QString phoneKey(int slot)
{
    return QStringLiteral("phone%1").arg(slot);
}

void installPhones(SimController &sim)
{
    const QStringList records{QStringLiteral("8916123456710"), QStringLiteral("8495765432111"),
                              QStringLiteral("0000000000000"), QStringLiteral("8800200300401"),
                              QStringLiteral("0000000000000")};
    for (int slot = 1; slot <= 5; ++slot)
        sim.store[phoneKey(slot)] = records[slot - 1];
    sim.addHandler([&sim](const QString &command) -> std::optional<QString> {
        if (command == QLatin1String("!ZESf")) {
            QString answer = QStringLiteral("$ZESf");
            // The records go out in slot order, each with its own CR: with 13 characters in each,
            // the answer is 5 + 5 * 14 = 75 characters.
            for (int slot = 1; slot <= 5; ++slot)
                answer += sim.store[phoneKey(slot)] + CR;
            return answer;
        }
        if (command.startsWith(QLatin1String("!ZESF"))) {
            // toInt() gives 0 for a missing or non-digit character, which the range check then
            // refuses.
            const int slot = command.mid(5, 1).toInt();
            const QString record = command.mid(6);
            // Head, slot and record make 19 characters. A refused write leaves the stored record
            // as it was, and one slot can be written without touching the others.
            if (slot < 1 || slot > 5 || record.size() != 13)
                return QStringLiteral("$ZESZ");
            sim.store[phoneKey(slot)] = record;
            return QStringLiteral("$ZESF") + command.mid(5, 1);
        }
        return std::nullopt;
    });
}

// "!ZEX257" and "!ZEX" with another three-digit code: read with the code alone, written with a value.
void installParameters(SimController &sim)
{
    sim.store[QStringLiteral("X257")] = QStringLiteral("3");
    sim.store[QStringLiteral("X012")] = QStringLiteral("abc 12");
    sim.addHandler([&sim](const QString &command) -> std::optional<QString> {
        // The head and a three-character code make seven, so mid(4, 3) below gets a whole code.
        if (!command.startsWith(QLatin1String("!ZEX")) || command.size() < 7)
            return std::nullopt;
        const QString code = command.mid(4, 3);
        const QString key = QLatin1Char('X') + code;
        // Exactly seven characters is a read, so an empty value cannot be written. "!ZEX2575"
        // stores "5" under "X257" and answers "$ZEX2575"; a new code gets its entry here.
        if (command.size() > 7)
            sim.store[key] = command.mid(7);
        // value() adds nothing to the store: a code without an entry is answered with the code
        // alone.
        return QStringLiteral("$ZEX") + code + sim.store.value(key);
    });
}

}  // namespace

// Plain blocks go through addPairedBlock with a read head, a write head and a key. The phones,
// NTP, guard and parameters have handlers of their own, since they check a slot, strip a tag or
// take a variable code or value.
void installSettingsBlocks(SimController &sim)
{
    sim.addPairedBlock(QStringLiteral("!ZESc"), QStringLiteral("!ZESC"), QStringLiteral("c"),
                       QStringLiteral("03000121234350002V101"));
    installPhones(sim);
    sim.addPairedBlock(QStringLiteral("!ZECr"), QStringLiteral("!ZECR"), QStringLiteral("r"),
                       QStringLiteral("10100101"));
    // The TCP and FTP heads come before the bare "!ZECF" that NTP's interactive write uses.
    sim.addPairedBlock(QStringLiteral("!ZECf<tcp>"), QStringLiteral("!ZECF<tcp>"), QStringLiteral("tcp"),
                       QStringLiteral("<tcp><enable>1\r<host>tcp.example.org\r<port>5020\r<name>KNS-7\r"
                                      "<period>60\r</tcp>"));
    sim.addPairedBlock(QStringLiteral("!ZECf<ftp>"), QStringLiteral("!ZECF<ftp>"), QStringLiteral("ftp"),
                       QStringLiteral("<ftp><enable>1\r<period>30\r<name>KNS-7\r<folder>/upload\r"
                                      "<host>ftp.example.org\r<port>21\r<profile>access_point=internet\r"
                                      "<user>zent\r<pass>zent-pass\r<ctrl_period>600\r</ftp>"));
    sim.store[QStringLiteral("ntp")] =
        QStringLiteral("<ntp><server>pool.ntp.org\r<zone>3\r<enable>1\r</ntp>");
    sim.addHandler([&sim](const QString &command) -> std::optional<QString> {
        if (command == QLatin1String("!ZECf<ntp>"))
            return QStringLiteral("$ZECf") + sim.store[QStringLiteral("ntp")];
        if (command.startsWith(QLatin1String("!ZECF<ntp>"))) {
            // Dropping only the five characters of "!ZECF" keeps the opening tag, which the read
            // answer needs because it sends the stored block as it stands.
            QString block = command.mid(5);
            // The data tab's write puts the tag in front of a block that carries it already.
            if (block.startsWith(QLatin1String("<ntp><ntp>")))
                block.remove(0, 5);
            // Stored and echoed with a single opening tag, whichever form was written:
            // "<ntp><ntp><server>" at the start becomes "<ntp><server>".
            sim.store[QStringLiteral("ntp")] = block;
            return QStringLiteral("$ZECF") + block;
        }
        return std::nullopt;
    });
    sim.addPairedBlock(QStringLiteral("!ZESe"), QStringLiteral("!ZESE"), QStringLiteral("e"),
                       QStringLiteral("0300150"));
    sim.addPairedBlock(QStringLiteral("!ZESa"), QStringLiteral("!ZESA"), QStringLiteral("a"),
                       QStringLiteral("045"));
    sim.addPairedBlock(QStringLiteral("!ZESx"), QStringLiteral("!ZESX"), QStringLiteral("x"),
                       QStringLiteral("1"));
    // Shared with the state answer, which sends '2' for "0" and '1' for another value.
    sim.store[QStringLiteral("guard")] = QStringLiteral("1");
    sim.addHandler([&sim](const QString &command) -> std::optional<QString> {
        if (!command.startsWith(QLatin1String("!ZESO")))
            return std::nullopt;
        // The text after the head is stored as it comes and repeated in the answer.
        sim.store[QStringLiteral("guard")] = command.mid(5);
        return QStringLiteral("$ZESO") + command.mid(5);
    });
    installParameters(sim);
}
