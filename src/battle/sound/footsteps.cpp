/*
 * Gives footstep sounds to the running men nearest the camera. Visible units are listed here by
 * other code, and about twice a second the list is sorted by distance and cut to the number of
 * child sources. Sources not needed are silenced at once, while a routine moves the others to
 * their men one by one. The list, the timer and the child sources belong to one controller,
 * reached through `this_`.
 */
#include "battle/sound/footsteps.hpp"

#include <algorithm>
#include <map>

#include "engine/graphics/camera.hpp"
#include "foundation/bus/messenger.hpp"

namespace parapet {
namespace {

constexpr float kSelectionInterval = 0.5f;
// Sources start one after another, so that the men do not fall into step.
constexpr float kPlacingInterval = 0.08f;

}  // namespace

void FootstapsAudioControllerScript::AddVisibleUnit(Node& unit, int headId) {
    std::vector<VisibleUnit>& units = this_->visibleHumanUnits_;
    // Adding a unit again changes nothing, so its first head id stays.
    if (std::ranges::none_of(units, [&unit](const VisibleUnit& listed) { return listed.Unit == &unit; }))
        units.push_back({unit, headId});
}

void FootstapsAudioControllerScript::RemoveVisibleUnit(Node& unit) {
    // A unit may be removed while no controller exists, and then there is nothing to do.
    if (this_)
        std::erase_if(this_->visibleHumanUnits_,
                      [&unit](const VisibleUnit& listed) { return listed.Unit == &unit; });
}

void FootstapsAudioControllerScript::BattleEnded() {
    // The routine must stop before the sources are silenced, or it could switch one on again.
    this_->StopAllRoutines();
    this_->SilenceSourcesFrom(0);
    this_->SetEnabled(false);
}

void FootstapsAudioControllerScript::OnFrame() {
    checkTime_ += Time::Delta();
    if (checkTime_ <= kSelectionInterval)
        return;
    checkTime_ = 0;

    std::vector<Ref<Node>> units = NearestRunningUnits();
    SilenceSourcesFrom(static_cast<int>(units.size()));
    // The previous placing is dropped first, so two routines never move the same sources.
    StopAllRoutines();
    StartRoutine(PlaceSources(std::move(units)));
}

std::vector<Ref<Node>> FootstapsAudioControllerScript::NearestRunningUnits() {
    // Units that no longer exist are dropped before their positions are read below.
    std::erase_if(visibleHumanUnits_, [](const VisibleUnit& listed) { return !listed.Unit; });

    const float cameraX = Camera::Main().Position().x;
    // The map keeps the units sorted by distance; of two at exactly the same distance only the
    // first is kept.
    std::map<float, Ref<Node>> byDistance;
    for (const VisibleUnit& listed : visibleHumanUnits_) {
        const auto noteIfRunning = [&](bool isRunning) {
            if (isRunning)
                byDistance.emplace(std::abs(cameraX - listed.Unit->Position().x), listed.Unit);
        };
        // Each head answers through the callback, and a unit whose head gives no answer is left
        // out. The callback refers to local variables, so it must not be kept after the broadcast.
        MessengerInt<>::Broadcast<bool>(listed.HeadId, noteIfRunning, MessengerModeInt::DONT_REQUIRE_LISTENER);
    }

    std::vector<Ref<Node>> nearest;
    for (const auto& [distance, unit] : byDistance) {
        if (std::ssize(nearest) < Self().ChildCount())
            nearest.push_back(unit);
    }
    return nearest;
}

void FootstapsAudioControllerScript::SilenceSourcesFrom(int index) {
    for (; index < Self().ChildCount(); ++index)
        Self().Child(index).SetActive(false);
}

Routine FootstapsAudioControllerScript::PlaceSources(std::vector<Ref<Node>> units) {
    float waited = 0;
    // Ends early at the first unit that is gone; the sources after it stay as they were until the
    // next selection.
    for (int index = 0; index < std::ssize(units) && units[index];) {
        waited += Time::Delta();
        // With frames of 0.05 seconds the sum reaches 0.1 on the second frame, so a source is
        // placed every two frames.
        if (waited >= kPlacingInterval) {
            Self().Child(index).SetPosition(units[index]->Position()).SetActive(true);
            waited = 0;
            ++index;
        }
        co_await NextFrame{};
    }
}

}  // namespace parapet
