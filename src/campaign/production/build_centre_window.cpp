/*
 * Asks whether to build a production centre for one crew kind, or tells how much money is missing.
 * Open makes a new window from its prefab and remembers the kind; both buttons end in Close, which
 * destroys the window. Only Build passes true, and then the centre goes to the craft window's
 * current region at the player's expense.
 */
#include "campaign/production/build_centre_window.hpp"

#include "campaign/hud/campaign_ui.hpp"
#include "campaign/hud/window_parts.hpp"
#include "campaign/map/region.hpp"
#include "campaign/production/craft_window.hpp"
#include "campaign/production/production_rules.hpp"
#include "engine/scene/prefabs.hpp"
#include "foundation/texts/campain_ui_texts.hpp"
#include "foundation/texts/craft_texts.hpp"
#include "foundation/texts/texts_upgrade_menu.hpp"
#include "state/campaign_data.hpp"

namespace parapet {
namespace {

// Indexed by crew kind, so the order must follow CrewKind. The entries are called when the
// question is put together.
constexpr ByCrew<Text> kCrewNames{CraftTexts::Rifleman, CraftTexts::Assault, CraftTexts::Machinegun,
                                  CraftTexts::Sniper,   CraftTexts::Officer, CraftTexts::Tank};

}  // namespace

void CraftMode_WindowBuildPotencialCrewScript::Open(CrewKind kind) {
    // Kept for Close, which is told only whether to build.
    currentKind_ = kind;
    Node& window = Prefabs::Make(kTemplate, CampainUIScript::TR.Get());
    Label& question = window.Find("Question").Get<Label>();

    const int price = CostOfCreatingBuildCenter[kind];
    const int missing = price - CampainDataScript::PlayerRecord().Money;
    // Money that exactly meets the price is enough. At a price of 500, a player with 350 is told
    // that 150 is missing.
    if (missing <= 0) {
        const auto& [opening, cost] = CraftTexts::WindowBuildCrewText;
        question.SetText(opening() + kCrewNames[kind]() + "?\n" + cost() + ToText(price));
        return;
    }
    question.SetText(TextsUpgradeMenu::WindowUnlockSomethingText[2]() + ToText(missing) + ".");
    window.Find("Build").SetActive(false);
    // With Build hidden, Abort moves to the middle and keeps its height.
    window.Find("Abort").SetLocalPosition(Vec2(0, kQuestionLeftButton.y));
}

void CraftMode_WindowBuildPotencialCrewScript::Close(bool isApply) {
    RegionScript& region = *CraftControllerScript::CurrentRegion;
    // Abort stops at the first condition, so BuildCenter is not called. If BuildCenter returns
    // false, region and rows are left as they are.
    if (isApply && BuildCenter(region.Data(), CampainDataScript::PlayerRecord(), currentKind_)) {
        region.Refresh();
        CraftControllerScript::ShowRows();
    }
    // Reached in every case, so a failed build closes the window too.
    TR->Destroy();
}

void BuildCentreWindow(Node& root) {
    root.SetLocalPosition(Vec3(0, 0, HudDepth::Question)).Attach<CraftMode_WindowBuildPotencialCrewScript>();
    QuestionBody(root, ui::Body.Sized(0.8f));
    // Open finds both buttons by their names, "Build" and "Abort".
    ui::Button<CraftOKBuildPotencialCrewButtonScript>(
        root.Add("Build"), kQuestionRightButton,
        {.Size = kQuestionButtonSize, .Face = ui::Face::Go, .Caption = CraftTexts::Build});
    // Abort closes the window and builds nothing (CraftAbortBuildCrewPotencialButtonScript).
    ui::Button<MapButtonScript>(root.Add("Abort"), kQuestionLeftButton,
                                {.Size = kQuestionButtonSize, .Caption = CampainUITexts::Abort},
                                [] { CraftMode_WindowBuildPotencialCrewScript::Close(false); });
}

}  // namespace parapet
