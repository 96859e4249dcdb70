/*
 * Gives each tracked object a slot whose generation its handles copy and later compare.
 * Destruction raises the generation and offers the slot for reuse.
 */
#include "engine/scene/ref.hpp"

#include <vector>

namespace parapet {
namespace {

// An empty Ref reads slot 0 and expects generation 0, which must work even before the first object
// has made the table.
constexpr std::uint32_t kNoSlotsYet = 0;

struct Slots {
    std::vector<std::uint32_t> Generations{0};
    std::vector<std::uint32_t> Free;
};

// Never destroyed, so that static objects may hold handles until the very end.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

const std::uint32_t* Tracked::generations_ = &kNoSlotsYet;

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.Free.empty()) {
        slot_ = static_cast<std::uint32_t>(slots.Generations.size());
        slots.Generations.push_back(1);
        // Growing may have moved the array that every Ref reads through.
        generations_ = slots.Generations.data();
    } else {
        slot_ = slots.Free.back();
        slots.Free.pop_back();
    }
}

Tracked::~Tracked() {
    // The raised number stays with the slot: if its first holder had 1, the next has 2, and old
    // handles stay empty.
    ++TheSlots().Generations[slot_];
    TheSlots().Free.push_back(slot_);
}

int Tracked::LiveCount() {
    return static_cast<int>(TheSlots().Generations.size() - TheSlots().Free.size()) - 1;
}

void ThrowEmptyRef() {
    throw std::logic_error("use of an object that is missing or has been destroyed");
}

int NewInstanceId() {
    static int last = 0;
    return ++last;
}

}  // namespace parapet
