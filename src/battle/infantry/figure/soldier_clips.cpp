/*
 * Builds the keyed clips of living soldiers in three families, for riflemen, machinegunners and
 * officers, filed by HumanState. Shared builders such as Stride, RifleShot and Jump lay out the
 * keys, while the Make functions supply the names, stances and holds that set a kind apart. Clips
 * that follow one another are meant to meet in a common pose, so changing an end pose can mean
 * changing its successor too. JumpMarker and ClimbMarker give the man's path during the trench
 * clips, in the same seconds.
 */
#include "battle/infantry/figure/soldier_clips.hpp"

#include "battle/infantry/figure/poses.hpp"
#include "battle/world.hpp"

namespace parapet {
namespace {

using namespace poses;
using enum HumanState;

constexpr float kStrideTime = 0.8f;
constexpr float kStopTime = 0.6f;
// Shared by the jump and climb clips and both markers. Their other keys sit at fixed seconds up to
// 1.3, so a value below that would put keys out of order.
constexpr float kTrenchMoveTime = 1.5f;
constexpr float kThrowTime = 2.3f;

// One step of a gait, from the near heel striking the ground.
using Step = std::array<Stance, 4>;

// The hip stays at x = 0 while the near foot passes back under it from 10.5 to -9, so the man runs
// on the spot. The far foot ends at 9, close to where the next heel strikes, which lets the same
// stances with the legs exchanged make the second step.
constexpr Step kRunStep{{
    {{0, 31}, 14, {{10.5f, 4.6f}, 12}, {{-15, 10.5f}, -60}},
    {{0, 29.6f}, 16, {{4, 4}}, {{-15, 15}, -80}},
    {{0, 31}, 15, {{-2.5f, 4}}, {{-4, 14}, -55}},
    {{0, 32.8f}, 13, {{-9, 6.4f}, -28}, {{9, 11}, -12}},
}};

constexpr Step kWalkStep{{
    {{0, 31.6f}, 5, {{11, 5}, 18}, {{-11, 6.2f}, -26}},
    {{0, 32}, 6, {{5.5f, 4}}, {{-10, 9.5f}, -50}},
    {{0, 33.1f}, 5, {{0, 4}}, {{-1, 8.5f}, -28}},
    {{0, 32.6f}, 4, {{-5.5f, 4.2f}, -5}, {{8, 6.6f}, 2}},
}};

// The arms swing from one hold to the other and back in a stride.
SoldierClip Stride(const char* name, const Step& step, const Hold& first, const Hold& second) {
    constexpr int kKeys = 8;
    SoldierClip clip{name, {}, true};
    for (int key = 0; key <= kKeys; ++key) {
        const Stance& stance = step[key % step.size()];
        // Keys 0 to 3 are the step as given, 4 to 7 the same with the legs exchanged, and 8 is key
        // 0 again, which closes the stride.
        const Stance body = key % kKeys < kKeys / 2 ? stance : OnOtherLeg(stance);
        // Runs from 0 at key 0 through 0.5 at key 2 to 1 at key 4 and back, so the arms reach the
        // second hold just as the other heel strikes.
        const float swing = (1 - std::cos(2 * kPi * key / kKeys)) / 2;
        clip.Keys.push_back(
            {kStrideTime * key / kKeys, Lerp(SoldierPose{body, first}, {body, second}, swing), Ease::Linear});
    }
    return clip;
}

SoldierClip Stop(const char* name, const Step& step, const Hold& moving, const Hold& standing) {
    constexpr Stance kBraking{{-2, 30.6f}, -2, {{-10, 6}, -25}, {{11, 4.6f}, 14}};
    // He ends in kStand with the hold `standing`, the pose in which Raising begins for the same
    // family.
    return {name,
            {{0, {step[0], moving}},
             {0.16f, {step[2], moving}, Ease::Linear},
             {0.34f, {kBraking, standing}, Ease::Linear},
             {0.47f, {{{-1, 31.2f}, 4, {{-7, 6}, -12}, {{8, 4}}}, standing}, Ease::Linear},
             {kStopTime, {kStand, standing}, Ease::Out}}};
}

// A clip through the same poses the other way, in `length` seconds.
SoldierClip Reversed(const char* name, const SoldierClip& clip, float length) {
    SoldierClip reversed{name, {}};
    // Times are mirrored and scaled: in a 1.2 second clip the key at 0.3 lands at 0.75 of the new
    // length, which is 0.975 for 1.3 seconds. Eases and marks are not carried over.
    for (auto key = clip.Keys.rbegin(); key != clip.Keys.rend(); ++key)
        reversed.Keys.push_back({(1 - key->Time / clip.Length()) * length, key->Value});
    return reversed;
}

// Adds a shot at `time`: the aim held until then, the kick, and the aim found again `settle` seconds later.
void AddShot(SoldierClip& clip, float time, const SoldierPose& aim, float muzzleRise, float settle) {
    // Keys are appended, so `time` must not come before the clip's last key, and `settle` must be
    // above 0.05 or the kick would come after the aim.
    SoldierPose kicked = aim;
    kicked.Body.Lean -= 3;
    kicked.Arms.Weapon.x -= 1.8f;
    kicked.Arms.Aim += muzzleRise;
    kicked.Arms.Look -= 4;
    clip.Keys.push_back({time, aim});
    clip.Keys.push_back({time + 0.05f, kicked, Ease::Out});
    clip.Keys.push_back({time + settle, aim});
    clip.Marks.push_back(time);
}

// One aimed shot `mark` seconds before the end, after which he works the bolt in the stance `reloading`.
SoldierClip RifleShot(const char* name, float length, float mark, const Stance& aiming,
                      const Stance& reloading) {
    constexpr Hold kOnBolt{{7, -2.5f}, 11, 18, {{3.5f, 3.5f}}};
    constexpr Hold kBoltBack{{6.5f, -2.5f}, 13, 20, {{-3, 3.5f}}};
    // For length 2 and mark 1.6 he fires at 0.4, has his aim back at 0.62, is on the bolt at 1.07
    // and aims again at 1.87.
    const float shot = length - mark;
    // Fractions are of the time after the shot. The first, 0.42, has to fall later than the 0.22
    // seconds of settling, so `mark` must be above about 0.52.
    const auto after = [&](float fraction) { return shot + mark * fraction; };

    SoldierClip clip{name, {{0, {aiming, kAim}}}};
    AddShot(clip, shot, {aiming, kAim}, 6, 0.22f);
    clip.Keys.insert(clip.Keys.end(), {{after(0.42f), {reloading, kOnBolt}},
                                       {after(0.54f), {reloading, kBoltBack}},
                                       {after(0.66f), {reloading, kOnBolt}},
                                       {after(0.92f), {aiming, kAim}},
                                       {length, {aiming, kAim}}});
    return clip;
}

// Five shots, after which he looks up over the gun and feeds it.
SoldierClip Burst(const char* name, float length, const SoldierPose& aim) {
    // In a 2 second clip the shots come at 0, 0.22, 0.47, 0.69 and 0.93. Below about 1.35 seconds
    // the next shot would come before the 0.15 seconds of settling are over.
    constexpr float kShareOfClipLeft[] = {1, 0.8888f, 0.7666f, 0.6553f, 0.5333f};
    SoldierClip clip{name, {}};
    for (float left : kShareOfClipLeft)
        AddShot(clip, length * (1 - left), aim, 2.5f, 0.15f);

    SoldierPose feeding{Leaning(aim.Body, -5), Looking(aim.Arms, -6)};
    feeding.Arms.Near.Offset = {5, 7};
    clip.Keys.insert(clip.Keys.end(), {{length * 0.72f, feeding}, {length * 0.8f, feeding}, {length, aim}});
    return clip;
}

SoldierClip PistolShot(const char* name, const Stance& stance) {
    constexpr float kLength = 1.5f;
    SoldierClip clip{name, {}};
    // The shot is at 0 because he already aims when the clip begins.
    AddShot(clip, 0, {stance, kPistolAim}, 26, 0.28f);
    clip.Keys.insert(clip.Keys.end(), {{0.7f, {Leaning(stance, -4), kPistolRaised}},
                                       {1.25f, {stance, kPistolAim}},
                                       {kLength, {stance, kPistolAim}}});
    return clip;
}

SoldierClip LieDown(const char* name, const Hold& aim) {
    // WhileLyingDown in the death rules divides this clip at about 0.28 and 0.9 seconds, so moving
    // these keys means moving its limits too.
    return {name,
            {{0, {kStand, kReady}},
             {0.3f, {kCrouch, kReady}, Ease::In},
             {0.48f, {Leaning(kKneel, 26), kOneHandDown}, Ease::Linear},
             {0.72f, {kOnAllFours, kOneHandDown}, Ease::Linear},
             {0.98f, {Leaning(kProne, 6), aim}, Ease::Linear},
             {1.2f, {kProne, aim}}}};
}

SoldierClip Wait(const char* name, const Stance& stance, const Hold& hold) {
    Stance breathingIn = Leaning(stance, -1.5f);
    breathingIn.Hip.y += 0.4f;
    return {name, {{0, {stance, hold}}, {0.25f, {breathingIn, hold}}, {0.5f, {stance, hold}}}, true};
}

// The keys of a jump and of a climb keep time with the markers below, which carry the man along.
SoldierClip Jump(const char* name, const Hold& standing, const Hold& flying, const SoldierPose& waiting) {
    constexpr Stance kPushingOff{{2, 33}, 20, {{-13, 7}, -55}, {{10, 14}, -10}, 0, 0.5f};
    constexpr Stance kTucked{{0, 31}, 14, {{-7, 17}, -45}, {{12, 15}, 10}, 0, 0};
    constexpr Stance kDropping = InTrench({{0, 32}, 4, {{-3, 5}, -20}, {{7, 5}, -10}}, 0.7f);
    // He lands at about 0.8, as JumpMarker reaches its lowest point at 0.82, and has the rest of
    // the time to bend his knees and settle into `waiting`. WhileJumping in the death rules goes
    // by the same moments.
    return {name,
            {{0, {kStand, standing}},
             {0.22f, {kCrouch, standing}},
             {0.34f, {kPushingOff, flying}, Ease::Linear},
             {0.54f, {kTucked, flying}, Ease::Out},
             {0.8f, {kDropping, flying}, Ease::In},
             {0.98f, {InTrench(kCrouch), standing}, Ease::Out},
             {kTrenchMoveTime, waiting}}};
}

SoldierClip Climb(const char* name, const SoldierPose& waiting, const Hold& reaching, const Hold& pushing,
                  const SoldierPose& walking) {
    constexpr Stance kFootOnStep = InTrench({{0, 31}, 16, {{-6, 4}}, {{11, 17}, 10}});
    constexpr Stance kKneeOnParapet = InTrench({{0, 27}, 46, {{-12, 2}, -45}, {{11, 17}}}, 0.55f);
    constexpr Stance kOnParapet{{0, 22}, 40, {{-13, 9}, -60}, {{7, 4}}, 0, 0.5f};
    // The keys at 0.35, 0.72 and 1.05 are also those of ClimbMarker. For a running man the last
    // two are keys 6 and 8 of Stride, 0.2 seconds apart as they are there, so he runs on without a
    // break.
    return {name,
            {{0, waiting},
             {0.35f, {kFootOnStep, reaching}},
             {0.72f, {kKneeOnParapet, pushing}},
             {1.05f, {kOnParapet, pushing}},
             {1.3f, {OnOtherLeg(kRunStep[2]), walking.Arms}, Ease::Linear},
             {kTrenchMoveTime, walking, Ease::Linear}}};
}

// He bowls it overarm, with the carbine in his other hand.
SoldierClip Throw(const char* name, const SoldierPose& from, const Stance& aiming) {
    // The near hand goes to x and y while the far one stays on the carbine, and `grenade` is 1 as
    // long as the clip shows one in his hand.
    const auto hand = [](float x, float y, float look, float grenade) {
        return Hold{{0, -13}, 12, look, FreeHand(x, y), {}, grenade};
    };
    Stance back = Leaning(aiming, -26);
    back.Hip += Vec2{-4, -1.5f};
    Stance forward = Leaning(aiming, 20);
    forward.Hip += Vec2{4, -2};
    // Both marks are seconds before the end, turned here into times from the start. AssaultScript
    // goes by the same thrown mark, so the real grenade appears as the clip's one vanishes.
    const float drawn = kThrowTime - kGrenadeDrawnMark;
    const float thrown = kThrowTime - kGrenadeThrownMark;
    // The pairs of keys 0.02 and 0.01 seconds apart make the grenade appear and vanish almost at
    // once, where a longer gap would spread the change. `thrown` has to stay between the fixed
    // keys at 1.19 and 1.36.
    return {name,
            {{0, from},
             {drawn - 0.02f, {aiming, hand(4, -11, 26, 0)}},
             {drawn, {aiming, hand(4, -11, 26, 1)}},
             {0.62f, {aiming, hand(11, -4, 20, 1)}},
             {0.82f, {Leaning(aiming, -12), hand(-6, -20, 0, 1)}, Ease::In},
             {1.06f, {back, hand(-22, -2, -14, 1)}, Ease::Out},
             {1.19f, {Leaning(aiming, -10), hand(-15, 17, -14, 1)}, Ease::In},
             {thrown, {Leaning(aiming, 6), hand(5, 22, -10, 1)}, Ease::Linear},
             {thrown + 0.01f, {Leaning(aiming, 7), hand(7, 21, -10, 0)}, Ease::Linear},
             {1.36f, {forward, hand(22, 4, -4, 0)}, Ease::Linear},
             {1.62f, {forward, hand(12, -16, 2, 0)}, Ease::Out},
             {kThrowTime, {aiming, kAim}}}};
}

ClipFamily MakeRiflemenClips() {
    constexpr Hold kPortSwung{{6.5f, -10}, 22, 4};
    constexpr SoldierPose kWaiting{kBelowParapet, kUpright};
    ClipFamily clips;
    clips[Walking] = Stride("PrivateRun", kRunStep, kPort, kPortSwung);
    clips[Stopping] = Stop("PrivateStopRun", kRunStep, kPort, kReady);
    clips[Raising] = {"PrivateStartShootingStand", {{0, {kStand, kReady}}, {0.5f, {kBraced, kAim}}}};
    clips[Shooting] = RifleShot("PrivateShootStand", 2, 1.6f, kBraced, Leaning(kBraced, -3));
    // It ends in key 7 of the stride, the last before the stride begins anew.
    clips[Lowering] = {"PrivateStartRun",
                       {{0, {kBraced, kAim}},
                        {0.3f, {Leaning(kBraced, 5), kReady}},
                        {0.5f, {OnOtherLeg(kRunStep[3]), kPort}, Ease::In}}};
    clips[KneelingDown] = {"PrivateStandOnKnee",
                           {{0, {kStand, kReady}},
                            {0.3f, {kCrouch, kReady}, Ease::In},
                            {0.55f, {Leaning(kKneel, 8), kReady}, Ease::Out},
                            {1, {kKneel, kAim}}}};
    clips[ShootingOnKnee] = RifleShot("PrivateShootOnKnee", 1.8f, 0.9997f, kKneel, Leaning(kKneel, -3));
    clips[RisingFromKnee] = {
        "PrivateUpFromKnee",
        {{0, {kKneel, kAim}}, {0.3f, {kCrouch, kReady}, Ease::In}, {0.6f, {kRunStep[0], kPort}, Ease::Out}}};
    clips[LyingDown] = LieDown("PrivateLieDown", kAim);
    clips[ShootingProne] = RifleShot("PrivateShootLieDown", 2, 1.16667f, kProne, Leaning(kProne, -4));
    // Made from the clip already in the family, so LyingDown has to be filled first.
    clips[GettingUp] = Reversed("PrivateGetUp", clips[LyingDown], 1.3f);
    clips[JumpingIntoTrench] = Jump("PrivateJumpToTrench", kReady, kOverhead, kWaiting);
    clips[ShootingFromTrench] = RifleShot("PrivateShootFromTrench", 2, 1.607f, kAtParapet, kBelowParapet);
    clips[WaitingInTrench] = Wait("PrivateWaitInTrench", kWaiting.Body, kWaiting.Arms);
    clips[ClimbingOut] =
        Climb("PrivateGetUpFromTrench", kWaiting, kOneHandOnParapet, kOneHandDown, {kRunStep[0], kPort});
    clips[Throwing] = Throw("AssaultThrowGrenade", {kStand, kReady}, kBraced);
    clips[ThrowingFromTrench] = Throw("AssaultThrowGrenadeFromTrench", kWaiting, kAtParapet);
    return clips;
}

ClipFamily MakeMachinegunnersClips() {
    constexpr Hold kAtHipSwung{{4.5f, -13}, 1, 4};
    constexpr SoldierPose kWaiting{kBelowParapet, {{11, 0}, 4, 0}};
    ClipFamily clips;
    clips[Walking] = Stride("MachinegunnerRun", kRunStep, kAtHip, kAtHipSwung);
    clips[Stopping] = Stop("MachinegunStopRun", kRunStep, kAtHip, kReady);
    // This kind lies down to fight, so Raising, Shooting and Lowering hold the prone clips, and
    // the kneeling and separate lying states are given none here.
    clips[Raising] = LieDown("MachinegunLieDown", kAimOnBipod);
    clips[Shooting] = Burst("MachinegunShootLieDown", 2, {kProne, kAimOnBipod});
    clips[Lowering] = Reversed("MachinegunGetUp", clips[Raising], 1.3f);
    clips[JumpingIntoTrench] = Jump("MachinegunJumpToTrench", kReady, kPort, kWaiting);
    clips[ShootingFromTrench] = Burst("MachinegunShootInTrench", 1.6f, {kAtParapet, kAimOnBipod});
    clips[WaitingInTrench] = Wait("MachinegunWaitInTrench", kWaiting.Body, kWaiting.Arms);
    clips[ClimbingOut] =
        Climb("MachinegunUpFromTrench", kWaiting, kOneHandOnParapet, kOneHandDown, {kRunStep[0], kAtHip});
    return clips;
}

ClipFamily MakeOfficersClips() {
    constexpr Hold kArmsForward{{11, -9}, 24, -2, {}, FreeHand(10, -18)};
    constexpr Hold kArmsBack{{14, -7}, 30, -2, {}, FreeHand(-10, -18)};
    constexpr Hold kShadingEyes{{9, -14}, -10, -4, {}, FreeHand(8, 10)};
    constexpr Hold kBalancing{{15, 6}, 50, 6, {}, FreeHand(-19, -2)};
    constexpr Hold kReaching{{12, 0}, 66, -10, {}, FreeHand(20, 3)};
    constexpr Hold kPushing{{14, -4}, 40, 6, {}, FreeHand(8, -19)};
    // An officer comes to rest further into a trench than his men, and would stand in its wall.
    constexpr Vec2 kOffTheWall{-13, 0};
    // A stance that hides the hold of the same name in the poses. His hip is at 32.6 where a
    // waiting rifleman's is at 27.5, and he both waits and shoots in it.
    constexpr Stance kUpright = Moved(InTrench(kStand), kOffTheWall);
    constexpr SoldierPose kWaiting{kUpright, kShadingEyes};

    ClipFamily clips;
    clips[Walking] = Stride("OfficerWalk", kWalkStep, kArmsForward, kArmsBack);
    clips[Stopping] = Stop("OfficerStop", kWalkStep, kArmsForward, kPistolLow);
    clips[Raising] = {
        "OfficerStartShoot",
        {{0, {kStand, kPistolLow}}, {0.25f, {kStand, kPistolRaised}}, {0.5f, {kStand, kPistolAim}}}};
    clips[Shooting] = PistolShot("OfficerShoot", kStand);
    clips[Lowering] = {"OfficerStartWalk",
                       {{0, {kStand, kPistolAim}},
                        {0.3f, {kStand, kPistolRaised}},
                        {0.5f, {OnOtherLeg(kWalkStep[3]), kArmsForward}}}};
    clips[JumpingIntoTrench] = Jump("OfficerJumpToTrench", kPistolLow, kBalancing, kWaiting);
    clips[ShootingFromTrench] = PistolShot("OfficerShootInTrench", kUpright);
    clips[WaitingInTrench] = Wait("OfficerWaitInTrench", kWaiting.Body, kWaiting.Arms);
    clips[ClimbingOut] =
        Climb("OfficerGetUpFromTrench", kWaiting, kReaching, kPushing, {kWalkStep[0], kArmsForward});
    return clips;
}

}  // namespace

const ClipFamily& RiflemansAnimations() {
    static const ClipFamily clips = MakeRiflemenClips();
    return clips;
}

const ClipFamily& MachinegunnersAnimations() {
    static const ClipFamily clips = MakeMachinegunnersClips();
    return clips;
}

const ClipFamily& OfficersAnimations() {
    static const ClipFamily clips = MakeOfficersClips();
    return clips;
}

const Clip<Vec2>& JumpMarker() {
    // Linear keys carry him through the air without a pause at each. He rises to 0.33, drops below
    // his starting height at about 0.63 seconds, and from 0.82 stays put while the clip settles
    // him.
    static const Clip<Vec2> marker{"JumpMarker",
                                   {{0, {0, 0}},
                                    {0.24f, {0.04f, 0}},
                                    {0.37f, {0.42f, 0.27f}, Ease::Linear},
                                    {0.48f, {0.78f, 0.33f}, Ease::Linear},
                                    {0.59f, {1.13f, 0.16f}, Ease::Linear},
                                    {0.7f, {1.46f, -0.28f}, Ease::Linear},
                                    {0.82f, world::kTrenchJump, Ease::Linear},
                                    {kTrenchMoveTime, world::kTrenchJump}}};
    return marker;
}

const Clip<Vec2>& ClimbMarker() {
    // He hardly moves until his foot is on the step at 0.35. The last stretch is linear so that he
    // does not slow down just before he walks or runs on.
    static const Clip<Vec2> marker{"ClimbMarker",
                                   {{0, {0, 0}},
                                    {0.35f, {0.1f, 0}},
                                    {0.72f, {0.35f, 0.6f}},
                                    {1.05f, {0.7f, 1.12f}},
                                    {kTrenchMoveTime, world::kTrenchClimb, Ease::Linear}}};
    return marker;
}

}  // namespace parapet
