/*
 * Lets rain fall over the menu with a fixed set of drops that are used again and again. The
 * controller draws one wind in OnCreate, keeps it in a static field and switches the drops on in
 * OnStart. Each drop then works out its own speed, size and landing height from that wind and the
 * view, falls to that height and starts over above it.
 */
#include "menu/backdrop/menu_rain.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/random.hpp"

namespace parapet {
namespace {

constexpr int kDropCount = 160;
constexpr float kBaseFallSpeed = 15;
constexpr float kStrongestWind = 1;
constexpr float kStrongestGust = 0.5f;
constexpr float kNearestScale = 1.6f;
constexpr float kHighestSurface = 2;  // Above the middle of the view.

}  // namespace

void MainMenuRainControllerScript::OnCreate() {
    DropFallSpeed = {Random::Range(-kStrongestWind, kStrongestWind), kBaseFallSpeed};
}

void MainMenuRainControllerScript::OnStart() {
    for (Node* drop : Self().Find("Drops").Children())
        drop->SetActive(true);
}

void MainMenuRainDropScript::OnEnable() {
    Respawn();
    // The random extra height, up to two camera sizes, spreads out the first landings; without it
    // the drops would all start level.
    Self().Move({0, Random::Range(0.f, 2 * Camera::Main().Size())});
}

void MainMenuRainDropScript::OnStart() {
    const Rect view = Camera::Main().View();
    const Vec2 rain = MainMenuRainControllerScript::DropFallSpeed;
    fallSpeed_.x = rain.x + Random::Range(-kStrongestGust, kStrongestGust);
    surface_ = Random::Range(view.Min.y, view.Centre().y + kHighestSurface);
    // A drop that lands at the bottom edge gets 1.6 and falls at 1.6 * 15 = 24. In a view 32 wide,
    // one that lands 8 higher gets 1.6 - 0.25 = 1.35.
    const float scale = kNearestScale - (surface_ - view.Min.y) / view.Size().x;
    fallSpeed_.y = scale * rain.y;
    Self().SetLocalScale(scale).SetAngle(Degrees(std::atan(fallSpeed_.x / fallSpeed_.y)));
}

void MainMenuRainDropScript::OnFrame() {
    const Rect view = Camera::Main().View();
    const Vec3 position = Self().Position();
    const Vec2 step = Vec2{fallSpeed_.x, -fallSpeed_.y} * Time::Delta();

    // A drop blown out at one side comes in at the other, and does not fall in that frame.
    if (position.x < view.Min.x)
        Self().Move({view.Size().x, 0});
    else if (position.x > view.Max.x)
        Self().Move({-view.Size().x, 0});
    else if (position.y + step.y > surface_)
        Self().Move(step);
    else
        Respawn();
}

void MainMenuRainDropScript::Respawn() {
    const Rect view = Camera::Main().View();
    Self().SetPosition(
        Vec2{Random::Range(view.Min.x, view.Max.x), Self().Position().y + Camera::Main().Size()});
}

void BuildMenuRain(Node& rain) {
    rain.Attach<MainMenuRainControllerScript>();
    Node& drops = rain.Add("Drops");
    for (int count = 0; count < kDropCount; ++count) {
        // Kept off until the controller has drawn the wind, because a drop reads it only once, in
        // OnStart.
        Node& drop = drops.Add("Drop").SetActive(false);
        drop.Attach<SpriteRenderer>("effects/rain_drop", kWhite.WithAlpha(0.55f));
        drop.Attach<MainMenuRainDropScript>();
    }
}

}  // namespace parapet
