#include "backup/bulkprogress.h"

#include "backup/backuptexts.h"

namespace zent {

namespace {

QString stopReason(BulkStop why)
{
    switch (why) {
    case BulkStop::None: return QString();
    case BulkStop::NoAnswer: return QStringLiteral("нет ответа от ЗЕНТ");
    case BulkStop::Checksum: return QStringLiteral("несовпадение контрольной суммы");
    case BulkStop::ModuleAbsent: return QStringLiteral("модуль ввода отсутствует");
    case BulkStop::TimeSet: return QStringLiteral("пришло подтверждение установки времени");
    case BulkStop::PortClosed: return QStringLiteral("порт закрыт");
    case BulkStop::User: return QStringLiteral("остановлено");
    }
    return QString();
}

}  // namespace

void BulkProgress::begin(BulkRunKind kind, const QList<int> &entries)
{
    m_running = true;
    m_kind = kind;
    m_entries = entries;
    m_done.clear();
    m_refused.clear();
    m_current = 0;
}

void BulkProgress::done()
{
    if (m_current > 0 && !m_done.contains(m_current))
        m_done.append(m_current);
    m_current = 0;
}

void BulkProgress::refused()
{
    if (m_current > 0 && !m_refused.contains(m_current))
        m_refused.append(m_current);
    m_current = 0;
}

QList<int> BulkProgress::notReached() const
{
    QList<int> left;
    for (const int entry : m_entries)
        if (!m_done.contains(entry) && !m_refused.contains(entry))
            left.append(entry);
    return left;
}

QString BulkProgress::end(BulkStop why)
{
    m_running = false;
    m_current = 0;
    const QList<int> left = notReached();
    if (why == BulkStop::None && m_refused.isEmpty() && left.isEmpty())
        return QString();

    const bool write = m_kind == BulkRunKind::Write;
    QStringList lines;
    if (why != BulkStop::None)
        lines << (write ? QStringLiteral("Запись прервана: %1.") : QStringLiteral("Чтение прервано: %1."))
                     .arg(stopReason(why));
    lines << (write ? QStringLiteral("Записано блоков: %1 из %2.")
                    : QStringLiteral("Прочитано блоков: %1 из %2."))
                 .arg(doneCount())
                 .arg(total());
    if (!m_refused.isEmpty())
        lines << (write ? QStringLiteral("Контроллер не принял: %1.")
                        : QStringLiteral("Контроллер не выдал: %1."))
                     .arg(bulkCaptions(m_refused));
    if (!left.isEmpty())
        lines << (write ? QStringLiteral("Не записаны: %1.") : QStringLiteral("Не прочитаны: %1."))
                     .arg(bulkCaptions(left));
    return lines.join(QLatin1Char('\n'));
}

QString bulkCaptions(const QList<int> &entries)
{
    QStringList captions;
    for (const int entry : entries)
        captions << QStringLiteral("«%1»").arg(bulkRowInfo(entry).caption.trimmed());
    return captions.join(QStringLiteral(", "));
}

}  // namespace zent
