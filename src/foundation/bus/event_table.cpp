/*
 * Keeps the listeners of each bus in a static hash map from key to signature and listener list,
 * one map per key type. Adding sweeps the map, checks the signature and appends. Removing and
 * broadcasting look the key up through Find, which first forgets listeners whose owners are gone
 * and treats an emptied key as unknown. Broadcasts get a copy of the list, so a listener may add
 * or remove registrations while one runs.
 */
#include "foundation/bus/event_table.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/scripts/guard.hpp"

namespace parapet {
namespace {

struct Entry {
    // An entry that has listeners has a signature too, so what Find returns can be dereferenced
    // without a null test.
    const std::type_info* Signature = nullptr;
    std::vector<Listener> Listeners;

    void ForgetGone() {
        std::erase_if(Listeners, [](const Listener& listener) { return listener.Gone(); });
    }

    // Whether no listener is left once those whose owners are gone have been forgotten.
    bool Emptied() {
        ForgetGone();
        return Listeners.empty();
    }
};

// Text keys are stored as std::string, so the table does not depend on the caller's characters
// staying alive.
template <class Key>
struct Table {
    using Stored = std::conditional_t<std::is_same_v<Key, int>, int, std::string>;

    static inline std::unordered_map<Stored, Entry> Entries;
    static inline std::size_t SweepAt = 0;

    static Entry* Find(Key key) {
        const auto found = Entries.find(Stored(key));
        return found == Entries.end() || found->second.Emptied() ? nullptr : &found->second;
    }

    // The keys of objects that are gone are never asked for again, so they are dropped whenever the table has
    // doubled. Empty entries stay until then, which spares pooled objects an allocation at each use.
    static void Sweep() {
        constexpr std::size_t kSmallest = 1024;
        if (Entries.size() < SweepAt)
            return;
        std::erase_if(Entries, [](auto& pair) { return const_cast<Entry&>(pair.second).Emptied(); });
        // With 600 entries left the next sweep comes at 1200, with 100 left at 1024. SweepAt
        // starts at 0, so the first add sweeps an empty map and sets the limit.
        SweepAt = std::max(kSmallest, 2 * Entries.size());
    }
};

}  // namespace

template <class Key>
void EventTable<Key>::AddListener(Key eventType, const std::type_info& signature, const Listener& listener) {
    // Sweeping must come before the lookup: afterwards it would erase the still empty new entry
    // and leave the reference dangling.
    Table<Key>::Sweep();
    Entry& entry = Table<Key>::Entries[typename Table<Key>::Stored(eventType)];
    // A key that many listen to is tidied only when its list would have to grow.
    const bool clashes = entry.Signature && *entry.Signature != signature;
    const bool full = entry.Listeners.size() == entry.Listeners.capacity();
    if (clashes || full)
        entry.ForgetGone();
    if (clashes && !entry.Listeners.empty()) {
        throw ListenerException(fmt::format(
            "Attempting to add listener with inconsistent signature for event type {}. Current listeners have "
            "type {} and listener being added has type {}",
            eventType, TypeName(*entry.Signature), TypeName(signature)));
    }
    entry.Signature = &signature;
    entry.Listeners.push_back(listener);
}

template <class Key>
void EventTable<Key>::RemoveListener(Key eventType, const std::type_info& signature, const Listener& listener) {
    Entry* entry = Table<Key>::Find(eventType);
    if (!entry) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type {} but Messenger doesn't know about this event type.",
            eventType));
    }
    if (*entry->Signature != signature) {
        throw ListenerException(
            fmt::format("Attempting to remove listener with inconsistent signature for event type {}. Current "
                        "listeners have type {} and listener being removed has type {}",
                        eventType, TypeName(*entry->Signature), TypeName(signature)));
    }
    auto& listeners = entry->Listeners;
    // The search runs backward, so of equal registrations the latest goes: A, B, A without A
    // leaves A, B. The base of the next reverse iterator is the forward iterator to the element
    // found. No match changes nothing.
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                   [&listener](const Listener& other) { return other.Is(listener); });
    if (last != listeners.rend())
        listeners.erase(std::next(last).base());
}

template <class Key>
std::vector<Listener> EventTable<Key>::GetInvocationList(Key eventType, const std::type_info& signature,
                                                         bool required) {
    const Entry* entry = Table<Key>::Find(eventType);
    if (!entry && required)
        throw BroadcastException(fmt::format("Broadcasting message {} but no listener found.", eventType));
    if (!entry)
        return {};
    if (*entry->Signature != signature) {
        throw BroadcastException(fmt::format(
            "Broadcasting message {} but listeners have a different signature than the broadcaster.",
            eventType));
    }
    return entry->Listeners;
}

template <class Key>
void EventTable<Key>::ResetEventTable() {
    Table<Key>::Entries.clear();
}

// The member functions are defined in this source, so a bus with another key type needs its own
// line here.
template class EventTable<std::string_view>;
template class EventTable<int>;

}  // namespace parapet
