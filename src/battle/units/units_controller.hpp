#pragma once

#include "battle/effects/blast_pools.hpp"
#include "battle/effects/effects_pool.hpp"
#include "battle/units/unit_sounds.hpp"
#include "engine/physics/physics.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// The registry of every crew on the field, and the battle's referee: it knows each side's front-most units,
// starts and stops the stalemate countdown and sees when a side has broken through.
class UnitsControllerScript final : public EffectsUserScript, public UnitSounds, public BlastPools {
public:
    static constexpr LayerMask iTankColliderMask = MaskOf(BattleLayers::TankCollider);

    static inline Ref<Node> TR;

    // Groups of the effects pool.
    static inline ByInfantry<BySide<int>> DollsIndex;
    static inline ByInfantry<BySide<int>> FallingWeaponsIndex;
    static inline int BulletSplashIndex = 0;
    static inline int GrenadeBangIndex = 0;
    static inline int BangBloodIndex = 0;
    static inline int SmallBangBloodIndex = 0;

    static inline int NumberOfAllHumanCrewsInBattleField = 0;

    // What a side's living officers add to the accuracy of all its shots.
    struct OfficersBonusData {
        static inline BySide<float> CurrentOfficersBonusInBattle;

        static void ChangeCurrentOfficersBonusInBattle(Side side, float plussedValue) {
            CurrentOfficersBonusInBattle[side] += plussedValue;
        }
    };

    // Sends a crew in from its side's edge. Does nothing when the side has none left, or a tank finds no line.
    static void CreateNewCrew(CrewKind kind, Side side, bool isPurchased);
    static void AddCrewToScene(Side side, CrewKind kind) { CreateNewCrew(kind, side, false); }
    static void AddPurchasedCrewToScene(Side side, CrewKind kind) { CreateNewCrew(kind, side, true); }

    // The parent of a side's crews of one kind, the earliest first.
    static Node& CrewsOf(Side side, CrewKind kind);

    // A tank drives along a line of its own, which is both its y and its z.
    static bool IsTankLineAvaliable() { return !avaliableTankLines_.empty(); }
    static float GetAvaliableLineForTank();
    static void TankLeftLine(int value);

    // A side's front-most man and tank as of the last physics step; null when it has none.
    static Node* GetNearestHumanUnitTR(Side side) { return nearestHumanUnitTR_[side].Get(); }
    static Node* GetNearestTankUnitTR(Side side) { return nearestTankUnitTR_[side].Get(); }

    // Far behind the side's own edge when there is no such unit.
    static Vec2 GetNearestHumanUnitPos(Side side) { return PositionOf(GetNearestHumanUnitTR(side), side); }
    static Vec2 GetNearestTankPos(Side side) { return PositionOf(GetNearestTankUnitTR(side), side); }

    static void CheckNearestHumanUnit(Side side);
    static void CheckNearestTankUnit(Side side);
    static bool IsNearestUnitInTrench(Side side);
    static int GetNumberOfAllHumanUnits(Side side);
    static void PlusNumberOfHumanCrewsInBattlefield(int plussedValue) {
        NumberOfAllHumanCrewsInBattleField += plussedValue;
    }

    static void Build(Node& battleRoot);

private:
    static constexpr float kFarAway = 10000;

    void OnCreate() override;
    void OnStep() override;
    void OnDestroy() override;

    static Vec2 PositionOf(const Node* unit, Side side) {
        return unit ? unit->World().Origin : Vec2{-kFarAway * Direction(side), 0};
    }

    static void LoadHumanCrews_Dolls_BulletSplashes();
    static bool IsStalemate();
    static void WatchForStalemate();
    static bool HasBrokenThrough(Side side);
    Routine MainCoroutine();
    Routine CheckEndOfLand();

    static inline BySide<Ref<Node>> nearestHumanUnitTR_;
    static inline BySide<Ref<Node>> nearestTankUnitTR_;
    static inline std::vector<int> avaliableTankLines_;
    static inline std::vector<int> notAvaliableTankLines_;
};

}  // namespace parapet
