/*
 * Keeps the renderers that are awake in one list beside their world bounds, and works out from it
 * what the camera sees, in which order that is drawn and which scripts hear of a change. Waking,
 * moving or a changed outline only marks a renderer as stale; its bounds are computed again when
 * Cull or Within next needs them. Cull fixes the view and the list in sight which Draw and
 * ReportVisibility then read, so it has to run before both.
 */
#include "engine/graphics/renderer.hpp"

#include <algorithm>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/canvas.hpp"
#include "engine/graphics/drawing.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {
namespace {

// The live renderers and their world bounds side by side, so that culling reads nothing but the bounds.
std::vector<Renderer*> live;
std::vector<Rect> liveBounds;
CallList<Renderer> stale;

std::vector<Renderer*> inView;
std::vector<Ref<Renderer>> reportedInView;
Rect culledView;

Color TintOf(const Node& node) {
    Color tint;
    for (const Node* above = &node; above; above = above->TryParent())
        tint = tint * above->Tint();
    return tint;
}

void TellVisibility(Renderer& renderer, bool visible) {
    const auto tell = [](Script& script, void* flag) { script.OnVisibilityChanged(*static_cast<bool*>(flag)); };
    renderer.Self().TellScripts(tell, &visible);
}

}  // namespace

Rect Renderer::Bounds() const {
    return Self().World().Bounds(LocalBounds());
}

void Renderer::BoundsChanged() {
    if (place_ != kNotListed)
        stale.Join(*this, stalePlace_);
}

void Renderer::Wake() {
    // The place is set before BoundsChanged, which ignores a renderer that has none. The new entry
    // in liveBounds gets its real value at the next refresh.
    place_ = static_cast<int>(live.size());
    live.push_back(this);
    liveBounds.emplace_back();
    BoundsChanged();
}

// The last renderer moves into the gap, which keeps both lists dense: with places 0 to 4, putting
// 1 to sleep moves 4 to place 1. Leaving the stale list comes first, since a refresh uses place_
// as an index.
void Renderer::Sleep() {
    stale.Leave(stalePlace_);
    live[place_] = live.back();
    liveBounds[place_] = liveBounds.back();
    live[place_]->place_ = place_;
    live.pop_back();
    liveBounds.pop_back();
    // Must come last: a renderer at the end of the list replaces itself, and so has just been
    // given its old place again.
    place_ = kNotListed;
}

void Drawing::RefreshBounds() {
    stale.Drain([](Renderer& renderer) { liveBounds[renderer.place_] = renderer.Bounds(); });
}

void Drawing::Cull() {
    RefreshBounds();
    inView.clear();
    if (!Camera::HasMain())
        return;
    culledView = Camera::Main().View();
    for (std::size_t index = 0; index < live.size(); ++index) {
        if (liveBounds[index].Overlaps(culledView))
            inView.push_back(live[index]);
    }
}

std::span<Renderer* const> Drawing::InView() {
    return inView;
}

std::vector<Renderer*> Drawing::Within(const Rect& area) {
    RefreshBounds();
    std::vector<Renderer*> found;
    for (std::size_t index = 0; index < live.size(); ++index) {
        if (liveBounds[index].Overlaps(area))
            found.push_back(live[index]);
    }
    return found;
}

const std::vector<Renderer*>& Drawing::InDrawingOrder() {
    struct Item {
        std::pair<float, int> Order;
        Renderer* Picture;
    };
    static std::vector<Item> items;
    static std::vector<Renderer*> ordered;
    items.clear();
    for (Renderer* renderer : inView) {
        const float z = renderer->Self().Position().z;
        // Sorting by -z puts z 5 before z 2, so the lower z is drawn later and on top; order_
        // settles equal depths. A NaN would break the strict order that sort relies on.
        if (renderer->color_.A > 0 && !std::isnan(z))
            items.push_back({{-z, renderer->order_}, renderer});
    }
    std::ranges::sort(items, {}, &Item::Order);
    ordered.clear();
    std::ranges::transform(items, std::back_inserter(ordered), &Item::Picture);
    return ordered;
}

void Drawing::Draw(Canvas& canvas) {
    if (!Camera::HasMain()) {
        canvas.Begin({{0, 0}, {1, 1}}, kBlack);
        canvas.End();
        return;
    }
    canvas.Begin(culledView, Camera::Main().Background());
    for (Renderer* picture : InDrawingOrder()) {
        const Node& node = picture->Self();
        canvas.Place(node.World(), picture->color_ * TintOf(node));
        picture->Draw(canvas);
    }
    canvas.End();
}

void Drawing::ReportVisibility() {
    std::vector<Renderer*> changed;
    for (const Ref<Renderer>& handle : reportedInView) {
        Renderer* renderer = handle.Get();
        if (!renderer)
            continue;
        // The bounds may be read only while the renderer has a place. Without a main camera,
        // everything reported earlier counts as hidden.
        const bool shown = renderer->place_ != kNotListed && Camera::HasMain();
        if (!shown || !liveBounds[renderer->place_].Overlaps(culledView))
            changed.push_back(renderer);
    }
    reportedInView.assign(inView.begin(), inView.end());
    std::ranges::copy_if(inView, std::back_inserter(changed), [](Renderer* seen) { return !seen->visible_; });
    for (Renderer* renderer : changed) {
        renderer->visible_ = !renderer->visible_;
        TellVisibility(*renderer, renderer->visible_);
    }
}

}  // namespace parapet
