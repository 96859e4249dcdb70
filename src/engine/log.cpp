/*
 * Passes each line with its level to the sink if one is set, and otherwise writes it to standard
 * error, where script errors get a prefix that a sink does not see.
 */
#include "engine/log.hpp"

#include <fmt/core.h>

namespace parapet {
namespace {

Log::Sink redirected;

void Write(Log::Level level, std::string_view line) {
    if (redirected)
        redirected(level, line);
    else
        std::fputs(fmt::format("{}{}\n", level == Log::Level::Info ? "" : "Script error: ", line).c_str(),
                   stderr);
}

}  // namespace

void Log::Info(std::string_view line) {
    Write(Level::Info, line);
}

void Log::ScriptError(std::string_view what) {
    Write(Level::ScriptError, what);
}

void Log::Redirect(Sink sink) {
    redirected = std::move(sink);
}

}  // namespace parapet
