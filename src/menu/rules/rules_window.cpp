/*
 * Builds the rules window as a prefab and runs it while it is open. BuildRulesWindow adds the
 * pages as siblings, then gives them arrows and dots, and page turning relies on that sibling
 * order. RulesWindowScript takes over the input mask when enabled, fits the window to the camera's
 * view, and puts the mask back when destroyed.
 */
#include "menu/rules/rules_window.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/scene/prefabs.hpp"
#include "menu/common/menu_kit.hpp"
#include "menu/main_menu.hpp"
#include "menu/rules/rules_pages.hpp"

namespace parapet {
namespace {

constexpr Vec2 kBackgroundSize{32, 2 * ui::kViewSize};
constexpr float kDepth = -1;

// An arrow of a page: it shows the page `step` places on, in place of its own. Stepping back it is
// TurnLeftListButtonScript, stepping on TurnRightListButtonScript.
class TurnListButtonScript final : public ButtonScript {
public:
    explicit TurnListButtonScript(int step) : step_(step) {}

private:
    // The arrow must be a direct child of its page, and the pages direct children of one node. The
    // index is not checked here: AddNavigation leaves out the arrow that would step past either
    // end.
    void Clicked() override {
        Node& page = Self().Parent();
        page.Parent().Child(page.SiblingIndex() + step_).SetActive(true);
        page.SetActive(false);
    }

    int step_;
};

void AddArrow(Node& page, const char* name, const char* glyph, int step) {
    Node& arrow = page.Add(name);
    ui::Button<TurnListButtonScript>(arrow, {}, {.Size = {1.5f, 3.2f}, .Face = ui::Face::Paper, .Icon = glyph},
                                     step);
    // The step also picks the side: -1 and 1 give the two arrows opposite anchors.
    arrow.Attach<EdgeAnchorScript>(static_cast<float>(step) * EdgeAnchorScript::kCorner);
}

// The arrows, and a row of dots that tells which page this is.
void AddNavigation(Node& page, int pageCount) {
    const int index = page.SiblingIndex();
    page.SetActive(index == 0);
    if (index > 0)
        AddArrow(page, "TurnLeft", "ui/glyph/back", -1);
    if (index + 1 < pageCount)
        AddArrow(page, "TurnRight", "ui/glyph/next", 1);

    for (int dot = 0; dot < pageCount; ++dot) {
        // Dots are 0.6 apart and centred: three pages give -0.6, 0 and 0.6.
        const float x = 0.3f * static_cast<float>(2 * dot - pageCount + 1);
        ui::Icon(page.Add("Dot"), {x, -7.58f}, "menu/dot", 0.3f,
                 dot == index ? ui::Ink : ui::Brass.WithAlpha(0.6f));
    }
}

void BuildRulesWindow(Node& root) {
    root.SetLayer(Layers::FreezeTimeInputColliders).SetLocalPosition(Vec3{0, 0, kDepth});
    root.Attach<RulesWindowScript>();

    // Stretched to the view when the window opens.
    ui::Backdrop(root.Add("BackgroundSpriteAndCollider"), 0.8f, kBackgroundSize);
    ui::Panel(root.Add("Sheet"), {27.2f, 17.2f});

    Node& pages = root.Add("Rules");
    BuildCampaignRulesPage(pages.Add("CampainRules"));
    BuildBattleRulesPage(pages.Add("BattleRules"));
    BuildLabelsPage(pages.Add("LabelsInfo"));
    // This runs only once all pages are added, because each page needs the final count. Run
    // earlier, the first page would count one page and get no arrow onwards.
    for (Node* page : pages.Children())
        AddNavigation(*page, pages.ChildCount());

    // RW_BackButtonScript: closing the window is going back.
    Node& back = root.Add("BackButton");
    ui::Button<ActionButtonScript>(back, {0, menu::kTopRow}, ui::Square("ui/glyph/close"),
                                   [&root] { root.Destroy(); });
    back.Attach<EdgeAnchorScript>(-EdgeAnchorScript::kCorner);
}

}  // namespace

void RulesWindowScript::OnCreate() {
    TR = Self();
    // The name must match the one given in BuildRulesWindow.
    Node& background = Self().Find("BackgroundSpriteAndCollider");
    BackgroundSR = background.Get<SpriteRenderer>();
    Col = background.Get<Collider>();
}

void RulesWindowScript::OnEnable() {
    // The mask is saved before it is changed; the other way round, OnDestroy would restore the
    // modal mask.
    InputMaskIndexBeforeWindowEnabled = InputControllerScript::GetCurrentInputMaskIndex();
    InputControllerScript::ChangeInputCollidersMask(InputControllerScript::ModalMask);
    PressBlockerScript::OnEnable();
    FitToView();
}

void RulesWindowScript::FitToView() {
    const Rect view = Camera::Main().View();
    Self().SetPosition(view.Centre());
    // The whole window is first scaled evenly until the background is as high as the view, then
    // the background alone is stretched to its width. The bounds are read again because the first
    // step changed them. With a background of 32 by 16 and a view of 30 by 20, the window grows by
    // 1.25 to 40 by 20, and the background's width is then multiplied by 0.75.
    Self().SetLocalScale(Self().LocalScale() * (view.Size().y / BackgroundSR->Bounds().Size().y));
    Node& background = BackgroundSR->Self();
    background.SetLocalScale(background.LocalScale() *
                             Vec2{view.Size().x / BackgroundSR->Bounds().Size().x, 1});
}

void RulesWindowScript::OnDestroy() {
    InputControllerScript::ChangeInputCollidersMask(InputMaskIndexBeforeWindowEnabled);
    // In the menu, and unless that is closing too.
    if (MainMenuScript::TR && MainMenuScript::TR->ActiveInHierarchy())
        MainMenuScript::MainButtons().SetActive(true);
}

void RegisterRulesPrefab() {
    Prefabs::Register(RulesWindowScript::kTemplate, BuildRulesWindow);
}

}  // namespace parapet
