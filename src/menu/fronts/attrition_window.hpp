#pragma once

#include "menu/fronts/new_game_menu.hpp"

namespace parapet {

struct MM_NewAtrictionMenuScript {
    // Sets an endless battle up on the chosen front, at the chosen difficulty, and loads it.
    static void StartNewBattle(Side playerSide);
};

// The way into an endless battle: the front, then the side and the difficulty.
void BuildAttritionWindow(Node& window, Node& mainButtons);

// An endless battle cannot be resumed, so no window shows the New button, the Load button or the question
// below.

// Shows the new-battle menu in place of the panel that it stands on.
class MM_OpenNewAtrictionMenuButtonScript final : public ButtonScript {
public:
    static inline Ref<Node> TR;

    static void OpenNewAttrictionMenuMenu();

private:
    void OnCreate() override { TR = Self(); }
    void Clicked() override { OpenNewAttrictionMenuMenu(); }
};

class MM_LoadAttrictionMenuButtonScript final : public LoadButtonScript {
    bool CanLoad() const override;
    void Clicked() override {}
};

void BuildWindowAskPlayerAboutStartNewAttriction(Node& root);

}  // namespace parapet
