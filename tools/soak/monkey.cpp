/*
 * Plays the game by weighted chance. Act logs the screen, collects the buttons that would answer,
 * then presses one or fidgets, and mostly waits a little. A button's weight is its appeal divided
 * by a boredom that grows with the presses in SoakLog, so later runs lean towards what earlier
 * ones left alone. Choices are drawn from one row of dice, so an added or moved roll changes what
 * a seed plays.
 */
#include "soak/monkey.hpp"

#include <algorithm>

#include "campaign/map/regions_controller.hpp"
#include "campaign/upgrades/hexagon.hpp"
#include "engine/graphics/camera.hpp"
#include "foundation/scene_manager.hpp"
#include "soak/soak_log.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

constexpr int kPatience = 60;

bool InScene(std::string_view name) {
    return SceneManagerScript::GetCurrentScene() == name;
}

// Whether a press on the middle of the button gets as far as the button.
bool Answers(const UIButtonsScript& button, const InputControllerScript::Whitelist& whitelist) {
    const LayerMask mask = InputControllerScript::InputMasks[InputControllerScript::GetCurrentInputMaskIndex()];
    // Hits are taken in the order that AtPoint gives them. A blocker met before the button hides
    // it, while other colliders in front do not.
    for (const Collider* hit : Physics::AtPoint(button.Col->Bounds().Centre(), mask)) {
        // Without a whitelist every hit counts. With one, a collider that is not on it is passed
        // over, even if it is a blocker.
        if (whitelist && !whitelist(hit->Id()))
            continue;
        if (hit->Self().TryGet<PressBlockerScript>())
            return false;
        if (hit == button.Col.Get())
            return true;
    }
    return false;
}

// Ways out are taken seldom, or no game would ever get far. Hundreds of regions share the appeal of a few
// buttons.
float Appeal(const UIButtonsScript& button) {
    const std::string& name = button.Self().Name();
    // Ways out are looked for first, so a name that holds words from both lists counts as a way
    // out.
    for (const char* wayOut : {"Quit", "Back", "Pause", "Rules", "Language", "NewButton"}) {
        if (name.find(wayOut) != name.npos)
            return name.starts_with("Quit") && InScene(SceneManagerScript::MainMenuSceneName) ? 0.02f : 0.15f;
    }
    for (const char* wayOn : {"Enter", "Continue", "Close", "EndRound", "Launch"}) {
        if (name.find(wayOn) != name.npos)
            return 6;
    }
    if (const auto* hexagon = dynamic_cast<const UM_HexagonScript*>(&button))
        return hexagon->IsOnSale() ? 3 : 0.01f;
    // At 0.04 apiece, 25 regions weigh as much as one ordinary button.
    return button.Col->Self().Layer() == Layers::RegionColliders ? 0.04f : 1;
}

}  // namespace

float Monkey::Roll() {
    // The remainder is at most 999,999, so the result stays below 1. A draw of 1,234,567 gives
    // 0.234567.
    return static_cast<float>(dice_() % 1'000'000) / 1'000'000;
}

void Monkey::Act() {
    SoakLog::Shared().Reached(CurrentScreen());
    const std::vector<Target> targets = LiveTargets();
    actsWithoutTargets_ = targets.empty() ? actsWithoutTargets_ + 1 : 0;
    // The count covers acts in a row and starts again at the first target, so the 61st act without
    // one throws.
    if (actsWithoutTargets_ > kPatience)
        throw std::runtime_error("nothing answers on " + CurrentScreen());

    // With no targets the roll is skipped, and Press is never given an empty list, which it could
    // not handle.
    if (targets.empty() || Roll() < 0.15f)
        Fidget();
    else
        Press(targets);

    const bool fighting = InScene(SceneManagerScript::GameSceneName) && Time::Scale() > 0;
    if (Roll() < 0.8f)
        game_.Wait(Roll() * (fighting ? 4 : 0.4f));
}

