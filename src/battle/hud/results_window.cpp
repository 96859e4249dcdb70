/*
 * Builds the window that sums up a finished battle: a title, a table of lost crews, a table of
 * launched supports and, in an attrition battle, a table of mines. Each table is started by
 * BeginTable, which draws the frame and an empty "Rows" node, and then filled by AddRow. The
 * figures are turned into text during Build, so the window must be made after the winner and the
 * counts are final. Once started, it tells the camera script that the battle has ended, and its
 * button loads the next scene.
 */
#include "battle/hud/results_window.hpp"

#include "battle/field/all.hpp"
#include "battle/hooks.hpp"
#include "battle/hud/battle_camera.hpp"
#include "battle/infantry/figure/uniform.hpp"
#include "battle/supports/support_prefabs.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "foundation/texts/texts_names.hpp"
#include "foundation/texts/window_battle_ended_texts.hpp"
#include "foundation/ui/kit.hpp"
#include "state/battle_data.hpp"

namespace parapet {
namespace {

using Texts = WindowBattleEndedTexts;
using Figures = BySide<std::string>;

constexpr float kTableWidth = 11.4f;
// The tables stand at -6 and 6. Being 11.4 wide, they leave a gap of 0.6 between them and end at
// 11.7, inside the window's half width of 12.7.
constexpr float kTableX = 6;
constexpr float kTablesTop = 4.9f;
constexpr float kHeadingHeight = 1.5f;
constexpr float kRowHeight = 1.3f;
constexpr float kLargestIcon = 1.5f;
// The two sides' columns. With boxes 2.1 wide they cover 0.95 to 3.05 and 3.25 to 5.35, clear of
// each other and of the table's edge at 5.7.
constexpr BySide<float> kFigureX{2, 4.3f};

bool IsAttrition() {
    return BattleData::BattleMode == BattleData::BattleModes::Atriction;
}

std::string AttritionTitle() {
    using Level = BattleData::GameSceneDifficultyLevel;
    using Names = MainMenuTexts::NewCampainMenuTexts;
    // Any level other than Hard and Medium is shown as Easy.
    const Level level = BattleData::CurrentDifficulty;
    const Text& name = level == Level::Hard     ? Names::Hard
                       : level == Level::Medium ? Names::Medium
                                                : Names::Easy;
    return std::string(Texts::AtrictionMode::DifficultyLevel()) + std::string(name()) + ". " +
           std::string(Texts::AtrictionMode::BotProgress()) + ToText(AttritionHooks::CurrentBotLevel()) + ".";
}

std::string WinnerTitle() {
    // The Russian side on the left marks the eastern front, where the opponent is named as the
    // Central Powers instead of the Germans.
    const bool isEast = BattleData::LeftSideCountry == Country::Russian;
    const ByCountry<Text> names{Texts::Allied, isEast ? Texts::CentralPowers : Texts::Germans, Texts::Russians};
    const Country winner = BattleData::WhoIsWon;
    // Without a winner the title is only the heading of the statistics. The check comes before the
    // lookup because names has no entry for Country::None.
    const std::string victory =
        winner == Country::None ? "" : std::string(names[winner]()) + std::string(Texts::Won());
    return victory + std::string(Texts::BattleStats());
}

// Crews bought during the battle are counted apart, in brackets.
std::string LossesOf(Side side, CrewKind kind) {
    // With 5 in the ordinary count and 2 bought the text is "5(2)"; with none bought it is "5".
    const int bought = BattleData::PurchasedCrewsData::PurchasedCrewsLossesCount_LayerSorting_[side][kind];
    return ToText(BattleData::CrewsLossesCount_LayerSorting_[side][kind]) +
           (bought > 0 ? "(" + ToText(bought) + ")" : "");
}

// The node is at the middle of the table's top edge.
void BeginTable(Node& table, const Text& heading, float rowsHeight) {
    constexpr ByCountry<std::string_view> kFlags{"flags/britian", "flags/german", "flags/russian"};
    // Six rows of 1.3 give 1.5 + 7.8 + 0.15 = 9.45. The panel is placed by its middle, so it is
    // moved down by half of that to hang from the node.
    const float height = kHeadingHeight + rowsHeight + 0.15f;
    const float y = -kHeadingHeight / 2;
    ui::Panel(table.Add("Panel", {0, -height / 2}), {kTableWidth, height}, ui::PanelStyle::Inset);
    ui::Caption(table.Add("Heading"), {-2.3f, y}, {6.2f, 1.3f}, ui::Heading, heading);
    for (const Side side : kSides)
        ui::Icon(table.Add("Flag"), {kFigureX[side], y}, kFlags[BattleData::CountryOn(side)], 1.4f);
    // The rows start at the lower edge of the heading. AddRow looks this node up, so BeginTable
    // has to come first.
    table.Add("Rows", {0, -kHeadingHeight});
}

void AddRow(Node& table, std::string_view name, Sprite icon, const Text& caption, const Figures& figures,
            float height = kRowHeight) {
    Node& rows = table.Find("Rows");
    // The place follows from the number of rows already there: at a height of 1.3 the first is
    // centred at -0.65 and the second at -1.95. All rows of one table must therefore be given the
    // same height.
    Node& row = rows.Add(std::string(name), {0, -height * (static_cast<float>(rows.ChildCount()) + 0.5f)});
    row.Add("Line", {0, height / 2})
        .Attach<SpriteRenderer>("ui/solid", ui::Faded.WithAlpha(0.3f))
        .SetSize({kTableWidth - 0.6f, 0.03f});
    // The icon grows with the row up to a limit: 1.2 in a row of 1.3, but 1.5 in one of 1.95.
    ui::Icon(row.Add("Icon"), {-4.65f, 0}, icon.Name(), std::min(height - 0.1f, kLargestIcon));
    ui::Caption(row.Add("Name"), {-1.5f, 0}, {4.6f, 1}, ui::Body, caption);
    for (const Side side : kSides)
        ui::Caption(row.Add(side == Side::Left ? "Left" : "Right"), {kFigureX[side], 0}, {2.1f, 1}, ui::Number,
                    figures[side]);
}

// The figures of lost crews, a row for each kind (CrewsTexts).
void BuildLosses(Node& table) {
    using Names = TextsNames;
    // Filled by position, so the names must stay in the order of the crew kinds.
    constexpr ByCrew<Text> kNames{Names::Rifleman, Names::Assault, Names::Machinegun,
                                  Names::Sniper,   Names::Officer, Names::Tank};
    BeginTable(table, Texts::CrewsLosses, kRowHeight * kCrewKinds.size());
    for (const CrewKind kind : kCrewKinds)
        AddRow(table, NameOf(kind), CrewIcon(BattleData::PlayerCountry, kind), kNames[kind],
               {LossesOf(Side::Left, kind), LossesOf(Side::Right, kind)});
}

// The figures of supports launched, a row for each kind (SupportTexts).
void BuildSupportsSpent(Node& table) {
    constexpr BySupport<Text> kNames{TextsNames::Mortar, TextsNames::Artillery, TextsNames::Antitank,
                                     TextsNames::Gas};
    // With no table of mines below it, it is as tall as the table of losses.
    const float rowHeight = IsAttrition() ? kRowHeight : kRowHeight * kCrewKinds.size() / kSupportKinds.size();
    // Outside attrition a row is 1.3 * 6 / 4 = 1.95 high, and four of them make the same 7.8 as
    // six rows of crews. The product is a float before the division, so nothing is cut off.
    BeginTable(table, Texts::SpendedSupports, rowHeight * kSupportKinds.size());
    for (const SupportKind kind : kSupportKinds) {
        const BySide<int>& spent = BattleData::SpendedNumberOfSupports[kind];
        AddRow(table, kSupportNames[kind], SupportIcon(kind), kNames[kind],
               {ToText(spent[Side::Left]), ToText(spent[Side::Right])}, rowHeight);
    }
}

void BuildMinesProduced(Node& table) {
    const auto produced = [](Side side) { return ToText(AttritionHooks::ProducedMinesBySide(side)); };
    BeginTable(table, Texts::AtrictionMode::MinesProduced, kRowHeight);
    AddRow(table, "Mines", Sprite::Load("icons/mine"), TextsNames::Mines,
           {produced(Side::Left), produced(Side::Right)});
}

}  // namespace

void WindowBattleEndedStatsScript::Build(Node& root) {
    ui::Modal(root, {25.4f, 15.6f});
    // The title here and the tables' headings (SetTexts) are written as the window is made.
    ui::Caption(root.Add("Title"), {0, 6.4f}, {23, 1.6f}, ui::Title,
                IsAttrition() ? AttritionTitle() : WinnerTitle());
    ui::Rule(root.Add("Rule"), {0, 5.4f}, 14);
    BuildLosses(root.Add("CrewsLosses", {-kTableX, kTablesTop}));
    BuildSupportsSpent(root.Add("SpendedSupports", {kTableX, kTablesTop}));
    // In this mode the supports' table is 1.5 + 4 * 1.3 + 0.15 = 6.85 high, so a step of 7.1
    // leaves 0.25 between it and the mines. Their table ends at -5.15, above the OK button's top
    // edge at -5.55.
    if (IsAttrition())
        BuildMinesProduced(root.Add("MinesProduced", {kTableX, kTablesTop - 7.1f}));
    ui::Button<WindowBattleEndedOkButtonScript>(root.Add("Ok"), {0, -6.3f},
                                                {.Size = {6, 1.5f}, .Face = ui::Face::Go, .TextSize = 0.85f})
        .Caption()
        .SetText("OK");
    root.Attach<WindowBattleEndedStatsScript>();
}

void WindowBattleEndedStatsScript::OnStart() {
    UIMoveCameraScript::BattleEnded();
}

void WindowBattleEndedOkButtonScript::Clicked() {
    Consume();
    ALL::LoadNewScene();
}

}  // namespace parapet
