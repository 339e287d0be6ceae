#pragma once

namespace zent {

// A bulk run's state flags: bulk mode is on while a run goes; compare mode makes the collector
// compare instead of filling.
struct BulkFlags {
    bool DannieDliaObnovlenia = false;
    bool Sravnenie = false;
};

}  // namespace zent
