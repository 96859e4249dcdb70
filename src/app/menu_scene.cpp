/*
 * Builds the menu's scene under the given root, from the camera and input to the backdrop, rain
 * and menu.
 */
#include "app/menu_scene.hpp"

#include "engine/graphics/camera.hpp"
#include "foundation/adverts/adverts.hpp"
#include "foundation/input/input_controller.hpp"
#include "foundation/ui/theme.hpp"
#include "menu/backdrop/backdrop.hpp"
#include "menu/backdrop/menu_rain.hpp"
#include "menu/main_menu.hpp"

namespace parapet {

void BuildMenuScene(Node& root) {
    // Depth grows away from the camera: the menu at 0 is 11 from it, the rain 16 and the backdrop
    // 21, so the rain falls between the other two.
    constexpr float kCameraDepth = -11;
    constexpr float kBackdropDepth = 10;
    constexpr float kRainDepth = 5;

    root.Add("Main Camera", {}, kCameraDepth).Attach<Camera>(ui::kViewSize, ui::Ink);
    root.Add("Input").Attach<InputControllerScript>();
    AddAdvertServices(root);
    BuildBackdrop(root.Add("Background", {}, kBackdropDepth));
    BuildMenuRain(root.Add("Rain", {}, kRainDepth));
    BuildMainMenu(root.Add("MainMenu"));
}

}  // namespace parapet
