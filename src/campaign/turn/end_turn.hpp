#pragma once

#include "campaign/hud/map_button.hpp"

namespace parapet {

// Asks whether to end the player's turn, and ends either side's.
class EndRoundButtonScript final : public MapButtonScript {
public:
    // Carries out the moving side's orders and saves. Without an attack the turn passes at once; with one the
    // battle is set up and its scene loaded, and the turn passes when the map has settled its result. It is
    // static, so no caller needs the live button (endRoundButtonScript).
    static void EndTurnProcess();

private:
    void Clicked() override;
};

class WindowEndTurnScript final : public Script {
public:
    static constexpr const char* kTemplate = "Prefabs/CampainPrefabs/UI/WindowEndTurn";

    static inline Ref<WindowEndTurnScript> This;

    static void YesButtonClicked();
    static void NoButtonClicked();

private:
    void OnEnable() override;
};

// Stands in End Round's place once the computer has planned its turn. Until it is tapped the player can study
// the computer's arrows, move the map, switch its mode and pause.
class EndBotsTurnButtonScript final : public UniqueMapButton<EndBotsTurnButtonScript> {
public:
    static constexpr const char* kTemplate = "Prefabs/CampainPrefabs/UI/EndBotsTurnButton";

    static void Show();

private:
    void Clicked() override;

    static void SetWaiting(bool isWaiting);
};

void BuildEndTurnWindow(Node& root);
void BuildEndBotsTurnButton(Node& root);

}  // namespace parapet
