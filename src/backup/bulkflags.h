#pragma once

namespace zent {

// A bulk run's state flags: comparing (compare mode) makes the collector compare the blocks with the
// rows instead of filling the rows. Whether a run goes is BulkSession::isRunning.
struct BulkFlags {
    bool comparing = false;
};

}  // namespace zent
