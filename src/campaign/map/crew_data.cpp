/*
 * Brings what a region shows on the map into line with its record. Refresh decides whether the
 * numbers may be seen, and each helper then passes a condition and a slot to Keep, which makes,
 * leaves or destroys the copy. Texts are written only when Keep reports that a copy is there.
 * Counters and arrows hang under the two holders found in OnCreate, so that must have run before
 * the first Refresh.
 */
#include "campaign/map/crew_data.hpp"

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/map/map_prefabs.hpp"
#include "campaign/map/region_counters.hpp"
#include "campaign/map/regions_controller.hpp"
#include "campaign/orders/order_arrow.hpp"
#include "engine/scene/prefabs.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

// Makes or removes `copy` of a template as needed, and returns whether it is there.
bool Keep(bool isWanted, Ref<Node>& copy, std::string_view path, Node& parent) {
    if (isWanted && !copy)
        copy = Prefabs::Make(path, &parent);
    // A slot is either null or holds a living copy. Clearing it after Destroy is what lets a later
    // call make a new one.
    if (!isWanted && copy) {
        copy->Destroy();
        copy = nullptr;
    }
    return isWanted;
}

}  // namespace

void CrewDataScript::OnCreate() {
    transitModeValues_ = Self().Parent().Find("TransitModeValues");
    craftModeValues_ = Self().Parent().Find("CraftModeValues");
}

RegionData& CrewDataScript::Data() const {
    return RegionsControllerScript::Regions[index_];
}

bool CrewDataScript::ShowsNumbers() const {
    return Data().Tag() == CampainDataScript::PlayerRegionTag || Data().DivorceDaysCount > 0;
}

void CrewDataScript::Refresh(float time) {
    const bool isShown = ShowsNumbers();
    SetTransitAndCraftGOState();
    Keep(!isShown, intellegenceLabel_, MapPrefabs::IntellegenceLabel,
         Self().Parent().Find("ForIntellegenceLabel"));
    RefreshCrewCounters(isShown, time);
    RefreshDefenceCounters(isShown);
    RefreshCraftCounters(isShown);
    // Every attack is seen coming, but a hidden region's transfers are not.
    RefreshArrows(attackArrows_, Data().AttackTransitionsList, true);
    if (isShown)
        RefreshArrows(transferArrows_, Data().OutTransitionsList, false);
}

void CrewDataScript::SetTransitAndCraftGOState() {
    // Exactly one holder is active. The counters of both modes are refreshed all the same, so the
    // hidden ones stay up to date.
    transitModeValues_->SetActive(!CampainUIScript::IsCraftMode());
    craftModeValues_->SetActive(CampainUIScript::IsCraftMode());
}

void CrewDataScript::RefreshCrewCounters(bool isShown, float time) {
    const CrewCounts& crews = Data().CrewData;
    if (Keep(isShown && AnyCrewsIn(crews), crewCounters_, MapPrefabs::CrewsCounters, *transitModeValues_))
        crewCounters_->Get<CrewsCountersScript>().ChangeValues(crews, time);
}

void CrewDataScript::RefreshDefenceCounters(bool isShown) {
    // Tested after the conversion, so the counter exists only while the figure it would show is
    // above zero.
    const int hundredths = ToHundredths(Data().TrenchesPoints);
    if (Keep(isShown && hundredths > 0, trenchesCounter_, MapPrefabs::TrenchesCounter, *transitModeValues_))
        SetCounterText(*trenchesCounter_, HundredthsText(hundredths));

    const int mines = Data().NumberOfMines;
    if (Keep(isShown && mines > 0, minesCounter_, MapPrefabs::MinesCounter, *transitModeValues_))
        SetCounterText(*minesCounter_, ToText(mines));
}

void CrewDataScript::RefreshCraftCounters(bool isShown) {
    for (const CrewKind kind : kCrewKinds) {
        // Depends on what the region could produce, not on what is ordered, so a counter may well
        // read 0.
        const bool hasCentre = Data().PotencialProducedCrews[kind] > 0;
        if (Keep(isShown && hasCentre, craftCounters_[kind], MapPrefabs::CraftCounters[kind],
                 *craftModeValues_))
            SetCounterText(*craftCounters_[kind], ToText(Data().ProducingCrewsOnTheNextRound[kind]));
    }
}

// First removes the arrows whose order is gone, then makes those that are missing. A removed arrow
// leaves its key behind with a null reference, so the second loop tests the reference and not the
// key. Arrows already there are left as they are, even if the number of crews has changed.
void CrewDataScript::RefreshArrows(Arrows& arrows, const std::map<int, CrewCounts>& orders, bool isAttack) {
    const std::string_view path = isAttack ? MapPrefabs::RedArrow : MapPrefabs::BlueArrow;
    for (auto& [target, arrow] : arrows) {
        if (!orders.contains(target))
            Keep(false, arrow, path, *transitModeValues_);
    }

    for (const auto& [target, crews] : orders) {
        if (Ref<Node>& arrow = arrows[target]; !arrow) {
            arrow = Prefabs::Make(path, transitModeValues_.Get());
            // Takes the region's index as its child index, which holds because BuildRegions adds
            // the regions in index order.
            arrow->Get<ArrowScript>().PointAt(RegionsControllerScript::RegionsTR->Child(target).Position());
        }
    }
}

}  // namespace parapet
