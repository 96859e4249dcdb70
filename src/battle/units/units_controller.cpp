/*
 * Creates crews, tracks each side's front-most man and tank, and decides when a battle ends. Crews
 * hang in a tree by side and kind, which is searched anew for the front-most units on every
 * physics step. One routine makes that search and starts or stops the draw countdown by it;
 * another compares the same units with the victory points. Tanks also need a free line, which is
 * taken when they are created and given back through TankLeftLine.
 */
#include "battle/units/units_controller.hpp"

#include <algorithm>
#include <optional>

#include "battle/effects/hit_effects.hpp"
#include "battle/field/all.hpp"
#include "battle/hooks.hpp"
#include "battle/infantry/doll.hpp"
#include "battle/infantry/grenade.hpp"
#include "battle/infantry/human_unit.hpp"
#include "battle/trenches/trenches.hpp"
#include "battle/units/crew.hpp"
#include "battle/units/draw_checker.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/scene/prefabs.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

// A left edge at -10 puts new crews at -12, and a right edge at 10 puts them at 12.
constexpr float kSpawnDistanceOutsideField = 2;

bool IsAttrition() {
    return BattleData::BattleMode == BattleData::BattleModes::Atriction;
}

template <class Visit>
void ForEachUnitOnField(Side side, std::span<const CrewKind> kinds, Visit visit) {
    for (CrewKind kind : kinds) {
        for (const Node* crew : UnitsControllerScript::CrewsOf(side, kind).Children()) {
            for (Node* unit : crew->Children()) {
                // Inactive units stay in the tree but are not on the field, so they neither lead
                // nor count.
                if (unit->ActiveInHierarchy())
                    visit(*unit);
            }
        }
    }
}

// Of units that are level, the first found.
Node* FrontMost(Side side, std::span<const CrewKind> kinds) {
    Node* front = nullptr;
    // Lower than any position, so the first unit found always becomes the front. With no units the
    // result stays null.
    float furthest = -INFINITY;
    ForEachUnitOnField(side, kinds, [&](Node& unit) {
        // Multiplied by the direction, a larger value is further forward for either side: of two
        // right-hand units at 3 and 5, the one at 3 leads, as -3 exceeds -5.
        if (const float advance = unit.World().Origin.x * Direction(side); advance > furthest) {
            furthest = advance;
            front = &unit;
        }
    });
    return front;
}

// In an attrition battle crews are bought, and nobody counts them.
bool HasCrewLeft(Side side, CrewKind kind, bool isPurchased) {
    if (IsAttrition())
        return true;
    const CrewCounts& stock = isPurchased
                                  ? BattleData::PurchasedCrewsData::RemainingPurchasedInBattleCrewsCount[side]
                                  : BattleData::ReserveOf(side);
    return stock[kind] > 0;
}

void TakeCrewFromStock(Side side, CrewKind kind, bool isPurchased) {
    if (isPurchased)
        BattleData::PurchasedCrewsData::PlusRemainingPurchasedInBattleCrewsCount(side, kind, -1);
    else
        BattleData::NewCrewCreated(side, kind);
}

}  // namespace

void UnitsControllerScript::Build(Node& battleRoot) {
    Node& registry = battleRoot.Add("UnitsController");
    // CrewsOf finds a group by child index, so sides and kinds must be added in the order that
    // IndexOf gives them.
    for (Side side : kSides) {
        Node& crews =
            registry.Add(side == Side::Left ? "LeftUnits" : "RightUnits").SetLayer(LayerOf(side)).Add("Crews");
        for (CrewKind kind : kCrewKinds)
            crews.Add(std::string(NameOf(kind)));
    }
    registry.Attach<UnitsControllerScript>();
}

Node& UnitsControllerScript::CrewsOf(Side side, CrewKind kind) {
    return TR->Child(IndexOf(side)).Child(0).Child(IndexOf(kind));
}

