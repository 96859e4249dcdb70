/*
 * Builds the clips in which men die: the falls and flights of the death figures, and the choking
 * of living men in gas. A pose pairs a stance with a hold, and the helpers string poses into timed
 * keys, with Falling adding the same ending to most falls. MakeDollClips gathers the figures'
 * clips into one list that DollClip searches by name, while kGasDeaths joins a man's choking to
 * the fall that follows it.
 */
#include "battle/infantry/figure/death_clips.hpp"

#include <array>
#include <stdexcept>

#include "battle/infantry/figure/poses.hpp"

namespace parapet {
namespace {

using namespace poses;

// The empty fourth value keeps the near hand on the trigger while the far one is free.
constexpr Hold kFlung{{15, 5}, 50, -28, {}, FreeHand(18, -5)};
constexpr Hold kClutching{{5, -9}, -60, 36, {}, FreeHand(6, -6)};
constexpr Hold kHanging{{3, -21}, -80, 50, {}, FreeHand(7, -20)};
constexpr Hold kBreakingFall{{12, -13}, -30, 55, {}, FreeHand(16, -9)};
constexpr Hold kSplayed{{-13, 16}, 130, -24, {}, FreeHand(17, 12)};

constexpr Stance kOnBothKnees{{2, 17.5f}, 18, {{-13, 6}, -100}, {{-10, 6}, -95}};

constexpr SoldierPose kOnBack{{{-14, 5}, -89, {{14, 4.5f}, 62}, {{7, 4}, 12}},
                              {{19, -3}, -10, -98, {}, FreeHand(-21, 2)}};
constexpr SoldierPose kFaceDown{{{12, 5}, 89, {{-17, 4.5f}, -155}, {{-15, 6}, -130}},
                                {{-19, -4}, -175, 82, {}, FreeHand(21, -1)}};
// Moved back by 22, the hip comes to x = -10 and the near foot to -39, where kProne has them, so a
// man who dies lying does not slide.
constexpr SoldierPose kFlat{Moved(kFaceDown.Body, {-22, 0}), kFaceDown.Arms};
constexpr SoldierPose kSlumped{InTrench({{-12, 9}, -6, {{8, 4}, 30}, {{4, 4}, 10}}, 0.8f),
                               {{7, -19}, -50, 52, {}, FreeHand(11, -15)}};

// A body that has just struck the ground gives a little.
SoldierPose Bounced(SoldierPose pose) {
    pose.Body.Hip.y += 1.5f;
    // Scaled rather than reduced, so that it eases towards upright from either side: 89 becomes
    // about 83 and -89 about -83.
    pose.Body.Lean *= 0.93f;
    pose.Body.Near.Ankle.y += 4;
    pose.Arms.Weapon.y += 4;
    return pose;
}

// Ends a fall: the body strikes the ground at `time` and lies still a quarter of a second later.
SoldierClip Falling(SoldierClip clip, float time, const SoldierPose& rest) {
    // The keys given must end before `time`. With 0.68 he strikes there, bounces until 0.78 and is
    // still at 0.93, which is then the clip's length.
    clip.Keys.insert(
        clip.Keys.end(),
        {{time, rest, Ease::In}, {time + 0.1f, Bounced(rest), Ease::Out}, {time + 0.25f, rest, Ease::In}});
    return clip;
}

SoldierClip FallBack(const char* name, const Hold& from) {
    // The body starts from kBraced whoever falls; `from` alone tells a rifle from a pistol.
    return Falling({name,
                    {{0, {kBraced, from}},
                     {0.14f, {{{-4, 31}, -17, {{-9, 4}}, {{8, 5}, 20}}, kFlung}, Ease::Out},
                     {0.44f, {{{-10, 21}, -42, {{-3, 4}}, {{12, 8}, 35}}, Looking(kFlung, -45)}, Ease::In}}},
                   0.68f, kOnBack);
}

SoldierClip FallForward(const char* name, const Hold& from) {
    return Falling({name,
                    {{0, {Leaning(kStand, 10), from}},
                     {0.16f, {{{1, 29}, 30, {{-10, 6}, -35}, {{7, 4}}}, kClutching}, Ease::Out},
                     {0.42f, {Leaning(kOnBothKnees, 16), kBreakingFall}, Ease::In}}},
                   0.72f, kFaceDown);
}

// One of the four ways of being thrown: the flight, which turns him by `roll`, and the landing.
void AddFlight(std::vector<SoldierClip>& clips, const char* flight, const char* landing, float roll) {
    const auto turned = [](Stance stance, float hipHeight, float degrees) {
        // The feet move with the hip, so the stance keeps its shape: kCurled with its hip at 20
        // has everything 12 lower.
        stance = Moved(stance, {0, hipHeight - stance.Hip.y});
        stance.Roll = degrees;
        return stance;
    };
    constexpr Stance kKicking{{0, 32}, -16, {{-15, 11}, -60}, {{17, 12}, 10}};
    constexpr Stance kCurled{{0, 32}, 14, {{5, 11}, -20}, {{-11, 13}, -70}};
    constexpr Stance kStraight{{0, 32}, 0, {{0.5f, 2.8f}, -35}, {{-1, 3.6f}, -50}};
    constexpr Hold kLimp{{1, -21}, -90, 6, {}, FreeHand(1, 21)};

    // Both the last pose of the flight and the first of the landing, so the two clips join without
    // a jump.
    const SoldierPose striking{turned(kStraight, 7, roll), kSplayed};
    // DollScript stretches the flight over the time in the air and counts on its length of 1
    // second.
    clips.push_back({flight,
                     {{0, {turned(kStand, 32, 0), kFlung}},
                      {0.25f, {turned(kKicking, 30, roll * 0.3f), kSplayed}, Ease::Linear},
                      {0.65f, {turned(kCurled, 20, roll * 0.7f), kFlung}, Ease::Linear},
                      {1, striking, Ease::Linear}}});
    clips.push_back({landing,
                     {{0, striking},
                      {0.12f, {turned(kCurled, 11, roll), kSplayed}, Ease::Out},
                      {0.34f, {turned(kStraight, 5, roll), kLimp}, Ease::In}}});
}

// Ties a living man's choking to the fall of his death figure. Body with the hands at the throat
// ends the one clip and begins the other, so the figure can take his place without a jump.
struct GasDeath {
    const char* Choking;
    const char* Fall;
    Stance Body;
    Stance Sunken;  // Where he struggles before he gives up.
    SoldierPose Rest;
};

// By GasPosture.
constexpr GasDeath kGasDeaths[] = {
    {"PrivateDieByGas1", "Doll_GasStand1", kBraced, kOnBothKnees, kFaceDown},
    {"PrivateDieByGasOnKnee", "Doll_GasOnKnee1", kKneel, kOnAllFours, kFlat},
    {"PrivateDieByGasLieDown", "Doll_GasLieDown", Leaning(kProne, -8), kProne, kFlat},
    {"PrivateDieByGasInTrench", "Doll_GasInTrench1", kBelowParapet, InTrench(Moved(kOnBothKnees, {-8, 0})),
     kSlumped},
};

SoldierClip Choking(const GasDeath& death) {
    return {death.Choking,
            {{0, {death.Body, kAtThroat}},
             {0.4f, {Leaning(death.Body, -12), kAtThroat}},
             {0.65f, {Leaning(death.Body, 20), kRetching}},
             {0.85f, {Leaning(death.Body, 8), Looking(kRetching, 20)}},
             {1.05f, {Leaning(death.Body, 22), kRetching}},
             {1.6f, {Leaning(death.Body, -16), kClawing}},
             {2, {death.Body, kAtThroat}}}};
}

SoldierClip Succumbing(const GasDeath& death) {
    // Over at 2.4 + 0.25 = 2.65 seconds, within the 3 that DollScript waits; a longer struggle
    // needs a longer wait.
    return Falling({death.Fall,
                    {{0, {death.Body, kAtThroat}},
                     {0.6f, {death.Sunken, kRetching}, Ease::In},
                     {1.1f, {Leaning(death.Sunken, -14), kClawing}},
                     {1.5f, {Leaning(death.Sunken, 10), kRetching}},
                     {1.9f, {Leaning(death.Sunken, 4), Looking(kAtThroat, 40)}}}},
                   2.4f, death.Rest);
}

std::vector<SoldierClip> MakeDollClips() {
    // The names are those that FallFor hands out, and a clip starts near the pose of the states it
    // is used for: the aim for a man hit while shooting, the port for one hit while running.
    std::vector<SoldierClip> clips{
        FallBack("Doll_BulletStand1", kAim),
        FallForward("Doll_BulletStand2", kPort),
        FallForward("DollOfficer_Bullet1", kPistolLow),
        FallBack("DollOfficer_Bullet2", kPistolAim),
        Falling(
            {"Doll_BulletOnKnee1", {{0, {kKneel, kAim}}, {0.2f, {Leaning(kKneel, -30), kFlung}, Ease::Out}}},
            0.6f, kOnBack),
        Falling({"Doll_BulletOnKnee2",
                 {{0, {kKneel, kAim}},
                  {0.15f, {Leaning(kKneel, -10), kClutching}, Ease::Out},
                  {0.42f, {Leaning(kOnBothKnees, 14), kHanging}}}},
                0.72f, kFaceDown),
        Falling({"Doll_BulletLieDown",
                 {{0, {kProne, kAim}}, {0.14f, {Leaning(kProne, -12), Looking(kAim, -25)}, Ease::Out}}},
                0.5f, kFlat),
        {"Doll_Grenade1",
         {{0, {kAtParapet, kAim}},
          {0.16f, {Moved(Leaning(kAtParapet, -34), {-5, 0}), kFlung}, Ease::Out},
          {0.7f, {kSlumped.Body, Looking(kSlumped.Arms, -10)}, Ease::In},
          {1, kSlumped}}},
    };
    for (const GasDeath& death : kGasDeaths)
        clips.push_back(Succumbing(death));
    // Flights 3 and 4 turn the same way as 1 and 2 but through three quarters of a circle, and so
    // land on the opposite side: 270 comes to rest as -90 would.
    AddFlight(clips, "DollBang1", "DollBang1_1", 90);
    AddFlight(clips, "DollBang2", "DollBang2_2", -90);
    AddFlight(clips, "DollBang3", "DollBang3_3", 270);
    AddFlight(clips, "DollBang4", "DollBang4_4", -270);
    return clips;
}

}  // namespace

const SoldierClip& DieGasAnimation(GasPosture posture) {
    // The array follows the order of GasPosture, as kGasDeaths does, because the posture is the
    // index.
    static const std::array clips{Choking(kGasDeaths[0]), Choking(kGasDeaths[1]), Choking(kGasDeaths[2]),
                                  Choking(kGasDeaths[3])};
    return clips[static_cast<std::size_t>(posture)];
}

const SoldierClip& GasFall(GasPosture posture) {
    return DollClip(kGasDeaths[static_cast<std::size_t>(posture)].Fall);
}

const std::vector<SoldierClip>& DollClips() {
    // Built on the first call and constant afterwards, so references to its clips stay valid.
    static const std::vector<SoldierClip> clips = MakeDollClips();
    return clips;
}

const SoldierClip& DollClip(std::string_view name) {
    // Searched from the front, so of two clips with one name the first would win.
    for (const SoldierClip& clip : DollClips()) {
        if (clip.Name == name)
            return clip;
    }
    throw std::invalid_argument("No death figure has a clip named " + std::string(name));
}

}  // namespace parapet
