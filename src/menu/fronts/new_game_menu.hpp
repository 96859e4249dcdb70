#pragma once

#include <functional>

#include "engine/scripts/script.hpp"
#include "foundation/texts/text.hpp"
#include "menu/common/difficulty_buttons.hpp"
#include "state/menu_records.hpp"

// What the campaign window and the endless battle's window share.
namespace parapet {

// A window in which Medium and Hard stay locked until a video has been watched. Each keeps a file of its own.
class DifficultyLockWindowScript : public Script {
public:
    DifficultyUnlocks Data;

    void Unlock(Difficulty difficulty);

protected:
    virtual DifficultyUnlocks LoadData() const = 0;
    virtual void SaveData() const = 0;

private:
    friend struct NewGameMenu;

    void OnEnable() override;
    void OnDestroy() override { SaveData(); }
    bool& IsUnlocked(Difficulty difficulty);
    void ShowDifficulties();

    Ref<Node> DifficultyTR;
};

// The page on which the side and the difficulty are chosen.
struct NewGameMenu {
    const Front& ChosenFront;
    DifficultyChoice Choice;
    Difficulty LastDifficulty;
    void (*Start)(Side playerSide);

    // `page` lies in a window that has its `DifficultyLockWindowScript`. Its back button leads to `fronts`.
    void Build(Node& page, Node& fronts) const;
};

// A modal question with Yes and No. Either answer closes it.
void BuildYesNoWindow(Node& root, const Text& question, std::function<void()> yes);

// Greys a Load button and keeps presses from it while there is nothing to load.
class LoadButtonScript : public ButtonScript {
protected:
    virtual bool CanLoad() const = 0;

private:
    void OnEnable() override;
};

}  // namespace parapet
