#pragma once
// Where an engine puts its commands: the link, or a fake in tests. Each command carries who sent
// it, so that its answer comes back to the sender.
#include <QString>

namespace zent {

// Who sent a command, and so who takes its answer.
enum class CommandOrigin {
    Window,  // a button or a tab: the answer goes to the dispatcher
    StatePoll,  // the channels tab's polling: to the dispatcher; never queued twice
    Bulk,  // a bulk read, compare or write: to the bulk session
};

class CommandSink {
public:
    virtual ~CommandSink() = default;
    virtual void send(const QString &command, CommandOrigin origin) = 0;
    // Whether commands can go out at all: a run on a closed line would wait for ever.
    virtual bool isOpen() const = 0;
};

}  // namespace zent
