#pragma once

namespace zent {

// A bulk run's state flags: collecting (bulk mode) is on while a run goes, so that its answers go
// to the bulk collector; comparing (compare mode) makes the collector compare the blocks with the
// rows instead of filling the rows.
struct BulkFlags {
    bool collecting = false;
    bool comparing = false;
};

}  // namespace zent
