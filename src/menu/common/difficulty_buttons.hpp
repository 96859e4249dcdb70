#pragma once

#include <string_view>

#include "foundation/texts/text.hpp"
#include "foundation/widgets/button.hpp"
#include "state/vocabulary.hpp"

namespace parapet {

// One window's row of difficulty buttons: the key under which they hear each other, and where the choice goes.
struct DifficultyChoice {
    std::string_view DifficultyButtonsMessage;
    void (*SetCurrentDifficultyState)(Difficulty);
};

// One button of such a row. The chosen one wears a frame; showing any of them chooses Easy. In the campaign
// window it is MAINMENU_CampainDifficultyButtonsScript, in the endless battle's MM_BA_DifficultyButtonsScript,
// and in the custom battle's MAINMENU_SingleGameDifficultyLevelButtonsScript.
class DifficultyButtonsScript final : public ButtonScript {
public:
    DifficultyButtonsScript(const DifficultyChoice& choice, Difficulty difficulty)
        : choice_(choice), difficulty_(difficulty) {}

private:
    void OnEnable() override;
    void Clicked() override { Choose(difficulty_); }
    void Choose(Difficulty difficulty);
    void DifficultyChanged(Difficulty chosen);

    DifficultyChoice choice_;
    Difficulty difficulty_;
};

namespace menu {

// Adds a row of buttons centred on `row`, from Easy to `last`, each named by `NodeNameOf`.
void AddDifficultyButtons(Node& row, const DifficultyChoice& choice, Difficulty last, Vec2 buttonSize);
const char* NodeNameOf(Difficulty difficulty);
const Text& CaptionOf(Difficulty difficulty);

}  // namespace menu
}  // namespace parapet
