#pragma once

#include <array>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/ref.hpp"

namespace parapet {

// One registration on a bus: an object and one of its functions, or a free function.
struct Listener {
    Ref<Tracked> Owner;
    void* Object = nullptr;  // Null for a free function.
    std::array<char, 2 * sizeof(void*)> Function{};
    void (*Call)() = nullptr;  // Its real type follows from the signature.

    bool Gone() const { return Object && !Owner; }
    bool Is(const Listener& other) const { return Owner == other.Owner && Function == other.Function; }
};

// The listeners of one bus, by key. All listeners of a key share one signature.
template <class Key>
class EventTable {
public:
    struct ListenerException : std::logic_error {
        using std::logic_error::logic_error;
    };
    struct BroadcastException : std::logic_error {
        using std::logic_error::logic_error;
    };

    static void AddListener(Key eventType, const std::type_info& signature, const Listener& listener);
    static void RemoveListener(Key eventType, const std::type_info& signature, const Listener& listener);

    // A snapshot, in the order of registration.
    static std::vector<Listener> GetInvocationList(Key eventType, const std::type_info& signature,
                                                   bool required);

    static void ResetEventTable();
};

using MessengerInternal = EventTable<std::string_view>;
using MessengerInternalInt = EventTable<int>;

}  // namespace parapet
