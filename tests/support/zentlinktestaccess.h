#pragma once
// The test seam of ZentLink: fires its timers at once instead of waiting for them, and ends the
// wait for an answer, so that a test need not wait for the line's real times.
#include "link/zentlink.h"

struct ZentLinkTestAccess {
    static void onBytesReceived(zent::ZentLink &link) { link.onBytesReceived(); }
    // The quiet after a received piece has passed: the piece is framed.
    static void onLineQuiet(zent::ZentLink &link) { link.onLineQuiet(); }
    // The no-answer time has passed.
    static void onAnswerOverdue(zent::ZentLink &link) { link.onAnswerOverdue(); }
    // The command on the line counts as answered with nothing the tool uses; the next goes out.
    static void releaseAwaited(zent::ZentLink &link) { link.releaseAwaited(); }
    static QTimer &quietTimer(zent::ZentLink &link) { return link.m_quietTimer; }
    static QTimer &answerTimer(zent::ZentLink &link) { return link.m_answerTimer; }
};
