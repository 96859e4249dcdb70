#pragma once

#include "engine/scripts/script.hpp"
#include "state/region_record.hpp"

namespace parapet {

class RegionScript;

// The panel of colours with which the player marks the chosen region. Setting a mark uses one from the stock;
// taking it off is free.
class AddMarkPanelScript final : public Script {
public:
    static inline Ref<AddMarkPanelScript> This;

    static Color MarkColor(MarkState mark);

    // Opens the panel for a region, or closes it for none.
    static void SomeRegionChoosed(RegionScript* region);
    // Shows the colours while there are marks in stock, and otherwise a notice.
    static void MarksValueChanged();
    static void SomeMarkButtonPressed(MarkState mark);

private:
    void OnCreate() override { This = this; }

    void ShowCheckMarks();

    Ref<RegionScript> region_;
};

void BuildMarksPanel(Node& hud);

}  // namespace parapet
