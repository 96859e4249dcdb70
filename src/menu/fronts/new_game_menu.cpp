/*
 * Builds the page on which a new game is configured, and keeps its Medium and Hard buttons in step
 * with the saved unlocks. `NewGameMenu::Build` lays the page out and hands the difficulty node to
 * the window's `DifficultyLockWindowScript`. That script loads the record whenever the window is
 * enabled and shows, for each locked difficulty, either the real button or the unlock button. The
 * reward of an unlock button goes through `Unlock`, which changes the record, the buttons and the
 * file. The question window and the Load button work independently of this.
 */
#include "menu/fronts/new_game_menu.hpp"

#include "foundation/texts/campain_ui_texts.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "menu/common/front_selection.hpp"
#include "menu/common/menu_kit.hpp"
#include "menu/common/side_selector.hpp"

namespace parapet {
namespace {

constexpr std::array kLockedDifficulties{Difficulty::Medium, Difficulty::Hard};
constexpr Vec2 kDifficultyButtonSize{4.9f, 1.7f};

// One for each locked difficulty of each window:
// MAINMENU_CW_WatchAdForUnlockMediumLevelButtonScript and
// MAINMENU_CW_WatchAdForUnlockHardLevelButtonScript in the campaign window,
// MM_BA_WatchAdButtonToUnlockMediumScript and
// MM_BA_WatchAdToUnlockHardDifficultyScript in the endless battle's.
class MAINMENU_WatchAdForUnlockDifficultyLevelButtonScript final : public MM_WatchButtonToUnlockScript {
public:
    MAINMENU_WatchAdForUnlockDifficultyLevelButtonScript(DifficultyLockWindowScript& window,
                                                         Difficulty difficulty)
        : window_(window), difficulty_(difficulty) {}

private:
    void RewardFunc() override { window_->Unlock(difficulty_); }

    Ref<DifficultyLockWindowScript> window_;
    Difficulty difficulty_;
};

// The side selector of either window, MM_CW_FlagsControllerScript in the campaign's and
// MM_BA_FlagsControllerScript in the endless battle's. The choice stays here until the game is started.
class NewGameFlagsScript final : public FlagsControllerScript {
public:
    explicit NewGameFlagsScript(const Front& chosen) : chosen_(chosen) {}

private:
    Front ChosenFront() const override { return chosen_; }

