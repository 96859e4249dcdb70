#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// The root of the menu. It restores the player's language, and saves it again when the menu is left.
class MainMenuScript final : public Script {
public:
    static inline Ref<Node> TR;

    // The title and the buttons of the first screen, which every window hides.
    static Node& MainButtons() { return TR->Find("MainButtons"); }

    // Shows one of the objects under "Windows" in place of the main buttons.
    static void OpenWindow(std::string_view name);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void LoadData();
};

// Builds the main buttons and every window below `root`.
void BuildMainMenu(Node& root);
void RegisterMenuPrefabs();

}  // namespace parapet
