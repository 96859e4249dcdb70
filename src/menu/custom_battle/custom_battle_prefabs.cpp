/*
 * Builds the windows of the custom battle: the choice of a front, and the settings window with its
 * table of forces on the left and the sides, field, difficulty and launch on the right. The code
 * lays out nodes and attaches the scripts that bring them to life. Positions come from the shared
 * sizes below, so that fields, unlock buttons, flags and ruler marks stay in line. The chosen
 * front is passed on through MM_SG_FlagsControllerScript before the settings window opens, and the
 * trench slider is a template registered apart.
 */
#include "menu/custom_battle/custom_battle_prefabs.hpp"

#include "engine/scene/prefabs.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "foundation/texts/single_game_window_texts.hpp"
#include "menu/common/difficulty_buttons.hpp"
#include "menu/common/front_selection.hpp"
#include "menu/custom_battle/single_game_window.hpp"
#include "menu/custom_battle/window_buttons.hpp"
#include "state/battle_data.hpp"
#include "state/kind_art.hpp"

namespace parapet {
namespace {

using Texts = SingleGameWindowTexts;

// The table of forces. Its x is counted from the left part's anchor.
constexpr float kTableMiddle = 5.6f;
constexpr float kColumnsMiddle = 7.5f;
// The fields' middles are at 7.5 - 1.45 = 6.05 and 7.5 + 1.45 = 8.95; with a width of 2.6 that
// leaves 0.3 between them.
constexpr float kColumnReach = 1.45f;
constexpr float kRowPitch = 1.2f;
constexpr Vec2 kFieldSize{2.6f, 1.05f};

// The ruler: 17 stops, from 100 to 500.
constexpr int kShortestField = 4;
// Counted in parts, four to a hundred: 20 parts are 500, and the stops from 4 to 20 make 17.
constexpr int kLongestField = 20;
constexpr float kPartLength = 0.75f;
constexpr float kRulerLength = kLongestField * kPartLength;
constexpr float kStripHeight = 1.6f;

// ---- The left part: a row for each kind of crew and support, and a column for each side.

// Adds the row's name and fields, and the button that stands in their place while the kind is locked.
template <class Field, class Kind>
Node& AddForcesRow(Node& table, Kind kind, const char* name, MM_UnlockButtonScript::Unlock unlock) {
    // Rows go downwards from the table's node: the kind with index 2 stands at y -2.4.
    Node& row = table.Add(name, {0, -kRowPitch * static_cast<float>(IndexOf(kind))});
    if (IndexOf(kind) % 2 == 0)
        row.Add("Stripe", {kTableMiddle, 0})
            .Attach<SpriteRenderer>("menu/stripe", ui::Brass.WithAlpha(0.18f))
            .SetSize({12.5f, kRowPitch});
    ui::Caption(row.Add("Name"), {1.45f, 0}, {3.7f, 1}, ui::Body.Sized(0.62f).Left(), CaptionOf(kind));

    Node& counts = row.Add("Counts", {kColumnsMiddle, 0});
    ui::Field<Field>(counts.Add("Left"), {-kColumnReach, 0}, kFieldSize, Side::Left, kind);
    ui::Field<Field>(counts.Add("Right"), {kColumnReach, 0}, kFieldSize, Side::Right, kind);
    // Its width of 2.6 + 2 * 1.45 = 5.5 is that of both fields and the gap between them.
    ui::Button<MM_UnlockButtonScript>(row.Add("UnlockButton"), {kColumnsMiddle, 0},
                                      menu::UnlockLook({kFieldSize.x + 2 * kColumnReach, 1.1f}),
                                      std::move(unlock));
    return row;
}

// The two sides' pictures flank the fields and face each other.
Node& AddRowIcon(Node& row, Side side, const std::string& sprite) {
    // A side whose direction is 1 gets its picture at x 3.95, as drawn; -1 gives x 11.05 and a
    // mirrored picture. The mirroring is on the Portrait node, apart from the Picture node that
    // carries the sprite.
    const auto facing = static_cast<float>(Direction(side));
    Node& icon =
        row.Add("Portrait", {kColumnsMiddle - 3.55f * facing, 0}).SetLocalScale({facing, 1}).Add("Picture");
    ui::Icon(icon, {}, sprite, kRowPitch - 0.04f);
    return icon;
}

void BuildLeftPart(Node& part) {
    // In the order of SupportKind, whose value is the index.
    constexpr BySupport<const char*> kSupportNames{"Mortar", "Artillery", "AntiTank", "Gas"};
    part.Attach<EdgeAnchorScript>(-0.9f);
    ui::Panel(part.Add("Panel", {kTableMiddle, -0.95f}), {13.7f, 15.7f});
    // The same middle and reach as the fields, so each flag heads its side's column.
    menu::AddSideFlags(part.Add("Columns", {kColumnsMiddle, 5.85f}), kColumnReach, 1.25f, 0.6f);

    Node& crews = part.Add("AvaliableCrews", {0, 4});
    for (CrewKind kind : kCrewKinds) {
        // The row's unlock button (MM_UnlockCrewButtonScript) unlocks this kind of crew.
        Node& row = AddForcesRow<SinglePlayerCrewsInputFieldScript>(
            crews, kind, NameOf(kind).data(),
            [kind](SingleGameSaveData& record) { record.UnlockCrewsEnabled(kind); });
        for (Side side : kSides)
            AddRowIcon(row, side, IconOf(CountryOf(Front::West, side), kind))
                .Attach<CrewPortraitScript>(side, kind);
    }

    ui::Caption(part.Add("SupportText"), {1.45f, -3}, {3.7f, 1}, ui::Heading.Left(), Texts::Support);
    Node& supports = part.Add("AvaliableSupports", {0, -4.1f});
    for (SupportKind kind : kSupportKinds) {
        // The row's unlock button (MM_UnlockSupportButtonScript) unlocks this kind of support.
        Node& row = AddForcesRow<SinglePlayerSupportInputFieldScript>(
            supports, kind, kSupportNames[kind],
            [kind](SingleGameSaveData& record) { record.UnlockSupportsEnabled(kind); });
        // The icon depends on the kind alone, so both sides get the same one.
        for (Side side : kSides)
            AddRowIcon(row, side, IconOf(kind));
    }
}

// ---- The right part: the sides, the field, the difficulty and the launch.

void AddRulerPoint(Node& points, int part) {
    const char* name = part == kShortestField ? "PointStart" : part == kLongestField ? "PointEnd" : "Point";
    // Part 0 is at x -7.5, part 4 at -4.5 and part 20 at 7.5.
    Node& point = points.Add(name, {static_cast<float>(part) * kPartLength - kRulerLength / 2, 0});
    const bool isHundred = part % kShortestField == 0;
    const float length = isHundred ? 0.42f : 0.24f;
    // Hangs the mark from the strip's lower edge: a long one has its middle at -1.01 and its top
    // at -0.8.
    point.Add("Tick", {0, -(kStripHeight + length) / 2})
        .Attach<SpriteRenderer>("ui/solid", ui::Ink)
        .SetSize({0.05f, length});
    // The division leaves no remainder here: part 12 gives 3 times MinFieldLength. Part 0 gets the
    // text 0.
    if (isHundred)
        ui::Caption(point.Add("Text"), {0, -1.6f}, {1.4f, 0.75f}, ui::Small.In(ui::Faded),
                    ToText(part / kShortestField * MenuRulerScript::MinFieldLength));
}

void BuildRuler(Node& ruler) {
    ruler.Attach<MenuRulerScript>();
    // Longer than the strip by 1.4, so a touch just past either end still falls on the ruler.
    ruler.Attach<Collider>(Shape::Box({kRulerLength + 1.4f, 4}, {0, 0.4f}));
    ui::Panel(ruler.Add("Strip"), {kRulerLength, kStripHeight}, ui::PanelStyle::Inset);
    Node& points = ruler.Add("Points");
    for (int part = 0; part <= kLongestField; ++part)
        AddRulerPoint(points, part);

    Node& knob = ruler.Add("Knob", {0, kStripHeight / 2}, -0.01f);
    knob.Add("Pointer").SetLocalScale(0.7f).Attach<SpriteRenderer>("menu/ruler_knob");
    ui::Caption(knob.Add("Text"), {0, 1.33f}, {1.8f, 1}, ui::Number);
    knob.Attach<SliderMainMenuFieldSizeScript>();

    Node& preview = ruler.Add("Preview");
    preview.Add("Ground", {-kRulerLength / 2, 0}).Attach<SpriteRenderer>("menu/ruler_field");
    Node& trenches = preview.Add("Trenches");
    // As many sprites as the input field's limit, so raising that limit adds sprites here as well.
    for (int count = 0; count < NumberOfTrenchesInputFieldScript::kMostTrenches; ++count)
        trenches.Add("Trench").Attach<SpriteRenderer>("menu/ruler_trench");
    preview.Attach<FieldPreviewScript>();

    ruler.Add("TrenchSliders").Attach<TrenchesPositionsSlidersControllerScript>();
}

template <class Field>
void BuildCountRow(Node& row, const char* icon, const Text& caption) {
    ui::Icon(row.Add("Icon"), {-7.1f, 0}, icon, 1.25f);
    ui::Caption(row.Add("Name"), {-3.7f, 0}, {5.1f, 1}, ui::Body.Left(), caption);
    // The field and its limit share the Counts node, so that both can be switched as one.
    Node& counts = row.Add("Counts");
    ui::Field<Field>(counts.Add("Field"), {0.2f, 0}, kFieldSize);
    ui::Caption(counts.Add("MaxValue"), {3.1f, 0}, {2.8f, 1}, ui::Body.Sized(0.58f).In(ui::Faded).Left());
}

void BuildFieldPanel(Node& panel) {
    ui::Panel(panel.Add("Panel"), {17.4f, 8.7f});
    ui::Caption(panel.Add("Text"), {0, 3.55f}, {9, 1}, ui::Heading, Texts::FieldSize);
    BuildRuler(panel.Add("Ruler", {0, 0.72f}));

    Node& trenches = panel.Add("NumberOfTrenches", {0, -2});
    BuildCountRow<NumberOfTrenchesInputFieldScript>(trenches, "icons/trench", Texts::NumberOfTrenches);
    ui::Button<EditTrenchesButtonScript>(trenches.Add("Button_ActivateTrenchesSliders"), {6.15f, 0},
                                         {.Size = {3.3f, 1.15f}, .TextSize = 0.62f});

    // The unlock button spans x -1.1 to 4.4, and so lies over the field and its limit.
    Node& mines = panel.Add("NumberOfMines", {0, -3.3f});
    BuildCountRow<NumberOfMinesInputFieldScript>(mines, "icons/mine", Texts::NumberOfMines);
    // The mines' unlock button (MM_UnlockMinesButtonScript).
    ui::Button<MM_UnlockButtonScript>(mines.Add("UnlockButton"), {1.65f, 0}, menu::UnlockLook({5.5f, 1.1f}),
                                      &SingleGameSaveData::UnlockMines);
}

void BuildRightPart(Node& part) {
    part.Attach<MM_RightPartButtonsScript>();
    ui::Panel(part.Add("CountriesPanel", {0, 4.95f}), {17.4f, 3.9f});
    // The controller goes on the returned node, because the arrow asks its parent for it.
    menu::AddSideSelector(part, {0, 5.4f}, 2.6f).Attach<MM_SG_FlagsControllerScript>();
    BuildFieldPanel(part.Add("FieldSizeAndTrenchesDistribution", {0, -1.5f}));

    Node& difficulty = part.Add("Difficulty", {-1.4f, -7.4f});
    ui::Panel(difficulty.Add("Panel"), {14.6f, 2.8f});
    // Four buttons with their gaps take 4 * 3.1 + 3 * 0.3 = 13.3, which fits the panel's 14.6.
    menu::AddDifficultyButtons(difficulty.Add("Buttons"),
                               {"SingleGameDifficultyButtonsMessage", BattleData::SetDifficulty},
                               Difficulty::Tutorial, {3.1f, 1.5f});

    Node& launch = part.Add("LaunchBattleButton");
    ui::Button<MainMenuSingleGameLaunchBattleButtonScript>(
        launch, {7.4f, -7.4f},
        {.Size = {2.7f, 2.8f}, .Face = ui::Face::Go, .Caption = Texts::start, .TextSize = 0.66f});
    // Moves the caption down and narrows it, to make room for the icon above it.
    launch.Find("Text").Move({0, -0.7f}).Get<Label>().SetBox({2.4f, 1});
    ui::Icon(launch.Add("Icon"), {0, 0.45f}, "ui/glyph/play", 1.3f, ui::Paper);
}

void AddSaveButton(Node& window) {
    Node& save = window.Add("SaveButton");
    ui::Button<SaveSingleGameWidnowSettingsButtonScript>(save, {0, menu::kTopRow},
                                                         ui::Square("menu/glyph/save"));
    // Mirrors the back button at the other end of the same line.
    save.Attach<EdgeAnchorScript>(EdgeAnchorScript::kCorner);

    // Hidden at first. As the button's child it stays beside it, however wide the view is.
    Node& saved = save.Add("Saved").SetActive(false);
    ui::Caption(saved, {-3.2f, 0}, {4.2f, 1.2f}, ui::HeadingLight.Right(), MainMenuTexts::Saved);
    saved.Attach<MM_SaveButtonOutputTextScript>();
}

void BuildTrenchSlider(Node& slider) {
    Node& frame = slider.Add("Frame");
    for (const char* border : {"Top", "Bottom", "Left", "Right"})
        frame.Add(border).Attach<SpriteRenderer>("ui/solid", ui::Danger);
    frame.Attach<RectangeFrameScript>();
    // Half the text's box is 0.375 high, so the offset of 0.38 sets it just above the slider's top
    // edge.
    ui::Caption(slider.Add("Text"), {0, SliderTrenchesPositionScript::kHeight / 2 + 0.38f}, {1.2f, 0.75f},
                ui::Small.In(ui::Danger));
    slider.Attach<SliderTrenchesPositionScript>();
}

}  // namespace

// The front buttons' handler holds singleGameWindow by reference, so that window must exist for as
// long as they can be clicked.
void BuildSingleGameFrontSelection(Node& window, Node& singleGameWindow, Node& mainButtons) {
    menu::AddHeading(window, MainMenuTexts::SingleGameButton);
    menu::AddBackButton(window).Attach<BackButtonScript>(mainButtons, window);
    // MM_SG_AnyFrontButtonScript, as MM_SG_WestFrontButtonScript and MM_SG_EastFrontButtonScript: a front sets
    // its countries, with the player on the left.
    menu::AddFrontButtons(window, [&singleGameWindow](Front front) {
        // The countries come first: showing the window enables its flags, which ask for the front
        // at that moment. Left matches the side to which the flags reset themselves.
        MM_SG_FlagsControllerScript::SetCountries(front, Side::Left);
        singleGameWindow.SetActive(true);
    });
}

void BuildSingleGameWindow(Node& window, Node& mainButtons) {
    window.Attach<MainMenuSingleGameWindowScript>();
    menu::AddHeading(window, MainMenuTexts::SingleGameButton);
    // SGW_BackButtonScript: back to the main buttons.
    menu::AddBackButton(window).Attach<BackButtonScript>(mainButtons, window);
    AddSaveButton(window);
    BuildLeftPart(window.Add("LeftPart"));
    BuildRightPart(window.Add("RightPart"));
}

void RegisterCustomBattlePrefabs() {
    Prefabs::Register(SliderTrenchesPositionScript::kTemplate, BuildTrenchSlider);
}

}  // namespace parapet