void UnitsControllerScript::OnCreate() {
    TR = Self();
    // A line is in one of the two lists at a time: free here, or taken in the other.
    avaliableTankLines_ = {-5, -4, -3, -2, -1, 0, 1, 2, 3};
    notAvaliableTankLines_.clear();
    NumberOfAllHumanCrewsInBattleField = 0;
    OfficersBonusData::CurrentOfficersBonusInBattle.Fill({});
    LoadAudios();
    LoadBlastPools();
    LoadHumanCrews_Dolls_BulletSplashes();

    StartRoutine(MainCoroutine());
    StartRoutine(CheckEndOfLand());
}

// A front-most unit that was destroyed at the end of the last step must not hide those behind it in this one.
void UnitsControllerScript::OnStep() {
    for (Side side : kSides) {
        if (!nearestHumanUnitTR_[side])
            CheckNearestHumanUnit(side);
    }
}

void UnitsControllerScript::OnDestroy() {
    DrawCheckerScript::StopCalculateCoroutine();
    // Stopping returns early when no countdown runs, so the static time is cleared here in either
    // case.
    DrawCheckerScript::ResetDrawTime();
}

// Every group is filled whatever the reserves hold, since a crew of any kind can be bought during the battle.
void UnitsControllerScript::LoadHumanCrews_Dolls_BulletSplashes() {
    // The indices are kept because the pool is asked for an effect by its index.
    BulletSplashIndex = LoadEffectsToPool(BulletSplashScript::kPath, "BulletSplash", 20);
    GrenadeBangIndex = LoadEffectsToPool(GrenadeBangScript::kPath, "GrenadeBang", 3);
    BangBloodIndex = LoadEffectsToPool(BangBloodScript::kLargePath, "BangBlood", 5);
    SmallBangBloodIndex = LoadEffectsToPool(BangBloodScript::kSmallPath, "SmallBangBlood", 5);

    for (CrewKind kind : kInfantryKinds) {
        for (Side side : kSides) {
            const Country country = BattleData::CountryOn(side);
            DollsIndex[kind][side] =
                LoadEffectsToPool(DollScript::PathFor(country, kind), DollScript::NameFor(country, kind), 7);
            FallingWeaponsIndex[kind][side] = LoadEffectsToPool(FallingRifleScript::PathFor(country, kind),
                                                                FallingRifleScript::NameFor(country, kind), 4);
        }
    }
}

void UnitsControllerScript::CreateNewCrew(CrewKind kind, Side side, bool isPurchased) {
    if (!HasCrewLeft(side, kind, isPurchased))
        return;

    Vec3 position{ALL::EdgeOf(side) - kSpawnDistanceOutsideField * Direction(side), 0, TR->Position().z};
    if (kind == CrewKind::Tank) {
        // Checked before the stock is touched, so that a tank refused for want of a line costs
        // nothing.
        if (!IsTankLineAvaliable()) {
            Log::Info("No area for tank");
            return;
        }
        // The line serves as both height and depth, so tanks on different lines are also drawn at
        // different depths.
        position.y = position.z = GetAvaliableLineForTank();
    }

    if (!IsAttrition())
        TakeCrewFromStock(side, kind, isPurchased);
    Node& crew =
        Prefabs::Make(CrewScript::PathFor(BattleData::CountryOn(side), kind), &CrewsOf(side, kind), position);
    // The mark makes BookLoss charge a lost crew to the purchased ones, the same stock it was
    // taken from.
    if (isPurchased && !IsAttrition())
        crew.Get<CrewScript>().SetIsPurchasedInBattleValue();
}

// Needs at least one free line, which CreateNewCrew makes sure of. The line moves to the taken
// list, so no second tank gets it until TankLeftLine returns it.
float UnitsControllerScript::GetAvaliableLineForTank() {
    const int line = avaliableTankLines_.at(Random::Range(0, static_cast<int>(avaliableTankLines_.size())));
    std::erase(avaliableTankLines_, line);
    notAvaliableTankLines_.push_back(line);
    return static_cast<float>(line);
}

