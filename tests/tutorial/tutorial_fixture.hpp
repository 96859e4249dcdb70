#pragma once

#include <gtest/gtest.h>

#include <random>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/physics/collider.hpp"
#include "foundation/texts/tutorial_texts.hpp"
#include "support/program_run.hpp"
#include "support/pupil.hpp"

namespace parapet {

// Plays once for each front, side and device, each time in a new program that begins at the main menu.
inline void ForEveryStart(const std::function<void(Driver&, Pupil&, Front, Side)>& play) {
    std::uint64_t seed = 0;
    for (const Front front : kFronts) {
        for (const Side side : kSides) {
            for (const Device device : {Device::Mouse, Device::Finger}) {
                SCOPED_TRACE(testing::Message() << NameOf(front) << (side == Side::Left ? ", left" : ", right")
                                                << (device == Device::Mouse ? ", mouse" : ", finger"));
                RunProgram({.Seed = ++seed, .Input = device}, [&](Driver& game) {
                    Pupil pupil(game, device);
                    game.Start();
                    play(game, pupil, front, side);
                });
            }
        }
    }
}

// Follows the tutorial to the main menu, and returns the messages that it showed, without repeats in a row.
inline std::vector<std::string> FinishAndListMessages(Driver& game, Pupil& pupil) {
    std::vector<std::string> messages;
    pupil.BeforeEachAct = [&] {
        const std::string message = pupil.Message();
        if (!message.empty() && (messages.empty() || messages.back() != message))
            messages.push_back(message);
        if (const Collider* target = pupil.Target() ? pupil.Target()->TryGet<Collider>() : nullptr) {
            EXPECT_FALSE(game.Find("Message/Paper").Get<Renderer>().Bounds().Overlaps(target->Bounds()))
                << "covered by: " << message;
        }
    };
    pupil.Finish();
    return messages;
}

// Taps, drags and zooms at random, half of the time on the control that the tutorial points at.
class Fidget {
public:
    Fidget(Driver& game, const Pupil& pupil, int seed) : game_(game), pupil_(pupil), random_(seed) {}

    void operator()() {
        switch (random_() % 6) {
        case 0:
            return game_.Drag(Somewhere(), Somewhere(), 3);
        case 1:
            return game_.Scroll(random_() % 2 ? 2.f : -2.f);
        default:
            return game_.TapAt(Somewhere());
        }
    }

private:
    Vec2 Somewhere() {
        if (pupil_.Target() && random_() % 2) {
            const Vec2 pixel = Camera::Main().WorldToScreen(pupil_.Target()->Position());
            if (Rect{{}, Screen::Size()}.Contains(pixel))
                return pixel;
        }
        return Screen::Size() * Vec2(random_() % 1000, random_() % 1000) / 1000.f;
    }

    Driver& game_;
    const Pupil& pupil_;
    std::minstd_rand random_;
};

}  // namespace parapet
