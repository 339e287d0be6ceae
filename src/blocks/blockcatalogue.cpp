/*
 * Holds the one table that says how the controller's blocks are read, written, recognised and
 * stored, and the lookups into it. The table is built once, on first use, and is const from then
 * on, so the lookups can hand out references and pointers that callers compare by address. A
 * block's id is its index in the table, and ids below BulkRowCount are the data tab's rows.
 * classifyAnswer picks an answer's block by the letters, tags, digits and parameter codes set
 * here, so changing a command head or a tag also changes which answers are matched to the block.
 */
#include "blocks/blockcatalogue.h"

#include "blocks/blockcodecs.h"

#include <QHash>
#include <array>

namespace zent {

namespace {

const QChar CR(13);

// A data-tab row: its caption, the objectNames of its check box and edit, what is said when it is
// ticked for a write and empty, and its section, key and place in a settings file.
struct Row {
    // Bare pointers, so the strings behind them must live until row() has read them; channel and
    // discrete keep theirs in named locals for that.
    const char *caption;
    const char *checkBoxName;
    const char *editName;
    const char *emptyMessage;
    const char *iniSection;
    const char *iniKey;
    // Sort key of fileOrder(). The rows use 1 to 21 without a repeat, and a new row needs a number
    // of its own because the sort there is not stable.
    int fileOrder;
};

// Fills only the seven fields of a data-tab row and leaves the rest of the record alone, so it can
// run before or after the shape, codec and sample are set.
BlockRecord &row(BlockRecord &record, const Row &row)
{
    // Captions and messages hold Cyrillic text and need UTF-8 decoding; the widget names, section
    // and key are plain ASCII, for which Latin-1 is enough.
    record.caption = QString::fromUtf8(row.caption);
    record.checkBoxName = QLatin1String(row.checkBoxName);
    record.editName = QLatin1String(row.editName);
    record.emptyMessage = QString::fromUtf8(row.emptyMessage);
    record.iniSection = QLatin1String(row.iniSection);
    record.iniKey = QLatin1String(row.iniKey);
    record.fileOrder = row.fileOrder;
    return record;
}

// Starts a record with its identity and its two commands. What the caller does not set afterwards
// keeps its default, and lookups depend on that: an empty tag makes letterBlock match by letter
// alone, and a parameterCode other than 0 takes the block out of that search.
BlockRecord block(BlockId id, const char *name, TabId tab, const char *read, const char *writeHead)
{
    BlockRecord record{};
    record.id = id;
    record.name = QLatin1String(name);
    record.tab = tab;
    record.read = QLatin1String(read);
    record.writeHead = QLatin1String(writeHead);
    return record;
}

// A shape for texts of set lengths. Several lengths mean that the text may stop at any of them;
// digits lists the positions that hold a digit, counted from 1, and start is the text it begins
// with.
RowShape fixed(QList<int> lengths, QList<int> digits = {}, const QString &start = QString())
{
    return {ShapeKind::Fixed, std::move(lengths), start, std::move(digits)};
}

// Module 000's analog channel n (1 to 8): its setpoint record begins with its channel digit.
BlockRecord channel(int n)
{
    const QByteArray digit = QByteArray::number(n);
    // The ids Channel1 to Channel8 must be consecutive, since the id is worked out from n. The
    // read command names the channel ("#VLK000u3"), while the write head stops at the letter
    // because the block's text itself begins with the channel digit.
    BlockRecord record = block(BlockId(int(BlockId::Channel1) + n - 1), "channel" + digit, TabId::Channels,
                               "#VLK000u" + digit, "#VLK000U");
    record.module = true;
    // moduleBlock compares this with the third character of the answer, the first digit of the
    // module number, and channelDigit with the seventh. Both are needed because the channels and
    // the discrete blocks share the letters "u" and "U".
    record.moduleDigit = QLatin1Char('0');
    record.channelDigit = QLatin1Char(digit.at(0));
    record.bulkConfirmation = QStringLiteral("ВИЛКОР №000 Канал №%1 - установлен").arg(n);
    const QByteArray caption = "ВИЛКОР Канал №" + digit;
    const QByteArray empty = "Нет данных \"Канал " + digit + '"';
    const QByteArray checkBox = "CheckBox" + QByteArray::number(23 + n);
    const QByteArray edit = "Edit" + QByteArray::number(69 + n);
    const QByteArray key = "Kanal" + digit;
    // For n = 3 this gives CheckBox26, Edit72, Kanal3 and file order 10, so the eight channels
    // fill places 8 to 15, between the calibration at 7 and the discrete blocks at 16 and 17.
    row(record,
        {caption.constData(), checkBox.constData(), edit.constData(), empty.constData(), "D008",
         key.constData(), 7 + n});
    // The 24 characters are the channel digit, one for the sensor type, two for the unit and four
    // limits of five characters each.
    record.shape = fixed({24}, {2, 3, 4}, QString::number(n));
    record.codec = channelCodec;
    record.storeKey = QStringLiteral("000/u/") + QString::number(n);
    // Sensor type, unit and the four limits; every third channel another sensor type.
    const char *const units[] = {"05", "02", "00", "19"};
    // For n = 3 the type is "1" because 3 % 3 is 0, and the unit is units[3], "19", so the sample
    // reads "3119020.0000.0018.0002.0", which is 24 characters as the shape asks.
    record.sample = QString::number(n) + (n % 3 == 0 ? QLatin1Char('1') : QLatin1Char('2'))
        + QLatin1String(units[n % 4]) + QStringLiteral("020.0000.0018.0002.0");
    record.model = ModelRule::Own;
    return record;
}

// Builds the discrete block of one module. The module text must be the three-digit number, as it
// goes into both commands, the name, the captions and the store key.
BlockRecord discrete(BlockId id, const char *module)
{
    const QByteArray number(module);
    BlockRecord record =
        block(id, "discrete" + number, TabId::Channels, "#VLK" + number + "u9", "#VLK" + number + "U");
    record.module = true;
    // The first digit alone tells modules 000 and 999 apart in an answer; a further module
    // starting with 0 or 9 would be taken for one of them.
    record.moduleDigit = QLatin1Char(module[0]);
    record.channelDigit = QLatin1Char('9');
    record.bulkConfirmation =
        QStringLiteral("ВИЛКОР №%1 Дискретные - установлены").arg(QLatin1String(module));
    // Chooses the widgets, the key, the file place and the sample. An id other than Discrete000
    // gets those of module 999.
    const bool first = id == BlockId::Discrete000;
    const QByteArray caption = "ВИЛКОР Дискретные №" + number;
    const QByteArray empty = "Нет данных \"Дискретные Каналы\" №" + number;
    row(record,
        {caption.constData(), first ? "CheckBox32" : "CheckBox33", first ? "Edit78" : "Edit79",
         empty.constData(), "D008", first ? "Kanal9" : "Kanal10", first ? 16 : 17});
    // Channel digit 9 and eight more characters; the leading "9" is what sets this text apart from
    // a channel's, which begins with 1 to 8.
    record.shape = fixed({9}, {}, QStringLiteral("9"));
    record.codec = discreteCodec;
    record.storeKey = QLatin1String(module) + QStringLiteral("/u/9");
    record.sample = first ? QStringLiteral("910100000") : QStringLiteral("900001111");
    record.model = ModelRule::Own;
    return record;
}

// The FTP password after "<pass>" (up to the CR), and the APN password in the GPRS profile's
// "key=value; ..." pairs (up to the CR or the ';'), under each name operators give its key, with
// or without a blank before the "=" (a blank after it is part of the secret).
QList<SecretMarker> ftpSecrets()
{
    const QLatin1String crOrSemicolon("\r;");
    // The FTP password ends only at the CR, so a semicolon in it still belongs to the secret; in
    // the profile's pairs a semicolon ends the value.
    return {
        {QLatin1String("<pass>"), QLatin1String("\r")}, {QLatin1String("password="), crOrSemicolon},
        {QLatin1String("password ="), crOrSemicolon},   {QLatin1String("passwd="), crOrSemicolon},
        {QLatin1String("passwd ="), crOrSemicolon},     {QLatin1String("pass="), crOrSemicolon},
        {QLatin1String("pass ="), crOrSemicolon},       {QLatin1String("pwd="), crOrSemicolon},
        {QLatin1String("pwd ="), crOrSemicolon},
    };
}

// Fills the slots by id, so the order of the sections below does not matter to the lookups; the
// order of the ids does.
std::array<BlockRecord, BlockCount> makeTable()
{
    std::array<BlockRecord, BlockCount> table;
    const auto at = [&table](BlockId id) -> BlockRecord & { return table.at(std::size_t(id)); };

    // The assignment yields the table's own slot, so the reference bound here, and those of the
    // blocks below, edit the table in place and not a copy.
    BlockRecord &calibration = at(BlockId::Calibration) =
        block(BlockId::Calibration, "calibration", TabId::None, "#VLK000a0", "#VLK000A");
    // Moves the command letter to index 7 in readLetter and writeLetter. No module or channel
    // digit is set, so moduleBlock recognises the calibration by its letter "a" or "A" alone,
    // whichever module answered.
    calibration.module = true;
    calibration.bulkConfirmation = QStringLiteral("Юстировка установлена");
    row(calibration,
        {"Юстировка", "CheckBox23", "Edit69", "Нет данных \"Юстировка\"", "D007", "Ustirovka", 7});
    calibration.codec = calibrationCodec;
    calibration.storeKey = QStringLiteral("000/a");
    calibration.sample = QStringLiteral("001.00001.02000.98701.00000.99901.01101.00000.995");
    calibration.model = ModelRule::Own;

    for (int n = 1; n <= 8; ++n)
        at(BlockId(int(BlockId::Channel1) + n - 1)) = channel(n);
    // Both blocks use the letter "u" and channel digit 9, so only the module digit separates their
    // answers.
    at(BlockId::Discrete000) = discrete(BlockId::Discrete000, "000");
    at(BlockId::Discrete999) = discrete(BlockId::Discrete999, "999");

    BlockRecord &period = at(BlockId::Period) =
        block(BlockId::Period, "period", TabId::Settings, "!ZESe", "!ZESE");
    period.confirmation = QStringLiteral("Изменён период опроса");
    period.bulkConfirmation = QStringLiteral("Период опроса установлен");
    period.confirmationToTab = true;
    row(period, {"Период опроса", "CheckBox20", "Edit66", "Период опроса", "D004", "Period", 4});
    // The sample "0300150" splits into period 030 and wait 0150.
    period.shape = fixed({7}, {1, 2, 3, 4, 5, 6, 7});  // period (3 digits), wait (4)
    period.codec = periodCodec;
    period.storeKey = QStringLiteral("e");
    period.sample = QStringLiteral("0300150");

    BlockRecord &timeout = at(BlockId::LevelTimeout) =
        block(BlockId::LevelTimeout, "timeout", TabId::Settings, "!ZESa", "!ZESA");
    timeout.confirmation = QStringLiteral("Изменён таймаут передачи уровней");
    timeout.bulkConfirmation = QStringLiteral("Таймаут передачи по уровням установлен");
    timeout.confirmationToTab = true;
    // The one row whose message had no fixed wording: it follows the pattern of the others.
    row(timeout,
        {"Таймаут передачи по уровням", "CheckBox48", "Edit85", "Нет данных \"Таймаут передачи по уровням\"",
         "D009", "Taimaut", 18});
    timeout.shape = fixed({3}, {1, 2, 3});
    timeout.codec = timeoutCodec;
    timeout.storeKey = QStringLiteral("a");
    timeout.sample = QStringLiteral("045");

    BlockRecord &devices = at(BlockId::DeviceTable) =
        block(BlockId::DeviceTable, "configuration", TabId::Settings, "!ZESc", "!ZESC");
    devices.confirmation = QStringLiteral("Конфигурация установлена");
    devices.bulkConfirmation = devices.confirmation;
    row(devices,
        {"Конфигурация", "CheckBox19", "Edit65", "Нет данных \"Конфигурация\"", "D003", "Konfig", 3});
    devices.shape.kind = ShapeKind::DeviceTable;
    devices.codec = configurationCodec;
    devices.storeKey = QStringLiteral("c");
    devices.sample = QStringLiteral("03000121234350002V101");

    // The FTP text begins with its tag; the data tab writes it after the bare head.
    BlockRecord &ftp = at(BlockId::Ftp) = block(BlockId::Ftp, "ftp", TabId::Settings, "!ZECf<ftp>", "!ZECF");
    // The ntp, tcp and phones blocks answer with the same letter "f", so letterBlock needs the tag
    // to find this one. writePrefix() adds it to the bare head, giving "!ZECF<ftp>".
    ftp.tag = QStringLiteral("<ftp>");
    ftp.confirmation = QStringLiteral("Параметры ФТП сервера установлены");
    ftp.bulkConfirmation = QStringLiteral("Уставки ФТП сервера установленны");
    ftp.confirmationToTab = true;
    row(ftp, {"FTP", "CheckBox21", "Edit67", "Нет данных \"FTP\"", "D005", "FTP", 5});
    ftp.shape.kind = ShapeKind::Tagged;
    ftp.codec = ftpCodec;
    ftp.storeKey = QStringLiteral("ftp");
    ftp.sample =
        QStringLiteral("<ftp><enable>1\r<period>30\r<name>KNS-7\r<folder>/upload\r<host>ftp.example.org\r"
                       "<port>21\r<profile>access_point=internet\r<user>zent\r<pass>zent-pass\r"
                       "<ctrl_period>600\r</ftp>");
    ftp.secrets = ftpSecrets();

    // Written as one command per slot; the slot's answer is handed to the tab, which sends the next.
    BlockRecord &phones = at(BlockId::Phones) =
        block(BlockId::Phones, "phones", TabId::Settings, "!ZESf", "!ZESF");
    // The phones block has no tag, so letterBlock gives it an "f" or "F" answer in which it finds
    // none of the tags of ftp, ntp and tcp.
    phones.slotWrites = true;
    phones.confirmationToTab = true;
    row(phones, {"Телефоны", "CheckBox17", "Edit63", "Нет данных \"Телефоны\"", "D001", "Telefon", 1});
    phones.shape.kind = ShapeKind::PhoneRecords;
    phones.codec = phonesCodec;
    // A name and not the letter, as "f" is shared by four blocks and recordWithStoreKey keeps a
    // single record per key.
    phones.storeKey = QStringLiteral("phones");
    phones.sample =
        QStringLiteral("8916123456710\r8495765432111\r0000000000000\r8800200300401\r0000000000000\r");
    phones.model = ModelRule::Own;

    BlockRecord &modes = at(BlockId::AlarmModes) =
        block(BlockId::AlarmModes, "permissions", TabId::Settings, "!ZECr", "!ZECR");
    modes.confirmation = QStringLiteral("Режимы передачи изменений установлены");
    modes.bulkConfirmation = QStringLiteral("Изменён режим работы ЗЕНТ");
    modes.confirmationToTab = true;
    row(modes, {"Разрешения", "CheckBox18", "Edit64", "Нет данных \"Разрешения\"", "D002", "Razreshenia", 2});
    modes.shape = fixed({8});  // eight switches
    modes.codec = permissionsCodec;
    modes.storeKey = QStringLiteral("r");
    modes.sample = QStringLiteral("10100101");

    BlockRecord &koralK = at(BlockId::KoralK) =
        block(BlockId::KoralK, "koral-k", TabId::KoralK, "!ZESm", "!ZESM");
    koralK.confirmation = QStringLiteral("Настройки КОРАЛ-К установлены");
    koralK.bulkConfirmation = koralK.confirmation;
    row(koralK, {"КОРАЛ-К", "CheckBox22", "Edit68", "Нет данных \"КОРАЛ-К\"", "D006", "KORAL-K", 6});
    // Read up to the reporting choice, up to the delay, or whole; the channel digit at 69.
    koralK.shape = fixed({62, 73, 79}, {69});
    koralK.codec = koralKCodec;
    koralK.storeKey = QStringLiteral("m");
    // mode, rotation, sensor, 6 lower and 6 upper levels, alarm pair, reporting, ТК1-4, sensor kind,
    // drive mode, channel, enabled, delay, ТК5-8, most pumps: 79 characters.
    koralK.sample = QStringLiteral("01160"
                                   "005001000150020002500300"
                                   "008001300180023002800330"
                                   "00200400"
                                   "1"
                                   "1010"
                                   "0"
                                   "0"
                                   "3"
                                   "1"
                                   "030"
                                   "0101"
                                   "02");

    // The write head carries the tag, which the block's text carries too.
    BlockRecord &ntp = at(BlockId::Ntp) =
        block(BlockId::Ntp, "ntp", TabId::Settings, "!ZECf<ntp>", "!ZECF<ntp>");
    // Here the head already ends with the tag, so tabWriteCommand drops the one at the start of
    // the text; otherwise it would be sent twice.
    ntp.tag = QStringLiteral("<ntp>");
    ntp.confirmation = QStringLiteral("Параметры для синхронизации времени  установлены");
    ntp.bulkConfirmation = QStringLiteral("Параметры для синхронизации времени с NTP сервером  установленны");
    ntp.confirmationToTab = true;
    row(ntp,
        {"Параметры для синхронизации времени ", "CheckBox50", "Edit94",
         "Нет данных \"синхронизации времени\"", "D010", "NTP", 19});
    ntp.shape.kind = ShapeKind::Tagged;
    ntp.codec = ntpCodec;
    ntp.storeKey = QStringLiteral("ntp");
    ntp.sample = QStringLiteral("<ntp><server>pool.ntp.org\r<zone>3\r<enable>1\r</ntp>");
    ntp.model = ModelRule::Own;

    BlockRecord &koralPc = at(BlockId::KoralPc) =
        block(BlockId::KoralPc, "koral-pch", TabId::KoralPc, "!ZESp", "!ZESP");
    koralPc.confirmation = QStringLiteral("Уставки КОРАЛ-ПЧ установлены");
    koralPc.bulkConfirmation = QStringLiteral("Настройки КОРАЛ - ПЧ установлены");
    koralPc.confirmationToTab = true;
    row(koralPc, {"КОРАЛ-ПЧ", "CheckBox52", "Edit96", "Нет данных \"КОРАЛ-ПЧ\"", "D012", "KORAL-PC", 21});
    koralPc.shape = fixed({35}, {21});  // the channel digit at 21
    koralPc.codec = koralPcCodec;
    koralPc.storeKey = QStringLiteral("p");
    // rotation, sensor, set pressure, deviation, low and high alarm, channel, period, step,
    // water hammer, on and off values, most pumps: 35 characters.
    koralPc.sample = QStringLiteral("10160350005002000600201005030070302");

    BlockRecord &pumps = at(BlockId::PumpControl) =
        block(BlockId::PumpControl, "pumps", TabId::Settings, "!ZESx", "!ZESX");
    pumps.confirmation = QStringLiteral("Уставки Управление насосами -  установлены");
    pumps.bulkConfirmation = QStringLiteral("Настройки \"Управление насосами\" установлены");
    pumps.confirmationToTab = true;
    row(pumps,
        {"Управление насосами", "CheckBox51", "Edit95", "Нет данных \"Управление насосами\"", "D011",
         "UprNas", 20});
    pumps.shape = fixed({1}, {1});  // the selector's item index
    pumps.codec = pumpControlCodec;
    pumps.storeKey = QStringLiteral("x");
    pumps.sample = QStringLiteral("1");

    BlockRecord &tcp = at(BlockId::Tcp) =
        block(BlockId::Tcp, "tcp", TabId::Settings, "!ZECf<tcp>", "!ZECF<tcp>");
    tcp.tag = QStringLiteral("<tcp>");
    tcp.confirmation = QStringLiteral("Параметры TCP сервера установлены");
    tcp.confirmationToTab = true;
    tcp.storeKey = QStringLiteral("tcp");
    // Backed up after the rows, in a section of its own.
    tcp.caption = QStringLiteral("TCP сервер");
    tcp.iniSection = QStringLiteral("D013");
    tcp.iniKey = QStringLiteral("TCP");
    tcp.codec = tcpCodec;
    tcp.sample =
        QStringLiteral("<tcp><enable>1\r<host>tcp.example.org\r<port>5020\r<name>KNS-7\r<period>60\r</tcp>");

    BlockRecord &update = at(BlockId::UpdateServer) =
        block(BlockId::UpdateServer, "update", TabId::Update, "!ZESl", "!ZESL");
    update.confirmation = QStringLiteral("Изменёны настройки http сервера для загрузчика");
    update.confirmationToTab = true;
    update.storeKey = QStringLiteral("l");
    update.caption = QStringLiteral("Сервер обновления");
    update.iniSection = QStringLiteral("D014");
    update.iniKey = QStringLiteral("Update");
    update.codec = updateServerCodec;
    update.sample = QStringLiteral("update.example.org\r~user/firmware.hex\r~user/firmware.eep\r0\r");

    // Written only: "0" guarded, "1" not; its answer is not routed.
    BlockRecord &guard = at(BlockId::Guard) = block(BlockId::Guard, "guard", TabId::Settings, "", "!ZESO");
    // With an empty read command and no section, the guard is passed over by recordReadBy and
    // extraRecords().
    guard.storeKey = QStringLiteral("guard");
    guard.sample = QStringLiteral("1");

    // Parameters read with their three-digit code after the head and written with a value after it.
    BlockRecord &limited = at(BlockId::LimitedMode) =
        block(BlockId::LimitedMode, "limited-mode", TabId::Settings, "!ZEX257", "!ZEX257");
    // parameterBlock compares this with the three digits after "$ZEX", and an exact code wins over
    // the general parameter block wherever the two stand in the list.
    limited.parameterCode = 257;
    limited.confirmationToTab = true;
    // The controller answers a write as it answers a read, with the channel it now holds.
    limited.writeEchoed = true;
    limited.bulkConfirmation = QStringLiteral("Режим ограниченной передачи аварий установлен");
    limited.storeKey = QStringLiteral("X257");
    limited.caption = QStringLiteral("Режим ограниченной передачи аварий");
    limited.iniSection = QStringLiteral("D015");
    limited.iniKey = QStringLiteral("LimitedMode");
    limited.codec = limitedModeCodec;
    limited.sample = QStringLiteral("3");
    limited.model = ModelRule::Own;
    BlockRecord &parameter = at(BlockId::ParameterByCode) =
        block(BlockId::ParameterByCode, "parameter", TabId::Settings, "!ZEX", "!ZEX");
    // Marks the block that takes any parameter answer without a record of its own. An answer whose
    // code is not a number gives -1 too, but parameterBlock returns before comparing it. The
    // commands are bare heads, so the code has to be appended.
    parameter.parameterCode = -1;
    parameter.confirmationToTab = true;
    parameter.model = ModelRule::Own;
    Q_UNUSED(CR);
    return table;
}

// A local static is built on the first call, exactly once even if threads race for it.
// confirmsWrite compares record addresses, so lookups must return these records and not copies.
const std::array<BlockRecord, BlockCount> &table()
{
    static const std::array<BlockRecord, BlockCount> records = makeTable();
    return records;
}

}  // namespace

// Row entries count from 1, so that 0 can mean "not a row"; the report code tells rows from extra
// blocks by it.
int BlockRecord::entry() const
{
    return static_cast<int>(id) < BulkRowCount ? static_cast<int>(id) + 1 : 0;
}

// Index 7 skips "#VLK" and the module number, index 4 skips "!ZES" or "!ZEC": "#VLK000a0" gives
// "a" and "!ZESe" gives "e". A block without a read command gives a null character.
QChar BlockRecord::readLetter() const
{
    const qsizetype at = module ? 7 : 4;
    return at < read.size() ? read.at(at) : QChar();
}

QChar BlockRecord::writeLetter() const
{
    const qsizetype at = module ? 7 : 4;
    return at < writeHead.size() ? writeHead.at(at) : QChar();
}

// The head with the tag exactly once: "!ZECF" becomes "!ZECF<ftp>", while "!ZECF<ntp>" is returned
// unchanged.
QString BlockRecord::writePrefix() const
{
    return tag.isEmpty() || writeHead.endsWith(tag) ? writeHead : writeHead + tag;
}

// For ntp, "<ntp><server>…" goes out as "!ZECF<ntp><server>…". For ftp the head has no tag, so the
// text is appended whole and must bring its own.
QString BlockRecord::tabWriteCommand(const QString &blockText) const
{
    if (!tag.isEmpty() && writeHead.endsWith(tag) && blockText.startsWith(tag))
        return writeHead + blockText.mid(tag.size());
    return writeHead + blockText;
}

const BlockRecord &blockRecord(BlockId id)
{
    return table().at(std::size_t(id));
}

// The search order for answers. letterBlock stops at the first tagged block whose tag occurs
// anywhere in the answer, so order decides when two tags occur; after the first, the records
// follow by id.
const QList<const BlockRecord *> &blockRecords()
{
    static const QList<const BlockRecord *> records = [] {
        // The TCP block first: its answer may carry another block's tag besides its own.
        QList<const BlockRecord *> all{&blockRecord(BlockId::Tcp)};
        for (const BlockRecord &record : table())
            if (record.id != BlockId::Tcp)
                all.append(&record);
        return all;
    }();
    return records;
}

// The inverse of BlockRecord::entry(): entry 1 is the record with id 0.
const BlockRecord &rowRecord(int entry)
{
    Q_ASSERT(entry >= 1 && entry <= BulkRowCount);
    return table().at(std::size_t(entry - 1));
}

// Sorts pointers and leaves the table in id order, since entries and ids index it directly.
const QList<const BlockRecord *> &fileOrder()
{
    static const QList<const BlockRecord *> rows = [] {
        QList<const BlockRecord *> ordered;
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            ordered.append(&rowRecord(entry));
        std::sort(ordered.begin(), ordered.end(),
                  [](const BlockRecord *a, const BlockRecord *b) { return a->fileOrder < b->fileOrder; });
        return ordered;
    }();
    return rows;
}

const QList<const BlockRecord *> &extraRecords()
{
    static const QList<const BlockRecord *> extras = [] {
        QList<const BlockRecord *> found;
        // Only a block the tool can read back and take apart: one written only (the guard) could
        // be neither saved nor compared, and a restore would have to invent its value.
        for (const BlockRecord &record : table())
            if (!record.isRow() && !record.iniSection.isEmpty() && !record.read.isEmpty() && record.codec)
                found.append(&record);
        return found;
    }();
    return extras;
}

// Rows by their file place, then the extra blocks by id. Both lists point into the same table.
const QList<const BlockRecord *> &backedUpBlocks()
{
    static const QList<const BlockRecord *> all = fileOrder() + extraRecords();
    return all;
}

// Ignores case, and returns null for an unknown name.
const BlockRecord *recordNamed(const QString &name)
{
    for (const BlockRecord &record : table())
        if (name.compare(record.name, Qt::CaseInsensitive) == 0)
            return &record;
    return nullptr;
}

// Records without a store key are left out of the index, so an empty key finds nothing; an unknown
// key gives null.
const BlockRecord *recordWithStoreKey(const QString &key)
{
    static const QHash<QString, const BlockRecord *> byKey = [] {
        QHash<QString, const BlockRecord *> keys;
        for (const BlockRecord &record : table())
            if (!record.storeKey.isEmpty())
                keys.insert(record.storeKey, &record);
        return keys;
    }();
    return byKey.value(key);
}

// Matches the whole command, so "!ZEX257" finds the limited mode, but "!ZEX" with another code
// finds nothing. The check for an empty read keeps an empty command from matching a block that is
// only written.
const BlockRecord *recordReadBy(const QString &command)
{
    for (const BlockRecord &record : table())
        if (!record.read.isEmpty() && record.read == command)
            return &record;
    return nullptr;
}

}  // namespace zent
