#pragma once
// The lock a command holds on the settings file its port names, for the whole of a read, change and
// write (set, restore): another program's write waits for it, and it waits for theirs up to the
// command's time limit.
#include "cli/clioutput.h"
#include "cli/clirequest.h"
#include "files/filelock.h"

#include <memory>
#include <optional>

class FilePortLock {
public:
    // Takes the lock when the request's port is a settings file; the exit code, with the reason said,
    // when another program held it past the time limit.
    std::optional<int> take(const CliRequest &request, const CliOutput &out);

private:
    std::unique_ptr<zent::FileLock> m_lock;
};
