// show: every field of the chosen blocks on a port (a controller, a settings file, the demo), by key.
#include "backup/blocknames.h"
#include "blocks/blockcatalogue.h"
#include "backup/settingsfile.h"
#include "cli/clicommands.h"
#include "cli/clitexts.h"
#include "cli/exitcode.h"
#include "cli/fieldline.h"
#include "backup/fieldset.h"
#include "fields/fieldvalue.h"

#include <QJsonValue>

using zent::blockName;
using zent::blockValues;
using zent::BulkRowCount;
using zent::fieldDescription;
using zent::FieldDescription;
using zent::fieldKey;
using zent::FieldRef;
using zent::RowTexts;
using zent::shownValue;
using zent::valueMeaning;

int runShow(const CliRequest &request, const CliOutput &out)
{
    RowTexts rows;
    FieldLine line(request, out);
    if (const std::optional<int> failed = line.open())
        return *failed;
    if (const std::optional<int> failed = line.read(request.ticks, &rows))
        return *failed;

    QJsonObject blocks;
    QStringList lines;
    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        if (!request.ticks.at(std::size_t(entry)))
            continue;
        const std::optional<QStringList> values = blockValues(entry, rows.at(std::size_t(entry)));
        if (!values) {
            blocks.insert(blockName(entry), QJsonValue::Null);
            lines << CliTexts::BlockNotRead.arg(blockName(entry));
            continue;
        }
        QJsonObject fields;
        for (qsizetype i = 0; i < values->size(); ++i) {
            const FieldRef field{entry, int(i)};
            const FieldDescription &description = fieldDescription(field);
            const QString value = shownValue(description, values->at(i), request.showSecrets);
            fields.insert(description.key, value);
            const QString meaning = valueMeaning(description, values->at(i));
            lines << CliTexts::FieldLine.arg(
                fieldKey(field), value,
                meaning.isEmpty() ? description.label : description.label + QStringLiteral(": ") + meaning);
        }
        blocks.insert(blockName(entry), fields);
    }
    out.result(blocks, lines.join(QLatin1Char('\n')));
    return ExitOk;
}
