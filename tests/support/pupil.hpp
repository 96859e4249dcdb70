#pragma once

#include "state/vocabulary.hpp"
#include "support/driver.hpp"

namespace parapet {

// A new player, who does what a tutorial's message says and goes where its arrow points, by pointer alone.
class Pupil {
public:
    explicit Pupil(Driver& game, Device device = Device::Mouse) : game_(game), device_(device) {}

    // From the main menu to the intro window.
    void OpenCampaignTutorial(Front front, Side side);
    void OpenBattleTutorial(Front front, Side side);

    // Empty while there is none.
    std::string Message() const;
    Node* Target() const;

    // These throw if the tutorial does not get there.
    void FollowUntil(const std::function<bool()>& done);
    void FollowTo(const Text& message);
    void Finish();

    // Called before each thing that the pupil does, once its target is in view.
    std::function<void()> BeforeEachAct = [] {};

private:
    void Act();
    bool LeavePause();
    bool BringIntoView(Node& target);
    void DragView(Vec2 pixels);
    void Zoom();
    void Aim();
    void Use(Node& target);

    Driver& game_;
    Device device_;
};

}  // namespace parapet