    // Bound to the caller's variable and not copied, so a front chosen after the page was built is
    // still seen. The variable must outlive this script.
    const Front& chosen_;
};

// Each unlock button stands in the place of the button that it brings, and names it.
void AddUnlockButtons(Node& group, DifficultyLockWindowScript& window) {
    Node& unlocks = group.Add("UnlockButtons");
    for (Difficulty difficulty : kLockedDifficulties) {
        const char* name = menu::NodeNameOf(difficulty);
        // Carries the same name as its partner under "Buttons", so `ShowDifficulties` can find
        // both with one string.
        Node& button = unlocks.Add(name);
        ui::ButtonLook look = menu::UnlockLook(kDifficultyButtonSize);
        look.Face = ui::Face::Paper;
        // Both groups are added without an offset, so a local position from one fits the other.
        // The real button must exist already, which is why `Build` calls `AddDifficultyButtons`
        // first.
        ui::Button<MAINMENU_WatchAdForUnlockDifficultyLevelButtonScript>(
            button, group.Find("Buttons").Find(name).LocalPosition(), look, window, difficulty);

        Node& caption = button.Find("Text");
        // Makes room for two lines: the box keeps its width but becomes 0.8 high, the level's name
        // goes above, and the original caption moves down.
        const Vec2 box{caption.Get<Label>().Box().x, 0.8f};
        ui::Caption(button.Add("Level"), {caption.LocalPosition().x, 0.36f}, box, ui::Small.In(ui::Faded),
                    menu::CaptionOf(difficulty));
        caption.Move({0, -0.25f}).Get<Label>().SetBox(box);
    }
}

}  // namespace

// `ShowDifficulties` needs `DifficultyTR`, which `Build` sets while the window is still inactive.
void DifficultyLockWindowScript::OnEnable() {
    Data = LoadData();
    ShowDifficulties();
}

// The record changes first, since the buttons and the file are both made from it. Saving here,
// without waiting for `OnDestroy`, matters because the next `OnEnable` replaces `Data` with what
// the file holds.
void DifficultyLockWindowScript::Unlock(Difficulty difficulty) {
    IsUnlocked(difficulty) = true;
    ShowDifficulties();
    SaveData();
}

// Returns a reference so that `Unlock` can write through it. Whatever is not Medium maps to the
// Hard flag, so pass only entries of `kLockedDifficulties`; a third entry would need a flag and a
// branch here.
bool& DifficultyLockWindowScript::IsUnlocked(Difficulty difficulty) {
    return difficulty == Difficulty::Medium ? Data.IsMediumEnabled : Data.IsHardEnabled;
}

// Exactly one button of each pair is active. With Medium unlocked and Hard not, the page shows the
// real Medium button and the unlock button for Hard.
void DifficultyLockWindowScript::ShowDifficulties() {
    for (Difficulty difficulty : kLockedDifficulties) {
        const char* name = menu::NodeNameOf(difficulty);
        DifficultyTR->Find("Buttons").Find(name).SetActive(IsUnlocked(difficulty));
        DifficultyTR->Find("UnlockButtons").Find(name).SetActive(!IsUnlocked(difficulty));
    }
}

void NewGameMenu::Build(Node& page, Node& fronts) const {
    using Texts = MainMenuTexts::NewCampainMenuTexts;
    auto& window = page.Parent().Get<DifficultyLockWindowScript>();
    page.SetActive(false);
    // NCM_BackButtonScript: back to the window's fronts.
    menu::AddBackButton(page).Attach<BackButtonScript>(fronts, page);

    ui::Panel(page.Add("Panel", {0, -0.8f}), {23, 14.4f});
    menu::AddChosenFrontName(page, {0, 5}, ChosenFront);
    ui::Rule(page.Add("Rule"), {0, 4}, 14);
    // The Start button below keeps a reference to this script and asks for the side only when
    // pressed. `Start` is copied instead, because the `NewGameMenu` is a local of the window's
    // builder.
    auto& flags = menu::AddSideSelector(page, {0, 1.7f}, 3.9f).Attach<NewGameFlagsScript>(ChosenFront);

    Node& difficulty = page.Add("Difficulty", {0, -3.3f});
    ui::Caption(difficulty.Add("Text"), {0, 1.55f}, {8, 1}, ui::Heading, Texts::Difficulty);
    menu::AddDifficultyButtons(difficulty.Add("Buttons"), Choice, LastDifficulty, kDifficultyButtonSize);
    AddUnlockButtons(difficulty, window);
    window.DifficultyTR = difficulty;

    // MAINMENU_StartNewCampainButtonScript in the campaign window, MM_BA_StartNewBattleButtonScript in the
    // endless battle's.
    ui::Button<ActionButtonScript>(
        page.Add("StartButton"), {0, -6},
        {.Size = {7, 1.9f}, .Face = ui::Face::Go, .Caption = Texts::Start, .TextSize = 0.95f},
        [start = Start, &flags] { start(flags.PlayerSide()); });
}

void BuildYesNoWindow(Node& root, const Text& question, std::function<void()> yes) {
    ui::Modal(root, {17, 7.5f}, Layers::InputColliders);
    ui::Caption(root.Add("Question"), {0, 1.2f}, {14.5f, 3.4f}, ui::Body.Sized(0.85f), question);
    // WindowAskPlayerAboutStartNewCampainYesButtonScript in the campaign window,
    // MM_WindowAskPlayerAboutStartNewAttrictionYesButtonScript in the endless battle's.
    ui::Button<ActionButtonScript>(root.Add("Yes"), {3.4f, -1.9f},
                                   {.Face = ui::Face::Danger, .Caption = CampainUITexts::Yes},
                                   [&root, yes = std::move(yes)] {
                                       // This lambda belongs to a button below `root`, so `yes`
                                       // runs first, while its owner still exists.
                                       yes();
                                       root.Destroy();
                                   });
    // WindowAskPlayerAboutStartNewCampainNoButtonScript in the campaign window,
    // MM_WindowAskPlayerAboutStartNewAttrictionNoButtonScript in the endless battle's.
    ui::Button<ActionButtonScript>(root.Add("No"), {-3.4f, -1.9f}, {.Caption = CampainUITexts::No},
                                   [&root] { root.Destroy(); });
}

// Asks `CanLoad` again at each showing, so a change in the saved files is noticed. The look only
// signals the state; it is the disabled collider that keeps presses away.
void LoadButtonScript::OnEnable() {
    constexpr Color kGrey{0.3f, 0.3f, 0.3f};
    ButtonScript::OnEnable();
    const bool canLoad = CanLoad();
    SetNormalColor(canLoad ? kWhite : kGrey);
    Self().SetTint(kWhite.WithAlpha(canLoad ? 1 : 0.45f));
    Col->SetEnabled(canLoad);
}

}  // namespace parapet
