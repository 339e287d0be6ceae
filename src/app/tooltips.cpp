/*
 * Gives the window's widgets their tooltips from one table keyed by objectName. The table is built
 * at first use from a fixed list of single widgets and from loops that work out the names of like
 * widgets, with the data tab's captions taken from the block catalogue. applyToolTips() then walks
 * the widgets below a root and looks each one up. The names here and the objectNames set where the
 * widgets are made have to agree: a name that matches nothing raises no error, the widget just
 * stays without its text.
 */
#include "app/tooltips.h"

#include "backup/rowedit.h"
#include "blocks/blockcatalogue.h"

#include <QAbstractButton>
#include <QHash>
#include <QWidget>
#include <utility>

using namespace zent;

namespace {

struct ToolTip {
    // An objectName in UTF-8, as some of the names are Cyrillic. Plain pointers to literals let
    // the whole list be constexpr; the QString copies are made when the table is built.
    const char *name;
    const char *text;
};

// The widgets that stand alone, by objectName.
constexpr ToolTip SingleToolTips[] = {
    // The port row.
    {"ComboBox1",
     "Порт: последовательный порт из списка (рядом описание адаптера), «Демо», «Файл настроек…» "
     "или впишите имя (/dev/ttyUSB0, COM3, tcp:АДРЕС:ПОРТ, rfc2217:АДРЕС:ПОРТ, file:ПУТЬ)"},
    {"Button1", "Пуск: открыть порт и начать работу с контроллером; Стоп: закрыть порт"},
    {"Button6", "Запросить версию программы контроллера; она показывается справа"},
    {"ButtonTraffic", "Показать или скрыть обмен: всё переданное в контроллер и полученное от него"},
    {"Button34", "Сбросить GSM-терминал контроллера (программа сначала спросит)"},
    // «Настройка»: the device table.
    {"Button4", "Добавить прибор в таблицу конфигурации"},
    {"Button48", "Изменить выбранную строку таблицы конфигурации"},
    {"Button3", "Удалить выбранную строку таблицы конфигурации"},
    {"Button14", "Прочитать таблицу приборов на шине из контроллера"},
    {"Button5", "Записать таблицу приборов в контроллер"},
    {"Button8", "Прочитать номера телефонов и их разрешения из контроллера"},
    {"Button2", "Записать номера телефонов и их разрешения в контроллер"},
    {"Button50", "Прочитать таймаут из контроллера"},
    {"Button51", "Записать таймаут в контроллер"},
    // The alarm switches.
    {"CheckBox4", "Передавать только аварии, без изменений состояния"},
    {"CheckBox5", "Передавать аварии на FTP-сервер"},
    {"CheckBox6", "Передавать аварии по каналу данных CSD"},
    {"CheckBox7", "Передавать по CSD, когда другой канал недоступен"},
    {"CheckBox10", "Передавать аварии в SMS на номера, отмеченные «sms»"},
    {"CheckBox53", "Не передавать аварии совсем"},
    {"CheckBox54", "Принимать команды из файла на FTP-сервере"},
    {"CheckBox56", "Передавать аварии и изменения на TCP-сервер"},
    {"Button10", "Прочитать параметры передачи из контроллера"},
    {"Button9", "Записать параметры передачи в контроллер"},
    // FTP, NTP, TCP.
    {"CheckBox1", "Передавать состояние на FTP-сервер с интервалом, указанным ниже"},
    {"Button35", "Вписать настройки GPRS оператора МТС"},
    {"Button36", "Вписать настройки GPRS оператора Мегафон"},
    {"Button13", "Прочитать параметры FTP из контроллера"},
    {"Button7", "Записать параметры FTP в контроллер"},
    {"CheckBox55", "Синхронизировать часы контроллера с NTP-сервером"},
    {"Button55", "Прочитать параметры синхронизации времени из контроллера"},
    {"Button56", "Записать параметры синхронизации времени в контроллер"},
    {"CheckBox57", "Периодически передавать состояние на TCP-сервер"},
    {"SpinEdit6", "Период передачи состояния на TCP-сервер, в минутах"},
    {"Button63", "Прочитать параметры TCP из контроллера"},
    {"Button64", "Записать параметры TCP в контроллер"},
    // The single values.
    {"Button39", "Прочитать период опроса из контроллера"},
    {"Button40", "Записать период опроса в контроллер"},
    {"ComboBox17", "Режим управления насосами контроллера"},
    {"Button57", "Прочитать режим управления насосами из контроллера"},
    {"Button58", "Записать режим управления насосами в контроллер"},
    {"CheckBox11", "Охрана включена"},
    {"Button47", "Записать состояние охраны в контроллер"},
    {"SpinEdit1", "Канал для режима ограниченной передачи аварий"},
    {"Button59", "Прочитать режим ограниченной передачи аварий из контроллера"},
    {"Button60", "Записать режим ограниченной передачи аварий в контроллер"},
    {"SpinEdit2", "Адрес (код) параметра контроллера"},
    {"Edit98", "Значение параметра с этим адресом"},
    {"Button61", "Прочитать параметр с этим адресом из контроллера"},
    {"Button62", "Записать значение параметра с этим адресом в контроллер"},
    // «Каналы».
    {"Edit41", "Время контроллера из последнего ответа о состоянии"},
    {"Button29", "Установить часы контроллера по часам компьютера"},
    {"Edit42", "Охрана: включена или нет, по последнему ответу о состоянии"},
    {"Edit43", "Питание контроллера по последнему ответу о состоянии"},
    {"CheckBox58", "Опрашивать состояние раз в 5 секунд вместо раза в секунду"},
    {"ComboBox2", "Модуль ввода ВИЛКОР, уставки которого читаются и пишутся"},
    {"ComboBox3", "Канал модуля, уставки которого читаются и пишутся"},
    {"ComboBox4", "Тип датчика канала"},
    {"ComboBox5", "Единицы измерения канала"},
    {"MaskEdit6", "Значение, которое датчик показывает на верхней границе сигнала"},
    {"MaskEdit7", "Значение, которое датчик показывает на нижней границе сигнала"},
    {"MaskEdit8", "Выше этого значения канал в аварии"},
    {"MaskEdit9", "Ниже этого значения канал в аварии"},
    {"Button30", "Прочитать уставки выбранного канала из модуля"},
    {"Button31", "Записать уставки выбранного канала в модуль"},
    {"TrendToggle", "Показать или скрыть тренды аналоговых каналов"},
    // «КОРАЛ-К».
    {"CheckBox8", "Контроллер управляет насосами по уровню"},
    {"CheckBox9", "Чередовать насосы при каждом пуске"},
    {"MaskEdit13", "Диапазон датчика уровня"},
    {"RadioButton1", "Откачка (КНС): насосы включаются при подъёме уровня"},
    {"RadioButton2", "Наполнение (башня): насосы включаются при снижении уровня"},
    {"RadioButton3", "Не передавать сообщения о пересечении уровней"},
    {"RadioButton4", "Передавать сообщения о пересечении уровней"},
    {"RadioButton5", "Уровень по аналоговому датчику"},
    {"RadioButton6", "Уровень по дискретным датчикам"},
    {"RadioGroup1", "Как контроллер управляет насосами: по интерфейсу rs-485 или через дискретные выходы"},
    {"ComboBox18", "Аналоговый канал датчика уровня (ЗЕНТ 65)"},
    {"Button45", "Прочитать уставки КОРАЛ-К из контроллера"},
    {"Button46", "Записать уставки КОРАЛ-К в контроллер"},
    // «КОРАЛ-ПЧ».
    {"CheckBox49", "Чередовать насосы при каждом пуске"},
    {"ComboBox16", "Аналоговый канал датчика давления, по которому идёт управление"},
    {"MaskEdit12", "Диапазон датчика давления, МПа"},
    {"MaskEdit14", "Давление, которое поддерживает преобразователь частоты, кг/см²"},
    {"MaskEdit15", "Наибольшее допустимое отклонение от поддерживаемого давления, кг/см²"},
    {"MaskEdit16", "Ниже этого давления авария, кг/см²"},
    {"MaskEdit17", "Выше этого давления авария, кг/см²"},
    {"Прочитать", "Прочитать уставки КОРАЛ-ПЧ из контроллера"},
    {"Записать", "Записать уставки КОРАЛ-ПЧ в контроллер"},
    // «Данные».
    {"Button43", "Отметить все блоки"},
    {"Button44", "Снять отметку со всех блоков"},
    {"Button41", "Прочитать отмеченные блоки из контроллера в строки"},
    {"Button42", "Записать отмеченные строки в контроллер"},
    {"Button49", "Сравнить отмеченные строки с блоками контроллера"},
    {"ReportButton", "Сохранить отчёт о станции (PDF или HTML) по строкам"},
    // «Обновление».
    {"Edit81", "Адрес http-сервера, с которого загрузчик берёт прошивку"},
    {"Edit82", "Путь к файлу прошивки (.hex) на этом сервере"},
    {"Edit83", "Путь к файлу eeprom (.eep) на этом сервере"},
    {"CheckBox35", "Обновить и eeprom вместе с прошивкой"},
    {"Button52", "Прочитать параметры сервера обновления из контроллера"},
    {"Button53", "Записать параметры сервера обновления в контроллер"},
    {"Button54", "Начать обновление прошивки контроллера с сервера"},
};

// The rows of like widgets: the phones, the channels' fields and outputs, KORAL-K's outputs.
void addRows(QHash<QString, QString> &table)
{
    // The boxes' numbers do not follow the phones' order, so they are listed: the place in the
    // array is the phone's slot, counted from 0. Reordering either list would put a phone's text
    // on another phone's box.
    const char *const smsBoxes[] = {"CheckBox43", "CheckBox44", "CheckBox40", "CheckBox41", "CheckBox42"};
    const char *const csdBoxes[] = {"CheckBox2", "CheckBox3", "CheckBox45", "CheckBox46", "CheckBox47"};
    for (int slot = 0; slot < 5; ++slot) {
        // Slots count from 0, names and texts from 1: slot 2 gives MaskEdit3, CheckBox40 and
        // CheckBox45, all three speaking of number 3.
        const int number = slot + 1;
        table.insert(QStringLiteral("MaskEdit%1").arg(number),
                     QStringLiteral("Номер телефона %1 для аварийных сообщений").arg(number));
        table.insert(QLatin1String(smsBoxes[slot]), QStringLiteral("Слать SMS на номер %1").arg(number));
        table.insert(QLatin1String(csdBoxes[slot]), QStringLiteral("Звонить CSD на номер %1").arg(number));
    }
    // Discrete inputs Дс1…Дс16: Edit9, Edit11…Edit25; analog inputs Ас1…Ас8: Edit10, Edit26…Edit32.
    for (int input = 1; input <= 16; ++input)
        table.insert(QStringLiteral("Edit%1").arg(input == 1 ? 9 : input + 9),
                     QStringLiteral("Дискретный вход Дс%1: состояние по последнему ответу").arg(input));
    // The first input stands apart from the run of the others in both loops. Discrete input 2
    // gives Edit11 (2 + 9) and 16 gives Edit25; analog input 2 gives Edit26 (2 + 24) and 8 gives
    // Edit32.
    for (int input = 1; input <= 8; ++input)
        table.insert(QStringLiteral("Edit%1").arg(input == 1 ? 10 : input + 24),
                     QStringLiteral("Аналоговый вход Ас%1: значение по последнему ответу").arg(input));
    // Outputs Тк1…Тк8: Edit33…Edit40, each with its «Вкл.» and «Выкл.» (Button11/12, Button15…28).
    for (int output = 1; output <= 8; ++output) {
        // Output 1 gives Edit33 and output 8 gives Edit40, with no exception for the first.
        table.insert(QStringLiteral("Edit%1").arg(output + 32),
                     QStringLiteral("Выход Тк%1: состояние по последнему ответу").arg(output));
        // The number of the button that switches on; the one that switches off is the next. Output
        // 2 gives 11 + 4 = 15 and 16, output 8 gives 27 and 28. Output 1 needs its own case: the
        // formula would give 13 and 14, which are read buttons in the single list, and their texts
        // would be replaced.
        const int on = output == 1 ? 11 : 11 + 2 * output;
        table.insert(QStringLiteral("Button%1").arg(on), QStringLiteral("Включить выход Тк%1").arg(output));
        table.insert(QStringLiteral("Button%1").arg(on + 1),
                     QStringLiteral("Выключить выход Тк%1").arg(output));
    }
    // In the order of the outputs, since the numbers jump from 16 to 36: index 4 is CheckBox36,
    // shown as output 5.
    const char *const koralOutputs[] = {"CheckBox13", "CheckBox14", "CheckBox15", "CheckBox16",
                                        "CheckBox36", "CheckBox37", "CheckBox38", "CheckBox39"};
    for (int output = 0; output < 8; ++output)
        table.insert(QLatin1String(koralOutputs[output]),
                     QStringLiteral("Выход ТК%1 управляет насосом").arg(output + 1));
    // The data tab's rows, from the catalogue.
    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        // Entries count from 1 to BulkRowCount inclusive. The record names both widgets of the
        // row, so a row added to the catalogue gets its tooltips without a change here.
        const BlockRecord &record = rowRecord(entry);
        // Trimmed because the caption is set between quotation marks in the text, where padding
        // would show.
        const QString caption = record.caption.trimmed();
        table.insert(record.checkBoxName,
                     QStringLiteral("Отметить блок «%1» для чтения, записи и сравнения").arg(caption));
        // For a row that is a RowEdit this text ends up as its meaning, not as a plain tooltip;
        // see applyToolTips().
        table.insert(record.editName, QStringLiteral("Блок «%1» как его передаёт контроллер").arg(caption));
    }
    // The blocks a backup holds after the rows, by the names the data tab gives their widgets.
    const std::pair<const char *, BlockId> extras[] = {
        {"Tcp", BlockId::Tcp}, {"Update", BlockId::UpdateServer}, {"LimitedMode", BlockId::LimitedMode}};
    // Each name is a prefix for two widgets: "Tcp" gives TcpBlockCheck and TcpBlockEdit. The
    // captions again come from the catalogue, so they read as they do for the numbered rows.
    for (const auto &[name, id] : extras) {
        const QString caption = blockRecord(id).caption.trimmed();
        table.insert(QLatin1String(name) + QLatin1String("BlockCheck"),
                     QStringLiteral("Отметить блок «%1» для чтения, записи и сравнения").arg(caption));
        table.insert(QLatin1String(name) + QLatin1String("BlockEdit"),
                     QStringLiteral("Блок «%1» как его передаёт контроллер").arg(caption));
    }
}

