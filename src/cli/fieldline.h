#pragma once
// The line show and set work through: the blocks on a port (a controller, a settings file, the
// demo), read and written on the bulk engine, with the exit code and the reason said when that fails.
#include "backup/settingsfile.h"
#include "cli/cliline.h"
#include "cli/clioutput.h"
#include "cli/clirequest.h"
#include "cli/runfailure.h"

#include <optional>

// The version text a controller's answer to the version request carries, cut as the window cuts it.
QString versionInAnswer(const QString &answer);

class FieldLine {
public:
    FieldLine(const CliRequest &request, const CliOutput &out);

    // Opens the port; the exit code when it could not be opened.
    std::optional<int> open();
    // The controller's version text, or for a settings file played as the controller the file's
    // name; empty when the controller did not give it (the reason said on standard error).
    QString version();
    // Reads the ticked blocks into rows.
    std::optional<int> read(const zent::RowTicks &ticks, zent::RowTexts *rows);
    // Writes the ticked rows after the data tab's row checks.
    std::optional<int> write(const zent::RowTexts &rows, const zent::RowTicks &ticks);
    // Reads the extra blocks ids names into extras (one not given is left out, with a note).
    void readExtras(const QList<zent::BlockId> &ids, zent::ExtraTexts *extras);
    // Writes the extra blocks of extras ids names, each confirmed.
    std::optional<int> writeExtras(const QList<zent::BlockId> &ids, const zent::ExtraTexts &extras);

private:
    std::optional<int> run(const std::function<void()> &start, bool writing);

    const CliRequest &m_request;
    const CliOutput &m_out;
    CliLine m_line;
    RunEnd m_end;
};
