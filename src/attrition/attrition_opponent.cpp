/*
 * Plays the computer's side of the endless battle. Three routines run side by side: one earns
 * money and acts once a second, one completes upgrade lines in a fixed order, and one raises the
 * level, which in turn raises the pay. Each action goes through TryPayFor, so the opponent is
 * bound by its own record's locks and prices. SomeCrewLeftTrench stands apart and is called by the
 * battle through a hook.
 */
#include "attrition/attrition_opponent.hpp"

#include "attrition/attrition_controller.hpp"
#include "attrition/attrition_hud.hpp"
#include "attrition/upgrades/upgrade_lines.hpp"
#include "battle/field/all.hpp"
#include "battle/supports/support_controller.hpp"
#include "battle/trenches/trenches.hpp"
#include "battle/units/unit.hpp"
#include "battle/units/units_controller.hpp"
#include "campaign/upgrades/hexagon.hpp"
#include "engine/random.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

constexpr float kSecondsPerUpgrade = 20;
constexpr int kCrowd = 10;            // More men than this are worth a barrage,
constexpr float kHaltedSpeed = 0.2f;  // once the first of them is slower than this.
constexpr int kRiflemenPerSniper = 5;
constexpr float kTooLateForATank = 10;  // From the victory point.
constexpr float kTankLeadTime = 2;

struct Temper {
    float LevelUpDeltaTime;
    int AddingMoney;
};

// Easy, for example, gains a level every 200 s and has 5 taken off its pay each second, which
// level 5 makes good.
Temper TemperOfThisBattle() {
    using enum BattleData::GameSceneDifficultyLevel;
    switch (BattleData::CurrentDifficulty) {
    case Easy:
        return {200, -5};
    case Medium:
        return {150, -2};
    case Hard:
        return {100, 0};
    default:
        throw std::logic_error("error");
    }
}

AtrictionDataForSave& Record() {
    return AtrictionModeControllerScript::EnemyRecord();
}

template <class Kind>
bool IsUnlocked(Kind kind) {
    return AtrictionModeData::GetIsUnlockedByIndex(BattleData::EnemySide(), kind);
}

// Pays for something that is unlocked, if the money is there.
template <class Kind>
bool TryPayFor(Kind kind) {
    const int cost = AtrictionModeData::GetCostByIndex(BattleData::EnemySide(), kind);
    // PlusMoney takes the cost at once when it returns 0, so a true result means that the money is
    // gone. Callers therefore ask this last, after every other condition.
    return IsUnlocked(kind) && Record().PlusMoney(-cost, false) == 0;
}

// The dead count for as long as their crew is on the field.
int NumberUnitsInBattlefield(CrewKind kind) {
    int units = 0;
    for (const Node* crew : UnitsControllerScript::CrewsOf(BattleData::EnemySide(), kind).Children())
        units += crew->ChildCount();
    return units;
}

}  // namespace

void AtrictionModeBotScript::OnStart() {
    StartRoutine(MainCoroutine());
    StartRoutine(UpgradeCoroutine());
    StartRoutine(CurrentLevelCoroutine());
}

Routine AtrictionModeBotScript::MainCoroutine() {
    // The first second brings nothing for the level.
    for (int levelPay = 0;; levelPay = CurrentBotLevel) {
        // On Medium at level 3 this adds -2 + 3 = 1 a second, on top of the income that the
        // controller pays.
        Record().PlusMoney(TemperOfThisBattle().AddingMoney + levelPay, false);
        for (float& wait : CurrentWaitTimeForLaunch)
            wait -= 1;
        TimeFromLastCrewCall += 1;
        Actions();
        co_await Seconds{1};
    }
}

// The last line of the list is filled but never unlocks its kind.
Routine AtrictionModeBotScript::UpgradeCoroutine() {
    using enum Subject;
    static constexpr std::array kQueue{Artillery, AntiTank, Tank, Sniper, Assault};
    for (const Subject subject : kQueue) {
        const UpgradeLine& line = UpgradeLineOf(subject);
        for (short& state : line.States(Record())) {
            // The wait comes before each purchase, so a line of three upgrades takes 60 s. The
            // reference to the state is held meanwhile, so the record must stay in place.
            co_await Seconds{kSecondsPerUpgrade};
            state = kClassicBehaviour.PurchasedState;
        }
        if (subject != kQueue.back())
            line.UnlockIn(Record());
    }
}

Routine AtrictionModeBotScript::CurrentLevelCoroutine() {
    // The level is static, so each battle sets it back to 1. On Hard it is 4 after 300 s.
    for (CurrentBotLevel = 1;; ++CurrentBotLevel) {
        AtrictionModeBotLevelTextScript::UpdateText();
        co_await Seconds{TemperOfThisBattle().LevelUpDeltaTime};
    }
}

