#pragma once

#include "foundation/widgets/button.hpp"

namespace parapet {

// The three pages that explain the game. The main menu and both pause menus make it from its template, and it
// has the input to itself until its back button destroys it.
class RulesWindowScript final : public PressBlockerScript {
public:
    static constexpr const char* kTemplate = "Prefabs/Rules/Rules";

    static inline Ref<Node> TR;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void FitToView();

    Ref<SpriteRenderer> BackgroundSR;
    int InputMaskIndexBeforeWindowEnabled = InputControllerScript::NormalMask;
};

void RegisterRulesPrefab();

}  // namespace parapet
