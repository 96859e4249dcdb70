#pragma once

#include "engine/scripts/script.hpp"
#include "foundation/texts/text.hpp"
#include "tutorial/message_panel.hpp"
#include "tutorial/whitelist.hpp"

namespace parapet {

// What both tutorials are made of. A tutorial plays no part of the game itself: each step shows a message, lets
// input through to one control and waits for the player. Steps wait frames, so they go on while time stands.
class TutorialScript : public Script {
public:
    TutorialMessageScript& Message() const { return *message_; }

    // Both take the collider on the node itself.
    void Allow(Node& control);
    void Forbid(Node& control);

    // Called by the intro window's Begin button.
    virtual void StartManual() = 0;

protected:
    static constexpr float kUsualMessageY = 1.33f;

    explicit TutorialScript(TutorialWhitelist& whitelist) : whitelist_(whitelist) {}

    void OnCreate() override;

    void PrintNewMessage(std::string_view newMessage, float localPosY = kUsualMessageY,
                         bool enableSprite = false);

    // Sets a node's world z until it is lowered again.
    void Lift(Node& node, float z);
    void Lower(Node& node);

    // Lets input through to a button, and points at it, until it has had a press and a release. The button has
    // acted by the time that the routine ends.
    Routine WaitForTap(Ref<Node> button);

    // The same for whichever of some buttons is tapped first.
    Routine WaitForAnyTap(std::vector<Ref<Node>> buttons);

private:
    struct Lifted {
        Ref<Node> What;
        float LocalZ;
    };

    void ListenTo(std::vector<int> colliderIds);
    void Tapped(bool isTouchUp);

    TutorialWhitelist& whitelist_;
    Ref<TutorialMessageScript> message_;
    std::vector<Lifted> lifted_;
    std::vector<int> listenedIds_;
    bool isGetMouseDown = false;
    bool isTaped = false;
};

}  // namespace parapet
