#include "battle/supports/bang_kinds.hpp"

#include "battle/world.hpp"

namespace parapet {
namespace {

constexpr Between kLeftOfCentre{-0.3f, -0.1f};
constexpr Between kAboutCentre{-0.15f, 0.15f};
constexpr Between kRightOfCentre{0.1f, 0.3f};

constexpr Rect kShortStreak{{0.7f, 1.5f}, {0.9f, 2}};
constexpr Rect kTallStreak{{0.8f, 1.75f}, {1, 2.25f}};

constexpr Between kSparkSlowDown{0.97f, 0.95f};

PlacedStreak DrawStreak(Between aside, const Rect& finalScale, Between angle, float lifetime, float scaleTime) {
    return {aside.Draw(),
            {DrawBetween({0.4f, 0.7f}, {0.7f, 0.9f}), DrawBetween(finalScale.Min, finalScale.Max), angle.Draw(),
             lifetime, scaleTime}};
}

std::vector<PlacedStreak> MortarStreaks(float /*travelX*/) {
    return {DrawStreak(kLeftOfCentre, kShortStreak, {10, 20}, 5, 1.5f),
            DrawStreak(kAboutCentre, kTallStreak, {0, 0}, 5, 1.5f),
            DrawStreak(kRightOfCentre, kShortStreak, {-20, -10}, 5, 1.5f)};
}

std::vector<PlacedStreak> AntiTankStreaks(float travelX) {
    const float lean = travelX >= 0 ? -1 : 1;
    return {DrawStreak(kLeftOfCentre, kShortStreak, {10 * lean, 20 * lean}, 8, 1.2f),
            DrawStreak(kAboutCentre, kTallStreak, {20 * lean, 30 * lean}, 8, 1.2f),
            DrawStreak(kRightOfCentre, kTallStreak, {30 * lean, 45 * lean}, 8, 1.2f)};
}

std::vector<PlacedStreak> ArtilleryStreaks(float /*travelX*/) {
    std::vector<PlacedStreak> streaks{
        {-0.8f, {{0.4f, 0.5f}, {1.2f, 2}, 26, 5, 1}}, {-0.4f, {{0.6f, 0.5f}, {1, 2.2f}, 12, 5, 1}},
        {0, {{0.7f, 0.75f}, {1.2f, 3}, 0, 5, 1}},     {0.4f, {{0.6f, 0.6f}, {0.8f, 2.5f}, -12, 5, 1}},
        {0.8f, {{0.6f, 0.7f}, {1, 2}, -26, 5, 1}},
    };
    for (PlacedStreak& placed : streaks) {
        placed.Streak.StartScale *= Random::Range(0.9f, 1.1f);
        placed.Streak.FinalScale *= Random::Range(0.9f, 1.1f);
        placed.Streak.Angle += Random::Range(-3.f, 3.f);
    }
    streaks.push_back({0, {{2, 1}, {3, 1.2f}, 0, 8, 3}});
    return streaks;
}

constexpr EnumArray<SupportKind, BangKind, 3> kBangKinds{{
    {
        // MortarBangScript
        .Name = "MortarBang",
        .GroundAnimation = "Animations/MortarBang",
        .TankAnimation = "Animations/MortarHitTankBang",
        .BlastSize = world::kMortarBlastSize,
        .Smoke = {2.5f, {1.5f, 2}, 1.001f},
        .VelocityForDirt = {-0.3f, -0.24f},
        .ThrowsClods = true,
        .ParticleSmokeHeight = 0.f,
        .DrawStreaks = MortarStreaks,
        .TankFunnelScale = 0.25f,
        .FewestSparks = 14,
        .MostSparks = 24,
        .Sparks = {{4, 12}, {0.3f, 0.8f}, {1, 1}, {1.5f, 1.5f}, kSparkSlowDown},
    },
    {
        // ArtilleryBangScript
        .Name = "ArtilleryBang",
        .GroundAnimation = "Animations/ArtilleryBang",
        .TankAnimation = "Animations/ArtilleryHitTankBang",
        .BlastSize = world::kArtilleryBlastSize,
        .TransparencySpeedCoef = 0.75f,
        .Smoke = {5, {3, 4}, 1.001f},
        .VelocityForDirt = {-0.4f, -0.33f},
        .ThrowsSecondFan = true,
        .ThrowsClods = true,
        .DrawStreaks = ArtilleryStreaks,
        .TankFunnelScale = 0.4f,
        .FewestSparks = 25,
        .MostSparks = 39,
        .Sparks = {{6, 20}, {0.45f, 0.8f}, {1.5f, 1.5f}, {2.5f, 2.5f}, kSparkSlowDown},
    },
    {
        // AntiTankBangScript
        .Name = "AntiTankBang",
        .GroundAnimation = "Animations/ArtilleryBang",
        .TankAnimation = "Animations/ArtilleryHitTankBang",
        .AnimationScale = 0.55f,
        .BlastSize = world::kAntiTankBlastSize,
        .TransparencySpeedCoef = 0.75f,
        .Smoke = {4, {2, 3}, 1.001f},
        .VelocityForDirt = {-0.4f, -0.33f},
        .ThrowsSecondFan = true,
        .ParticleSmokeHeight = 0.15f,
        .DrawStreaks = AntiTankStreaks,
        .TankFunnelScale = 0.3f,
        .FewestSparks = 20,
        .MostSparks = 32,
        .Sparks = {{8, 25}, {0.4f, 0.7f}, {1.3f, 1.3f}, {2.1f, 2.1f}, kSparkSlowDown},
    },
}};

}  // namespace

const BangKind& BangKind::Of(SupportKind kind) {
    return kBangKinds[kind];
}

}  // namespace parapet
