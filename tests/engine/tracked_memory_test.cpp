#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/sanitizer.hpp"
#include "engine/scripts/script.hpp"
#include "support/driver.hpp"

#if PARAPET_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace parapet {
namespace {

// Larger than a block of nodes and components.
class Hoard final : public Script {
public:
    std::array<std::uint8_t, 100'000> Load{};
};

std::uintptr_t Address(const void* object) {
    return reinterpret_cast<std::uintptr_t>(object);
}

// What a template makes: a unit with a picture-less body and a footprint.
Node& MakeUnit(Node& parent) {
    Node& unit = parent.Add("unit");
    unit.Attach<Script>();
    unit.Add("footprint").Attach<Collider>(Shape::Box({1, 1}));
    return unit;
}

// The memory's past must not scatter them: holes of all sizes are left in it first.
TEST(TrackedMemory, WhatIsMadeTogetherLiesTogetherAndIsUsedAgainOnceAllOfItIsGone) {
#if PARAPET_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer gives each object memory of its own";
#endif
    Driver game;
    game.Start([](Node&) {});
    std::vector<std::string> holes;
    for (int count = 0; count < 20'000; ++count)
        holes.emplace_back(static_cast<std::size_t>(20 + count * 37 % 400), 'x');
    for (std::size_t index = 0; index < holes.size(); index += 2)
        std::string().swap(holes[index]);

    Node& army = Scenes::Root().Add("army");
    army.Attach<Hoard>().Load.back() = 1;
    int together = 0;
    std::vector<std::uintptr_t> used;
    for (int count = 0; count < 2000; ++count) {
        Node& unit = MakeUnit(army);
        const Node& footprint = unit.Child(0);
        const std::initializer_list<std::uintptr_t> parts{Address(&unit), Address(&unit.Get<Script>()),
                                                          Address(&footprint),
                                                          Address(&footprint.Get<Collider>())};
        together += std::ranges::max(parts) - std::ranges::min(parts) < 1024;
        used.insert(used.end(), parts);
    }
    EXPECT_GT(together, 1900);
    army.Destroy();
    game.Frames();

    Node& again = MakeUnit(Scenes::Root());
    EXPECT_NE(std::ranges::find(used, Address(&again)), used.end());
}

template <std::size_t Alignment>
class alignas(Alignment) Aligned final : public Script {};

// Mixed with plain ones, both in a shared block and in blocks of their own.
TEST(TrackedMemory, GivesEachNodeAndComponentTheAlignmentThatItsTypeAsks) {
    Driver game;
    game.Start([](Node&) {});
    Node& army = Scenes::Root().Add("army");
    for (int count = 0; count < 16; ++count) {
        Node& unit = MakeUnit(army);
        EXPECT_EQ(Address(&unit.Attach<Aligned<64>>()) % 64, 0);
        EXPECT_EQ(Address(&unit.Attach<Aligned<4096>>()) % 4096, 0);
        EXPECT_EQ(Address(&unit.Attach<Hoard>()) % alignof(std::max_align_t), 0);
        EXPECT_EQ(Address(&unit.Attach<Script>()) % alignof(std::max_align_t), 0);
    }
    army.Destroy();
    game.Frames();
}

// Otherwise the sanitizer would not see a use of a destroyed node.
TEST(TrackedMemory, UnderTheAddressSanitizerAFreedNodeIsPoisonedAtOnce) {
#if PARAPET_ADDRESS_SANITIZER
    Driver game;
    game.Start([](Node&) {});
    Node& unit = MakeUnit(Scenes::Root());
    const void* address = &unit;
    unit.Destroy();
    game.Frames();
    EXPECT_TRUE(__asan_address_is_poisoned(address));
#else
    GTEST_SKIP() << "only the sanitizer poisons what is freed";
#endif
}

}  // namespace
}  // namespace parapet
