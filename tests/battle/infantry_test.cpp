/*
 * Plays infantry battles through a Driver and checks what they leave behind: loss counts, dolls,
 * bonuses, grenades and pooled effects. Each test calls StartBattle first, puts crews straight
 * onto the field with Deploy, and then lets game time pass in frames or seconds. Damage goes out
 * as a DamageMessage addressed by object id, the results are read from static state in BattleData
 * and Units, and objects are counted in the scene tree. Since that state is static, a test sees
 * whatever the last StartBattle and its own steps put there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/field/all.hpp"
#include "battle/infantry/doll.hpp"
#include "battle/infantry/grenade.hpp"
#include "battle/infantry/human_crew.hpp"
#include "battle/units/units_controller.hpp"
#include "state/battle_data.hpp"
#include "support/battle_player.hpp"

namespace parapet {
namespace {

using Units = UnitsControllerScript;

template <class T>
int CountShown() {
    // GetAll can also return objects that are no longer shown, so only those for which Live holds
    // are counted.
    return static_cast<int>(std::ranges::count_if(Scenes::Root().GetAll<T>(), &T::Live));
}

void Hurt(Node& man, KillType killType, int damage = 300) {
    DamageMessage::Broadcast(man.ObjectId(), killType, damage, MessengerModeInt::DONT_REQUIRE_LISTENER);
}

int Losses(Side side, CrewKind kind) {
    return BattleData::CrewsLossesCount_LayerSorting_[side][kind];
}

// The field has no reserves, so every crew here is of a kind that was absent at the start.
TEST(Infantry, EveryDeathOfEveryKindLeavesAFigureAndIsBookedOnce) {
    Driver game;
    StartBattle(game, {.Length = 10});
    int deaths = 0;
    for (KillType cause : {KillType::Bullet, KillType::Blast, KillType::Mine, KillType::Grenade, KillType::Gas,
                           KillType::TankMachinegun, KillType::TankShellBurst}) {
        SCOPED_TRACE(IndexOf(cause));
        for (CrewKind kind : kInfantryKinds)
            Deploy(Side::Left, kind, -10, 0);
        game.Frames(2);

        const auto men = MenOf(Side::Left);
        for (HumanUnitScript* man : men) {
            // A man has 100 health, so 99 leaves exactly 1 whatever the cause; no kill type is
            // scaled for infantry.
            Hurt(man->Self(), cause, 99);
            EXPECT_EQ(man->iHealth, 1);
            // The first of these two hits kills. The second reaches a man already dead, before any
            // frame has passed, and must not book him again.
            Hurt(man->Self(), cause);
            Hurt(man->Self(), cause);
        }
        // After 3 seconds there is one doll for each man hit; 8 seconds later neither dolls nor
        // men may still be shown, so the next cause starts on an empty field.
        game.Wait(3);
        EXPECT_EQ(CountShown<DollScript>(), std::ssize(men));
        game.Wait(8);
        EXPECT_EQ(CountShown<DollScript>() + CountShown<HumanUnitScript>(), 0);

        ++deaths;
        // The battle is not restarted between causes, so losses add up: after the third cause each
        // kind stands at 3.
        for (CrewKind kind : kInfantryKinds)
            EXPECT_EQ(Losses(Side::Left, kind), deaths);
        EXPECT_EQ(Units::NumberOfAllHumanCrewsInBattleField, 0);
        EXPECT_FALSE(Units::IsNearestUnitInTrench(Side::Left));
    }
}

TEST(Infantry, ACrewRemovedTwiceInOneStepIsBookedOnce) {
    Driver game;
    StartBattle(game, {});
    CrewScript& crew = Deploy(Side::Left, CrewKind::Rifleman, -5, 0).Get<HumanCrewScript>();
    crew.KillCrew();
    // No frame runs between the two calls, so the crew object is still there to receive the second
    // one.
    crew.KillCrew();
    EXPECT_EQ(BattleData::CrewsLossesCount_LayerSorting_[Side::Left][CrewKind::Rifleman], 1);
}

TEST(Infantry, GasCannotFinishAManInMidJump) {
    Driver game;
    StartBattle(game, {.Trenches = {0}});
    Node& man = Deploy(Side::Left, CrewKind::Officer, -15, -15).Child(0);
    auto& officer = man.Get<HumanUnitScript>();
    ASSERT_TRUE(game.WaitUntil([&] { return officer.UnitState == HumanState::JumpingIntoTrench; }));
    Hurt(man, KillType::Gas);
    // The lethal dose of 300 is dropped whole, while a dose he can survive still counts: 100 - 40
    // = 60.
    Hurt(man, KillType::Gas, 40);
    EXPECT_EQ(officer.iHealth, 60);
}

TEST(Infantry, AnOfficerTakesBackWhatHeGaveAndNoBonusOutlivesItsBattle) {
    Driver game;
    StartBattle(game, {});
    // Held by reference, so every check below reads the current value, even after the second
    // StartBattle.
    const float& bonus = Units::OfficersBonusData::CurrentOfficersBonusInBattle[Side::Left];
    Node& first = Deploy(Side::Left, CrewKind::Officer, -15, -15).Child(0);
    // Raised between the two officers so that they give different amounts: 1 from the first and 5
    // from the second make 6. When the first falls the bonus must drop to 5, which shows that he
    // takes back his own 1 and not the level now in force.
    BattleData::OfficerSides[Side::Left].CommandLevel = 5;
    Deploy(Side::Left, CrewKind::Officer, -15, -15);
    EXPECT_EQ(bonus, 6);

    Hurt(first, KillType::Bullet);
    game.Frames();
    EXPECT_EQ(bonus, 5);
    StartBattle(game, {});
    EXPECT_EQ(bonus, 0);
}

TEST(Infantry, MenStopInRangeShootAndWalkOnWhenTheEnemyHasFallen) {
    Driver game;
    StartBattle(game, {.Length = 5});
    BlindEveryone();
    Deploy(Side::Left, CrewKind::Sniper, -10, -10);
    Deploy(Side::Left, CrewKind::Machinegun, 0, 0);
    Deploy(Side::Right, CrewKind::Officer, 30, 30);
    game.Wait(25);

    const float enemyX = Units::GetNearestHumanUnitPos(Side::Right).x;
    for (HumanUnitScript* man : MenOf(Side::Left)) {
        const bool isSniper = man->iUnitType == CrewKind::Sniper;
        EXPECT_EQ(man->UnitState, isSniper ? HumanState::ShootingProne : HumanState::Shooting);
        EXPECT_LT(enemyX - man->Self().Position().x, man->fShootDistance);
        EXPECT_GT(man->ShootCount, isSniper ? 5 : 20);
        // Set only once the halt and the shot counts have been checked, so that the officer falls
        // within the next 6 seconds and the men can be seen to regain their starting speed.
        man->Accuracy = 100;
    }
    game.Wait(6);
    EXPECT_EQ(Losses(Side::Right, CrewKind::Officer), 1);
    for (HumanUnitScript* man : MenOf(Side::Left))
        EXPECT_EQ(man->fMoveSpeed, man->fStartUnitMoveSpeed);
}

TEST(Grenades, ReachAManInATrenchAndOutliveTheirThrower) {
    Driver game;
    StartBattle(game, {.Length = 4, .Trenches = {0.5f}});
    BlindEveryone();
    Node& target = Deploy(Side::Right, CrewKind::Officer, 21, 21).Child(0);
    ASSERT_TRUE(game.WaitUntil([] { return Units::IsNearestUnitInTrench(Side::Right); }));

    // Ref turns false once the node is destroyed, which is how the end of the test sees that the
    // whole crew has gone.
    const Ref<Node> crew = Deploy(Side::Left, CrewKind::Assault, 9, 9);
    // Puts every thrower at the same depth, one unit above the target.
    for (Node* man : crew->Children())
        man->SetY(target.Position().y + 1);
    // The throwers are killed while all three grenades are still shown, so the officer's death
    // afterwards can only come from grenades without a living owner.
    ASSERT_TRUE(game.WaitUntil([] { return CountShown<GrenadeScript>() == 3; }));
    for (HumanUnitScript* man : MenOf(Side::Left))
        Hurt(man->Self(), KillType::Bullet);

    game.Wait(3);
    EXPECT_FALSE(crew);
    EXPECT_EQ(Losses(Side::Right, CrewKind::Officer), 1);
    // Stricter than CountShown: no grenade object may remain at all, not even a hidden one.
    EXPECT_TRUE(Scenes::Root().GetAll<GrenadeScript>().empty());
}

TEST(EffectsPool, LendsAllButItsFirstCopyAndThenMakesTemporaryOnes) {
    Driver game;
    StartBattle(game, {});
    const Node& holder = EffectsPoolScript::TR->Find("SmallBangBloodS");
    const Vec2 startScale = holder.Child(0).LocalScale();
    for (int round = 0; round < 2; ++round) {
        // One request more than there are copies. With 5 copies that is 6 requests: 4 are lent,
        // the first copy stays back, and 2 temporary ones are made. The second round shows that
        // lent copies come back with their scale intact.
        for (int lent = 0; lent < holder.ChildCount() + 1; ++lent)
            EXPECT_EQ(EffectsPoolScript::AddObjectToScene(Units::SmallBangBloodIndex, {}).LocalScale(),
                      startScale);
        EXPECT_FALSE(holder.Child(0).ActiveSelf());
        EXPECT_EQ(EffectsPoolScript::TemporaryObjectsTR->ChildCount(), 2);

        // With time stopped a lent effect must not change its scale; once time runs again, one
        // second is enough for the temporary copies to go.
        Time::SetScale(0);
        game.Wait(1);
        EXPECT_EQ(holder.Child(1).LocalScale(), startScale);
        Time::SetScale(1);
        game.Wait(1);
        EXPECT_EQ(EffectsPoolScript::TemporaryObjectsTR->ChildCount(), 0);
    }
}

}  // namespace
}  // namespace parapet
