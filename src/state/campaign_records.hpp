#pragma once

#include "state/hexagon_states.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// Something that has a price.
struct BuyType {
    int Cost = 0;

    void PlusCost(int plussedValue) { Cost += plussedValue; }

    bool operator==(const BuyType&) const = default;
};

// Something that must be unlocked before it can be bought.
struct LockedType : BuyType {
    bool IsUnlocked = false;

    void Unlock() { IsUnlocked = true; }

    bool operator==(const LockedType&) const = default;
};

// Something held in stock. What is bought in one turn is delivered at the turn change.
struct InventoryType : LockedType {
    int PurchasedOnNextRound = 0;
    int CurrentValue = 0;

    void PlusPurchasedValue(int plussedValue) { PurchasedOnNextRound += plussedValue; }
    void PlusCurrentValue(int plussedValue) { CurrentValue += plussedValue; }
    void SetCurrentValue(int newValue) { CurrentValue = newValue; }
    void PlusPurchasedOnNextRound_toCurrentValue__ResetPurchasedValue();

    bool operator==(const InventoryType&) const = default;
};

// One side's money, prices, stock and upgrades in a campaign.
struct CampainDataForSave {
    // The values given here are those of a new campaign on either front.
    struct UpgradesData {
        struct GeneralData {
            bool operator==(const GeneralData&) const = default;
        };

        struct Trenches {
            int Cost001Point = 2;  // The price of 0.01 trench points.

            void PlusCost(int plussedValue) { Cost001Point += plussedValue; }

            bool operator==(const Trenches&) const = default;
        };

        struct Intellegence : InventoryType {
            short NumberOfDivorcingDays = 1;  // Turn changes for which a revealed region stays revealed.

            void SetNumberOfDivorcingDays(short newValue);

            bool operator==(const Intellegence&) const = default;
        };

        struct RegionsData {
            short PlussedMoneyPerMove = 10;  // Income for each region held.

            void PlusIncomeMoneyPerMoveValue(short plussedValue);

            bool operator==(const RegionsData&) const = default;
        };

        BuyType Rifleman{50};
        LockedType Assault{{40}};
        LockedType Machinegun{{30}};
        LockedType Sniper{{50}};
        BuyType Officer{30};
        GeneralData General;
        LockedType _Tanks{{800}};
        InventoryType Mortar{{{80}}};
        InventoryType Artillery{{{100}}};
        InventoryType AntiTank{{{150}}};
        InventoryType _Gas{{{200}}};
        InventoryType _Mines{{{4}}};
        Trenches _Trenches;
        Intellegence _Intellegence{{{{30}}}};
        InventoryType _Marks{{{20}, true}};
        UpgradeMenuButtonsStates _UpgradeMenuButtonsData;
        RegionsData _RegionsData;
        int CurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn = 0;
        int CurrentNumberOfAvaliableForWatchingAdClipsFromWatchAdClipButton = 0;

        BuyType& Crew(CrewKind kind);
        const BuyType& Crew(CrewKind kind) const;
        bool IsUnlocked(CrewKind kind) const;
        InventoryType& Support(SupportKind kind);
        const InventoryType& Support(SupportKind kind) const;

        void ResetCurrentAvaliablePlayerNumberOfUpgradesInCurrentTurn();
        void ResetCurrentNumberOfAvaliableForWatchingAdClipsFromWatchAdClipButton();
        // These two stop at 0 and then return false.
        bool PlusCurrentAvaliablePlayerNumberOfUpgradesInCurrentTurnValue(int plussedValue);
        bool PlusCurrentNumberOfAvaliableForWatchingAdClipsFromWatchAdClipButton(int plussedValue);

        bool operator==(const UpgradesData&) const = default;
    };

    UpgradesData Upgrades;
    int Money = 0;

    // Called after every payment to or by the player, for the map to refresh its money label.
    static inline void (*OnPlayerMoneyChanged)() = nullptr;

    static CampainDataForSave ForNewCampaign(Front front);
    // Returns 0, or the shortfall as a negative number when the money does not suffice and nothing is paid.
    int PlusMoney(int plussedValue, bool isPlayer);

    bool operator==(const CampainDataForSave&) const = default;
};

// The running totals that the window at the end of a campaign shows.
struct CampainStats {
    BySide<CrewCounts> CrewsLosses;
    BySide<CrewCounts> CrewsProduced;
    SupportCounts SupportsSpended;
    BySide<CrewCounts> CrewsRetreatLosses;

    bool operator==(const CampainStats&) const = default;
};

}  // namespace parapet
