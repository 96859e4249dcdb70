#pragma once

#include "campaign/hud/amount_slider.hpp"
#include "campaign/hud/map_button.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

class RegionScript;

// The number of crews of one kind to order.
class SliderCraftScript final : public AmountSliderScript {
public:
    explicit SliderCraftScript(CrewKind kind);

private:
    void WindowClosedConfirmed() override;
    void Released() override;
    int UnitCost() const override;

    CrewKind kind_;
};

// The window in which a region builds production centres and orders crews. Each kind's row has a slider, a
// Build button while there is no centre, or a notice while the kind is locked.
class CraftControllerScript final : public Script {
public:
    static inline Ref<Node> TR;
    static inline Ref<RegionScript> CurrentRegion;
    static inline ByCrew<Ref<SliderCraftScript>> _SliderCraftScript;

    static void ActivateCraftWindow();
    static void CraftWindowDeactivated(bool isOKbuttonPressed);

    static void ShowRows();
    static void CalculateAndSetLimitValues();

private:
    void OnCreate() override;
};

class CraftWindowBuildCrewButtonScript final : public MapButtonScript {
public:
    explicit CraftWindowBuildCrewButtonScript(CrewKind kind) : kind_(kind) {}

private:
    void Clicked() override;

    CrewKind kind_;
};

class CraftWindowOkButtonScript final : public UniqueMapButton<CraftWindowOkButtonScript> {
    void Clicked() override { CraftControllerScript::CraftWindowDeactivated(true); }
};

// The green "+" of Craft mode. It comes out from under the crews panel as that slides in.
class CraftMode_AddNewCrewsButtonScript final : public UniqueMapButton<CraftMode_AddNewCrewsButtonScript> {
public:
    static void SetActive(bool isActive);

private:
    void OnEnable() override;
    void Clicked() override;

    void FollowPanel(float openness);
};

void BuildAddCrewsButton(Node& holder);
void BuildCraftWindow(Node& hud);

}  // namespace parapet
