#pragma once
// Every text of the tab "Каналы" in one place: messages, log lines, captions and list items.
#include "link/statustext.h"
#include "livestate/statetexts.h"

#include <QString>
#include <QStringList>

namespace zent {

namespace ChannelTexts {

// Input errors (error sound and message box).
inline const QString NoModuleSelected = QStringLiteral("Не выбран номер");
inline const QString NoChannelSelected = QStringLiteral("Не выбран канал");
inline const QString NoSensorType = QStringLiteral("Не указан тип датчика");
inline const QString LimitNotFiveCharacters =
    QStringLiteral("Предельные значения и аварийные уровни должны состоять из 5 символов");
inline const QString LimitWithoutSign =
    QStringLiteral("Первым символом в предельных значениях датчика должен быть знак \"+\" или \"-\" ");
inline const QString LimitWithoutPoint =
    QStringLiteral("Предельные значения и аварийные уровни должны иметь знак \".\" точку ");
inline const QString PointsNotAligned =
    QStringLiteral("Знак \"точка\" должен быть расположен одинакого во всех введённых значениях");
inline const QString LimitNotANumber = QStringLiteral("Одно из значений уровня введено не правильно");
inline const QString NotAllFieldsFilled = QStringLiteral("Не все поля заполнены.");
inline const QString CoefficientInvalid = QStringLiteral("Коэффициент указан не правильно!");
inline const QString CoefficientNotRead = QStringLiteral("Не прочитан коэффициент прибора!");
inline const QString NoLiveValue = QStringLiteral("Нет текущих данных");
inline const QString NoSetpoints = QStringLiteral("Нет уставок");
// A calculation that has no result: equal sensor limits, or a coefficient outside 00.000..09.999.
inline const QString EqualSensorLimits =
    QStringLiteral("Верхнее и нижнее значения датчика равны: коэффициент не рассчитать");
inline const QString CoefficientOutOfRange =
    QStringLiteral("Рассчитанный коэффициент %1 не помещается в поле: допустимо от 0 до 9,999");

// Module status answers (red log lines).
inline const QString ModulePollingBlocked = QStringLiteral("Опрос устройства заблокирован");
inline const QString ModuleAbsent = QStringLiteral("Устройство отсутствует");
inline const QString ModuleLinkError = QStringLiteral("Ошибка связи");
inline const QString ModuleCommandRejected = QStringLiteral("Несуществующая или запрещённая команда");

// Module piece error statuses of the state answer (red log lines after the module number).
inline const QString &PieceLinkError = StateText::PieceLinkError;
inline const QString &PieceBlocked = StateText::PieceBlocked;
inline const QString &PieceBadCommand = StateText::PieceBadCommand;
inline const QString &PieceBadChannel = StateText::PieceBadChannel;

// Module write confirmations (blue log lines).
inline const QString SetpointsWritten = QStringLiteral("Уставки для ВИЛКОР записаны");
inline const QString &CalibrationWritten = statusText[StatusId::CalibrationWritten];
// A module answer whose channel, type or unit is not a number (red log line).
inline const QString SetpointsReadError = QStringLiteral("Ошибка чтения уставок");

// Field texts: a discrete input, an output, and an output's tip saying whether the controller
// carried the switch out.
inline const QString InputClosed = QStringLiteral("Замкнут");
inline const QString InputOpen = QStringLiteral("Разомкнут");
inline const QString OutputClosed = QStringLiteral("Замкнуто");
inline const QString OutputOpen = QStringLiteral("Разомкнуто");
inline const QString CommandDone = QStringLiteral("Выполненно");
inline const QString CommandNotDone = QStringLiteral("Не выполненно");
inline const QString Guard = QStringLiteral("Охрана");
inline const QString Power = QStringLiteral("Питание");

// List items.
inline const QStringList ModuleNumbers{QStringLiteral("000"), QStringLiteral("999")};
inline const QStringList ChannelNumbers{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                        QStringLiteral("7"), QStringLiteral("8")};
inline const QStringList SensorTypes{QStringLiteral("Отключен"), QStringLiteral("0 - 5  мА"),
                                     QStringLiteral("4 - 20 мА")};
inline const QStringList Units{
    QStringLiteral("A"),  QStringLiteral("b"),  QStringLiteral("C"), QStringLiteral("d"),
    QStringLiteral("E"),  QStringLiteral("F"),  QStringLiteral("П"), QStringLiteral("Г"),
    QStringLiteral("U"),  QStringLiteral("У"),  QStringLiteral("H"), QStringLiteral("h"),
    QStringLiteral("o"),  QStringLiteral("u "), QStringLiteral("п"), QStringLiteral("L"),
    QStringLiteral("c "), QStringLiteral("r "), QStringLiteral("°"), QStringLiteral("?")};
inline const QStringList InputModes{QStringLiteral("Пассивный"), QStringLiteral("Активный")};

}  // namespace ChannelTexts

}  // namespace zent
