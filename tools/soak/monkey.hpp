#pragma once

#include <random>

#include "support/driver.hpp"

namespace parapet {

// A player with no plan. It prefers buttons that answer, and those that it has pressed least.
class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed) : game_(game), dice_(seed) {}

    // Does one thing and lets some time pass. Throws once nothing has answered for too long.
    void Act();

    // From 0 up to 1. The monkey has dice of its own, so as not to disturb the game's.
    float Roll();

private:
    struct Target {
        Vec2 Pixel;
        std::string Name;
        float Appeal;
    };

    std::vector<Target> LiveTargets() const;
    void Press(const std::vector<Target>& targets);
    void Fidget();
    Vec2 AnyPixel();

    Driver& game_;
    std::mt19937_64 dice_;
    int actsWithoutTargets_ = 0;
};

// The scene, its mode, and the window that is open in it.
std::string CurrentScreen();

}  // namespace parapet
