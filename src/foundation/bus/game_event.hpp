#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace parapet {

// What a rewarded video pays; may be empty.
using Reward = std::function<void()>;

// The names of the broadcasts on Messenger, with the arguments of those that have any.
struct GameEvent {
    using Name = std::string_view;

    // The effect pools: template path, group name and count; or group index and index within the group.
    static constexpr Name ADD_OBJECT_TO_POOL = "ADD_OBJECT_TO_POOL";
    static constexpr Name REMOVE_OBJECT_FROM_SCENE = "REMOVE_OBJECT_FROM_SCENE";
    static constexpr Name DESTROY_OBJECT_FROM_POOL = "DESTROY_OBJECT_FROM_POOL";

    // The battle.
    static constexpr Name RELOAD_USER_BUTTONS = "RELOAD_USER_BUTTONS";
    // By support kind, which is also the argument. The last two names are crossed; only the index matters.
    static constexpr std::array<Name, 4> CHANGE_SUPPORT_COUNT{"MORTAR", "ARTILLERY", "GAS", "ANTI-TANK"};
    static constexpr Name LAUNCH_SUPPORT =
        "LAUNCH_SUPPORT";  // Followed by the side's layer and the kind's index.
    static constexpr Name CLOSE_OTHER_TRENCH_PANELS = "CLOSE_OTHER_TRENCH_PANELS";  // The pressed button's id.
    static constexpr Name GAME_SPEED_CHANGED = "GAME_SPEED_CHANGED";
    static constexpr Name GAME_SCENE_PAUSE = "GAME_SCENE_PAUSE";  // Whether the pause menu is open.

    // The campaign map.
    static constexpr Name campain_END_ROUND = "campain_END_ROUND";
    static constexpr Name for_transfer_sliders_TRANSFER_WINDOW_CLOSED_APPLIED =
        "for_transfer_sliders_TRANSFER_WINDOW_CLOSED_APPLIED";
    static constexpr Name for_craft_sliders_CRAFT_WINDOW_CLOSED_CONFIRMED =
        "for_craft_sliders_CRAFT_WINDOW_CLOSED_CONFIRMED";
    static constexpr Name for_add_inventory_sliders_CRAFT_WINDOW_CLOSED_CONFIRMED =
        "for_add_inventory_sliders_CRAFT_WINDOW_CLOSED_CONFIRMED";
    static constexpr Name for_sliders_ADD_MINES_TRENCHES_WINDOW_CLOSED_CONFIRMED =
        "for_sliders_ADD_MINES_TRENCHES_WINDOW_CLOSED";

    // The main menu.
    static constexpr Name SG_LAUNCH_BATTLE_BUTTON_PRESSED = "SG_LAUNCH_BATTLE_BUTTON_PRESSED";

    // Input. The keyboard sends a std::string; the double touches send both fingers' pixels as Vec3.
    static constexpr Name WAIT_KEYBOARD_VALUE = "WAIT_KEYBOARD_VALUE";
    static constexpr Name DOUBLE_TOUCH_BEGAN = "DOUBLE_TOUCH_BEGAN";
    static constexpr Name DOUBLE_TOUCH_MOVED = "DOUBLE_TOUCH_MOVED";
    static constexpr Name DOUBLE_TOUCH_ENDED = "DOUBLE_TOUCH_ENDED";
    static constexpr Name for_tutorial_MOUSE_DOWN = "for_game_tutorial_MOUSE_DOWN";
    static constexpr Name for_tutorial_MOUSE_UP = "for_game_tutorial_MOUSE_UP";

    // Reserved: nothing sends or hears these.
    static constexpr Name MOUSE_OR_TOUCH_DOWN = "MOUSE_OR_TOUCH_DOWN";
    static constexpr Name BATTLE_ENDED = "BATTLE_ENDED";
    static constexpr Name keyboard_KEY_PRESSED = "keyboard_KEY_PRESSED";
    static constexpr Name input_SOME_INPUTCOLLIDER_PRESSED = "input_SOME_INPUTCOLLIDER_PRESSED";
    static constexpr Name SUPPORT_AREA_ACTIVATED = "SUPPORT_AREA_ACTIVATED";
    static constexpr Name UM_GHC_for_OpenInfoPanelButton = "UM_GHC_for_OpenInfoPanelButton";
    static constexpr Name UM_GSC_for_OpenInfoPanelButton = "UM_GSC_for_OpenInfoPanelButton";
    static constexpr Name MAINMENU_BACK_BUTTON_PRESSED = "MAINMENU_BACK_BUTTON_PRESSED";

    struct AtrictionMode {
        static constexpr Name PLAYER_MONEY_VALUE_CHANGED = "PLAYER_MONEY_VALUE_CHANGED";
        static constexpr Name PLAYERS_CREW_GET_VICTORY_POINT = "PLAYERS_CREW_GET_VICTORY_POINT";
    };

    // Sent through the functions of foundation/adverts/adverts.hpp.
    struct Ads {
        static constexpr Name SHOW_BANNER = "SHOW_BANNER";        // A std::string: the position.
        static constexpr Name SHOW_REWARD_AD = "SHOW_REWARD_AD";  // A Reward.
        static constexpr Name SHOW_INTERSTITIAL = "SHOW_INTERSTITIAL";
        static constexpr Name DESTROY_BANNER = "HIDE_BANNER";
    };
};

}  // namespace parapet
