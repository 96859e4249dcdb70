#pragma once

#include <string>
#include <typeinfo>

namespace parapet {

class Component;

std::string TypeName(const std::type_info& type);

// Logs the exception being handled as a script error. A missing asset is thrown on, since it ends the program.
void ReportScriptError(const Component* culprit);

// Runs a callback so that an exception ends only that callback.
template <class Call>
void Guarded(const Component& culprit, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportScriptError(&culprit);
    }
}

}  // namespace parapet
