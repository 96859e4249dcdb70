#pragma once

#include <string>

#include "campaign/hud/map_button.hpp"

namespace parapet {

// The player's money and stocks, and below each stock what arrives at the turn change.
class InventoryTopPanelInfoScript final : public Script {
public:
    static inline Ref<Node> TR;

    static void ChangeMoneyText();
    static void UpdateAllTexts();

    // Above `longest` a number is cut down to whole thousands, millions or billions: 12345 is "12k".
    static std::string ConvertValueToKKFormat(int numericValue, int longest);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

// Opens the purchase window.
class TopPanelAddValuesButtonScript final : public UniqueMapButton<TopPanelAddValuesButtonScript> {
    void Clicked() override;
};

void BuildTopPanel(Node& hud);

}  // namespace parapet
