/*
 * Turns the moment of a man's death into the way he dies: FallFor names a fall clip, GasPostureOf
 * gives the posture for gas, and WoundsOfBlast the parts he loses. DollScript looks the name up
 * with DollClip, which throws on an unknown one, so a name here must match a clip built there.
 */
#include "battle/infantry/death_rules.hpp"

#include "engine/random.hpp"

namespace parapet {
namespace {

using enum HumanState;

constexpr std::string_view kBackward = "Doll_BulletStand1";
constexpr std::string_view kForward = "Doll_BulletStand2";
constexpr std::string_view kBackFromKnee = "Doll_BulletOnKnee1";
constexpr std::string_view kForwardFromKnee = "Doll_BulletOnKnee2";
constexpr std::string_view kLying = "Doll_BulletLieDown";
constexpr std::string_view kInTrench = "Doll_Grenade1";
constexpr std::string_view kOfficerForward = "DollOfficer_Bullet1";
constexpr std::string_view kOfficerBackward = "DollOfficer_Bullet2";

// For these two kinds Raising, Shooting and Lowering mean lying down, firing prone and getting up.
bool FightsLying(CrewKind kind) {
    return kind == CrewKind::Machinegun || kind == CrewKind::Sniper;
}

bool IsFirstPosture(HumanState state) {
    return state == Raising || state == Shooting || state == Lowering;
}

std::string_view FromKnee() {
    return Random::Range(0, 2) == 0 ? kBackFromKnee : kForwardFromKnee;
}

std::string_view WhileLyingDown(float timeLeft) {
    // Lying down takes 1.2 seconds: with 1 left he has barely begun to crouch, with 0.6 he is
    // about on his knees, with 0.3 he is down.
    if (timeLeft > 0.916667f)
        return kBackward;
    return timeLeft > 0.3001f ? kBackFromKnee : kLying;
}

std::string_view WhileGettingUp(float timeLeft) {
    if (timeLeft > 0.95f)
        return kLying;
    return timeLeft > 0.416667f ? kBackFromKnee : kBackward;
}

std::string_view WhileJumping(float timeLeft) {
    // Of a 1.5 second jump, 1.32 to 1.24 left is the crouch around 0.22 seconds in; at 0.68 left
    // he has finished the drop.
    if (timeLeft > 1.24f && timeLeft <= 1.32f)
        return kForwardFromKnee;
    return timeLeft > 0.68f ? kBackward : kInTrench;
}

}  // namespace

std::string_view FallFor(HumanState state, CrewKind kind, float timeLeft) {
    if (kind == CrewKind::Officer && state == Walking)
        return kOfficerForward;
    if (kind == CrewKind::Officer && (state == Stopping || IsFirstPosture(state)))
        return kOfficerBackward;
    // Past here the first posture's states belong to men who fight lying, so they share cases with
    // lying down and getting up.
    if (IsFirstPosture(state) && !FightsLying(kind))
        return kBackward;

    switch (state) {
    case Walking:
    case Stopping:
        return kForward;
    case Raising:
    case LyingDown:
        return WhileLyingDown(timeLeft);
    case Shooting:
    case ShootingProne:
        return kLying;
    case Lowering:
    case GettingUp:
        return WhileGettingUp(timeLeft);
    case KneelingDown:
        return timeLeft > 0.7333f ? kForward : FromKnee();
    case ShootingOnKnee:
        return FromKnee();
    case RisingFromKnee:
        return timeLeft > 0.3001f ? kForward : FromKnee();
    case JumpingIntoTrench:
        return WhileJumping(timeLeft);
    case ShootingFromTrench:
    case WaitingInTrench:
    case ThrowingFromTrench:
        return kInTrench;
    case ClimbingOut:
        return timeLeft > 1.1f ? kInTrench : kForward;
    case Throwing:
    case ApproachingTrench:
        break;
    }
    return kBackward;
}

GasPosture GasPostureOf(HumanState state, CrewKind kind) {
    if (IsDownInTrench(state))
        return GasPosture::InTrench;
    // These ranges rest on the order in which HumanState lists its states; one inserted inside a
    // range would take its posture.
    if (state >= KneelingDown && state <= RisingFromKnee)
        return GasPosture::Kneeling;
    if ((state >= LyingDown && state <= GettingUp) || (IsFirstPosture(state) && FightsLying(kind)))
        return GasPosture::Lying;
    return GasPosture::Standing;
}

Wounds WoundsOfBlast(int pattern) {
    // Pattern 3 takes the near forearm and the legs, 7 wounds the head and takes the legs, 10
    // takes the near shin, 13 both shins.
    return {.Chest = true,
            .Head = pattern >= 5 && pattern <= 8,
            .LostHelmet = true,
            .LostNearForearm = pattern <= 4,
            .LostFarForearm = pattern <= 2,
            .LostNearShin = pattern >= 9,
            .LostFarShin = pattern >= 12,
            .LostLegs = pattern <= 8};
}

}  // namespace parapet
