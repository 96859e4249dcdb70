/*
 * Builds the node trees of the three countries' tanks, of the tank shell and of the marks that
 * hits leave on a hull. Registration only stores the builders, which run when a prefab is made. A
 * tank's body gets its TankScript first; then a function for its country hangs the pictures,
 * running gear and guns on it, and the guns keep a reference to that script. The node names are a
 * contract, since the tank's scripts find parts such as "Hits", "Bang" and "EffectsAfterKill" by
 * name.
 */
#include "battle/tanks/tank_prefabs.hpp"

#include "battle/effects/blast_animation.hpp"
#include "battle/effects/blast_prefabs.hpp"
#include "battle/effects/smoke.hpp"
#include "battle/sound/pause_muting.hpp"
#include "battle/tanks/running_gear.hpp"
#include "battle/tanks/tank.hpp"
#include "battle/tanks/tank_cannon.hpp"
#include "battle/tanks/tank_machinegun.hpp"
#include "battle/units/crew.hpp"
#include "battle/world.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/prefabs.hpp"

namespace parapet {
namespace {

constexpr float kEngineRange = 40;
constexpr float kTrackWidth = 0.22f;
// What lies on the far side of a tank is in its shade.
constexpr Color kFarSide = kWhite.Shaded(0.72f);

// The centre lines of the tracks, clockwise, in the pixels of the drawings.
constexpr Vec2 kBritianTrack[] = {{-72, 5},  {-110, 17}, {-117, 23}, {-117, 31}, {-110, 38},
                                  {-48, 63}, {30, 72},   {102, 74},  {112, 72},  {118, 65},
                                  {118, 56}, {112, 47},  {60, 7},    {46, 3},    {-58, 3}};
constexpr Vec2 kGermanTrack[] = {{-72, 3}, {-90, 10}, {-94, 18}, {-88, 26},
                                 {88, 26}, {94, 18},  {90, 10},  {72, 3}};

Node& AddPart(Node& parent, std::string name, std::string_view sprite, Vec2 position = {}) {
    Node& part = parent.Add(std::move(name), position);
    part.Attach<SpriteRenderer>(sprite);
    return part;
}

// The shadow hangs on the tank's body rather than on its hull, so it stays still when the hull
// rocks.
void AddShadow(Node& tank, Vec2 position, Vec2 size) {
    // It lies on the ground, behind every man who stands beside the tank.
    constexpr float kDepth = 1.2f;
    tank.Add("Shadow", position, kDepth).Attach<SpriteRenderer>("tanks/shadow").SetSize(size);
}

// The points are turned from pixels into world units, and the track takes over the finished path.
// Callers find the node again by the name "Trucks".
void AddTrack(Node& parent, std::span<const Vec2> pixels) {
    std::vector<Vec2> path;
    for (const Vec2& point : pixels)
        path.push_back(point / Sprite::kPixelsPerUnit);
    parent.Add("Trucks").Attach<TankTrack>(std::move(path), TankTrack::Linked, kTrackWidth);
}

// The wheel and its tread (the wheel's WheelSurfaceScript) each roll as the tank drives.
Node& AddWheel(Node& parent, std::string name, std::string_view sprite, Vec2 hub, float radius, float width) {
    // The hub node itself carries no picture. The tread and the turning wheel are its children, so
    // tinting or moving the returned node affects both.
    Node& wheel = parent.Add(std::move(name), hub);
    wheel.Add("WheelSurface").Attach<TankTrack>(TankTrack::Circle(radius), TankTrack::WheelTread, width);
    AddPart(wheel, "Wheel", sprite).Attach<WheelScript>(radius);
    return wheel;
}

// The cannon's node is at its muzzle.
void AddCannon(Node& carcas, TankScript& tank, std::string_view sprite, Vec2 breech) {
    // The barrel's length is the right edge of its picture. If that were 1.5, a breech at x 0.8
    // would put the cannon's node, and so the muzzle, at 2.3, and the mount's -1.5 would bring the
    // picture back to 0.8.
    const Vec2 barrel{Sprite::Load(sprite).Bounds().Max.x, 0};
    Node& cannon = carcas.Add("Cannon", breech + barrel);
    AddPart(cannon.Add("Mount", -barrel), "Barrel", sprite);
    Node& bang = cannon.Add("Bang").SetActive(false);
    // The flash's lifetime is read from the animation, so a longer or shorter clip needs no second
    // number changed.
    bang.Attach<TankBangScript>(AddBlastAnimation(bang, BlastClip::Load("Animations/TankBang")).Length());
    cannon.Attach<TankCannonScript>(tank);
}

void AddMachinegun(Node& carcas, TankScript& tank, Vec2 position) {
    Node& gun = AddPart(carcas, "Machinegun", "tanks/machine_gun", position);
    Node& bang = gun.Add("Bang", {0.62f, 0}, -0.00003f).SetActive(false);
    AddPart(bang, "Flash", "effects/muzzle_blast").SetLocalScale(0.36f);
    // The tracer must be a direct child of "Bang", because its script hides its parent to end the
    // flash.
    AddPart(bang, "Trail", "effects/tracer").Attach<TankMachinegunTrailScript>();
    gun.Attach<TankMachinegunScript>(tank);
}

// The British tank's parts (BritianTankScript): a far frame with its track, and a near one with another.
void DressBritianTank(Node& carcas, TankScript& tank) {
    AddShadow(tank.Self(), {0, 0.35f}, {6.8f, 1.6f});
    Node& farSide = AddPart(carcas, "BackCarcas", "tanks/british_far_frame", {0, 0.75f});
    AddTrack(farSide, kBritianTrack);
    // Only the far track is shaded here; the far frame keeps the colours of its picture.
    farSide.Find("Trucks").SetTint(kFarSide);
    AddPart(carcas, "Roof", "tanks/british_hull");
    AddPart(carcas, "Side", "tanks/british_side");
    // The near track uses the same path as the far one, which looks higher only because its frame
    // sits 0.75 up.
    AddTrack(carcas, kBritianTrack);
    AddCannon(carcas, tank, "tanks/cannon", {0.8f, 0.9f});
    AddMachinegun(carcas, tank, {1.5f, 2.22f});
}

// The German tank's parts (GermanTankScript). Its hull is sprung, and rocks above tracks that stay on the
// ground.
void DressGermanTank(Node& carcas, TankScript& tank) {
    AddShadow(tank.Self(), {0, 0.35f}, {7, 1.6f});
    AddTrack(AddPart(tank.Self(), "Bogies", "tanks/german_bogies"), kGermanTrack);
    AddCannon(carcas, tank, "tanks/german_cannon", {2.75f, 1.58f});
    AddPart(carcas, "Hull", "tanks/german_hull");
    AddMachinegun(carcas, tank, {1.4f, 1.52f});
}

// The Russian tank's parts (TsarTankScript). It rolls on wheels rather than tracks.
void DressTsarTank(Node& carcas, TankScript& tank) {
    // The near wheel's hub is one radius up, so its rim touches the tank's base line, and the far
    // hub is 0.5 higher. The Russian model's trail places repeat the hubs' x: the roller is at
    // -3.9, and -3.9 + 6.4 gives the wheels' 2.5. Move them together.
    constexpr float kWheelRadius = 1.95f;
    constexpr float kWheelWidth = 0.2f;
    AddShadow(tank.Self(), {-0.1f, 0.35f}, {9.6f, 1.3f});
    // The far wheel (BackWheelScript).
    AddWheel(carcas, "Back", "tanks/russian_wheel", {2.5f, 0.5f + kWheelRadius}, kWheelRadius, kWheelWidth)
        .SetTint(kFarSide);
    AddPart(carcas, "Hull", "tanks/russian_hull");
    // The roller at the tail (SmallWheelScript).
    AddWheel(carcas, "Small", "tanks/russian_roller", {-3.9f, 0.62f}, 0.42f, 0.3f);
    AddCannon(carcas, tank, "tanks/cannon", {0, 1.9f});
    AddMachinegun(carcas, tank, {0.45f, 3.05f});
    // The near wheel (TopWheelScript), in front of the marks on the hull.
    Node& nearWheel =
        AddWheel(carcas, "Top", "tanks/russian_wheel", {2.5f, kWheelRadius}, kWheelRadius, kWheelWidth);
    // Smaller z is nearer. Hit marks lie 0.00001 in front of the hull, the wheel 0.000015 and the
    // effects of a kill 0.00002, so the wheel covers the marks but not the smoke.
    nearWheel.SetZ(carcas.Position().z - 0.000015f);
}

void AddEffectsAfterKill(Node& carcas, const TankModel& model) {
    // These effects stay hidden until LightFires switches them on and sets up the children of
    // "Smokes".
    Node& effects = carcas.Add("EffectsAfterKill", {}, -0.00002f).SetActive(false);
    Node& smokes = effects.Add("Smokes");
    for (const Vec2& position : model.WreckSmoke)
        smokes.Add("SmokeGenerator", position).Attach<SmokeGeneratorScript>();
    AddBlastAnimation(effects.Add("Bang", {0, 1.4f}), BlastClip::Load("Animations/TankDestroyed"));
}

void BuildTankCrew(Node& crew, Country country) {
    // The functions must stand in the order of Country, by which they are picked.
    constexpr ByCountry<void (*)(Node&, TankScript&)> kDress{DressBritianTank, DressGermanTank, DressTsarTank};
    const TankModel& model = TankModel::Of(country);

    // The body is left inactive, so whoever makes the crew has to switch it on.
    Node& body = crew.Add(std::string(model.Name)).SetActive(false);
    // A scale of -1 mirrors everything below the body, which lets the places in the model and in
    // the dressing functions be written for one direction only.
    body.SetLocalScale({Direction(SideOf(country)), 1});
    body.Attach<AudioSource>(AudioClip::Load("Sounds/TankTrucks1"), AudioSource::Loop, 0)
        .SetMaxDistance(kEngineRange);
    body.Attach<PauseMutingScript>();
    // The script must exist before the guns that refer to it, so the hull is not there yet when
    // its constructor runs.
    TankScript& tank = body.Attach<TankScript>(model);

    Node& carcas = body.Add("Carcas");
    kDress[country](carcas, tank);
    const Shape hull = Shape::Box(model.Collider.Size(), model.Collider.Centre());
    carcas.Add("Collider").SetLayer(BattleLayers::TankCollider).Attach<Collider>(hull);
    carcas.Add("ExhaustGenerator", model.Exhaust, -0.00001f);
    // Starts empty; SetNewHitOnCarcas adds a child for each mark, and LightFires later sets fire
    // to some of them.
    carcas.Add("Hits");
    AddEffectsAfterKill(carcas, model);
    body.Add("Trails", model.TrailOrigin).Attach<TankSetTrailsScript>(model.TrailOffsets);
    // This goes on the crew node, not on the body, because a dying tank looks for the crew's
    // script on its parent.
    crew.Attach<TankCrewScript>();
}

void BuildTankProjectile(Node& root) {
    root.SetLayer(BattleLayers::Blasts);
    // The trigger starts disabled, so the shell touches nobody until it is enabled.
    root.Attach<Collider>(Shape::Oval(world::kTankShellBurstSize), Collider::Trigger).SetEnabled(false);
    root.Attach<TankProjectileScript>(
        AddBlastAnimation(root, BlastClip::Load("Animations/TankProjectileGroundBang")));
}

}  // namespace

void RegisterTankPrefabs() {
    for (const Country country : kCountries)
        Prefabs::Register(CrewScript::PathFor(country, CrewKind::Tank),
                          [country](Node& crew) { BuildTankCrew(crew, country); });
    Prefabs::Register("Prefabs/GamePrefabs/Effects/TankEffects/TankProjectile", BuildTankProjectile);
}

void BuildHullMark(Node& root) {
    AddPart(root, "Sprite", "tanks/hit_mark");
    root.Add("Smoke", {}, -0.00001f).Attach<SmokeGeneratorScript>();
}

}  // namespace parapet
