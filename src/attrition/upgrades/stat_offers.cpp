/*
 * Lists what can be bought for each subject once its line is finished, and carries out a purchase.
 * StatOffersFor picks the list for a crew, a support or the mines. An offer then works in one of
 * two ways: a price is lowered directly in the player's record down to a fixed floor, while other
 * statistics go through a UnitStat for the player's side. The same split decides whether a further
 * step is possible and which current value the button shows.
 */
#include "attrition/upgrades/stat_offers.hpp"

#include "attrition/attrition_controller.hpp"
#include "attrition/upgrades/upgrade_lines.hpp"
#include "foundation/texts/battlefield_scene_texts.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

using Menu = BattlefieldSceneTexts::AtrictionModeTexts::UpgradeMenu;
using Words = Menu::Buttons;
using enum Stat;

// Pointers to the texts, which are called when InfoText builds its string and not when the offer
// is made.
constexpr const Text* kCheaper = &Words::Support::Cost::DecreaseCostTo;
constexpr const Text* kTruer = &Words::Support::Accuracy::IncreaseAccuracyTo;
constexpr const Text* kSooner = &Words::Support::ReloadTime::DecreaseReloadTimeTo;

// The price, then the statistics that every crew has (the GS_AM_UM_CrewButtonScript family), then those of one
// kind alone.
std::vector<StatOffer> CrewOffers(Subject crew) {
    // The tank moves in bigger steps: 10 instead of 5 for its price, and 0.1 instead of 0.05 for
    // its reload time.
    const bool isTank = crew == Subject::Tank;
    std::vector<StatOffer> offers{
        // GS_AM_UM_CrewCostButtonScript, which is
        // GS_AM_UM_RiflemanCostButtonScript,
        // GS_AM_UM_AssaultCostButtonScript,
        // GS_AM_UM_MachinegunCostButtonScript,
        // GS_AM_UM_SniperCostButtonScript,
        // GS_AM_UM_OfficerCostButtonScript or
        // GS_AM_UM_TankCostButtonScript.
        {crew, "Cost", Cost, isTank ? 10.f : 5.f, kCheaper},
        // GS_AM_UM_CrewAccuracyButtonScript
        {crew, "Accuracy", CrewAccuracy, 0.25f, kTruer},
        // GS_AM_UM_CrewEnemyDetectDistButtonScript
        {crew, "DetectionDistance", CrewRange, 0.1f, &Words::Crew::IncreaseEnemyDetectionDistance},
        // GS_AM_UM_CrewReloadTimeButtonScript
        {crew, "Reload", CrewReload, isTank ? 0.1f : 0.05f, kSooner},
        // GS_AM_UM_CrewSpeedButtonScript
        {crew, "Speed", CrewSpeed, 0.01f, &Words::Crew::IncreaseSpeed},
    };
    // Offers that belong to one crew alone, picked out below by their subject. A row without a
    // last number costs the default 200. Their order here is the order of the buttons on the
    // board.
    constexpr StatOffer kSpecialities[] = {
        // GS_AM_UM_AssaultGrenadeDamageButtonScript
        {Subject::Assault, "grenadeDamage", GrenadeDamage, 8, &Words::Crew::Assault::IncreaseGrenadeDamage},
        // GS_AM_UM_OfficerCommandLevelButtonScript
        {Subject::Officer, "command", CommandLevel, 0.5f, &Words::Crew::Officer::IncreaseCommandLevel},
        // The GS_AM_UM_TankButtonScript family, in this order:
        // GS_AM_UM_TankArmorButtonScript,
        // GS_AM_UM_TankRoofArmorButtonScript,
        // GS_AM_UM_TankCannonAccuracyButtonScript,
        // GS_AM_UM_TankCannonDamageButtonScript and
        // GS_AM_UM_TankCannonShootSpeedButtonScript.
        {Subject::Tank, "armor", Armor, 5, &Words::Tank::IncreaseArmorBy, 300},
        {Subject::Tank, "roofArmor", RoofArmor, 5, &Words::Tank::IncreaseRoofArmor},
        {Subject::Tank, "cannonAccuracy", CannonAccuracy, 1, &Words::Tank::IncreaseCannonAccuracy},
        {Subject::Tank, "cannonDamage", CannonDamage, 3, &Words::Tank::IncreaseCannonDamage},
        {Subject::Tank, "cannonSpeed", CannonShootSpeed, 0.1f, &Words::Tank::IncreaseCannonShootSpeed, 300},
    };
    // Adds five offers for the tank and one each for the assault crew and the officer. Other crews
    // keep the five common ones.
    for (const StatOffer& offer : kSpecialities) {
        if (offer.About == crew)
            offers.push_back(offer);
    }
    return offers;
}

