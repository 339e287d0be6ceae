#pragma once
// Every text of the tab "Каналы" in one place: messages, log lines, captions and list items.
#include <QString>
#include <QStringList>

namespace zent {

namespace ChannelTexts {

// Input errors (error sound and message box).
inline const QString NetNomera = QStringLiteral("Не выбран номер");
inline const QString NetKanala = QStringLiteral("Не выбран канал");
inline const QString NetTipa = QStringLiteral("Не указан тип датчика");
inline const QString Limit5 =
    QStringLiteral("Предельные значения и аварийные уровни должны состоять из 5 символов");
inline const QString LimitSign =
    QStringLiteral("Первым символом в предельных значениях датчика должен быть знак \"+\" или \"-\" ");
inline const QString LimitPoint =
    QStringLiteral("Предельные значения и аварийные уровни должны иметь знак \".\" точку ");
inline const QString PointPlace =
    QStringLiteral("Знак \"точка\" должен быть расположен одинакого во всех введённых значениях");
inline const QString LimitNumber = QStringLiteral("Одно из значений уровня введено не правильно");
inline const QString NeVsePolia = QStringLiteral("Не все поля заполнены.");
inline const QString KoefNePravilno = QStringLiteral("Коэффициент указан не правильно!");
inline const QString NetKoef = QStringLiteral("Не прочитан коэффициент прибора!");
inline const QString NetTekushih = QStringLiteral("Нет текущих данных");
inline const QString NetUstavok = QStringLiteral("Нет уставок");
// A calculation that has no result: equal sensor limits, or a coefficient outside 00.000..09.999.
inline const QString RavnyePredely =
    QStringLiteral("Верхнее и нижнее значения датчика равны: коэффициент не рассчитать");
inline const QString KoefVneDiapazona =
    QStringLiteral("Рассчитанный коэффициент %1 не помещается в поле: допустимо от 0 до 9,999");

// Module status answers (red log lines).
inline const QString StatusB = QStringLiteral("Опрос устройства заблокирован");
inline const QString StatusN = QStringLiteral("Устройство отсутствует");
inline const QString StatusS = QStringLiteral("Ошибка связи");
inline const QString StatusZ = QStringLiteral("Несуществующая или запрещённая команда");

// Module piece error statuses of the state answer (red log lines after the module number).
inline const QString PieceS = QStringLiteral("Ошибка связи");
inline const QString PieceB = QStringLiteral("Заблокирован");
inline const QString PieceC = QStringLiteral("Неверный код команды");
inline const QString PieceK = QStringLiteral("Неверный код канала");

// Module write confirmations (blue log lines).
inline const QString UstavkiZapisany = QStringLiteral("Уставки для ВИЛКОР записаны");
inline const QString YustirovkaZapisana = QStringLiteral("Записаны значения юстировки");
// A module answer whose channel, type or unit is not a number (red log line).
inline const QString OshibkaChteniya = QStringLiteral("Ошибка чтения уставок");

// Field texts.
inline const QString Zamknut = QStringLiteral("Замкнут");
inline const QString Razomknut = QStringLiteral("Разомкнут");
inline const QString Zamknuto = QStringLiteral("Замкнуто");
inline const QString Razomknuto = QStringLiteral("Разомкнуто");
inline const QString Vypolneno = QStringLiteral("Выполненно");
inline const QString NeVypolneno = QStringLiteral("Не выполненно");
inline const QString Guard = QStringLiteral("Охрана");
inline const QString Power = QStringLiteral("Питание");

// List items.
inline const QStringList Moduli{QStringLiteral("000"), QStringLiteral("999")};
inline const QStringList Kanaly{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                QStringLiteral("7"), QStringLiteral("8")};
inline const QStringList TipyDatchika{QStringLiteral("Отключен"), QStringLiteral("0 - 5  мА"),
                                      QStringLiteral("4 - 20 мА")};
inline const QStringList Edinicy{
    QStringLiteral("A"),  QStringLiteral("b"),  QStringLiteral("C"), QStringLiteral("d"),
    QStringLiteral("E"),  QStringLiteral("F"),  QStringLiteral("П"), QStringLiteral("Г"),
    QStringLiteral("U"),  QStringLiteral("У"),  QStringLiteral("H"), QStringLiteral("h"),
    QStringLiteral("o"),  QStringLiteral("u "), QStringLiteral("п"), QStringLiteral("L"),
    QStringLiteral("c "), QStringLiteral("r "), QStringLiteral("°"), QStringLiteral("?")};
inline const QStringList Rezhimy{QStringLiteral("Пассивный"), QStringLiteral("Активный")};

}  // namespace ChannelTexts

}  // namespace zent
