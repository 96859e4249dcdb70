/*
 * Walks through a tutorial by reading its message and target from the screen and answering through
 * the driver's pointer. FollowUntil repeats Act until its condition holds; each Act first leaves a
 * pause or scrolls the target into view, and only otherwise does what the message asks. Nothing is
 * remembered between acts, so each one starts from what is shown at that moment.
 */
#include "support/pupil.hpp"

#include <glm/common.hpp>

#include <stdexcept>

#include "engine/graphics/camera.hpp"
#include "engine/physics/collider.hpp"
#include "foundation/input/layers.hpp"
#include "foundation/scene_manager.hpp"
#include "foundation/texts/tutorial_texts.hpp"
#include "state/save_load.hpp"
#include "tutorial/message_panel.hpp"

namespace parapet {
namespace {

using Campain = TutorialTexts::Campain;
using Game = TutorialTexts::Game;

constexpr int kMostActs = 400;
constexpr float kPanelTime = 0.6f;

bool IsInBattle() {
    return SceneManagerScript::GetCurrentScene() == SceneManagerScript::GameSceneName;
}

Vec2 Middle() {
    return Screen::Size() / 2.f;
}

}  // namespace

void Pupil::OpenCampaignTutorial(Front front, Side side) {
    game_.Tap("CampainButton");
    game_.Tap(NameOf(front));
    game_.Tap("NewButton");
    // The question comes only when a campaign folder exists already; tapping Yes without it would
    // throw.
    if (SaveLoadScript::CampaignFolderExists())
        game_.Tap("Yes");
    if (side == Side::Right)
        game_.Tap("Arrow");
    game_.Tap("Tutorial");
    game_.Tap("StartButton");
}

void Pupil::OpenBattleTutorial(Front front, Side side) {
    game_.Tap("SingleGameButton");
    game_.Tap(NameOf(front));
    if (side == Side::Right)
        game_.Tap("Arrow");
    game_.Tap("Tutorial");
    game_.Tap("LaunchBattleButton");
}

std::string Pupil::Message() const {
    return game_.TryFind("Guide/Message/Text") ? game_.TextOf("Guide/Message/Text") : "";
}

Node* Pupil::Target() const {
    const Node* message = game_.TryFind("Guide/Message");
    // A target that is inactive counts as none, so Act falls through to its other answers.
    Node* target = message ? message->Get<TutorialMessageScript>().Target() : nullptr;
    return target && target->ActiveInHierarchy() ? target : nullptr;
}

void Pupil::FollowUntil(const std::function<bool()>& done) {
    // The condition is tested before each act, so nothing is done if it holds already. After 400
    // acts without success the message in the error tells where the pupil stopped.
    for (int acts = 0; !done(); ++acts) {
        if (acts == kMostActs)
            throw std::runtime_error("The tutorial is stuck at: " + Message());
        Act();
    }
}

void Pupil::FollowTo(const Text& message) {
    FollowUntil([&] { return Message() == message(); });
}

void Pupil::Finish() {
    FollowUntil([] { return SceneManagerScript::GetCurrentScene() == SceneManagerScript::MainMenuSceneName; });
}

void Pupil::Act() {
    // A tap on a pause button or a drag of the view uses up the whole act, and the next one looks
    // at the screen afresh.
    if (LeavePause() || (Target() && BringIntoView(*Target())))
        return;
    const std::string message = Message();
    BeforeEachAct();
    // The hook may have moved the tutorial on. The message read before it would then be out of
    // date, so this act is dropped.
    if (Message() != message)
        return;

    // The order matters: the intro and result windows go before any message, and messages that
    // need a special answer go before the plain use of a target. A message with neither is
    // answered by a tap in the middle.
    if (Node* begin = game_.TryFind("Intro/Begin"))
        game_.Tap(*begin);
    else if (Node* ok = game_.TryFind("WindowBattleEndedStats/Ok"))
        game_.Tap(*ok);
    else if (message == Campain::MoveCameraMessage() || message == Game::MoveCamera())
        DragView({Camera::Main().Position().x < 40 ? -60 : 60, 0});
    else if (message == Campain::ResizeCameraMessage())
        Zoom();
    else if (message == Game::DragSupportArea())
        Aim();
    else if (message == Game::WaitingCrewGetTrench() || message == Game::WaitForUnitsGetVictoryPoints())
        game_.Wait(1);
    else if (Target())
        Use(*Target());
    else
        game_.TapAt(Middle());
    game_.Wait(kPanelTime);
}

// The campaign tutorial's last messages are read in the pause menu.
bool Pupil::LeavePause() {
    if (Message() == Campain::InfoAboutRegionsCounter() || Message() == Campain::Over())
        return false;
    // The quit window is answered before the pause menu. After No, a pause menu that is still
    // shown is left in the next act.
    for (const char* path : {"WindowQuitBattle/No", "PauseMenu/Continue"}) {
        if (Node* button = game_.TryFind(path)) {
            game_.Tap(*button);
            return true;
        }
    }
    return false;
}

// Returns whether it took a drag. While the mortar is being aimed, a drag would fire it.
bool Pupil::BringIntoView(Node& target) {
    // Targets on the map must come well inside the screen, within 0.55 of its size, while others
    // need only be within 0.99.
    const Vec2 pixel = Camera::Main().WorldToScreen(target.Position());
    const bool isOnMap =
        target.Layer() == Layers::RegionColliders || target.Layer() == Layers::UMHexagonsColliders;
    const Vec2 clearView = Screen::Size() * (isOnMap ? 0.55f : 0.99f);
    if (Rect::Around(Middle(), clearView).Contains(pixel) || Message() == Game::DragSupportArea())
        return false;
    DragView(Middle() - pixel);
    return true;
}

void Pupil::DragView(Vec2 pixels) {
    // Keeps the drag on the screen: at a width of 1280 it goes at most 512 pixels from the middle,
    // so a target 900 pixels away takes more than one act. In battle the view is dragged only
    // sideways.
    const Vec2 reach = Screen::Size() * Vec2{0.4f, IsInBattle() ? 0 : 0.3f};
    game_.Drag(Middle(), Middle() + glm::clamp(pixels, -reach, reach));
}

void Pupil::Zoom() {
    // Going out means a smaller gap between the fingers, 300 to 280, or one notch up on the wheel.
    const bool goesOut = Camera::Main().Size() < 20;
    if (device_ == Device::Finger)
        game_.Pinch(300, goesOut ? 280 : 320);
    else
        game_.Scroll(goesOut ? 1 : -1);
}

// Carries the zone towards the enemy, and waits at the edge of the view until it has scrolled there.
void Pupil::Aim() {
    // Held as a Ref and tested on each use, since the target may go while frames run; the aim then
    // returns to the middle.
    const Ref<Node> enemy = Target();
    const auto enemyPixel = [&] {
        return enemy ? Camera::Main().WorldToScreen(enemy->Position()).x : Middle().x;
    };
    game_.Press(Middle());
    // The enemy's pixel is worked out anew for each of the 300 moves, because the view scrolls
    // under the pointer. At 60 frames a second that is five seconds.
    for (int frame = 0; frame < 300; ++frame)
        game_.MoveTo({Clamp(enemyPixel(), 1.f, Screen::Size().x - 1), Middle().y});
    game_.Release();
}

void Pupil::Use(Node& target) {
    const Node* knob = target.TryFind("Knob");
    if (!knob) {
        game_.TapAt(Camera::Main().WorldToScreen(target.Position()));
        return;
    }
    // A slider is taken to the far end; one that starts there, a little way back.
    const Vec2 start = target.Find("Start").Position();
    // With Start at 0 and End at 10, the knob is dragged to 10.2, or to 6 if it already stands
    // right of its parent's origin.
    const Vec2 end = target.Find("End").Position();
    const float share = knob->LocalPosition().x > 0 ? 0.6f : 1.02f;
    game_.Drag(game_.PixelAt(knob->Position()), game_.PixelAt(Lerp(start, end, share)));
}

}  // namespace parapet
