#pragma once

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/scene/component.hpp"

namespace parapet {

// The part of the window that the game fills. Its pixels count from the bottom left.
class Screen {
public:
    static Vec2 Size() { return size_; }

    // Width over height, chosen once per run.
    static float Aspect() { return aspect_; }

    // For the platform and the test driver.
    static void SetAspect(float aspect) { aspect_ = aspect; }
    static void SetHeight(float pixels) { size_ = {Round(pixels * aspect_), pixels}; }

private:
    static inline float aspect_ = 16.f / 9;
    static inline Vec2 size_{1280, 720};
};

// An orthographic view centred on its node. The main camera is the live one that was switched on last.
class Camera final : public Component {
public:
    explicit Camera(float size, Color background = kBlack) : size_(size), background_(background) {}

    static bool HasMain();
    static Camera& Main();

    // Half the view's height, in world units.
    float Size() const { return size_; }
    void SetSize(float size) { size_ = size; }
    float HalfWidth() const { return size_ * Screen::Aspect(); }
    Color Background() const { return background_; }

    Vec3 Position() const;
    Rect View() const;

    // The point has the camera's z.
    Vec3 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 point) const;

private:
    void Wake() override;
    void Sleep() override;

    float size_;
    Color background_;
};

}  // namespace parapet
