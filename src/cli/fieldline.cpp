/*
 * Runs one bulk read or write on a port and turns a failure into a printed reason and an exit
 * code; an empty optional means success. Callers open the line first, then read or write, and both
 * go through run. The engine's closing message reaches run through m_message, which the
 * constructor's handler fills.
 */
#include "cli/fieldline.h"

#include "cli/clitexts.h"
#include "cli/exitcode.h"
#include "link/serialportio.h"

using zent::BulkSession;
using zent::RowTexts;
using zent::RowTicks;

FieldLine::FieldLine(const CliRequest &request, const CliOutput &out)
    : m_request(request), m_out(out), m_line(std::make_unique<SerialPortIo>(), request.timeoutSeconds)
{
    QObject::connect(&m_line.session(), &BulkSession::runEnded,
                     [this](const QString &message) { m_message = message; });
}

std::optional<int> FieldLine::open()
{
    QString error;
    if (m_line.open(m_request.port, &error))
        return std::nullopt;
    m_out.error(error);
    return ExitController;
}

std::optional<int> FieldLine::run(const std::function<void()> &start)
{
    // A message left from an earlier run would make this one look failed.
    m_message.clear();
    if (!m_line.runBulk(start)) {
        m_out.error(CliTexts::TimedOut.arg(m_request.timeoutSeconds));
        return ExitController;
    }
    if (!m_message.isEmpty()) {
        m_out.error(QString(m_message).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        return ExitController;
    }
    return std::nullopt;
}

std::optional<int> FieldLine::read(const RowTicks &ticks, RowTexts *rows)
{
    // Clearing the rows first keeps a read-back after a write from returning the rows that were
    // loaded for that write.
    BulkSession &session = m_line.session();
    if (const std::optional<int> failed = run([&] {
            session.clearRows();
            session.startRead(ticks);
        }))
        return failed;
    *rows = session.rows();
    return std::nullopt;
}

std::optional<int> FieldLine::write(const RowTexts &rows, const RowTicks &ticks)
{
    BulkSession &session = m_line.session();
    session.loadRows(rows);
    if (const std::optional<QString> problem = session.prepareWrite(ticks)) {
        m_out.error(*problem);
        return ExitUsage;
    }
    return run([&] { session.startWrite(); });
}
