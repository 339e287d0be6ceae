#include "cli/fieldline.h"

#include "cli/exitcode.h"
#include "cli/extraexchange.h"
#include "controller/controllertexts.h"
#include "controller/portkind.h"
#include "blocks/liverecords.h"
#include "link/dispatcher.h"
#include "link/serialportio.h"

using namespace zent;

FieldLine::FieldLine(const CliRequest &request, const CliOutput &out)
    : m_request(request), m_out(out), m_line(std::make_unique<SerialPortIo>(), request.timeoutSeconds)
{
    QObject::connect(&m_line.session(), &BulkSession::runEnded,
                     [this](const QString &message) { m_end.message = message; });
    // What a settings file played as the controller could not do, said as it comes.
    QObject::connect(&m_line, &CliLine::portProblem, [this](const QString &text) {
        m_out.note(text);
        m_end.fileNotSaved = true;
    });
}

std::optional<int> FieldLine::open()
{
    QString error;
    if (m_line.open(m_request.port, &error))
        return std::nullopt;
    m_out.error(error);
    return portOpenFailure(m_request.port);
}

QString versionInAnswer(const QString &answer)
{
    // The window's dispatcher cuts the version text out of the answer.
    QString version;
    AnswerRoutes routes;
    routes.onLive(LiveRoute::Version, [&](const QString &text) { version = text; });
    routeAnswer(answer, routes, [](const QString &, ColorRef) {});
    return version;
}

QString FieldLine::version()
{
    // A settings file holds no version: the window shows the file's name in its place.
    if (portKind(m_request.port) == PortKind::File)
        return ControllerTexts::FileVersion.arg(settingsFileName(m_request.port));
    QString error;
    const std::optional<QString> answer = m_line.ask(liveCommand(LiveId::Version), &error);
    if (!answer) {
        m_out.note(error);
        return QString();
    }
    return versionInAnswer(*answer);
}

std::optional<int> FieldLine::run(const std::function<void()> &start, bool writing)
{
    m_end = RunEnd{};
    m_end.ended = m_line.runBulk(start);
    // A red line while reading is a block the file does not hold: the run's end says so.
    m_end.fileNotSaved = m_end.fileNotSaved && writing;
    return runFailure(m_end, m_out);
}

std::optional<int> FieldLine::read(const RowTicks &ticks, RowTexts *rows)
{
    BulkSession &session = m_line.session();
    // Only extra blocks chosen: no row is read.
    if (!anyTicked(ticks)) {
        session.clearRows();
        *rows = session.rows();
        return std::nullopt;
    }
    if (const std::optional<int> failed = run(
            [&] {
                session.clearRows();
                session.startRead(ticks);
            },
            false))
        return failed;
    *rows = session.rows();
    return std::nullopt;
}

std::optional<int> FieldLine::write(const RowTexts &rows, const RowTicks &ticks)
{
    if (!anyTicked(ticks))
        return std::nullopt;
    BulkSession &session = m_line.session();
    session.loadRows(rows);
    if (const std::optional<QString> problem = session.prepareWrite(ticks)) {
        m_out.error(*problem);
        return ExitUsage;
    }
    return run([&] { session.startWrite(); }, true);
}

void FieldLine::readExtras(const QList<zent::BlockId> &ids, zent::ExtraTexts *extras)
{
    readExtraBlocks(m_line, ids, extras, m_out);
}

std::optional<int> FieldLine::writeExtras(const QList<zent::BlockId> &ids, const zent::ExtraTexts &extras)
{
    return writeExtraBlocks(m_line, m_request.port, ids, extras, m_out);
}
