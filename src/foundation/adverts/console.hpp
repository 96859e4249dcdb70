#pragma once

#include <optional>

#include "engine/graphics/label.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {

// A few faint lines at an edge of every screen that show what the advertising SDK reports. They stand where
// they cover no control, behind any open window, take no press, and fade away until there is more to report.
class ConsoleScript final : public Script {
public:
    static inline Ref<Node> GO;
    static inline Ref<Label> Text;

    static void Log(std::string_view log);

    // Where the console would show `text` on the screen as it is now, if it can do so clear of every control.
    static std::optional<Rect> RoomFor(std::string_view text);

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    static inline float secondsLeftInView_ = 0;
    static inline float sinceRoomFound_ = 0;
    static inline Vec2 placeInView_;  // The middle of the box, from the view's lower left corner.
    int visit_ = -1;
};

void BuildConsole(Node& root);

}  // namespace parapet
