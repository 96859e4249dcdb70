#include "foundation/ui/modal_window.hpp"

#include <algorithm>
#include <limits>

#include "engine/graphics/drawing.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/scenes.hpp"

namespace parapet {
namespace {

// How far in front of all else a window is put: more than the console's distance behind it.
constexpr float kLead = 0.01f;

}  // namespace

std::optional<float> ModalBackdropScript::BehindShownWindows() {
    std::erase_if(shown_, [](const Ref<Node>& backdrop) { return !backdrop; });
    if (shown_.empty())
        return std::nullopt;
    const auto farthest =
        std::ranges::max(shown_, {}, [](const Ref<Node>& backdrop) { return backdrop->Position().z; });
    return farthest->Position().z + kLead / 2;
}

void ModalBackdropScript::OnEnable() {
    shown_.push_back(Self());
    BringWindowForward();
}

void ModalBackdropScript::OnDisable() {
    std::erase_if(shown_, [this](const Ref<Node>& backdrop) { return !backdrop || backdrop.Get() == &Self(); });
}

// Objects kept across scenes are left out: the console gives way to the windows by itself.
void ModalBackdropScript::BringWindowForward() {
    Node& window = Self().Parent();
    const Rect reach = Self().Get<Renderer>().Bounds();
    float nearest = std::numeric_limits<float>::infinity();
    const auto consider = [&](const Node& node) {
        if (!node.IsWithin(window) && !node.IsWithin(Scenes::KeptRoot()))
            nearest = std::min(nearest, node.Position().z);
    };
    for (const Renderer* renderer : Drawing::Within(reach))
        consider(renderer->Self());
    for (const Collider* collider : Physics::Overlapping(Shape::Box(reach.Size(), reach.Centre()), kAllLayers))
        consider(collider->Self());

    const float lead = Self().Position().z - (nearest - kLead);
    if (lead > 0)
        window.SetZ(window.Position().z - lead);
}

}  // namespace parapet
