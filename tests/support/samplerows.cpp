/*
 * Builds the texts that settings are compared with: sampleRows() sends read requests through a
 * ControllerModel on the sample blocks, sampleExtras() copies the samples straight from the extra
 * records, and rowsOf() and fileContents() read a file.
 */
#include "samplerows.h"

#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "backup/settingsfile.h"
#include "blocks/blockcatalogue.h"
#include "controller/controllermodel.h"
#include "controller/memoryblockstore.h"
#include "controller/sampleblocks.h"
#include "link/wiretext.h"

#include <QFile>

using namespace zent;

RowTexts sampleRows()
{
    zent::MemoryBlockStore store(zent::sampleBlocks());
    zent::ControllerModel model(store);
    RowTexts rows;
    // Entries count from 1 and index rows directly, so element 0 keeps its default.
    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const QString request = zent::readRequest(entry);
        // The request goes out with its checksum appended; of the parsed answer only the block
        // text is kept.
        rows[std::size_t(entry)] =
            zent::bulkAnswer(model.reply(request + zent::checksum(request)).answer).block;
    }
    return rows;
}

ExtraTexts sampleExtras()
{
    ExtraTexts extras;
    for (const BlockRecord *extra : extraRecords())
        extras.insert(extra->id, extra->sample);
    return extras;
}

RowTexts rowsOf(const QString &path)
{
    RowTexts rows;
    QString error;
    if (!zent::loadSettingsFile(path, &rows, &error))
        qWarning("%s", qPrintable(error));
    return rows;
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
