#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>

namespace parapet {

// Something that a Ref can point to: a node or a component.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    // How many are alive; a count that keeps rising is a leak.
    static int LiveCount();

    // In blocks of their own, in the order in which they are made, each aligned as its type asks.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* object);
    static void operator delete(void* object, std::align_val_t alignment);

private:
    template <class>
    friend class Ref;

    // A slot's generation rises when its holder goes, which empties every Ref to it. Slot 0 is never held.
    static const std::uint32_t* generations_;
    std::uint32_t slot_;
};

[[noreturn]] void ThrowEmptyRef();

// A handle to a node or a component. It tests as empty once its target is destroyed, and using it then throws.
// Keep one of these, not a pointer, to anything that may go before its holder does.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}

    Ref(T* target) : target_(target) {
        if (target) {
            slot_ = static_cast<const Tracked*>(target)->slot_;
            generation_ = Tracked::generations_[slot_];
        }
    }

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    // Null when empty.
    T* Get() const { return Tracked::generations_[slot_] == generation_ ? target_ : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* target = Get();
        if (!target)
            ThrowEmptyRef();
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// A new instance id: never 0 and never used twice.
int NewInstanceId();

}  // namespace parapet