std::vector<Monkey::Target> Monkey::LiveTargets() const {
    const Rect view = Camera::Main().View();
    const InputControllerScript::Whitelist whitelist = InputControllerScript::ChooseWhitelist();
    std::vector<Target> targets;
    for (const UIButtonsScript* button : Scenes::Root().GetAll<UIButtonsScript>()) {
        if (!button->Live() || !button->Col || !view.Contains(button->Col->Bounds().Centre()) ||
            !Answers(*button, whitelist))
            continue;
        // The parent's name keeps apart buttons that share a name, such as the Left of two
        // different rows.
        std::string name = button->Self().Parent().Name() + "/" + button->Self().Name();
        // No presses give 1, three give 2, and 24 or more give 5, so a button keeps at least a
        // fifth of its appeal.
        const float boredom = std::sqrt(1.f + std::min(SoakLog::Shared().Presses(name), 24));
        targets.push_back(
            {game_.PixelAt(button->Col->Bounds().Centre()), std::move(name), Appeal(*button) / boredom});
    }
    return targets;
}

void Monkey::Press(const std::vector<Target>& targets) {
    float total = 0;
    for (const Target& target : targets)
        total += target.Appeal;
    float left = Roll() * total;
    // Appeals of 6, 1 and 1 with a roll of 0.8 leave 6.4. Taking off 6 leaves 0.4, and taking off
    // 1 goes below zero, so the second is chosen. The search stops short of the last target, which
    // is the answer when rounding lets none go below zero.
    const auto chosen = std::find_if(targets.begin(), targets.end() - 1,
                                     [&left](const Target& target) { return (left -= target.Appeal) < 0; });
    ++SoakLog::Shared().Presses(chosen->Name);
    if (Roll() < 0.12f)
        game_.Drag(chosen->Pixel, Lerp(chosen->Pixel, AnyPixel(), 0.5f));
    else
        game_.TapAt(chosen->Pixel);
}

void Monkey::Fidget() {
    const Vec2 here = AnyPixel();
    const Vec2 there = AnyPixel();
    // Two of the eight outcomes drag and two tap, while the other four get one each.
    switch (dice_() % 8) {
    case 0:
        game_.Pinch(here.y, there.y);
        break;
    case 1:
        game_.Scroll(Round(here.y - there.y) / 40);
        break;
    case 2:
        // No Release comes in between, so the focus is lost while the press is still held.
        game_.Press(here);
        game_.LoseFocus();
        game_.RegainFocus();
        break;
    case 3:
        game_.Press(here);
        game_.Wait(0.5f);
        game_.Release();
        break;
    case 4:
    case 5:
        game_.Drag(here, there);
        break;
    default:
        game_.TapAt(here);
    }
}

Vec2 Monkey::AnyPixel() {
    const float x = Roll();
    return Vec2{x, Roll()} * Screen::Size();
}

std::string CurrentScreen() {
    constexpr const char* kModes[] = {" custom", " campaign", " attrition"};
    std::string screen = SceneManagerScript::GetCurrentScene();
    // The names are picked by index and must follow the order of the battle modes.
    if (InScene(SceneManagerScript::GameSceneName))
        screen += BattleData::IsTutorial() ? " tutorial" : kModes[IndexOf(BattleData::BattleMode)];
    if (InScene(SceneManagerScript::CampainSceneName) && RegionsControllerScript::IsTutorial())
        screen += " tutorial";

    const Node* nearest = nullptr;
    for (const PressBlockerScript* blocker : Scenes::Root().GetAll<PressBlockerScript>()) {
        const Node& node = blocker->Self();
        const bool inView = blocker->Live() && blocker->Col->Bounds().Overlaps(Camera::Main().View());
        // The smaller z is nearer, and of two blockers at the same z the later one is taken.
        if (inView && (!nearest || node.Position().z <= nearest->Position().z))
            nearest = &node;
    }
    // A Backdrop says nothing of its window, so the parent's name is used.
    if (nearest)
        return screen + ": " + (nearest->Name() == "Backdrop" ? nearest->Parent() : *nearest).Name();
    return std::ranges::any_of(Scenes::Root().GetAll<UM_HexagonScript>(), &Script::Live) ? screen + ": upgrades"
                                                                                         : screen;
}

}  // namespace parapet
