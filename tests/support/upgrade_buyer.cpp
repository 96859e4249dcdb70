/*
 * Buys upgrades in batches through the same taps as a player, listing what is on sale again after
 * each batch.
 */
#include "support/upgrade_buyer.hpp"

#include <algorithm>

#include "campaign/upgrades/hexagon.hpp"
#include "engine/graphics/camera.hpp"

namespace parapet {

void TapUpgrade(Driver& game, Node& item) {
    auto& camera = Camera::Main().Self().Get<PanZoomCameraScript>();
    // Centres the view on the item and keeps the zoom, since Tap throws for a point out of view.
    camera.SetView(item.Position(), camera.Size());
    game.Tap(item);
}

int BuyHexagons(Driver& game, int count, const std::function<void()>& refill) {
    int bought = 0;
    while (bought < count) {
        // Those on sale now all come before the ones that they uncover.
        std::vector<UM_HexagonScript*> onSale = Scenes::Root().GetAll<UM_HexagonScript>();
        std::erase_if(onSale, [](const UM_HexagonScript* hexagon) { return !hexagon->IsOnSale(); });
        if (onSale.empty())
            break;
        // Cuts the batch to what is still wanted: with a count of 5 and 3 on sale, the first batch
        // buys 3 and the next at most 2.
        onSale.resize(std::min<std::size_t>(onSale.size(), count - bought));
        for (UM_HexagonScript* hexagon : onSale) {
            refill();
            TapUpgrade(game, hexagon->Self());
            game.Tap("WindowUnlockSomething/Apply");
            ++bought;
        }
    }
    return bought;
}

}  // namespace parapet
