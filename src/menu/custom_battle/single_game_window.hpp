#pragma once

#include "foundation/widgets/screen_anchor.hpp"
#include "menu/common/side_selector.hpp"
#include "menu/custom_battle/field_ruler.hpp"
#include "menu/custom_battle/number_fields.hpp"
#include "menu/custom_battle/trench_sliders.hpp"
#include "state/menu_records.hpp"

namespace parapet {

// The window in which a custom battle is set up. Its widgets find each other through it.
class MainMenuSingleGameWindowScript final : public Script {
public:
    // The saved record as the menu found it.
    static inline SingleGameSaveData _SingleGameSaveData;

    static inline Ref<Node> TR;
    static inline Ref<SliderMainMenuFieldSizeScript> _SliderMainMenuFieldSizeScript;
    static inline Ref<NumberOfTrenchesInputFieldScript> _NumberOfTrenchesInputFieldScript;
    static inline Ref<NumberOfMinesInputFieldScript> _NumberOfMinesInputFieldScript;
    static inline Ref<TrenchesPositionsSlidersControllerScript> TrenchSliders;

    static void LoadOrInitSingleGameSaveData();
    // A record of what the window shows.
    static SingleGameSaveData GetCurrentInputedDataForSave();
    // Shows the fields of what the record has unlocked, and an unlock button for all else.
    static void ShowUnlocks(const SingleGameSaveData& record);

private:
    void OnCreate() override;
};

// Moves the window's right part so that the launch button keeps its distance from the edge of the view.
class MM_RightPartButtonsScript final : public Script, public IEditPositionByScreenSize {
    void OnCreate() override;
};

// The window's side selector. The choice goes straight into `BattleData`, with the player as the attacker.
class MM_SG_FlagsControllerScript final : public FlagsControllerScript {
public:
    static void SetCountries(Front front, Side playerSide);

private:
    Front ChosenFront() const override;
    void ShowSides() override;
};

// The picture of one side's crew of a kind, in the uniform of the country that fights there.
class CrewPortraitScript final : public Script {
public:
    CrewPortraitScript(Side side, CrewKind kind) : side_(side), kind_(kind) {}

private:
    void OnEnable() override;

    Side side_;
    CrewKind kind_;
};

}  // namespace parapet
