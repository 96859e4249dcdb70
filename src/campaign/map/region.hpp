#pragma once

#include "campaign/map/region_data.hpp"
#include "foundation/widgets/button.hpp"

namespace parapet {

// The face of a region: it wears its owner's colour and the player's mark, and turns taps into choices and
// orders.
class RegionScript final : public UIButtonsScript {
public:
    int Index() const { return Self().SiblingIndex(); }
    RegionData& Data() const;
    // Shows a change to the record.
    void Refresh() const;

    void ShowOwnerAndMark();
    void SetMarkState(MarkState newMarkState);

    // The choice has gone elsewhere.
    void AnotherRegionSelected();
    void PlayerInteractionWithRegionsModeSwitchedWhenIWasCHoosed();

private:
    void MouseDown() override {}
    void MouseUp() override;

    void OwnRegionTappedInBattleMode();
    void OwnRegionTappedInCraftMode();
    void EnemyRegionTapped();

    bool IsChosen() const;
    // The chosen region, if it touches this one.
    RegionScript* ChosenNeighbour() const;
    void Choose();
    void PlayerRegionChoosedInTransferMode();
    void PlayerRegionChoosedInCraftMode();

    Color StartColor() const;
    void Paint(Color color);
    void SendInfoToNeighbours(bool isSelected);
    void NeighbourSelected(bool isSelected);
    Routine StartBlink();

    Ref<Node> markLabel_;
};

}  // namespace parapet
