/*
 * Turns a catalogue entry into everything the campaign needs of it: the names under which it is
 * known, the question put to the player, its place in the menu and its effect on a side.
 * ApplyHexagon sends each raise to one of three stores, which are the subject's own record, the
 * region's income or the battle statistics behind UnitStat. UnlockSingleGameData works apart from
 * this, on the saved settings of custom battles, so an unlock that should count in both places
 * needs both calls.
 */
#include "campaign/upgrades/hexagon_catalogue.hpp"

#include "campaign/upgrades/menu_board.hpp"
#include "foundation/texts/texts_upgrade_menu.hpp"
#include "state/campaign_data.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

// The reference lets Unlock and PlusCost change the side's own record. Region has no record here,
// and ApplyHexagon asks for none, because the region's hexagons raise nothing but Income; a Cost
// or an Unlock given to them would throw.
LockedType& RecordOf(Subject subject, CampainDataForSave::UpgradesData& upgrades) {
    if (IsSupport(subject))
        return upgrades.Support(SupportOf(subject));
    switch (subject) {
    case Subject::Assault:
        return upgrades.Assault;
    case Subject::Machinegun:
        return upgrades.Machinegun;
    case Subject::Sniper:
        return upgrades.Sniper;
    case Subject::Tank:
        return upgrades._Tanks;
    case Subject::Mines:
        return upgrades._Mines;
    case Subject::Intellegence:
        return upgrades._Intellegence;
    default:
        throw std::logic_error("this is never locked in a campaign");
    }
}

}  // namespace

// Swaps the ending: "UMH_AssaultLScript" gives "UMH_AssaultLState". The region's heart breaks the
// pattern, as the rule would give "UMH_RegionFinalUpgradeState".
std::string CampaignHexagon::SavedName() const {
    if (Name == "UMH_RegionFinalUpgradeScript")
        return "UMH_RegionFinalState";
    return std::string(Name.substr(0, Name.rfind("Script"))) + "State";
}

// The suffix tells apart hexagons that share a wording, such as the six petals of the region.
std::string CampaignHexagon::UpgradeName() const {
    return Wording() + std::string(NameSuffix);
}

// An unlocking hexagon asks about its wording alone, while the others add the first raise's step.
// For UMH_AssaultRScript that is the wording, "12? ", the price words and "1000.".
std::string CampaignHexagon::Message() const {
    const auto& words = TextsUpgradeMenu::WindowUnlockSomethingText;
    const std::string price = words[1]() + ToText(Cost) + ".";
    if (Unlocks())
        return words[0]() + Wording() + "? " + price;
    const bool breaksLine = Raises[0].What == Stat::Income || Name == "UMH_TankFinalCannonScript";
    return Wording() + ToText(Raises[0].Step) + (breaksLine ? "?\n" : "? ") + price;
}

// A row counts downwards, hence the minus. Hearts stand three pitches apart, so that the petals of
// neighbouring flowers touch: the L petal of the flower at column -1, row 0 lies at -3 - 1 = -4
// pitches, which is x = -15.45 and y = 20.
Vec2 Flower::PositionOf(Petal petal) const {
    // In pitches from the heart, by Petal.
    const Vec2 offsets[] = {{0, 0}, {-1, 0}, {-0.5f, -1}, {-0.5f, 1}, {1, 0}, {0.5f, -1}, {0.5f, 1}};
    constexpr float kTopRow = 20;
    constexpr float kPitchesApart = 3;
    return Vec2{0, kTopRow} + (Vec2(Column, -Row) * kPitchesApart + offsets[IndexOf(petal)]) * kHexagonPitch;
}

void ApplyHexagon(const CampaignHexagon& hexagon, Subject subject, Side side) {
    auto& upgrades = CampainDataScript::_CampainDataForSave[side].Upgrades;
    if (hexagon.Unlocks()) {
        RecordOf(subject, upgrades).Unlock();
        return;
    }
    // Raises has three places, and those left unfilled hold Unlock with a step of 0. The test for
    // a positive step passes over them; without it Improve would throw on Unlock. A cost step is
    // positive in the table and is negated here, so 12 takes 12 off the price.
    for (const auto& [what, step] : hexagon.Raises) {
        if (what == Stat::Cost)
            RecordOf(subject, upgrades).PlusCost(-RoundToInt(step));
        else if (what == Stat::Income)
            upgrades._RegionsData.PlusIncomeMoneyPerMoveValue(static_cast<short>(step));
        else if (step > 0)
            UnitStat(subject, what, side).Improve(step);
    }
}

// Intelligence has no setting to unlock, so it leaves before anything is loaded. The last branch
// takes whatever is neither a crew nor a support, so of the remaining subjects only Mines belongs
// here. The settings are loaded, changed in one place and saved whole, which keeps the other
// choices as they were.
void UnlockSingleGameData(Subject subject) {
    if (subject == Subject::Intellegence)
        return;
    SingleGameSaveData settings = SaveLoadScript::LoadMainMenuSingleGameWindowData();
    if (IsCrew(subject))
        settings.UnlockCrewsEnabled(CrewOf(subject));
    else if (IsSupport(subject))
        settings.UnlockSupportsEnabled(SupportOf(subject));
    else
        settings.UnlockMines();
    SaveLoadScript::SaveMainMenuSingleGameWindowScript(settings);
}

}  // namespace parapet