// Damage, the time step and the price of a further strike differ by kind, so they come from tables
// with one value for each support kind. The remaining steps are the same for all four. A strike
// costs 1000 to 2000, far above the default of 200.
std::vector<StatOffer> SupportOffers(Subject support) {
    constexpr BySupport<float> kDamageSteps{30, 20, 30, 30};
    constexpr BySupport<float> kDeltaTimeSteps{0.1f, 0.1f, 0.05f, 0.125f};
    constexpr BySupport<int> kStrikePrices{1000, 1200, 1400, 2000};
    const SupportKind kind = SupportOf(support);
    return {
        // GS_AM_UM_SupportCostButtonScript, which is
        // GS_AM_UM_MortarCostButtonScript,
        // GS_AM_UM_ArtilleryCostButtonScript,
        // GS_AM_UM_AntiTankCostButtonScript or
        // GS_AM_UM_GasCostButtonScript.
        {support, "Cost", Cost, 10, kCheaper},
        // The GS_AM_UM_SupportButtonScript family, in this order:
        // GS_AM_UM_SupportAccuracyButtonScript,
        // GS_AM_UM_SupportDamageButtonScript,
        // GS_AM_UM_SupportDeltaTimeButtonScript,
        // GS_AM_UM_SupportReloadTimeScript and
        // GS_AM_UM_SupportStrikesCountButtonScript.
        {support, "Accuracy", SupportAccuracy, 0.1f, kTruer},
        {support, "Damage", SupportDamage, kDamageSteps[kind], &Words::Support::Damage::IncreaseDamageTo},
        {support, "DeltaTime", SupportDeltaTime, kDeltaTimeSteps[kind],
         &Words::Support::DeltaTime::DecreaseDeltaTimeTo, 150},
        {support, "ReloadTime", SupportReload, 0.5f, kSooner},
        {support, "Strikes", SupportStrikes, 1, &Words::Support::StrikesCount::IncreaseStrikesCountTo,
         kStrikePrices[kind]},
    };
}

// What is neither crew nor support is taken to be the mines. The floor is the same limit that
// IsCharactsNotReachLimitValue tests, so a button goes off sale just when its price can fall no
// further.
int LowestPrice(Subject subject) {
    using Limits = UpgradeMenuLimitValuesList;
    if (IsCrew(subject))
        return Limits::CrewsCostLimits[CrewOf(subject)];
    return IsSupport(subject) ? Limits::SupportCostLimits[SupportOf(subject)] : Limits::MinesCostLimit;
}

// What a cost button lowers: its GetItemCostInDataForSave is this price's Cost.
AtrictionBuyType& PlayersPrice(Subject subject) {
    return PriceOf(subject, AtrictionModeControllerScript::PlayerRecord());
}

// Made afresh for each call and bound to the player's side, so the computer's statistics are not
// touched by an offer.
UnitStat PlayersStat(const StatOffer& offer) {
    return {offer.About, offer.What, BattleData::PlayerSide()};
}

}  // namespace

// In StatOffer's methods a bare Cost is the field, what the step costs, and hides the enumerator
// of that name. The statistic must therefore be written Stat::Cost, unlike in the free functions
// above.
UpgradeResult StatOffer::PlusCharactFunc() const {
    // The cost buttons, GS_AM_UM_CostButtonScript, lower a price as far as its floor.
    if (What == Stat::Cost)
        return PlayersPrice(About).PlusCost(-RoundToInt(Step), LowestPrice(About));
    // Step goes in positive even for a reload time, which has to fall; the direction is left to
    // Improve. A price is different: its step is negated here, so the tank's 10 becomes -10.
    return PlayersStat(*this).Improve(Step);
}

// A price exactly at its floor is no longer on sale. One that is above it by less than a step
// still is, and that last step is a short one.
bool StatOffer::IsCharactsNotReachLimitValue() const {
    return What == Stat::Cost ? PlayersPrice(About).Cost > LowestPrice(About) : PlayersStat(*this).CanImprove();
}

// Three lines: the question with the step, the price of the step, and the current value. Supports'
// reload time alone gets a unit; crews share its wording but have another Stat, and so show a bare
// number. For a cost offer two prices appear: Cost is what the step costs, the value below is what
// the subject itself costs now.
std::string StatOffer::InfoText() const {
    const std::string unit = What == SupportReload ? Words::Support::ReloadTime::Seconds() : "";
    const std::string value =
        What == Stat::Cost ? ToText(PlayersPrice(About).Cost) : ToText(PlayersStat(*this).Value());
    return (*Prefix)() + ToText(Step) + unit + "? \n" + Menu::Price() + ToText(Cost) + "\n" +
           Words::CurrentValue() + value;
}

// Gives ten offers for the tank, six for the officer, the assault crew and each support, five for
// other crews and two for the mines. AddUpgradeButtons sets its rows by these counts, so a seventh
// offer for another subject would give it a second row as well.
std::vector<StatOffer> StatOffersFor(Subject subject) {
    if (IsCrew(subject))
        return CrewOffers(subject);
    if (IsSupport(subject))
        return SupportOffers(subject);
    // GS_AM_UM_MinesCostButtonScript and GS_AM_UM_MinesDamageButtonScript.
    return {{subject, "Cost", Cost, 1, kCheaper},
            {subject, "damage", MineDamage, 3, &Words::Mines::IncreaseDamageBy}};
}

}  // namespace parapet