// The table is shared by every call and never changed once made, so a reference to it stays good
// until the program ends.
const QHash<QString, QString> &toolTipTable()
{
    // A local static, so the catalogue is first asked when tooltips are wanted and not during the
    // program's static initialisation, when its own tables might not be ready yet.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> made;
        for (const ToolTip &tip : SingleToolTips)
            made.insert(QString::fromUtf8(tip.name), QString::fromUtf8(tip.text));
        // Added after the single widgets: insert() replaces the text of a name already there, so a
        // name in both places would keep the one from the rows.
        addRows(made);
        return made;
    }();
    return table;
}

}  // namespace

// Covers the widgets that exist below root at the time of the call, at any depth, but not root
// itself. Widgets made later need another call with them or a parent of theirs; that is harmless
// for those already done, as a tooltip once set is kept.
void applyToolTips(QWidget &root)
{
    const QHash<QString, QString> &table = toolTipTable();
    for (QWidget *widget : root.findChildren<QWidget *>()) {
        // A data-tab row's tooltip also tells a run's problem with it: the row keeps its meaning apart.
        if (auto *row = qobject_cast<RowEdit *>(widget)) {
            // Handed over even when the row has a tooltip at the moment, since that may be a run's
            // problem and not the meaning. A row whose name is not in the table is left as it is.
            if (const auto tip = table.constFind(row->objectName()); tip != table.constEnd())
                row->setMeaning(*tip);
            // Ends here for a row with or without an entry, so that setToolTip() below cannot
            // overwrite what the row shows.
            continue;
        }
        // A text the widget was given elsewhere wins over the table.
        if (!widget->toolTip().isEmpty())
            continue;
        // The unnamed items of a named group of choices tell what the group chooses.
        const QWidget *parent = widget->parentWidget();
        // Only an unnamed button borrows a name, and only from its direct parent: the choices
        // inside RadioGroup1 all get that group's text. Other unnamed widgets, such as labels,
        // keep the empty name, which the table does not hold, so they get nothing.
        const QString name =
            widget->objectName().isEmpty() && parent && qobject_cast<QAbstractButton *>(widget)
            ? parent->objectName()
            : widget->objectName();
        const auto tip = table.constFind(name);
        // Many widgets have no entry, and that is no error: they are passed over.
        if (tip != table.constEnd())
            widget->setToolTip(*tip);
    }
}
