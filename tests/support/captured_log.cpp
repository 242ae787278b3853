/*
 * Points the log at mLines, and detaches that sink, which holds `this`, before the object goes.
 */
#include "support/captured_log.h"

#include "platform/system/log.h"

namespace harvelle {

CapturedLog::CapturedLog() {
    Log::SetEnabled(true);
    Log::SetSink([this](std::string_view line) { mLines.emplace_back(line); });
}

CapturedLog::~CapturedLog() {
    Log::SetSink({});
    Log::SetEnabled(false);
}

}  // namespace harvelle
