/*
 * Builds, on the first call, one list with what a report needs of each block, and returns that
 * same list by reference afterwards: the rows from entry 1 to BulkRowCount, then the extra
 * records.
 */
#include "backup/reportblocks.h"

#include "backup/blocknames.h"
#include "blocks/blockcatalogue.h"
#include "blocks/blockcodec.h"
#include "backup/fieldset.h"

namespace zent {

const QList<ReportBlockSource> &reportBlockSources()
{
    static const QList<ReportBlockSource> sources = [] {
        QList<ReportBlockSource> all;
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            all.append({rowRecord(entry).id, entry, blockName(entry), rowRecord(entry).caption.trimmed(),
                        blockCodec(entry).fields,
                        [entry](const QString &text) { return blockValues(entry, text); }});
        for (const BlockRecord *record : extraRecords()) {
            // The stored function outlives this loop, so it captures a copy of the id.
            const BlockId id = record->id;
            all.append({id, 0, record->name, record->caption.trimmed(), blockCodecOf(id).fields,
                        [id](const QString &text) { return blockValuesOf(id, text); }});
        }
        return all;
    }();
    return sources;
}

}  // namespace zent
