/*
 * Keeps one fixed set of drops falling for as long as it rains, and makes no new ones. Build adds
 * them under a hidden node, and EnableRain shows that node and unmutes the sound. Each drop has
 * its own line on the ground, falls to it and is then put back above the view. The controller
 * draws the slant that the drops read in their OnCreate, so it has to be created before them.
 */
#include "battle/field/rain.hpp"

#include "battle/field/all.hpp"
#include "battle/hud/battle_camera.hpp"
#include "battle/sound/audio_controller.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/random.hpp"

namespace parapet {
namespace {

constexpr int kDropCount = 220;
constexpr float kFallSpeed = 25;
constexpr float kNearestScale = 1.6f;

}  // namespace

void RainControllerScript::Build(Node& battleRoot) {
    // Hidden from the start, so the drops are not created before the field's area, which they
    // read, is known.
    Node& rain = battleRoot.Add("Rain").SetActive(false);
    rain.Attach<RainControllerScript>();
    for (int count = 0; count < kDropCount; ++count) {
        Node& drop = rain.Add("Drop");
        drop.Attach<SpriteRenderer>("effects/rain_drop");
        drop.Attach<RainDropsScript>();
    }
    // Known from the start, since a hidden object is not created until it is shown.
    GO = rain;
}

void RainControllerScript::EnableRain(bool isActive) {
    GO->SetActive(isActive);
    AudioControllerScript::RainAudioSource->SetMuted(!isActive);
}

void RainControllerScript::OnCreate() {
    DropFallSpeed = {Random::Range(-1.f, 1.f), kFallSpeed};
}

void RainDropsScript::OnCreate() {
    const float bottom = ALL::GameplayArea[0].y;
    surface_ = Random::Range(bottom, ALL::GameplayArea[1].y);
    // Drops that land lower are nearer, larger and faster. One landing 4 units above the bottom in
    // a view 20 wide gets 1.6 - 4 / 20 = 1.4 and falls at 35.
    const float scale = kNearestScale - (surface_ - bottom) / Camera::Main().View().Size().x;
    const Vec2 shared = RainControllerScript::DropFallSpeed;
    fallSpeed_ = {shared.x + Random::Range(-0.5f, 0.5f), shared.y * scale};
    // The picture leans along its path: 1 sideways against 40 down is about 1.4 degrees.
    Self().SetLocalScale(scale).SetAngle(Degrees(std::atan(fallSpeed_.x / fallSpeed_.y)));
}

// The drops begin at all heights, so that the rain is seen at once, also behind the pause menu.
void RainDropsScript::OnEnable() {
    const float size = Camera::Main().Size();
    // Respawn adds one camera size, so the first heights run from the drop's own line to two sizes
    // above it.
    Respawn(surface_ + Random::Range(-size, size));
}

void RainDropsScript::OnFrame() {
    const Rect view = Camera::Main().View();
    const Vec2 position = Self().Position();
    if (UIMoveCameraScript::IsCameraMovesCurrently && (position.x < view.Min.x || position.x > view.Max.x)) {
        // A drop that the moving camera leaves behind comes in again at the other side, at the
        // same height. In a view from 0 to 20, one at -1 goes to 19.
        Self().Move({std::copysign(view.Size().x, view.Centre().x - position.x), 0});
        return;
    }
    const Vec2 next = position + Vec2{fallSpeed_.x, -fallSpeed_.y} * Time::Delta();
    if (next.y > surface_)
        Self().SetPosition(next);
    else
        Respawn(position.y);
}

void RainDropsScript::Respawn(float fromY) {
    const Rect view = Camera::Main().View();
    // The depth is the line on which the drop lands, so it is sorted among the things standing on
    // the ground.
    Self().SetPosition(Vec3{Random::Range(view.Min.x, view.Max.x), fromY + Camera::Main().Size(), surface_});
}

}  // namespace parapet
