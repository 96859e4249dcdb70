/*
 * Fills the custom-battle window from the saved record, reads it back into a new record, and
 * writes the chosen countries into BattleData. The record must be loaded before the window is
 * created, since OnCreate reads it. OnCreate publishes the window's node and widgets as static
 * references, through which the ruler, the number fields and the sliders reach one another. The
 * unlocked state is kept nowhere but in the rows themselves: a row whose counts are active is
 * unlocked.
 */
#include "menu/custom_battle/single_game_window.hpp"

#include "engine/graphics/camera.hpp"
#include "menu/common/menu_kit.hpp"
#include "state/battle_data.hpp"
#include "state/kind_art.hpp"
#include "state/save_load.hpp"

namespace parapet {
namespace {

using Window = MainMenuSingleGameWindowScript;

constexpr BySide<const char*> kFieldNames{"Counts/Left", "Counts/Right"};

Node& RowOf(CrewKind kind) {
    // The rows are found by position, so their order in the scene must match the order that
    // IndexOf gives the kinds.
    return Window::TR->Find("LeftPart/AvaliableCrews").Child(IndexOf(kind));
}

Node& RowOf(SupportKind kind) {
    return Window::TR->Find("LeftPart/AvaliableSupports").Child(IndexOf(kind));
}

Node& MinesRow() {
    return Window::TR->Find("RightPart/FieldSizeAndTrenchesDistribution/NumberOfMines");
}

Base_NumericalInputFieldScript& FieldOf(Node& row, Side side) {
    // Fits crew and support rows only. The mines row has a single "Counts/Field" for both sides.
    return row.Find(kFieldNames[side]).Get<Base_NumericalInputFieldScript>();
}

// A row shows either its counts or its unlock button.
void ShowUnlocked(Node& row, bool isUnlocked) {
    row.Find("Counts").SetActive(isUnlocked);
    row.Find("UnlockButton").SetActive(!isUnlocked);
}

bool IsUnlocked(Node& row) {
    // Asks for the row's own flag, so the answer does not depend on whether the window around it
    // is shown.
    return row.Find("Counts").ActiveSelf();
}

// A locked kind gets 0 in its hidden fields, whatever count the record holds for it.
template <class Kinds, class Flags, class Counts>
void ShowCounts(const Kinds& kinds, const Flags& enabled, const BySide<Counts>& counts) {
    for (auto kind : kinds) {
        for (Side side : kSides)
            FieldOf(RowOf(kind), side).SetValue(enabled[kind] ? counts[side][kind] : 0);
    }
}

// The reverse of ShowCounts. It reads the fields of locked rows too, since a hidden field keeps
// its text.
template <class Kinds, class Flags, class Counts>
void ReadCounts(const Kinds& kinds, Flags& enabled, BySide<Counts>& counts) {
    for (auto kind : kinds) {
        enabled[kind] = IsUnlocked(RowOf(kind));
        for (Side side : kSides)
            counts[side][kind] = FieldOf(RowOf(kind), side).Value();
    }
}

}  // namespace

void MainMenuSingleGameWindowScript::LoadOrInitSingleGameSaveData() {
    _SingleGameSaveData = SaveLoadScript::LoadMainMenuSingleGameWindowData();
}

// The window finds its widgets, so none of them registers itself through InitSliderMainMenuFieldSizeScript,
// InitNumberOfTrenchesInputFieldScript or InitNumberOfMinesInputFieldScript. The sliders keep the edit button's
// state, so the window holds no _EditTrenchesButtonScript and needs no InitEditTrenchesButtonScript.
void MainMenuSingleGameWindowScript::OnCreate() {
    // Set first, because the row lookups below start from it.
    TR = Self();
    Node& field = Self().Find("RightPart/FieldSizeAndTrenchesDistribution");
    // The knob's own OnCreate already calls the trench and mine fields and the sliders, so these
    // references must be set before it runs.
    _SliderMainMenuFieldSizeScript = field.Find("Ruler/Knob").Get<SliderMainMenuFieldSizeScript>();
    TrenchSliders = field.Find("Ruler/TrenchSliders").Get<TrenchesPositionsSlidersControllerScript>();
    _NumberOfTrenchesInputFieldScript =
        field.Find("NumberOfTrenches/Counts/Field").Get<NumberOfTrenchesInputFieldScript>();
    _NumberOfMinesInputFieldScript = MinesRow().Find("Counts/Field").Get<NumberOfMinesInputFieldScript>();

    const SingleGameSaveData& record = _SingleGameSaveData;
    ShowUnlocks(record);
    ShowCounts(kCrewKinds, record.CrewsEnabled, record.NumberOfCrews);
    ShowCounts(kSupportKinds, record.SupportsEnabled, record.NumberOfSupports);
    _NumberOfMinesInputFieldScript->SetValue(record.MinesEnabled ? record.NumberOfMines : 0);
}

void MainMenuSingleGameWindowScript::ShowUnlocks(const SingleGameSaveData& record) {
    for (CrewKind kind : kCrewKinds)
        ShowUnlocked(RowOf(kind), record.CrewsEnabled[kind]);
    for (SupportKind kind : kSupportKinds)
        ShowUnlocked(RowOf(kind), record.SupportsEnabled[kind]);
    ShowUnlocked(MinesRow(), record.MinesEnabled);
}

// Takes unlocks and counts from the widgets, not from the loaded record, so unsaved edits are
// included. The field length and the trenches are not read.
SingleGameSaveData MainMenuSingleGameWindowScript::GetCurrentInputedDataForSave() {
    SingleGameSaveData record;
    ReadCounts(kCrewKinds, record.CrewsEnabled, record.NumberOfCrews);
    ReadCounts(kSupportKinds, record.SupportsEnabled, record.NumberOfSupports);
    record.MinesEnabled = IsUnlocked(MinesRow());
    record.NumberOfMines = _NumberOfMinesInputFieldScript->Value();
    return record;
}

void MM_RightPartButtonsScript::OnCreate() {
    constexpr float kLaunchButtonInset = 1.5f;
    // Subtracting the button's own offset places the button, not this node, at the inset. With the
    // view's edge at 9 and the button at local x 2, this node goes to 9 - 1.5 - 2 = 5.5 and the
    // button stands at 7.5.
    NewPosition =
        Camera::Main().View().Max.x - kLaunchButtonInset - Self().Find("LaunchBattleButton").LocalPosition().x;
    Self().SetX(NewPosition);
}

void MM_SG_FlagsControllerScript::SetCountries(Front front, Side playerSide) {
    const Country player = CountryOf(front, playerSide);
    const Country enemy = CountryOf(front, Opposite(playerSide));
    // The mode decides how the sides are ordered, and may still be that of the last battle.
    BattleData::SetBattleMode(BattleData::BattleModes::Single);
    BattleData::SetPlayerCountry(player);
    BattleData::SetEnemyCountry(enemy);
    // The player is passed as the attacker, whichever side was chosen.
    BattleData::SetAttackerAndDefenders(player, enemy);
}

Front MM_SG_FlagsControllerScript::ChosenFront() const {
    // The front is not stored but inferred from the country on the left: Russian there means East,
    // and any other country means West.
    return BattleData::LeftSideCountry == Country::Russian ? Front::East : Front::West;
}

void MM_SG_FlagsControllerScript::ShowSides() {
    FlagsControllerScript::ShowSides();
    // The front is read from BattleData before SetCountries writes to it. The flags and captions
    // below are drawn afterwards, from the updated state.
    SetCountries(ChosenFront(), PlayerSide());

    Node& columns = Window::TR->Find("LeftPart/Columns");
    menu::PaintSideFlags(columns, ChosenFront());
    menu::CaptionSideFlags(columns, PlayerSide());
}

void CrewPortraitScript::OnEnable() {
    auto& picture = Self().Get<SpriteRenderer>();
    // Looked up only on enabling, so a portrait that stays shown keeps its uniform when the
    // countries change.
    picture.SetSprite(Sprite::Load(IconOf(BattleData::CountryOn(side_), kind_)));
}

}  // namespace parapet
