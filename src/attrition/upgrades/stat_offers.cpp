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

constexpr const Text* kCheaper = &Words::Support::Cost::DecreaseCostTo;
constexpr const Text* kTruer = &Words::Support::Accuracy::IncreaseAccuracyTo;
constexpr const Text* kSooner = &Words::Support::ReloadTime::DecreaseReloadTimeTo;

std::vector<StatOffer> CrewOffers(Subject crew) {
    const bool isTank = crew == Subject::Tank;
    std::vector<StatOffer> offers{
        {crew, "Cost", Cost, isTank ? 10.f : 5.f, kCheaper},
        {crew, "Accuracy", CrewAccuracy, 0.25f, kTruer},
        {crew, "DetectionDistance", CrewRange, 0.1f, &Words::Crew::IncreaseEnemyDetectionDistance},
        {crew, "Reload", CrewReload, isTank ? 0.1f : 0.05f, kSooner},
        {crew, "Speed", CrewSpeed, 0.01f, &Words::Crew::IncreaseSpeed},
    };
    constexpr StatOffer kSpecialities[] = {
        {Subject::Assault, "grenadeDamage", GrenadeDamage, 8, &Words::Crew::Assault::IncreaseGrenadeDamage},
        {Subject::Officer, "command", CommandLevel, 0.5f, &Words::Crew::Officer::IncreaseCommandLevel},
        {Subject::Tank, "armor", Armor, 5, &Words::Tank::IncreaseArmorBy, 300},
        {Subject::Tank, "roofArmor", RoofArmor, 5, &Words::Tank::IncreaseRoofArmor},
        {Subject::Tank, "cannonAccuracy", CannonAccuracy, 1, &Words::Tank::IncreaseCannonAccuracy},
        {Subject::Tank, "cannonDamage", CannonDamage, 3, &Words::Tank::IncreaseCannonDamage},
        {Subject::Tank, "cannonSpeed", CannonShootSpeed, 0.1f, &Words::Tank::IncreaseCannonShootSpeed, 300},
    };
    for (const StatOffer& offer : kSpecialities) {
        if (offer.About == crew)
            offers.push_back(offer);
    }
    return offers;
}

std::vector<StatOffer> SupportOffers(Subject support) {
    constexpr BySupport<float> kDamageSteps{30, 20, 30, 30};
    constexpr BySupport<float> kDeltaTimeSteps{0.1f, 0.1f, 0.05f, 0.125f};
    constexpr BySupport<int> kStrikePrices{1000, 1200, 1400, 2000};
    const SupportKind kind = SupportOf(support);
    return {
        {support, "Cost", Cost, 10, kCheaper},
        {support, "Accuracy", SupportAccuracy, 0.1f, kTruer},
        {support, "Damage", SupportDamage, kDamageSteps[kind], &Words::Support::Damage::IncreaseDamageTo},
        {support, "DeltaTime", SupportDeltaTime, kDeltaTimeSteps[kind],
         &Words::Support::DeltaTime::DecreaseDeltaTimeTo, 150},
        {support, "ReloadTime", SupportReload, 0.5f, kSooner},
        {support, "Strikes", SupportStrikes, 1, &Words::Support::StrikesCount::IncreaseStrikesCountTo,
         kStrikePrices[kind]},
    };
}

int LowestPrice(Subject subject) {
    using Limits = UpgradeMenuLimitValuesList;
    if (IsCrew(subject))
        return Limits::CrewsCostLimits[CrewOf(subject)];
    return IsSupport(subject) ? Limits::SupportCostLimits[SupportOf(subject)] : Limits::MinesCostLimit;
}

AtrictionBuyType& PlayersPrice(Subject subject) {
    return PriceOf(subject, AtrictionModeControllerScript::PlayerRecord());
}

UnitStat PlayersStat(const StatOffer& offer) {
    return {offer.About, offer.What, BattleData::PlayerSide()};
}

}  // namespace

UpgradeResult StatOffer::PlusCharactFunc() const {
    if (What == Stat::Cost)
        return PlayersPrice(About).PlusCost(-RoundToInt(Step), LowestPrice(About));
    return PlayersStat(*this).Improve(Step);
}

bool StatOffer::IsCharactsNotReachLimitValue() const {
    return What == Stat::Cost ? PlayersPrice(About).Cost > LowestPrice(About) : PlayersStat(*this).CanImprove();
}

std::string StatOffer::InfoText() const {
    const std::string unit = What == SupportReload ? Words::Support::ReloadTime::Seconds() : "";
    const std::string value =
        What == Stat::Cost ? ToText(PlayersPrice(About).Cost) : ToText(PlayersStat(*this).Value());
    return (*Prefix)() + ToText(Step) + unit + "? \n" + Menu::Price() + ToText(Cost) + "\n" +
           Words::CurrentValue() + value;
}

std::vector<StatOffer> StatOffersFor(Subject subject) {
    if (IsCrew(subject))
        return CrewOffers(subject);
    if (IsSupport(subject))
        return SupportOffers(subject);
    return {{subject, "Cost", Cost, 1, kCheaper},
            {subject, "damage", MineDamage, 3, &Words::Mines::IncreaseDamageBy}};
}

}  // namespace parapet
