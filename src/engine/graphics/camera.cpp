/*
 * Keeps the list of live cameras and converts between screen pixels and world units. Waking
 * appends a camera and sleeping removes it, so the main camera is the last one left in the list.
 */
#include "engine/graphics/camera.hpp"

#include "engine/scene/node.hpp"

namespace parapet {
namespace {

std::vector<Camera*> live;

}  // namespace

bool Camera::HasMain() {
    return !live.empty();
}

Camera& Camera::Main() {
    if (live.empty())
        throw std::logic_error("there is no camera");
    return *live.back();
}

Vec3 Camera::Position() const {
    return Self().Position();
}

Rect Camera::View() const {
    return Rect::Around(Position(), 2.f * Vec2{HalfWidth(), size_});
}

Vec3 Camera::ScreenToWorld(Vec2 pixel) const {
    // Maps the pixel to -1 to 1 on both axes, then to half the view's size: the middle pixel gives
    // no offset.
    const Vec2 offset = (pixel / Screen::Size() * 2.f - 1.f) * Vec2{HalfWidth(), size_};
    return Position() + Vec3{offset, 0};
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Rect view = View();
    return (point - view.Min) / view.Size() * Screen::Size();
}

void Camera::Wake() {
    live.push_back(this);
}

void Camera::Sleep() {
    std::erase(live, this);
}

}  // namespace parapet