void UnitsControllerScript::TankLeftLine(int value) {
    // Only a taken line can be given back. Freeing one twice would list it twice, and two tanks
    // could then share it.
    if (std::erase(notAvaliableTankLines_, value) == 0)
        throw std::logic_error("error");
    avaliableTankLines_.push_back(value);
}

void UnitsControllerScript::CheckNearestHumanUnit(Side side) {
    nearestHumanUnitTR_[side] = FrontMost(side, kInfantryKinds);
}

void UnitsControllerScript::CheckNearestTankUnit(Side side) {
    nearestTankUnitTR_[side] = FrontMost(side, std::array{CrewKind::Tank});
}

bool UnitsControllerScript::IsNearestUnitInTrench(Side side) {
    const Node* man = GetNearestHumanUnitTR(side);
    // A side with no man on the field has nobody in a trench.
    return man && man->Get<HumanUnitScript>().CurrentlyInTrench();
}

int UnitsControllerScript::GetNumberOfAllHumanUnits(Side side) {
    int count = 0;
    ForEachUnitOnField(side, kInfantryKinds, [&count](Node&) { ++count; });
    return count;
}

Routine UnitsControllerScript::MainCoroutine() {
    for (;;) {
        // The search comes before the stalemate check, which reads the tanks found here.
        for (Side side : kSides) {
            CheckNearestHumanUnit(side);
            CheckNearestTankUnit(side);
        }
        if (!IsAttrition())
            WatchForStalemate();
        co_await NextStep{};
    }
}

bool UnitsControllerScript::IsStalemate() {
    // With three crews on the field and all three in trenches the battle stands still; once one
    // leaves, 3 exceeds 2 and it moves again. An empty field, 0 against 0, counts as a stalemate
    // too.
    return !nearestTankUnitTR_[Side::Left] && !nearestTankUnitTR_[Side::Right] &&
           NumberOfAllHumanCrewsInBattleField <= TrenchesControllerScript::CurrentNumberOfAllCrewsInTrenches;
}

void UnitsControllerScript::WatchForStalemate() {
    // The tutorial can hold back only the start of the countdown; a running one is stopped
    // whenever the stalemate is over.
    const bool isAllowed = !BattleData::IsTutorial() || BattleTutorialHooks::IsDrawTimerCouldBeEnabled();
    if (!IsStalemate())
        DrawCheckerScript::StopCalculateCoroutine();
    else if (isAllowed && !DrawCheckerScript::IsCoroutineEnabled())
        DrawCheckerScript::StartCalculateCoroutine();
}

bool UnitsControllerScript::HasBrokenThrough(Side side) {
    // A side's goal is the victory point at the other side's end. With points at -9 and 9, the
    // left side must reach 9 or more and the right side -9 or less, which the direction turns into
    // the same test.
    const float goal = ALL::VictoryPointsX[IndexOf(Opposite(side))] * Direction(side);
    return GetNearestHumanUnitPos(side).x * Direction(side) >= goal ||
           GetNearestTankPos(side).x * Direction(side) >= goal;
}

Routine UnitsControllerScript::CheckEndOfLand() {
    for (;;) {
        // After a breakthrough these are units that are about to go.
        nearestHumanUnitTR_.Fill({});
        nearestTankUnitTR_.Fill({});
        while (!HasBrokenThrough(Side::Left) && !HasBrokenThrough(Side::Right))
            co_await NextStep{};

        // The left side wins a tie.
        const Country winner = BattleData::CountryOn(HasBrokenThrough(Side::Left) ? Side::Left : Side::Right);
        // A breakthrough ends the battle, except when the player makes it in an attrition battle
        // against the bot.
        if (winner != BattleData::PlayerCountry || !AttritionHooks::IsAtrictionModeVsBot()) {
            ALL::BattleEnded(winner, kVictorySlowDown);
            co_return;
        }
        // The player is rewarded and the field cleared, then the loop forgets the old front-most
        // units and waits for the next breakthrough. Without that reset the same units could count
        // again.
        AttritionHooks::DestroyAllCrews_RewardPlayer();
    }
}

}  // namespace parapet
