/*
 * Lays out the whole campaign upgrade menu as constant data, which CampaignFlowers hands out for
 * reading. Each flower gives its subject, its place in the grid and its hexagons, and each hexagon
 * gives its name, wording, petal, raises and, where it is not the usual 1000, its price. The
 * subject decides which record or unit a raise changes, so the four flowers about the tank all
 * work on the same tank. Hearts without a raise unlock their subject, while the region's heart and
 * those of the three later tank flowers carry raises and so count as final.
 */
#include "campaign/upgrades/hexagon_catalogue.hpp"
#include "foundation/texts/texts_upgrade_menu.hpp"

namespace parapet {
namespace {

using enum Petal;
using enum Stat;
using Info = TextsUpgradeMenu::HexagonsInfos;

// Heavier armour makes a tank a little faster, not slower.
// clang-format off
constexpr Flower kFlowers[] = {
    {Subject::Intellegence, 0, 0, {{
        {"UMH_UnlockIntellegenceScript", "", Heart, Info::Intellegence::UMH_UnlockIntellegenceScript},
        {"UMH_IntellegenceLScript", "L", L, Info::Intellegence::UMH_IntellegenceDecreaseCost, {Raise{Cost, 5}}},
        {"UMH_IntellegenceLBScript", "LB", LB, Info::Intellegence::UMH_IntellegenceDecreaseCost,
         {Raise{Cost, 5}}},
        {"UMH_IntellegenceLTScript", "LT", LT, Info::Intellegence::UMH_IntellegenceDecreaseCost,
         {Raise{Cost, 2}}},
        {"UMH_IntellegenceRScript", "R", R, Info::Intellegence::UMH_IntellegenceDecreaseCost, {Raise{Cost, 2}}},
        {"UMH_IntellegenceRBScript", "RB", RB, Info::Intellegence::UMH_IntellegenceDecreaseCost,
         {Raise{Cost, 5}}},
        {"UMH_IntellegenceRTScript", "RT", RT, Info::Intellegence::UMH_IntellegenceDecreaseCost,
         {Raise{Cost, 2}}},
    }}},
    {Subject::Assault, -1, 0, {{
        {"UMH_UnlockAssaultScript", "", Heart, Info::Assault::UMH_UnlockAssaultScript},
        {"UMH_AssaultLScript", "L", L, Info::Assault::UMH_IncreaseAccuracy, {Raise{CrewAccuracy, 5}}},
        {"UMH_AssaultLBScript", "LB", LB, Info::Assault::UMH_IncreaseEnemyDetectionDistance,
         {Raise{CrewRange, 0.5f}}},
        {"UMH_AssaultLTScript", "LT", LT, Info::Assault::UMH_DecreaseReloadTime, {Raise{CrewReload, 0.1f}}},
        {"UMH_AssaultRScript", "R", R, Info::Assault::UMH_DecreaseCost, {Raise{Cost, 12}}},
        {"UMH_AssaultRBScript", "RB", RB, Info::Assault::UMH_DecreaseCost, {Raise{Cost, 8}}},
        {"UMH_AssaultRTScript", "RT", RT, Info::Assault::UMH_IncreaseSpeed, {Raise{CrewSpeed, 0.03f}}},
    }}},
    {Subject::Mortar, 1, 0, {{
        {"UMH_UnlockMortarScript", "", Heart, Info::Mortar::UMH_UnlockMortarScript},
        {"UMH_MortarLScript", "L", L, Info::Mortar::UMH_IncreaseDamage, {Raise{SupportDamage, 10}}},
        {"UMH_MortarLBScript", "LB", LB, Info::Mortar::UMH_DecreaseCost, {Raise{Cost, 20}}},
        {"UMH_MortarLTScript", "LT", LT, Info::Mortar::UMH_IncreaseAccuracy, {Raise{SupportAccuracy, 0.75f}}},
        {"UMH_MortarRScript", "R", R, Info::Mortar::UMH_DecreaseDeltaTime, {Raise{SupportDeltaTime, 0.2f}}},
        {"UMH_MortarRBScript", "RB", RB, Info::Mortar::UMH_IncreaseStrikesCount, {Raise{SupportStrikes, 1}}},
        {"UMH_MortarRTScript", "RT", RT, Info::Mortar::UMH_DecreaseReloadTime, {Raise{SupportReload, 1}}},
    }}},
    {Subject::AntiTank, 2, 0, {{
        {"UMH_UnlockAntitankScript", "", Heart, Info::Antitank::UMH_UnlockAntitankScript},
        {"UMH_AntitankLScript", "L", L, Info::Antitank::UMH_IncreaseDamage, {Raise{SupportDamage, 10}}},
        {"UMH_AntitankLBScript", "LB", LB, Info::Antitank::UMH_DecreaseCost, {Raise{Cost, 20}}},
        {"UMH_AntitankLTScript", "LT", LT, Info::Antitank::UMH_IncreaseAccuracy,
         {Raise{SupportAccuracy, 0.5f}}},
        {"UMH_AntitankRScript", "R", R, Info::Antitank::UMH_DecreaseDeltaTime, {Raise{SupportDeltaTime, 0.2f}}},
        {"UMH_AntitankRBScript", "RB", RB, Info::Antitank::UMH_IncreaseStrikesCount,
         {Raise{SupportStrikes, 1}}},
        {"UMH_AntitankRTScript", "RT", RT, Info::Antitank::UMH_DecreaseReloadTime, {Raise{SupportReload, 1}}},
    }}},
    {Subject::Machinegun, -1.5f, 1, {{
        {"UMH_UnlockMachinegunScript", "", Heart, Info::Machinegun::UMH_UnlockMachinegunScript},
        {"UMH_MachinegunLScript", "L", L, Info::Machinegun::UMH_IncreaseAccuracy, {Raise{CrewAccuracy, 4}}},
        {"UMH_MachinegunLBScript", "LB", LB, Info::Machinegun::UMH_IncreaseSpeed, {Raise{CrewSpeed, 0.025f}}},
        {"UMH_MachinegunLTScript", "LT", LT, Info::Machinegun::UMH_DecreaseReloadTime,
         {Raise{CrewReload, 0.15f}}},
        {"UMH_MachinegunRScript", "R", R, Info::Machinegun::UMH_IncreaseEnemyDetectionDistance,
         {Raise{CrewRange, 0.4f}}},
        {"UMH_MachinegunRBScript", "RB", RB, Info::Machinegun::UMH_DecreaseCost, {Raise{Cost, 8}}},
        {"UMH_MachinegunRTScript", "RT", RT, Info::Machinegun::UMH_DecreaseCost, {Raise{Cost, 8}}},
    }}},
    {Subject::Mines, -0.5f, 1, {{
        {"UMH_UnlockMinesScript", "", Heart, Info::Mines::UMH_UnlockMinesScript},
        {"UMH_MinesLScript", "L", L, Info::Mines::UMH_IncreaseDamage, {Raise{MineDamage, 5}}},
        {"UMH_MinesLBScript", "LB", LB, Info::Mines::UMH_IncreaseDamage, {Raise{MineDamage, 10}}},
        {"UMH_MinesLTScript", "LT", LT, Info::Mines::UMH_IncreaseDamage, {Raise{MineDamage, 10}}},
        {"UMH_MinesRScript", "R", R, Info::Mines::UMH_DecreaseCost, {Raise{Cost, 1}}},
        {"UMH_MinesRBScript", "RB", RB, Info::Mines::UMH_DecreaseCost, {Raise{Cost, 1}}},
        {"UMH_MinesRTScript", "RT", RT, Info::Mines::UMH_DecreaseCost, {Raise{Cost, 1}}},
    }}},
    {Subject::Region, 0.5f, 1, {{
        {"UMH_RegionFinalUpgradeScript", "FinalRegion", Heart, Info::Regions::UMH_IncreaseIncomeMoney,
         {Raise{Income, 3}}, 1500},
        {"UMH_RegionLScript", "LRegion", L, Info::Regions::UMH_IncreaseIncomeMoney, {Raise{Income, 1}}},
        {"UMH_RegionLBScript", "LBRegion", LB, Info::Regions::UMH_IncreaseIncomeMoney, {Raise{Income, 1}}},
        {"UMH_RegionLTScript", "LTRegion", LT, Info::Regions::UMH_IncreaseIncomeMoney, {Raise{Income, 1}}},
        {"UMH_RegionRScript", "RRegion", R, Info::Regions::UMH_IncreaseIncomeMoney, {Raise{Income, 1}}},
        {"UMH_RegionRBScript", "RBRegion", RB, Info::Regions::UMH_IncreaseIncomeMoney, {Raise{Income, 1}}},
        {"UMH_RegionRTScript", "RTRegion", RT, Info::Regions::UMH_IncreaseIncomeMoney, {Raise{Income, 1}}},
    }}},
    {Subject::Artillery, 1.5f, 1, {{
        {"UMH_UnlockArtilleryScript", "", Heart, Info::Artillery::UMH_UnlockArtilleryScript},
        {"UMH_ArtilleryLScript", "L", L, Info::Artillery::UMH_IncreaseDamage, {Raise{SupportDamage, 10}}},
        {"UMH_ArtilleryLBScript", "LB", LB, Info::Artillery::UMH_DecreaseCost, {Raise{Cost, 20}}},
        {"UMH_ArtilleryLTScript", "LT", LT, Info::Artillery::UMH_IncreaseAccuracy,
         {Raise{SupportAccuracy, 0.75f}}},
        {"UMH_ArtilleryRScript", "R", R, Info::Artillery::UMH_DecreaseDeltaTime,
         {Raise{SupportDeltaTime, 0.2f}}},
        {"UMH_ArtilleryRBScript", "RB", RB, Info::Artillery::UMH_IncreaseStrikesCount,
         {Raise{SupportStrikes, 1}}},
        {"UMH_ArtilleryRTScript", "RT", RT, Info::Artillery::UMH_DecreaseReloadTime, {Raise{SupportReload, 1}}},
    }}},
    {Subject::Sniper, -2, 2, {{
        {"UMH_UnlockSniperScript", "", Heart, Info::Sniper::UMH_UnlockSniperScript},
        {"UMH_SniperLScript", "L", L, Info::Sniper::UMH_IncreaseEnemyDetectionDistance,
         {Raise{CrewRange, 0.3f}}},
        {"UMH_SniperLBScript", "LB", LB, Info::Sniper::UMH_IncreaseAccuracy, {Raise{CrewAccuracy, 4}}},
        {"UMH_SniperLTScript", "LT", LT, Info::Sniper::UMH_DecreaseCost, {Raise{Cost, 8}}},
        {"UMH_SniperRScript", "R", R, Info::Sniper::UMH_IncreaseSpeed, {Raise{CrewSpeed, 0.025f}}},
        {"UMH_SniperRBScript", "RB", RB, Info::Sniper::UMH_DecreaseReloadTime, {Raise{CrewReload, 0.2f}}},
        {"UMH_SniperRTScript", "RT", RT, Info::Sniper::UMH_IncreaseEnemyDetectionDistance,
         {Raise{CrewRange, 0.3f}}},
    }}},
    {Subject::Tank, 0, 2, {{
        {"UMH_UnlockTankScript", "", Heart, Info::Tank::UMH_UnlockTankScript},
        {"UMH_TankLScript", "L", L, Info::Tank::UMH_IncreaseEnemyDetectionDistance, {Raise{CrewRange, 0.5f}}},
        {"UMH_TankLBScript", "LB", LB, Info::Tank::UMH_IncreaseAccuracy, {Raise{CrewAccuracy, 1}}},
        {"UMH_TankLTScript", "LT", LT, Info::Tank::UMH_DecreaseCost, {Raise{Cost, 100}}},
        {"UMH_TankRScript", "R", R, Info::Tank::UMH_IncreaseSpeed, {Raise{CrewSpeed, 0.025f}}},
        {"UMH_TankRBScript", "RB", RB, Info::Tank::UMH_DecreaseReloadTime, {Raise{CrewReload, 2}}},
        {"UMH_TankRTScript", "RT", RT, Info::Tank::UMH_IncreaseCannonShootSpeed,
         {Raise{CannonShootSpeed, 0.05f}}},
    }}},
    {Subject::Gas, 2, 2, {{
        {"UMH_UnlockGasScript", "", Heart, Info::Gas::UMH_UnlockGasScript},
        {"UMH_GasLScript", "L", L, Info::Gas::UMH_IncreaseAccuracy, {Raise{SupportAccuracy, 0.75f}}},
        {"UMH_GasLBScript", "LB", LB, Info::Gas::UMH_DecreaseCost, {Raise{Cost, 20}}},
        {"UMH_GasLTScript", "LT", LT, Info::Gas::UMH_DecreaseDeltaTime, {Raise{SupportDeltaTime, 0.2f}}},
        {"UMH_GasRScript", "R", R, Info::Gas::UMH_IncreaseStrikesCount, {Raise{SupportStrikes, 1}}},
        {"UMH_GasRBScript", "RB", RB, Info::Gas::UMH_DecreaseReloadTime, {Raise{SupportReload, 2}}},
        {"UMH_GasRTScript", "RT", RT, Info::Gas::UMH_IncreaseDamage, {Raise{SupportDamage, 50}}},
    }}},
    {Subject::Tank, -0.5f, 3, {{
        {"UMH_TankFinalSpeedScript", "FS", Heart, Info::Tank::UMH_IncreaseSpeed, {Raise{CrewSpeed, 0.1f}}},
        {"UMH_TankSpeed0Script", "S0", RT, Info::Tank::UMH_IncreaseSpeed, {Raise{CrewSpeed, 0.025f}}},
        {"UMH_TankSpeed1Script", "S1", R, Info::Tank::UMH_IncreaseSpeed, {Raise{CrewSpeed, 0.025f}}},
        {"UMH_TankSpeed2Script", "S2", RB, Info::Tank::UMH_IncreaseSpeed, {Raise{CrewSpeed, 0.025f}}},
        {"UMH_TankSpeed3Script", "S3", LB, Info::Tank::UMH_IncreaseSpeed, {Raise{CrewSpeed, 0.025f}}},
        {"UMH_TankSpeed4Script", "S4", L, Info::Tank::UMH_IncreaseSpeed, {Raise{CrewSpeed, 0.025f}}},
        {"UMH_TankSpeed5Script", "S5", LT, Info::Tank::UMH_IncreaseSpeed, {Raise{CrewSpeed, 0.025f}}},
    }}},
    {Subject::Tank, 0.5f, 3, {{
        {"UMH_TankFinalArmorScript", "AF", Heart, Info::Tank::UMH_IncreaseArmor,
         {{{Armor, 10}, {RoofArmor, 10}, {CrewSpeed, 0.01f}}}},
        {"UMH_TankRoofArmor0Script", "RA0", RT, Info::Tank::UMH_IncreaseRoofArmor,
         {{{RoofArmor, 10}, {CrewSpeed, 0.01f}}}},
        {"UMH_TankRoofArmor1Script", "RA1", R, Info::Tank::UMH_IncreaseRoofArmor,
         {{{RoofArmor, 10}, {CrewSpeed, 0.01f}}}},
        {"UMH_TankRoofArmor2Script", "RA2", RB, Info::Tank::UMH_IncreaseRoofArmor,
         {{{RoofArmor, 10}, {CrewSpeed, 0.01f}}}},
        {"UMH_TankArmor0Script", "A0", LB, Info::Tank::UMH_IncreaseArmor, {{{Armor, 10}, {CrewSpeed, 0.01f}}}},
        {"UMH_TankArmor1Script", "A1", L, Info::Tank::UMH_IncreaseArmor, {{{Armor, 10}, {CrewSpeed, 0.01f}}}},
        {"UMH_TankArmor2Script", "A2", LT, Info::Tank::UMH_IncreaseArmor, {{{Armor, 10}, {CrewSpeed, 0.01f}}}},
    }}},
    {Subject::Tank, 0, 4, {{
        {"UMH_TankFinalCannonScript", "FC", Heart, Info::Tank::UMH_IncreaseCannonShootSpeed,
         {{{CannonShootSpeed, 0.1f}, {CannonAccuracy, 5}, {CannonDamage, 10}}}},
        {"UMH_TankCannon0Script", "C0", RT, Info::Tank::UMH_IncreaseCannonShootSpeed,
         {Raise{CannonShootSpeed, 0.1f}}},
        {"UMH_TankCannon1Script", "C1", R, Info::Tank::UMH_IncreaseCannonDamage, {Raise{CannonDamage, 10}}},
        {"UMH_TankCannon2Script", "C2", RB, Info::Tank::UMH_IncreaseCannonAccuracy,
         {Raise{CannonAccuracy, 10}}},
        {"UMH_TankCannon3Script", "C3", LB, Info::Tank::UMH_IncreaseCannonAccuracy,
         {Raise{CannonAccuracy, 10}}},
        {"UMH_TankCannon4Script", "C4", L, Info::Tank::UMH_IncreaseCannonDamage, {Raise{CannonDamage, 10}}},
        {"UMH_TankCannon5Script", "C5", LT, Info::Tank::UMH_IncreaseCannonShootSpeed,
         {Raise{CannonShootSpeed, 0.1f}}},
    }}},
};
// clang-format on

}  // namespace

// The heart comes first in every flower, but the petals follow no common order: the three later
// tank flowers run RT, R, RB, LB, L, LT, unlike the Petal enum. Look a hexagon up by its Place,
// not by its index. A changed Name also changes SavedName, and a changed suffix changes
// UpgradeName, so hexagons with the same wording must keep different suffixes. Steps are written
// as positive numbers even where the value falls: Raise{CrewReload, 0.1f} shortens the reload by
// 0.1, while a negative step would be skipped by ApplyHexagon.
std::span<const Flower> CampaignFlowers() {
    // The table lives as long as the program, so the span and references to its entries stay valid
    // and may be kept. An entry with several raises gives all of them for one price:
    // UMH_TankFinalArmorScript costs 1000 and adds 10 to the armour, 10 to the roof armour and
    // 0.01 to the speed, though its question names only the first 10. The order of raises
    // therefore decides what the player reads, and the first one also decides whether the hexagon
    // counts as an unlock.
    return kFlowers;
}

}  // namespace parapet
