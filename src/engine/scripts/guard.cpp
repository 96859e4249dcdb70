/*
 * Turns an exception in flight into a script error that names the component's type and node path,
 * if a culprit is given.
 */
#include "engine/scripts/guard.hpp"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>

#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "engine/scene/node.hpp"

namespace parapet {

std::string TypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    // Demangling returns null on failure, and then the raw name serves. The result is allocated
    // with malloc, hence the free, which accepts null.
    std::string name = readable ? readable : type.name();
    std::free(readable);
    return name;
}

void ReportScriptError(const Component* culprit) {
    try {
        // Rethrows the current exception to sort it by type, so this must be called from within a
        // handler.
        throw;
    } catch (const MissingAsset&) {
        throw;
    } catch (const std::exception& error) {
        if (culprit)
            Log::ScriptError(fmt::format("{} (in {} on {})", error.what(), TypeName(typeid(*culprit)),
                                         culprit->Self().Path()));
        else
            Log::ScriptError(error.what());
    }
}

}  // namespace parapet
