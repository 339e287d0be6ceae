<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CliHelp</name>
    <message>
        <source>Backs up, compares and restores the settings blocks of a ZENT controller, shows and sets its fields, sets its clock and reads its state, without a window.</source>
        <translation>Сохраняет, сравнивает и восстанавливает блоки настроек контроллера ЗЕНТ, показывает и меняет его поля, ставит его часы и читает его состояние, без окна.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>progzent-cli help COMMAND (or COMMAND --help) shows a command&apos;s usage, its options and an example.</source>
        <translation>progzent-cli help КОМАНДА (или КОМАНДА --help) показывает вызов команды, её параметры и пример.</translation>
    </message>
    <message>
        <source>PORT is a serial port (/dev/ttyUSB0, COM3), a serial port behind a server on the network (tcp:HOST:PORT raw bytes, rfc2217:HOST:PORT Telnet with the far port set to 9600 8N1; also tcp://, socket://, rfc2217://; IPv6 as [::1]:2000), file:PATH (a settings file answering as the controller: every block is read from it and written into it at once; state and clock are refused; restore creates a missing file) or demo (the built-in demo controller).</source>
        <translation>PORT — последовательный порт (/dev/ttyUSB0, COM3), последовательный порт за сервером в сети (tcp:HOST:PORT — байты как есть, rfc2217:HOST:PORT — Telnet, дальний порт ставится на 9600 8N1; также tcp://, socket://, rfc2217://; IPv6 как [::1]:2000), file:PATH (файл настроек, отвечающий как контроллер: каждый блок читается из него и сразу записывается в него; state и clock отклоняются; restore создаёт отсутствующий файл) или demo (встроенный демо-контроллер).</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Коды завершения:</translation>
    </message>
    <message>
        <source>  0  done: every block read, written or equal</source>
        <translation>  0  готово: все блоки прочитаны, записаны или совпадают</translation>
    </message>
    <message>
        <source>  1  compare found blocks that differ</source>
        <translation>  1  compare нашла различающиеся блоки</translation>
    </message>
    <message>
        <source>  2  the command line was wrong, restore lacked --yes, or set refused a value</source>
        <translation>  2  ошибка в командной строке, restore без --yes или set отклонила значение</translation>
    </message>
    <message>
        <source>  3  the port could not be used, or the controller did not answer or refused</source>
        <translation>  3  порт недоступен, контроллер не ответил или отказал</translation>
    </message>
    <message>
        <source>  4  the settings file could not be read or saved (a file: port&apos;s file included)</source>
        <translation>  4  файл настроек не удалось прочитать или сохранить (в том числе файл порта file:)</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>This command&apos;s help.</source>
        <translation>Справка по этой команде.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Пример:</translation>
    </message>
    <message>
        <source>the serial ports with description, manufacturer and USB ids</source>
        <translation>последовательные порты с описанием, изготовителем и кодами USB</translation>
    </message>
    <message>
        <source>the block names --blocks takes, with their captions</source>
        <translation>имена блоков для --blocks с их подписями</translation>
    </message>
    <message>
        <source>the controller&apos;s version text</source>
        <translation>текст версии контроллера</translation>
    </message>
    <message>
        <source>read the blocks and save them into FILE</source>
        <translation>прочитать блоки и сохранить их в FILE</translation>
    </message>
    <message>
        <source>FILE is saved as the window saves a settings file: only when every block was read, and only when it is missing, empty or a settings file (checked before the controller is asked).</source>
        <translation>FILE сохраняется так же, как окно сохраняет файл настроек: только когда прочитаны все блоки и только если его нет, он пуст или это файл настроек (проверяется до обращения к контроллеру).</translation>
    </message>
    <message>
        <source>compare the controller&apos;s blocks with FILE</source>
        <translation>сравнить блоки контроллера с FILE</translation>
    </message>
    <message>
        <source>Compares as «Сравнить» on «Данные» does and prints a line for each field that differs: its key, its label and both values (passwords hidden); the whole texts where a block cannot be taken apart. Exit code 1 when something differs.</source>
        <translation>Сравнивает, как «Сравнить» на «Данные», и выводит строку на каждое различающееся поле: его ключ, подпись и оба значения (пароли скрыты); весь текст блока, если блок не разбирается на поля. Код завершения 1, если есть различия.</translation>
    </message>
    <message>
        <source>write the blocks of FILE to the controller</source>
        <translation>записать блоки FILE в контроллер</translation>
    </message>
    <message>
        <source>Writes as «Записать» on «Данные» does, after the same row checks; without --yes nothing is written (exit code 2). On a file: port the file is filled (made when missing) and each field changed is listed.</source>
        <translation>Записывает, как «Записать» на «Данные», после тех же проверок строк; без --yes ничего не записывается (код завершения 2). На порту file: заполняется файл (создаётся, если его нет) и перечисляется каждое изменённое поле.</translation>
    </message>
    <message>
        <source>set the controller&apos;s clock from this computer&apos;s</source>
        <translation>поставить часы контроллера по часам этого компьютера</translation>
    </message>
    <message>
        <source>one state answer, decoded</source>
        <translation>один ответ о состоянии, расшифрованный</translation>
    </message>
    <message>
        <source>Prints the controller&apos;s clock, the guard and power indicators (green or red) and the inputs: the analog channels of module 000 with their state, the discrete inputs of both modules.</source>
        <translation>Выводит часы контроллера, индикаторы охраны и питания (зелёный или красный) и входы: аналоговые каналы модуля 000 с их состоянием, дискретные входы обоих модулей.</translation>
    </message>
    <message>
        <source>every field of the blocks, as KEY = VALUE</source>
        <translation>все поля блоков в виде КЛЮЧ = ЗНАЧЕНИЕ</translation>
    </message>
    <message>
        <source>One line a field: KEY = VALUE  # label. A choice is shown by its text and its code, «4 - 20 мА (2)»; a password as *** unless --show-secrets is given.</source>
        <translation>По строке на поле: КЛЮЧ = ЗНАЧЕНИЕ  # подпись. Выбор показывается текстом и кодом, «4 - 20 мА (2)»; пароль — как ***, если не указан --show-secrets.</translation>
    </message>
    <message>
        <source>change fields by key with the tabs&apos; checks</source>
        <translation>изменить поля по ключу с проверками вкладок</translation>
    </message>
    <message>
        <source>Reads the blocks the keys belong to, applies the values with the tabs&apos; checks, writes only the blocks that changed, reads them back and prints each change. A choice takes its code or its text. A refused value ends the command with exit code 2 and nothing written.</source>
        <translation>Читает блоки, к которым относятся ключи, применяет значения с проверками вкладок, записывает только изменившиеся блоки, читает их обратно и выводит каждое изменение. Выбор задаётся кодом или текстом. Отклонённое значение завершает команду с кодом 2, ничего не записав.</translation>
    </message>
    <message>
        <source>a station report, OUT.pdf or OUT.html</source>
        <translation>отчёт по станции, OUT.pdf или OUT.html</translation>
    </message>
    <message>
        <source>Every block under its caption with each field&apos;s label, value and key; with --against FILE the file&apos;s values beside the controller&apos;s and the fields that differ marked.</source>
        <translation>Каждый блок под своей подписью с подписью, значением и ключом каждого поля; с --against FILE — значения файла рядом со значениями контроллера и отмеченные различающиеся поля.</translation>
    </message>
    <message>
        <source>this help, or a command&apos;s usage, options and example</source>
        <translation>эта справка или вызов команды, её параметры и пример</translation>
    </message>
    <message>
        <source>the command (see above)</source>
        <translation>команда (см. выше)</translation>
    </message>
    <message>
        <source>the settings file (backup, compare, restore); the report (report)</source>
        <translation>файл настроек (backup, compare, restore); отчёт (report)</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметры]</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>The port: a serial port (/dev/ttyUSB0, COM3), tcp:HOST:PORT or rfc2217:HOST:PORT (a serial server), file:PATH (a settings file) or demo (the built-in demo controller).</source>
        <translation>Порт: последовательный порт (/dev/ttyUSB0, COM3), tcp:HOST:PORT или rfc2217:HOST:PORT (сервер последовательных портов), file:PATH (файл настроек) или demo (встроенный демо-контроллер).</translation>
    </message>
    <message>
        <source>The blocks, by name, separated by commas (see: progzent-cli blocks); all of them by default.</source>
        <translation>Блоки по именам через запятую (см. progzent-cli blocks); по умолчанию все.</translation>
    </message>
    <message>
        <source>restore: write to the controller.</source>
        <translation>restore: записать в контроллер.</translation>
    </message>
    <message>
        <source>Print the result as JSON.</source>
        <translation>Вывести результат в формате JSON.</translation>
    </message>
    <message>
        <source>How long to wait for the controller, or for another program&apos;s lock on a file: port, 1 to %1 (default 60).</source>
        <translation>Сколько ждать контроллер или блокировку файла порта file: другой программой, от 1 до %1 (по умолчанию 60).</translation>
    </message>
    <message>
        <source>show: print passwords as they are.</source>
        <translation>show: выводить пароли как есть.</translation>
    </message>
    <message>
        <source>set: say what would change, write nothing.</source>
        <translation>set: сказать, что изменится, ничего не записывая.</translation>
    </message>
    <message>
        <source>report: mark the fields that differ from this settings file.</source>
        <translation>report: отметить поля, отличающиеся от этого файла настроек.</translation>
    </message>
</context>
<context>
    <name>CliTexts</name>
    <message>
        <source>unknown command: %1</source>
        <translation>неизвестная команда: %1</translation>
    </message>
    <message>
        <source>no command given; see --help</source>
        <translation>не указана команда; см. --help</translation>
    </message>
    <message>
        <source>%1 needs --port PORT</source>
        <translation>%1: нужен --port ПОРТ</translation>
    </message>
    <message>
        <source>%1 needs a FILE</source>
        <translation>%1: нужен FILE</translation>
    </message>
    <message>
        <source>unknown block name: %1 (see: progzent-cli blocks)</source>
        <translation>неизвестное имя блока: %1 (см. progzent-cli blocks)</translation>
    </message>
    <message>
        <source>--timeout needs a whole number of seconds from 1 to %1</source>
        <translation>--timeout: нужно целое число секунд от 1 до %1</translation>
    </message>
    <message>
        <source>nothing written: restore changes the controller&apos;s settings; add --yes to write %1</source>
        <translation>ничего не записано: restore меняет настройки контроллера; добавьте --yes, чтобы записать %1</translation>
    </message>
    <message>
        <source>the controller refused: %1</source>
        <translation>контроллер не принял: %1</translation>
    </message>
    <message>
        <source>%1: not read (%2)</source>
        <translation>%1: не прочитан (%2)</translation>
    </message>
    <message>
        <source>%1: the file holds no such block</source>
        <translation>%1: в файле нет такого блока</translation>
    </message>
    <message>
        <source>%1: not written (%2)</source>
        <translation>%1: не записан (%2)</translation>
    </message>
    <message>
        <source>clock set to %1</source>
        <translation>часы установлены на %1</translation>
    </message>
    <message>
        <source>the controller did not confirm the clock</source>
        <translation>контроллер не подтвердил установку часов</translation>
    </message>
    <message>
        <source>%1: %2 saved</source>
        <translation>%1: сохранено: %2</translation>
    </message>
    <message>
        <source>%1: %2 written</source>
        <translation>%1: записано: %2</translation>
    </message>
    <message>
        <source>%1 equal</source>
        <translation>совпадают: %1</translation>
    </message>
    <message>
        <source>%1: file &quot;%2&quot; controller &quot;%3&quot;</source>
        <translation>%1: в файле &quot;%2&quot;, в контроллере &quot;%3&quot;</translation>
    </message>
    <message>
        <source>; %1 differ from %2</source>
        <translation>; отличаются от %2: %1</translation>
    </message>
    <message>
        <source>set needs at least one KEY=VALUE</source>
        <translation>set: нужен хотя бы один КЛЮЧ=ЗНАЧЕНИЕ</translation>
    </message>
    <message>
        <source>not KEY=VALUE: %1</source>
        <translation>не КЛЮЧ=ЗНАЧЕНИЕ: %1</translation>
    </message>
    <message>
        <source>unknown field: %1 (see: progzent-cli show)</source>
        <translation>неизвестное поле: %1 (см. progzent-cli show)</translation>
    </message>
    <message>
        <source>%1: the block could not be read</source>
        <translation>%1: блок не удалось прочитать</translation>
    </message>
    <message>
        <source>%1 = %2  # %3</source>
        <translation>%1 = %2  # %3</translation>
    </message>
    <message>
        <source># %1: no fields (block empty or not readable)</source>
        <translation># %1: нет полей (блок пуст или не читается)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: (changed)</source>
        <translation>%1: (изменён)</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>менять нечего</translation>
    </message>
    <message>
        <source>(dry run: nothing written)</source>
        <translation>(пробный запуск: ничего не записано)</translation>
    </message>
    <message>
        <source>%1: the controller&apos;s block read back differs from the one written</source>
        <translation>%1: блок, прочитанный из контроллера обратно, отличается от записанного</translation>
    </message>
    <message>
        <source>%1 (%2): file &quot;%3&quot; controller &quot;%4&quot;</source>
        <translation>%1 (%2): в файле &quot;%3&quot;, в контроллере &quot;%4&quot;</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>норма</translation>
    </message>
    <message numerus="yes">
        <source>%n block(s)</source>
        <translation>
            <numerusform>%n блок</numerusform>
            <numerusform>%n блока</numerusform>
            <numerusform>%n блоков</numerusform>
        </translation>
    </message>
</context>
</TS>
