#pragma once

#include "campaign/hud/amount_slider.hpp"
#include "campaign/hud/map_button.hpp"
#include "campaign/map/region_data.hpp"

namespace parapet {

// The panel at the left with the chosen region's trench points and mines.
class Trenches_Mines_Marks_PanelScript final : public Script {
public:
    static inline Ref<Trenches_Mines_Marks_PanelScript> This;

    static void OpenPanel_ActInputCollider_ChangeText(const RegionData& region);
    static void ClosePanel_DeactInputCollider();

private:
    void OnCreate() override { This = this; }
};

// The panel's "+".
class AddMines_TrenchesToRegionButtonScript final
    : public UniqueMapButton<AddMines_TrenchesToRegionButtonScript> {
    void Clicked() override;
};

// The window in which the chosen region gets trench points for money, and mines out of the stock.
class AddMines_TrenchesWindowController final : public Script {
public:
    static inline Ref<Node> TR;

    static void OpenWindow();
    static void CloseWindow();

private:
    void OnCreate() override { TR = Self(); }
};

// Its value is in hundredths of a point.
class AddTrenchesSliderScript final : public AmountSliderScript {
public:
    static inline Ref<AddTrenchesSliderScript> This;

    AddTrenchesSliderScript();

private:
    void OnCreate() override;
    void SetLimits() override;
    void WindowClosedConfirmed() override;
    int UnitCost() const override;
    std::string ValueText() const override;
};

// Lays mines out of the stock; the window's _AddMinesSliderScript.
class AddMinesSliderScript final : public AmountSliderScript {
public:
    AddMinesSliderScript();

private:
    void SetLimits() override;
    void WindowClosedConfirmed() override;
};

class OkButtonAddMinesAndTrenchesScript final : public UniqueMapButton<OkButtonAddMinesAndTrenchesScript> {
    void Clicked() override;
};

void BuildDefencesPanel(Node& hud);
void BuildDefencesWindow(Node& hud);

}  // namespace parapet
