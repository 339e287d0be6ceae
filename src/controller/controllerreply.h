#pragma once
// What a controller does with one command line: the answer it sends back, or that the command
// needs a real controller, and the lines its block store has for the log.
#include "link/colorref.h"

#include <QList>
#include <QString>

namespace zent {

// A line for the log from the block store: a block kept in a file, missing from it, or not kept.
struct ControllerNote {
    QString text;
    ColorRef color = Colors::Black;
};

struct ControllerReply {
    // The answer text without its checksum ("$ZESe0300150"); empty: nothing goes back.
    QString answer;
    // The store has no place for what the command needs (the live state, the clock, a block a
    // settings file has no key for): only a real controller can carry it out. No answer.
    bool needsController = false;
    QList<ControllerNote> notes;
};

}  // namespace zent
