#include <algorithm>

#include "campaign/ai/order_planner.hpp"
#include "campaign/orders/order_rules.hpp"
#include "engine/numbers.hpp"
#include "engine/random.hpp"
#include "state/crew_weights.hpp"

namespace parapet {
namespace {

// By how much a side wants to outweigh its target.
constexpr BySide<float> kGenerateAttackCoef{1.4f, 1.1f};

// A target with this many attackers around it is left to starve.
constexpr std::size_t kSurrounded = 6;

// A region with those of its neighbours that matter to it.
struct Pairing {
    int Region;
    std::vector<int> Partners;
};

// Those with the fewest choices go first.
void SortByPartners(std::vector<Pairing>& pairings) {
    std::ranges::stable_sort(pairings, {}, [](const Pairing& pairing) { return pairing.Partners.size(); });
}

// The thicker the mines, the likelier the attackers are to think better of it.
bool DaresTheMines(const RegionData& target) {
    return target.NumberOfMines < 50 + Random::Range(-10, 11);
}

class AttackPlanner {
public:
    AttackPlanner(RegionMap& regions, Side side) : regions_(regions), side_(side) {}

    void GenerateAttack1Wave_FillListFor2Wave() {
        for (const auto& [target, attackers] : TargetsWithTheirAttackers()) {
            if (attackers.size() < kSurrounded)
                AttackWhereStrongEnough(target, attackers);
        }
    }

    void GenerateAttack_2Wave() {
        std::vector<Pairing> reinforcements;
        for (const int region : MyRegionsWhichCanAttack_In2Wave) {
            reinforcements.push_back({region, NeighboursOf(region, [this](const RegionData& neighbour) {
                                          return neighbour.InvadeRegionTag == TagOf(side_);
                                      })});
        }
        SortByPartners(reinforcements);
        for (const auto& [region, targets] : reinforcements) {
            for (const int target : targets) {
                if (DaresTheMines(regions_[target]))
                    StageAttack(regions_, region, target, AllCrewsThatFit(regions_[region], regions_[target]));
            }
        }
    }

private:
    template <class Test>
    std::vector<int> NeighboursOf(int region, Test passes) const {
        std::vector<int> neighbours = regions_[region].ConnectedRegionsIndexes;
        std::erase_if(neighbours, [&](int neighbour) { return !passes(regions_[neighbour]); });
        return neighbours;
    }

    std::vector<Pairing> TargetsWithTheirAttackers() const {
        std::vector<Pairing> targets;
        for (int target = 0; target < std::ssize(regions_); ++target) {
            if (regions_[target].Owner() == side_)
                continue;
            // The side's neighbours that are not cut off
            // (FillNeighbourMyRegionsForCurrentOpponentCrewsDataScript).
            std::vector<int> attackers = NeighboursOf(target, [this](const RegionData& neighbour) {
                return neighbour.Owner() == side_ && neighbour.EncircledState != IsEncircled::Absolutely;
            });
            if (!attackers.empty())
                targets.push_back({target, std::move(attackers)});
        }
        SortByPartners(targets);
        return targets;
    }

    // The test is cumulative: each attacker adds its strength to that of those before it, and faces one more
    // share of the target's.
    void AttackWhereStrongEnough(int target, const std::vector<int>& attackers) {
        const RegionData& defender = regions_[target];
        float ours = 0;
        float theirs = 0;
        for (const int attacker : attackers) {
            for (const CrewKind kind : kCrewKinds) {
                ours += CrewsCoefs[kind] * regions_[attacker].FreeCrews(kind);
                theirs +=
                    CrewsCoefs[kind] * defender.CrewData[kind] * kGenerateAttackCoef[side_] / attackers.size();
            }
            if (ours > theirs && DaresTheMines(defender))
                StageAttack(regions_, attacker, target, FirstWave(attacker, defender, attackers.size() == 1));
            FillRegionsListFor2Wave(attacker);
        }
    }

    // One of several attackers sends no more of a kind than it takes to outweigh that kind.
    CrewCounts FirstWave(int attacker, const RegionData& defender, bool isAlone) const {
        CrewCounts crews = AllCrewsThatFit(regions_[attacker], defender);
        if (isAlone || !AnyCrewsIn(defender.CrewData))
            return crews;
        for (const CrewKind kind : kCrewKinds)
            crews[kind] =
                std::min(crews[kind], CeilToInt(kGenerateAttackCoef[side_] * defender.CrewData[kind]));
        return crews;
    }

    void FillRegionsListFor2Wave(int region) {
        auto& list = MyRegionsWhichCanAttack_In2Wave;
        if (std::ranges::none_of(kCrewKinds,
                                 [&](CrewKind kind) { return regions_[region].FreeCrews(kind) > 0; }))
            std::erase(list, region);
        else if (std::ranges::find(list, region) == list.end())
            list.push_back(region);
    }

    RegionMap& regions_;
    Side side_;
    std::vector<int> MyRegionsWhichCanAttack_In2Wave;
};

}  // namespace

void PlanAttacks(RegionMap& regions, Side side) {
    AttackPlanner planner(regions, side);
    planner.GenerateAttack1Wave_FillListFor2Wave();
    planner.GenerateAttack_2Wave();
}

CrewCounts AllCrewsThatFit(const RegionData& from, const RegionData& to) {
    CrewCounts crews;
    for (const CrewKind kind : kCrewKinds)
        crews[kind] = OrderLimit(from, to, crews, kind);
    return crews;
}

}  // namespace parapet