// A tank on the player's side comes before all else, and no crews are bought while one is there.
// Otherwise crews are bought until the player has more than 10 men and a gun is unlocked. From
// then on the opponent holds its money while the first man still moves, and fires once he is slow.
void AtrictionModeBotScript::Actions() {
    const Side player = BattleData::PlayerSide();
    if (const Node* tank = UnitsControllerScript::GetNearestTankUnitTR(player)) {
        TankActions(*tank);
        return;
    }
    const Node* firstMan = UnitsControllerScript::GetNearestHumanUnitTR(player);
    const bool crowded = firstMan && UnitsControllerScript::GetNumberOfAllHumanUnits(player) > kCrowd;
    if (!crowded || !(IsUnlocked(SupportKind::Mortar) || IsUnlocked(SupportKind::Artillery)))
        ProduceCrews();
    else if (firstMan->Get<UnitScript>().fMoveSpeed < kHaltedSpeed)
        TryLaunchSupport(firstMan->Position());
}

void AtrictionModeBotScript::TankActions(const Node& tank) {
    const UnitScript& unit = tank.Get<UnitScript>();
    const float goal = ALL::VictoryPointsX[IndexOf(BattleData::EnemySide())];
    // The product is the way still to go, whichever way the tank drives. With the goal at -20 and
    // a direction of -1, a tank at -5 has 15 left and is fired at; at -12 it has 8 left and is
    // ignored.
    if ((goal - tank.Position().x) * unit.DirectionMove <= kTooLateForATank)
        return;
    // Aims where the tank will be in 2 s: at speed 0.5 and direction -1 the point moves by -1 in
    // x.
    const Vec2 lead{kTankLeadTime * unit.fMoveSpeed * unit.DirectionMove,
                    BattleData::GetTankData(BattleData::EnemySide()).WidthInBattlefield / 2};
    LaunchSupport(SupportKind::AntiTank, Vec2(tank.Position()) + lead);
}

void AtrictionModeBotScript::ProduceCrews() {
    using enum CrewKind;
    // With two snipers out, nine riflemen are too few (9 < 10) and ten are enough for a third
    // sniper. With no snipers the test is 0 < 0 or more, so the first sniper needs no riflemen.
    const bool shortOfRiflemen =
        NumberUnitsInBattlefield(Rifleman) < kRiflemenPerSniper * NumberUnitsInBattlefield(Sniper);
    TryCreateCrew(!IsUnlocked(Sniper) || shortOfRiflemen ? Rifleman : Sniper);
}

void AtrictionModeBotScript::TryLaunchSupport(Vec2 position) {
    constexpr std::array kGuns{SupportKind::Mortar, SupportKind::Artillery};
    // Draws 0 or 1; the other gun, at 1 - first, gets its turn if the drawn one is locked,
    // reloading or too dear.
    const int first = Random::Range(0, 2);
    if (!LaunchSupport(kGuns[first], position))
        LaunchSupport(kGuns[1 - first], position);
}

bool AtrictionModeBotScript::LaunchSupport(SupportKind kind, Vec2 position) {
    // The wait is tested first, because TryPayFor would already take the money. MainCoroutine
    // lowers the waits by 1 a second, and each kind has its own.
    if (CurrentWaitTimeForLaunch[kind] > 0 || !TryPayFor(kind))
        return false;
    SupportControllerScript::Launch(BattleData::EnemySide(), kind, position);
    CurrentWaitTimeForLaunch[kind] = BattleData::GetSupportData(BattleData::EnemySide(), kind).ReloadTime;
    return true;
}

void AtrictionModeBotScript::TryCreateCrew(CrewKind kind) {
    const Side side = BattleData::EnemySide();
    // The time must exceed the reload time: with 10, a count of 10 still waits and 11 may buy. All
    // kinds share this one count, which starts again only after a purchase.
    if (TimeFromLastCrewCall <= BattleData::GetCrewsData(side, kind).ReloadTime || !TryPayFor(kind))
        return;
    UnitsControllerScript::AddCrewToScene(side, kind);
    TimeFromLastCrewCall = 0;
}

void AtrictionModeBotScript::SomeCrewLeftTrench(int trenchIndex) {
    using Trenches = TrenchesControllerScript;
    // Acts only when the count equals the capacity, and then sends the crew of every slot, not
    // just one.
    if (Trenches::CrewsCount[trenchIndex] != Trenches::TrenchCapacity)
        return;
    for (int slot = 0; slot < Trenches::TrenchCapacity; ++slot)
        Trenches::SendCrew(trenchIndex, slot);
}

}  // namespace parapet
