#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "foundation/bus/event_table.hpp"

namespace parapet {

enum class MessengerMode { DONT_REQUIRE_LISTENER, REQUIRE_LISTENER };
enum class MessengerModeInt { DONT_REQUIRE_LISTENER, REQUIRE_LISTENER };

// An event bus whose messages carry `Args`. Listeners run inside the broadcast, in the order in which they were
// added, and go when their owner goes. A listener that returns a value answers only the broadcasts that ask for
// it.
template <class Key, class Mode, class... Args>
class Bus {
public:
    static constexpr Mode DEFAULT_MODE = Mode::REQUIRE_LISTENER;

    template <class Owner, class Method>
    static void AddListener(Key eventType, Owner* owner, Method method) {
        Table::AddListener(eventType, Signature<Result<Method, Owner*>>(), MakeListener(owner, method));
    }

    template <class Owner, class Method>
    static void RemoveListener(Key eventType, Owner* owner, Method method) {
        Table::RemoveListener(eventType, Signature<Result<Method, Owner*>>(), MakeListener(owner, method));
    }

    // Adds a script's listener until the script is next disabled.
    template <class Owner, class Method>
    static void Listen(Key eventType, Owner* script, Method method) {
        AddListener(eventType, script, method);
        script->WhenDisabled(
            [key = KeptKey(eventType), script, method] { RemoveListener(key, script, method); });
    }

    template <class Function>
    static void AddListener(Key eventType, Function* function) {
        Table::AddListener(eventType, Signature<Result<Function*>>(), MakeListener(function));
    }

    template <class Function>
    static void RemoveListener(Key eventType, Function* function) {
        Table::RemoveListener(eventType, Signature<Result<Function*>>(), MakeListener(function));
    }

    static void Broadcast(Key eventType, const Args&... args, Mode mode = DEFAULT_MODE) {
        for (const Listener& listener : Snapshot<void>(eventType, mode))
            reinterpret_cast<Caller<void>>(listener.Call)(listener, args...);
    }

    // Hands each listener's answer to `returnCall` before the next listener runs.
    template <class TReturn, class ReturnCall>
    static void Broadcast(Key eventType, const Args&... args, ReturnCall&& returnCall,
                          Mode mode = DEFAULT_MODE) {
        for (const Listener& listener : Snapshot<TReturn>(eventType, mode))
            returnCall(reinterpret_cast<Caller<TReturn>>(listener.Call)(listener, args...));
    }

private:
    using Table = EventTable<Key>;
    using KeptKey = std::conditional_t<std::is_same_v<Key, int>, int, std::string>;

    template <class Function, class... Object>
    using Result = std::decay_t<std::invoke_result_t<Function, Object..., const Args&...>>;

    template <class TReturn>
    using Caller = TReturn (*)(const Listener&, const Args&...);

    template <class TReturn>
    static const std::type_info& Signature() {
        return typeid(TReturn(Args...));
    }

    template <class TReturn>
    static std::vector<Listener> Snapshot(Key eventType, Mode mode) {
        return Table::GetInvocationList(eventType, Signature<TReturn>(), mode == Mode::REQUIRE_LISTENER);
    }

    // `Object` is the owner's pointer type, or nothing for a free function.
    template <class Function, class... Object>
    static Result<Function, Object...> Call(const Listener& listener, const Args&... args) {
        Function function;
        std::memcpy(&function, listener.Function.data(), sizeof function);
        return std::invoke(function, static_cast<Object>(listener.Object)..., args...);
    }

    template <class Function, class... Object>
    static Listener Erased(Function function) {
        Listener listener{.Call = reinterpret_cast<void (*)()>(&Call<Function, Object...>)};
        static_assert(sizeof function <= sizeof listener.Function);
        std::memcpy(listener.Function.data(), &function, sizeof function);
        return listener;
    }

    template <class Function>
    static Listener MakeListener(Function* function) {
        return Erased(function);
    }

    template <class Owner, class Method>
    static Listener MakeListener(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        Listener listener = Erased<Method, Owner*>(method);
        listener.Owner = owner;
        listener.Object = owner;
        return listener;
    }
};

// Broadcasts by name; the names are those of GameEvent.
template <class... Args>
using Messenger = Bus<std::string_view, MessengerMode, Args...>;

// Messages to one object, by the instance id of the object, its node or its collider.
template <class... Args>
using MessengerInt = Bus<int, MessengerModeInt, Args...>;

}  // namespace parapet
