#pragma once

#include "battle/hud/crew_buttons.hpp"
#include "campaign/upgrades/improvement.hpp"

// What the endless battle adds to the battle's screen: money, the opponent's level, and buttons with prices.
namespace parapet {

// Buys a crew. It stays locked until its kind's line of upgrades is complete. One class serves every kind:
// AtrictionRiflemanCrewButtonScript, never locked,
// AtrictionAssaultCrewButtonScript,
// AtrictionMachinegunCrewButtonScript,
// AtrictionSniperCrewButtonScript,
// AtrictionOfficerCrewButtonScript, never locked, and
// AtrictionTankCrewButtonScript.
class AtrictionBehaviourCrewButtonScript final : public CrewButtonScript {
public:
    static inline ByCrew<Ref<AtrictionBehaviourCrewButtonScript>> This;

    explicit AtrictionBehaviourCrewButtonScript(CrewKind kind) : CrewButtonScript(kind) {}

    void CrewUnlockedInDataForSave() { ShowLock(); }
    void UpdateText();

private:
    void OnCreate() override;
    void Clicked() override;
    void StartReloadActions() override;
    void AfterReloadActions() override { SetReady(true); }

    bool IsCrewTypeUnlockedInSaveData() const;
    int Price() const;
    void ShowLock();
};

// The price on a support's button: AtrictionMortarTextScript, AtrictionArtilleryTextScript,
// AtrictionAntiTankTextScript or AtrictionGasTextScript.
class AtrictionSupportButtonTextScript final : public Script {
public:
    static inline BySupport<Ref<AtrictionSupportButtonTextScript>> This;

    explicit AtrictionSupportButtonTextScript(SupportKind kind) : kind_(kind) {}

    void UpdateText();

private:
    void OnCreate() override;

    SupportKind kind_;
};

// Buys one mine, which is laid at once.
class AtrictionModeAddMineButtonScript final : public ButtonScript {
public:
    static inline Ref<AtrictionModeAddMineButtonScript> This;

    static void InstantiateMe();
    void UpdateText();

private:
    void OnCreate() override;
    void Clicked() override;
};

class AtrictionModeMoneyTextScript final : public Script {
    void OnEnable() override;
    void UpdateText();
};

class AtrictionModeBotLevelTextScript final : public Script {
public:
    static void UpdateText();

private:
    void OnCreate() override;

    static inline Ref<Label> Text;
};

// The money and the level, on either side of where the stalemate countdown would be.
void AddAttritionLabels(Node& countdown);
void AddAttritionCrewButton(Node& slot, CrewKind kind);
void AddSupportCostLabel(Node& buttonParts, SupportKind kind);

// For the upgrade menu.
void ShowUnlockedOnHud(Subject subject);
void ShowPriceOnHud(Subject subject);

}  // namespace parapet
