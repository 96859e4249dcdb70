/*
 * Registers builders that assemble each effect's node from pictures, particles and the script that
 * runs it. Registering only stores a builder under a path; the node is made when the pool or other
 * code asks for that path. Pictures that a script must handle apart from its object sit on a child
 * node, and the script is given a reference to them. Depths decide what covers what: a smaller one
 * is nearer to the eye.
 */
#include "battle/effects/blast_prefabs.hpp"

#include "battle/effects/blast_animation.hpp"
#include "battle/effects/debris.hpp"
#include "battle/effects/smoke.hpp"
#include "battle/effects/sparks.hpp"
#include "engine/graphics/particle_system.hpp"
#include "engine/scene/prefabs.hpp"

namespace parapet {
namespace {

// The kinds are numbered from 0 and name both the template and its sprite, so a higher count needs
// a picture such as "effects/crater_3" too.
constexpr int kCraterKinds = 3;
constexpr int kClodKinds = 5;
constexpr Between kCraterLifetime{8, 10};
// With both ends equal, every mark lasts 20 s.
constexpr Between kTrackMarkLifetime{20, 20};

// Smoke is drawn large and shown small, since the scripts blow it up to several times its size.
SpriteRenderer& AddPicture(Node& root, std::string_view sprite, Vec2 scale) {
    // The picture gets a node of its own, so its scale multiplies with the root's. DirtScript, for
    // one, grows the root while it turns and fades the picture.
    return root.Add("Sprite").SetLocalScale(scale).Attach<SpriteRenderer>(sprite);
}

// Used for both the plain smoke and the mine's. It doesn't loop, so its Duration can tell the
// scripts how long to last. The end color has no opacity, which lets the puffs thin out instead of
// popping away.
ParticleStyle BurstSmoke() {
    return {.Picture = Sprite::Load("effects/smoke_puff"),
            .Count = 6,
            .EmitTime = 0.3f,
            .Life = 2.2f,
            .Source = {{-0.3f, 0.1f}, {0.3f, 0.5f}},
            .Velocity = {{-2.2f, 0.4f}, {2.2f, 3}},
            .SlowDownTime = 0.4f,
            .Drift = {0.2f, 0.3f},
            .Spin = 25,
            .StartSize = 0.3f,
            .EndSize = 0.85f,
            .StartColor = Color::Hex(0x4d453b, 0.85f),
            .EndColor = Color::Hex(0x9a9183, 0)};
}

// Unlike the burst of smoke, this loops, so the flames don't run out by themselves.
ParticleStyle Flames() {
    return {.Picture = Sprite::Load("effects/flame"),
            .Count = 14,
            .Loops = true,
            .Life = 0.75f,
            .Source = {{-0.35f, 0.05f}, {0.35f, 0.25f}},
            .Velocity = {{-0.25f, 0.8f}, {0.4f, 2.3f}},
            .StartSize = 1.5f,
            .EndSize = 0.45f,
            .StartColor = kWhite,
            .EndColor = Color::Hex(0xff6a2a, 0.15f)};
}

void BuildSmokeEffect(Node& root) {
    SpriteRenderer& picture = AddPicture(root, "effects/blast_smoke", {0.55f, 0.45f});
    Node& wind = root.Add("Wind");
    wind.Attach<WindScript>();
    root.Attach<SmokeEffectScript>(picture, wind);
}

// The script's time comes from the smoke and not from the blast's clip, so a change to BurstSmoke
// also changes how long this effect is given.
void BuildMineSmoke(Node& root) {
    const float duration = root.Attach<ParticleSystem>(BurstSmoke()).Duration();
    AddBlastAnimation(root, BlastClip::Load("Animations/MineBang"));
    root.Attach<MineSmokeBangScript>(duration);
}

void BuildFire(Node& root) {
    root.Attach<ParticleSystem>(Flames());
    // The positive depth puts the smoke slightly behind the flames, and the offset lets it start
    // above their foot.
    Node& smoke = root.Add("Smoke", {0, 0.9f}, 0.001f);
    smoke.Attach<SmokeGeneratorScript>();
    root.Attach<FireScript>(smoke);
}

// The sparks are made inactive, so their scripts don't start along with the root. The root's own
// script is attached last, when the sparks and the flash exist.
void BuildRicochet(Node& root) {
    constexpr int kSparks = 5;
    for (int count = 0; count < kSparks; ++count) {
        Node& spark = root.Add("Spark").SetActive(false);
        AddPicture(spark, "effects/spark", {1.2f, 1.8f});
        spark.Attach<BulletSparkScript>();
    }
    AddPicture(root.Add("Flash"), "effects/starburst", {0.35f, 0.35f});
    root.Attach<BulletSparkBigScript>();
}

// The prefix is the same one that BlastPools puts before its paths, so the rest of a path must
// match there letter for letter.
void RegisterPooled(const std::string& path, Prefabs::Builder build) {
    Prefabs::Register("Prefabs/GamePrefabs/" + path, std::move(build));
}

void RegisterSmoke() {
    RegisterPooled("Effects/TankEffects/TankExhaust", [](Node& root) {
        root.Attach<TankExhaustScript>(AddPicture(root, "effects/haze", {0.37f, 0.37f}));
    });
    RegisterPooled("Effects/SmokeGenerator", [](Node& root) { root.Attach<SmokeGeneratorScript>(); });
    RegisterPooled("Effects/SmokeEffect", BuildSmokeEffect);
    RegisterPooled("Effects/SmokeParticle", [](Node& root) {
        root.Attach<ParticleSmokeScript>(root.Attach<ParticleSystem>(BurstSmoke()).Duration());
    });
    RegisterPooled("Effects/MineSmokeBang", BuildMineSmoke);
    // This path is complete already, so it goes around RegisterPooled and its prefix.
    Prefabs::Register(std::string(FireScript::kPrefab), BuildFire);
}

void RegisterEarth() {
    RegisterPooled("Effects/Dirt", [](Node& root) {
        root.Attach<DirtScript>(AddPicture(root, "effects/dirt", {0.9f, 0.9f}));
    });
    RegisterPooled("Support/Dustline", [](Node& root) {
        root.Attach<DustLineScript>(AddPicture(root, "effects/dust_streak", {0.68f, 0.52f}));
    });
    for (int kind = 0; kind < kClodKinds; ++kind) {
        // The builder runs long after the loop has ended, so it must capture the kind by value.
        RegisterPooled("Effects/SingleDirts/SingleDirt" + ToText(kind), [kind](Node& root) {
            root.Attach<SpriteRenderer>("effects/clod_" + ToText(kind));
            root.Attach<SingleDirtScript>();
        });
    }
    for (int kind = 0; kind < kCraterKinds; ++kind) {
        RegisterPooled("Support/Funnel" + ToText(kind), [kind](Node& root) {
            root.Attach<SpriteRenderer>("effects/crater_" + ToText(kind));
            root.Attach<FunnelScript>(kCraterLifetime);
        });
    }
    // The same script as for the craters; only the lifetime differs.
    RegisterPooled("Effects/TankTrucksTrail", [](Node& root) {
        root.Attach<SpriteRenderer>("tanks/track_mark");
        root.Attach<TankTrucksTrailScript>(kTrackMarkLifetime);
    });
}

void RegisterSparks() {
    RegisterPooled("Effects/TankEffects/SparkBang", [](Node& root) {
        root.Attach<SpriteRenderer>("effects/spark");
        root.Attach<SparkBangScript>();
    });
    RegisterPooled("Effects/TankEffects/BulletSparkBig", BuildRicochet);
    RegisterPooled("Effects/Halo", [](Node& root) {
        root.Attach<SpriteRenderer>("effects/glow");
        root.Attach<HaloBangScript>();
    });
}

}  // namespace

// Must run before any pool group is filled from these paths, since filling makes copies at once.
void RegisterBlastPrefabs() {
    RegisterSmoke();
    RegisterEarth();
    RegisterSparks();
}

// The negative depth brings the picture in front of whatever its parent draws at its own depth.
BlastAnimation& AddBlastAnimation(Node& parent, const BlastClip& clip) {
    return parent.Add("Animation", {}, -0.0003f).Attach<BlastAnimation>(clip);
}

}  // namespace parapet
