// show: every field of the chosen blocks on a port (a controller, a settings file, the demo), by key.
#include "backup/blocknames.h"
#include "blocks/blockcatalogue.h"
#include "backup/settingsfile.h"
#include "cli/choicetext.h"
#include "cli/clicommands.h"
#include "cli/clitexts.h"
#include "cli/exitcode.h"
#include "cli/fieldline.h"
#include "backup/fieldset.h"

#include <QJsonValue>

using namespace zent;

// Opens the port, reads the ticked rows and then the extra blocks, and only then builds the JSON
// object and the text lines side by side. A failed open or row read returns its own exit code
// before any result is printed.
int runShow(const CliRequest &request, const CliOutput &out)
{
    RowTexts rows;
    FieldLine line(request, out);
    if (const std::optional<int> failed = line.open())
        return *failed;
    if (const std::optional<int> failed = line.read(request.ticks, &rows))
        return *failed;
    ExtraTexts extras;
    // No exit code comes back from this step, so the command goes on to print whatever was read.
    line.readExtras(request.extras, &extras);

    QJsonObject blocks;
    QStringList lines;
    const auto showBlock = [&](const BlockRecord &record, const QString &text) {
        const std::optional<QStringList> values = blockValuesOf(record.id, text);
        // Text that gives no values still leaves a trace: null under the block's name and a line
        // saying so. The other blocks follow and the exit code stays ExitOk.
        if (!values) {
            blocks.insert(record.name, QJsonValue::Null);
            lines << CliTexts::blockNotRead().arg(record.name);
            return;
        }
        QJsonObject fields;
        for (qsizetype i = 0; i < values->size(); ++i) {
            const FieldRef field{record.id, int(i)};
            const FieldDescription &description = fieldDescription(field);
            const QString value = shownValue(description, values->at(i), request.showSecrets);
            fields.insert(description.key, value);
            // A label the panel breaks over two lines is one line here.
            lines << CliTexts::fieldLine().arg(fieldKey(field), withChoiceText(description, value),
                                               description.label.simplified());
        }
        blocks.insert(record.name, fields);
    };
    // Entries count from 1 to BulkRowCount inclusive, so both arrays need BulkRowCount + 1 slots;
    // slot 0 is not used here.
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        if (request.ticks.at(std::size_t(entry)))
            showBlock(rowRecord(entry), rows.at(std::size_t(entry)));
    for (const BlockId id : request.extras)
        showBlock(blockRecord(id), extras.value(id));
    out.result(blocks, lines.join(QLatin1Char('\n')));
    return ExitOk;
}
