#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scripts/script.hpp"
#include "support/driver.hpp"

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
#if defined(__SANITIZE_ADDRESS__)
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

}  // namespace
}  // namespace parapet
