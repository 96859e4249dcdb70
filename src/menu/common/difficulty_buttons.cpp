/*
 * Makes rows of buttons of which one is chosen. A click does not change the row directly: it
 * broadcasts the difficulty under the row's key, each listening button sets its own frame and
 * colour from that, and the one that matches passes the choice on to the row's setter. Rows with
 * the same key would answer to each other.
 */
#include "menu/common/difficulty_buttons.hpp"

#include "foundation/bus/messenger.hpp"
#include "foundation/texts/main_menu_texts.hpp"
#include "foundation/ui/kit.hpp"

namespace parapet {
namespace {

using Texts = MainMenuTexts::NewCampainMenuTexts;

template <class T>
using ByDifficulty = EnumArray<Difficulty, T, 4>;

// Both tables follow the order of Difficulty, since the enum value is the index.
constexpr ByDifficulty<const char*> kNodeNames{"Easy", "Medium", "Hard", "Tutorial"};
constexpr ByDifficulty<const Text*> kCaptions{&Texts::Easy, &Texts::Medium, &Texts::Hard, &Texts::Tutorial};

}  // namespace

void DifficultyButtonsScript::OnEnable() {
    ButtonScript::OnEnable();
    // Listening comes before choosing, so that this button hears its own broadcast.
    Messenger<Difficulty>::Listen(choice_.DifficultyButtonsMessage, this,
                                  &DifficultyButtonsScript::DifficultyChanged);
    Choose(Difficulty::Easy);
}

void DifficultyButtonsScript::Choose(Difficulty difficulty) {
    Messenger<Difficulty>::Broadcast(choice_.DifficultyButtonsMessage, difficulty);
}

void DifficultyButtonsScript::DifficultyChanged(Difficulty chosen) {
    const bool isChosen = chosen == difficulty_;
    Self().Find("Frame").SetActive(isChosen);
    Caption().SetColor(isChosen ? ui::Gold : ui::Paper);
    // Only the match stores the choice, so the setter is not called once for every button in the
    // row.
    if (isChosen)
        choice_.SetCurrentDifficultyState(difficulty_);
}

namespace menu {

void AddDifficultyButtons(Node& row, const DifficultyChoice& choice, Difficulty last, Vec2 buttonSize) {
    const float pitch = buttonSize.x + 0.3f;
    for (int index = 0; index <= IndexOf(last); ++index) {
        const auto difficulty = static_cast<Difficulty>(index);
        // Centres the row on 0: with buttons 3.1 wide and Tutorial as the last, the pitch is 3.4
        // and x runs -5.1, -1.7, 1.7, 5.1.
        const float x = pitch * (static_cast<float>(index) - static_cast<float>(IndexOf(last)) / 2);
        Node& button = row.Add(kNodeNames[difficulty]);
        ui::Button<DifficultyButtonsScript>(
            button, {x, 0}, {.Size = buttonSize, .Caption = CaptionOf(difficulty)}, choice, difficulty);
        button.Add("Frame").Attach<SpriteRenderer>("menu/chosen_frame").SetSize(buttonSize + 0.2f);
    }
}

const char* NodeNameOf(Difficulty difficulty) {
    return kNodeNames[difficulty];
}

const Text& CaptionOf(Difficulty difficulty) {
    return *kCaptions[difficulty];
}

}  // namespace menu
}  // namespace parapet
