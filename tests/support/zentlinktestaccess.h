#pragma once
// The test seam of ZentLink: fires its timers at once instead of waiting for them, and ends the
// wait for an answer, so that a test need not wait for the line's real times.
#include "link/zentlink.h"

struct ZentLinkTestAccess {
    static void BComPort1RxChar(zent::ZentLink &link) { link.BComPort1RxChar(); }
    // The quiet after a received piece has passed: the piece is framed.
    static void Timer1Timer(zent::ZentLink &link) { link.Timer1Timer(); }
    // The no-answer time has passed.
    static void Timer2Timer(zent::ZentLink &link) { link.Timer2Timer(); }
    // The command on the line counts as answered with nothing the tool uses; the next goes out.
    static void releaseAwaited(zent::ZentLink &link) { link.releaseAwaited(); }
    static QTimer &Timer1(zent::ZentLink &link) { return link.m_timer1; }
    static QTimer &Timer2(zent::ZentLink &link) { return link.m_timer2; }
};
