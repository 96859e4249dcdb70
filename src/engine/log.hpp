#pragma once

#include <functional>
#include <string_view>

namespace parapet {

// The debug log, written to standard error.
struct Log {
    enum class Level {
        Info,
        ScriptError,  // An exception ended a callback or a routine. Fails any test that meets it.
    };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line);
    static void ScriptError(std::string_view what);

    // Sends the lines to `sink` instead; an empty one restores standard error.
    static void Redirect(Sink sink);
};

}  // namespace parapet
