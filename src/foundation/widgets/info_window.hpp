#pragma once

#include "engine/graphics/label.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scripts/script.hpp"

namespace parapet {

// A note near the bottom of the screen that stays for three seconds and fades. It runs on real time.
class InfoWindowScript final : public Script {
public:
    static constexpr const char* kTemplate = "Prefabs/InfoWindow";

    void SetText(std::string_view newText) { Text->SetText(newText); }

    // Shows it afresh.
    void Activate();

private:
    void OnCreate() override;
    Routine ShowAndFade();

    Ref<Label> Text;
    Ref<SpriteRenderer> SR;
    Color SRstartColor;
    Color TextStartColor;
};

// Opens the one pop-up, at once or when an item has been held.
struct InfoWindowLauncherScript {
    static inline Ref<Node> InfoWindowGO;
    static inline Ref<InfoWindowScript> infoWindowScript;

    // What is left of the running hold.
    static inline float OpeningTime = 0;

    // To be started at a press. A release or a move before `openingTime` has passed shows nothing.
    static Routine MouseHoldedForOpenInfoWindow(std::string infoWindowNewText, float openingTime,
                                                Ref<Node> parentTR);

    static void ActivateInfoWindow(std::string_view infoWindowNewText, Node& parentTR);
};

}  // namespace parapet
