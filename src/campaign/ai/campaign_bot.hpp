#pragma once

#include "engine/scripts/script.hpp"

namespace parapet {

// Plays the computer's turn on the map.
class CampainBotScript final : public Script {
public:
    static inline Ref<CampainBotScript> This;

    static Routine StartTurnCoroutuine();
    // The player has seen the computer's orders and lets them be carried out.
    static void EndTurn();

private:
    void OnCreate() override { This = this; }
    void OnStart() override;
};

// Plans the player's turn on request.
class CampainPlayerBotScript final : public Script {
public:
    static inline Ref<CampainPlayerBotScript> This;

    static Routine StartTurnCoroutuine();

private:
    void OnCreate() override { This = this; }
    void OnStart() override;
};

}  // namespace parapet
