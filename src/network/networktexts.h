#pragma once
// The texts of the network ports: why a connection could not be made or was lost, what the far end
// said of the line settings, and the port row's lamp. %1 is always the server as "HOST:PORT".
#include <QString>

namespace zent {

namespace NetworkTexts {
// A name that does not say a server and a port.
inline const QString BadName =
    QStringLiteral("Сетевой порт задаётся как tcp:УЗЕЛ:ПОРТ или rfc2217:УЗЕЛ:ПОРТ (IPv6: [адрес]:ПОРТ): %1");
inline const QString NoPort = QStringLiteral("не указан номер порта");
inline const QString BadPortNumber = QStringLiteral("номер порта должен быть от 1 до 65535");
inline const QString NoHost = QStringLiteral("не указан узел");
inline const QString BadHost = QStringLiteral("узел указан неверно");
inline const QString ExtraParts = QStringLiteral(
    "кроме узла и порта ничего не указывается (ни имени пользователя, ни пути, ни параметров)");

// A connection that could not be made (%2: why).
inline const QString ConnectFailed = QStringLiteral("Не удалось подключиться к %1: %2");
inline const QString Refused =
    QStringLiteral("соединение отклонено: на этом порту сервер соединений не ждёт");
inline const QString HostNotFound = QStringLiteral("узел не найден");
// %1: the system's own words.
inline const QString Unreachable = QStringLiteral("узел или сеть недоступны (%1)");
// %1: the seconds waited.
inline const QString TimedOut = QStringLiteral("нет ответа за %1 с");
inline const QString ClosedByServer = QStringLiteral("сервер закрыл соединение");
// A connection that was open and went (%2: why).
inline const QString Dropped = QStringLiteral("%1: %2");
// Any other failure, %1 the system's own words.
inline const QString OtherFailure = QStringLiteral("%1");

// While connecting: the log line, the lamp's tooltip and what a command gets meanwhile.
inline const QString Connecting = QStringLiteral("Подключение к %1…");
inline const QString PortNotOpenConnecting = QStringLiteral("Порт не открыт: идёт подключение");
// The lamp's tooltip while a network port is open (%2: how it speaks).
inline const QString LampTip = QStringLiteral("Сетевой порт %1 (%2)");
inline const QString RawTcpKind = QStringLiteral("TCP, байты как есть");
inline const QString Rfc2217Kind = QStringLiteral("Telnet, RFC 2217: 9600 8N1 задаётся на сервере");

// The far end and the line settings (%2: what it did).
inline const QString LineNotSet =
    QStringLiteral("Сервер %1 не установил 9600 8N1 без управления потоком: %2");
inline const QString ComPortRefused = QStringLiteral("сервер не поддерживает управление портом (RFC 2217)");
inline const QString NotConfirmed = QStringLiteral("не подтверждено: %1");
inline const QString BaudRateGiven = QStringLiteral("скорость %1");
inline const QString DataBitsGiven = QStringLiteral("бит данных %1");
inline const QString ParityGiven = QStringLiteral("чётность %1");
inline const QString StopBitsGiven = QStringLiteral("стоповых битов %1");
inline const QString FlowControlGiven = QStringLiteral("управление потоком %1");
inline const QString BaudRateName = QStringLiteral("скорость");
inline const QString DataBitsName = QStringLiteral("биты данных");
inline const QString ParityName = QStringLiteral("чётность");
inline const QString StopBitsName = QStringLiteral("стоповые биты");
inline const QString FlowControlName = QStringLiteral("управление потоком");
// An error the far end reports on its serial line (%2: which).
inline const QString LineError = QStringLiteral("Сервер %1 сообщает об ошибке на линии: %2");
inline const QString Overrun = QStringLiteral("переполнение");
inline const QString ParityError = QStringLiteral("ошибка чётности");
inline const QString FramingError = QStringLiteral("ошибка кадра");
inline const QString BreakDetected = QStringLiteral("разрыв (break)");
}  // namespace NetworkTexts

}  // namespace zent
