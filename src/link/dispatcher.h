#pragma once
// The answer dispatcher: checks an answer and routes it, as the block catalogue classifies it, to its
// handler, writing the confirmation lines of the log itself.
#include "link/answerframe.h"
#include "link/answerroutes.h"
#include "link/colorref.h"

#include <functional>

namespace zent {

using LogFn = std::function<void(const QString &text, ColorRef color)>;

// Handles one received answer outside bulk mode: a line whose checksum failed is logged red.
void dispatchAnswer(const ReceivedAnswer &answer, const AnswerRoutes &routes, const LogFn &log);

// Routes an answer text that has passed its checksum check (positions from 1 at "$").
void routeAnswer(const QString &answer, const AnswerRoutes &routes, const LogFn &log);

}  // namespace zent
