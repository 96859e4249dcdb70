/*
 * Shows the display of widgets in two pictures, one with the slider moved and an item held, the
 * other after typing on the keyboard.
 */
#include "gallery/gallery.hpp"
#include "support/widget_display.hpp"

namespace parapet {
namespace {

const Tour kWidgets("widgets", Tour::AllLanguages, [](Driver& game, Album& album) {
    game.Start(BuildWidgetDisplay);
    game.Slide("Slider", 0.5f);
    game.Hold("Item", 0.3f);
    album.Shoot("widgets");
    game.Wait(4);
    for (const char* path : {"Field", "Keys/1", "Keys/2", "Keys/Dot", "Keys/5"})
        game.Tap(path);
    album.Shoot("widgets_keyboard");
});

}  // namespace
}  // namespace parapet
